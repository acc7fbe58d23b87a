// "Pregled svih osiguranih lica" over five persons, named by their last two digits: 01 Begić, a
// holder in force since 02.01.2020 with 02 BEGOVIĆ (his spouse) and 03 Hodžić (stepfather, the
// relationship coded 10) as members; 04 Kovač, a holder of another payer in 2000 and 2001; 05
// O'Neil, with no registration at all.
#include "prijavedb.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "dataaccess/OciQuery.h"
#include "insured/sviosig.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using prijavedb::baza;
using Polja = std::map<std::string, std::string>;

// broj is the last two digits of a 13-digit number: "01" gives 9902000000001. The surname is
// dollar-quoted because O'Neil holds an apostrophe that would end an ordinary literal.
void osoba(const char *broj, const char *ime, const char *prezime, const char *status, const char *orgjed)
{
    baza().rows(std::string("insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_status,"
                            " orgjedinice_orgjed_id) values ('99020000000") +
                broj + "', '" + ime + "', $$" + prezime + "$$, '" + status + "', '" + orgjed + "')");
}

// srodstvo, od and do_ go in as bare SQL, so callers pass "null" or "date '2020-01-02'"; the other
// values are quoted here. od fills both the registration date and the start of insurance.
void prijava(const std::string &obveznik, const char *nosioc, const char *lice, const char *srodstvo, const char *osnov,
             const char *od, const char *do_, const char *orgjed)
{
    baza().rows("insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
                " srodstva_sro_id, osnovezdro_osn_id, tra_osig_prijavadatum, tra_osig_pocosigdatum,"
                " tra_osig_krajosigdatum, orgjedinice_orgjed_id, atribut1) values ('" +
                obveznik + "', '99020000000" + nosioc + "', '99020000000" + lice + "', " + srodstvo + ", '" + osnov +
                "', " + od + ", " + od + ", " + do_ + ", '" + orgjed + "', 'BH OSIGURANO LICE')");
}

class SviOsiguranici : public ::testing::Test {
protected:
    // The persons and registrations are inserted once for the whole suite, so a test that changed
    // them would upset those after it; the tests here only search and look.
    static void SetUpTestSuite()
    {
        prijavedb::pocetak();
        if (!DMNaziviSifri)
            DMNaziviSifri = new TDMNaziviSifri(nullptr);
        // Mixed case in the surnames, and the codes 1 and 10 or A and AO in the registrations
        // below, are there so that a wrong way of matching gives a different list.
        osoba("01", "Amir", "Begić", "1", "10900");
        osoba("02", "Lejla", "BEGOVIĆ", "2", "10900");
        osoba("03", "Tarik", "Hodžić", "2", "10900");
        osoba("04", "Senad", "Kovač", "1", "10100");
        osoba("05", "Ena", "O'Neil", "4", "10100");
        const char *od2020 = "date '2020-01-02'";
        prijava(prijavedb::Obveznik, "01", "01", "null", "A", od2020, "null", "10900");
        prijava(prijavedb::Obveznik, "01", "02", "1", "AO", od2020, "null", "10900");
        prijava(prijavedb::Obveznik, "01", "03", "10", "AO", od2020, "null", "10900");
        prijava(prijavedb::Obveznik2, "04", "04", "null", "A", "date '2000-01-01'", "date '2001-12-31'", "10100");
    }

    void SetUp() override
    {
        // A new window for each test, so criteria, sorting and the hidden state do not carry over.
        f = new Tsviosig(Application);
        f->Show();
        testkit::pump();
    }

    void TearDown() override
    {
        // The window's datasets are closed while the window still exists, before it is deleted.
        ZatvoriDataSetove(f);
        delete f;
    }

    // Clears the boxes first, so a search depends only on the criteria given here and not on those
    // of the previous call; an empty map finds all five persons.
    void trazi(const Polja &polja)
    {
        f->bitbtnObrisi->Click();
        for (const auto &[ime, vrijednost] : polja)
            f->Polje(ime)->SetText(vrijednost);
        f->bitbtnTrazi->Click();
        testkit::pump();
    }

