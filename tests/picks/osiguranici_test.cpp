// The insured-person pick as the registration and card windows use it: the group each mode
// offers, the search boxes (values bound, a quote searched for like any letter), sorting by a
// column title, the search part hidden and shown, Enter and the default button, names of the
// codes and their picks, and what OK and Cancel give back.
#include "../codelists/modal.h"
#include "picksdb.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/Drzave.h"
#include "codelists/StatOsig.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/kalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using picksdb::zadnjiRed;

using Strings = std::vector<std::string>;

// The connection and the modules are made once and shared, so a test has to leave the database and
// the globals as it found them. TearDown checks that the dialog script received no request and
// that neither the pick's global pointer nor a lookup by form type still finds a window.
class OsiguraniciIzborTest : public ::testing::Test {
protected:
    void SetUp() override { picksdb::spoji(); }
    void TearDown() override
    {
        EXPECT_EQ(dialogs_.requests().size(), 0u);
        EXPECT_EQ(PregledosigForm, nullptr);
        EXPECT_EQ(NadjiFormu<TPregledosigForm>(), nullptr);
    }

    testkit::DialogScript dialogs_;
};

struct Rezultat {
    bool ok;
    String osig_id, mod, ime, prezime;
};

// Runs one pick from opening to closing. The step is registered before the call, because
// OsiguraniciIzbor returns only after its modal window has closed; the step therefore has to end
// with something that closes it. The identity and the names go in as marker texts, so that a
// cancelled pick that wrote to them would be noticed.
Rezultat izaberi(const String &mod, const std::function<void(TPregledosigForm *)> &korak)
{
    WhenModal<TPregledosigForm> when(korak);
    Rezultat r{false, "jmbg", mod, "ime", "prezime"};
    r.ok = OsiguraniciIzbor(r.osig_id, r.mod, r.ime, r.prezime);
    return r;
}

// Sets the texts directly, without key presses. The map hands out its boxes in string order,
// Edit1, Edit13, Edit2, whatever order the caller listed them in.
void upisi(TPregledosigForm *dialog, const std::map<std::string, std::string> &polja)
{
    for (const auto &[ime, tekst] : polja)
        dialog->Polje(ime.c_str())->SetText(String(tekst.c_str()));
}

// The fixture's persons are 9901000000001 to ...011: each is named by its last two digits.
Strings prikazani(TPregledosigForm *dialog)
{
    // The numbers have 13 characters, so cutting the first 11 leaves the last two: 9901000000003
    // gives 03. Sorting makes the result independent of the query's order. The walk moves the
    // dataset's cursor and leaves it at the end.
    Strings shown;
    TDataSet *rows = dialog->SearchQuery;
    for (rows->First(); !rows->Eof(); rows->Next())
        shown.push_back(rows->FieldByName("OSIG_ID")->AsString().toUtf8().substr(11));
    std::sort(shown.begin(), shown.end());
    return shown;
}

// The field's value in the first `count` rows (every row by default).
Strings polje(TPregledosigForm *dialog, const char *field, size_t count = SIZE_MAX)
{
    // Values stay in the query's own order, which the sorting test relies on. With a count of 30
    // the loop stops on the 31st row and asks for no more, so a caller can leave the rest of a
    // large result unread.
    Strings values;
    TDataSet *rows = dialog->SearchQuery;
    for (rows->First(); !rows->Eof() && values.size() < count; rows->Next())
        values.push_back(rows->FieldByName(field)->AsString().toUtf8());
    return values;
}

// Finds a column by its field, not its position. A field without a column gives nullptr, so
// callers must name one the grid shows.
TColumn *kolona(TPregledosigForm *dialog, const char *field)
{
    for (int i = 0; i < dialog->DBGrid1->Columns()->Count(); ++i)
        if (dialog->DBGrid1->Columns()->Items(i)->FieldName() == String(field))
            return dialog->DBGrid1->Columns()->Items(i);
    return nullptr;
}

const Strings svi = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"};

