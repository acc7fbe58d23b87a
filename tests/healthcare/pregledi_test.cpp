// The sick-leave browses as a clerk uses them: the field filter shared by every browse (a text
// from its start with a quote in it, a whole day, a period that ends at the last day's midnight,
// a number, the toggle, an error and the value after it), the notes searched by the beginning
// of a JMBG, the refunds with all their parts, a payer's current holders, and the picks over
// the three windows.
#include "prozor.h"

#include "../programdb/programdb.h"
#include "dataaccess/OciQuery.h"
#include "healthcare/EntryPoints.h"
#include "healthcare/PregledBolovanja.h"
#include "healthcare/PregledOsigLica.h"
#include "healthcare/PregledRefundacija.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/EntryPoints.h"
#include "shell/FilterDat.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/kalendar.h"

#include <set>
#include <string>

namespace {

using Redovi = std::multiset<std::string>;

// Persons with sick leaves and refunds: O'Neil and Begić (JMBG 123...) and Hodžić of an active
// leave, Stari of a closed one (status 0), Bivši on a leave without a payer; Begić's note has no
// cause. Refunds of 31.03.2004 at midnight and at half past ten. The payer's registrations: open,
// ending in 2099, ended, of a person of status 6, of a member who holds none.
const char *const Bolovanja = R"(
    insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_spol, osig_ulicaibr, zip_zip_id,
                                       orgjedinice_orgjed_id, osig_status)
    values ('1230000000011', 'Ana', 'O''Neil', 'Z', 'Titova 1', 3, '10902', '1'),
           ('1230000000022', 'Amir', 'Begić', 'M', 'Ferhadija 2', 3, '10902', '1'),
           ('4560000000033', 'Emina', 'Hodžić', 'Z', null, null, '10902', '1'),
           ('1230000000044', 'Petar', 'Stari', 'M', null, null, '10902', '6'),
           ('4560000000055', 'Luka', 'Bivši', 'M', null, null, '10902', '1'),
           ('4560000000066', 'Sara', 'Član', 'Z', null, null, '10902', '1');
    insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_status)
    values ('4290000000001', '4290000000', 'Pilana Una d.o.o.', '1'),
           ('4290000000002', '4290000000', 'Prazna firma d.o.o.', '1');
    insert into developer.lijecnici (lijec_id, lijec_status, lijec_imeprezime) values ('T69000001', '1', 'Dr. Hana Kurt');
    insert into developer.bolesti (bol_id, bol_naziv_b, bol_naziv_h, bol_status) values ('X69', 'Gripa (B)', 'Gripa (H)', '1');
    insert into developer.uzroknesposob (uzr_id, uzr_opis_b, uzr_opis_h, uzr_postotak, uzr_status)
    values (691, 'Bolest (B)', 'Bolest (H)', 80, '1');
    insert into developer.bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id, bolov_status)
    values ('1230000000011', '2004-03-01', '4290000000001', '1'),
           ('1230000000022', '2004-03-10', '4290000000001', '1'),
           ('4560000000033', '2004-03-31', '4290000000001', '1'),
           ('1230000000044', '2004-02-01', '4290000000001', '0'),
           ('4560000000055', '2004-05-01', null, '1');
    insert into developer.bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, bolst_zadnjidan,
                                            bolst_brojdoznake, bolst_datumdoznake, lijecnici_lijec_id, bolesti_bol_id,
                                            uzroknesposob_uzr_id)
    values ('1230000000011', '2004-03-01', '2004-03-01', '2004-03-30', 'D-A1', '2004-03-02', 'T69000001', 'X69', 691),
           ('1230000000011', '2004-03-01', '2004-03-31', '2004-04-29', 'D-A2', '2004-04-01', 'T69000001', 'X69', 691),
           ('1230000000022', '2004-03-10', '2004-03-10', '2004-03-20', 'D-B1', '2004-03-11', 'T69000001', 'X69', null),
           ('4560000000033', '2004-03-31', '2004-03-31', '2004-04-10', 'D-E1', '2004-04-01', null, null, 691),
           ('1230000000044', '2004-02-01', '2004-02-01', '2004-02-10', 'D-D1', '2004-02-02', null, null, 691),
           ('4560000000055', '2004-05-01', '2004-05-01', '2004-05-10', 'D-L1', '2004-05-02', null, null, 691);
    insert into developer.refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, bolst_brojdoznake,
                                          ref_poboldatum, ref_krajboldatum, ref_brojsati, ref_osnovica,
                                          ref_postotaknaknade, ref_iznosnaknade, atribut2)
    values ('1230000000011', '2004-03-01', '2004-03-01', 'D-A1', '2004-03-01', '2004-03-30', 160, 5.68, 80, 727.27, 'DA'),
           ('1230000000011', '2004-03-01', '2004-03-31', 'D-A2', '2004-03-31', '2004-04-29', 80, 5.68, 80, 363.64, 'NE'),
           ('4560000000033', '2004-03-31', '2004-03-31', 'D-E1', '2004-03-31 10:30:00', '2004-04-10', 40, 6, 80, 192, 'NE'),
           ('1230000000044', '2004-02-01', '2004-02-01', 'D-D1', '2004-02-01', '2004-02-10', 100, 5, 80, 400, 'DA'),
           ('1230000000022', '2004-03-10', '2004-03-10', 'D-B1', '2004-03-10', '2004-03-20', 50, 5, 80, 200, 'NE'),
           ('4560000000055', '2004-05-01', '2004-05-01', 'D-L1', '2004-05-01', '2004-05-10', 50, 5, 80, 200, 'NE');
    insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                               tra_osig_prijavadatum, tra_osig_krajosigdatum)
    values ('4290000000001', '1230000000011', '1230000000011', '2003-01-01', null),
           ('4290000000001', '1230000000022', '1230000000022', '2003-01-01', '2099-12-31'),
           ('4290000000001', '4560000000055', '4560000000055', '2003-01-01', '2004-01-01'),
           ('4290000000001', '1230000000044', '1230000000044', '2003-01-01', null),
           ('4290000000001', '1230000000011', '4560000000066', '2003-01-02', null);)";

