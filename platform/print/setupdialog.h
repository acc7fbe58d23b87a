#pragma once
// The platform's print-setup dialog: which printer, its paper and tray, and which way round.
// It goes through the platform's dialog seam (ui/dialogs.h), so tests answer it from a script:
// the answer's value names the chosen printer (empty keeps it).

#include "platform/core/object.h"
#include "platform/gfx/types.h"
#include "platform/print/devmode.h"

#include <functional>

// Places the dialog: from its size and the screen's, its top-left corner.
using TDialogPlacement = std::function<TPoint(TPoint DialogSize, TPoint ScreenSize)>;

// Starts on the printer of Names with Mode's settings. On OK answers true, Names naming the
// chosen printer and Mode holding its settings.
bool PrintSetupDialog(TDeviceNames &Names, TDeviceMode &Mode, const TDialogPlacement &Place);

// The set-up dialog as a component, centred on the screen. It starts on the default printer
// with that printer's settings; what the user set up on OK is where it starts the next time.
class TPrinterSetupDialog : public TComponent {
public:
    explicit TPrinterSetupDialog(TComponent *AOwner) : TComponent(AOwner) {}

    // True when the user pressed OK.
    bool Execute();

private:
    TDeviceNames names_;
    TDeviceMode mode_;
    bool setUp_ = false;
};
