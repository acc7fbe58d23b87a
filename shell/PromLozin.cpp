/*
 * Builds the password dialog in code and runs it modally. The accept handler compares the two
 * typed passwords, hands the new one to the open connection and sets the modal result that ends
 * the dialog. PrikaziPromjenuLozinke creates the form in the global pointer, waits for that result
 * and frees the form.
 */
#include "shell/PromLozin.h"

#include "dataaccess/OciDB.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

TPromLozinForm *PromLozinForm = nullptr;

namespace {

// Masks what is typed by default; a box meant to be readable has its mask taken off afterwards.
// The title is handed back through `label` and passes its focus on to the box.
TEdit *polje(TPromLozinForm *form, const char *name, const char *caption, int top, TLabel *&label)
{
    label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(12, top + 3, 140, 16);
    label->SetCaption(caption);
    auto *edit = new TEdit(form);
    edit->SetName(name);
    edit->SetParent(form);
    edit->SetBounds(156, top, 160, 21);
    edit->SetPasswordChar(u'*');
    label->SetFocusControl(edit);
    return edit;
}

TBitBtn *dugme(TPromLozinForm *form, const char *name, const char *caption, int left)
{
    auto *button = new TBitBtn(form);
    button->SetName(name);
    button->SetParent(form);
    button->SetBounds(left, 104, 92, 26);
    button->SetCaption(caption);
    return button;
}

}  // namespace

TPromLozinForm::TPromLozinForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("PromLozinForm");
    SetCaption("Promjena lozinke");
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    SetClientWidth(328);
    SetClientHeight(142);

    Edit3 = polje(this, "Edit3", "Operater", 12, Label3);
    Edit3->SetPasswordChar(0);
    Edit3->SetReadOnly(true);
    Edit3->SetTabStop(false);
    Edit3->SetText(KorisnickoIme);
    Edit1 = polje(this, "Edit1", "Nova lozinka ", 42, Label1);
    Edit2 = polje(this, "Edit2", "Potvrda nove lozinke", 70, Label2);
    BitBtn1 = dugme(this, "BitBtn1", "Potvrdi", 124);
    BitBtn1->OnClick = [this](TObject *s) { BitBtn1Click(s); };
    BitBtn2 = dugme(this, "BitBtn2", "Odustani", 224);
    BitBtn2->SetModalResult(mrCancel);
    BitBtn2->SetCancel(true);
    SetActiveControl(Edit1);

    // Installed on both show and activation, removed on both deactivation and close, so the
    // highlighting is in place only while this dialog is the active one.
    Isticanje = new TIsticanjeFokusa(this);
    OnShow = [this](TObject *) { Isticanje->Instaliraj(); };
    OnActivate = [this](TObject *) { Isticanje->Instaliraj(); };
    OnDeactivate = [this](TObject *) { Isticanje->Ukloni(); };
    OnClose = [this](TObject *, TCloseAction &) { Isticanje->Ukloni(); };
}

void TPromLozinForm::BitBtn1Click(TObject *)
{
    // A mismatch leaves the modal result unset, so the dialog stays open for another try.
    if (Edit1->Text() != Edit2->Text()) {
        MessageDlg("Nepravilno unesena lozinka", mtError, {mbOK});
        return;
    }
    // If this raises, neither the success message nor mrOk is reached.
    DataModule1->DBZozizoviv->ChangePassword(Edit1->Text());
    MessageDlg("Vaša lozinka je promijenjena", mtInformation, {mbOK});
    SetModalResult(mrOk);
}

void PrikaziPromjenuLozinke()
{
    // Declared before the form is created, so its destructor also runs when creation or ShowModal
    // raises; deleting a null pointer does nothing.
    struct Oslobodi {
        ~Oslobodi()
        {
            delete PromLozinForm;
            PromLozinForm = nullptr;
        }
    } oslobodi;
    Localisation->CreateLocalisedForm(PromLozinForm);
    PromLozinForm->ShowModal();
}
