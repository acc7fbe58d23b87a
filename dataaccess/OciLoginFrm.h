#pragma once
// The login dialog: user, password, service and mode for a connection, named login profiles
// in the registry, and a second page that changes an expired password. A profile keeps user,
// service and mode only: a password is never written to the registry.

#include "dataaccess/OciDB.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"

#include <vector>

// The key under HKEY_CURRENT_USER that holds one subkey per profile.
inline constexpr const char *OCIProfilesKey = "\\Software\\Razi-Diz\\OCIKit\\OCIProfiles";

class TOciLoginFrm : public TForm {
public:
    explicit TOciLoginFrm(TComponent *AOwner);

    TPanel *tbshtLogin;
    TPanel *pnlStd;
    TEdit *edtUserName;
    TEdit *edtPassword;
    TPanel *pnlService;
    TComboBox *cmbbxService;
    TPanel *pnlAuthMode;
    TComboBox *cmbbxAuthMode;
    TPanel *pnlProfile;
    TComboBox *cmbbxProfile;
    TSpeedButton *spdbttnDelProfile;
    TPanel *tbshtNewPassword;
    TEdit *edtNewPassword;
    TEdit *edtVerify;
    TButton *btnOk;
    TButton *btnCancel;

    // Fills the dialog from the connection for a login or for a password change.
    void Prepare(TOCIDatabase *database, bool loginMode);
    // Writes the confirmed dialog back: the connection's properties and the profile, or the
    // new password.
    void Accept();
    void LoadProfile(const String &name);
    void DeleteProfile();

private:
    void checkNewPassword();
    bool hasField(TOCILoginField field) const;
    // Both buttons keep their distance from the bottom-right corner.
    void placeButtons();

    TOCIDatabase *FDatabase = nullptr;
    bool FLoginMode = true;
    std::vector<TPoint> FButtonDistances;  // btnOk, btnCancel: from the right and the bottom
};

// The profile name of a service and a user: "SERVICE - USER" in upper case.
String OCIProfileName(const String &service, const String &user);
// True when the operator confirmed.
bool ShowLoginDialog(TOCIDatabase *database, bool loginMode);
// The one dialog, created on first use.
TOciLoginFrm *OciLoginFrm();
