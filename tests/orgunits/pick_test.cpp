// The units' pick dialog as an operator uses it: where it opens, what OK and Cancel give back,
// the filter on a chosen column, the grid's keys, and the first-run form's three pick buttons.
#include "tests/codelists/modal.h"
#include "orgdb.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DMOrgJedinice.h"
#include "shell/Instalacija.h"
#include "shell/ZajednickeFje.h"
#include "shell/pergledorgjed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Korak = std::function<void(Tpregledorgjedform *dialog)>;

class Pick : public ::testing::Test {
protected:
    void SetUp() override { orgdb::spoji(); }
    void TearDown() override
    {
        EXPECT_EQ(dialogs_.requests().size(), 0u);  // no message box on any of these paths
        // every way out of the pick closes its data sets and frees the dialog
        EXPECT_EQ(pregledorgjedform, nullptr);
        EXPECT_EQ(NadjiFormu<Tpregledorgjedform>(), nullptr);
        EXPECT_FALSE(DMOrgJed->ZaPregledQuery->Active());
        EXPECT_FALSE(DMOrgJed->BrojSlogovaZaPregled->Active());
    }

    // Runs the pick; `korak` gets the open dialog and ends it.
    static bool izaberi(String &code, String &name, String &shortName, Korak korak)
    {
        WhenModal<Tpregledorgjedform> when(std::move(korak));
        return IzaberiOrgJedinicu(code, name, shortName);
    }

    testkit::DialogScript dialogs_;
};

TDataSet *podaci(Tpregledorgjedform *dialog) { return dialog->DSPregledOrgJed->DataSet(); }

String tekucaSifra(Tpregledorgjedform *dialog) { return podaci(dialog)->FieldByName("ORGJED_ID")->AsString(); }

// The codes the grid's data set shows, in order; leaves it on its last row.
std::vector<std::string> prikazaneSifre(Tpregledorgjedform *dialog)
{
    std::vector<std::string> codes;
    TDataSet *data = podaci(dialog);
    for (data->First(); !data->Eof(); data->Next())
        codes.push_back(data->FieldByName("ORGJED_ID")->AsString().toUtf8());
    return codes;
}

void izaberiPolje(Tpregledorgjedform *dialog, const char *title)
{
    dialog->cmboPolje->SetItemIndex(dialog->cmboPolje->Items()->IndexOf(title));
    dialog->cmboPolje->OnChange(dialog->cmboPolje);
}

TEST_F(Pick, OpensOnTheFirstUnitWhoseCodeBeginsWithTheGivenOneAndCancelKeepsTheArguments)
{
    const struct {
        const char *given, *current;
    } cases[] = {
        {"10", "10000"}, {"103", "10300"}, {"1030", "10300"}, {"10304", "10304"},  // inactive units are listed too
        {"", "10000"},   {"99", "10000"},  // no code or none that matches: the first row
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given);
        String code = c.given, name = "naziv", shortName = "skr";
        String current;
        EXPECT_FALSE(izaberi(code, name, shortName, [&](Tpregledorgjedform *dialog) {
            EXPECT_EQ(dialog->Caption(), String("Pregled organizacionih jedinica"));
            current = tekucaSifra(dialog);
            dialog->btnCancel->Click();
        }));
        EXPECT_EQ(current, String(c.current));
        EXPECT_EQ(code, String(c.given));
        EXPECT_EQ(name, String("naziv"));
        EXPECT_EQ(shortName, String("skr"));
    }
}

TEST_F(Pick, OkAndDoubleClickReturnTheCurrentUnit)
{
    String code = "10902", name, shortName;
    EXPECT_TRUE(izaberi(code, name, shortName, [](Tpregledorgjedform *dialog) {
        podaci(dialog)->Next();
        dialog->btnOK->Click();
    }));
    EXPECT_EQ(code, String("10903"));
    EXPECT_EQ(name, String("Poslovnica Ilidža"));
    EXPECT_EQ(shortName, String("Posl. Ilidža"));

    code = "101";
    EXPECT_TRUE(izaberi(code, name, shortName,
                        [](Tpregledorgjedform *dialog) { dialog->DBGrid1->OnDblClick(dialog->DBGrid1); }));
    EXPECT_EQ(code, String("10100"));
    EXPECT_EQ(shortName, String("ZZO USK"));
}

