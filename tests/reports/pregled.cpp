/*
 * Builds a sample report definition and reads back the text its preview shows. The definition
 * groups rows by one column and takes two parameters, with controls placed in named bands. The
 * reading is done by a timer that fires while the preview is open, so the caller's start function
 * has to keep messages running until the preview closes.
 */
#include "pregled.h"

#include "banded/PRReport.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/misc.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrvDlg.h"
#include "reportengine/repReport.h"
#include "reportengine/repScreenDevice.h"
#include "reportengine/repViewer.h"

namespace {

TKontrola kontrola(const char *naziv, const char *labela, const String &band, int lijevo)
{
    TKontrola k;
    k.Naziv = naziv;
    k.Labela = labela;
    k.Band = band;
    k.Lijevo = lijevo;
    k.Sirina = 150;
    k.Visina = 17;
    k.Font = {"Arial", 10, clBlack, {}};
    return k;
}

// The default text is passed on twice, filling two members of Parametar.
TParametarIzvjestaja parametarIzvjestaja(const char *naziv, int tip, const char *podrazumijevana, const char *ispis)
{
    TParametarIzvjestaja p;
    p.Parametar = {naziv, tip, 0, 10, podrazumijevana, "Koje ime?", ispis, podrazumijevana};
    p.Band = NaziviBandova[vbNaslov];
    p.Lijevo = 300;
    p.Vrh = 40;
    p.Sirina = 150;
    p.Visina = 17;
    return p;
}

}  // namespace

TIzvjestaj Pregled()
{
    TIzvjestaj iz;
    iz.Naslov = "Pregled po općinama";
    // When the def flag is true, its comparison no longer matters and every row passes that
    // condition.
    iz.Upit = {"SELECT",
               "      T.opcina AS \"OPCINA\",",
               "      T.ime AS \"IME\"",
               "FROM",
               "      izvtest T",
               "WHERE",
               "      ((:defIME) OR (T.ime = :IME))",
               "AND   ((:defOD) OR (T.datum >= :OD))",
               "ORDER BY",
               "      T.opcina, T.ime"};
    iz.Parametri = {parametarIzvjestaja("IME", tpTekst, "*", "Ime:"), parametarIzvjestaja("OD", tpDatum, "", "Od:")};
    // The first parameter covers 40 to 57, so the second moves down to 60; both would otherwise
    // print at the same place.
    iz.Parametri[1].Vrh = 60;
    TSekcija opcina;
    // The name must match the grouped column, and the group's band and row number fields below
    // carry it in their own names.
    opcina.Naziv = "OPCINA";
    opcina.Zaglavlje.Visina = 24;
    opcina.Sazetak.Visina = 10;
    iz.Sekcije = {opcina};
    const String naslov = NaziviBandova[vbNaslov], detalji = NaziviBandova[vbDetalji];
    iz.TekstPolja = {kontrola("", "Pregled", naslov, 500)};
    iz.PosebnaPolja = {kontrola("ZaglavljeIzvjestaja", "", naslov, 0), kontrola("RedniBroj", "", detalji, 6),
                       kontrola("RedniBrojGrupeOPCINA", "", "OPCINA - zaglavlje", 6),
                       kontrola("BrojStranice", "", NaziviBandova[vbDnoStranice], 300)};
    iz.Polja = {kontrola("IME", "", detalji, 60), kontrola("OPCINA", "", "OPCINA - zaglavlje", 60)};
    return iz;
}

std::string TekstPregleda(TPRReport *report, const std::function<void()> &pokreni, const std::string &slika)
{
    std::string tekst;
    TTimer timer(nullptr);
    timer.SetInterval(200);
    timer.OnTimer = [&](TObject *) {
        // Each step can still be null while the report compiles or the window opens; the tick then
        // returns and the next one tries again.
        TRepCustomPreviewer *preview = report->Compiled() ? report->Compiled()->PreviewForm() : nullptr;
        TRepPage *strana = preview ? preview->GetViewer()->ScreenDevice()->Page() : nullptr;
        if (!strana || strana->DrawCommandCount() == 0)
            return;
        // Stopped before reading, so no later tick can add the page's text a second time.
        timer.SetEnabled(false);
        for (int i = 0; i < strana->DrawCommandCount(); ++i)
            if (auto *t = dynamic_cast<TRepDrawText *>(strana->DrawCommands(i))) {
                if (!t->IsMemo)
                    tekst += t->Text.toUtf8() + " ";
                // Memo texts are collected line by line as wrapped, other texts whole.
                for (int l = 0; t->IsMemo && l < t->WrappedText()->Count(); ++l)
                    tekst += t->WrappedText()->Strings(l).toUtf8() + " ";
            }
        testkit::screenshot(preview, slika);
        // Closing comes last, after the picture is taken, and lets the start function return.
        preview->Close();
    };
    timer.SetEnabled(true);
    // If this returns before a page was drawn, the answer is an empty string.
    pokreni();
    return tekst;
}
