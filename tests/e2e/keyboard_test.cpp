// The lock keys as the X server holds them: the status bar's CAP and NUM follow the keyboard
// even when the keys were pressed while another program had it.
#include "desktop.h"

#include "platform/testkit/uiapp.h"
#include "platform/ui/keyboard.h"
#include "shell/Main.h"

#include <gtest/gtest.h>

using namespace e2e;

TEST(Keyboard, StatusBarShowsTheLocksTheServerHolds)
{
    display();
    testkit::uiApplication();
    TGlavnaApForm frame(nullptr);  // never shown: no key reaches it
    struct Lock {
        const char *key, *shown;
        int panel;
        std::optional<bool> TLockState::*state;
    } locks[] = {{"Caps_Lock", "CAP", 4, &TLockState::CapsLock}, {"Num_Lock", "NUM", 5, &TLockState::NumLock}};
    for (const Lock &lock : locks) {
        for (int press = 0; press < 2; ++press) {
            const std::optional<bool> before = GetLockState().*lock.state;
            ASSERT_TRUE(before.has_value()) << lock.key << ": the server tells";
            keys({lock.key});
            const std::optional<bool> after = GetLockState().*lock.state;
            EXPECT_EQ(after, !*before) << lock.key;
            frame.UpdateKeyStatus();
            EXPECT_EQ(frame.StatusBar->Panels(lock.panel)->Text(), String(*after ? lock.shown : "")) << lock.key;
        }
    }
}
