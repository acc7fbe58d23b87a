// The items an invoice or contract window shows under its header, and their total, are that
// header's however it became current: the window opened, a navigator key, the window's pick of
// an entered document. At the keyboard on the demo's data.
#include "tests/codelists/modal.h"
#include "tests/kontrole/program.h"
#include "tests/kontrole/tipke.h"

#include "dataaccess/OciQuery.h"
#include "finance/PregledFaktura.h"
#include "finance/PregledUgovora.h"
#include "finance/ZaglavljeDokumenta.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads one value directly from the test database, so the window's figures are compared with the
// stored rows and not with another dataset of the same window.
std::string izTabele(const std::string &upit) { return testkit::scalarSql(kontrole::Baza(), upit); }

// Moves the pick that `otvori` shows to the document and accepts it.
template <typename Pregled>
void izaberiDokument(TOCIQuery *Pregled::*redovi, int dokument, const std::function<void()> &otvori)
{
    // The handler has to be in place before `otvori` runs, because the pick is answered from
    // inside it while it is showing.
    WhenModal<Pregled> kada([&](Pregled *d) {
        // `redovi` is a pointer to member, which lets one helper serve pick forms whose queries
        // have different names. A failed Locate is only recorded, so the OK click still follows.
        EXPECT_TRUE((d->*redovi)->Locate("DOK_ID", dokument, {}));
        testkit::click(d->btnOK);
    });
    otvori();
}

// Table and column names are spliced into the SQL as they stand, and each items' table must have a
// `dokumenti_dok_id` column. Both invoice kinds share one pick form; contracts have their own.
const struct {
    std::vector<const char *> meni;
    const char *tabela, *iznos;  // the items' table and amount
    std::function<void(TZaglavljeDokumentaForm *, int dokument)> izaberi;
} Zaglavlja[] = {
    {{"Prihodi-rashodi", "&Ulazne fakture", "Fakture iz &zdr.ustanove"},
     "uputnice",
     "upu_placazavod",
     [](TZaglavljeDokumentaForm *f, int dokument) {
         izaberiDokument(&TPregledFakturaForm::QueryPregledFaktura, dokument, [f] { testkit::click(f->SpeedButton1); });
     }},
    {{"Prihodi-rashodi", "&Izlazna faktura"},
     "izlfakture_stavke",
     "izl_cijenaukupno",
     [](TZaglavljeDokumentaForm *f, int dokument) {
         izaberiDokument(&TPregledFakturaForm::QueryPregledFaktura, dokument, [f] { testkit::click(f->SpeedButton1); });
     }},
    {{"Prihodi-rashodi", "U&govori"},
     "ugovorstavke",
     "ugo_cijena",
     [](TZaglavljeDokumentaForm *f, int dokument) {
         izaberiDokument(&TPregledUgovoraForm::Upit, dokument, [f] { testkit::click(f->SpeedButton1); });
     }},
};

TEST(DetaljiDokumenta, TheItemsAndTheirTotalAreTheHeadersHoweverItBecameCurrent)
{
    for (const auto &z : Zaglavlja) {
        SCOPED_TRACE(z.tabela);
        testkit::DialogScript poruke;
        auto *f = dynamic_cast<TZaglavljeDokumentaForm *>(kontrole::OtvoriIzMenija(z.meni));
        ASSERT_NE(f, nullptr);
        // Read afresh at each call, so it follows the header's current row; a stored number would
        // go stale after PgDn.
        const auto dokument = [f] { return f->Zaglavlje()->FieldByName("DOK_ID")->AsInteger(); };
        const auto provjeri = [&] {
            const std::string stavke =
                std::string(" from developer.") + z.tabela + " where dokumenti_dok_id = " + std::to_string(dokument());
            TDataSet *s = f->Stavke();
            int redova = 0;
            for (s->First(); !s->Eof(); s->Next(), ++redova)
                EXPECT_EQ(s->FieldByName("DOKUMENTI_DOK_ID")->AsInteger(), dokument());
            // The loop above finds items of another document but would pass on an empty list; the
            // count also catches missing ones.
            EXPECT_EQ(std::to_string(redova), izTabele("select count(*)" + stavke));
            // A sum over no rows is null, so coalesce gives 0, which std::stod can parse.
            EXPECT_EQ(f->QueryStavUkup->Fields(0)->AsCurrency(),
                      Currency(std::stod(izTabele(std::string("select coalesce(sum(") + z.iznos + "), 0)" + stavke))));
        };
        {
            SCOPED_TRACE("opened");
            provjeri();
        }
        const int prvi = dokument();
        {
            SCOPED_TRACE("PgDn");
            kontrole::Pritisni("PgDn");
            // The demo needs two documents of each kind: if PgDn stayed on `prvi`, picking `prvi`
            // below would move nothing and prove nothing. A failure here ends the whole test,
            // later windows included.
            ASSERT_NE(dokument(), prvi);
            provjeri();
        }
        {
            SCOPED_TRACE("the pick");
            z.izaberi(f, prvi);
            ASSERT_EQ(dokument(), prvi);
            provjeri();
        }
        EXPECT_EQ(poruke.unexpected(), 0);
        f->Close();
        testkit::pump(0);
    }
}

}  // namespace