TEST_F(OsiguraniciIzborTest, EachModeOffersItsGroupUnderItsCaption)
{
    // The groups overlap: person 08 is offered in modes 5, 6 and 7, and 04 in modes 2 and 4. An
    // empty or unknown mode falls back to the caption and the full list of mode 11.
    const struct {
        const char *mod;
        const char *naslov;
        Strings lica;
    } cases[] = {
        {"1", "Izbor osiguranog lica", {"01", "02", "03", "07"}},
        {"2", "Izbor lica osiguranog u inostranstvu", {"04"}},
        {"3", "Izbor nosioca osiguranja", {"01"}},  // not the member, nor an ended holder
        {"4", "Izbor nosioca inostranog osiguranja", {"04"}},
        {"5", "Izbor lica za osiguranje", {"03", "07", "08", "11"}},  // no status 3 or 6, none registered now
        {"6", "Izbor lica - nosioca na bolesničkom listu", {"08"}},
        {"7", "Izbor lica - članova na bolesničkom listu", {"08", "09"}},
        {"8", "Izbor članova porodica lica na privremenom radu u inostranstvu", {"10"}},
        {"9", "Izbor lica na privremenom radu u inostranstvu", {"11"}},
        {"11", "Izbor osiguranih lica", svi},
        {"", "Izbor osiguranih lica", svi},
        {"x", "Izbor osiguranih lica", svi},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mod);
        Strings shown;
        const Rezultat r = izaberi(c.mod, [&](TPregledosigForm *dialog) {
            EXPECT_EQ(dialog->Caption(), String(c.naslov));
            EXPECT_FALSE(dialog->SearchQuery->Active());  // empty until the first search
            // The prefix 9901 keeps the persons of the demo data out, so that only the fixture's
            // are compared.
            upisi(dialog, {{"Edit1", "9901"}});
            dialog->bitbtnTrazi->Click();
            EXPECT_EQ(dialog->Caption(), String(c.naslov));
            shown = prikazani(dialog);
            dialog->btnCancel->Click();
        });
        // Cancel must return false and leave all four strings as passed in, the mode included,
        // although a search has been run by then.
        EXPECT_EQ(shown, c.lica);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.osig_id, String("jmbg"));
        EXPECT_EQ(r.mod, String(c.mod));
        EXPECT_EQ(r.ime, String("ime"));
        EXPECT_EQ(r.prezime, String("prezime"));
    }
}

TEST_F(OsiguraniciIzborTest, SearchBoxesNarrowByTheValuesAsTyped)
{
    // Filled boxes combine, so each one added can only narrow: Edit2 with ćat gives 01 and 02, and
    // Edit3 with am leaves 01. In the first two cases eleven digits are common to all persons,
    // while the twelfth, a 0, drops 9901000000010 and 9901000000011. A lone quote finds nobody
    // although 03 is O'Brien, because the surname is matched from its start.
    const struct {
        std::map<std::string, std::string> polja;
        Strings lica;
    } cases[] = {
        {{{"Edit1", "99010000000"}}, svi},  // a partial personal number
        {{{"Edit1", "990100000000"}}, {"01", "02", "03", "04", "05", "06", "07", "08", "09"}},
        {{{"Edit1", "9901"}, {"Edit2", "ćat"}}, {"01", "02"}},  // any case, also beyond ASCII
        {{{"Edit1", "9901"}, {"Edit2", "o'b"}}, {"03"}},        // the quote is a letter like any other
        {{{"Edit1", "9901"}, {"Edit2", "'"}}, {}},
        {{{"Edit1", "9901"}, {"Edit2", "ĆAT"}, {"Edit3", "am"}}, {"01"}},
        {{{"Edit1", "9901"}, {"Edit5", "01.02.1990"}}, {"01"}},
        {{{"Edit1", "9901"}, {"Edit6", "MUJ"}}, {"01"}},
        {{{"Edit1", "9901"}, {"Edit7", "obala"}}, {"03"}},
        {{{"Edit1", "9901"}, {"Edit4", "10902"}}, {"03"}},
        {{{"Edit1", "9901"}, {"Edit8", "71000"}, {"Edit9", "191"}}, {"03"}},
        {{{"Edit1", "9901"}, {"Edit11", "069"}}, {"03", "04", "08", "09"}},
        {{{"Edit1", "9901"}, {"Edit10", "2221"}}, {"01"}},
        {{{"Edit1", "9901"}, {"Edit12", "3"}}, {"05"}},
        {{{"Edit13", "DE9901"}}, {"04", "08"}},
        {{{"Edit14", "ZL-9901"}}, {"01"}},
    };
    for (const auto &c : cases) {
        Strings shown;
        izaberi("11", [&](TPregledosigForm *dialog) {
            upisi(dialog, c.polja);
            dialog->bitbtnTrazi->Click();
            shown = prikazani(dialog);
            dialog->btnCancel->Click();
        });
        EXPECT_EQ(shown, c.lica) << c.polja.rbegin()->first << " = " << c.polja.rbegin()->second;
    }

    // A birth-date box that shows only its mask adds no condition; "Obriši polja" empties the
    // boxes, the names with them.
    izaberi("11", [&](TPregledosigForm *dialog) {
        // Edit12 gets a code so that its name box is filled before the clearing; otherwise the
        // later check for an empty name would prove nothing.
        upisi(dialog, {{"Edit1", "9901"}, {"Edit5", "01.02.1990"}, {"Edit12", "1"}});
        EXPECT_FALSE(dialog->NazivPolja("Edit12")->Text().IsEmpty());
        dialog->bitbtnObrisi->Click();
        // Walks the form's own description of its boxes, so a box added there is checked here too.
        // The value is asked for, not the text, because a cleared date box still shows its mask.
        for (const TPoljePretrage &p : TPregledosigForm::OpisPretrage().Polja)
            EXPECT_TRUE(dialog->VrijednostPolja(p).IsEmpty()) << p.Ime;
        EXPECT_TRUE(dialog->NazivPolja("Edit12")->Text().IsEmpty());
        upisi(dialog, {{"Edit1", "9901"}});
        dialog->bitbtnTrazi->Click();
        EXPECT_EQ(prikazani(dialog), svi);
        EXPECT_EQ(Pos("osig_datrodjenja", dialog->SearchQuery->SQL().Text()), 0);
        dialog->btnCancel->Click();
    });
}

