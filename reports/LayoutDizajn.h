#pragma once
// The report layout designer's window. The main window passes it the left-button presses,
// releases and mouse moves of the client area while it is the active child, through its
// published mouse handlers.

#include "platform/ui/form.h"

class TLayoutForm : public TForm {
public:
    explicit TLayoutForm(TComponent *AOwner);

    // The control under the cursor and the position in it; true when the designer consumed
    // the message, which is then not delivered.
    virtual bool LeftButtonDown(TControl *control, int x, int y);
    virtual bool LeftButtonUp(TControl *control, int x, int y);
    virtual bool LeftMouseMove(TControl *control, int x, int y);
};
