// The window of persons with a sick list: a new sick list received yesterday with two new
// members, their rows under the date received the sick list keeps as text, found again through
// the sick list; the basis, the holder and deleted persons refused; the question about a holder
// in force; the members' default dates; browsing without the update right; a date received that
// is no date; a taken number and a failing member that leave nothing; a change and a
// deregistration.
#include "prozorprijave.h"

#include "../codelists/modal.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/osnov_osig.h"
#include "dataaccess/OciShowException.h"
#include "insured/DMPrijavaLicaSaBolListom.h"
#include "insured/PrijavaLicaSBolListom.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

#include <gtest/gtest.h>

namespace {

using namespace prozor;
using prijavedb::KrankKasa;
using prijavedb::redovi;
using prijavedb::vrijednost;
using Redovi = dbtest::Rows;

const std::string Nosilac = ispravan("150598017001");

// A sick list of the institution, written three days ago; the dates are SQL expressions.
void bolLista(const std::string &broj, const std::string &nosilac, const std::string &pocetak,
              const std::string &primljen, const std::string &kraj)
{
    redovi("insert into bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, osnovezdro_osn_id,"
           " lis_pocosigdatum, lis_krajosigdatum, lis_status, atribut1, atribut2, sysdatum, korisnik) values ('" +
           broj + "', '" + KrankKasa + "', '" + nosilac + "', 'LN', " + pocetak + ", " + kraj +
           ", '1',"
           " 'LICE S BOLESNICKIM LISTOM', " +
           primljen + ", current_date - 3, 'OPERATER')");
}

class BolLista : public ProzorPrijave {
protected:
    static void SetUpTestSuite()
    {
        ProzorPrijave::SetUpTestSuite();
        if (!DMPrijavaLicaSBolesnickimListom)
            new TDMPrijavaLicaSBolesnickimListom(nullptr);
    }
    TPrijavaOsigLicaForm *otvori() override { return PrikaziFormu<TPrijavaLicaSBolListomForm>("", false); }
};

TEST_F(BolLista, TheWindowsOwnWords)
{
    EXPECT_EQ(rijeci(), (std::vector<std::string>{"JMBG / ID *", "Ulica i broj sjedišta", "Treba pot. *", "Operator",
                                                  "Greška - unos prijave nije moguć !!"}));
    EXPECT_EQ(natpisiUzKutije(), std::vector<std::string>{});
}

// The sick list's window takes Ctrl with "1" or "2" for its tabs, where its sisters take Alt.
TEST_F(BolLista, CtrlWithTheTabsDigitShowsTheTab)
{
    EXPECT_EQ(straniceNaTipke(ssCtrl), (std::vector<TTabSheet *>{f->TabSheet2, f->TabSheet1}));
}

// A new institution's city and country are typed under their own captions and go into its row.
TEST_F(BolLista, NewInstitutionTakesItsCityAndCountry)
{
    auto *bol = static_cast<TPrijavaLicaSBolListomForm *>(f);
    EXPECT_EQ(natpis(bol->dbeMjesto), "Mjesto");
    EXPECT_EQ(natpis(bol->dbeSifraDrzave), "Država");
    f->NovaPrijava(f);
    upisi(f->dbeBrojPrijave, "BL-2/26");
    upisi(f->dbeMBObveznika, "AT7700000042");
    upisi(f->dbeJMBG, Nosilac);
    ASSERT_EQ(obveznik()->State(), dsInsert) << "an id that names no payer is a new institution";
    upisi(f->dbeNazivObveznika, "Österreichische Gesundheitskasse");
    upisi(bol->dbeMjesto, "Wien");
    upisi(bol->dbeSifraDrzave, "276");
    predji(f->dbeSifraDjelatnosti);
    EXPECT_EQ(bol->dbeNazivDrzave->Text(), String("Njemačka"));
    EXPECT_EQ(obveznik()->FieldByName("ATRIBUT1")->AsString(), String("Wien"));
    EXPECT_EQ(obveznik()->FieldByName("DRZAVE_DRZ_ID")->AsString(), String("276"));
    EXPECT_EQ(natpisiUzKutije(), std::vector<std::string>{});
}

TEST_F(BolLista, NewSickListReceivedYesterdayRegistersItsMembersUnderThatDate)
{
    const std::string dijete = ispravan("010101517501"), supruga = ispravan("101098517502");
    const TDateTime jucer = DatumServera() - 1;
    const std::string datum = DatumBolListe(jucer).toUtf8();
    f->NovaPrijava(f);
    upisi(f->dbeBrojPrijave, "BL-1/26");
    upisi(f->dbeMBObveznika, KrankKasa);
    upisi(f->dbeJMBG, Nosilac);
    predji(f->dbePrezime);
    ASSERT_EQ(nosilac()->State(), dsInsert);
    upisi(f->dbePrezime, "Hadžić");
    upisi(f->dbeIme, "Emir");
    upisi(f->dbeOsnov, "LN");
    upisi(f->dbeDatumPrijave, datum);
    dodajClana(dijete, "Ana", 3);
    dodajClana(supruga, "Lejla", 1);
    testkit::screenshot(f, "prijava_lica_sa_bol_listom");

    prihvati();
    EXPECT_TRUE(poruke.requests().empty()) << tekstovi(poruke).front();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    EXPECT_EQ(redovi("select lis_id, krank_kasa_id, osiguranici_osig_inoid, atribut1, atribut2, lis_status"
                     " from bolesnickilist"),
              (Redovi{{"BL-1/26", KrankKasa, Nosilac, "LICE S BOLESNICKIM LISTOM", datum, "1"}}));
    EXPECT_EQ(redovi("select osiguranici_osig_lice, to_char(tra_osig_prijavadatum, 'DD.MM.YYYY'), tra_osig_brojprijave,"
                     " statusosig_sta_id::text, atribut2, osnovezdro_osn_id from trajanje_osiguranja"
                     " order by srodstva_sro_id"),
              (Redovi{{supruga, datum, "BL-1/26", "4", "NE", "LN"}, {dijete, datum, "BL-1/26", "4", "NE", "LN"}}))
        << "no members' basis LNO exists: the members take the sick list's";
    EXPECT_EQ(redovi("select osig_id, osig_status from osiguranici order by osig_id"),
              (Redovi{{dijete, "4"}, {supruga, "4"}, {Nosilac, "4"}}));
    EXPECT_EQ(prijavedb::dnevnici(datum), (Redovi{{"obveznici", "10", "prijem", "1"},
                                                  {"osiguranici", "01", "prijem", "1"},
                                                  {"osiguranici", "01", "sada", "4"},
                                                  {"osiguranici", "02", "sada", "1"},
                                                  {"osiguranici", "10", "sada", "2"}}))
        << "the institution's new period and the new holder are journaled on the day received, the members"
           " and the holder's status at the accept";

    f->PronadjiPrijavu(String(KrankKasa.c_str()), String(Nosilac.c_str()), jucer);
    EXPECT_EQ(DMPrijavaLicaSBolesnickimListom->PrikazClanovaQuery->RecordCount(), 2);
}

// The certificate's date has its calendar (F9 in the date too), which acts only while the sick
// list is entered.
TEST_F(BolLista, TheCertificatesDateHasItsCalendarWhileTheSickListIsEntered)
{
    auto *bol = static_cast<TPrijavaLicaSBolListomForm *>(f);
    EXPECT_EQ(bol->spbtnDatumPotvrde->Tag, bol->dbeDatumPotvrde->Tag);
    EXPECT_NE(bol->dbeDatumPotvrde->Tag, 0);
    bool otvoren = false;
    {
        WhenModal<TKalendarForm> nikad([&](TKalendarForm *k) {
            otvoren = true;
            k->btnCancel->Click();
        });
        bol->spbtnDatumPotvrde->Click();
        testkit::pump(100);
    }
    EXPECT_FALSE(otvoren) << "not while the sick list is browsed";
    f->NovaPrijava(f);
    {
        WhenModal<TKalendarForm> kad([](TKalendarForm *k) {
            k->Cal1->SetDate(EncodeDate(2026, 2, 3));
            k->btnOK->Click();
        });
        bol->spbtnDatumPotvrde->Click();
        testkit::pump();
    }
    EXPECT_EQ(prijava()->FieldByName("LIS_POTDATUM")->AsDateTime(), EncodeDate(2026, 2, 3));
    testkit::screenshot(f, "prijava_lica_sa_bol_listom_potvrda");
    klik(f->DBNavigator1, nbCancel);
}

// The holder's sick list BL-7/26, received ten days ago and written three days ago, open, with
// his wife and child under it.
class BolListaUBazi : public BolLista {
protected:
    const std::string supruga = ispravan("101098517502"), dijete = ispravan("010101517501");
    static constexpr const char *Vrsta = "LICE S BOLESNICKIM LISTOM";
    void SetUp() override
    {
        BolLista::SetUp();
        prijavedb::osoba(Nosilac, "4");
        prijavedb::osoba(supruga, "4");
        prijavedb::osoba(dijete, "4");
        redovi("update osiguranici set osig_spol = 'M'");
        bolLista("BL-7/26", Nosilac, "current_date - 10", "to_char(current_date - 10, 'DD.MM.YYYY')", "null");
        for (const std::string &clan : {supruga, dijete})
            dodajPrijavu(KrankKasa, Nosilac, clan, "current_date - 10", "current_date - 10", "null", "null", Vrsta);
        redovi("update trajanje_osiguranja set tra_osig_brojprijave = 'BL-7/26', statusosig_sta_id = 4");
    }
};

// The basis of a sick list begins with "L" and is no members' basis: the pick refuses others,
// and so does the check of a basis typed.
TEST_F(BolLista, BasisNotOfASickListIsRefusedByThePickAndByTheCheck)
{
    for (const char *osnov : {"LN", "LH", "L"})
        EXPECT_TRUE(OsnovBolListeDozvoljen(osnov)) << osnov;
    for (const char *osnov : {"A", "NO", "LNO", "ZNO"})
        EXPECT_FALSE(OsnovBolListeDozvoljen(osnov)) << osnov;

    redovi("insert into osnovezdro (osn_id, osn_naziv_b, osn_naziv_h, osn_status) values"
           " ('LNO', 'Članovi porodice', 'Članovi obitelji', '1')");
    prijavedb::osoba(Nosilac, "4");
    novaPrijava(Nosilac, KrankKasa);
    upisi(f->dbeBrojPrijave, "BL-1/26");
    const auto izaberiOsnov = [&](const char *sifra) {
        WhenModal<TFRMOsnovOsig> izbor([&](TFRMOsnovOsig *lista) {
            ASSERT_TRUE(lista->Upit()->Locate("OSN_ID", Variant(String(sifra)), {}));
            lista->btnOK->Click();
        });
        f->spbtnOsnovosiguranjaClick(f);
        testkit::pump();
    };
    poruke.answer(mrOk).answer(mrOk);
    for (const char *sifra : {"A", "LNO"}) {
        izaberiOsnov(sifra);
        EXPECT_TRUE(prijava()->FieldByName("OSNOVEZDRO_OSN_ID")->IsNull()) << sifra;
    }
    izaberiOsnov("LN");
    EXPECT_EQ(prijava()->FieldByName("OSNOVEZDRO_OSN_ID")->AsString(), String("LN"));
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>(2, "Osnov koji ste odabrali nije dozvoljen !"));