TEST_F(Pick, TabInTheGridMovesTheFocusOn)
{
    String code = "10", name, shortName;
    izaberi(code, name, shortName, [](Tpregledorgjedform *dialog) {
        EXPECT_EQ(Screen->ActiveControl(), dialog->cmboPolje);
        dialog->DBGrid1->SetFocus();
        testkit::pressKey(VK_TAB);
        EXPECT_EQ(Screen->ActiveControl(), dialog->btnOK);
        EXPECT_EQ(tekucaSifra(dialog), String("10000"));  // the grid did not move
        testkit::pressKey(VK_TAB, {ssShift});
        EXPECT_EQ(Screen->ActiveControl(), dialog->DBGrid1);
        testkit::pressKey(VK_TAB, {ssShift});
        EXPECT_EQ(Screen->ActiveControl(), dialog->editVrijednost);
        testkit::screenshot(dialog, "pregledorgjed");
        dialog->btnCancel->Click();
    });
}

TEST_F(Pick, FilterOnTheChosenColumn)
{
    String code, name, shortName;
    izaberi(code, name, shortName, [](Tpregledorgjedform *dialog) {
        std::vector<String> titles;
        for (int i = 0; i < dialog->cmboPolje->Items()->Count(); ++i)
            titles.push_back(dialog->cmboPolje->Items()->Strings(i));
        EXPECT_EQ(titles, (std::vector<String>{"Šifra", "Naziv org.jedinice", "Skr.naziv", "Tel.", "Matični broj",
                                               "Adresa", "Mjesto", "Općina", "Domen", "IP adresa", "Username"}));
        EXPECT_EQ(dialog->BrojSlogovaLbl->Caption(),
                  String(orgdb::baza().value("select count(*) from developer.orgjedinice")));
        TDataSet *data = podaci(dialog);

        // Nothing is filtered before a field is chosen, nor by the value alone until the toggle
        // is down.
        EXPECT_EQ(dialog->cmboPolje->ItemIndex(), -1);
        dialog->editVrijednost->SetText("10");
        testkit::click(dialog->spbtnFilter);
        EXPECT_FALSE(data->Filtered());
        testkit::click(dialog->spbtnFilter);
        izaberiPolje(dialog, "Naziv org.jedinice");
        const int sirinaNaziva = data->FieldByName("ORGJED_NAZIV")->DisplayWidth();
        EXPECT_EQ(dialog->editVrijednost->MaxLength(), sirinaNaziva);
        dialog->editVrijednost->SetText("ured");
        EXPECT_FALSE(data->Filtered());
        testkit::click(dialog->spbtnFilter);
        EXPECT_TRUE(dialog->spbtnFilter->Down());
        EXPECT_EQ(data->Filter(), String("UPPER(ORGJED_NAZIV) LIKE UPPER('%ured%')"));
        const auto uredi = prikazaneSifre(dialog);
        EXPECT_EQ(uredi, orgdb::stupac("select orgjed_id from developer.orgjedinice "
                                       "where upper(orgjed_naziv) like '%URED%' order by 1"));
        EXPECT_NE(std::find(uredi.begin(), uredi.end(), "10102"), uredi.end());  // "PODRUČNI URED CAZIN"
        EXPECT_EQ(Screen->ActiveControl(), dialog->cmboPolje);

        // A new value filters at once.
        izaberiPolje(dialog, "Šifra");
        EXPECT_EQ(dialog->editVrijednost->MaxLength(), data->FieldByName("ORGJED_ID")->DisplayWidth());
        EXPECT_LT(dialog->editVrijednost->MaxLength(), sirinaNaziva);
        dialog->editVrijednost->SetText("101");
        EXPECT_EQ(prikazaneSifre(dialog), (std::vector<std::string>{"10100", "10101", "10102", "10103", "10104"}));

        // A quote in the value is part of the text looked for.
        izaberiPolje(dialog, "Naziv org.jedinice");
        dialog->editVrijednost->SetText("d'");
        EXPECT_TRUE(data->Filtered());
        EXPECT_TRUE(data->IsEmpty());

        // An empty value or the toggle up shows every unit again.
        dialog->editVrijednost->SetText("");
        EXPECT_FALSE(data->Filtered());
        dialog->editVrijednost->SetText("ured");
        EXPECT_TRUE(data->Filtered());
        testkit::click(dialog->spbtnFilter);
        EXPECT_FALSE(dialog->spbtnFilter->Down());
        EXPECT_FALSE(data->Filtered());
        EXPECT_EQ(prikazaneSifre(dialog).size(),
                  size_t(std::stoi(orgdb::baza().value("select count(*) from developer.orgjedinice"))));

        // The next pick starts unfiltered.
        testkit::click(dialog->spbtnFilter);
        EXPECT_TRUE(data->Filtered());
        dialog->btnCancel->Click();
    });
    izaberi(code, name, shortName, [](Tpregledorgjedform *dialog) {
        EXPECT_FALSE(podaci(dialog)->Filtered());
        dialog->btnCancel->Click();
    });
}

