// An item window opens on the items its header already shows: it shows the first item at once,
// as it does after a scroll, whatever kind of items it is.
#include "stavke.h"

#include "finance/DokumentDev.h"
#include "finance/EntryPoints.h"
#include "finance/InoUputnice.h"
#include "finance/Recepti.h"
#include "finance/UlazneFakture.h"
#include "finance/Uputnice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class PrvaStavka : public StavkeTest {
protected:
    // The invoices are stored with their items already in place, because the test is about opening
    // on existing items. 7801 and 7802 differ in upu_vrsta, 0 and 1, which decides the text
    // expected of the switch, and 7804 has two prescriptions for the count.
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        findb::baza().rows(R"(
            insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, orgjedinice_org_id,
              komitenti_kom_id, valute_val_id, dok_kurs, dok_iznosdev, dok_iznos, dok_likvidiran, dok_storno)
            values (7801, 'U-7801', 'BB', '2024-03-05', '10902', '0691201', null, null, null, 50, 0, 'N'),
                   (7802, 'U-7802', 'BB', '2024-03-05', '10902', '0691201', null, null, null, 50, 0, 'N'),
                   (7803, 'INO-7803', 'BF', '2024-03-05', '10902', 'K0004', 1, 1.95583, 100, null, 0, 'N'),
                   (7804, 'R-7804', 'BA', '2024-03-05', '10902', '0690501', null, null, null, 50, 0, 'N');
            insert into developer.uputnice (upu_id, dokumenti_dok_id, upu_vrsta, upu_placazavod, upu_storno)
            values (78011, 7801, 0, 10, 'N'), (78021, 7802, 1, 10, 'N');
            insert into developer.inouputnice (upu_id, dokumenti_dok_id, upu_vrsta, upu_iznosdev, upu_kurs,
              upu_placazavod, upu_storno)
            values (78031, 7803, 0, 10, 1.95583, 19.56, 'N');
            insert into developer.recepti (rec_id, dokumenti_dok_id, rec_cijena, rec_storno)
            values (78041, 7804, 5, 'N'), (78042, 7804, 5, 'N');)");
    }
    // Fixing both window types as template arguments leaves a plain function of the invoice's key,
    // so the table below can hold windows of different classes in one column.
    template <typename Zaglavlje, typename Stavke>
    static TStavkeFaktureForm *otvori(int dokument)
    {
        return stavke<Zaglavlje, Stavke>(dokument);
    }
};

// Reads the switch box, so it suits only windows that have one; the prescriptions' case reads the
// record count instead.
std::string izbor(TStavkeFaktureForm *f) { return f->CBUslLij->Text().toUtf8(); }

// What the window shows of the first item: the switch of a service or a medicine, the number of
// prescriptions.
TEST_F(PrvaStavka, AnItemWindowShowsTheFirstItemAsItOpens)
{
    // For 7802 the stored upu_vrsta 1 must appear as "2. Lijek" with no scroll or click before it.
    // The trailing blank in "1. Usluga " is part of the compared text.
    const struct {
        int dokument;
        std::function<TStavkeFaktureForm *(int)> otvori;
        std::function<std::string(TStavkeFaktureForm *)> prikaz;
        std::string ocekivano;
    } slucajevi[] = {
        {7801, otvori<TFaktZdrUstaForm, TUputniceForm>, izbor, "1. Usluga "},
        {7802, otvori<TFaktZdrUstaForm, TUputniceForm>, izbor, "2. Lijek"},
        {7803, otvori<TDokumentDevForm, TInoUputniceForm>, izbor, "1. Usluga "},
        {7804, otvori<TFaktApoteForm, TReceptiForm>,
         [](TStavkeFaktureForm *f) { return f->BrSlogova->Text().toUtf8(); }, "2"},
    };
    for (const auto &c : slucajevi) {
        // Names the invoice in a failure message, since all cases share the same expectations.
        SCOPED_TRACE(c.dokument);
        TStavkeFaktureForm *f = c.otvori(c.dokument);
        ASSERT_TRUE(f);
        EXPECT_EQ(c.prikaz(f), c.ocekivano);
        // The pointer is tested first because not every item window has the switch.
        if (f->CBUslLij) {
            EXPECT_FALSE(f->Polje(f->Opis().Prekidac.Usluga)->Enabled()) << "the sides wait for an edit";
            EXPECT_FALSE(f->Polje(f->Opis().Prekidac.Lijek)->Enabled());
        }
        // The window is closed and its messages handled before the next case, so that each one
        // opens its items afresh.
        f->Close();
        testkit::pump();
    }
}

}  // namespace
