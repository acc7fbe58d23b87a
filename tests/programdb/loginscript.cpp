/*
 * Plays a list of login attempts into the login form: a timer waits until the form is visible,
 * fills its fields from the next attempt and clicks OK or Cancel.
 */
#include "loginscript.h"

#include "platform/testkit/uiapp.h"
#include "shell/konekcija.h"

namespace programclient {

LoginScript::LoginScript(std::vector<Attempt> attempts, const char *screenshot) : attempts_(std::move(attempts))
{
    timer_.SetInterval(5);
    timer_.OnTimer = [this, screenshot](TObject *) {
        // A result already set means the last click is still closing the form, so no attempt is
        // spent on it.
        if (!KonekcijaForm || !KonekcijaForm->Visible() || KonekcijaForm->ModalResult() != mrNone)
            return;
        ++shown;
        // Cancels once the attempts run out, so the form does not wait forever.
        if (next_ >= attempts_.size()) {
            KonekcijaForm->btnCancel->Click();
            return;
        }
        const Attempt &a = attempts_[next_++];
        KonekcijaForm->UserName->SetText(a.user);
        KonekcijaForm->Password->SetText(a.password);
        KonekcijaForm->DBServer->SetText(a.server);
        if (screenshot)
            testkit::screenshot(KonekcijaForm, screenshot);
        (a.ok ? KonekcijaForm->btnOK : KonekcijaForm->btnCancel)->Click();
    };
}

}  // namespace programclient
