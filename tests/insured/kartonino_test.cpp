// The foreign-insured card: its tabs and keys, a person found whatever his registrations but
// shown only with his foreign ones, the institution's name and the certificates' banner; a
// certificate's end a year after its start, and the end of insurance it sets; the payments of
// his foreign institutions and the lists of his documents as this card shows them. The card of
// family members of workers abroad: its members and certificates, which its holder may not keep,
// its lists and its trace lines.
#include "dokumentidb.h"
#include "tests/codelists/modal.h"
#include "prijavedb.h"
#include "prozorprijave.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "codelists/DMLijecnici.h"
#include "insured/DMOsigLica.h"
#include "insured/DMKartonInoOsigLica.h"
#include "insured/DMZaKartonInoOsiguranika.h"
#include "insured/InoOsigLica.h"
#include "insured/KartonDokumenti.h"
#include "insured/KartonInoOsiguranika.h"
#include "insured/KartonLegitimacija.h"
#include "insured/KartonLijecnik.h"
#include "insured/KartonPotvrde.h"
#include "insured/PrekidOsiguranja.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/gfx/font.h"
#include "shell/DBDateEdit.h"
#include "shell/DatumFje.h"
#include "shell/FSDBNav.h"
#include "shell/kalendar.h"
#include "shell/ModulSaQueryima.h"
#include "platform/db/dataset.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_grid_columns.h"
#include "platform/ui/app.h"
#include "platform/ui/containers.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace kartonino {

using prijavedb::KrankKasa;
using prijavedb::Obveznik;
using prijavedb::redovi;
using prozor::dodajPrijavu;
using prozor::ispravan;

const std::string Radnik = ispravan("150570017001");  // insured abroad
const std::string Kcerka = ispravan("010105017502");

std::string txt(const String &s) { return s.toUtf8(); }

// A card of a foreign registration, opened on nobody.
template <typename Forma>
class InoKarton : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prozor::okruzenje();
        if (!DMKartonInoOsiguranika)
            DMKartonInoOsiguranika = new TDMKartonInoOsiguranika(nullptr);
        if (!DMInoKarton)
            DMInoKarton = new TDMInoKarton(nullptr);
        // the chosen doctor's tab keeps him on the domestic card's module
        if (!DMOsiguranaLica)
            DMOsiguranaLica = new TDMOsiguranaLica(nullptr);
        if (!DMLijecnici)
            DMLijecnici = new TDMLijecnici(nullptr);
    }

    void SetUp() override
    {
        prijavedb::spoji();
        redovi(dokumentidb::Isprazni);
        prijavedb::pocetak();
        Application->Restore();
        f = PrikaziFormu<Forma>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }

    void TearDown() override
    {
        if (NadjiFormu<Forma>()) {
            f->Close();
            testkit::pump();
        }
        prozor::bezNeocekivanihPoruka(poruke);
        redovi(dokumentidb::Isprazni);
    }

    void ucitaj(const std::string &jmbg)
    {
        f->PrikaziOsobu(String(jmbg.c_str()));
        testkit::pump();
    }

    void stranica(char tipka)
    {
        testkit::pressKey(WORD(tipka), {ssAlt});
        testkit::pump();
    }

    // The holder abroad and his daughter on the institution's registration in force, of the kind.
    void porodica(const std::string &vrsta = "INO OSIGURANO LICE")
    {
        for (const std::string &jmbg : {Radnik, Kcerka})
            prijavedb::osoba(jmbg);
        for (const std::string &lice : {Radnik, Kcerka})
            dodajPrijavu(KrankKasa, Radnik, lice, "current_date - 30", "current_date - 30", "null", "null", vrsta);
    }

    void klik(TFSDBNavigator *navigator, TNavigateBtn dugme)
    {
        Application->SafeCall(navigator, [&] { navigator->BtnClick(dugme); });
        testkit::pump();
    }

    // The rest of the fund's data of the daughter, and payments of the foreign institutions: of
    // hers in and long before her insurance, a refund, a zero, a cancelled one, and one of an
    // institution she has no row with.
    void dokumenti()
    {
        redovi(dokumentidb::zaOsobe(dokumentidb::PodaciOsobe, Kcerka, Radnik));
        redovi("insert into obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, orgjedinice_orgjed_id) values"
               " ('AT0000000001', 'AT0000000001', 'ÖGK Wien', 'IOS', '10900');"
               "insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_opis,"
               " stav_iznospot, stav_periodod, stav_perioddo, vrsteprihoda_prv_id, atribut1, korisnik) values"
               " (11, 1, 'AA', 'DE0000000001', 'davno', 300, current_date - 3000, current_date - 2970, '712111', 'NE',"
               " 'OPERATER'),"
               " (12, 1, 'AA', 'DE0000000001', 'nedavno', 120, current_date - 20, current_date - 1, '712112', 'NE',"
               " 'OPERATER'),"
               " (13, 1, 'AA', 'DE0000000001', 'povrat', -20, current_date - 20, current_date - 1, '712111', 'NE',"
               " 'OPERATER'),"
               " (14, 1, 'AA', 'DE0000000001', 'nula', 0, current_date - 20, current_date - 1, '712111', 'NE',"
               " 'OPERATER'),"
               " (15, 1, 'AA', 'DE0000000001', 'stornirana', 50, current_date - 20, current_date - 1, '712111', 'DA',"
               " 'OPERATER'),"
               " (16, 1, 'AA', 'AT0000000001', 'druga ustanova', 80, current_date - 20, current_date - 1, '712111',"
               " 'NE', 'OPERATER')");
    }

    TDBGrid *tabela(const char *ime) { return dynamic_cast<TDBGrid *>(f->FindComponent(ime)); }

    // The list's column for each row, in the order shown.
    static dbtest::Rows kolona(TDBGrid *tabela, const char *polje)
    {
        dbtest::Rows r;
        TDataSet *d = tabela->DataSource()->DataSet();
        for (d->First(); d->Active() && !d->Eof(); d->Next())
            r.push_back({txt(d->FieldByName(polje)->DisplayText())});
        return r;
    }

    static std::vector<std::string> naslovi(TDBGrid *tabela)
    {
        std::vector<std::string> n;
        for (int i = 0; i < tabela->Columns()->Count(); ++i)
            n.push_back(txt(tabela->Columns()->Items(i)->Title()->Caption()));
        return n;
    }

    Forma *f = nullptr;
    testkit::DialogScript poruke;
};

