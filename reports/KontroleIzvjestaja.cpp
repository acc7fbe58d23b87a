/*
 * Turns the stored report data into live bands and controls. Bands have to be loaded first:
 * UcitajBand keeps a band's name in its hint, and NadjiBandPoNazivu looks there when a control is
 * placed. The readers of fields, labels, texts, sums, special fields and parameters share napravi,
 * which creates, names, places and styles a control, and then add what their own kind needs.
 * TCitanjeKontrola carries the report, the file name and the optional check list through them; a
 * check list means designer mode. A refused control name ends the reading with an exception.
 */
#include "reports/KontroleIzvjestaja.h"

#include "platform/core/datetime.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/std_controls.h"

#include <algorithm>

namespace {

// A file may hold any number; a report's measures stay within sizes that pages and fonts have, so
// that no sum of them overflows and no font is drawn miles high.
constexpr int NajvecaMjera = 100000;  // pixels, some 26 metres
constexpr int NajveciFont = 1000;     // points

// Positions may be negative but sizes may not: -5 stays -5 here and becomes 0 in velicina, while
// 250000 becomes 100000 in both.
int mjera(int piksela) { return std::clamp(piksela, -NajvecaMjera, NajvecaMjera); }
int velicina(int piksela) { return std::clamp(piksela, 0, NajvecaMjera); }

void fontIzvjestaja(TFont *font, const TFontIzvjestaja &f)
{
    font->SetName(f.Naziv);
    font->SetSize(std::min(f.Velicina, NajveciFont));
    font->SetColor(f.Boja);
    font->SetStyle(f.Stil);
}

TPRFrame okvir(const TOkvir &o)
{
    TPRFrame frame;
    frame.Style = o.Stil;
    frame.Color = o.Boja;
    frame.DrawTop = o.Vrh;
    frame.DrawBottom = o.Dno;
    frame.DrawLeft = o.Lijevo;
    frame.DrawRight = o.Desno;
    frame.Width = std::clamp(o.Debljina, 0, NajvecaMjera);
    return frame;
}

void izgled(TPRBand *band, const TIzgledBanda &b)
{
    band->SetHeight(velicina(b.Visina));
    band->SetColor(b.Boja);
    fontIzvjestaja(band->Font(), b.Font);
    band->SetFrame(okvir(b.Okvir));
}

// Names the control; a name the platform refuses ends the reading, naming control and file.
void imenuj(TPRCustomControl *kontrola, const String &ime, const TCitanjeKontrola &c)
{
    try {
        kontrola->SetName(ime);
    } catch (const EComponentError &e) {
        // The control has not been handed to anyone who could delete it on this path, so it is
        // deleted before the error leaves.
        delete kontrola;
        throw ENeispravanIzvjestaj(c.Datoteka, 0, "kontrola \"" + ime + "\": " + e.Message);
    }
}

// The control's name, band and keys; in designer mode its hint and its entry in the list.
template <typename Kontrola>
Kontrola *napravi(const TCitanjeKontrola &c, TComponent *vlasnik, const String &ime, const String &band,
                  const TOsobineKontrole &osobine, const char *kartica, const String &stavka)
{
    // Null when no band has the name; the control is then made without a parent.
    TPRBand *uBandu = NadjiBandPoNazivu(c.Report, band);
    // A control goes with its band, or with its owner; one that has neither goes with the report
    // rather than never.
    auto *kontrola = new Kontrola(vlasnik || uBandu ? vlasnik : c.Report);
    imenuj(kontrola, ime, c);
    kontrola->SetParent(uBandu);
    UcitajOsobineKontrole(kontrola, osobine);
    if (c.Lista) {
        kontrola->SetHint(kartica);
        c.Lista->Items()->Add(stavka);
        // The new entry is taken to be the last one, so the list must not be sorted. Its tick
        // copies the visibility, which is why the settings are loaded before this.
        c.Lista->SetChecked(c.Lista->Items()->Count() - 1, kontrola->Visible());
    }
    return kontrola;
}

}  // namespace

