// The designer's report: a new report's starting layout, a stored report read from its file, the
// controls a query's columns, sum fields and parameters make, the preview and the numbering at
// print time.
#include "reports/LayoutDizajn.h"

#include "banded/PRCounter.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/cursors.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "reports/GradnjaIzvjestaja.h"
#include "reports/Reportwizard.h"
#include "reports/UpitIzvjestaja.h"
#include "reports/ZaglavljeOrgJedinice.h"
#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>

namespace {

// The order is also the slot order in Bandovi: NoviIzvjestaj creates the bands in it, and
// GenerisiGotovIzvjestaj matches a stored report's fixed bands against it one after the other.
// Changing it means changing the vb constants, the names and the heights that share these indexes.
constexpr TPRBandType VrsteBandova[BrojBandova] = {rbPageHeader, rbTitle,   rbColumnHeader,
                                                   rbDetail,     rbSummary, rbPageFooter};
// Slots in Brojaci for the whole report. The slots below them belong to the sections:
// nulirajBrojace clears i and 5 + i for section i.
constexpr int RedniBroj = 10, UkupanBroj = 11, BrojStranice = 12;

template <typename T>
int indeks(const std::vector<T> &v, const T &x)
{
    const auto it = std::find(v.begin(), v.end(), x);
    return it == v.end() ? -1 : int(it - v.begin());
}

void dodajStavku(TCheckListBox *lista, const String &stavka)
{
    lista->Items()->Add(stavka);
    lista->SetChecked(lista->Items()->Count() - 1, true);
}

void postaviFont(TFont *font, const String &naziv, int velicina, TFontStyles stil = {})
{
    font->SetName(naziv);
    font->SetSize(velicina);
    font->SetStyle(stil);
}

}  // namespace

// Snaps the anchor, not simply the left top corner, to the step. mod runs from 1 to 9, row by row:
// 1 is top left, 5 the centre, 9 bottom right; another value would index outside the arrays. With
// mod 3, X 57, W 45 and sx 10, X becomes 50 - 5 = 45, so the right edge lands on 90. A step of 1
// leaves the position as it is; a step of 0 would divide by zero.
TPoint PolozajPoSidru(int mod, int X, int Y, int W, int H, int sx, int sy)
{
    const int stupac = (mod - 1) % 3, red = (mod - 1) / 3;
    const int pomakX[] = {0, (W / 2) % sx, W % sx};
    const int pomakY[] = {0, (H / 2) % sy, H % sy};
    return TPoint(X / sx * sx - pomakX[stupac], Y / sy * sy - pomakY[red]);
}

// Builds the layout in a fixed order: first the bands, then the two text fields, then the special
// fields of GenerisiReport, because the later steps take their parent through Band(). The form is
// returned already shown.
TLayoutForm *NoviIzvjestaj()
{
    TLayoutForm *f = nullptr;
    Localisation->CreateLocalisedForm(f);
    f->DataQuery->Close();
    f->DataQuery->SQL().Clear();
    f->PR->SetDataSet(f->DataQuery);
    for (int i = 0; i < BrojBandova; ++i) {
        auto *band = new TPRBand(f->PR);
        band->SetBandType(VrsteBandova[i]);
        band->SetParent(f->PR);
        band->SetHeight(VisineNovihBandova[i]);
        band->SetHint(NaziviBandova[i]);
        f->Bandovi[size_t(i)] = band;
    }
    f->OsvjeziListuBandova();
    TPRBand *zaglavlje = f->Band(vbZaglavljeStranice);
    zaglavlje->Frame().DrawBottom = true;
    // The handler keeps the page header off the first page, where the title band stands.
    zaglavlje->BeforePrint = [f](TObject *s, bool &p) { f->PRPageHeaderBeforePrint(s, p); };

    // k must equal the position the text gets in lboxTekstpolja, since imeKontrole finds a text
    // field by its list index. That is why the calls below go 0, then 1. The height is twice the
    // font size, so 18 points give a field 36 high.
    const auto tekst = [f](int k, const char *stavka, int band, int vrh, const char *font, int velicina) {
        auto *polje = new TPRLabel(nullptr);
        polje->SetName("TekstPolje" + IntToStr(k));
        polje->SetHint(KarticeTeksta);
        dodajStavku(f->lboxTekstpolja, stavka);
        polje->SetParent(f->Band(band));
        polje->SetAlignment(taCenter);
        polje->SetAlignToBand(true);
        postaviFont(polje->Font(), font, velicina);
        polje->SetBounds(0, vrh, 300, velicina * 2);
        polje->SetCaption(stavka);
    };
    tekst(0, "", vbNaslov, 6, "Times New Roman", 18);
    tekst(1, "-  -", vbZaglavljeStranice, 2, "Arial", 8);
    f->NaslovniTekstovi = true;
    f->GenerisiReport();
    f->Show();
    return f;
}

