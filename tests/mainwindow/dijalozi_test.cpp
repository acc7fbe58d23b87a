// Escape closes each dialog that has a cancelling button, as the platform's dialogs do.
#include "shell/About.h"
#include "shell/PromLozin.h"
#include "shell/PromjeneID.h"
#include "shell/StandInForm.h"
#include "shell/ZajednickeFje.h"

#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/misc.h"

#include <gtest/gtest.h>

namespace {

STAND_IN_DIALOG(TProbniDijalog, "Probni dijalog");

// Shows the dialog modally and presses Escape once it is the active form; its modal result, or
// mrNone when Escape left it open (it is then ended, so that the test goes on). A form made
// outside the platform's construction never becomes the active form: hence Construct below.
TModalResult escape(TForm *dialog)
{
    TTimer timer(nullptr);
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&](TObject *) {
        if (++ticks > 100)
            dialog->SetModalResult(mrAbort);
        else if (Screen->ActiveForm() == dialog && dialog->Modal())
            testkit::pressKey(VK_ESCAPE);
    };
    const TModalResult result = dialog->ShowModal();
    testkit::pump();
    // the caller frees a dialog that only hides (the key change frees itself)
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) == dialog) {
            delete dialog;
            break;
        }
    return result == mrAbort ? mrNone : result;
}

TEST(Dijalozi, EscapeClosesEachDialogWithACancellingButton)
{
    testkit::uiApplication();
    KorisnickoIme = "DEVELOPER";
    EXPECT_EQ(escape(Construct<TAboutBox>(Application)), mrOk) << "O programu";
    EXPECT_EQ(escape(Construct<TPromLozinForm>(Application)), mrCancel) << "Promjena lozinke";
    // the key change and the deletion of a key's rows: the form closes (and frees itself)
    EXPECT_NE(escape(Construct<TPromjIDForm>(Application)), mrNone) << "Promjena vrijednosti ključa";
    EXPECT_NE(escape(Construct<TProbniDijalog>(Application)), mrNone) << "a dialog not yet built";
}

}  // namespace
