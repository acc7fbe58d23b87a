// The card of persons with a sick list: the sick lists of a holder, of a member and of one who is
// both, with the member's own columns; the other persons of the sick list shown or of the latest
// one; the approvals' button and the status that follow the member's row in force; the person's
// correction, its journal and the birth date's calendar; the keys; the rows' colours; the
// payments of his institutions.
#include "dokumentidb.h"
#include "prozorprijave.h"

#include "../codelists/modal.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMKartonLicaSaBolListom.h"
#include "insured/KartonDokumenti.h"
#include "insured/KartonLicaSaBolListom.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

#include <gtest/gtest.h>

#include <map>

namespace kartonbol {

using dbtest::Rows;
using prijavedb::KrankKasa;
using prijavedb::redovi;
using prijavedb::vrijednost;
using prozor::ispravan;

const std::string Nosilac = ispravan("150560017001");
const std::string Clan = ispravan("020290017502");  // also holds a sick list of his own
const std::string Clan2 = ispravan("030395017503");
const std::string Spojen = ispravan("040496017504");  // merged into another person: status 6

std::string txt(const String &s) { return s.toUtf8(); }

// A sick list of the institution; the dates are SQL expressions, its date received is the text
// of `primljen`.
void bolLista(const std::string &broj, const std::string &nosilac, const std::string &pocetak, const std::string &kraj,
              const std::string &primljen)
{
    redovi("insert into bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, osnovezdro_osn_id,"
           " lis_potbroj, lis_pocosigdatum, lis_krajosigdatum, lis_status, atribut1, atribut2, sysdatum, korisnik)"
           " values ('" +
           broj + "', '" + KrankKasa + "', '" + nosilac + "', 'LN', 'E112-" + broj + "', " + pocetak + ", " + kraj +
           ", '1', 'LICE S BOLESNICKIM LISTOM', to_char(" + primljen +
           ", 'DD.MM.YYYY'),"
           " current_date - 3, 'OPERATER')");
}

// A member's row on a sick list, received with it.
void clan(const std::string &lice, const std::string &broj, const std::string &nosilac, const std::string &primljen,
          const std::string &pocetak, const std::string &kraj, int srodstvo = 1)
{
    redovi("insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
           " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_brojprijave,"
           " srodstva_sro_id, statusosig_sta_id, osnovezdro_osn_id, korisnik_prijava, atribut1, atribut2) values ('" +
           KrankKasa + "', '" + nosilac + "', '" + lice + "', " + primljen + ", " + pocetak + ", " + kraj + ", '" +
           broj + "', " + std::to_string(srodstvo) + ", 4, 'PN', 'CLANAR', 'LICE S BOLESNICKIM LISTOM', 'NE')");
}

// The named columns of every row of the data set, in its order.
Rows kolone(TDataSet *d, std::initializer_list<const char *> polja)
{
    Rows r;
    if (!d->Active())
        return r;
    for (d->First(); !d->Eof(); d->Next()) {
        std::vector<std::string> red;
        for (const char *polje : polja)
            red.push_back(txt(d->FieldByName(polje)->AsString()));
        r.push_back(red);
    }
    return r;
}

class KartonBolListe : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prozor::okruzenje();
        if (!DMKartonSaBolListom)
            DMKartonSaBolListom = new TDMKartonSaBolListom(nullptr);
    }

    void SetUp() override
    {
        prijavedb::pocetak();
        for (const std::string &jmbg : {Nosilac, Clan, Clan2})
            prijavedb::osoba(jmbg, "4");
        prijavedb::osoba(Spojen, "6");
        redovi("update osiguranici set orgjedinice_orgjed_id = '10900', osig_spol = 'M'");
        otvori();
    }

    void TearDown() override
    {
        zatvori();
        prozor::bezNeocekivanihPoruka(poruke);
        redovi(dokumentidb::Isprazni);
    }

    void otvori()
    {
        Application->Restore();
        f = PrikaziFormu<TKartonLicaSaBolListomForm>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }

    void zatvori()
    {
        if (NadjiFormu<TKartonLicaSaBolListomForm>()) {
            f->Close();
            testkit::pump();
        }
    }

    // The holder's sick list in force since a month, with Clan and Clan2 on it (and Spojen, who
    // is shown nowhere); Clan's own sick list in force since ten days.
    void bolListe()
    {
        bolLista("BL-1", Nosilac, "current_date - 30", "null", "current_date - 30");
        for (const auto &[lice, srodstvo] : {std::pair{Clan, 1}, std::pair{Clan2, 2}, std::pair{Spojen, 3}})
            clan(lice, "BL-1", Nosilac, "current_date - 30", "current_date - 30", "null", srodstvo);
        bolLista("BL-2", Clan, "current_date - 10", "null", "current_date - 10");
    }

    void ucitaj(const std::string &jmbg)
    {
        f->PrikaziOsobu(String(jmbg.c_str()));
        testkit::pump();
    }

    void kljuc(WORD key, TShiftState shift)
    {
        testkit::pressKey(key, shift);
        testkit::pump();
    }

    void stranica(char tipka) { kljuc(WORD(tipka), {ssCtrl}); }

    // Shift+Ctrl+I from the surname, as the clerk starts a correction.
    void uredi()
    {
        f->dbePrezimeosiglica->SetFocus();
        kljuc('I', {ssShift, ssCtrl});
    }

    void prihvati()
    {
        Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(nbPost); });
        testkit::pump();
    }

    TDataSet *osoba() const { return f->Osoba(); }
    Rows clanovi() const { return kolone(DMKartonSaBolListom->ClanoviPorodiceQuery, {"OSIG_ID"}); }
    TPomagalaKartona *pomagala() const { return dynamic_cast<TPomagalaKartona *>(f->Dio(8)); }

    TKartonLicaSaBolListomForm *f = nullptr;
    testkit::DialogScript poruke;
};