// Adds the special fields to bands that must already exist. A field's name doubles as its list
// entry, and imeKontrole returns that entry unchanged, so a click in the list finds the control by
// it.
void TLayoutForm::GenerisiReport()
{
    TPRBand *naslov = Band(vbNaslov);
    // Left edge shared by the user name and the date, 190 from the right side of the title band: a
    // band 700 wide puts them at 510.
    const int desno = naslov->Width() - 190;
    const auto posebno = [this](const char *ime, int band, const char *izraz, int lijevo, int vrh) {
        auto *polje = new TPRExpr(nullptr);
        polje->SetName(ime);
        polje->SetHint(KarticePosebnih);
        polje->Master = PR;
        polje->SetExpression(izraz);
        polje->SetParent(Band(band));
        polje->SetBounds(lijevo, vrh, 100, 16);
        postaviFont(polje->Font(), "Arial", 10);
        dodajStavku(lboxPosebnapolja, ime);
        return polje;
    };
    // The expression "0" is a placeholder; the OnPrint handler below replaces it with the running
    // row number.
    TPRExpr *redni = posebno("RedniBroj", vbDetalji, "0", 6, 2);
    redni->SetWidth(24);
    redni->SetAlignment(taRightJustify);
    redni->OnPrint = [this](TObject *s, String &v) { PRRedBrojPrint(s, v); };
    posebno("UkupanBroj", vbSazetak, "COUNT", 16, 2);
    TPRExpr *stranica = posebno("BrojStranice", vbDnoStranice, "PAGENO", 0, 2);
    stranica->SetWidth(64);
    stranica->SetAlignToBand(true);
    stranica->SetAlignment(taCenter);
    stranica->SetColor(clBlack);
    postaviFont(stranica->Font(), "Arial", 7, {fsBold, fsItalic});
    stranica->Font()->SetColor(clWhite);
    // At print time the text comes from the BrojStranice counter and replaces the value of PAGENO.
    stranica->OnPrint = [this](TObject *s, String &v) { PRBrojStranicePrint(s, v); };
    // As wide as their placeholders.
    for (TPRExpr *polje : {posebno("ZaglavljeIzvjestaja", vbNaslov, "ZAGLAVLJE(\"Federalni zavod VOZ...\")", 2, 4),
                           posebno("ImeKorisnika", vbNaslov, "Korisnik: IME KORISNIKA", desno, 20),
                           posebno("DatumIVrijeme", vbNaslov, "Vrijeme : dd.mm.gggg, hh.mm", desno, 32)}) {
        polje->SetAutoSize(true);
        postaviFont(polje->Font(), "Arial", 8);
    }
    TPRExpr *period = posebno("PeriodPromjena", vbNaslov, "Podaci mijenjani u periodu od - do -", 0, 30);
    period->SetAutoSize(true);
    period->SetAlignToBand(true);
    period->SetAlignment(taCenter);
    postaviFont(period->Font(), "Arial", 7);
    for (int i : {RedniBroj, UkupanBroj, BrojStranice})
        Brojaci[size_t(i)]->Value = 0;
}

// Returns nullptr when the file does not exist or its header is not valid. Both checks come before
// the form is created, so a refused file leaves no form behind.
TLayoutForm *OtvoriIzvjestaj(const String &datoteka)
{
    if (!FileExists(datoteka))
        return nullptr;
    const TCursorGuard kursor(crHourGlass);
    TIzvjestaj izvjestaj = UcitajIzvjestaj(datoteka);
    if (!izvjestaj.IspravnoZaglavlje) {
        MessageDlg("Izvještaj koji ste specificirali\r\nnije validan !", mtError, {mbOK});
        return nullptr;
    }
    TLayoutForm *f = nullptr;
    Localisation->CreateLocalisedForm(f);
    f->editnaslov->SetText(izvjestaj.Naslov.IsEmpty() ? String("Naslov izvještaja") : izvjestaj.Naslov);
    // The form reads the file again by itself; from the copy loaded here it gets the query, while
    // the title went to the edit box above.
    f->GenerisiGotovIzvjestaj(datoteka, izvjestaj.Upit, {});
    f->Show();
    return f;
}