// Searches by hint, where UcitajBand put the name. When several bands share a name, the last one
// wins.
TPRBand *NadjiBandPoNazivu(TPRReport *report, const String &naziv)
{
    TPRBand *nadjen = nullptr;
    // Bands without a hint would otherwise match a control that names no band.
    if (naziv.IsEmpty())
        return nullptr;
    for (TPRBand *band : report->Bands())
        if (band->Hint() == naziv)
            nadjen = band;
    return nadjen;
}

void UcitajOsobineKontrole(TPRCustomControl *kontrola, const TOsobineKontrole &o)
{
    kontrola->SetAutoSize(o.AutoSize);
    kontrola->SetTransparent(o.Transparent);
    kontrola->SetAlignToBand(o.PoravnajPremaStranici);
    kontrola->SetAlignment(o.Poravnanje);
    kontrola->SetColor(o.Boja);
    fontIzvjestaja(kontrola->Font(), o.Font);
    kontrola->SetFrame(okvir(o.Okvir));
    // A stored left of -20 is kept, while a width of -20 becomes 0.
    kontrola->SetBounds(mjera(o.Lijevo), mjera(o.Vrh), velicina(o.Sirina), velicina(o.Visina));
    kontrola->SetVisible(o.Vidljivo);
    kontrola->SetEnabled(o.Vidljivo);
}

void UcitajBand(TPRBand *band, const TBand &blok)
{
    band->SetHint(blok.Naziv);
    band->ForceNewPage = blok.IzazoviNovuStranicu;
    band->ForceNewColumn = blok.IzazoviNovuKolonu;
    // The block is passed twice: as its TIzgledBanda base for the look, and for its optional
    // child.
    UcitajIzgledBanda(band, blok, blok.Child);
}

// The parameter izgled hides the function of the same name, hence the "::" in the calls below.
void UcitajIzgledBanda(TPRBand *band, const TIzgledBanda &izgled, const std::optional<TOsobineBanda> &child)
{
    ::izgled(band, izgled);
    // Set in both cases, so a band that had a child before is switched back when the data holds
    // none.
    band->SetHasChild(child.has_value());
    if (child) {
        band->ChildBand()->SetHint(child->Naziv);
        ::izgled(band->ChildBand(), *child);
    }
}

// Unlike the other readers, this one gives its controls the owner from c. The result is true
// whenever the function returns; a refused name leaves as ENeispravanIzvjestaj.
bool UcitajPolja(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi)
{
    for (const TKontrola &b : blokovi) {
        auto *polje = napravi<TPRDBText>(c, c.Vlasnik, "Polje" + b.Naziv, b.Band, b, "Polja (iz SQL upita)", b.Naziv);
        polje->SetDataField(b.Naziv);
        // The data set is taken from the report at this moment, so the report must have it before
        // its fields are read.
        polje->SetDataSet(c.Report->DataSet());
    }
    return true;
}

bool UcitajLabele(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi)
{
    for (const TKontrola &b : blokovi)
        napravi<TPRLabel>(c, nullptr, "Labela" + b.Naziv, b.Band, b, "Labele", b.Labela)->SetCaption(b.Labela);
    return true;
}

bool UcitajTekstPolja(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi)
{
    // Named by their position among the blocks read, whatever numbers the blocks carry.
    for (size_t k = 0; k < blokovi.size(); ++k) {
        const TKontrola &b = blokovi[k];
        napravi<TPRLabel>(c, nullptr, "TekstPolje" + IntToStr(int(k)), b.Band, b, "Tekst polja", b.Labela)
            ->SetCaption(b.Labela);
    }
    return true;
}

