#include "reports/ObrazacBHHR12.h"

#include "banded/PRCounter.h"
#include "platform/core/text.h"
#include "reportengine/repBands.h"
#include "reportengine/repCache.h"
#include "reportengine/repCalc.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repDB.h"
#include "reportengine/repEngine.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repGroup.h"
#include "reportengine/repReport.h"
#include "reports/StampaObrasca.h"
#include "reports/obrasci/NaTraci.h"

namespace {

constexpr int mm = 1000;  // the engine measures in thousandths of a millimetre
constexpr int VisinaReda = 5;
constexpr int RedovaNaStrani = 10;

TRepLabel *natpis(TComponent *owner, TRepBand *band, const char *tekst, int lijevo, int gore, int velicina = 9,
                  bool masna = false)
{
    auto *l = naTraci<TRepLabel>(owner, band, lijevo, gore, 270 - lijevo, 5);
    l->SetCaption(tekst);
    l->SetAutoSize(true);
    l->SetTransparent(true);
    slovaObrasca(l->Font(), velicina, masna);
    return l;
}

TRepDBText *polje(TComponent *owner, TRepBand *band, TRepDataPipeline *pipeline, const char *kolona, int lijevo,
                  int gore, int sirina, TAlignment poravnanje = taLeftJustify)
{
    auto *t = naTraci<TRepDBText>(owner, band, lijevo, gore, sirina, VisinaReda);
    t->SetDataPipeline(pipeline);
    t->SetDataField(kolona);
    t->SetAlignment(poravnanje);
    t->SetTransparent(true);
    slovaObrasca(t->Font(), 10, false);
    return t;
}

void okvir(TComponent *owner, TRepBand *band, int lijevo, int gore, int sirina, int visina)
{
    naTraci<TRepShape>(owner, band, lijevo, gore, sirina, visina)->Brush()->SetStyle(bsClear);
}

// The agreement's title, the form's, the two bases to tick, the line of the competent carrier
// (its name from the row) and the boxed headings of the columns.
void glavaListe(TComponent *owner, TRepBand *band, TRepDataPipeline *pipeline)
{
    natpis(owner, band, "UGOVOR IZMEĐU BOSNE I HERCEGOVINE I REPUBLIKE HRVATSKE O SOCIJALNOM OSIGURANJU", 40, 0, 10,
           true);
    natpis(owner, band, "PAUŠALNI OBRAČUN ZA GODINU ..........", 95, 7, 12, true);
    okvir(owner, band, 4, 15, 4, 4);
    natpis(owner, band, "za članove porodice uposlenih u Hrvatskoj (Ugovor: čl. 12. st. 3 prva rečenica)", 10, 15);
    okvir(owner, band, 4, 21, 4, 4);
    natpis(owner, band, "za penzionere i članove njihove porodice (Ugovor: član 14. st. 1. i 4.)", 10, 21);
    natpis(owner, band, "Nadležni nosilac osiguranja u Republici Hrvatskoj:", 4, 27, 8);
    auto *nosilac = polje(owner, band, pipeline, "obv_naziv", 4, 31, 200);
    nosilac->SetName("NosilacListe");
    nosilac->SetAutoSize(true);
    struct Naslov {
        const char *tekst;
        int lijevo, sirina;
    };
    const Naslov naslovi[] = {{"Prezime i ime ovlaštenog lica", 0, 38}, {"Broj osiguranika u Hrvatskoj", 38, 35},
                              {"Početak prava (HR-BH 5)", 73, 34},      {"Prestanak prava (HR/BH 7) 1)", 107, 36},
                              {"Broj paušalnih mjeseci", 143, 34},      {"Napomena", 177, 100}};
    for (const Naslov &n : naslovi) {
        okvir(owner, band, n.lijevo, 39, n.sirina, 14);
        // A heading keeps its box and wraps in it: sized to its caption, it would run into the
        // next box or lose lines. Turning the sizing off leaves the height of one line, so the
        // box's height is set again once the heading wraps.
        auto *l = naTraci<TRepLabel>(owner, band, n.lijevo + 1, 40, n.sirina - 2, 12);
        l->SetAutoSize(false);
        l->SetWordWrap(true);
        l->SetmmHeight(12 * mm);
        l->SetCaption(n.tekst);
        l->SetTransparent(true);
        slovaObrasca(l->Font(), 8, true);
    }
}

class TObrazacBHHR12 : public TRepReport {
public:
    TObrazacBHHR12(TComponent *AOwner, TRepDataPipeline *pipeline);
    ~TObrazacBHHR12() override { delete UkupnoMjeseci; }

    // The months of the page so far. The engine makes pages again (the last page of a one-pass
    // report, pages the preview goes back to); the total is kept with each page in the page
    // cache, so a page made again counts from the same start.
    TPRCounter *UkupnoMjeseci;
    TRepDBText *DBText5;  // the row's months
    TRepCalc *Calc3;      // the page's total
    TRepCalc *Calc1;      // the date of printing

    // Each row's months into the page's total, which the page footer prints.
    void repReport1DBText5Print(TObject *Sender);
    void repReport1EndPage(TObject *Sender);

    void GetCacheableObjects(std::vector<TRepCacheable *> &Objects) override;
    void DoBeforePrint() override;
    // After OnEndPage: the total of a page that ended is what the next page starts from.
    void EnginePageEnded() override;
};

}  // namespace