class KartonIno : public InoKarton<TKartonInoOsiguranikaForm> {};

TEST_F(KartonIno, SixteenTabsEachKeySelectsItsOwnAndTheDoctorsHasNone)
{
    ASSERT_EQ(f->PageControl1->PageCount(), 16);
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 2);
    EXPECT_FALSE(f->LabelStarost->Visible());
    const std::vector<std::pair<char, int>> tipke = {{'1', 0}, {'9', 8}, {'A', 9}, {'E', 13}, {'F', 14}};
    for (const auto &[tipka, indeks] : tipke) {
        stranica(tipka);
        EXPECT_EQ(f->PageControl1->ActivePageIndex(), indeks) << tipka;
    }
    EXPECT_EQ(txt(f->PageControl1->Pages(14)->Caption()), "&F - Promjene podataka");
    stranica('G');
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 14) << "G - Obiteljski liječnik has no key";
}

TEST_F(KartonIno, APersonWithOnlyDomesticRegistrationsIsShownWithoutRegistrationsMembersOrPayments)
{
    prijavedb::osoba(Radnik);
    prijavedb::osoba(Kcerka);
    for (const std::string &lice : {Radnik, Kcerka})
        dodajPrijavu(Obveznik, Radnik, lice, "current_date - 30", "current_date - 30", "null");
    ucitaj(Kcerka);
    ASSERT_EQ(f->Osoba()->State(), dsBrowse);
    EXPECT_EQ(txt(f->dbePrezimeosiglica->Text()), "Prezime" + Kcerka.substr(10));
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "0");
    stranica('3');
    EXPECT_TRUE(DMKartonInoOsiguranika->SvePrijaveOsigLicaQuery->IsEmpty());
    stranica('5');
    EXPECT_FALSE(DMKartonInoOsiguranika->PrikazClanovaQuery->Active() &&
                 !DMKartonInoOsiguranika->PrikazClanovaQuery->IsEmpty());
    dokumenti();  // his employer's payments among them
    stranica('7');
    EXPECT_TRUE(tabela("DBGrid3")->DataSource()->DataSet()->IsEmpty());
}

TEST_F(KartonIno, TheRegistrationInForceShowsItsInstitutionItsMembersAndTheCertificatesBanner)
{
    porodica();
    redovi("update trajanje_osiguranja set atribut2 = 'DA', osnovezdro_osn_id = 'AO' where osiguranici_osig_lice = '" +
           Kcerka + "'");
    ucitaj(Kcerka);
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "1");
    EXPECT_EQ(txt(f->editNazivObveznika->Text()), "AOK Bayern");
    EXPECT_EQ(txt(f->lblOsnov->Caption()), "Članovi porodice zaposlenog");
    EXPECT_EQ(f->lblOsnov->Font()->Color(), clBlack);
    EXPECT_EQ(txt(f->lblTrebaPotvrdu->Caption()), "OSOBA TREBA DONOSITI POTVRDE !");
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 5);
    stranica('5');
    TDataSet *clanovi = DMKartonInoOsiguranika->PrikazClanovaQuery;
    ASSERT_TRUE(clanovi->Active());
    ASSERT_EQ(clanovi->RecordCount(), 1);
    EXPECT_EQ(txt(clanovi->FieldByName("OSIG_ID")->AsString()), Radnik);
    testkit::screenshot(f, "karton_ino_osiguranika");
}