// The holder's row has the member columns empty and his sick list's basis; a member's row has his
// own; a person who is both has both rows, the latest begun first, and the navigator between them.
TEST_F(KartonBolListe, SickListsOfAHolderOfAMemberAndOfOneWhoIsBoth)
{
    bolListe();
    bolLista("BL-0", Nosilac, "current_date - 400", "current_date - 200", "current_date - 400");
    const std::initializer_list<const char *> stupci = {"LIS_ID", "TRA_OSIG_BROJPRIJAVE", "TRA_OSNOV",
                                                        "SRODSTVA_SRO_ID", "KORISNIK_PRIJAVA"};
    const struct {
        const std::string &jmbg;
        Rows vazeci, svi;
    } osobe[] = {
        {Nosilac, {{"BL-1", "", "LN", "", ""}}, {{"BL-1", "", "LN", "", ""}, {"BL-0", "", "LN", "", ""}}},
        {Clan2, {{"BL-1", "BL-1", "PN", "2", "CLANAR"}}, {{"BL-1", "BL-1", "PN", "2", "CLANAR"}}},
        {Clan,
         {{"BL-2", "", "LN", "", ""}, {"BL-1", "BL-1", "PN", "1", "CLANAR"}},
         {{"BL-2", "", "LN", "", ""}, {"BL-1", "BL-1", "PN", "1", "CLANAR"}}},
    };
    for (const auto &o : osobe) {
        SCOPED_TRACE(o.jmbg);
        ucitaj(o.jmbg);
        EXPECT_EQ(kolone(f->VazecePrijave(), stupci), o.vazeci);
        EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), std::to_string(o.vazeci.size()));
        EXPECT_EQ(f->DBNavigator2->Visible(), o.vazeci.size() >= 2);
        stranica('3');
        EXPECT_EQ(kolone(DMKartonSaBolListom->SveInoPrijaveQuery, stupci), o.svi);
    }

    // the member shown on the holder's sick list names it, its holder and his own basis
    ucitaj(Clan2);
    stranica('2');
    EXPECT_EQ(txt(f->editNazivObveznika->Text()), "AOK Bayern");
    EXPECT_EQ(txt(f->dbeNosioc->Text()), Nosilac);
    EXPECT_EQ(txt(f->editImeNosioca->Text()), "Prezime" + Nosilac.substr(10) + " Ime" + Nosilac.substr(10));
    EXPECT_EQ(txt(f->editNazivOsnova->Text()), "Ino osiguranik - Njemačka");
    EXPECT_EQ(txt(f->lblOsnov->Caption()), "Ino osiguranik - Njemačka");
    EXPECT_EQ(txt(f->dbeBrojBolListe->Text()), "BL-1");
    testkit::screenshot(f, "karton-bol-lista");
}

TEST_F(KartonBolListe, TypedDigitsCompleteToAMemberOrAHolder)
{
    bolListe();
    const struct {
        const char *pocetak;
        const std::string &jmbg;
    } slucajevi[] = {{"1505", Nosilac}, {"0303", Clan2}};
    for (const auto &s : slucajevi) {
        f->dbeJMBG->SetFocus();
        f->dbeJMBG->SetText(s.pocetak);
        EXPECT_EQ(txt(f->dbeJMBG->Text()), s.jmbg) << s.pocetak;
    }
}