// The column's values of the rows the data set shows, in any order; leaves it on its last row.
Redovi redovi(TDataSet *lista, const char *polje)
{
    Redovi r;
    if (!lista->Active())
        return r;
    for (lista->First(); !lista->Eof(); lista->Next())
        r.insert(lista->FieldByName(polje)->AsString().toUtf8());
    return r;
}

void izaberiPolje(TPregledSFilteromForm *f, const char *naslov)
{
    f->Filter().cmboPolje->SetItemIndex(f->Filter().cmboPolje->Items()->IndexOf(naslov));
    f->cmboPoljeChange(f->Filter().cmboPolje);
}

// The value as the clerk types it: an error goes to the application's error dialog.
void upisi(TPregledSFilteromForm *f, const char *vrijednost)
{
    Application->SafeCall(f, [&] { f->Filter().editVrijednost->SetText(vrijednost); });
}

void filter(TPregledSFilteromForm *f, bool dolje)
{
    f->Filter().spbtnFilter->SetDown(dolje);
    f->spbtnFilterClick(f->Filter().spbtnFilter);
}

class Pregledi : public MaticniProzor {
protected:
    static void SetUpTestSuite()
    {
        MaticniProzor::SetUpTestSuite();
        RegisterHealthcareEntryPoints();
        zdrdb::baza().rows(Bolovanja);
    }
    void TearDown() override
    {
        programdb::postaviJezik(-1);
        delete NadjiFormu<TPregledBolForm>();
        delete NadjiFormu<TPregledRefForm>();
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }

    template <typename T>
    static T *izMenija(const char *klasa)
    {
        auto *f = dynamic_cast<T *>(EntryPoints::ShowForm(klasa, true));
        testkit::pump();
        return f;
    }

    testkit::DialogScript dialogs_;
};

