/*
 * Builds a report from a form's description: the page setup first, then the optional page header,
 * the member lines and, unless every row is a page, a group whose header and footer hold the rest
 * of the form. popuniTraku fills each of these bands except the page header, which takes only
 * labels. It places wording, boxes, rules, labels, data texts and the institution block in that
 * order, because later components lie over earlier ones. The report owns what is created on it, so
 * deleting it undoes a failed build.
 */
#include "reports/obrasci/Obrazac.h"

#include "platform/core/codepage.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream.h"
#include "reportengine/repBands.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repGroup.h"
#include "reportengine/repRegion.h"
#include "reportengine/repReport.h"
#include "reportengine/repRichTx.h"
#include "reports/obrasci/NaTraci.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int mm = 1000;           // the engine measures in thousandths of a millimetre
constexpr int SirinaStrane = 190;  // A4 less the margins
constexpr int VisinaTeksta = 6;    // a line of data or a label
constexpr int RazmakUstanove = 4;  // between the institution block's lines

// The margins of 10 mm on a width of 210 leave the 190 of SirinaStrane, and every default width is
// computed from that; change the two together.
void pripremiStranu(TRepReport *report, const TOpisObrasca &opis)
{
    report->SetUnits(utMillimeters);
    TRepPrinterSetup *setup = report->PrinterSetup();
    setup->SetPaperName("A4");
    setup->SetBinName("Default");
    setup->SetPrinterName("Default");
    setup->SetDocumentName(opis.Izvjestaj);
    setup->SetDuplex(opis.Dvostrano ? dpHorizontal : dpNone);
    TRepPageDef *page = report->PageDef();
    page->mmWidth = 210 * mm;
    page->mmHeight = 297 * mm;
    page->mmMarginLeft = page->mmMarginRight = page->mmMarginTop = page->mmMarginBottom = 10 * mm;
}

// The width given here, up to the right edge, is only a starting size, since the label then sizes
// itself to its caption. Being transparent, it does not blot out the wording or boxes beneath it.
TRepLabel *natpis(TComponent *owner, TRepBand *band, const TNatpis &n)
{
    auto *l = naTraci<TRepLabel>(owner, band, n.Lijevo, n.Gore, SirinaStrane - n.Lijevo, VisinaTeksta);
    l->SetCaption(n.Tekst);
    l->SetAutoSize(true);
    l->SetTransparent(true);
    slovaObrasca(l->Font(), n.Velicina, true);
    return l;
}

// A text without a width of its own reaches to the next text on its line, or to the band's edge.
int sirinaPolja(const TTraka &traka, const TPolje &p)
{
    // A width given in the description wins, even if the text then runs over its neighbour.
    if (p.Sirina > 0)
        return p.Sirina;
    // Two texts share a line when their tops differ by less than 6 mm, so tops of 3 and 4 do and
    // tops of 101 and 113 do not. Of those further right, the nearest one limits the width.
    int desno = SirinaStrane;
    for (const TPolje &drugo : traka.Polja)
        if (std::abs(drugo.Gore - p.Gore) < VisinaTeksta && drugo.Lijevo > p.Lijevo)
            desno = std::min(desno, drugo.Lijevo);
    for (const TNatpis &n : traka.Natpisi)
        if (std::abs(n.Gore - p.Gore) < VisinaTeksta && n.Lijevo > p.Lijevo)
            desno = std::min(desno, n.Lijevo);
    // One millimetre is kept free before the neighbour. For a text at 138 with nothing to its
    // right this gives 190 - 138 - 1 = 51. The lower bound of 1 keeps the width positive when the
    // neighbour starts right beside it.
    return std::max(desno - p.Lijevo - 1, 1);
}

TRepDBText *polje(TComponent *owner, TRepBand *band, TRepDataPipeline *pipeline, const TTraka &traka, const TPolje &p)
{
    auto *t = naTraci<TRepDBText>(owner, band, p.Lijevo, p.Gore, sirinaPolja(traka, p), VisinaTeksta);
    t->SetDataPipeline(pipeline);
    t->SetDataField(p.Kolona);
    t->SetAlignment(p.Poravnanje);
    t->SetTransparent(true);
    slovaObrasca(t->Font(), p.Velicina, true);
    return t;
}

