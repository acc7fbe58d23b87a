// The detached workers' and the children's invoices with the registration search of insured
// persons: the worker and his registration number are picked on the item and the service date
// is checked against the registration's period, told but never refused. Their menu items are
// hidden, so each window is opened by its class as the item would open it, and a clerk's
// header and item are entered there.
#include "stavke.h"

#include "../codelists/modal.h"

#include "dataaccess/OciQuery.h"
#include "finance/DokumentDevDetas.h"
#include "finance/EntryPoints.h"
#include "finance/InoUputniceDetas.h"
#include "insured/DMZaPrijavuOsigLica_Detas.h"
#include "insured/EntryPoints.h"
#include "insured/FPregledPrijava.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/uiapp.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/EntryPoints.h"
#include "shell/kalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three detached workers of one payer: 01 registered for the first quarter of 2024 as "BH-7501",
// 02 registered without a number, 03 registered from 2024 on with no end; an approval for the
// child 03 of a kind no other invoice takes.
const char *const DetasPodaci = R"(
    insert into developer.obveznici (obv_id, obv_naziv, obv_status)
    values ('7500000000009', 'Bau GmbH Stuttgart', '1');
    insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id)
    values ('7500000000001', 'Adnan', 'Begić', '1', '10902'), ('7500000000002', 'Edin', 'Mulić', '1', '10902'),
           ('7500000000003', 'Lejla', 'Kovač', '1', '10902');
    insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
      tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum, atribut1, tra_osig_brojprijave)
    values ('7500000000009', '7500000000001', '7500000000001', '2024-01-01', '2024-01-01', '2024-03-31',
            'BH OSIGURANO LICE', 'BH-7501'),
           ('7500000000009', '7500000000002', '7500000000002', '2024-01-01', '2024-01-01', null,
            'BH OSIGURANO LICE', null),
           ('7500000000009', '7500000000003', '7500000000003', '2024-01-01', '2024-01-01', null,
            'BH OSIGURANO LICE', 'BH-7503');
    insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,
      bolesti_bol_id, pot_status)
    values (7501, 'DJ-7501', '2024-02-12', 'AB', '7500000000003', 'A09', 1);)";

const char *const UPeriodu = "Datum liječenja nije u periodu osiguranja !! ";
const char *const BezKraja = "Ne postoji kraj perioda za koji važi prijava/rješenje o upućivanju !! ";
const char *const UPerioduDjece = "Datum liječenja nije u periodu prijave/važenja rješenja o upućivanju  !! ";

// A saved invoice of the kind from Medicus in euros at 2.
void detasFaktura(int id, const char *vrsta)
{
    findb::baza().rows("insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, "
                       "orgjedinice_org_id, komitenti_kom_id, valute_val_id, dok_kurs, dok_iznosdev, dok_likvidiran, "
                       "dok_storno) values (" +
                       std::to_string(id) + ", 'D-" + std::to_string(id) + "', '" + vrsta +
                       "', '2024-04-05', '10902', 'K0004', 1, 2, 100, 0, 'N')");
}

class DetasVeze : public StavkeTest {
protected:
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        RegisterInsuredEntryPoints();
        if (!DMZaPrijavuOsiguranja_Detas)
            CreateComponent(DMZaPrijavuOsiguranja_Detas, Application);
        findb::baza().rows(DetasPodaci);
    }

    // The search lists the registrations of the worker (in force or not) and `ok` picks the one
    // found, else the search is cancelled. Whether the search opened.
    static bool uPretrazi(const std::function<void()> &korak, const char *jmbg, bool aktivne = true, bool ok = true)
    {
        bool otvorena = false;
        WhenModal<TfrmPregledPrijava> kad([&](TfrmPregledPrijava *d) {
            otvorena = true;
            EXPECT_EQ(d->Upit()->Active(), false);
            testkit::click(aktivne ? d->sbtnAktivne : d->sbtnNeaktivne);
            d->Polje("Edit1")->SetText(jmbg);
            d->bitbtnTrazi->Click();
            EXPECT_EQ(d->Upit()->RecordCount(), 1) << jmbg;
            (ok ? d->btnOK : d->btnCancel)->Click();
        });
        korak();
        testkit::pump();
        return otvorena;
    }
    // A new item of the window on the service date.
    static void novaStavka(TInoUputnice_DetasForm *f, const char *datum)
    {
        pritisni(f, nbInsert);
        ASSERT_EQ(f->Stavke()->State(), dsInsert);
        upisi(f, "upu_pocdatum", datum);
        upisi(f, "upu_kol", "1");
        upisi(f, "upu_participacija", "10");
    }
    static void dugmeOsobe(TInoUputnice_DetasForm *f) { testkit::click(f->Dugme("SpeedButton6")); }
};