TEST_F(KartonIno, ACorrectionStartsFromThePersonalNumberAndTheRegistrationsInForceFollowThePersonsStateOnly)
{
    porodica();
    ucitaj(Kcerka);
    ASSERT_EQ(txt(f->stxtBrojPrijava->Caption()), "1");
    f->dbeJMBG->SetFocus();  // the correction starts from the personal number too
    testkit::pressKey('I', {ssShift, ssCtrl});
    testkit::pump();
    ASSERT_EQ(f->Osoba()->State(), dsEdit);
    dodajPrijavu(KrankKasa, Kcerka, Kcerka, "current_date - 10", "current_date - 10", "null", "null",
                 "INO OSIGURANO LICE");
    f->Osoba()->FieldByName("OSIG_IME")->SetAsString("Ana");
    testkit::pump();
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "1");
    f->Osoba()->Cancel();
    testkit::pump();
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "2");
}

TEST_F(KartonIno, ACertificateEndsAYearAfterItsStartAndWithoutAnEndReopensTheInsurance)
{
    porodica();
    redovi("update trajanje_osiguranja set atribut2 = 'DA', tra_osig_krajosigdatum = current_date + 5"
           " where osiguranici_osig_lice = '" +
           Kcerka + "'");
    ucitaj(Kcerka);
    stranica('6');
    auto *p = dynamic_cast<TPotvrdeKartona *>(f->Dio(5));
    ASSERT_TRUE(p);
    TDataSet *potvrde = p->Izvor()->DataSet();
    klik(p->DBNavigatorPot, nbInsert);
    ASSERT_EQ(potvrde->State(), dsInsert);
    p->dbeBrojPotvrde->SetText("P-7");
    potvrde->FieldByName("VRSTEPOT_POTV_ID")->SetAsString("BA");
    int godina, mjesec, dan;
    DecodeDate(Date(), godina, mjesec, dan);
    --godina;
    potvrde->FieldByName("STU_POCDATUM")->SetAsDateTime(EncodeDate(godina, 3, 15));
    EXPECT_EQ(potvrde->FieldByName("STU_KRAJDATUM")->AsDateTime(), EncodeDate(godina + 1, 3, 15));
    // the clerk may still leave the end open
    potvrde->FieldByName("STU_KRAJDATUM")->Clear();
    klik(p->DBNavigatorPot, nbPost);
    EXPECT_EQ(potvrde->State(), dsBrowse);
    EXPECT_EQ(redovi("select stu_potbroj, stu_krajdatum is null, stu_poslovnica is null from studpotvrde"),
              (dbtest::Rows{{"P-7", "t", "t"}}));
    EXPECT_EQ(redovi("select tra_osig_krajosigdatum is null from trajanje_osiguranja where osiguranici_osig_lice = '" +
                     Kcerka + "'"),
              (dbtest::Rows{{"t"}}));
}

// Tab 7: the positive payments of the foreign institutions she has a row of any kind with, each
// once however many of her rows name it, whatever their period; never a domestic payer's.
TEST_F(KartonIno, PaymentsAreThePositiveOnesOfHerForeignInstitutionsEachOnce)
{
    porodica();
    dodajPrijavu(KrankKasa, Radnik, Kcerka, "current_date - 900", "current_date - 900", "current_date - 800", "null",
                 "INO OSIGURANO LICE");
    dodajPrijavu(Obveznik, Kcerka, Kcerka, "current_date - 700", "current_date - 700", "current_date - 600");
    dokumenti();
    ucitaj(Kcerka);
    stranica('7');
    TDBGrid *g = tabela("DBGrid3");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(kolona(g, "IZNOS"), (dbtest::Rows{{"120,00 KM"}, {"300,00 KM"}}));
    EXPECT_EQ(kolona(g, "OBVEZNIK"), (dbtest::Rows{{"DE0000000001"}, {"DE0000000001"}}));
    EXPECT_EQ(naslovi(g),
              (std::vector<std::string>{"Bol.blagajna", "Broj izvoda", "Datum knjiženja", "Datum uplate", "Period od",
                                        "Period do", "Iznos uplate", "Općina", "Vrsta prihoda", "Operater"}));
    testkit::screenshot(f, "karton-ino-uplate");
}