// Both failures end in an Exception that names the file, so the operator can tell which wording is
// missing or unreadable.
String procitajTekst(const String &datoteka)
{
    if (!FileExists(datoteka))
        throw Exception("Nema teksta obrasca: " + datoteka);
    TMemoryStream stream;
    try {
        stream.LoadFromFile(datoteka);
    } catch (const std::exception &) {
        throw Exception("Tekst obrasca se ne može pročitati: " + datoteka);
    }
    // The view only borrows the stream's memory, so the conversion has to happen while the stream
    // still exists.
    return FromCp1250(std::string_view(static_cast<const char *>(stream.Memory()), size_t(stream.Size())));
}

void blokUstanove(TComponent *owner, TRepBand *band, const TBlokUstanove &blok, const TUstanova &ustanova)
{
    // A negative left edge, the default, means that the band has no institution block.
    if (blok.Lijevo < 0)
        return;
    std::vector<String> linije{ustanova.Naziv, ustanova.Adresa};
    if (blok.Kontakti)
        linije.push_back("Tel.: " + ustanova.Telefon + "   Fax: " + ustanova.Fax + "   E-mail: " + ustanova.EMail);
    int gore = blok.Gore;
    for (const String &linija : linije) {
        // TNatpis holds a bare pointer, so the converted text needs a variable that lives until
        // natpis has set the caption.
        const std::string tekst = linija.toUtf8();
        natpis(owner, band, {tekst.c_str(), blok.Lijevo, gore, 8});
        // A block at 44 puts the name at 44, the address at 48 and the contacts, when asked for,
        // at 52. An empty address still takes up its line.
        gore += RazmakUstanove;
    }
}

// The band's components move into a clear frame as wide as the page and as high as the band.
void uRegiju(TComponent *owner, TRepCustomBand *band, int visina)
{
    // The list is taken before the region is created, because the region lands on the same band
    // and would otherwise be collected as part of its own content.
    std::vector<TRepComponent *> sadrzaj;
    for (int i = 0; i < band->ComponentCount(); ++i)
        sadrzaj.push_back(band->GetComponent(i));
    auto *regija = naTraci<TRepRegion>(owner, band, 0, 0, SirinaStrane, visina);
    regija->SetParentWidth(false);
    regija->Brush()->SetStyle(bsClear);
    regija->Pen()->SetStyle(psClear);
    regija->SetStretchWithParent(true);
    for (TRepComponent *k : sadrzaj)
        k->SetRegion(regija);
}

// The band's wording under its boxes and rules, then the labels and the data over them.
void popuniTraku(TComponent *owner, TRepCustomBand *band, const TTraka &traka, TRepDataPipeline *pipeline,
                 const TUstanova &ustanova, const String &folder)
{
    // The description is in whole millimetres and the engine in thousandths: 139 becomes 139000.
    band->SetmmHeight(traka.Visina * mm);
    for (const TTekstObrasca &t : traka.Tekstovi) {
        auto *r = naTraci<TRepRichText>(owner, band, t.Lijevo, t.Gore, t.Sirina, t.Visina);
        r->SetRichText(procitajTekst(folder + t.Datoteka));
        r->SetStretch(t.Rastezljiv);
    }
    for (const TOkvirObrasca &o : traka.Okviri) {
        auto *s = naTraci<TRepShape>(owner, band, o.Lijevo, o.Gore, o.Sirina, o.Visina);
        s->Brush()->SetStyle(bsClear);
        if (o.Zaobljen) {
            s->SetShape(stRoundRect);
            s->Pen()->SetWidth(2);
            s->Pen()->SetColor(clBlue);
        }
    }
    for (const TCrta &c : traka.Crte) {
        auto *l = naTraci<TRepLine>(owner, band, c.Lijevo, c.Gore, c.Duzina, 1);
        l->SetPosition(lpTop);
        l->SetWeight(c.Tanka ? 0.125f : 0.75f);
        if (c.Tanka)
            l->Pen()->SetColor(clBlue);
    }
    for (const TNatpis &n : traka.Natpisi)
        natpis(owner, band, n);
    // The whole band description goes along, because a text without a width is measured against
    // its neighbours.
    for (const TPolje &p : traka.Polja)
        polje(owner, band, pipeline, traka, p);
    blokUstanove(owner, band, traka.Ustanova, ustanova);
    // This has to come last: the region takes in only what already stands on the band.
    if (traka.Regija)
        uRegiju(owner, band, traka.Visina);
}

}  // namespace