// The worker picked gives the item his JMBG and registration number; the service date is told
// when it is not in the period, the last day of the period and an open end are in it, and the
// item saves either way.
TEST_F(DetasVeze, DetachedWorkersServiceDateIsCheckedAgainstTheRegistrationPeriod)
{
    detasFaktura(7501, "BH");
    auto *f = stavke<TDokumentDev_DetasForm, TInoUputnice_DetasForm>(7501);
    ASSERT_TRUE(f);
    EXPECT_FALSE(uPretrazi([&] { dugmeOsobe(f); }, "7500000000001")) << "outside editing nothing opens";

    struct Slucaj {
        const char *jmbg, *datum;
        bool aktivne;
        std::vector<std::string> poruke;
    };
    const Slucaj slucajevi[] = {
        {"7500000000001", "31.03.2024", false, {}},
        {"7500000000001", "01.04.2024", false, {UPeriodu}},
        {"7500000000001", "31.12.2023", false, {UPeriodu}},
        {"7500000000003", "01.01.2030", true, {}},  // no end: open
    };
    for (const Slucaj &s : slucajevi) {
        novaStavka(f, s.datum);
        std::vector<std::string> dobivene;
        EXPECT_TRUE(
            uPretrazi([&] { dobivene = poruke([&] { dugmeOsobe(f); }, int(s.poruke.size())); }, s.jmbg, s.aktivne));
        EXPECT_EQ(dobivene, s.poruke) << s.jmbg << " " << s.datum;
        EXPECT_EQ(polje(f, "DBESifOsig") + " " + naziv(f, "Edit3"),
                  std::string(s.jmbg) + (s.jmbg[12] == '1' ? " Begić  Adnan" : " Kovač  Lejla"));
        EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); })) << s.datum;
        EXPECT_EQ(f->Stavke()->State(), dsBrowse);
    }
    EXPECT_EQ(findb::vrijednost("select string_agg(osiguranici_osig_id || ' ' || atribut4 || ' ' || "
                                "to_char(upu_pocdatum, 'DD.MM.YYYY'), ', ' order by upu_id) from "
                                "developer.inouputnice where dokumenti_dok_id = 7501"),
              "7500000000001 BH-7501 31.03.2024, 7500000000001 BH-7501 01.04.2024, "
              "7500000000001 BH-7501 31.12.2023, 7500000000003 BH-7503 01.01.2030");
}

// A worker whose registration has no number is not entered: the item is dropped, and with no
// number there is no period either. Cancelling the search leaves the item as it was. Entering
// the JMBG with Tab opens the search.
TEST_F(DetasVeze, AWorkerWithoutARegistrationNumberDropsTheItem)
{
    detasFaktura(7502, "BH");
    auto *f = stavke<TDokumentDev_DetasForm, TInoUputnice_DetasForm>(7502);
    ASSERT_TRUE(f);
    novaStavka(f, "10.02.2024");
    TCustomEdit *jmbg = f->Polje("DBESifOsig");
    EXPECT_TRUE(jmbg->TabStop());
    EXPECT_TRUE(uPretrazi(
        [&] {
            f->Polje("DBEDatIzda")->SetFocus();
            jmbg->SetFocus();
        },
        "7500000000001", false, false));
    EXPECT_EQ(f->Stavke()->State(), dsInsert);
    EXPECT_EQ(polje(f, "DBESifOsig"), "");

    std::vector<std::string> dobivene;
    EXPECT_TRUE(uPretrazi([&] { dobivene = poruke([&] { dugmeOsobe(f); }, 2); }, "7500000000002"));
    EXPECT_EQ(dobivene,
              (std::vector<std::string>{"Nemojte unositi fakturu za osobu koja nema broj prijave !!  ", UPeriodu}));
    EXPECT_EQ(f->Stavke()->State(), dsBrowse);
    EXPECT_EQ(findb::vrijednost("select count(*) from developer.inouputnice where dokumenti_dok_id = 7502"), "0");
}