    // A column of the rows shown, in the grid's order; a person's number by its last two digits.
    std::string redovi(const char *polje = "OSIG_ID") const
    {
        std::string out;
        TDataSet *rows = f->Prikazano();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const std::string value = rows->FieldByName(polje)->AsString().toUtf8();
            // Skips the first eleven of the thirteen digits: "9902000000004" becomes "04". Values
            // are joined by single spaces, and no rows give an empty string.
            out += (out.empty() ? "" : " ") + (polje == std::string("OSIG_ID") ? value.substr(11) : value);
        }
        // Reading moved the window's own cursor to the end, so it is put back on the first row.
        rows->First();
        return out;
    }

    Tsviosig *f = nullptr;
};

// The picks of the holder and of the payer are hinted in the words the window was given, the
// others not.
TEST_F(SviOsiguranici, ThePickButtonsHints)
{
    std::map<std::string, std::string> hintovi;
    for (const char *polje : {"editNosioc", "editObveznik", "editOrgjed"})
        hintovi[polje] = f->DugmePolja(polje)->Hint().toUtf8();
    EXPECT_EQ(hintovi, (std::map<std::string, std::string>{{"editNosioc", "Izbor iz šifarnika osiguranih lica"},
                                                           {"editObveznik", "Izbor iz šifarnika obveznika"},
                                                           {"editOrgjed", ""}}));
}

// The period takes its bounds in: 04 ends on 31.12.2001, so that day as dtmDo finds him and
// 30.12.2001 does not. Open-ended rows fail any dtmDo, and 05, without a registration, drops out
// of searches on registration data. The last case shows that criteria combine: AO alone would give
// 02 and 03, and the prefix "h" leaves 03.
TEST_F(SviOsiguranici, EachCriterionNarrowsTheView)
{
    const struct {
        Polja polja;
        const char *ocekivano;
    } slucajevi[] = {
        {{}, "01 02 03 04 05"},
        {{{"editJMBG", "9902000000004"}}, "04"},
        // a prefix in any case
        {{{"editPrezime", "beg"}}, "01 02"},
        {{{"editIme", "LE"}}, "02"},
        {{{"editPrezime", "O'"}}, "05"},
        {{{"editObveznik", "4200000000002"}}, "04"},
        {{{"editNosioc", "9902000000001"}}, "01 02 03"},
        {{{"editOrgjed", "109"}}, "01 02 03"},
        // the insurance period
        {{{"dtmOd", "01.01.2020"}}, "01 02 03"},
        {{{"dtmDo", "31.12.2001"}}, "04"},
        {{{"dtmOd", "01.01.2000"}, {"dtmDo", "30.12.2001"}}, ""},
        // codes match whole: relationship 1 is not 10
        {{{"editSrodstvo", "1"}}, "02"},
        {{{"editSrodstvo", "10"}}, "03"},
        {{{"editStatus", "1"}}, "01 04"},
        {{{"editOsnov", "A"}}, "01 04"},
        {{{"editOsnov", "AO"}, {"editPrezime", "h"}}, "03"},
    };
    for (const auto &s : slucajevi) {
        trazi(s.polja);
        std::string opis;
        // Names the criteria in the failure message, since the loop itself does not tell which
        // search went wrong.
        for (const auto &[ime, vrijednost] : s.polja)
            opis += ime + "=" + vrijednost + " ";
        EXPECT_EQ(redovi(), s.ocekivano) << opis;
    }
}