// The holder sees his members, a member the holder and the others; nobody sees himself or a
// merged person, and a double click shows the person chosen.
TEST_F(KartonBolListe, TheOthersOfTheSickListShown)
{
    bolListe();
    const struct {
        const std::string &jmbg;
        Rows drugi;
    } osobe[] = {{Nosilac, {{Clan}, {Clan2}}}, {Clan2, {{Clan}, {Nosilac}}}};
    for (const auto &o : osobe) {
        SCOPED_TRACE(o.jmbg);
        ucitaj(o.jmbg);
        stranica('4');
        Rows drugi = clanovi();
        std::sort(drugi.begin(), drugi.end());
        Rows ocekivani = o.drugi;
        std::sort(ocekivani.begin(), ocekivani.end());
        EXPECT_EQ(drugi, ocekivani);
    }
    auto *grid = dynamic_cast<TDBGrid *>(f->FindComponent("DBGrid1"));
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->Enabled());
    TDataSet *d = DMKartonSaBolListom->ClanoviPorodiceQuery;
    for (d->First(); d->FieldByName("OSIG_ID")->AsString() != String(Nosilac.c_str()); d->Next())
        ASSERT_FALSE(d->Eof());
    grid->OnDblClick(grid);
    testkit::pump();
    EXPECT_EQ(txt(osoba()->FieldByName("OSIG_ID")->AsString()), Nosilac);
}

// Without a sick list in force a holder gets the members of the one received last with members;
// a member whose sick lists ended and a holder without members get nobody.
TEST_F(KartonBolListe, WhenAllSickListsEndedTheLatestWithMembersOrNobody)
{
    bolLista("BL-3", Nosilac, "current_date - 400", "current_date - 300", "current_date - 400");
    clan(Clan, "BL-3", Nosilac, "current_date - 400", "current_date - 400", "current_date - 300");
    bolLista("BL-4", Nosilac, "current_date - 200", "current_date - 100", "current_date - 200");
    clan(Clan2, "BL-4", Nosilac, "current_date - 200", "current_date - 200", "current_date - 100");
    bolLista("BL-5", Nosilac, "current_date - 90", "current_date - 80", "current_date - 90");  // no members
    bolLista("BL-6", Clan, "current_date - 90", "current_date - 80", "current_date - 90");
    const struct {
        const std::string &jmbg;
        Rows drugi;
    } osobe[] = {{Nosilac, {{Clan2}}}, {Clan2, {}}, {Clan, {}}};
    for (const auto &o : osobe) {
        SCOPED_TRACE(o.jmbg);
        ucitaj(o.jmbg);
        EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "0");
        stranica('4');
        EXPECT_EQ(clanovi(), o.drugi);
    }
}

// A member in force may be issued an approval and keeps the status his row gives him; the holder
// has no row: no approval, and his status may be corrected. Without the rights on approvals
// nobody may be issued one. The approvals listed are those of every status.
TEST_F(KartonBolListe, ApprovalsAndTheStatusFollowTheMembersRowInForce)
{
    bolListe();
    redovi(dokumentidb::Isprazni);
    redovi("insert into potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id, pot_status)"
           " values (1, 'AC-1', current_date - 60, 'AC', '" +
           Clan2 +
           "', 1),"
           " (2, 'AC-0', current_date - 50, 'AC', '" +
           Clan2 +
           "', 0),"
           " (3, 'AB-1', current_date - 40, 'AB', '" +
           Clan2 + "', 1)");
    for (const auto &[jmbg, clanUToku] : {std::pair{Nosilac, false}, std::pair{Clan2, true}}) {
        SCOPED_TRACE(jmbg);
        ucitaj(jmbg);
        stranica('9');
        ASSERT_TRUE(pomagala());
        EXPECT_EQ(pomagala()->spbtnUnosPotvrde->Enabled(), clanUToku);
        uredi();
        ASSERT_EQ(osoba()->State(), dsEdit);
        EXPECT_EQ(f->dbeStatus->ReadOnly(), clanUToku);
        EXPECT_EQ(f->spbtnStatus->Enabled(), !clanUToku);
        osoba()->Cancel();
        testkit::pump();
    }
    EXPECT_EQ(kolone(DMKartonSaBolListom->Dokumenti.QueryPomPotvrde, {"POT_BROJ"}), (Rows{{"AC-0"}, {"AC-1"}}));

    const int prozora = Screen->FormCount();
    ucitaj(Nosilac);
    pomagala()->spbtnUnosPotvrde->Click();
    testkit::pump();
    EXPECT_EQ(Screen->FormCount(), prozora) << "the holder is issued nothing";

    zatvori();
    KorisnickoIme = "BEZ_PRAVA";
    otvori();
    KorisnickoIme = "OPERATER";
    ucitaj(Clan2);
    stranica('9');
    EXPECT_FALSE(pomagala()->spbtnUnosPotvrde->Enabled());
}