// The lists as this card shows them: approvals for aids of every status without duration,
// quantity and amount; an issued aid only of a known aid, its duration after its name; treatment
// abroad without who entered it when, its amounts in foreign currency to the right; referrals and
// issued aids only looked at; the chosen doctor without the person's earlier choices.
TEST_F(KartonIno, DocumentListsAsThisCardShowsThem)
{
    porodica();
    dokumenti();
    redovi("insert into izdatapomagala (ipom_id, dokumenti_dok_id, komitenti_kom_id, ipom_izdavpomagdat, ipom_potbroj,"
           " osiguranici_osig_id, ipom_kol) values (2, 990001, 'HR99', current_date - 5, 'BEZ-POMAGALA', '" +
           Kcerka + "', 1)");
    ucitaj(Kcerka);
    stranica('D');
    TDBGrid *odobrenja = tabela("dbgridPomPotvrde");
    EXPECT_EQ(kolona(odobrenja, "POT_BROJ"), (dbtest::Rows{{"AC-OBRISANA"}, {"AC-1"}}));
    EXPECT_EQ(naslovi(odobrenja), (std::vector<std::string>{"Broj potvrde", "Datum izdavanja", "Pomagalo",
                                                            "Opis pomagala", "Komisija", "Napomena"}));
    TDBGrid *pomagala = tabela("dbgridPomagala");
    EXPECT_EQ(kolona(pomagala, "IPOM_POTBROJ"), dbtest::Rows{{"AC-1"}});
    const std::vector<std::string> kolone = naslovi(pomagala);
    const auto naziv = std::find(kolone.begin(), kolone.end(), "Naziv pomagala");
    ASSERT_TRUE(naziv != kolone.end() && naziv + 1 != kolone.end());
    EXPECT_EQ(naziv[1], "Trajanje");
    EXPECT_EQ(std::count(kolone.begin(), kolone.end(), "Trajanje"), 1);
    EXPECT_FALSE(pomagala->Enabled());
    testkit::screenshot(f, "karton-ino-pomagala");

    stranica('B');
    TDBGrid *ino = tabela("dbgridInoUputnice");
    EXPECT_EQ(kolona(ino, "IZNOSDEV"), dbtest::Rows{{"1.234,50"}});
    EXPECT_EQ(naslovi(ino).back(), "Plaća VOZ (KM)");
    for (const char *iznos : {"IZNOSDEV", "KURS"})
        EXPECT_EQ(ino->DataSource()->DataSet()->FieldByName(iznos)->Alignment(), taRightJustify) << iznos;

    stranica('9');
    EXPECT_EQ(kolona(tabela("dbgridUnutarKantona"), "UPU_POTBROJ"), dbtest::Rows{{"U-BB"}});
    EXPECT_FALSE(tabela("dbgridUnutarKantona")->Enabled());
    stranica('A');
    EXPECT_EQ(kolona(tabela("dbgridIzvanKantona"), "UPU_POTBROJ"), dbtest::Rows{{"U-BD"}});
    EXPECT_FALSE(tabela("dbgridIzvanKantona")->Enabled());
    stranica('8');
    EXPECT_EQ(kolona(tabela("dbgridRefBol"), "IZNOSNAKNADE"), dbtest::Rows{{"150,00 KM"}});
    stranica('C');
    EXPECT_EQ(kolona(tabela("dbgridLijekovi"), "REC_BROJ"), dbtest::Rows{{"R-1"}});
    stranica('E');
    EXPECT_EQ(kolona(tabela("dbgridOpstePotvrde"), "OPP_POTBROJ"), (dbtest::Rows{{"OP-STARA"}, {"OP-NOVA"}}));
    stranica('F');
    EXPECT_EQ(kolona(tabela("dbgridPromjene"), "OSIG_OPISPROMJENE"), (dbtest::Rows{{"novija"}, {"starija"}}));

    auto *lijecnik = dynamic_cast<TLijecnikKartona *>(f->Dio(15));
    ASSERT_TRUE(lijecnik);
    EXPECT_FALSE(lijecnik->DBGridObitelj->Visible());
}

class InoOsig : public InoKarton<TInoOsigForm> {
protected:
    static constexpr const char *Clan = "CLAN PORODICE ZAPOSLENOG U INO";

    TPotvrdeKartona *potvrde() const { return dynamic_cast<TPotvrdeKartona *>(f->Dio(5)); }
    TLegitimacijeKartona *legitimacije() const { return dynamic_cast<TLegitimacijeKartona *>(f->Dio(3)); }

    // Shift+Ctrl+I from the surname, as the clerk starts a correction.
    void uredi()
    {
        f->dbePrezimeosiglica->SetFocus();
        testkit::pressKey('I', {ssShift, ssCtrl});
        testkit::pump();
    }
};

// Another desk with this card's module on a session of its own, the person read.
class DrugiSalter {
public:
    explicit DrugiSalter(const std::string &jmbg)
    {
        sesija_.SetDatabaseName("DRUGI_SALTER");
        sesija_.LoginPrompt = false;
        sesija_.SetConnectString(DataModule1->DBZozizoviv->GetConnectString());
        sesija_.Connect();
        modul_.TMInoOsigLica->SetDatabaseName("DRUGI_SALTER");
        osoba()->SetDatabaseName("DRUGI_SALTER");
        osoba()->ParamByName("osiguranik")->SetAsString(String(jmbg.c_str()));
        osoba()->Open();
    }

    // Saves her note as the card's data set does; false when the save is refused.
    bool zapisi(const char *napomena)
    {
        osoba()->Edit();
        osoba()->FieldByName("OSIG_NAPOMENA")->SetAsString(napomena);
        try {
            osoba()->Post();
            return true;
        } catch (const Exception &) {
            osoba()->Cancel();
            return false;
        }
    }

private:
    TOCIQuery *osoba() const { return modul_.OsiguranaLicaQuery; }

    TOCIDatabase sesija_{nullptr};
    TDMInoKarton modul_{nullptr};
};