// Records are appended to sumPolja and the old ones stay, so a caller loading a report anew must
// pass an empty list.
bool UcitajSumarnaPolja(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi,
                        std::vector<TSumPolje> &sumPolja)
{
    for (const TKontrola &b : blokovi) {
        auto *polje = napravi<TPRExpr>(c, nullptr, "SumPolje" + b.Naziv, b.Band, b, "Sumarna polja", b.Naziv);
        polje->SetExpression(b.Izraz);
        // The sum starts again once printed, so the next group does not carry the previous one's
        // total.
        polje->ResetAfterPrint = true;
        polje->Master = c.Report;
        TSumPolje zapis;
        // Drops the eight letters of "SumPolje": "SumPoljeIZNOS" gives "IZNOS". A count longer
        // than the rest just copies to the end.
        zapis.Naziv = Copy(polje->Name(), 9, Length(polje->Name()));
        zapis.Funkcija = b.Izraz;
        sumPolja.push_back(zapis);
    }
    return true;
}

// Builds a memo that copies the place and look of the field and shows the heading lines. The memo
// has no owner; when the field has a band, that band becomes its parent.
TPRMemo *NapraviZaglavljeIzvjestaja(TPRExpr *polje, const std::vector<String> &linije)
{
    auto *memo = new TPRMemo(nullptr);
    memo->SetAutoSize(true);
    memo->WordWrap = false;
    memo->AutoStretch = false;
    for (const String &linija : linije)
        memo->Lines()->Add(linija);
    memo->SetTransparent(true);
    memo->SetAlignToBand(polje->AlignToBand());
    memo->SetAlignment(polje->Alignment());
    memo->SetColor(polje->Color());
    // The field's own font, also where it equals the memo's first one: left to follow its
    // band, the memo would show in the report's font, in lines taller than the field's.
    memo->Font()->Assign(polje->Font());
    memo->SetParentFont(false);
    // As wide as its widest line: a heading line is never broken. Each line as high as the field
    // or, when its font needs more, as that font's line.
    const int linija = std::max(polje->Height(), VisinaLinije(memo->Font())) + 4;
    // The font has to be set before this, as both the automatic width and the line height depend
    // on it. A field 17 high with a font line of 15 gives max(17, 15) + 4 = 21 a line, so three
    // lines take 63.
    memo->SetBounds(polje->Left(), polje->Top(), memo->Width(), int(linije.size()) * linija);
    memo->SetVisible(polje->Visible());
    memo->SetEnabled(polje->Visible());
    if (TPRBand *band = polje->Band()) {
        // Taking in the memo may change the band's height, so the height from before is put back.
        const int visina = band->Height();
        memo->SetParent(band);
        band->SetHeight(visina);
    }
    return memo;
}

// Measures on a canvas of its own, so no control or window is needed. "Ag" has both a tall letter
// and one that goes below the line. The local mjera hides the clamping function here.
int VisinaLinije(TFont *font)
{
    TCanvas mjera;
    mjera.Font()->Assign(font);
    return mjera.TextHeight("Ag");
}

// Run it after the special fields are read, since it recognises counters by their "COUNT"
// expression and needs their fonts. Heights only grow: with a font line of 14, a height of 10
// becomes 14 and 20 stays, so a second run changes nothing.
void BrojaciPoFontu(TPRReport *report)
{
    for (TPRBand *band : report->Bands())
        for (TPRCustomControl *kontrola : band->PRControls())
            if (auto *polje = dynamic_cast<TPRExpr *>(kontrola); polje && polje->Expression() == String("COUNT"))
                polje->SetHeight(std::max(polje->Height(), VisinaLinije(polje->Font())));
}