// Clicks a pick button of the first-run form and answers the dialog: `odabir` moves to a unit
// that is then accepted; without it the dialog is cancelled. Returns the code it opened on.
String izaberiDugmetom(TSpeedButton *button, const std::function<void(TDataSet *data)> &odabir)
{
    String opened;
    WhenModal<Tpregledorgjedform> when([&](Tpregledorgjedform *dialog) {
        opened = tekucaSifra(dialog);
        if (!odabir) {
            dialog->btnCancel->Click();
            return;
        }
        odabir(podaci(dialog));
        dialog->btnOK->Click();
    });
    button->Click();
    return opened;
}

TEST_F(Pick, FirstRunPickButtonsFillTheCodeAndRunTheCascade)
{
    TInstalForm *form = Construct<TInstalForm>(Application);
    form->editServer->SetText("localhost");
    form->editOpcSifra->SetText("10301");

    // Own unit (Tag 1): the dialog opens on the typed code; the next unit is taken.
    EXPECT_EQ(izaberiDugmetom(form->spbtnOpcina, [](TDataSet *data) { data->Next(); }), String("10301"));
    EXPECT_EQ(form->editOpcSifra->Text(), String("10302"));
    EXPECT_EQ(form->editOpcNaziv->Text(), String("Područni ured Lukavac"));
    EXPECT_EQ(form->editKanSifra->Text(), String("10300"));
    EXPECT_EQ(form->editKanNaziv->Text(), String("Zavod zdravstvenog osiguranja Tuzlanskog kantona"));
    EXPECT_EQ(form->editFedSifra->Text(), String("10000"));
    EXPECT_EQ(form->editFedNaziv->Text(), String("Zavod zdravstvenog osiguranja i reosiguranja Federacije"));
    EXPECT_EQ(form->Nivo(), String("OPC"));

    // Cantonal unit (Tag 2): the own unit stays.
    EXPECT_EQ(izaberiDugmetom(form->spbtnKanton, [](TDataSet *data) { data->Locate("ORGJED_ID", "10900", {}); }),
              String("10300"));
    EXPECT_EQ(form->editKanSifra->Text(), String("10900"));
    EXPECT_EQ(form->editKanNaziv->Text(), String("Zavod zdravstvenog osiguranja Kantona Sarajevo"));
    EXPECT_EQ(form->editOpcSifra->Text(), String("10302"));

    // Federal unit (Tag 3), cancelled: nothing changes.
    form->editFedSifra->SetText("");
    izaberiDugmetom(form->spbtnFederacija, nullptr);
    EXPECT_EQ(form->editFedSifra->Text(), String(""));
    EXPECT_EQ(form->editFedNaziv->Text(), String(""));
    delete form;
}

}  // namespace