// Two desks on one person, each reading her before the other saves: the later save is refused.
// The card tells the clerk as of any failed save and keeps what he typed, the other desk's value
// stays, and no journal row or record line is written; "Osvježi" shows the stored value, over
// which he saves. Every column of her row holds what the fund's rows hold.
TEST_F(InoOsig, ASaveOfAPersonChangedAtAnotherDeskMeanwhileIsRefusedUntilSheIsReadAgain)
{
    porodica(Clan);
    redovi("update osiguranici set osig_imeroditelja = 'Šaćir', osig_datrodjenja = date '2005-01-01',"
           " osig_spol = 'Z', zip_zip_id = 2, osig_ulicaibr = 'Džidžikovac 4', osig_imapromjene = '0',"
           " orgjedinice_orgjed_id = '10900', zanimanja_zan_id = '22', strucne_spreme_id = 3, atribut1 = 'druga',"
           " korisnik = 'OPERATER', sysdatum = timestamp '2025-05-05 09:17:42' where osig_id = '" +
           Kcerka + "'");
    const auto napomena = [] {
        return prijavedb::vrijednost("select osig_napomena from osiguranici where osig_id = '" + Kcerka + "'");
    };
    const auto zapisnik = [] { return redovi("select osig_opispromjene from osiguranici_promjene"); };
    DrugiSalter drugi(Kcerka);
    ucitaj(Kcerka);
    uredi();
    ASSERT_EQ(f->Osoba()->State(), dsEdit);
    ASSERT_TRUE(drugi.zapisi("A"));

    f->dbeNapomena->SetText("B");
    const size_t log = prijavedb::tekstLoga().size();
    poruke.answer(mrOk);
    klik(f->DBNavigator1, nbPost);
    ASSERT_EQ(prozor::tekstovi(poruke), std::vector<std::string>{"Promjena podataka nije izvršena !!"});
    EXPECT_EQ(poruke.requests().back().type, mtError);
    EXPECT_EQ(f->Osoba()->State(), dsEdit);
    EXPECT_EQ(txt(f->dbeNapomena->Text()), "B") << "what he typed stays";
    EXPECT_EQ(napomena(), "A");
    EXPECT_EQ(zapisnik(), dbtest::Rows{});
    const std::string greska = prijavedb::tekstLoga().substr(log);
    EXPECT_NE(greska.find("Procedura: OsiguranaLicaQueryPostError"), std::string::npos) << greska;
    EXPECT_EQ(greska.find("OSIG_NAPOMENA=B"), std::string::npos) << greska;
    testkit::screenshot(f, "karton-ino-osig-odbijena-ispravka");

    klik(f->DBNavigator1, nbRefresh);
    EXPECT_EQ(f->Osoba()->State(), dsBrowse);
    EXPECT_FALSE(f->DBNavigator1->Visible());
    EXPECT_EQ(txt(f->dbeNapomena->Text()), "A");
    EXPECT_EQ(napomena(), "A") << "nothing saved by Osvježi";
    uredi();
    f->dbeNapomena->SetText("B");
    klik(f->DBNavigator1, nbPost);
    EXPECT_EQ(f->Osoba()->State(), dsBrowse);
    EXPECT_EQ(napomena(), "B");
    EXPECT_EQ(zapisnik(), dbtest::Rows{{"OSIG_NAPOMENA: A -> B"}});

    // the other desk read her before this save; his own save is what the card holds
    EXPECT_FALSE(drugi.zapisi("C"));
    EXPECT_EQ(napomena(), "B");
    uredi();
    f->dbeNapomena->SetText("D");
    klik(f->DBNavigator1, nbPost);
    EXPECT_EQ(napomena(), "D");
    EXPECT_EQ(prozor::tekstovi(poruke).size(), 1u);
}

TEST_F(InoOsig, AMemberNeedingCertificatesOpensOnThemAndACertificateMovesHisEndOfInsurance)
{
    porodica(Clan);
    redovi("update trajanje_osiguranja set atribut2 = 'DA', tra_osig_krajosigdatum = current_date + 5"
           " where osiguranici_osig_lice = '" +
           Kcerka + "'");
    ucitaj(Kcerka);
    EXPECT_EQ(txt(f->lblTrebaPotvrdu->Caption()), "OSOBA TREBA POTVRDU !");
    ASSERT_EQ(f->PageControl1->ActivePageIndex(), 5);
    TPotvrdeKartona *p = potvrde();
    ASSERT_TRUE(p);
    TDataSet *d = p->Izvor()->DataSet();
    klik(p->DBNavigatorPot, nbInsert);
    ASSERT_EQ(d->State(), dsInsert);
    p->dbeBrojPotvrde->SetText("P-9");
    d->FieldByName("VRSTEPOT_POTV_ID")->SetAsString("BA");
    d->FieldByName("STU_POCDATUM")->SetAsDateTime(Date() - 3);
    EXPECT_EQ(d->FieldByName("STU_KRAJDATUM")->AsDateTime(), AddYears(1, Date() - 3));
    d->FieldByName("STU_KRAJDATUM")->SetAsDateTime(Date() + 100);
    klik(p->DBNavigatorPot, nbPost);
    EXPECT_EQ(d->State(), dsBrowse);
    EXPECT_EQ(redovi("select tra_osig_krajosigdatum = current_date + 100 from trajanje_osiguranja"
                     " where osiguranici_osig_lice = '" +
                     Kcerka + "'"),
              (dbtest::Rows{{"t"}}));
    EXPECT_EQ(redovi("select stu_poslovnica is null from studpotvrde"), (dbtest::Rows{{"t"}}));
}