    testkit::DialogScript provjere;
    provjere.answer(mrOk).answer(mrOk);
    for (const char *osnov : {"A", "LNO"}) {
        upisi(f->dbeOsnov, osnov);
        EXPECT_FALSE(f->CheckFieldsPrijave()) << osnov;
        EXPECT_EQ(f->ActiveControl(), f->dbeOsnov);
    }
    upisi(f->dbeOsnov, "LN");
    EXPECT_TRUE(f->CheckFieldsPrijave());
    EXPECT_EQ(tekstovi(provjere), std::vector<std::string>(2, "Vrijednost u polju OSNOV/KONVENCIJA nije ispravna !!"));
}

// The holder is no member of his own family, picked or typed; a person deleted or merged is
// refused as a member when his row is posted, not at the accept.
TEST_F(BolLista, HolderAndAPersonDeletedOrMergedAreRefusedAsMembers)
{
    prijavedb::osoba(Nosilac, "4");
    novaPrijava(Nosilac, KrankKasa);
    klik(f->FSDBNavigator2, nbInsert);
    {
        WhenModal<TPregledosigForm> izbor([&](TPregledosigForm *lista) {
            lista->Polje("Edit1")->SetText(String(Nosilac.c_str()));
            lista->bitbtnTrazi->Click();
            lista->btnOK->Click();
        });
        poruke.answer(mrOk);
        f->DBGrid1EditButtonClick(f->DBGrid1);
        testkit::pump();
    }
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>{"Unijeli ste ID/JMBG nosioca bolesničkog lista !"});
    EXPECT_TRUE(clanovi()->FieldByName("CLA_JMBG")->IsNull()) << "the row stays as it was";
    klik(f->FSDBNavigator4, nbCancel);
    odbijeniClanovi(Nosilac);
}