// The search's display shows the registration of the row it stands on behind it.
TEST_F(DetasVeze, TheSearchShowsTheRegistrationOfItsRow)
{
    detasFaktura(7503, "BH");
    auto *f = stavke<TDokumentDev_DetasForm, TInoUputnice_DetasForm>(7503);
    ASSERT_TRUE(f);
    f->PronadjiPrijavu("7500000000009", "7500000000001", EncodeDate(2024, 1, 1));
    TDataSet *prijava = f->DSUnosPrijave->DataSet();
    ASSERT_TRUE(prijava && prijava->Active());
    EXPECT_EQ(prijava, EntryPoints::PrijavaDetasiranog());
    EXPECT_EQ(prijava->RecordCount(), 1);
    EXPECT_EQ(prijava->FieldByName("tra_osig_brojprijave")->AsString(), String("BH-7501"));
}

// The child comes from the approval: the JMBG is no stop and entering it opens nothing, its
// button is disabled; F9 on it still opens the search, and the period is told in the children's
// words, a missing end too.
TEST_F(DetasVeze, ChildrensRegistrationCheckOnlyThroughF9)
{
    detasFaktura(7504, "BI");
    auto *f = stavke<TdokumentDev_DjecaForm, TInoUputnice_DjecaForm>(7504);
    ASSERT_TRUE(f);
    TCustomEdit *jmbg = f->Polje("DBESifOsig");
    EXPECT_FALSE(jmbg->TabStop());
    EXPECT_FALSE(f->Dugme("SpeedButton6")->Enabled());
    novaStavka(f, "01.04.2024");
    upisi(f, "upu_potbroj", "DJ-7501");
    EXPECT_FALSE(uPretrazi([&] { jmbg->SetFocus(); }, "7500000000003", true, false));

    const auto f9 = [&] { NadjiDugmePoTagu(f, jmbg->Tag)->Click(); };
    struct Slucaj {
        const char *jmbg;
        bool aktivne;
        const char *datum;
        std::vector<std::string> poruke;
    };
    const Slucaj slucajevi[] = {
        {"7500000000003", true, "01.04.2024", {BezKraja}},
        {"7500000000001", false, "01.04.2024", {UPerioduDjece}},
        {"7500000000001", false, "15.02.2024", {}},
    };
    for (const Slucaj &s : slucajevi) {
        upisi(f, "upu_pocdatum", s.datum);
        std::vector<std::string> dobivene;
        EXPECT_TRUE(uPretrazi([&] { dobivene = poruke(f9, int(s.poruke.size())); }, s.jmbg, s.aktivne));
        EXPECT_EQ(dobivene, s.poruke) << s.jmbg << " " << s.datum;
    }
    EXPECT_EQ(f->Stavke()->State(), dsInsert);
    pritisni(f, nbCancel);
}

// A children's item window shows its own header's total, also beside a detached workers' header
// open on another document.
TEST_F(DetasVeze, ChildrensItemsShowTheirHeaderBesideADetachedWorkersHeader)
{
    detasFaktura(7508, "BH");
    detasFaktura(7509, "BI");
    findb::baza().rows("insert into developer.inouputnice (upu_id, dokumenti_dok_id, upu_iznosdev, upu_storno) "
                       "values (75081, 7508, 40, 'N'), (75091, 7509, 15, 'N')");
    auto *bh = PrikaziFormu<TDokumentDev_DetasForm>("", false);
    testkit::pump();
    ASSERT_TRUE(bh->Zaglavlje()->Locate("dok_id", 7508, {}));
    auto *f = stavke<TdokumentDev_DjecaForm, TInoUputnice_DjecaForm>(7509);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->DBEdit11->Text(), String("15"));
    EXPECT_EQ(naziv(f, "Edit1"), "Područni ured Novi Grad");
    EXPECT_EQ(bh->DBEdit6->Text(), String("40"));
}