TEST_F(InoOsig, TheHolderSeesButCannotKeepCardsOrCertificates)
{
    porodica(Clan);
    for (const auto &[jmbg, smije] : {std::pair{Radnik, false}, std::pair{Kcerka, true}}) {
        SCOPED_TRACE(jmbg);
        ucitaj(jmbg);
        stranica('4');
        ASSERT_TRUE(legitimacije());
        EXPECT_EQ(legitimacije()->DBNavigatorLeg->Enabled(), smije);
        stranica('6');
        ASSERT_TRUE(potvrde());
        EXPECT_EQ(potvrde()->DBNavigatorPot->Enabled(), smije);
        EXPECT_TRUE(potvrde()->Izvor()->DataSet()->Active());
    }
}

TEST_F(InoOsig, TwoRegistrationsInForceShowTheNavigatorAndTheirCountAndTheMembersOfTheShownOne)
{
    porodica(Clan);
    dodajPrijavu(KrankKasa, Kcerka, Kcerka, "current_date - 10", "current_date - 10", "null", "null", Clan);
    ucitaj(Kcerka);
    EXPECT_EQ(txt(f->stxtBrojPrijava->Caption()), "2");
    EXPECT_TRUE(f->DBNavigator2->Visible());
    f->VazecePrijave()->First();
    const String nosilac = f->VazecePrijave()->FieldByName("OSIGURANICI_NOSIOCOSIG")->AsString();
    stranica('5');
    TDataSet *clanovi = DMInoKarton->ClanoviPorodiceQuery;
    ASSERT_TRUE(clanovi->Active());
    EXPECT_EQ(clanovi->RecordCount(), txt(nosilac) == Radnik ? 1 : 0);
    stranica('2');
    testkit::screenshot(f, "karton_ino_osig");
}

// Tabs 7 to D: the payments of her institution, her sick leaves, referrals within the canton, prescriptions, aids, general certificates and her journal, the
// first three only looked at; an approval or certificate is issued only while she is registered.
TEST_F(InoOsig, HerPaymentsDocumentsAndSickLeavesAndIssuingOnlyWhileRegistered)
{
    porodica(Clan);
    dokumenti();
    ucitaj(Kcerka);
    stranica('7');
    EXPECT_EQ(kolona(tabela("DBGrid3"), "IZNOS"), (dbtest::Rows{{"120,00 KM"}, {"300,00 KM"}}));
    for (int stranica : {6, 7, 8})
        EXPECT_FALSE(f->PageControl1->Pages(stranica)->Enabled()) << stranica;
    stranica('8');
    EXPECT_EQ(kolona(tabela("dbgridBolovanja"), "BOLOV_PRVIDAN").size(), 2u);
    stranica('9');
    EXPECT_EQ(kolona(tabela("dbgridUnutarKantona"), "UPU_POTBROJ"), dbtest::Rows{{"U-BB"}});
    stranica('A');
    EXPECT_EQ(kolona(tabela("dbgridLijekovi"), "REC_BROJ"), dbtest::Rows{{"R-1"}});
    stranica('B');
    EXPECT_EQ(kolona(tabela("dbgridPomPotvrde"), "POT_BROJ"), dbtest::Rows{{"AC-1"}});
    auto *pomagala = dynamic_cast<TPomagalaKartona *>(f->Dio(10));
    ASSERT_TRUE(pomagala);
    EXPECT_TRUE(pomagala->spbtnUnosPotvrde->Enabled());
    stranica('C');
    EXPECT_EQ(kolona(tabela("dbgridOpstePotvrde"), "OPP_POTBROJ"), (dbtest::Rows{{"OP-STARA"}, {"OP-NOVA"}}));
    testkit::screenshot(f, "karton-ino-osig-opste-potvrde");
    stranica('D');
    EXPECT_EQ(kolona(tabela("dbgridPromjene"), "OSIG_OPISPROMJENE"), (dbtest::Rows{{"novija"}, {"starija"}}));

    redovi("update trajanje_osiguranja set tra_osig_krajosigdatum = current_date - 1");
    ucitaj(Radnik);
    ucitaj(Kcerka);
    EXPECT_FALSE(pomagala->spbtnUnosPotvrde->Enabled());
    const int prozora = Screen->FormCount();
    pomagala->spbtnUnosPotvrde->Click();
    dynamic_cast<TOpstePotvrdeKartona *>(f->Dio(11))->SpeedButtMarkice->Click();
    testkit::pump();
    EXPECT_EQ(Screen->FormCount(), prozora) << "no window opens without a registration";
}