// A holder with a registration or a sick list in force is asked about; No keeps the focus in his
// number.
TEST_F(BolLista, HolderWithARegistrationOrASickListInForceIsAsked)
{
    const std::string zaposlen = ispravan("020298017003");
    prijavedb::osoba(zaposlen);
    prijavedb::osoba(Nosilac, "4");
    dodajPrijavu(prijavedb::Obveznik, zaposlen, zaposlen, "current_date - 30", "current_date - 30", "null", "40");
    bolLista("BL-7/26", Nosilac, "current_date - 10", "to_char(current_date - 10, 'DD.MM.YYYY')", "null");
    for (const std::string &jmbg : {zaposlen, Nosilac})
        for (const int odgovor : {mrNo, mrYes}) {
            SCOPED_TRACE(jmbg + " " + std::to_string(odgovor));
            testkit::DialogScript dijalozi;
            dijalozi.answer(odgovor);
            novaPrijava(jmbg, KrankKasa);
            EXPECT_EQ(
                tekstovi(dijalozi),
                std::vector<std::string>{"Osoba " + jmbg + " ima važeće prijave.\r\n\r\n\tŽelite li nastaviti unos?"});
            EXPECT_EQ(f->ActiveControl() == f->dbeJMBG, odgovor == mrNo);
            klik(f->DBNavigator1, nbCancel);
        }
}

