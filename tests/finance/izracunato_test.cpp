// A value an invoice window computes from other boxes of its item is in the item however the
// clerk saves it: at the keyboard on the demo's data, a box changed and the item saved with the
// focus still in it, what the table keeps read back.
#include "tests/kontrole/program.h"
#include "tests/kontrole/tipke.h"

#include "dataaccess/OciQuery.h"
#include "finance/IznosiStavki.h"
#include "finance/StavkeFakture.h"
#include "finance/ZaglavljeDokumenta.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

std::string izBaze(const std::string &upit) { return testkit::scalarSql(kontrole::Baza(), upit); }

std::string tekst(const String &s) { return s.toUtf8(); }

// The header window of the menu item on its document, which the clerk has not approved yet.
TZaglavljeDokumentaForm *naDokument(const std::vector<const char *> &meni, const char *broj)
{
    auto *f = dynamic_cast<TZaglavljeDokumentaForm *>(kontrole::OtvoriIzMenija(meni));
    const std::string kljuc =
        izBaze(std::string("select dok_id from developer.dokumenti where dok_broj = '") + broj + "'");
    if (f && !f->Zaglavlje()->Locate("DOK_ID", std::stoi(kljuc), {}))
        return nullptr;
    return f;
}

// The item's amount on the window of outgoing and of other incoming invoices is quantity × unit
// price, computed on leaving either column of the item grid.
TEST(IzracunatoUFakturi, AnItemSavedFromInsideItsGridCellStoresItsAmount)
{
    const struct {
        std::vector<const char *> meni;
        const char *broj;
        const char *kolona, *tekst;
        const char *snima;  // Shift works the items' navigator; Down moves to the next item
    } slucajevi[] = {
        {{"Prihodi-rashodi", "&Izlazna faktura"}, "CA-2026-002", "IZL_KOL", "7", "Shift+F8"},
        {{"Prihodi-rashodi", "&Izlazna faktura"}, "CA-2026-002", "IZL_CIJENAJED", "1,5", "Down"},
        {{"Prihodi-rashodi", "&Ulazne fakture", "&Ostale fakture"}, "BG-2026-001", "IZL_KOL", "9", "Shift+F8"},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(std::string(s.broj) + " " + s.kolona + " " + s.snima);
        TZaglavljeDokumentaForm *f = naDokument(s.meni, s.broj);
        ASSERT_NE(f, nullptr);
        TDataSet *stavke = f->Stavke();
        stavke->First();
        const std::string stavka = tekst(stavke->FieldByName("IZL_ID")->AsString());
        testkit::DialogScript poruke;
        kontrole::Pritisni("Shift+F5");
        ASSERT_EQ(stavke->State(), dsEdit);
        f->DBGrid1->SetFocus();
        f->DBGrid1->SetSelectedField(stavke->FieldByName(s.kolona));
        testkit::typeText(s.tekst);
        kontrole::Pritisni(s.snima);
        EXPECT_EQ(stavke->State(), dsBrowse) << "saved";
        EXPECT_EQ(izBaze("select izl_kol * izl_cijenajed = izl_cijenaukupno from developer.izlfakture_stavke "
                         "where izl_id = " +
                         stavka),
                  "t");
        EXPECT_EQ(poruke.unexpected(), 0);
        f->Close();
        testkit::pump(0);
    }
}

// The fund's amount of an item follows every change of what it is computed from: an item saved
// with the focus still in its quantity keeps the amount of the quantity it stores.
TEST(IzracunatoUStavkama, AnItemSavedFromInsideItsQuantityStoresTheFundsAmount)
{
    const struct {
        std::vector<const char *> meni;
        const char *broj, *polje, *tekst;
        const char *kljuc;  // the item's key column
        // Whether the stored amount follows the stored values of the item of that key.
        std::function<bool(const std::string &kljuc)> slijedi;
    } slucajevi[] = {
        {{"Prihodi-rashodi", "&Ulazne fakture", "Fakture iz &zdr.ustanove"},
         "BB-2026-002",
         "DBEKolicina",
         "4",
         "upu_id",
         [](const std::string &kljuc) {
             return izBaze("select upu_placazavod = round(upu_kol * upu_participacija, 2) from developer.uputnice "
                           "where upu_id = " +
                           kljuc) == "t";
         }},
        {{"Prihodi-rashodi", "&Ulazne fakture", "Fakture iz &apoteke"},
         "BA-2026-003",
         "DBEdit17",
         "3",
         "rec_id",
         [](const std::string &kljuc) {
             std::istringstream red(izBaze("select concat_ws(' ', rec_kol, rec_cijenalij, rec_marza, rec_porez, "
                                           "rec_placazavod, rec_participacija, rec_cijena) from developer.recepti "
                                           "where rec_id = " +
                                           kljuc));
             double kol, cijena, marza, porez, udio, participacija, iznos;
             red >> kol >> cijena >> marza >> porez >> udio >> participacija >> iznos;
             return CijenaRecepta(kol, cijena, marza, porez, udio, participacija) == Currency(iznos);
         }},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.broj);
        TZaglavljeDokumentaForm *z = naDokument(s.meni, s.broj);
        ASSERT_NE(z, nullptr);
        testkit::click(z->Button5);  // "Unos stavki"
        auto *f = dynamic_cast<TStavkeFaktureForm *>(kontrole::AktivniProzor());
        ASSERT_NE(f, nullptr);
        TDataSet *stavke = f->Stavke();
        const std::string stavka = tekst(stavke->FieldByName(s.kljuc)->AsString());
        testkit::DialogScript poruke;
        kontrole::Pritisni("F5");
        ASSERT_EQ(stavke->State(), dsEdit);
        f->Polje(s.polje)->SetFocus();
        kontrole::Pritisni("Home Shift+End");
        testkit::typeText(s.tekst);
        kontrole::Pritisni("F8");
        EXPECT_EQ(stavke->State(), dsBrowse) << "saved";
        EXPECT_TRUE(s.slijedi(stavka));
        EXPECT_EQ(poruke.unexpected(), 0);
        f->Close();
        z->Close();
        testkit::pump(0);
    }
}

}  // namespace