// Text from its start in any letter case with the quote doubled, a number as typed, a day from
// the calendar, and a period whose last day counts only at midnight.
TEST_F(Pregledi, FieldFilterNarrowsTheRefundsByEveryKindOfColumn)
{
    auto *f = izMenija<TPregledRefForm>("TPregledRefForm");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Upit->Name(), String("QueryPregledBol"));
    EXPECT_EQ(f->Filter().cmboPolje->Items()->Count(), 14);
    filter(f, true);
    const struct {
        const char *polje, *vrijednost, *uvjet;
        Redovi doznake;
    } slucajevi[] = {
        {"Ime i prezime osiguranika", "o'neil", "upper(osiguranik) LIKE UPPER('o''neil%')", {"D-A1", "D-A2"}},
        {"JMBG osiguranika", "123", "upper(Osiguranici_osig_id) LIKE UPPER('123%')", {"D-A1", "D-A2", "D-D1"}},
        {"Broj sati koji se refundira", "160", "ref_brojsati = 160", {"D-A1"}},
        {"Poč.perioda",
         nullptr,
         "ref_poboldatum >= TO_DATE('31.03.2004', 'dd.mm.yyyy') AND ref_poboldatum < TO_DATE('31.03.2004', "
         "'dd.mm.yyyy')+1",
         {"D-A2", "D-E1"}},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.polje);
        izaberiPolje(f, s.polje);
        if (s.vrijednost) {
            EXPECT_FALSE(f->Filter().editVrijednost->ReadOnly());
            upisi(f, s.vrijednost);
        } else {
            // a date only from the calendar, which begins at today
            EXPECT_TRUE(f->Filter().editVrijednost->ReadOnly());
            EXPECT_TRUE(f->Filter().spbtnDatum->Visible());
            EXPECT_TRUE(f->BtnDatOdDo->Visible());
            WhenModal<TKalendarForm> kalendar([](TKalendarForm *k) {
                EXPECT_EQ(k->Cal1->Date(), Date());
                k->Cal1->SetDate(EncodeDate(2004, 3, 31));
                k->btnOK->Click();
            });
            f->Filter().spbtnDatum->Click();
            EXPECT_EQ(f->Filter().editVrijednost->Text(), String("31.03.2004"));
        }
        EXPECT_EQ(f->Upit->Filter(), String(s.uvjet));
        EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), s.doznake);
        testkit::pumpUntil([f] { return !f->stBrojslogova->Caption().IsEmpty(); });  // counted aside
        EXPECT_EQ(f->stBrojslogova->Caption(), IntToStr(int(s.doznake.size())));
    }

    WhenModal<TFilterDatumForm> period([](TFilterDatumForm *d) {
        d->PocDatumEdit->SetDate(EncodeDate(2004, 3, 1));
        d->KrajDatumEdit->SetDate(EncodeDate(2004, 3, 31));
        d->BtnUredu->Click();
    });
    f->BtnDatOdDo->Click();
    EXPECT_EQ(f->Upit->Filter(), String("ref_poboldatum >= TO_DATE('01.03.2004', 'dd.mm.yyyy') AND ref_poboldatum "
                                        "<= TO_DATE('31.03.2004', 'dd.mm.yyyy')"));
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), (Redovi{"D-A1", "D-A2"}));  // D-E1 is at 10:30
    testkit::screenshot(f, "pregled-refundacija-period");
}

TEST_F(Pregledi, ToggleShowsEveryRowAndTypingNeedsTheToggleAndAField)
{
    const Redovi sve{"D-A1", "D-A2", "D-D1", "D-E1"};
    auto *f = izMenija<TPregledRefForm>("TPregledRefForm");
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), sve);

    upisi(f, "123");  // no field chosen, the toggle up
    filter(f, true);  // down with the value there: every row under an empty filter
    EXPECT_TRUE(f->Upit->Filtered());
    EXPECT_EQ(f->Upit->Filter(), String());
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), sve);
    upisi(f, "12");  // still no field
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), sve);

    izaberiPolje(f, "JMBG osiguranika");
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), sve);  // choosing filters nothing yet
    upisi(f, "456");
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), (Redovi{"D-E1"}));
    upisi(f, "");  // an emptied value keeps the filter
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), (Redovi{"D-E1"}));

    filter(f, false);
    EXPECT_FALSE(f->Upit->Filtered());
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), sve);
    upisi(f, "123");  // the toggle up
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), sve);
}