// A clerk accepts a change while the pick lists thousands of persons: the commit leaves the rows
// the pick has not read on the server, unmade (the pick's reading transaction is still open
// beside the session's, where a commit that kept them would have ended it); the rows the grid
// showed are there afterwards and the rest can be read.
TEST_F(OsiguraniciIzborTest, ACommitBesideTheOpenPickLeavesItsRestUnread)
{
    // Makes persons 9800000000001 to 9800000005000: 98 and eleven padded digits keep the usual 13
    // characters, and the prefix sets them apart from the fixture's 9901.
    picksdb::baza().rows(
        "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status) "
        "select '98' || lpad(g::text, 11, '0'), 'Ime', 'Prezime', '1' from generate_series(1, 5000) g");
    // Lists the states of the program's own connections, sorted so that the text does not depend
    // on their order. It is run by the superuser's session, which has another user name and so is
    // not listed.
    const std::string states = "select string_agg(state, ', ' order by state) from pg_stat_activity "
                               "where usename = 'OPERATER' and datname = current_database()";
    izaberi("11", [&](TPregledosigForm *dialog) {
        upisi(dialog, {{"Edit1", "98"}});
        dialog->bitbtnTrazi->Click();
        const Strings shown = polje(dialog, "OSIG_ID", 30);
        // One connection so far, with a transaction open for reading. After the commit there are
        // two: one idle, and one still in the transaction that holds the pick's rows.
        EXPECT_EQ(picksdb::baza().value(states), "idle in transaction");
        {
            // The inner block ends the query and the transaction object before the checks. The
            // transaction object is made before ExecSQL, so that the update belongs to what
            // Potvrdi commits.
            TOCIQuery change(nullptr);
            change.SetDatabaseName("Zozizoviv");
            change.SQL().SetText("update osiguranici set osig_ulicaibr = 'Prihvaćeno' where osig_id = '9800000000001'");
            TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
            change.ExecSQL();
            transakcija.Potvrdi();
        }
        EXPECT_EQ(
            picksdb::baza().value("select osig_ulicaibr from developer.osiguranici where osig_id = '9800000000001'"),
            "Prihvaćeno");
        EXPECT_EQ(picksdb::baza().value(states), "idle, idle in transaction");
        // Goes back to the first row for the same 30, then reads to the end: the count of 5000
        // shows that the commit cost the pick no row.
        EXPECT_EQ(polje(dialog, "OSIG_ID", 30), shown);
        EXPECT_EQ(polje(dialog, "OSIG_ID").size(), 5000u);
        dialog->btnCancel->Click();
    });
    // The database outlives this test, so the extra persons are removed, once the pick has closed.
    picksdb::baza().rows("delete from developer.osiguranici where osig_id like '98%'");
}

