/*
 * Runs a small status window with a cancel button, either modal through ShowModalDialog or
 * modeless. In the modeless case SetVisible disables the active form, and enableDisabledForm
 * undoes that on hiding or destruction. Status texts pass from SetStatusText through the
 * StatusChanged hook to the label of the derived class. A one-shot timer ends a modal showing with
 * mrOk, while the button ends it with mrCancel.
 */
#include "reportengine/repCDlg.h"

#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"

TRepCustomCancelDialog::TRepCustomCancelDialog(TComponent *AOwner) : TRepForm(AOwner), closeTimer_(new TTimer(this))
{
    closeTimer_->SetEnabled(false);
    closeTimer_->SetInterval(10);
    closeTimer_->OnTimer = [this](TObject *) {
        // Stopped first, so one start gives one tick and a later showing is not closed by a
        // leftover one.
        closeTimer_->SetEnabled(false);
        SetModalResult(mrOk);
    };
}

TRepCustomCancelDialog::~TRepCustomCancelDialog() { enableDisabledForm(); }

void TRepCustomCancelDialog::SetStatusText(const String &Value)
{
    statusText_ = Value;
    StatusChanged();
}

void TRepCustomCancelDialog::StartCloseTimer() { closeTimer_->SetEnabled(true); }

TModalResult TRepCustomCancelDialog::ShowModalDialog()
{
    // Set before showing, because SetVisible disables another form only while this flag is false.
    modal_ = true;
    return ShowModal();
}

void TRepCustomCancelDialog::SetVisible(bool visible)
{
    if (visible && !modal_ && !Visible() && !disabledForm_) {
        // Taken before the base call shows the dialog, since afterwards the dialog itself may be
        // the active form.
        disabledForm_ = Screen->ActiveForm();
        if (disabledForm_ == this)
            disabledForm_ = nullptr;
        if (disabledForm_)
            disabledForm_->SetEnabled(false);
    }
    TRepForm::SetVisible(visible);
    if (!visible)
        enableDisabledForm();
}

void TRepCustomCancelDialog::enableDisabledForm()
{
    TCustomForm *form = disabledForm_;
    if (!form)
        return;
    // Cleared before the calls below, so a second call, such as the destructor's after a hide,
    // returns at once.
    disabledForm_ = nullptr;
    form->SetEnabled(true);
    // Focus goes back only if the dialog still holds it; a form the user has since activated keeps
    // it.
    if (form->CanFocus() && Screen->ActiveForm() == this)
        form->SetFocus();
}

TRepCancelDialog::TRepCancelDialog(TComponent *AOwner) : TRepCustomCancelDialog(AOwner)
{
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(320);
    SetClientHeight(96);
    StatusLabel = new TLabel(this);
    StatusLabel->SetParent(this);
    StatusLabel->SetAutoSize(false);
    StatusLabel->SetAlignment(taCenter);
    StatusLabel->SetWordWrap(true);
    StatusLabel->SetCursor(crHourGlass);
    StatusLabel->SetBounds(8, 12, ClientWidth() - 16, 40);
    CancelButton = new TButton(this);
    CancelButton->SetParent(this);
    CancelButton->SetCancel(true);
    CancelButton->SetBounds(0, 60, 75, 25);
    CancelButton->SetModalResult(mrCancel);
    CancelButton->OnClick = [this](TObject *) {
        fire(OnCancel, this);
        Close();
    };
    // Closing frees the dialog, so a pointer to it must not be used afterwards.
    OnClose = [](TObject *, TCloseAction &Action) { Action = caFree; };
    LanguageChanged();
}

void TRepCancelDialog::LanguageChanged()
{
    CancelButton->SetCaption(Text(5));
    SetCaption(Text(24));
    // The width must be set before Left is derived from it. A caption 40 wide gives a button 70
    // wide, and in a form 330 wide Left becomes (330 - 70) / 2 = 130.
    CancelButton->SetWidth(Canvas()->TextWidth(CancelButton->Caption()) + 30);
    CancelButton->SetLeft((Width() - CancelButton->Width()) / 2);
}

void TRepCancelDialog::Activate()
{
    // AllowCancel is read at activation, so it has to be set before the dialog is shown.
    CancelButton->SetEnabled(AllowCancel);
    TRepCustomCancelDialog::Activate();
}

void TRepCancelDialog::StatusChanged() { StatusLabel->SetCaption(StatusText()); }