TEST_F(Pregledi, FilterErrorIsShownAndTheNextValueFiltersAgain)
{
    auto *f = izMenija<TPregledRefForm>("TPregledRefForm");
    filter(f, true);
    izaberiPolje(f, "Broj sati koji se refundira");
    const std::vector<String> rekle = prozor::poruke([&] { upisi(f, "1a"); });
    ASSERT_EQ(rekle.size(), 1u);
    EXPECT_FALSE(f->Upit->Active());
    EXPECT_FALSE(f->Upit->ControlsDisabled());
    upisi(f, "80");
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), (Redovi{"D-A2"}));
}

// Re-read at every activation under the filter in force: a refund entered meanwhile shows.
TEST_F(Pregledi, RefundsWithAllTheirPartsInTheOperatorsLanguageReadAgainOnActivation)
{
    programdb::postaviJezik(1);
    auto *f = izMenija<TPregledRefForm>("TPregledRefForm");
    ASSERT_TRUE(f->Upit->Locate("BOLST_BROJDOZNAKE", "D-A1", {}));
    EXPECT_EQ(f->Upit->FieldByName("jezik")->AsString(), String("Bolest (H)"));
    EXPECT_EQ(f->Upit->FieldByName("obv_naziv")->AsString(), String("Pilana Una d.o.o."));
    EXPECT_EQ(f->Upit->FieldByName("osiguranik")->AsString(), String("O'Neil  Ana"));
    testkit::screenshot(f, "pregled-refundacija");

    filter(f, true);
    izaberiPolje(f, "Refundacija isplaćena");
    upisi(f, "da");
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), (Redovi{"D-A1", "D-D1"}));
    zdrdb::baza().rows("update developer.refundacijebol set atribut2 = 'DA' where bolst_brojdoznake = 'D-E1'");
    f->Close();
    EXPECT_EQ(izMenija<TPregledRefForm>("TPregledRefForm"), f) << "hidden, not freed";
    f->FormActivate(f);
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), (Redovi{"D-A1", "D-D1", "D-E1"}));
    zdrdb::baza().rows("update developer.refundacijebol set atribut2 = 'NE' where bolst_brojdoznake = 'D-E1'");
}

// The browse remembers the focus hook when it is created and puts it back on every close. The
// window whose hook it is may be gone by then: what is put back then highlights nothing.
TEST_F(Pregledi, ClosingPutsBackTheFocusHighlightOfTheWindowBelow)
{
    struct Unos {
        TForm *form = Construct<TForm>(Application);
        TEdit *edit = new TEdit(form);
        explicit Unos(bool isticanje)
        {
            edit->SetParent(form);
            form->Show();
            if (isticanje)
                (new TIsticanjeFokusa(form))->Instaliraj();
        }
        TColor fokusiraj()
        {
            form->SetActiveControl(edit);
            testkit::pump();
            return edit->Color();
        }
    };
    Unos ispod(true);
    auto *f = izMenija<TPregledRefForm>("TPregledRefForm");
    EXPECT_FALSE(bool(Screen->OnActiveControlChange)) << "off while the browse is open";
    f->Close();
    EXPECT_EQ(ispod.fokusiraj(), BojaAktivnogPolja);

    delete ispod.form;  // the clerk closes the window below; the browse is only hidden
    EXPECT_EQ(izMenija<TPregledRefForm>("TPregledRefForm"), f);
    f->Close();  // the freed window's hook, remembered at the browse's creation, is put back
    Unos drugi(false);
    const TColor svoja = drugi.edit->Color();
    EXPECT_EQ(drugi.fokusiraj(), svoja);
    delete drugi.form;
    Screen->OnActiveControlChange = nullptr;
}