TEST_F(OsiguraniciIzborTest, TitlesSortDescendingThenAscendingAndShowIt)
{
    izaberi("11", [](TPregledosigForm *dialog) {
        upisi(dialog, {{"Edit1", "9901"}});
        dialog->bitbtnTrazi->Click();
        // The expected order comes from the server itself, so it follows the same collation as the
        // query under test. Reversing it gives the ascending list even with equal surnames, since
        // only the surname texts are compared.
        const Strings silazno =
            picksdb::stupac("select osig_prezime from developer.osiguranici where osig_id like '9901%' "
                            "order by osig_prezime desc");
        Strings uzlazno = silazno;
        std::reverse(uzlazno.begin(), uzlazno.end());

        TColumn *prezime = kolona(dialog, "OSIG_PREZIME");
        dialog->DBGrid1->OnTitleClick(prezime);
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String("order by O.OSIG_PREZIME desc"));
        EXPECT_EQ(polje(dialog, "OSIG_PREZIME"), silazno);
        EXPECT_EQ(prezime->Title()->Color(), clWhite);
        dialog->DBGrid1->OnTitleClick(prezime);
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String("order by O.OSIG_PREZIME asc"));
        EXPECT_EQ(polje(dialog, "OSIG_PREZIME"), uzlazno);

        // The direction alternates whatever title is clicked; the joined columns sort by their
        // own table.
        dialog->DBGrid1->OnTitleClick(kolona(dialog, "ZIP_KOD"));
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String("order by Z.ZIP_KOD desc"));
        // Only the column sorted last has the white title; the former one goes back to the button
        // colour.
        EXPECT_EQ(prezime->Title()->Color(), clBtnFace);
        dialog->DBGrid1->OnTitleClick(kolona(dialog, "DRZ_KOD_A3"));
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String("order by D.DRZ_KOD_A3 asc"));
        EXPECT_EQ(dialog->SearchQuery->RecordCount(), 11);

        // "Traži" searches in the group's own order, and the next title sorts descending.
        dialog->bitbtnTrazi->Click();
        EXPECT_EQ(Pos("order by", dialog->SearchQuery->SQL().Text()), 0);
        EXPECT_EQ(kolona(dialog, "DRZ_KOD_A3")->Title()->Color(), clBtnFace);
        EXPECT_EQ(dialog->DBGrid1->Columns()->Items(0)->Title()->Color(), clBtnFace);
        EXPECT_TRUE(dialog->Uzlazno());
        dialog->DBGrid1->OnTitleClick(prezime);
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String("order by O.OSIG_PREZIME desc"));
        dialog->btnCancel->Click();
    });
}

TEST_F(OsiguraniciIzborTest, HiddenSearchPartShowsTheCurrentPersonAndSearchesWithoutIt)
{
    izaberi("11", [](TPregledosigForm *dialog) {
        // Persons 08 and 09 are both called Listić, and DE in the foreign id leaves only 08. The
        // difference is used below to see whether Edit13 still narrows.
        upisi(dialog, {{"Edit1", "9901"}, {"Edit13", "DE"}, {"Edit2", "listić"}});
        dialog->bitbtnTrazi->Click();
        EXPECT_EQ(prikazani(dialog), (Strings{"08"}));

        dialog->Polje("Edit2")->SetFocus();
        testkit::pressKey(VK_UP, {ssCtrl});
        EXPECT_EQ(dialog->pnlSearch->Height(), 32);
        EXPECT_TRUE(dialog->PretragaSkrivena());
        EXPECT_TRUE(dialog->Polje("Edit1")->ReadOnly());
        EXPECT_TRUE(dialog->Polje("Edit13")->ReadOnly());
        EXPECT_FALSE(dialog->Polje("Edit2")->ReadOnly());
        EXPECT_EQ(dialog->Polje("Edit1")->Text(), String("9901000000008"));
        testkit::pressKey(VK_UP, {ssCtrl});  // only the visible button reacts
        EXPECT_TRUE(dialog->PretragaSkrivena());

        // The read-only boxes narrow nothing now: Ivo Listić has no foreign id.
        dialog->bitbtnTrazi->Click();
        // Finding 09 proves that the DE typed earlier no longer counts. Locate also moves the
        // current row, and Edit1 follows it, here to 09 and then back to 08.
        EXPECT_EQ(dialog->SearchQuery->Locate("OSIG_ID", "9901000000009", {}), true);
        EXPECT_EQ(dialog->Polje("Edit1")->Text(), String("9901000000009"));
        dialog->SearchQuery->Locate("OSIG_ID", "9901000000008", {});
        EXPECT_EQ(dialog->Polje("Edit1")->Text(), String("9901000000008"));

        testkit::pressKey(VK_DOWN, {ssCtrl});
        EXPECT_EQ(dialog->pnlSearch->Height(), 302);
        EXPECT_FALSE(dialog->PretragaSkrivena());
        // The two boxes that displayed the person come back editable and empty: neither that
        // person's data nor the 9901 and DE typed at the start are restored. Edit2 stayed a search
        // box throughout and keeps its text.
        for (const char *box : {"Edit1", "Edit13"}) {
            EXPECT_FALSE(dialog->Polje(box)->ReadOnly()) << box;
            EXPECT_TRUE(dialog->Polje(box)->Text().IsEmpty()) << box;
        }
        EXPECT_EQ(dialog->Polje("Edit2")->Text(), String("listić"));
        dialog->btnCancel->Click();
    });
}

