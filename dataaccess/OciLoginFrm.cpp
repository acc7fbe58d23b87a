/*
 * Shows one shared dialog that either asks for the login data of a database or, when the password
 * has expired, for a new one. ShowLoginDialog drives it: Prepare fills the controls from the
 * database and picks the page, the modal loop runs, and Accept writes the entries back only after
 * OK. Login profiles are kept as registry keys under the current user, named by service and user.
 * Prepare must come first, as the other methods work on the database it stores.
 */
#include "dataaccess/OciLoginFrm.h"

#include "dataaccess/OciDialogParts.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"

namespace {

// Built on first request by OciLoginFrm, owned by Application and reused for every later login.
TOciLoginFrm *loginForm = nullptr;

// The two pages share the top of the form; the buttons stand in a strip below the page shown.
constexpr int formWidth = 300;
// 64 + 28 + 28 + 28 = 148, the heights of the rows built in the constructor; a change to one needs
// the other.
constexpr int loginPageHeight = 148;        // four rows: user and password, service, mode, profile
constexpr int newPasswordPageHeight = 118;  // two lines of text and two edits
constexpr int buttonStripHeight = 40;

// Rows stack from the top in the order of their tops; a hidden row gives up its place.
TPanel *row(TWinControl *parent, int top, int height)
{
    auto *panel = PlaceControl<TPanel>(parent, 0, top, parent->Width(), height);
    panel->SetBevelOuter(bvNone);
    panel->SetAlign(alTop);
    return panel;
}

void label(TWinControl *parent, const char *caption, int top, TWinControl *focus)
{
    // An edit is 23 high and the label 17, so an offset of 3 centres the caption beside it.
    auto *text = PlaceControl<TLabel>(parent, 12, top + 3, 96, 17);
    text->SetCaption(caption);
    // The & letter in the caption moves the focus to this control.
    text->SetFocusControl(focus);
}

String profileKey(const String &name) { return String(OCIProfilesKey) + "\\" + name; }

}  // namespace

// Upper case makes the name independent of how the user typed it: "orcl" and "app" give "ORCL -
// APP". Accept saves under this name and Prepare looks it up, so both must build it here.
String OCIProfileName(const String &service, const String &user) { return AnsiUpperCase(service + " - " + user); }

TOciLoginFrm::TOciLoginFrm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Oracle8 Prijava");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(formWidth);
    SetClientHeight(loginPageHeight + buttonStripHeight);

    tbshtLogin = PlaceControl<TPanel>(this, 0, 0, formWidth, loginPageHeight);
    tbshtLogin->SetBevelOuter(bvNone);
    tbshtLogin->SetCaption("Prijava");
    pnlStd = row(tbshtLogin, 0, 64);
    edtUserName = PlaceControl<TEdit>(pnlStd, 110, 8, 178, 23);
    label(pnlStd, "&Korisnik :", 8, edtUserName);
    edtPassword = PlaceControl<TEdit>(pnlStd, 110, 36, 178, 23);
    edtPassword->SetPasswordChar(u'*');
    label(pnlStd, "&Lozinka :", 36, edtPassword);
    pnlService = row(tbshtLogin, 64, 28);
    cmbbxService = PlaceControl<TComboBox>(pnlService, 110, 2, 178, 23);
    label(pnlService, "&Service :", 2, cmbbxService);
    pnlAuthMode = row(tbshtLogin, 92, 28);
    cmbbxAuthMode = PlaceControl<TComboBox>(pnlAuthMode, 110, 2, 178, 23);
    cmbbxAuthMode->SetStyle(csDropDownList);
    // The position in this list is used as the TOCIAuthentMode value in Prepare and Accept, so the
    // order must follow that enum.
    for (const char *mode : {"Default", "SysDBA", "SysOPER"})
        cmbbxAuthMode->Items()->Add(mode);
    label(pnlAuthMode, "&Način :", 2, cmbbxAuthMode);
    pnlProfile = row(tbshtLogin, 120, 28);
    cmbbxProfile = PlaceControl<TComboBox>(pnlProfile, 110, 2, 152, 23);
    // Runs for typed text as well as a choice from the list; LoadProfile ignores names that have
    // no key.
    cmbbxProfile->OnChange = [this](TObject *) { LoadProfile(cmbbxProfile->Text()); };
    label(pnlProfile, "P&rofile :", 2, cmbbxProfile);
    spdbttnDelProfile = PlaceControl<TSpeedButton>(pnlProfile, 266, 2, 22, 23);
    spdbttnDelProfile->SetCaption("-");
    spdbttnDelProfile->OnClick = [this](TObject *) { DeleteProfile(); };

    // Lies over the login page at the same place; Prepare shows one of the two.
    tbshtNewPassword = PlaceControl<TPanel>(this, 0, 0, formWidth, newPasswordPageHeight);
    tbshtNewPassword->SetBevelOuter(bvNone);
    tbshtNewPassword->SetVisible(false);
    auto *expired = PlaceControl<TLabel>(tbshtNewPassword, 12, 8, 276, 17);
    expired->SetCaption("Vaša lozinka je istekla, molim promijenite je.");
    auto *twice = PlaceControl<TLabel>(tbshtNewPassword, 12, 28, 276, 17);
    twice->SetCaption("Novu lozinku je potrebno utipkati i u polje provjera.");
    edtNewPassword = PlaceControl<TEdit>(tbshtNewPassword, 150, 56, 138, 23);
    edtNewPassword->SetPasswordChar(u'*');
    label(tbshtNewPassword, "&Nova lozinka :", 56, edtNewPassword);
    edtVerify = PlaceControl<TEdit>(tbshtNewPassword, 150, 86, 138, 23);
    edtVerify->SetPasswordChar(u'*');
    auto *verifyLabel = PlaceControl<TLabel>(tbshtNewPassword, 12, 89, 136, 17);
    verifyLabel->SetCaption("&Provjera nove lozinke :");
    verifyLabel->SetFocusControl(edtVerify);
    edtNewPassword->OnChange = [this](TObject *) { checkNewPassword(); };
    edtVerify->OnChange = [this](TObject *) { checkNewPassword(); };

    const int buttonTop = loginPageHeight + 8;
    btnOk = PlaceControl<TButton>(this, 126, buttonTop, 80, 25);
    btnOk->SetCaption("OK");
    btnOk->SetHint("Uredu (Enter)");
    btnOk->SetDefault(true);
    btnOk->SetModalResult(mrOk);
    btnCancel = PlaceControl<TButton>(this, 210, buttonTop, 80, 25);
    btnCancel->SetCaption("Odustani");
    btnCancel->SetHint("Odustani (Esc)");
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(mrCancel);
    // Distances from the right and bottom edges, taken while the form has its login size. OK at
    // left 126, top 156 in a 300 by 188 area gives 174 and 32.
    for (TButton *button : {btnOk, btnCancel})
        FButtonDistances.push_back({ClientWidth() - button->Left(), ClientHeight() - button->Top()});
    OnResize = [this](TObject *) { placeButtons(); };
}

