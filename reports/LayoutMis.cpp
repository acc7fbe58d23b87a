// The designer's selection and the mouse: controls chosen from the lists or pressed, several with
// Shift, dragged together and snapped to the step under Alt (across) and Ctrl (down).
#include "reports/LayoutDizajn.h"

#include "platform/core/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>

namespace {

bool sadrzi(const std::vector<TPRCustomControl *> &v, const TPRCustomControl *k)
{
    return std::find(v.begin(), v.end(), k) != v.end();
}

// Takes 96 pixels to the inch: 48 pixels give 12.70.
String milimetri(int piksela) { return FormatFloat("0.00", piksela * 25.4 / 96); }

}  // namespace

// Searches the bands in order and returns the first control with that name, or nullptr. The lists
// reach their controls through names, so these must be unique across the whole report.
TPRCustomControl *TLayoutForm::kontrola(const String &ime) const
{
    for (TPRBand *band : PR->Bands())
        for (TPRCustomControl *k : band->PRControls())
            if (k->Name() == ime)
                return k;
    return nullptr;
}

// Tells whether the control exists. Its properties are shown only while nothing is selected,
// because showing them also saves its colours, and those of a marked control would be the
// marker's.
bool TLayoutForm::NadjiKontrolu(const String &name)
{
    TPRCustomControl *k = kontrola(name);
    if (!k)
        return false;
    if (k != TrenutnaKontrola && Selekcija.empty())
        PrikaziOsobineKontrole(k);
    return true;
}

// Copies the control's state into the property panel and makes it the current control. prikazujem_
// is set meanwhile, so that changes to the panel do not come back through naSelektovane as edits.
void TLayoutForm::PrikaziOsobineKontrole(TPRCustomControl *k)
{
    prikazujem_ = true;
    stFont->Font()->Assign(k->Font());
    stFont->SetCaption(k->Font()->Name() + ", " + IntToStr(k->Font()->Size()));
    stBoja->SetColor(k->Color());
    btnAutosize->SetDown(k->AutoSize());
    btnTransparentnost->SetDown(k->Transparent());
    btnPoravnanjeStranica->SetDown(k->AlignToBand());
    Poravnanja[0]->SetDown(k->Alignment() == taLeftJustify);
    Poravnanja[1]->SetDown(k->Alignment() == taCenter);
    Poravnanja[2]->SetDown(k->Alignment() == taRightJustify);
    // Must be read while the control is unmarked; VratiDefaultBoju later paints with these two
    // values.
    SacuvanaBoja = k->Color();
    SacuvanaBojaFonta = k->Font()->Color();
    TrenutnaKontrola = k;
    seLijevo->SetValue(k->Left());
    seVrh->SetValue(k->Top());
    seSirina->SetValue(k->Width());
    seVisina->SetValue(k->Height());
    lblLijevoMM->SetCaption(milimetri(k->Left()) + " mm");
    lblVrhMM->SetCaption(milimetri(k->Top()) + " mm");
    prikazujem_ = false;
}

void TLayoutForm::VratiDefaultBoju()
{
    for (TPRCustomControl *k : Selekcija) {
        k->SetColor(SacuvanaBoja);
        k->Font()->SetColor(SacuvanaBojaFonta);
    }
}

void TLayoutForm::PostaviBojuMarkera()
{
    for (TPRCustomControl *k : Selekcija) {
        k->SetColor(BojaMarkera);
        k->Font()->SetColor(BojaFontaMarkera);
    }
}

void TLayoutForm::isprazniSelekciju()
{
    // The colours go first, since the loop that restores them walks the selection emptied on the
    // next line.
    VratiDefaultBoju();
    Selekcija.clear();
}

void TLayoutForm::ZavrsiSelekciju()
{
    isprazniSelekciju();
    Vucenje = false;
    vuce_ = false;
    PritisnutaKontrola = nullptr;
}

// Applies a change to the selected controls, except while the panel is being filled by code.
void TLayoutForm::naSelektovane(const std::function<void(TPRCustomControl *)> &promjena)
{
    if (prikazujem_)
        return;
    for (TPRCustomControl *k : Selekcija)
        promjena(k);
}

// Deletes a control after removing it from the selection and from both pointers, so that later
// painting or dragging does not touch freed memory. Controls should be deleted through here.
void TLayoutForm::oslobodi(TPRCustomControl *k)
{
    const auto i = std::find(Selekcija.begin(), Selekcija.end(), k);
    if (i != Selekcija.end())
        Selekcija.erase(i);
    if (TrenutnaKontrola == k)
        TrenutnaKontrola = nullptr;
    if (PritisnutaKontrola == k)
        PritisnutaKontrola = nullptr;
    delete k;
}