// Fills an empty designer form from a stored report. The last argument is not used: the parameters
// come from the build result, g.Parametri. The form's lists and BrojSekcija are added to, not
// cleared, so the method expects a form that has not been filled yet.
void TLayoutForm::GenerisiGotovIzvjestaj(const String &datoteka, const std::vector<String> &sql,
                                         const std::vector<TParametar> &)
{
    if (!FileExists(datoteka))
        return;
    const TCursorGuard kursor(crHourGlass);
    const TIzvjestaj izvjestaj = UcitajIzvjestaj(datoteka);
    DataQuery->Close();
    Upit = sql;
    PR->SetDataSet(DataQuery);
    PR->Font()->SetName(izvjestaj.Font.Naziv);
    PR->Font()->SetSize(izvjestaj.Font.Velicina);
    PR->Font()->SetColor(izvjestaj.Font.Boja);
    PR->Font()->SetStyle(izvjestaj.Font.Stil);

    // Carries the report, the form, the list boxes and the print handlers into IzgradiIzvjestaj,
    // and the sum fields and parameters back out. The order of Liste matters, because the boxes
    // are told apart by position.
    TGradnja g;
    g.Report = PR;
    g.Forma = this;
    g.Liste = {lboxTekstpolja, lboxLabelepolja, lboxPosebnapolja, lboxSumpolja, lboxPoljaizvjestaja, lboxParametri};
    // Section numbers go through PRExprPrint, which reads the section's index from the sender's
    // Tag.
    g.Posebna.RedniBrojSekcije = [this](TObject *s, String &v) { PRExprPrint(s, v); };
    g.Posebna.RedniBroj = [this](TObject *s, String &v) { PRRedBrojPrint(s, v); };
    g.Posebna.BrojStranice = [this](TObject *s, String &v) { PRBrojStranicePrint(s, v); };
    g.Posebna.LinijeZaglavlja = LinijeZaglavlja();
    g.Posebna.Korisnik = KorisnickoIme;
    IzgradiIzvjestaj(izvjestaj, datoteka, g);
    PR->Frame() = TPRFrame{izvjestaj.Okvir.Boja, izvjestaj.Okvir.Stil,   izvjestaj.Okvir.Debljina, izvjestaj.Okvir.Vrh,
                           izvjestaj.Okvir.Dno,  izvjestaj.Okvir.Lijevo, izvjestaj.Okvir.Desno};
    // Taken over after the build. PrimijeniUpit later erases from these vectors by list index, so
    // they must stay in step with lboxSumpolja and lboxParametri.
    SumPolja = g.SumPolja;
    Parametri = g.Parametri;
    // KoloneLabela holds the column behind each entry of lboxLabelepolja, at the same index. The
    // list shows text that need not be the column name, so the control's name is made from this
    // vector.
    for (const TKontrola &labela : izvjestaj.Labele)
        KoloneLabela.push_back(labela.Naziv);

    // The fixed bands in their order, then each section's header and footer.
    int fiksni = 0;
    for (TPRBand *band : PR->Bands()) {
        // Section n takes slot 6 + n for its header and 11 + n for its footer: the second section
        // (n = 1) sits in 7 and 12. Groups beyond NajviseSekcija get no slot.
        if (auto *grupa = dynamic_cast<TPRGroup *>(band); grupa && BrojSekcija < NajviseSekcija) {
            Bandovi[size_t(6 + BrojSekcija)] = grupa;
            Bandovi[size_t(11 + BrojSekcija)] = grupa->FooterBand();
            lboxSekcijeizvjestaja->Items()->Add(grupa->Expression());
            ++BrojSekcija;
        } else if (!dynamic_cast<TPRChildBand *>(band) && fiksni < BrojBandova &&
                   band->BandType() == VrsteBandova[fiksni]) {
            // fiksni moves on only after a match, so the fixed bands are expected in the order of
            // VrsteBandova. Child bands are passed over.
            Bandovi[size_t(fiksni++)] = band;
        }
    }
    if (TPRBand *zaglavlje = Band(vbZaglavljeStranice))
        zaglavlje->BeforePrint = [this](TObject *s, bool &p) { PRPageHeaderBeforePrint(s, p); };
    btnIzbaciSekcije->SetEnabled(BrojSekcija > 0);
    OsvjeziListuBandova();
    // Rebuilt from the list box, so that both hold the section expressions in the same order.
    PoljaSekcija.clear();
    for (int i = 0; i < lboxSekcijeizvjestaja->Items()->Count(); ++i)
        PoljaSekcija.push_back(lboxSekcijeizvjestaja->Items()->Strings(i));
    for (int i = 0; i < lboxPoljaizvjestaja->Items()->Count(); ++i)
        cboxPoljazasekcije->Items()->Add(lboxPoljaizvjestaja->Items()->Strings(i));
    prikaziFormat();
}