TRepReport *NapraviObrazac(TComponent *owner, const TOpisObrasca &opis, TRepDataPipeline *pipeline,
                           const TUstanova &ustanova, const String &folder)
{
    // From here until the return any exception, such as that of a missing wording file, leads to
    // the catch below, which deletes the half-built report and passes the exception on.
    auto *report = new TRepReport(owner);
    try {
        pripremiStranu(report, opis);
        report->SetModalCancelDialog(opis.ModalnoOtkazivanje);
        report->SetDataPipeline(pipeline);

        // A height of 0 still creates the band; only a negative one leaves it out.
        if (opis.ZaglavljeStrane >= 0) {
            auto *zaglavlje = new TRepHeaderBand(report);
            zaglavlje->SetReport(report);
            zaglavlje->SetmmHeight(opis.ZaglavljeStrane * mm);
            zaglavlje->SetPrintOnLastPage(false);
            for (const TNatpis &n : opis.NaZaglavljuStrane)
                natpis(report, zaglavlje, n);
        }

        auto *clanovi = new TRepDetailBand(report);
        clanovi->SetReport(report);
        clanovi->SetDataPipeline(pipeline);
        clanovi->SetPrintCount(opis.ClanovaNaStrani);
        // Member lines take the height of what they print. A row that is a whole page keeps the
        // band's default setting instead.
        if (opis.Vrsta != TVrstaObrasca::StranaPoRedu)
            clanovi->SetPrintHeight(phDynamic);
        popuniTraku(report, clanovi, opis.Clanovi, pipeline, ustanova, folder);
        // The row's page is complete with the detail band, so Glava and Kraj of such a form are
        // not read.
        if (opis.Vrsta == TVrstaObrasca::StranaPoRedu)
            return report;

        auto *grupa = new TRepGroup(report);
        grupa->SetHeaderBand(new TRepGroupHeaderBand(report));
        grupa->SetFooterBand(new TRepGroupFooterBand(report));
        grupa->SetReport(report);
        grupa->SetReprintOnSubsequentPage(false);
        grupa->ResetPageNo = opis.NovaNumeracija;
        popuniTraku(report, grupa->HeaderBand(), opis.Glava, pipeline, ustanova, folder);
        popuniTraku(report, grupa->FooterBand(), opis.Kraj, pipeline, ustanova, folder);
        // Nosilac and SamoNosilac take the same path here. The group breaks when the value of
        // NOSIOC changes, so the query must deliver all rows of one holder together, or his form
        // would be split.
        if (opis.Vrsta != TVrstaObrasca::JednaGrupa) {
            // Each holder's form from a new page: the break is his JMBG, printed nowhere.
            TRepDBText *nosilac = polje(report, grupa->HeaderBand(), pipeline, opis.Glava, {"NOSIOC", 0, 0, 1});
            // The group finds its break text by component name, so the name must be set before it
            // is passed to SetBreakName.
            nosilac->SetName("NosilacObrasca");
            nosilac->SetVisible(false);
            grupa->SetBreakType(btCustomField);
            grupa->SetBreakName(nosilac->Name());
            grupa->SetNewPage(true);
        }
        return report;
    } catch (...) {
        delete report;
        throw;
    }
}
