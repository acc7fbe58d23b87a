/*
 * Builds a login dialog in code: three rows of label and edit above a centred pair of buttons.
 * Nothing typed is checked here; the buttons only set the modal result, and the entries stay
 * readable in the edits.
 */
#include "shell/konekcija.h"

TKonekcijaForm *KonekcijaForm = nullptr;

TKonekcijaForm::TKonekcijaForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("KonekcijaForm");
    SetCaption("Identifikacija korisnika");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(329);
    SetClientHeight(171);
    SetMinTrackSize(335, 225);

    // The first two members refer to the form's own pointers, so creating a row's controls also
    // sets Label1, UserName and the rest. Code that uses those edits must therefore come after the
    // loop.
    const struct {
        TLabel *&label;
        TEdit *&edit;
        const char *caption, *name;
    } rows[] = {
        {Label1, UserName, "Korisničko ime", "UserName"},
        {Label2, Password, "Korisnička lozinka", "Password"},
        {Label3, DBServer, "Ime servera baze", "DBServer"},
    };
    int top = 20;
    for (const auto &row : rows) {
        row.label = new TLabel(this);
        row.label->SetParent(this);
        row.label->SetCaption(row.caption);
        row.label->SetBounds(16, top + 4, 120, 16);
        row.edit = new TEdit(this);
        row.edit->SetName(row.name);
        row.edit->SetParent(this);
        row.edit->SetBounds(144, top, 168, 24);
        row.label->SetFocusControl(row.edit);
        // The rows start at 20, 56 and 92, so the last edit ends at 116, above the button panel
        // that begins at 123.
        top += 36;
    }
    Password->SetPasswordChar(u'*');

    OKCancelPanel = new TPanel(this);
    OKCancelPanel->SetName("OKCancelPanel");
    OKCancelPanel->SetParent(this);
    OKCancelPanel->SetAlign(alBottom);
    OKCancelPanel->SetHeight(48);
    OKCancelPanel->SetBevelOuter(bvNone);
    LeteciPanel = new TPanel(OKCancelPanel);
    LeteciPanel->SetName("LeteciPanel");
    LeteciPanel->SetParent(OKCancelPanel);
    LeteciPanel->SetBevelOuter(bvNone);
    LeteciPanel->SetBounds(0, 8, 184, 32);

    btnOK = new TButton(this);
    btnOK->SetName("btnOK");
    btnOK->SetParent(LeteciPanel);
    btnOK->SetCaption("Prihvati");
    btnOK->SetDefault(true);
    btnOK->SetModalResult(mrOk);
    btnOK->SetBounds(0, 0, 88, 28);
    btnCancel = new TButton(this);
    btnCancel->SetName("btnCancel");
    btnCancel->SetParent(LeteciPanel);
    btnCancel->SetCaption("Poništi");
    // Escape presses this button, as Enter presses btnOK.
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetBounds(96, 0, 88, 28);

    OnResize = [this](TObject *sender) { FormResize(sender); };
    // The handler was attached only now, so earlier size changes moved nothing; this call does the
    // first centring. At a width of 329 the 184 wide group starts at 72.
    FormResize(this);
    SetActiveControl(UserName);
}

void TKonekcijaForm::FormResize(TObject *)
{
    LeteciPanel->SetLeft((OKCancelPanel->Width() - LeteciPanel->Width()) / 2);
}