// The positive payments of the institutions he has a row with, each once however many rows, the
// latest period first, their amounts as the server writes them; the holder has no row.
TEST_F(KartonBolListe, PaymentsOfHisInstitutionsEachOnceWithTheirAmountAsText)
{
    bolListe();
    clan(Clan2, "BL-7", Nosilac, "current_date - 400", "current_date - 400", "current_date - 300");
    redovi(dokumentidb::Isprazni);
    redovi("insert into izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id) values"
           " (1, 'IZV-1', current_date - 10, '10900');"
           "insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_iznospot,"
           " stav_periodod, stav_perioddo, vrsteprihoda_prv_id, atribut1, korisnik) values"
           " (1, 1, 'AA', '" +
           KrankKasa +
           "', 1234.5, current_date - 60, current_date - 31, '712111', 'NE', 'OPERATER'),"
           " (2, 1, 'AA', '" +
           KrankKasa +
           "', 80, current_date - 30, current_date - 1, '712111', 'NE', 'OPERATER'),"
           " (3, 1, 'AA', '" +
           KrankKasa +
           "', 0, current_date - 30, current_date - 1, '712111', 'NE', 'OPERATER'),"
           " (4, 1, 'AA', '" +
           KrankKasa +
           "', -20, current_date - 30, current_date - 1, '712111', 'NE', 'OPERATER'),"
           " (5, 1, 'AA', '4200000000001', 70, current_date - 30, current_date - 1, '712111', 'NE', 'OPERATER')");
    const struct {
        const std::string &jmbg;
        Rows uplate;
    } osobe[] = {{Clan2, {{"80,00"}, {"1.234,50"}}}, {Nosilac, {}}};
    for (const auto &o : osobe) {
        SCOPED_TRACE(o.jmbg);
        ucitaj(o.jmbg);
        stranica('5');
        EXPECT_EQ(kolone(DMKartonSaBolListom->Dokumenti.UplateDoprinosaSvihObveznika, {"IZNOS"}), o.uplate);
    }
    ucitaj(Clan2);
    testkit::screenshot(f, "karton-bol-lista-uplate");
}

// A check stops the accept with its message; a row the server refuses writes no journal; an
// accepted correction journals its field with it, which Ctrl+A lists.
TEST_F(KartonBolListe, TheCorrectionIsCheckedAndJournalledWithTheRowOnly)
{
    bolListe();
    ucitaj(Clan2);
    uredi();
    const struct {
        std::function<void()> pogresno, ispravno;
        std::string poruka;
    } provjere[] = {
        {[&] { f->dbeImeosiglica->SetText(""); }, [&] { f->dbeImeosiglica->SetText("Ana"); },
         "Polje IME morate unijeti !!"},
        {[&] { f->dbeSifraanimanja->SetText("XXXX"); }, [&] { f->dbeSifraanimanja->SetText(""); },
         "Vrijednost u polju ZANIMANJE nije ispravna !!"},
        {[&] { f->dbeSifraorgjedinice->SetText("99999"); }, [&] { f->dbeSifraorgjedinice->SetText("10900"); },
         "Promjena podataka nije izvršena !!"},  // no such unit: the server refuses the row
    };
    for (const auto &p : provjere) {
        SCOPED_TRACE(p.poruka);
        p.pogresno();
        poruke.answer(mrOk);
        prihvati();
        ASSERT_FALSE(poruke.requests().empty());
        EXPECT_EQ(txt(poruke.requests().back().text), p.poruka);
        EXPECT_EQ(osoba()->State(), dsEdit);
        EXPECT_EQ(vrijednost("select count(*) from osiguranici_promjene"), "0");
        p.ispravno();
    }
    f->dbeUlica->SetText("Titova 5");
    prihvati();
    EXPECT_EQ(osoba()->State(), dsBrowse);
    EXPECT_EQ(redovi("select osig_opispromjene from osiguranici_promjene order by osig_opispromjene"),
              (Rows{{"OSIG_IME: Ime" + Clan2.substr(10) + " -> Ana"}, {"OSIG_ULICAIBR:  -> Titova 5"}}));
    EXPECT_EQ(vrijednost("select osig_ulicaibr || ' ' || korisnik from osiguranici where osig_id = '" + Clan2 + "'"),
              "Titova 5 OPERATER");

    stranica('A');
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 9);
    EXPECT_EQ(kolone(DMKartonSaBolListom->Dokumenti.PromjenePodatakaQuery, {"OSIG_NOVI_ID"}), (Rows{{Clan2}, {Clan2}}));
}

