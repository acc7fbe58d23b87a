/*
 * Builds the frame dialog and writes each change straight into the caller's frame. UrediOkvir
 * stores a pointer to the frame, loads the controls from it and only then connects their handlers;
 * each handler updates the frame and calls promijenjen, which runs the caller's callback. Losing
 * the activation closes the dialog, and closing frees it, so neither the frame nor the callback's
 * captures may go away earlier than that.
 */
#include "reports/PROkvir.h"

#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/containers.h"
#include "platform/ui/fontcolor_dialogs.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"

namespace {

// The position is the numeric TPenStyle value, since the combo's index is cast to the style and
// back. The names must stay in the order of the enumeration.
const char *const StiloviOlovke[7] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Clear", "InsideFrame"};

TCheckBox *ivica(TComponent *owner, TWinControl *parent, const char *ime, const char *caption, int left)
{
    auto *box = new TCheckBox(owner);
    box->SetName(ime);
    box->SetParent(parent);
    box->SetBounds(left, 18, 60, 17);
    box->SetCaption(caption);
    return box;
}

}  // namespace

TPROkvirForm::TPROkvirForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("PROkvirForm");
    SetCaption("Dizajn okvira");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(292);
    SetClientHeight(114);
    SetMinTrackSize(300, 140);

    NovaLabela(this, this, "Boja", 8, 8, 60);
    stBoja = new TPanel(this);
    stBoja->SetName("stBoja");
    stBoja->SetParent(this);
    stBoja->SetBounds(8, 24, 60, 21);
    stBoja->SetBevelOuter(bvLowered);
    stBoja->SetParentColor(false);
    stBoja->SetHint("Dvostruki klik za izbor boje");
    stBoja->SetShowHint(true);
    NovaLabela(this, this, "Stil", 76, 8, 100);
    cmboStil = new TComboBox(this);
    cmboStil->SetName("cmboStil");
    cmboStil->SetParent(this);
    cmboStil->SetBounds(76, 24, 120, 21);
    cmboStil->SetStyle(csDropDownList);
    for (const char *stil : StiloviOlovke)
        cmboStil->Items()->Add(stil);
    NovaLabela(this, this, "Debljina", 204, 8, 80);
    Debljina = new TSpinEdit(this);
    Debljina->SetName("Debljina");
    Debljina->SetParent(this);
    Debljina->SetBounds(204, 24, 80, 21);
    TGroupBox *ivice = NovaGrupa(this, this, "Vidljive ivice ", 8, 52, 276, 56);
    cbLijevo = ivica(this, ivice, "cbLijevo", "Lijevo", 8);
    cbVrh = ivica(this, ivice, "cbVrh", "Vrh", 76);
    cbDesno = ivica(this, ivice, "cbDesno", "Desno", 144);
    cbDno = ivica(this, ivice, "cbDno", "Dno", 212);
    CD1 = new TColorDialog(this);

    // Selects the kinds of control that take part in the focus highlighting. It is installed on
    // activation and removed on closing.
    isticanje_ = new TIsticanjeFokusa(this, [](TWinControl *c) {
        return dynamic_cast<TCustomEdit *>(c) || dynamic_cast<TMemo *>(c) || dynamic_cast<TCustomListBox *>(c) ||
               dynamic_cast<TComboBox *>(c);
    });
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

// FormClose removes the highlighting too; this call covers a dialog that is destroyed without
// being closed.
TPROkvirForm::~TPROkvirForm() { isticanje_->Ukloni(); }

void TPROkvirForm::UrediOkvir(TPRFrame &frame, std::function<void()> promjena)
{
    // Only the address is kept, and every handler writes through it.
    frame_ = &frame;
    promjena_ = std::move(promjena);
    stBoja->SetColor(frame.Color);
    // A style outside the seven names shows as no selection instead of indexing past the list.
    cmboStil->SetItemIndex(int(frame.Style) >= 0 && int(frame.Style) < 7 ? int(frame.Style) : -1);
    Debljina->SetValue(frame.Width);
    cbLijevo->SetChecked(frame.DrawLeft);
    cbVrh->SetChecked(frame.DrawTop);
    cbDesno->SetChecked(frame.DrawRight);
    cbDno->SetChecked(frame.DrawBottom);
    // Wired once the boxes show the frame: a box's click sets all four sides from the boxes.
    stBoja->OnDblClick = [this](TObject *s) { stBojaDblClick(s); };
    cmboStil->OnChange = [this](TObject *s) { cmboStilChange(s); };
    Debljina->OnChange = [this](TObject *s) { DebljinaChange(s); };
    for (TCheckBox *box : {cbLijevo, cbVrh, cbDesno, cbDno})
        box->OnClick = [this](TObject *s) { IviceClick(s); };
}

void TPROkvirForm::promijenjen()
{
    // The callback is optional: EditFrame passes an empty one by default.
    if (promjena_)
        promjena_();
}

void TPROkvirForm::stBojaDblClick(TObject *)
{
    // The colour dialog starts from the frame's present colour, and cancelling it changes nothing
    // and reports nothing.
    CD1->Color = frame_->Color;
    if (!CD1->Execute())
        return;
    frame_->Color = CD1->Color;
    stBoja->SetColor(CD1->Color);
    promijenjen();
}

void TPROkvirForm::cmboStilChange(TObject *)
{
    // With no selection there is no style to cast, so the frame keeps the one it has.
    if (cmboStil->ItemIndex() < 0)
        return;
    frame_->Style = TPenStyle(cmboStil->ItemIndex());
    promijenjen();
}

void TPROkvirForm::DebljinaChange(TObject *)
{
    // The box is empty for a moment while a number is being retyped; the old width stays until
    // there is a text again.
    if (Debljina->Text().IsEmpty())
        return;
    frame_->Width = Debljina->Value();
    promijenjen();
}

void TPROkvirForm::IviceClick(TObject *)
{
    // All four sides are copied whichever box was clicked, so the boxes must already show the
    // whole frame when this handler is connected.
    frame_->DrawLeft = cbLijevo->Checked();
    frame_->DrawTop = cbVrh->Checked();
    frame_->DrawRight = cbDesno->Checked();
    frame_->DrawBottom = cbDno->Checked();
    promijenjen();
}

void TPROkvirForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TPROkvirForm::FormDeactivate(TObject *) { Close(); }

void TPROkvirForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    // The dialog was created with new and nobody else deletes it, so closing has to free it.
    Action = caFree;
}

// The returned pointer is good only until the dialog closes, because FormClose has the form freed.
TPROkvirForm *EditFrame(TPRFrame &frame, std::function<void()> promjena)
{
    auto *forma = Construct<TPROkvirForm>(Application);
    forma->UrediOkvir(frame, std::move(promjena));
    forma->Show();
    return forma;
}