// A new member's "Od" and "Do" are the sick list's start and end as they stand when he is added.
TEST_F(BolLista, NewMembersDatesFollowTheSickListsStartAndEnd)
{
    prijavedb::osoba(Nosilac, "4");
    novaPrijava(Nosilac, KrankKasa);
    const TDateTime danas = DatumServera();
    struct Slucaj {
        TDateTime pocetak, kraj;
    };
    for (const Slucaj &s : {Slucaj{danas - 20, TDateTime()}, Slucaj{danas - 5, danas + 40}}) {
        TField *pocetak = prijava()->FieldByName("LIS_POCOSIGDATUM"),
               *kraj = prijava()->FieldByName("LIS_KRAJOSIGDATUM");
        pocetak->SetAsDateTime(s.pocetak);
        if (s.kraj == TDateTime())
            kraj->Clear();
        else
            kraj->SetAsDateTime(s.kraj);
        klik(f->FSDBNavigator2, nbInsert);
        EXPECT_EQ(clanovi()->FieldByName("CLA_OD")->AsDateTime(), s.pocetak);
        TField *doDatuma = clanovi()->FieldByName("CLA_DO");
        EXPECT_EQ(doDatuma->IsNull() ? TDateTime() : doDatuma->AsDateTime(), s.kraj);
        klik(f->FSDBNavigator4, nbCancel);
    }
}