void TOciLoginFrm::placeButtons()
{
    // The same order as in the constructor's loop, since the distances are matched by index.
    TButton *buttons[] = {btnOk, btnCancel};
    for (size_t i = 0; i < FButtonDistances.size(); ++i)
        buttons[i]->SetBounds(ClientWidth() - FButtonDistances[i].X, ClientHeight() - FButtonDistances[i].Y,
                              buttons[i]->Width(), buttons[i]->Height());
}

// The field's enum value is a bit number in LoginFields: value 2 tests mask 4.
bool TOciLoginFrm::hasField(TOCILoginField field) const { return FDatabase->LoginFields & (1u << field); }

void TOciLoginFrm::Prepare(TOCIDatabase *database, bool loginMode)
{
    FDatabase = database;
    // Resized only when the mode changes, or each showing would add the difference again. With
    // heights 148 and 118 the form shrinks by 30 to 158, and OK moves to 158 - 32 = 126, again 8
    // below the page.
    if (loginMode != FLoginMode) {
        // the login page is the taller one: the form grows or shrinks by the difference
        const int offset = tbshtLogin->Height() - tbshtNewPassword->Height();
        SetClientHeight(ClientHeight() + (loginMode ? offset : -offset));
        placeButtons();
    }
    FLoginMode = loginMode;
    pnlService->SetVisible(hasField(lfService));
    pnlAuthMode->SetVisible(hasField(lfMode));
    pnlProfile->SetVisible(hasField(lfProfile));
    edtUserName->SetText(database->GetUserName());
    edtPassword->SetText(database->GetPassword());
    if (hasField(lfService)) {
        cmbbxService->Items()->Clear();
        TOCIDatabase::ListTNSAliases(cmbbxService->Items());
        cmbbxService->SetText(database->GetServerName());
    }
    if (hasField(lfMode))
        cmbbxAuthMode->SetItemIndex(int(database->GetAuthentMode()));
    if (hasField(lfProfile)) {
        cmbbxProfile->Items()->Clear();
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        if (registry.OpenKeyReadOnly(OCIProfilesKey))
            registry.GetKeyNames(cmbbxProfile->Items());
        // IndexOf gives -1 when the database's service and user have no saved profile, which
        // leaves nothing selected.
        cmbbxProfile->SetItemIndex(
            cmbbxProfile->Items()->IndexOf(OCIProfileName(database->GetServerName(), database->GetUserName())));
    }
    for (TWinControl *control : {static_cast<TWinControl *>(edtUserName), static_cast<TWinControl *>(edtPassword),
                                 static_cast<TWinControl *>(cmbbxService), static_cast<TWinControl *>(cmbbxAuthMode),
                                 static_cast<TWinControl *>(cmbbxProfile)})
        control->SetEnabled(loginMode);
    edtNewPassword->SetEnabled(!loginMode);
    edtVerify->SetEnabled(!loginMode);
    edtNewPassword->SetText(String());
    edtVerify->SetText(String());
    tbshtLogin->SetVisible(loginMode);
    tbshtNewPassword->SetVisible(!loginMode);
    // For a new password both edits have just been emptied, so OK starts disabled until
    // checkNewPassword finds them filled and equal.
    btnOk->SetEnabled(loginMode);
    if (!loginMode)
        checkNewPassword();
}