TEST_F(Pregledi, NotesFoundByTheBeginningOfAJmbgAfterTheFirstSearch)
{
    programdb::postaviJezik(1);
    auto *f = izMenija<TPregledBolForm>("TPregledBolForm");
    EXPECT_FALSE(f->Filter().cmboPolje->Visible());
    EXPECT_FALSE(f->Filter().spbtnFilter->Visible());
    EXPECT_EQ(f->Filter().lblVrijednost->Caption(), String("JMBG osiguranika:"));
    EXPECT_TRUE(f->Upit->Active()) << "fetched at creation";
    EXPECT_FALSE(f->Izvor->Enabled()) << "but not shown";
    EXPECT_EQ(f->stBrojslogova->Caption(), String());

    f->Button2->Click();  // "Traži" with an empty box: every note fetched at creation
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), (Redovi{"D-A1", "D-A2", "D-B1", "D-E1", "D-L1"}));
    testkit::pumpUntil([f] { return !f->stBrojslogova->Caption().IsEmpty(); });  // counted aside
    EXPECT_EQ(f->stBrojslogova->Caption(), String("5"));

    f->Filter().editVrijednost->SetText("123");
    f->Button2->Click();
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), (Redovi{"D-A1", "D-A2", "D-B1"}));  // not Stari's closed leave
    ASSERT_TRUE(f->Upit->Locate("BOLST_BROJDOZNAKE", "D-A1", {}));
    EXPECT_EQ(f->Upit->FieldByName("BOLEST")->AsString(), String("Gripa (H)"));
    EXPECT_EQ(f->Upit->FieldByName("UZROK")->AsString(), String("Bolest (H)"));
    EXPECT_EQ(f->Upit->FieldByName("LIJEC_IMEPREZIME")->AsString(), String("Dr. Hana Kurt"));
    testkit::screenshot(f, "pregled-bolovanja");

    programdb::postaviJezik(0);
    f->Filter().editVrijednost->SetText("4560000000055");
    f->Button2->Click();
    EXPECT_EQ(redovi(f->Upit, "BOLST_BROJDOZNAKE"), (Redovi{"D-L1"}));  // a leave without a payer
    EXPECT_EQ(f->Upit->FieldByName("UZROK")->AsString(), String("Bolest (B)"));
}

// The pick takes the window the menu opened and the clerk closed, and frees it; a window on
// screen is left to the clerk. "Prihvati" with no note shown picks nothing.
TEST_F(Pregledi, BolovanjaIzborReturnsTheChosenNote)
{
    auto *izMenu = izMenija<TPregledBolForm>("TPregledBolForm");
    izMenu->Close();
    String uzrok = "x", broj = "x", osoba = "x", obveznik = "x";
    TDateTime prviDan = 1, datum = 1, odDana = 1, doDana = 1;
    const auto izaberi = [&] { return BolovanjaIzbor(uzrok, broj, osoba, obveznik, prviDan, datum, odDana, doDana); };
    {
        WhenModal<TPregledBolForm> kada([&](TPregledBolForm *d) {
            EXPECT_EQ(d, izMenu);
            EXPECT_FALSE(d->Panel1->Visible());
            d->btnOK->Click();
        });
        EXPECT_FALSE(izaberi()) << "before a search the grid shows no note";
    }
    EXPECT_EQ(NadjiFormu<TPregledBolForm>(), nullptr);
    EXPECT_EQ(broj, String("x"));

    auto *naEkranu = izMenija<TPregledBolForm>("TPregledBolForm");
    {
        WhenModal<TPregledBolForm> kada([&](TPregledBolForm *d) {
            EXPECT_NE(d, naEkranu);
            d->Filter().editVrijednost->SetText("1230000000011");
            d->Button2->Click();
            ASSERT_TRUE(d->Upit->Locate("BOLST_BROJDOZNAKE", "D-A2", {}));
            d->btnOK->Click();
        });
        EXPECT_TRUE(izaberi());
    }
    EXPECT_EQ(NadjiFormu<TPregledBolForm>(), naEkranu);
    EXPECT_EQ(uzrok, String("691"));
    EXPECT_EQ(broj, String("D-A2"));
    EXPECT_EQ(osoba, String("1230000000011"));
    EXPECT_EQ(obveznik, String("4290000000001"));
    EXPECT_EQ(prviDan, EncodeDate(2004, 3, 1));
    EXPECT_EQ(datum, EncodeDate(2004, 4, 1));
    EXPECT_EQ(odDana, EncodeDate(2004, 3, 31));
    EXPECT_EQ(doDana, EncodeDate(2004, 4, 29));

    WhenModal<TPregledBolForm> odustani([](TPregledBolForm *d) { d->btnCancel->Click(); });
    broj = "x";
    EXPECT_FALSE(izaberi());
    EXPECT_EQ(broj, String("x"));
}