std::vector<String> TLayoutForm::LinijeZaglavlja() { return ZaglavljeOrgJedinice(ImeKantonaQuery); }

void TLayoutForm::UpitMaster()
{
    // Gives the selected controls their own colours back and ends a drag before the query changes,
    // since applying it may delete controls.
    ZavrsiSelekciju();
    // The query wizard takes the report's query, sum fields and parameters and, accepted, hands
    // them to PrimijeniUpit; it frees itself when it closes.
    std::vector<String> sql = Upit;
    // The wizard works on copies, so the form keeps its query, sum fields and parameters when
    // UrediUpit returns false.
    std::vector<TSumPolje> sumPolja = SumPolja;
    std::vector<TParametar> parametri = Parametri;
    if (UrediUpit(sql, sumPolja, parametri))
        PrimijeniUpit(sql, sumPolja, parametri);
}

// Brings the layout in line with a changed query by difference: what is gone is deleted, what is
// new is generated, and controls whose name remains keep their place and look. The column
// definitions must be read first, because the widths of new fields depend on them.
void TLayoutForm::PrimijeniUpit(const std::vector<String> &sql, const std::vector<TSumPolje> &sumPolja,
                                const std::vector<TParametar> &parametri)
{
    Upit = sql;
    // SumPolja is erased from and appended to below; a copy keeps the loops valid even if the
    // caller passed that very vector.
    const std::vector<TSumPolje> novaSumarna = sumPolja;
    std::vector<TParametar> noviParametri = parametri;
    // The query is described with the defaults as values, and the records stored in Parametri
    // carry them too.
    for (TParametar &p : noviParametri)
        p.Vrijednost = p.Default;
    opisiKolone(Upit, noviParametri);
    ReadSQLQuery(Upit);

    std::vector<String> nazivi;
    for (const TSumPolje &s : novaSumarna)
        nazivi.push_back(s.Naziv);
    // Runs from the end, because a deletion shifts the later entries. The list entry and the
    // record at index k go together.
    for (int k = lboxSumpolja->Items()->Count() - 1; k >= 0; --k)
        if (indeks(nazivi, lboxSumpolja->Items()->Strings(k)) < 0) {
            if (TPRCustomControl *c = kontrola("SumPolje" + lboxSumpolja->Items()->Strings(k)))
                oslobodi(c);
            lboxSumpolja->Items()->Delete(k);
            SumPolja.erase(SumPolja.begin() + k);
        }
    // Starting point for the new sum fields; smjesti moves it on after placing one.
    placementLeft_ = 30;
    placementTop_ = 2;
    // The list is checked again for each name, so a name that occurs twice in the input makes one
    // control.
    for (const TSumPolje &s : novaSumarna)
        if (lboxSumpolja->Items()->IndexOf(s.Naziv) < 0) {
            GenerisiSumPolje("SumPolje" + s.Naziv, s, Band(vbSazetak));
            dodajStavku(lboxSumpolja, s.Naziv);
            SumPolja.push_back(s);
        }

    // Parameters the query no longer has go with their labels; the others keep their records.
    std::vector<String> imena;
    for (const TParametar &p : noviParametri)
        imena.push_back(p.Naziv);
    for (int k = lboxParametri->Items()->Count() - 1; k >= 0; --k) {
        const int novi = indeks(imena, lboxParametri->Items()->Strings(k));
        if (novi >= 0) {
            // A parameter that stays takes over its new record; its label is not generated again.
            Parametri[size_t(k)] = noviParametri[size_t(novi)];
            continue;
        }
        if (TPRCustomControl *c = kontrola("Param" + lboxParametri->Items()->Strings(k)))
            oslobodi(c);
        lboxParametri->Items()->Delete(k);
        Parametri.erase(Parametri.begin() + k);
    }
    // New parameter labels start lower, at 40, below the special fields that GenerisiReport puts
    // in the title band.
    placementLeft_ = 30;
    placementTop_ = 40;
    for (const TParametar &p : noviParametri)
        if (lboxParametri->Items()->IndexOf(p.Naziv) < 0) {
            GenerisiParamPolje("Param" + p.Naziv, p);
            dodajStavku(lboxParametri, p.Naziv);
            Parametri.push_back(p);
        }
}