// Tests FLoginMode because the edits' OnChange also fires when Prepare clears them, and the login
// page's OK must not be disabled by that.
void TOciLoginFrm::checkNewPassword()
{
    if (!FLoginMode)
        btnOk->SetEnabled(!edtNewPassword->Text().IsEmpty() && edtNewPassword->Text() == edtVerify->Text());
}

void TOciLoginFrm::Accept()
{
    // A password change touches neither the other login data nor the saved profiles.
    if (!FLoginMode) {
        FDatabase->ChangePassword(edtNewPassword->Text());
        return;
    }
    FDatabase->SetUserName(edtUserName->Text());
    FDatabase->SetPassword(edtPassword->Text());
    if (hasField(lfService))
        FDatabase->SetServerName(cmbbxService->Text());
    // ItemIndex is -1 with nothing selected; max turns that into 0, the "Default" entry.
    if (hasField(lfMode))
        FDatabase->SetAuthentMode(TOCIAuthentMode(std::max(0, cmbbxAuthMode->ItemIndex())));
    if (!hasField(lfProfile))
        return;
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    // Creates the key if it is new, or overwrites the profile of the same service and user. On
    // failure only the profile is lost: the database already has its values.
    if (!registry.OpenKey(profileKey(OCIProfileName(cmbbxService->Text(), edtUserName->Text())), true))
        return;
    registry.WriteString("UserName", edtUserName->Text());
    // a password in clear text in the registry is readable by anyone at the workstation
    registry.DeleteValue("Password");
    registry.WriteString("ServerName", cmbbxService->Text());
    if (hasField(lfMode))
        registry.WriteInteger("AuthentMode", std::max(0, cmbbxAuthMode->ItemIndex()));
}

void TOciLoginFrm::LoadProfile(const String &name)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (name.IsEmpty() || !registry.OpenKeyReadOnly(profileKey(name)))
        return;
    edtUserName->SetText(registry.ReadString("UserName"));
    // Profiles hold no password, and one typed for another user must not stay beside the loaded
    // name.
    edtPassword->SetText(String());
    cmbbxService->SetText(registry.ReadString("ServerName"));
    // Accept writes this value only when the mode was offered, so a profile may lack it; the
    // current choice then stays.
    if (registry.ValueExists("AuthentMode"))
        cmbbxAuthMode->SetItemIndex(registry.ReadInteger("AuthentMode"));
}

void TOciLoginFrm::DeleteProfile()
{
    // Taken from the selected item, not the typed text: without a selection nothing is deleted.
    // The user, password and service edits keep their contents.
    const int index = cmbbxProfile->ItemIndex();
    if (index < 0)
        return;
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.DeleteKey(profileKey(cmbbxProfile->Items()->Strings(index)));
    cmbbxProfile->Items()->Delete(index);
    cmbbxProfile->SetItemIndex(-1);
}

// True means only that the user pressed OK and the entries were taken over; connecting is left to
// the caller. An exception from Accept, such as a refused password change, passes through to the
// caller.
bool ShowLoginDialog(TOCIDatabase *database, bool loginMode)
{
    // Called for its effect: it makes sure loginForm exists before the next line uses it.
    OciLoginFrm();
    loginForm->Prepare(database, loginMode);
    const bool confirmed = loginForm->ShowModal() == mrOk;
    if (confirmed)
        loginForm->Accept();
    // Lets waiting messages, such as repaints of the area the dialog covered, be handled before
    // the caller goes on.
    Application->ProcessMessages();
    return confirmed;
}

TOciLoginFrm *OciLoginFrm()
{
    if (!loginForm)
        loginForm = Construct<TOciLoginFrm>(Application);
    return loginForm;
}