// The options are used by position: 0 date and time, 1 page number, 2 user, 3 heading, 4 period. A
// field whose option is off is still created, with an empty expression, so it keeps its name and
// its entry in the designer's list.
bool UcitajPosebnaPolja(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi, const TPosebnaPolja &p)
{
    const TPRBand *detalji = c.Report->BandOfType(rbDetail);
    int brojaca = 0;  // "BrojSlogovaGrupe" fields met so far
    for (const TKontrola &b : blokovi) {
        auto *polje = napravi<TPRExpr>(c, nullptr, b.Naziv, b.Band, b, "Posebna polja", b.Naziv);
        polje->Master = c.Report;
        // The default handler, which several branches below replace or clear. The first test
        // matters when the report has no detail band: a field without a band would otherwise
        // compare null with null and count as a detail field.
        polje->OnPrint = polje->Band() && polje->Band() == detalji ? p.RedniBroj : p.RedniBrojSekcije;
        const String &ime = b.Naziv;
        if (ime == "BrojStranice") {
            polje->SetExpression(p.Opcije[1] ? "PAGENO" : "");
            polje->OnPrint = p.BrojStranice;
        } else if (ime == "UkupanBroj") {
            polje->SetExpression("COUNT");
            polje->OnPrint = nullptr;
        } else if (ime == "ZaglavljeIzvjestaja") {
            polje->SetExpression("");
            polje->OnPrint = nullptr;
            if (p.Opcije[3])
                NapraviZaglavljeIzvjestaja(polje, p.LinijeZaglavlja);
        } else if (ime == "ImeKorisnika") {
            polje->SetExpression(p.Opcije[2] ? "Korisnik :" + AnsiUpperCase(p.Korisnik) : String());
            polje->OnPrint = nullptr;
        } else if (ime == "DatumIVrijeme") {
            // Read once, so the date and the time belong to the same instant; both are fixed when
            // the report is loaded and not when it is printed.
            const TDateTime sada = Now();
            polje->SetExpression(p.Opcije[0]
                                     ? "Datum i vrijeme :" + FormatDateTime(FormatSettings().ShortDateFormat, sada) +
                                           " " + FormatDateTime(FormatSettings().LongTimeFormat, sada)
                                     : String());
            polje->OnPrint = nullptr;
        } else if (ime == "PeriodPromjena") {
            polje->SetExpression(p.Opcije[4] ? String("Izvještaj obuhvata sve podatke u bazi") +
                                                   " mijenjane u periodu" + " od " + " do " + "."
                                             : String());
            polje->OnPrint = nullptr;
        } else if (Pos("BrojSlogovaGrupe", ime) == 1) {
            polje->SetExpression("COUNT");
            polje->OnPrint = nullptr;
            polje->ResetAfterPrint = true;
            // Counters are numbered from 0 in the order of their blocks.
            polje->Tag = brojaca++;
        } else if (Pos("RedniBrojGrupe", ime) == 1) {
            polje->OnPrint = p.RedniBrojSekcije;
            // Takes the number of counters met so far without raising it, so block order matters:
            // counter, ordinal, counter, ordinal get the tags 0, 1, 1, 2.
            polje->Tag = brojaca;
        }
    }
    return true;
}

// In designer mode the list is rebuilt from the blocks and their defaults. Otherwise parametri is
// only read, and its values are matched to the blocks by position and not by name, so it must be
// in the order of the file.
bool UcitajParametreIzvjestaja(const TCitanjeKontrola &c, const std::vector<TParametarIzvjestaja> &blokovi,
                               std::vector<TParametar> &parametri)
{
    const bool dizajner = c.Lista != nullptr;
    if (dizajner)
        parametri.clear();
    for (size_t k = 0; k < blokovi.size(); ++k) {
        // A copy, so setting the value leaves the stored block as it was.
        TParametar parametar = blokovi[k].Parametar;
        if (dizajner)
            parametar.Vrijednost = parametar.Default;
        else if (k < parametri.size())
            parametar.Vrijednost = parametri[k].Vrijednost;
        auto *labela = napravi<TPRLabel>(c, nullptr, "Param" + parametar.Naziv, blokovi[k].Band, blokovi[k],
                                         "Parametri", parametar.Naziv);
        // The value is joined into the caption now, "Od: " and "5" giving "Od: 5"; a later change
        // of the value does not reach the label by itself.
        labela->SetCaption(parametar.Ispis + parametar.Vrijednost);
        if (dizajner)
            parametri.push_back(parametar);
    }
    return true;
}