// Tab 8 fills its sick leaves and never the refunds' grid below them, whichever sick leave is
// shown: this card does not list refunds.
TEST_F(InoOsig, TheSickLeavesTabFillsTheSickLeavesAndLeavesTheRefundsEmpty)
{
    porodica(Clan);
    dokumenti();
    ucitaj(Kcerka);
    TDataSet *refundacije = tabela("dbgridRefBol")->DataSource()->DataSet();
    ASSERT_FALSE(refundacije->Active());
    stranica('8');
    TDataSet *bolovanja = tabela("dbgridBolovanja")->DataSource()->DataSet();
    ASSERT_TRUE(bolovanja->Active());
    EXPECT_EQ(bolovanja->RecordCount(), 2);
    for (bolovanja->First(); !bolovanja->Eof(); bolovanja->Next())
        EXPECT_FALSE(refundacije->Active()) << txt(bolovanja->FieldByName("BOLOV_PRVIDAN")->DisplayText());
    testkit::screenshot(f, "karton-ino-osig-bolovanja");
}

// A card's issue date may be picked after today on this card.
TEST_F(InoOsig, TheIssueDatesCalendarTakesADateAfterToday)
{
    porodica(Clan);
    ucitaj(Kcerka);
    stranica('4');
    TLegitimacijeKartona *l = legitimacije();
    ASSERT_TRUE(l);
    klik(l->DBNavigatorLeg, nbInsert);
    TDataSet *kartice = l->dbeDatumizdavanja->GetField()->DataSet();
    ASSERT_EQ(kartice->State(), dsInsert);
    const TDateTime sutra = DatumServera() + 1;
    l->dbeDatumizdavanja->GetField()->SetAsDateTime(sutra);
    WhenModal<TKalendarForm> potvrdi([](TKalendarForm *k) { k->btnOK->Click(); });
    l->spbtnDatumizdavanja->Click();
    EXPECT_EQ(l->dbeDatumizdavanja->GetField()->AsDateTime(), sutra);
    kartice->Cancel();
}

// The holder's name is looked up only while tab 2 is shown, and entering the tab names the holder
// of the person shown then, never one shown before.
TEST_F(InoOsig, TheHoldersNameFollowsOnlyWhileTab2IsShown)
{
    porodica(Clan);
    const std::string sin = ispravan("020290017503");
    prijavedb::osoba(sin);
    dodajPrijavu(KrankKasa, sin, sin, "current_date - 30", "current_date - 30", "null", "null", Clan);
    const auto ime = [&] { return txt(f->editImeNosioca->Text()); };
    const auto imeOsobe = [](const std::string &jmbg) {
        return "Prezime" + jmbg.substr(10) + " Ime" + jmbg.substr(10);
    };
    ucitaj(Kcerka);
    EXPECT_EQ(ime(), "");
    stranica('2');
    EXPECT_EQ(ime(), imeOsobe(Radnik));
    ucitaj(sin);
    EXPECT_EQ(ime(), imeOsobe(sin));
    stranica('1');
    ucitaj(Kcerka);
    EXPECT_EQ(ime(), imeOsobe(sin)) << "not looked up meanwhile";
    stranica('2');
    EXPECT_EQ(ime(), imeOsobe(Radnik));
}

// A tab the server refuses to read writes its own line, and the error reaches the clerk: most
// tabs only the level-1 line naming their query (the one that failed, where a tab has two), all
// registrations an error line with the query's name, the journal one with "tab 14".
TEST_F(InoOsig, ATabThatCannotBeReadWritesItsOwnLine)
{
    porodica(Clan);
    ucitaj(Kcerka);
    const struct {
        char tipka;
        const char *tabela;
        const char *nivoJedan;  // the level-1 line; none: an error line with these data
        const char *podaci;
    } slucajevi[] = {
        {'3', "trajanje_osiguranja", nullptr, "SveInoPrijaveQuery"},
        {'4', "legitimacije", "Greška u upitu LegitimacijaQuery", nullptr},
        {'6', "vrstepot", "Greška u upitu VrstePotvrdaQuery", nullptr},
        {'8', "bolovanja", "Greška u upitu QueryBolovanja", nullptr},
        {'9', "uputnice", "Greška u upitu QueryUnutarKantona", nullptr},
        {'A', "recepti", "Greška u upitu QueryLijekovi", nullptr},
        {'C', "opstepotvrde", "Greška u upitu OpstePotvrdeQuery", nullptr},
        {'D', "osiguranici_promjene", nullptr, "tab 14"},
    };
    struct NivoTri {
        ~NivoTri() { PostaviNivoLoga(3); }
    } nivoTri;
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.tabela);
        const std::string tabela = s.tabela;
        struct Vrati {
            std::string tabela;
            ~Vrati() { redovi("grant select on " + tabela + " to \"OSNOVNA\""); }
        } vrati{tabela};
        redovi("revoke select on " + tabela + " from \"OSNOVNA\"");
        for (const int nivo : {1, 3}) {
            PostaviNivoLoga(nivo);
            const size_t prije = prijavedb::tekstLoga().size(), poruka = poruke.requests().size();
            poruke.answer(mrOk);
            stranica(s.tipka);
            const std::string log = prijavedb::tekstLoga().substr(prije);
            EXPECT_EQ(poruke.requests().size(), poruka + 1) << "the error is shown";
            if (nivo == 1 && s.nivoJedan) {
                EXPECT_NE(log.find(std::string(s.nivoJedan) + "\n"), std::string::npos) << log;
            } else if (nivo == 1) {
                EXPECT_EQ(log.find("Greška u upitu"), std::string::npos) << log;
            } else if (s.podaci) {
                EXPECT_NE(log.find("Procedura: PageControl1Change"), std::string::npos) << log;
                EXPECT_NE(log.find(std::string("PODACI: ") + s.podaci), std::string::npos) << log;
            } else {
                EXPECT_EQ(log.find("PageControl1Change"), std::string::npos) << log;
            }
        }
    }
}

