/*
 * Turns the report model into live bands and controls: gradi sets the page, creates the bands and
 * then passes each control list to its reader, while IzgradiIzvjestaj wraps it and undoes a failed
 * build. Bands come first because the controls are placed on them. The caller supplies Report and
 * Forma in TGradnja, and the readers fill its remaining collections.
 */
#include "reports/GradnjaIzvjestaja.h"

namespace {

// Runs parallel to TipoviBandova and to the model's Bandovi: index 3 is the detail band in each,
// so a change of order must be made in all of them.
constexpr TPRBandType VrsteBandova[BrojBandova] = {rbPageHeader, rbTitle,   rbColumnHeader,
                                                   rbDetail,     rbSummary, rbPageFooter};

void gradi(const TIzvjestaj &iz, const String &datoteka, TGradnja &g)
{
    TPRPage &page = g.Report->Page();
    page.PaperSize = iz.Stranica.Papir;
    page.Orientation = iz.Stranica.Orijentacija == TOrijentacijaStranice::poLandscape ? poLandscape : poPortrait;
    page.TopMargin = iz.Stranica.Vrh;
    page.BottomMargin = iz.Stranica.Dno;
    page.LeftMargin = iz.Stranica.Lijevo;
    page.RightMargin = iz.Stranica.Desno;
    page.Columns = iz.Stranica.Kolone;
    for (int i = 0; i < BrojBandova; ++i) {
        auto *band = new TPRBand(g.Report);
        band->SetBandType(VrsteBandova[i]);
        band->SetParent(g.Report);
        UcitajBand(band, iz.Bandovi[size_t(i)]);
    }
    // A section becomes a group header and a separate band tied to it as its footer. Both are
    // owned by the form but have the report as parent.
    for (const TSekcija &s : iz.Sekcije) {
        auto *zaglavlje = new TPRGroup(g.Forma);
        zaglavlje->SetExpression(s.Naziv);
        zaglavlje->ForceNewColumn = s.IzazoviNovuKolonu;
        zaglavlje->ForceNewPage = s.IzazoviNovuStranicu;
        zaglavlje->Master = g.Report;
        zaglavlje->SetParent(g.Report);
        zaglavlje->SetHint(s.Naziv + " - zaglavlje");
        UcitajIzgledBanda(zaglavlje, s.Zaglavlje, s.ChildZaglavlja);
        auto *sazetak = new TPRBand(g.Forma);
        sazetak->SetParent(g.Report);
        sazetak->SetHint(s.Naziv + " - sažetak");
        UcitajIzgledBanda(sazetak, s.Sazetak, s.ChildSazetka);
        zaglavlje->SetFooterBand(sazetak);
    }
    // A kind's own list wins over the common one; with neither set the reader gets null, which is
    // runner mode.
    const auto c = [&](TCheckListBox *lista) {
        return TCitanjeKontrola{g.Report, g.Forma, datoteka, lista ? lista : g.Lista};
    };
    UcitajTekstPolja(c(g.Liste.TekstPolja), iz.TekstPolja);
    UcitajLabele(c(g.Liste.Labele), iz.Labele);
    UcitajPosebnaPolja(c(g.Liste.PosebnaPolja), iz.PosebnaPolja, g.Posebna);
    UcitajSumarnaPolja(c(g.Liste.SumarnaPolja), iz.SumarnaPolja, g.SumPolja);
    UcitajPolja(c(g.Liste.Polja), iz.Polja);
    UcitajParametreIzvjestaja(c(g.Liste.Parametri), iz.Parametri, g.Parametri);
    BrojaciPoFontu(g.Report);
}

}  // namespace

void IzgradiIzvjestaj(const TIzvjestaj &izvjestaj, const String &datoteka, TGradnja &g)
{
    // Components made later are added behind the existing ones, so this count marks where the
    // clean-up must stop. With 40 before and 55 at the failure, the last 15 at most are freed.
    const int vlastitih = g.Forma->ComponentCount();
    try {
        gradi(izvjestaj, datoteka, g);
    } catch (...) {
        const std::vector<TPRBand *> bandovi = g.Report->Bands();
        for (TPRBand *band : bandovi)
            for (TPRCustomControl *kontrola : band->PRControls())
                delete kontrola;
        // A band frees its child band with itself.
        std::vector<TPRBand *> roditelji;
        // Child bands are left out because their parent frees them; deleting them here as well
        // would free them twice.
        for (TPRBand *band : bandovi)
            if (!dynamic_cast<TPRChildBand *>(band))
                roditelji.push_back(band);
        for (TPRBand *band : roditelji)
            delete band;
        // What was made without band: data fields of the form, other controls of the report.
        while (g.Forma->ComponentCount() > vlastitih)
            delete g.Forma->Components(g.Forma->ComponentCount() - 1);
        // Walks backwards because each deletion shortens the list, which would make a forward loop
        // skip entries.
        for (int i = g.Report->ComponentCount() - 1; i >= 0; --i)
            if (auto *kontrola = dynamic_cast<TPRCustomControl *>(g.Report->Components(i)))
                delete kontrola;
        throw;
    }
}
