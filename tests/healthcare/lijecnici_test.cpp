// "Ljekari" as an operator works it: a new doctor's code composed from the institution, the
// category and the next ordinal, the code's own checks and the duplicate past ordinal 999, the
// personal number's plausibility and the other checks, and the doctor's current commissions with
// the membership window behind their button.
#include "prozor.h"

#include "codelists/DMLijecnici.h"
#include "dataaccess/OciQuery.h"
#include "healthcare/Lijecnici.h"
#include "healthcare/LijecnikKomisija.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

namespace {

using prozor::poruke;

TDataSet *lijecnici() { return DMLijecnici->LijecniciQuery; }

class Lijecnici : public MaticniProzor {
protected:
    void TearDown() override
    {
        if (Tlijecnici *f = NadjiFormu<Tlijecnici>()) {
            if (lijecnici()->State() != dsBrowse)
                klik(f, nbCancel);
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<Tlijecnici>(), nullptr);
        EXPECT_FALSE(lijecnici()->Active());
    }

    static void klik(Tlijecnici *f, TNavigateBtn button) { prozor::klik(f->DBNavigator, button); }

    static Tlijecnici *otvori(const char *sifra = "069051001")
    {
        auto *f = PrikaziFormu<Tlijecnici>("", true);
        testkit::pump();
        EXPECT_TRUE(lijecnici()->Locate("LIJEC_ID", sifra, {}));
        return f;
    }

    // A new doctor at the institution, of the category (its line's index).
    static void novi(Tlijecnici *f, const char *ustanova, int kategorija)
    {
        klik(f, nbInsert);
        f->dbeImePrezime->SetText("Novi Ljekar");
        f->dbeUstanova->SetText(ustanova);
        f->cmbKategorija->SetItemIndex(kategorija);
        f->cmbKategorija->OnChange(f->cmbKategorija);
    }
};

// The code is the institution's municipality and kind, the category and the next ordinal; it
// follows the institution and the category while the row is new. Past 999 the ordinal is cut to
// three places, names a doctor who exists, and the save is refused.
TEST_F(Lijecnici, ANewDoctorsCodeIsComposed)
{
    zdrdb::baza().rows("insert into developer.zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, "
                       "vrstaust_vust_id, opcine_opc_id, zdru_status) values ('0770560', '10902', 'Ambulanta 077', "
                       "5, '077', '1')");
    Tlijecnici *f = otvori();
    EXPECT_EQ(f->Caption(), "Ljekari");
    klik(f, nbInsert);
    ASSERT_EQ(lijecnici()->State(), dsInsert);
    EXPECT_TRUE(f->SifraPanel->Visible());
    EXPECT_EQ(f->cmbKategorija->Text(), "1 LJEKAR");
    EXPECT_TRUE(f->dbcbStatus->Checked());
    EXPECT_TRUE(f->dbeSifra->ReadOnly());
    EXPECT_FALSE(f->spbtnSifra->Enabled());
    EXPECT_FALSE(f->spbtnKomisije->Enabled());
    EXPECT_EQ(f->ActiveControl(), f->dbeJMBG);
    f->dbeImePrezime->SetText("Prvi Specijalista");
    f->dbeUstanova->SetText("0770560");
    EXPECT_EQ(f->editNazivUstanove->Text(), "Ambulanta 077");
    EXPECT_EQ(f->dbeSifra->Text(), "077051001");
    f->cmbKategorija->SetItemIndex(1);
    f->cmbKategorija->OnChange(f->cmbKategorija);
    EXPECT_EQ(f->editOpcinaSifre->Text() + "+" + f->editVrstaSifre->Text() + "+" + f->editRedniBroj->Text(),
              "077+05+001");
    EXPECT_EQ(f->dbeSifra->Text(), "077052001");
    testkit::screenshot(f, "ljekari_novi");
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{});
    EXPECT_EQ(zdrdb::baza().rows("select lijec_imeprezime, zdrustanove_zdru_id, lijec_status, korisnik, "
                                 "(sysdatum is not null)::text from developer.lijecnici where lijec_id = '077052001'"),
              (dbtest::Rows{{"Prvi Specijalista", "0770560", "1", "OPERATER", "true"}}));

    novi(f, "0770560", 1);
    EXPECT_EQ(f->dbeSifra->Text(), "077052002") << "the next under the prefix";
    f->dbeUstanova->SetText("0690501");
    EXPECT_EQ(f->dbeSifra->Text(), "069052100") << "the institution's prefix; 1000 cut to 100";
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{"Ljekar 069052100 već postoji u bazi !!"});
    EXPECT_EQ(lijecnici()->State(), dsInsert);
    klik(f, nbCancel);
    zdrdb::baza().rows("delete from developer.lijecnici where zdrustanove_zdru_id = '0770560';"
                       "delete from developer.zdrustanove where zdru_id = '0770560'");
}