TEST_F(SviOsiguranici, TitlesSortAndPonistiEmptiesTheGrid)
{
    trazi({});
    TColumn *prezime = f->DBGrid1->Columns()->Items(2);
    // The expected order is taken from the database, so the test does not depend on how the
    // server's collation places letters such as ć and č. The %s receives the direction.
    const std::string poPrezimenu =
        "select string_agg(osig_prezime, ' ' order by osig_prezime %s) from developer.sviosiguranici";
    const auto sortirano = [&](const char *smjer) {
        char sql[200];
        std::snprintf(sql, sizeof sql, poPrezimenu.c_str(), smjer);
        return prijavedb::vrijednost(sql);
    };
    // The first click on a title sorts descending and the second turns it to ascending; the column
    // reported as sorted is the index used above, 2.
    f->DBGrid1TitleClick(prezime);
    EXPECT_EQ(redovi("OSIG_PREZIME"), sortirano("desc"));
    f->DBGrid1TitleClick(prezime);
    EXPECT_EQ(redovi("OSIG_PREZIME"), sortirano("asc"));
    EXPECT_EQ(f->KolonaSortiranja(), 2);

    f->bitbtnPonisti->Click();
    // With no dataset shown, redovi() must not be called from here on, as it uses Prikazano()
    // without a check.
    EXPECT_EQ(f->Prikazano(), nullptr);
    EXPECT_EQ(f->Polje("editPrezime")->Text(), String());
}

TEST_F(SviOsiguranici, HiddenSearchShowsTheCurrentRowsNumber)
{
    trazi({{"editNosioc", "9902000000001"}});
    WORD key = VK_UP;
    f->FormKeyDown(f, key, TShiftState{ssCtrl});
    // The checks that follow have meaning only in the hidden state, so the test stops here if
    // Ctrl+Up did not bring it about.
    ASSERT_TRUE(f->PretragaSkrivena());
    TCustomEdit *jmbg = f->Polje("editJMBG");
    EXPECT_TRUE(jmbg->ReadOnly());
    EXPECT_EQ(jmbg->Text(), String("9902000000001"));
    // Moving the cursor is enough to change the box: it follows the current row from 01 to 02
    // without a new search.
    f->Prikazano()->Next();
    EXPECT_EQ(jmbg->Text(), String("9902000000002"));
    // a search while hidden is not narrowed by the number shown
    f->bitbtnTrazi->Click();
    // The box showed 02 when the search ran; taken as a criterion it would have left that row
    // alone. The holder criterion still applies, hence his three persons and not all five.
    EXPECT_EQ(redovi(), "01 02 03");

    key = VK_DOWN;
    f->FormKeyDown(f, key, TShiftState{ssCtrl});
    EXPECT_FALSE(f->PretragaSkrivena());
    // The number was put there by the window, so on return to the visible search it is emptied;
    // left in place it would narrow the next search to one person.
    EXPECT_EQ(jmbg->Text(), String());
    EXPECT_FALSE(jmbg->ReadOnly());
}

TEST_F(SviOsiguranici, CodeBoxesShowTheirNames)
{
    const struct {
        const char *polje, *sifra;
        std::string naziv;
    } slucajevi[] = {
        {"editNosioc", "9902000000001", "Begić Amir"},
        {"editObveznik", "4200000000002", "Energoinvest d.d."},
        {"editOrgjed", "10900",
         prijavedb::vrijednost("select orgjed_naziv from orgjedinice where orgjed_id = '10900'")},
        {"editSrodstvo", "10", "Očuh"},
        {"editStatus", "4", "Osigurano lice po posebnom osnovu"},
        {"editOsnov", "AO", "Članovi porodice zaposlenog"},
        {"editOsnov", "XX", ""},
    };
    for (const auto &s : slucajevi) {
        // Setting the code is enough for the name to appear, with no search run. The last case
        // puts an unknown code into the box that held AO just before, so it also shows that the
        // old name is cleared.
        f->Polje(s.polje)->SetText(s.sifra);
        EXPECT_EQ(f->NazivPolja(s.polje)->Text().toUtf8(), s.naziv) << s.polje;
    }
}

}  // namespace
