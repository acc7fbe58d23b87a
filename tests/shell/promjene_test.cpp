// A box's change of value told from its value shown again: entering or leaving the box, an edit
// started and another row of the same value change nothing; a value the row takes, typed or set,
// and another row of another value do.
#include "../platform_dbui/fixture.h"

#include "platform/ui/keyboard.h"
#include "shell/PromjeneVrijednosti.h"

namespace {

class Promjene : public DbFormTest {
public:
    void SetUp() override
    {
        DbFormTest::SetUp();
        ime = make<TDBEdit>(10, 10, 120, 21);
        drugo = make<TEdit>(10, 40, 120, 21);
        ime->SetDataSource(&source);
        ime->SetDataField("IME");
        show();
        promjene.Prati(ime);
        ime->OnChange = [this](TObject *) { rekla += promjene.Promijenjena(ime) ? "D" : "n"; };
    }
    // What the box told of its changes while the step ran: D a change of value, n none.
    std::string korak(const std::function<void()> &k)
    {
        rekla.clear();
        k();
        testkit::pump();
        return rekla.find('D') == std::string::npos ? "n" : "D";
    }

    TDBEdit *ime = nullptr;
    TEdit *drugo = nullptr;
    TPromjeneVrijednosti promjene;
    std::string rekla;
};

TEST_F(Promjene, OnlyAValueTheRowTakesIsAChange)
{
    const struct {
        const char *opis;
        std::function<void()> korak;
        const char *promjena;
    } koraci[] = {
        {"an edit started", [this] { osobe.Edit(); }, "n"},
        {"the box entered", [this] { focus(ime); }, "n"},
        {"the box left", [this] { focus(drugo); }, "n"},
        {"a value set on the row", [this] { osobe.FieldByName("IME")->SetAsString("Zlata"); }, "D"},
        {"a value typed",
         [this] {
             focus(ime);
             testkit::typeText("x");
         },
         "D"},
        {"the typed value taken", [this] { focus(drugo); }, "D"},
        {"the edit dropped", [this] { osobe.Cancel(); }, "D"},
        {"a row of another value", [this] { osobe.Next(); }, "D"},
        {"a row of the same value", [this] { osobe.Next(); }, "n"},
    };
    for (const auto &k : koraci)
        EXPECT_EQ(korak(k.korak), k.promjena) << k.opis;
}

}  // namespace
