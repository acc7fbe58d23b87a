#pragma once
// The cancel dialog: shown while a server call in non-blocking mode runs long; its button and
// the Escape key break the call of the connection that showed it.

#include "dataaccess/OciDB.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"

class TOciBreakFrm : public TForm {
public:
    explicit TOciBreakFrm(TComponent *AOwner);

    TButton *BreakBtn;
    TOCIDatabase *Database = nullptr;

private:
    void breakCall();
};

void ShowCancelDialog(TOCIDatabase *database);
void HideCancelDialog();
// The dialog, none before it was first shown.
TOciBreakFrm *OciBreakFrm();

// Puts the layer's dialogs behind the connection's user-interface hooks, and routes the errors
// the layer shows to the application's exception handler.
void InstallOCIDialogs();