TObrazacBHHR12::TObrazacBHHR12(TComponent *AOwner, TRepDataPipeline *pipeline)
    : TRepReport(AOwner), UkupnoMjeseci(new TPRCounter(nullptr))
{
    SetName("repReport1");
    SetUnits(utMillimeters);
    SetAllowPrintToFile(true);
    SetAllowPrintToArchive(true);
    TRepPrinterSetup *setup = PrinterSetup();
    setup->SetDocumentName("BH/HR 12");
    setup->SetOrientation(poPortrait);
    setup->SetPaperWidth(210);  // A4, turned
    setup->SetPaperHeight(297);
    setup->SetOrientation(poLandscape);
    for (auto margin : {&TRepPrinterSetup::SetMarginTop, &TRepPrinterSetup::SetMarginBottom,
                        &TRepPrinterSetup::SetMarginLeft, &TRepPrinterSetup::SetMarginRight})
        (setup->*margin)(10);
    SetDataPipeline(pipeline);

    auto *zaglavlje = new TRepHeaderBand(this);
    zaglavlje->SetReport(this);
    zaglavlje->SetmmHeight(4 * mm);
    natpis(this, zaglavlje, "BH/HR 12", 250, 0, 10, true);

    // Ten rows a page: the band of one row, printed at most ten times on a page.
    auto *redovi = new TRepDetailBand(this);
    redovi->SetReport(this);
    redovi->SetDataPipeline(pipeline);
    redovi->SetmmHeight(VisinaReda * mm);
    redovi->SetPrintCount(RedovaNaStrani);
    polje(this, redovi, pipeline, "imePrezime", 4, 1, 37);
    polje(this, redovi, pipeline, "Osig_inoid", 42, 1, 34);
    polje(this, redovi, pipeline, "TRA_OSIG_POCOSIGDATUM", 77, 1, 33);
    polje(this, redovi, pipeline, "TRA_OSIG_KRAJOSIGDATUM", 111, 1, 33);
    DBText5 = polje(this, redovi, pipeline, "OBAVEZA", 150, 1, 25, taRightJustify);
    DBText5->SetName("repReport1DBText5");

    auto *grupa = new TRepGroup(this);
    grupa->SetHeaderBand(new TRepGroupHeaderBand(this));
    grupa->SetFooterBand(new TRepGroupFooterBand(this));
    grupa->SetReport(this);
    grupa->HeaderBand()->SetmmHeight(55 * mm);
    glavaListe(this, grupa->HeaderBand(), pipeline);
    grupa->FooterBand()->SetVisible(false);
    grupa->SetBreakType(btCustomField);
    grupa->SetBreakName("NosilacListe");
    grupa->SetNewPage(true);
    grupa->ResetPageNo = true;

    auto *podnozje = new TRepFooterBand(this);
    podnozje->SetReport(this);
    podnozje->SetmmHeight(42 * mm);
    okvir(this, podnozje, 108, 0, 40, 7);
    natpis(this, podnozje, "Ukupno mjeseci:", 110, 1, 10, true);
    okvir(this, podnozje, 148, 0, 29, 7);
    Calc3 = naTraci<TRepCalc>(this, podnozje, 149, 1, 25, VisinaReda);
    Calc3->SetName("repReport1Calc3");
    Calc3->SetCalcType(ctCustom);
    Calc3->SetCustomType(dtString);
    Calc3->SetAlignment(taRightJustify);
    Calc3->SetTransparent(true);
    slovaObrasca(Calc3->Font(), 10, true);
    natpis(this, podnozje, "Nosilac osiguranja u Bosni i Hercegovini:", 2, 12);
    polje(this, podnozje, pipeline, "ORG_JEDINICA", 62, 12, 120);
    natpis(this, podnozje, "Mjesto:", 2, 24, 8);
    polje(this, podnozje, pipeline, "OPC_NAZIV", 2, 29, 80);
    natpis(this, podnozje, "Datum:", 131, 24, 8);
    Calc1 = naTraci<TRepCalc>(this, podnozje, 131, 29, 40, VisinaReda);
    Calc1->SetName("repReport1Calc1");
    Calc1->SetCalcType(ctDate);
    Calc1->SetCustomType(dtDateTime);
    Calc1->SetTransparent(true);
    slovaObrasca(Calc1->Font(), 10, false);
    natpis(this, podnozje, "M.P.", 185, 29);
    natpis(this, podnozje, "Potpis: ....................................", 205, 29);
    natpis(this, podnozje,
           "Napomena:  1)  mjesec u kojem prestaje pravo uračunava se samo ako pravo prestaje posljednjeg dana u "
           "mjesecu.",
           2, 36, 8);

    DBText5->OnPrint = [this](TObject *s) { repReport1DBText5Print(s); };
    OnEndPage = [this](TObject *s) { repReport1EndPage(s); };
    MaksimiziranPregled(this, false);
}

void TObrazacBHHR12::repReport1DBText5Print(TObject *)
{
    UkupnoMjeseci->Value += StrToIntDef(DataPipeline()->GetFieldAsString("obaveza"), 0);
    Calc3->SetText(IntToStr(UkupnoMjeseci->Value));
}

void TObrazacBHHR12::repReport1EndPage(TObject *) { UkupnoMjeseci->Value = 0; }

void TObrazacBHHR12::DoBeforePrint()
{
    UkupnoMjeseci->Value = 0;
    TRepReport::DoBeforePrint();
}

void TObrazacBHHR12::GetCacheableObjects(std::vector<TRepCacheable *> &Objects)
{
    TRepReport::GetCacheableObjects(Objects);
    Objects.push_back(UkupnoMjeseci);
}

void TObrazacBHHR12::EnginePageEnded()
{
    TRepReport::EnginePageEnded();
    const int page = Engine()->PageNo;
    if (CacheManager()->HighestSavedPage() >= page)
        UkupnoMjeseci->SaveToCache(page);
}

TRepReport *NoviObrazacBHHR12(TComponent *owner, TRepDataPipeline *pipeline)
{
    return new TObrazacBHHR12(owner, pipeline);
}