// Compares the query's columns with the fields in the report. Columns that are gone lose their
// field, their label and their entry among the section choices; new ones get a field in the detail
// band and a label above it. Existing fields are not touched.
void TLayoutForm::ReadSQLQuery(const std::vector<String> &sql)
{
    const std::vector<String> kolone = KoloneUpita(sql);
    for (int k = lboxPoljaizvjestaja->Items()->Count() - 1; k >= 0; --k) {
        const String kolona = lboxPoljaizvjestaja->Items()->Strings(k);
        if (indeks(kolone, kolona) >= 0)
            continue;
        if (TPRCustomControl *c = kontrola("Polje" + kolona))
            oslobodi(c);
        // The column can no longer be offered for a new section.
        if (const int i = cboxPoljazasekcije->Items()->IndexOf(kolona); i >= 0)
            cboxPoljazasekcije->Items()->Delete(i);
        lboxPoljaizvjestaja->Items()->Delete(k);
    }
    // A label goes with its column, whatever its caption says.
    for (int k = int(KoloneLabela.size()) - 1; k >= 0; --k)
        if (indeks(kolone, KoloneLabela[size_t(k)]) < 0) {
            if (TPRCustomControl *c = kontrola("Labela" + KoloneLabela[size_t(k)]))
                oslobodi(c);
            // The list entry and the column name are removed at the same index, which keeps the
            // two parallel.
            lboxLabelepolja->Items()->Delete(k);
            KoloneLabela.erase(KoloneLabela.begin() + k);
        }
    placementLeft_ = 30;
    placementTop_ = 2;
    for (const String &kolona : kolone) {
        if (lboxPoljaizvjestaja->Items()->IndexOf(kolona) >= 0)
            continue;
        TPRDBText *polje = GenerisiPolje("Polje" + kolona, kolona, Band(vbDetalji));
        // The label takes the field's final position, which may be on a new row, so heading and
        // data line up. GenerisiLabelu then moves the point on for the next column: a field at 30
        // and 80 wide puts the next one at 116.
        const int lijevo = polje->Left(), vrh = polje->Top();
        placementLeft_ = lijevo;
        placementTop_ = vrh;
        GenerisiLabelu("Labela" + kolona, kolona, Band(vbZaglavljeKolona), polje->Width());
        dodajStavku(lboxPoljaizvjestaja, kolona);
        dodajStavku(lboxLabelepolja, kolona);
        KoloneLabela.push_back(kolona);
        cboxPoljazasekcije->Items()->Add(kolona);
    }
}

// Places the field at the current point but does not advance it; ReadSQLQuery relies on the label
// to do that.
TPRDBText *TLayoutForm::GenerisiPolje(const String &name, const String &column, TPRBand *band)
{
    auto *polje = new TPRDBText(this);
    polje->SetName(name);
    polje->SetHint(KarticePolja);
    polje->SetParent(band);
    polje->SetDataSet(PR->DataSet());
    polje->SetDataField(column);
    postaviFont(polje->Font(), "Arial", 10);
    polje->SetBounds(0, 0, sirinaPolja(column), 16);
    // A field that would pass the right edge, or a band too low for the row, starts a new row.
    // From top 2 in a band 20 high, the field goes to left 30, top 18, and the band becomes 40
    // high.
    if (band->Width() < placementLeft_ + polje->Width() || band->Height() < placementTop_ + 12) {
        placementLeft_ = 30;
        placementTop_ += 16;
        band->SetHeight(band->Height() + 20);
    }
    polje->SetLeft(placementLeft_);
    polje->SetTop(placementTop_);
    return polje;
}