// Each hidden item's window, opened by its class: a clerk enters a header and, in its item
// window, an item, both saved; the windows' pictures are kept.
TEST_F(DetasVeze, EachWindowOpenedByItsClassTakesAHeaderAndAnItem)
{
    struct Prozor {
        const char *klasa, *vrsta, *broj;
    };
    for (const Prozor &p :
         {Prozor{"TDokumentDev_DetasForm", "BH", "D-7505"}, Prozor{"TdokumentDev_DjecaForm", "BI", "D-7506"}}) {
        auto *z = dynamic_cast<TDokumentDev_DetasForm *>(EntryPoints::ShowForm(p.klasa, true));
        ASSERT_TRUE(z) << p.klasa;
        testkit::pump();
        pritisni(z, nbInsert);
        TDataSet *zaglavlje = z->Zaglavlje();
        EXPECT_EQ(zaglavlje->FieldByName("vrstedok_dokv_id")->AsString(), String(p.vrsta));
        z->DBEdit3->Field()->SetAsString(p.broj);
        z->DBEDatDok->GetField()->SetAsString("05.04.2024");
        z->DBESifZdru->Field()->SetAsString("K0004");
        z->DBESkrnVal->SetText("EUR");
        z->DBEKurs->Field()->SetAsString("1,95583");
        z->DBEdit15->Field()->SetAsString("30");
        z->DBEKursUnosa->Field()->SetAsString("1,955");
        EXPECT_TRUE(tiho([&] { pritisni(z, nbPost); })) << p.klasa;
        ASSERT_EQ(zaglavlje->State(), dsBrowse);
        testkit::click(z->Button5);
        testkit::pump();
        auto *f = NadjiFormu<TInoUputnice_DetasForm>();
        ASSERT_TRUE(f);
        novaStavka(f, "15.02.2024");
        if (String(p.vrsta) == String("BH")) {
            EXPECT_TRUE(uPretrazi(
                [&] {
                    f->Polje("DBEDatIzda")->SetFocus();
                    f->Polje("DBESifOsig")->SetFocus();
                },
                "7500000000001", false));
        } else {
            upisi(f, "upu_potbroj", "DJ-7501");
        }
        upisi(f, "upu_participacija", "30");
        testkit::screenshot(f, std::string("ino_uputnice_unos_") + p.vrsta);
        EXPECT_TRUE(tiho([&] { pritisni(f, nbPost); })) << p.klasa;
        EXPECT_EQ(f->Stavke()->State(), dsBrowse);
        f->Close();
        testkit::pump();
        testkit::screenshot(z, std::string("faktura_unos_") + p.vrsta);
        const std::string id = std::to_string(zaglavlje->FieldByName("dok_id")->AsInteger());
        EXPECT_EQ(findb::vrijednost("select string_agg(osiguranici_osig_id || ' ' || upu_iznosdev || ' ' || "
                                    "upu_placazavod || ' ' || upu_status, ', ') from developer.inouputnice "
                                    "where dokumenti_dok_id = " +
                                    id),
                  (String(p.vrsta) == String("BH") ? "7500000000001" : "7500000000003") + std::string(" 30.00 58.67 0"))
            << p.klasa;
        z->Close();
        testkit::pump();
    }
}

// The calendar of the service date starts at the date typed; an empty date is not converted, so
// it starts at the zero date.
TEST_F(DetasVeze, TheServiceDatesCalendarStartsAtTheZeroDateWhenEmpty)
{
    detasFaktura(7507, "BH");
    auto *f = stavke<TDokumentDev_DetasForm, TInoUputnice_DetasForm>(7507);
    ASSERT_TRUE(f);
    pritisni(f, nbInsert);
    for (const auto &[tekst, pocetak] :
         {std::pair{"", TDateTime()}, std::pair{"10.02.2024", EncodeDate(2024, 2, 10)}}) {
        upisi(f, "upu_pocdatum", tekst);
        TDateTime prikazan = EncodeDate(2000, 1, 1);
        {
            WhenModal<TKalendarForm> kad([&](TKalendarForm *k) {
                prikazan = k->Cal1->Date();
                k->btnCancel->Click();
            });
            testkit::click(f->Dugme("SpeedButton11"));
            testkit::pump();
        }
        EXPECT_EQ(prikazan.Value, pocetak.Value) << tekst;
    }
    pritisni(f, nbCancel);
}

}  // namespace