TEST_F(OsiguraniciIzborTest, EnterSearchesInTheBoxesAndAcceptsInTheGrid)
{
    String current;
    const Rezultat r = izaberi("2", [&](TPregledosigForm *dialog) {
        // Enter goes to whichever button is the default one, so the focus decides its meaning:
        // from a box it searches, from the grid it accepts.
        EXPECT_TRUE(dialog->bitbtnTrazi->Default());
        dialog->Polje("Edit13")->SetFocus();
        testkit::typeText("DE9901");
        testkit::pressKey(VK_RETURN);
        ASSERT_TRUE(dialog->SearchQuery->Active());
        EXPECT_EQ(prikazani(dialog), (Strings{"04"}));

        dialog->DBGrid1->SetFocus();
        EXPECT_TRUE(dialog->btnOK->Default());
        EXPECT_FALSE(dialog->bitbtnTrazi->Default());
        // Read before Enter, because that key closes the window. prikazani has walked to the end
        // of the rows, but with a single row found that one stays current.
        current = dialog->SearchQuery->FieldByName("OSIG_ID")->AsString();
        testkit::pressKey(VK_RETURN);
    });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.osig_id, current);
    EXPECT_EQ(r.osig_id, String("9901000000004"));
    EXPECT_EQ(r.mod, String("DE9901000004"));  // the foreign id comes back in the mode
    EXPECT_EQ(r.ime, String("Dino"));
    EXPECT_EQ(r.prezime, String("Inić"));
}

TEST_F(OsiguraniciIzborTest, OkNeedsARow)
{
    // A double click accepts.
    Rezultat r = izaberi("11", [](TPregledosigForm *dialog) {
        upisi(dialog, {{"Edit2", "o'brien"}, {"Edit1", "9901"}});
        dialog->bitbtnTrazi->Click();
        dialog->DBGrid1->OnDblClick(dialog->DBGrid1);
    });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.osig_id, String("9901000000003"));
    EXPECT_EQ(r.mod, String(""));
    EXPECT_EQ(r.prezime, String("O'Brien"));

    // Before the first search, and on a search that found nobody, there is nothing to return.
    for (const bool search : {false, true}) {
        // Without a search the query is not open; with one its result is empty. OK closes the
        // window both times, but the pick returns false and leaves the strings alone.
        r = izaberi("3", [search](TPregledosigForm *dialog) {
            // 9901000000001 contains 0000 without beginning with it, so the empty result relies on
            // Edit1 matching from the start of the number.
            upisi(dialog, {{"Edit1", "0000"}});
            if (search)
                dialog->bitbtnTrazi->Click();
            dialog->btnOK->Click();
        });
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.osig_id, String("jmbg"));
        EXPECT_EQ(r.mod, String("3"));
    }
}