// Gives the control name for a list entry and must match the prefixes used when the controls are
// generated. Text fields go by position, labels by their column, because a caption can differ from
// both. The special fields' entries are the names themselves.
String TLayoutForm::imeKontrole(TCheckListBox *lista, int stavka) const
{
    const String tekst = lista->Items()->Strings(stavka);
    if (lista == lboxPoljaizvjestaja)
        return "Polje" + tekst;
    if (lista == lboxLabelepolja)
        return size_t(stavka) < KoloneLabela.size() ? "Labela" + KoloneLabela[size_t(stavka)] : String();
    if (lista == lboxSumpolja)
        return "SumPolje" + tekst;
    if (lista == lboxTekstpolja)
        return "TekstPolje" + IntToStr(stavka);
    if (lista == lboxParametri)
        return "Param" + tekst;
    return tekst;
}

void TLayoutForm::ListaClick(TObject *Sender)
{
    auto *lista = static_cast<TCheckListBox *>(Sender);
    const int stavka = lista->ItemIndex();
    if (stavka < 0)
        return;
    // The old selection is cleared before the lookup: NadjiKontrolu shows properties and saves
    // colours only with an empty selection. The marker colour follows once the colours are saved.
    isprazniSelekciju();
    const String ime = imeKontrole(lista, stavka);
    const bool nadjena = NadjiKontrolu(ime);
    if (TrenutnaKontrola)
        Selekcija.push_back(TrenutnaKontrola);
    PostaviBojuMarkera();
    if (nadjena) {
        TPRCustomControl *k = kontrola(ime);
        // Guards the segment box, so that setting its index is not taken for an edit.
        prikazujem_ = true;
        cboxSegmentizapolja->SetItemIndex(
            cboxSegmentizapolja->Items()->IndexOf(k->Band() ? k->Band()->Hint() : String()));
        prikazujem_ = false;
        // The tick decides whether the control shows, and a click that merely selects the entry
        // applies it as well.
        k->SetEnabled(lista->Checked(stavka));
        k->SetVisible(lista->Checked(stavka));
    }
    if (lista == lboxLabelepolja)
        editLabela->SetText(nadjena ? kontrola(ime)->Caption() : String());
    if (lista == lboxTekstpolja) {
        editTekst->SetText(nadjena ? kontrola(ime)->Caption() : String());
        DodavanjeTekstPolja = false;
        btnDodajTekst->SetEnabled(true);
    }
}

void TLayoutForm::ListaClickCheck(TObject *Sender)
{
    auto *lista = static_cast<TCheckListBox *>(Sender);
    const int stavka = lista->ItemIndex();
    if (stavka < 0)
        return;
    if (TPRCustomControl *k = kontrola(imeKontrole(lista, stavka))) {
        k->SetEnabled(lista->Checked(stavka));
        k->SetVisible(lista->Checked(stavka));
    }
}

// Goes from a pressed control back to its list entry: the hint names the tab, and the tab tells
// how to read the entry from the name. It ends in ListaClick, which makes the control the sole
// selection.
void TLayoutForm::PostaviPrikazKontrole(TPRCustomControl *k)
{
    int kartica = -1;
    for (int i = 0; i < TC->Tabs()->Count(); ++i)
        if (TC->Tabs()->Strings(i) == k->Hint())
            kartica = i;
    TCheckListBox *lista = listaKartice(kartica);
    if (!lista)
        return;
    TC->SetTabIndex(kartica);
    TCChange(TC);
    const String ime = k->Name();
    int stavka = -1;
    switch (kartica) {
    case 4: stavka = lista->Items()->IndexOf(static_cast<TPRDBText *>(k)->DataField()); break;
    // Copy counts from 1, so 9 skips the eight letters of "SumPolje"; likewise 7 skips "Labela"
    // and 6 skips "Param".
    case 5: stavka = lista->Items()->IndexOf(Copy(ime, 9, Length(ime))); break;
    case 6: {
        const auto it = std::find(KoloneLabela.begin(), KoloneLabela.end(), Copy(ime, 7, Length(ime)));
        stavka = it == KoloneLabela.end() ? -1 : int(it - KoloneLabela.begin());
        break;
    }
    case 7: stavka = lista->Items()->IndexOf(ime); break;
    case 8:
        // "TekstPolje12" gives entry 12. A name without that prefix is looked up by its caption,
        // and a suffix that is not a number gives -1, which stops below.
        stavka = Pos("TekstPolje", ime) > 0 ? StrToIntDef(Copy(ime, Pos("TekstPolje", ime) + 10, Length(ime)), -1)
                                            : lista->Items()->IndexOf(k->Caption());
        break;
    default: stavka = lista->Items()->IndexOf(Copy(ime, 6, Length(ime))); break;
    }
    if (stavka < 0 || stavka >= lista->Items()->Count())
        return;
    lista->SetItemIndex(stavka);
    ListaClick(lista);
}