// With the right to insert registration rows but not to change them the window only browses.
TEST_F(BolLista, WithoutTheUpdateRightTheWindowOnlyBrowses)
{
    struct Prava {
        ~Prava() { redovi("grant update on trajanje_osiguranja to \"OSNOVNA\""); }
    } vrati;
    redovi("revoke update on trajanje_osiguranja from \"OSNOVNA\"");
    f->Close();
    testkit::pump();
    f = otvori();
    testkit::pump();
    for (TBitBtn *b : {f->bitbtnPrijava, f->bitbtnPromjena, f->bitbtnOdjava})
        EXPECT_FALSE(b->Visible()) << b->Name().toUtf8();
    EXPECT_FALSE(f->DBNavigator1->VisibleButtons().Contains(nbPost));
    EXPECT_TRUE(f->DBNavigator1->VisibleButtons().Contains(nbNext));
}

// The sick list keeps its date received as text; one that is no date finds no members, not
// those of the sick list shown before it.
TEST_F(BolListaUBazi, SickListWhoseDateReceivedIsNoDateShowsNoMembers)
{
    prijavedb::osoba(ispravan("020298017003"), "4");
    bolLista("BL-8/26", ispravan("020298017003"), "current_date - 5", "'31.02.2026'", "null");
    redovi("update bolesnickilist set sysdatum = current_date");
    f->Close();
    testkit::pump();
    f = otvori();
    testkit::pump();
    const auto clanoviListe = [&](const char *broj) {
        EXPECT_TRUE(prijava()->Locate("LIS_ID", Variant(String(broj)), {}));
        testkit::pump();
        return DMPrijavaLicaSBolesnickimListom->PrikazClanovaQuery->RecordCount();
    };
    EXPECT_EQ(clanoviListe("BL-7/26"), 2);
    EXPECT_EQ(clanoviListe("BL-8/26"), 0);
    EXPECT_EQ(clanoviListe("BL-7/26"), 2);
}

// A number taken by another sick list is refused and nothing of the accept stays; so it is when
// the second member's row fails.
TEST_F(BolListaUBazi, NumberTakenOrASecondMemberFailingLeavesNothingOfTheAccept)
{
    const std::string nosilac = ispravan("020298017003"), prvi = ispravan("050500817503"),
                      drugi = ispravan("060600817504");
    const auto stanje = [] {
        return redovi("select (select count(*) from bolesnickilist), (select count(*) from osiguranici),"
                      " (select count(*) from trajanje_osiguranja), (select count(*) from osiguranici_promjene),"
                      " (select string_agg(osig_status, '' order by osig_id) from osiguranici)");
    };
    const dbtest::Rows prije = stanje();
    const auto unesi = [&](const std::string &broj) {
        novaPrijava(nosilac, KrankKasa);
        upisi(f->dbeBrojPrijave, broj);
        upisi(f->dbePrezime, "Hadžić");
        upisi(f->dbeIme, "Emir");
        upisi(f->dbeOsnov, "LN");
        dodajClana(prvi, "Ana", 3);
        dodajClana(drugi, "Amar", 4);
    };
    unesi("BL-7/26");
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>{"Prijava sa brojem BL-7/26 već je unesena !! "});
    EXPECT_EQ(stanje(), prije) << "no holder, member, row or status stays";
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrNovaPrijava);
    EXPECT_EQ(clanovi()->RecordCount(), 2) << "the clerk's members stay to correct the number";
    klik(f->DBNavigator1, nbCancel);

    unesi("BL-9/26");
    redovi("create function kvar_u_testu() returns trigger language plpgsql as $$ begin raise exception"
           " 'kvar u testu'; end $$; create trigger kvar_u_testu before insert on trajanje_osiguranja for each row"
           " when (new.osiguranici_osig_lice = '" +
           drugi + "') execute function kvar_u_testu()");
    SetOCIExceptionHandler([](const Exception &) {});
    prihvati();
    SetOCIExceptionHandler(nullptr);
    redovi("drop function kvar_u_testu() cascade");
    EXPECT_EQ(stanje(), prije);
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrNovaPrijava);
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje) << "the same accept then succeeds";
    EXPECT_EQ(vrijednost("select count(*) from trajanje_osiguranja where tra_osig_brojprijave = 'BL-9/26'"), "2");
}