// The calendar takes a birth date before today as picked and one after it as today.
TEST_F(KartonBolListe, ABirthDateAfterTodayIsToday)
{
    bolListe();
    ucitaj(Clan2);
    uredi();
    const TDateTime danas = DatumServera();
    for (const TDateTime &izabran : {EncodeDate(1995, 3, 3), danas + 30}) {
        WhenModal<TKalendarForm> kalendar([&](TKalendarForm *k) {
            k->Cal1->SetDate(izabran);
            k->btnOK->Click();
        });
        f->spbtnDatRodjenja->Click();
        testkit::pump();
        EXPECT_EQ(osoba()->FieldByName("OSIG_DATRODJENJA")->AsDateTime(), izabran > danas ? danas : izabran);
    }
}

// Ctrl with a page's key selects it; the tabs of other lists read with the person shown.
TEST_F(KartonBolListe, CtrlSelectsTheTabsAndEachReadsWithoutError)
{
    bolListe();
    ucitaj(Clan2);
    const std::pair<char, int> tipke[] = {{'1', 0}, {'2', 1}, {'5', 4}, {'6', 5}, {'7', 6},
                                          {'8', 7}, {'9', 8}, {'A', 9}, {'4', 3}};
    for (const auto &[tipka, indeks] : tipke) {
        stranica(tipka);
        EXPECT_EQ(f->PageControl1->ActivePageIndex(), indeks) << tipka;
    }
    EXPECT_NE(prijavedb::tekstLoga().find("Forma TKartonLicaSaBolListomForm je kreirana."), std::string::npos);
}

// Rows of the sick lists and of the others that begin after today or ended before it are grey.
TEST_F(KartonBolListe, RowsOutsideTheirPeriodAreGrey)
{
    bolListe();
    bolLista("BL-0", Nosilac, "current_date - 400", "current_date - 200", "current_date - 400");
    bolLista("BL-9", Nosilac, "current_date + 5", "null", "current_date");
    clan(Clan, "BL-9", Nosilac, "current_date", "current_date + 5", "null");
    redovi("update trajanje_osiguranja set tra_osig_krajosigdatum = current_date - 1 where osiguranici_osig_lice = '" +
           Clan + "' and tra_osig_brojprijave = 'BL-1'");
    ucitaj(Nosilac);
    const struct {
        char tipka;
        const char *tabela, *kljuc;
        std::map<std::string, TColor> boje;
    } liste[] = {
        {'3', "dbgridSvePrijave", "LIS_ID", {{"BL-0", clActiveBorder}, {"BL-1", clWindow}, {"BL-9", clActiveBorder}}},
        {'4', "DBGrid1", "OSIG_ID", {{Clan, clActiveBorder}, {Clan2, clWindow}}},
    };
    for (const auto &l : liste) {
        SCOPED_TRACE(l.tabela);
        stranica(l.tipka);
        auto *g = dynamic_cast<TDBGrid *>(f->FindComponent(l.tabela));
        ASSERT_TRUE(g);
        TDataSet *d = g->DataSource()->DataSet();
        std::map<std::string, TColor> boje;
        const TDrawColumnCellEvent crtaj = g->OnDrawColumnCell;
        g->OnDrawColumnCell = [&](TObject *s, const TRect &r, int c, TColumn *k, TGridDrawState st) {
            crtaj(s, r, c, k, st);
            if (!st.Contains(gdFocused))
                boje[txt(d->FieldByName(l.kljuc)->AsString())] = g->Canvas()->Brush()->Color();
        };
        // each row drawn while another is focused
        for (const bool zadnji : {true, false}) {
            zadnji ? d->Last() : d->First();
            testkit::screenshot(f, std::string("karton-bol-lista-boje-") + l.tipka);
        }
        g->OnDrawColumnCell = crtaj;
        EXPECT_EQ(boje, l.boje);
    }
}

}  // namespace kartonbol
