#pragma once
// TSpinButton: a pair of small up and down arrow buttons, one above the other, for stepping a
// value that an edit beside them shows. What a step does is the program's.

#include "platform/ui/control.h"

class TSpinButton : public TWinControl {
public:
    explicit TSpinButton(TComponent *AOwner);

    // Clicks each button as the user does.
    void UpClick();
    void DownClick();

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    void boundsChanged(bool resized) override;
};