bool TLayoutForm::LeftButtonDown(TControl *control, int x, int y)
{
    // A report control has no window of its own: the press comes to its band.
    if (auto *band = dynamic_cast<TPRBand *>(control)) {
        const std::vector<TPRCustomControl *> kontrole = band->PRControls();
        // Searched from the last control back, so that of overlapping ones the later in the band's
        // list is taken. The call repeats with coordinates relative to that control.
        for (auto k = kontrole.rbegin(); k != kontrole.rend(); ++k) {
            const TRect r = (*k)->BoundsRect();
            if ((*k)->Visible() && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
                return LeftButtonDown(*k, x - r.Left, y - r.Top);
        }
    }
    if (auto *k = dynamic_cast<TPRCustomControl *>(control); k && k->Band()) {
        // Noted before the selection changes, as the steps below depend on the state at the moment
        // of the press.
        const bool bilaIzabrana = sadrzi(Selekcija, k);
        const bool shift = ShiftPritisnut();
        // Pressing a control that is already selected keeps the group, so the group can be
        // dragged.
        if (!shift && !Selekcija.empty() && !bilaIzabrana)
            isprazniSelekciju();
        PritisnutaKontrola = k;
        Vucenje = true;
        // Must come before the control joins the selection; otherwise its properties would not be
        // shown.
        NadjiKontrolu(k->Name());
        if (!bilaIzabrana) {
            Selekcija.push_back(k);
        } else if (shift) {
            // Shift on a selected control takes it out. It needs its colours back here, because
            // later repainting covers the selected controls alone, and no drag starts.
            k->SetColor(SacuvanaBoja);
            k->Font()->SetColor(SacuvanaBojaFonta);
            Selekcija.erase(std::find(Selekcija.begin(), Selekcija.end(), k));
            Vucenje = false;
        }
        // The offsets of every selected control from the press point, in its band.
        const TPoint ekran = k->ClientToScreen(TPoint(x, y));
        PomaciX.assign(Selekcija.size(), 0);
        PomaciY.assign(Selekcija.size(), 0);
        for (size_t i = 0; i < Selekcija.size(); ++i) {
            const TPoint p = k->Parent()->ScreenToClient(ekran);
            // A press at 130 in the band on a control whose left is 100 stores 30; with the
            // pointer at 150, the control goes to 120.
            PomaciX[i] = p.X - Selekcija[i]->Left();
            PomaciY[i] = p.Y - Selekcija[i]->Top();
        }
        vuce_ = Vucenje;
        // A plain press on a new control opens its tab. The selection is rebuilt there but again
        // holds this one control, so the offsets above still fit.
        if (!bilaIzabrana && !shift)
            PostaviPrikazKontrole(k);
        PostaviBojuMarkera();
        return true;
    }
    if (auto *band = dynamic_cast<TPRBand *>(control)) {
        ZavrsiSelekciju();
        TC->SetTabIndex(2);
        TCChange(TC);
        const std::vector<TPRBand *> bandovi = PR->Bands();
        const auto it = std::find(bandovi.begin(), bandovi.end(), band);
        // The position in PR->Bands() serves as the index, so the segment box has to list the
        // bands in that same order.
        cboxSegment->SetItemIndex(it == bandovi.end() ? -1 : int(it - bandovi.begin()));
        prikaziBand(band);
        return true;
    }
    if (control == PR) {
        ZavrsiSelekciju();
        TC->SetTabIndex(1);
        TCChange(TC);
        return true;
    }
    // False tells the caller that the press was not handled here.
    return false;
}

bool TLayoutForm::LeftMouseMove(TControl *control, int x, int y)
{
    if (!Vucenje || Selekcija.empty() || !control)
        return false;
    // Goes through screen coordinates, because the message may come from another control than the
    // dragged one, and positions count from the parent band.
    const TPoint ekran = control->ClientToScreen(TPoint(x, y));
    const int sx = AltPritisnut() ? KorakPomjeranja : 1;
    const int sy = CtrlPritisnut() ? KorakPomjeranja : 1;
    for (size_t i = 0; i < Selekcija.size() && i < PomaciX.size(); ++i) {
        TPRCustomControl *k = Selekcija[i];
        if (!k->Parent())
            continue;
        const TPoint p = k->Parent()->ScreenToClient(ekran);
        // GB1's Tag holds the chosen anchor, 1 to 9. Without Alt or Ctrl the step is 1 and the
        // control follows the pointer exactly.
        const TPoint novi =
            PolozajPoSidru(GB1->Tag, p.X - PomaciX[i], p.Y - PomaciY[i], k->Width(), k->Height(), sx, sy);
        k->SetBounds(novi.X, novi.Y, k->Width(), k->Height());
    }
    // The position boxes follow the drag of a single control; with several there is no one
    // position to show.
    if (Selekcija.size() == 1) {
        prikazujem_ = true;
        seLijevo->SetValue(Selekcija[0]->Left());
        seVrh->SetValue(Selekcija[0]->Top());
        prikazujem_ = false;
    }
    return true;
}

// Ends the drag but keeps the selection. A release without a drag in progress is reported as not
// handled.
bool TLayoutForm::LeftButtonUp(TControl *, int, int)
{
    if (!Vucenje || !vuce_)
        return false;
    Vucenje = false;
    vuce_ = false;
    return true;
}