// The personal number must be plausible when given; the other checks follow it in their order.
// An institution's code too short for a doctor's code refuses the save after them.
TEST_F(Lijecnici, ChecksBeforeTheSave)
{
    Tlijecnici *f = otvori();
    novi(f, "0690501", 0);
    struct Slucaj {
        std::function<void()> upisi;
        const char *poruka;
        TWinControl *fokus;
    };
    const Slucaj slucajevi[] = {
        {[&] { f->dbeJMBG->SetText("120397517500"); }, "JMBG koji ste unijeli nije ispravan", f->dbeJMBG},
        {[&] { f->dbeJMBG->SetText("0101099175007"); }, "JMBG koji ste unijeli nije ispravan", f->dbeJMBG},
        {[&] {
             f->dbeJMBG->SetText("1203975175001");
             f->dbeImePrezime->SetText("");
         },
         "Polje PREZIME I IME morate unijeti !!", f->dbeImePrezime},
        {[&] {
             f->dbeImePrezime->SetText("Novi Ljekar");
             f->dbeUstanova->SetText("");
         },
         "Polje ZDRAVSTVENA USTANOVA morate unijeti !!", f->dbeUstanova},
        {[&] { f->dbeUstanova->SetText("9999999"); }, "Vrijednost u polju ZDRAVSTVENA USTANOVA nije ispravna !!",
         f->dbeUstanova},
        {[&] {
             f->dbeUstanova->SetText("0770");
             f->dbeZanimanje->SetText("9999");
         },
         "Vrijednost u polju ZANIMANJE nije ispravna !!", f->dbeZanimanje},
        {[&] {
             f->dbeZanimanje->SetText("");
             f->dbeOdjel->SetText("99");
         },
         "Vrijednost u polju ODJEL nije ispravna !!", f->dbeOdjel},
        {[&] { f->dbeOdjel->SetText(""); }, "Niste unijeli sva polja potrebna za definiciju šifre ljekara !!", nullptr},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        s.upisi();
        EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{s.poruka});
        if (s.fokus) {
            EXPECT_EQ(f->ActiveControl(), s.fokus);
        }
        EXPECT_EQ(lijecnici()->State(), dsInsert);
    }
    f->dbeJMBG->SetText("");
    f->dbeUstanova->SetText("0690501");
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{}) << "no personal number is no wrong one";
    EXPECT_EQ(zdrdb::vrijednost("select lijec_imeprezime from developer.lijecnici where lijec_id = '069051004'"),
              "Novi Ljekar");
    zdrdb::baza().rows("delete from developer.lijecnici where lijec_id = '069051004'");
}

// The drop-down lists the doctor's commissions of today, empty for a doctor who left his; the
// button opens the membership window on a new membership of the doctor, which the drop-down
// shows afterwards.
TEST_F(Lijecnici, TheDoctorsCommissions)
{
    Tlijecnici *f = otvori("069051003");
    EXPECT_EQ(f->dbcboKomisija->Text(), "Prvostepena komisija Novi Grad počev od 05.01.2024");
    EXPECT_TRUE(f->spbtnKomisije->Enabled());
    testkit::screenshot(f, "ljekari");
    ASSERT_TRUE(lijecnici()->Locate("LIJEC_ID", "069051001", {}));
    EXPECT_EQ(f->dbcboKomisija->Text(), "") << "her membership ended yesterday";

    bool otvoren = false;
    WhenModal<TLijecnikKomisijaForm> kada([&](TLijecnikKomisijaForm *c) {
        otvoren = true;
        EXPECT_EQ(DMLijecnici->LijecnikKomisijaQuery->State(), dsInsert);
        EXPECT_EQ(c->dbeJMBG->Text(), "1203975175001");
        EXPECT_EQ(c->dbeNazivClana->Text(), "Hadžić Amra");
        EXPECT_EQ(c->ActiveControl(), c->dbeKomisija);
        c->dbeKomisija->SetText("1090201");
        EXPECT_EQ(poruke([&] { prozor::klik(c->DBNavigator, nbPost); }), std::vector<String>{});
        c->Close();
    });
    WORD alt = 'T';
    f->FormKeyDown(f, alt, TShiftState{ssAlt});
    EXPECT_TRUE(otvoren);
    EXPECT_EQ(lijecnici()->FieldByName("LIJEC_ID")->AsString(), "069051001");
    EXPECT_EQ(f->dbcboKomisija->Text(), "Prvostepena komisija Novi Grad počev od " + DateToStr(Date()));
    zdrdb::baza().rows("delete from developer.lijecnici_lijtim where ltim_jmbgclana = '1203975175001' "
                       "and lij_tim_krajdatum is null");
}

}  // namespace