TEST_F(OsiguraniciIzborTest, CodeBoxesShowTheirNamesAndPickTheirCodes)
{
    // The language is a global that the other tests share: it is set before the window opens and
    // put back at the end.
    const int jezik = JezikKorisnika;
    JezikKorisnika = 2;
    izaberi("11", [](TPregledosigForm *dialog) {
        const struct {
            const char *box, *code, *name;
        } names[] = {
            {"Edit4", "10900", "Zavod zdravstvenog osiguranja Kantona Sarajevo"},
            {"Edit8", "71210", "Ilidža"},
            {"Edit11", "069", "Novi Grad Sarajevo"},
            {"Edit9", "191", "Hrvatska"},
            {"Edit10", "2221", "Liječnici"},      // the operator's language
            {"Edit12", "5", "Korisnik penzije"},  // always the Bosnian name
            {"Edit12", "55", ""},
            {"Edit9", "X'", ""},
        };
        // Setting the text alone has to bring up the name. The unknown codes 55 and X' follow a
        // known code in the same box, so the earlier name must disappear, and the quote must not
        // upset the lookup.
        for (const auto &n : names) {
            dialog->Polje(n.box)->SetText(n.code);
            EXPECT_EQ(dialog->NazivPolja(n.box)->Text(), String(n.name)) << n.box << " " << n.code;
        }
        dialog->Polje("Edit9")->SetText("");
        EXPECT_EQ(dialog->NazivPolja("Edit9")->Text(), String(""));

        // F9 in a code box clicks the button beside it: each pair has a Tag of its own.
        for (const TPoljePretrage &p : TPregledosigForm::OpisPretrage().Polja) {
            TSpeedButton *button = dialog->DugmePolja(p.Ime);
            if (!button)
                continue;
            // If two pairs shared a Tag, the lookup could return the other pair's button.
            EXPECT_EQ(NadjiDugmePoTagu(dialog, dialog->Polje(p.Ime)->Tag), button) << p.Ime;
            if (TEdit *name = dialog->NazivPolja(p.Ime)) {
                EXPECT_EQ(name->Tag, 99);
                EXPECT_TRUE(name->ReadOnly());
            }
        }

        // Registered before the click, because the click opens the list as a second modal window
        // over the pick and returns only when that has closed.
        WhenModal<TStatusosigForm> status([](TStatusosigForm *list) {
            list->Upit()->Locate("sta_id", 3, {});
            list->btnOK->Click();
        });
        dialog->DugmePolja("Edit12")->Click();
        EXPECT_EQ(dialog->Polje("Edit12")->Text(), String("3"));
        EXPECT_EQ(dialog->NazivPolja("Edit12")->Text(), String("Umrlo lice"));

        WhenModal<Tdrzavaform> drzava([](Tdrzavaform *list) {
            list->Upit()->Locate("drz_id", "070", {});
            list->btnOK->Click();
        });
        dialog->DugmePolja("Edit9")->Click();
        EXPECT_EQ(dialog->Polje("Edit9")->Text(), String("070"));

        WhenModal<TKalendarForm> calendar([](TKalendarForm *c) {
            // 1 February 1990 comes back as 01.02.1990, day first, the form in which the search
            // test types a birth date.
            c->Cal1->SetDate(EncodeDate(1990, 2, 1));
            c->btnOK->Click();
        });
        dialog->DugmePolja("Edit5")->Click();
        EXPECT_EQ(dialog->Polje("Edit5")->Text(), String("01.02.1990"));
        dialog->btnCancel->Click();
    });
    JezikKorisnika = jezik;
}

TEST_F(OsiguraniciIzborTest, WindowLogAndLook)
{
    izaberi("1", [](TPregledosigForm *dialog) {
        EXPECT_EQ(dialog->DBGrid1->Columns()->Count(), 13);
        EXPECT_EQ(dialog->btnOK->Caption(), String("Prihvati"));
        EXPECT_EQ(dialog->btnCancel->Caption(), String("Poništi"));
        EXPECT_EQ(dialog->bitbtnTrazi->Caption(), String("&Traži"));
        EXPECT_EQ(dialog->bitbtnObrisi->Caption(), String("&Obriši polja"));
        EXPECT_EQ(dialog->LeteciPanel->Left(), (dialog->OKCancelPanel->Width() - dialog->LeteciPanel->Width()) / 2);
        upisi(dialog, {{"Edit2", "ć"}, {"Edit12", "1"}});
        dialog->bitbtnTrazi->Click();
        dialog->Polje("Edit2")->SetFocus();
        testkit::screenshot(dialog, "izbor_osiguranika");
        testkit::pressKey(VK_UP, {ssCtrl});
        testkit::screenshot(dialog, "izbor_osiguranika_skriveno");
        dialog->btnCancel->Click();
    });
    // Read after izaberi has returned, because the line written on closing is looked for as well.
    const std::string log = picksdb::tekstLoga();
    EXPECT_NE(log.find("BrowseOsiguranici"), std::string::npos);
    EXPECT_NE(log.find("Forma TPregledosigForm je kreirana."), std::string::npos);
    EXPECT_NE(log.find("Forma TPregledosigForm je zatvorena."), std::string::npos);
}

}  // namespace
