#pragma once
// The Oracle error dialog: installed as the application's exception handler, it shows an
// EOCINativeError with every one of its error records (code, object and text, stepped with
// Back and Next); any other exception, and one raised while the dialog is open, goes to the
// handler it replaced.

#include "dataaccess/OciErrors.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"

class TOciErrorFrm : public TForm {
public:
    explicit TOciErrorFrm(TComponent *AOwner);

    TLabel *ErrorText;
    TPanel *DetailsPanel;
    TLabel *NativeLabel;
    TEdit *NativeResult;
    TLabel *ObjectLabel;
    TEdit *ServerObject;
    TMemo *DbMessageText;
    TButton *BackBtn;
    TButton *NextBtn;
    TPanel *ButtonPanel;
    TButton *OKBtn;
    TButton *DetailsBtn;

    // Shows the exception modally; returns when the operator closes the dialog.
    void ShowError(EOCINativeError &error);
    bool DetailsShown() const { return FDetailsShown; }
    void SetDetailsShown(bool value);
    void ShowRecord(int index);
    int RecordIndex() const { return FIndex; }
    bool Showing() const { return FError != nullptr; }

    // The application's handler while the dialog is installed.
    void HandleException(TObject *sender, Exception &e);
    TExceptionEvent PreviousHandler;

private:
    void formResized();

    EOCINativeError *FError = nullptr;
    int FIndex = 0;
    int FFullHeight = 0;
    String FDetailsCaption;
    bool FDetailsShown = true;
    bool FToggling = false;
    int FLastWidth = 0;
};

// Creates the dialog once and puts it in front of the application's exception handler.
void InstallErrorDialog();
// Restores the previous handler and frees the dialog.
void RemoveErrorDialog();
// The installed dialog, none before InstallErrorDialog.
TOciErrorFrm *OciErrorFrm();
