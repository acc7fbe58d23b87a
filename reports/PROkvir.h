#pragma once
// "Dizajn okvira": edits the frame of a report, band or report control in place. Every change
// goes to the frame at once and stays; there is no cancel. The dialog is not modal: it closes
// itself, and is freed, as soon as another window takes the activation.

#include "banded/PRFrame.h"
#include "platform/ui/form.h"

#include <functional>

class TCheckBox;
class TColorDialog;
class TComboBox;
class TIsticanjeFokusa;
class TPanel;
class TSpinEdit;

class TPROkvirForm : public TForm {
public:
    explicit TPROkvirForm(TComponent *AOwner);
    ~TPROkvirForm() override;

    // Shows the frame and edits it from then on. The frame is the caller's and must outlive the
    // dialog; promjena runs after each change (the owner repaints).
    void UrediOkvir(TPRFrame &frame, std::function<void()> promjena);

    TPanel *stBoja;
    TComboBox *cmboStil;
    TSpinEdit *Debljina;
    TCheckBox *cbLijevo, *cbVrh, *cbDesno, *cbDno;
    TColorDialog *CD1;

    void stBojaDblClick(TObject *Sender);
    void cmboStilChange(TObject *Sender);
    void DebljinaChange(TObject *Sender);
    void IviceClick(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

private:
    void promijenjen();
    TPRFrame *frame_ = nullptr;
    std::function<void()> promjena_;
    TIsticanjeFokusa *isticanje_;
};

// Shows the frame editor on the frame and returns at once.
TPROkvirForm *EditFrame(TPRFrame &frame, std::function<void()> promjena = {});