// Reads the column definitions without opening the query, for sirinaPolja to use. A query that
// cannot be described is not an error here: the definitions are emptied and the layout goes on.
void TLayoutForm::opisiKolone(const std::vector<String> &sql, const std::vector<TParametar> &parametri)
{
    DataQuery->Close();
    DataQuery->FieldDefs().Clear();
    try {
        PostaviUpit(DataQuery, VeziParametre(sql, parametri));
        // Clearing the mark makes Update read the definitions anew for the query just set.
        DataQuery->FieldDefs().SetUpdated(false);
        DataQuery->FieldDefs().Update();
    } catch (const Exception &) {
        DataQuery->FieldDefs().Clear();  // the fields take the usual width
    }
}

// Width in pixels, measured in the fonts that GenerisiPolje and GenerisiLabelu use. A column with
// no definition, or of a type not listed, counts as 14 characters.
int TLayoutForm::sirinaPolja(const String &kolona) const
{
    // Up to forty characters: a longer text is rare in a column of a list, and the author can
    // widen its field.
    int znakova = 14;
    if (const TFieldDef *def = DataQuery->FieldDefs().FindDef(kolona)) {
        switch (def->DataType) {
        case ftString: znakova = def->Size; break;
        case ftDate:
        case ftDateTime: znakova = 10; break;
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftFloat:
        case ftCurrency:
        // A number with precision 8 gets room for 10 characters; without a precision it gets 12.
        case ftBCD: znakova = def->Precision > 0 ? def->Precision + 2 : 12; break;
        default: break;
        }
    }
    TCanvas platno;
    postaviFont(platno.Font(), "Arial", 10);
    // The limits also catch a size of 0, which becomes 1, while a text of 200 is measured as 40.
    const int podaci = platno.TextWidth(String(std::clamp(znakova, 1, 40), u'0'));
    postaviFont(platno.Font(), "Arial", 10, {fsItalic});
    // The label gets the same width as the field, so the wider of data and italic heading decides,
    // with 4 pixels to spare.
    return std::max(podaci, platno.TextWidth(kolona)) + 4;
}

// Automatic sizing is off, so the label and its underline keep the width of the column rather than
// that of the caption. The band grows when the row would not fit, and the point moves past the
// label plus a gap of 6.
TPRLabel *TLayoutForm::GenerisiLabelu(const String &name, const String &caption, TPRBand *band, int width)
{
    auto *labela = new TPRLabel(nullptr);
    labela->SetName(name);
    labela->SetHint(KarticeLabela);
    labela->SetParent(band);
    labela->SetAutoSize(false);
    labela->SetCaption(caption);
    postaviFont(labela->Font(), "Arial", 10, {fsItalic});
    labela->SetTransparent(true);
    TPRFrame okvir;
    okvir.DrawBottom = true;
    labela->SetFrame(okvir);
    labela->SetBounds(placementLeft_, placementTop_, width, 16);
    if (band->Height() < placementTop_ + 16)
        band->SetHeight(placementTop_ + 16);
    placementLeft_ += labela->Width() + 6;
    return labela;
}

// Needs the control's width set beforehand. In a band 300 wide, controls of 100 go to 30 and 136;
// the third would end at 342, so it starts the next row at left 20, 16 lower.
void TLayoutForm::smjesti(TPRCustomControl *kontrola, TPRBand *band)
{
    // A row that is full goes on in a new row, the band growing with it.
    if (band->Width() < placementLeft_ + kontrola->Width()) {
        placementLeft_ = 20;
        placementTop_ += 16;
        band->SetHeight(band->Height() + 20);
    }
    kontrola->SetLeft(placementLeft_);
    kontrola->SetTop(placementTop_);
    placementLeft_ += kontrola->Width() + 6;
}

// Builds the expression from the inside out: function SUM, field IZNOS and format 0.00 give
// FORMATNUMERIC('0.00', SUM(IZNOS)). COUNT takes no field, and an empty format leaves the
// expression bare.
TPRExpr *TLayoutForm::GenerisiSumPolje(const String &name, const TSumPolje &zapis, TPRBand *band)
{
    auto *polje = new TPRExpr(nullptr);
    polje->SetName(name);
    polje->SetHint(KarticeSumarnih);
    String izraz = zapis.Funkcija;
    if (zapis.Funkcija != "COUNT")
        izraz = zapis.Funkcija + "(" + zapis.Polje + ")";
    if (!zapis.Format.IsEmpty())
        izraz = "FORMATNUMERIC('" + zapis.Format + "', " + izraz + ")";
    polje->SetExpression(izraz);
    polje->Master = PR;
    polje->SetParent(band);
    postaviFont(polje->Font(), "Arial", 8, {fsBold});
    // The size must be known before smjesti decides whether the row still has room.
    polje->SetBounds(0, 0, 100, 16);
    smjesti(polje, band);
    polje->ResetAfterPrint = true;
    return polje;
}