// A change shows the sick list's date and who registered it under their own captions.
TEST_F(BolListaUBazi, ChangeKeepsTheCaptionsOfTheDateAndOfWhoRegistered)
{
    izaberi(Nosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    EXPECT_EQ(natpis(f->dbeDatumPrijave), "Datum prijave *");
    EXPECT_EQ(natpis(f->dbePotpis), "Prijavu unio");
}

// An open sick list is ended by a deregistration, not by a change; one with an end can move it.
// A member taken out ends on the day of the change.
TEST_F(BolListaUBazi, ChangeMovesOnlyAnEndGivenAndEndsAMemberTakenOut)
{
    izaberi(Nosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    EXPECT_TRUE(f->dbeDatumPrestankaRada->ReadOnly()) << "an open sick list";
    ASSERT_TRUE(clanovi()->Locate("CLA_JMBG", Variant(String(dijete.c_str())), {}));
    poruke.answer(mrYes);
    klik(f->FSDBNavigator2, nbDelete);
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    EXPECT_EQ(redovi("select osiguranici_osig_lice, coalesce((cast(tra_osig_krajosigdatum as pg_catalog.date)"
                     " - current_date)::text, '-') from trajanje_osiguranja order by osiguranici_osig_lice"),
              (Redovi{{dijete, "0"}, {supruga, "-"}}));
    EXPECT_EQ(vrijednost("select osig_status from osiguranici where osig_id = '" + dijete + "'"), "7");

    redovi("update bolesnickilist set lis_krajosigdatum = current_date + 30");
    izaberi(Nosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    EXPECT_FALSE(f->dbeDatumPrestankaRada->ReadOnly());
    prijava()->FieldByName("LIS_KRAJOSIGDATUM")->SetAsDateTime(DatumServera() + 60);
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    EXPECT_EQ(redovi("select (cast(lis_krajosigdatum as pg_catalog.date) - current_date)::text, lis_status"
                     " from bolesnickilist"),
              (Redovi{{"60", "1"}}));
}

// A deregistration needs an end; it ends every member row in force on the sick list's end,
// deregistered on the day the sick list was written last.
TEST_F(BolListaUBazi, DeregistrationNeedsAnEndAndEndsTheMembersOnIt)
{
    const auto stanje = [] {
        return redovi("select coalesce(to_char(tra_osig_krajosigdatum, 'DD.MM.YYYY'), '-'),"
                      " coalesce(to_char(tra_osig_odjavadatum, 'DD.MM.YYYY'), '-'), osig_status"
                      " from trajanje_osiguranja, osiguranici where osig_id = osiguranici_osig_lice order by osig_id");
    };
    const dbtest::Rows prije = stanje();
    izaberi(Nosilac, &TPrijavaOsigLicaForm::Odjava);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrOdjava);
    prijava()->FieldByName("LIS_KRAJOSIGDATUM")->Clear();
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(
        tekstovi(poruke),
        std::vector<std::string>{"Datum prestanka radnog odnosa ne može biti manji od datuma stupanja u radni odnos."});
    EXPECT_EQ(stanje(), prije);
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrOdjava);

    prijava()->FieldByName("LIS_KRAJOSIGDATUM")->SetAsDateTime(DatumServera() - 1);
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    const std::string kraj = vrijednost("select to_char(current_date - 1, 'DD.MM.YYYY')"),
                      odjava = vrijednost("select to_char(current_date - 3, 'DD.MM.YYYY')");
    EXPECT_EQ(stanje(), (Redovi{{kraj, odjava, "7"}, {kraj, odjava, "7"}}));
    EXPECT_EQ(
        redovi(
            "select to_char(lis_krajosigdatum, 'DD.MM.YYYY'), bolesnickilist.atribut3, osig_status from bolesnickilist,"
            " osiguranici where osig_id = osiguranici_osig_inoid"),
        (Redovi{{kraj, odjava, "7"}}));
}

}  // namespace