TEST_F(Pregledi, RefundacijeBolovanjaIzborReturnsTheChosenRefund)
{
    String osoba;
    TDateTime prviDan = 0, odDana = 0;
    WhenModal<TPregledRefForm> kada([](TPregledRefForm *d) {
        EXPECT_FALSE(d->Panel1->Visible());
        ASSERT_TRUE(d->Upit->Locate("BOLST_BROJDOZNAKE", "D-E1", {}));
        d->btnOK->Click();
    });
    EXPECT_TRUE(RefundacijeBolovanjaIzbor(osoba, prviDan, odDana));
    EXPECT_EQ(osoba, String("4560000000033"));
    EXPECT_EQ(prviDan, EncodeDate(2004, 3, 31));
    EXPECT_EQ(odDana, EncodeDate(2004, 3, 31));
    EXPECT_EQ(NadjiFormu<TPregledRefForm>(), nullptr);
}

// Only holders whose period is open or ends after today, of a status other than 3 and 6; the
// field list is the query's column names; text is matched with regard to letter case.
TEST_F(Pregledi, OsiguraniciObveznikaIzborListsThePayersCurrentHolders)
{
    String osoba, jedinica, spol, ulica, zip;
    {
        WhenModal<TPregledOsigLicaForm> kada([](TPregledOsigLicaForm *d) {
            EXPECT_EQ(redovi(d->Upit, "OSIG_ID"), (Redovi{"1230000000011", "1230000000022"}));
            EXPECT_EQ(d->Filter().cmboPolje->Items()->Strings(1), String("OSIGURANIK"));
            EXPECT_EQ(d->Button1, nullptr);  // no "Izlaz"
            filter(d, true);
            izaberiPolje(d, "OSIGURANIK");
            upisi(d, "o'n");
            EXPECT_TRUE(redovi(d->Upit, "OSIG_ID").empty());
            upisi(d, "O'N");
            EXPECT_EQ(d->Upit->Filter(), String("OSIGURANIK LIKE 'O''N%'"));
            EXPECT_EQ(redovi(d->Upit, "OSIG_ID"), (Redovi{"1230000000011"}));
            testkit::screenshot(d, "pregled-osig-lica");
            d->btnOK->Click();
        });
        EXPECT_TRUE(OsiguraniciObveznikaIzbor("4290000000001", osoba, jedinica, spol, ulica, zip));
    }
    EXPECT_EQ(osoba, String("1230000000011"));
    EXPECT_EQ(jedinica, String("10902"));
    EXPECT_EQ(spol, String("Z"));
    EXPECT_EQ(ulica, String("Titova 1"));
    EXPECT_EQ(zip, String("3"));
    EXPECT_EQ(NadjiFormu<TPregledOsigLicaForm>(), nullptr);

    WhenModal<TPregledOsigLicaForm> prazno([](TPregledOsigLicaForm *d) {
        EXPECT_TRUE(d->Upit->IsEmpty());
        d->btnOK->Click();
    });
    osoba = "x";
    EXPECT_FALSE(OsiguraniciObveznikaIzbor("4290000000002", osoba, jedinica, spol, ulica, zip));
    EXPECT_EQ(osoba, String("x"));
}

}  // namespace