TPRLabel *TLayoutForm::GenerisiParamPolje(const String &name, const TParametar &zapis)
{
    TPRBand *naslov = Band(vbNaslov);
    auto *labela = new TPRLabel(nullptr);
    labela->SetName(name);
    labela->SetHint(KarticeParametara);
    labela->SetParent(naslov);
    labela->SetCaption(zapis.Ispis + " " + zapis.Naziv);
    postaviFont(labela->Font(), "Arial", 8);
    labela->SetBounds(0, 0, 100, 16);
    smjesti(labela, naslov);
    return labela;
}

// Runs the query and previews the report. The selection ends first, so that the marker colours do
// not appear on the printed controls.
void TLayoutForm::Prikaz()
{
    ZavrsiSelekciju();
    const TCursorGuard kursor(crHourGlass);
    try {
        // The query's parameters at their defaults, so that a report with parameters previews.
        std::vector<TParametar> parametri = Parametri;
        for (TParametar &p : parametri)
            p.Vrijednost = p.Default;
        DataQuery->Close();
        PostaviUpit(DataQuery, VeziParametre(Upit, parametri));
        DataQuery->Open();
        PR->Preview();
    } catch (const Exception &e) {
        // The hourglass guard is still active, so the normal pointer is set for the message box.
        Screen->SetCursor(crDefault);
        MessageDlg("Izvještaj nije generisan zbog greške -\r\n" + e.Message, mtError, {mbOK});
    }
    // Reached after a preview and after a reported error alike, so the query does not stay open.
    DataQuery->Close();
}

// Starts the numbering again. BrojSekcija limits the loop to the sections in use, each with its
// two slots, i and 5 + i.
void TLayoutForm::nulirajBrojace()
{
    for (int i : {RedniBroj, UkupanBroj, BrojStranice})
        Brojaci[size_t(i)]->Value = 0;
    for (int i = 0; i < BrojSekcija; ++i) {
        Brojaci[size_t(i)]->Value = 0;
        Brojaci[size_t(5 + i)]->Value = 0;
    }
}

// Runs as printing begins: numbers start from zero, and the current control gets its saved colours
// back so that it prints unmarked.
void TLayoutForm::PRBeforePrint(TObject *, bool &)
{
    nulirajBrojace();
    PritisnutaKontrola = nullptr;
    if (TrenutnaKontrola) {
        TrenutnaKontrola->SetColor(SacuvanaBoja);
        TrenutnaKontrola->Font()->SetColor(SacuvanaBojaFonta);
    }
    PR->ReportTitle = editnaslov->Text();
}

void TLayoutForm::PRAfterPreview(TObject *)
{
    Screen->SetCursor(crDefault);
    // Cleared again, so the counts of this preview do not carry over.
    nulirajBrojace();
}

// False on page 1 suppresses the band; it prints from page 2 on.
void TLayoutForm::PRPageHeaderBeforePrint(TObject *, bool &Print) { Print = PR->PageNumber() > 1; }

// The counter is raised before it is shown, so the first row after a reset reads "1.".
void TLayoutForm::PRRedBrojPrint(TObject *, String &Value) { Value = IntToStr(++Brojaci[RedniBroj]->Value) + "."; }

void TLayoutForm::PRBrojStranicePrint(TObject *, String &Value) { Value = IntToStr(++Brojaci[BrojStranice]->Value); }

// Numbers a section and restarts what lies inside it. When section 0 prints "2.", the counter of
// section 1 and the row counter drop to 0, so the next inner section and the next row read "1."
// again. Deeper sections are reset in turn when section 1 prints. A Tag outside the section range
// leaves Value as it came.
void TLayoutForm::PRExprPrint(TObject *Sender, String &Value)
{
    const int t = static_cast<TComponent *>(Sender)->Tag;
    if (t < 0 || t >= NajviseSekcija)
        return;
    Value = IntToStr(++Brojaci[size_t(t)]->Value) + ".";
    if (t + 1 < BrojSekcija)
        Brojaci[size_t(t + 1)]->Value = 0;
    Brojaci[RedniBroj]->Value = 0;
}