// A validation that fails is told, and the log gets this card's own line on the first channel,
// never the domestic card's error line: the write's when the server refuses the row, the
// procedure's when the date's dialog cannot be made.
TEST_F(InoOsig, AFailedValidationWritesItsOwnLineOnTheFirstChannel)
{
    porodica(Clan);
    redovi("insert into legitimacije (leg_id, osiguranici_osig_id, leg_izdav_datum, leg_status) values ('LI-1', '" +
           Kcerka + "', current_date - 10, '1')");
    ucitaj(Kcerka);
    stranica('4');
    TLegitimacijeKartona *l = legitimacije();
    ASSERT_TRUE(l);
    ASSERT_EQ(txt(l->dbeBrojLegitimacije->Text()), "LI-1");
    struct NivoTri {
        ~NivoTri() { PostaviNivoLoga(3); }
    } nivoTri;
    // Each breaks the validation until what it returns goes.
    const auto bezUpisa = [] {
        redovi("revoke insert on ovjerelegitimacija from \"OSNOVNA\"");
        return std::shared_ptr<void>(nullptr,
                                     [](void *) { redovi("grant insert on ovjerelegitimacija to \"OSNOVNA\""); });
    };
    const auto bezDijaloga = [] {
        // the name the dialog takes among the application's components
        auto *zauzeto = new TComponent(Application);
        zauzeto->SetName("PrekidOsiguranjaForm");
        return std::shared_ptr<void>(zauzeto, [](void *c) { delete static_cast<TComponent *>(c); });
    };
    const struct {
        const char *linija;
        std::function<std::shared_ptr<void>()> pokvari;
    } slucajevi[] = {
        {"Greška u toku ovjere legitimacije.", bezUpisa},
        {"Greška u proceduri TInoOsigForm.btnOvjeralegitimacijeClick.", bezDijaloga},
    };
    for (const auto &s : slucajevi) {
        const auto kvar = s.pokvari();
        for (const int nivo : {1, 3}) {
            SCOPED_TRACE(std::string(s.linija) + " " + std::to_string(nivo));
            PostaviNivoLoga(nivo);
            const size_t prije = prijavedb::tekstLoga().size(), poruka = poruke.requests().size();
            poruke.answer(mrOk);
            WhenModal<TPrekidOsiguranjaForm> dijalog([](TPrekidOsiguranjaForm *d) { d->btnPrihvati->Click(); });
            Application->SafeCall(l->btnOvjeralegitimacije, [l] { l->btnOvjeralegitimacije->Click(); });
            testkit::pump();
            EXPECT_EQ(poruke.requests().size(), poruka + 1) << "the error is shown";
            const std::string log = prijavedb::tekstLoga().substr(prije);
            EXPECT_EQ(log.find(std::string(s.linija) + "\n") != std::string::npos, nivo == 1) << log;
            EXPECT_EQ(log.find("Procedura: btnOvjeralegitimacijeClick"), std::string::npos) << log;
        }
    }
    EXPECT_EQ(prijavedb::vrijednost("select count(*) from ovjerelegitimacija"), "0");
}

// The card's trace lines of its closing and creating, and the closing one on the second channel.
TEST_F(InoOsig, ClosingAndCreatingAreTraced)
{
    const auto noviRedovi = [](const std::function<void()> &korak) {
        const size_t prije = prijavedb::tekstLoga().size();
        korak();
        testkit::pump();
        return prijavedb::tekstLoga().substr(prije);
    };
    const auto zatvori = [&] { f->Close(); };
    const auto otvori = [&] { f = PrikaziFormu<TInoOsigForm>("", false); };
    EXPECT_NE(noviRedovi(zatvori).find("Podaci: Forma TInoOsigForm je zatvorena."), std::string::npos);
    EXPECT_NE(noviRedovi(otvori).find("Podaci: Forma TInoOsigForm je kreirana."), std::string::npos);
    PostaviNivoLoga(2);
    const std::string drugiKanal = noviRedovi(zatvori);
    PostaviNivoLoga(3);
    EXPECT_NE(drugiKanal.find(" Forma TInoOsigForm je zatvorena.\n"), std::string::npos) << drugiKanal;
}

}  // namespace kartonino
