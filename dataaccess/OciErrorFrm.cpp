/*
 * Shows native database errors in one modal dialog that is built in code and kept as a single
 * instance. Installing it saves the application's exception handler and puts HandleException in
 * its place, which either opens the dialog or passes the exception on. ShowError lends the
 * exception to the form for as long as the dialog is open, and ShowRecord reads the error records
 * from it. Removal has to restore the saved handler before the form is freed.
 */
#include "dataaccess/OciErrorFrm.h"

#include "dataaccess/OciDialogParts.h"
#include "platform/core/text.h"

namespace {

// Null means not installed; the install and remove functions both test it, and the handler lambda
// reads it at each call.
TOciErrorFrm *errorForm = nullptr;

// The text between the first "(" and the following ")" of the record's first line.
String serverObject(const String &text)
{
    String line = text;
    for (int i = 1; i <= line.Length(); ++i)
        if (line[i] == u'\r' || line[i] == u'\n') {
            // Only the first line is searched, so brackets in later lines of the message cannot be
            // taken for the object name.
            line = Copy(line, 1, i - 1);
            break;
        }
    const int open = Pos("(", line);
    if (open == 0)
        return String();
    // The closing bracket is searched after the opening one, so a stray ")" earlier in the line
    // does no harm. For "a (X.Y) b", open is 3, rest is "X.Y) b", close is 4, and the result is
    // "X.Y".
    const String rest = Copy(line, open + 1, line.Length());
    const int close = Pos(")", rest);
    return close == 0 ? String() : Copy(rest, 1, close - 1);
}

}  // namespace

TOciErrorFrm::TOciErrorFrm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Oracle8 Greška");
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    SetBorderIcons({});
    SetBorderStyle(bsDialog);
    SetClientWidth(460);
    SetClientHeight(330);

    ErrorText = PlaceControl<TLabel>(this, 12, 12, 436, 48);
    ErrorText->SetWordWrap(true);

    ButtonPanel = PlaceControl<TPanel>(this, 0, 64, 460, 40);
    ButtonPanel->SetBevelOuter(bvNone);
    OKBtn = PlaceControl<TButton>(ButtonPanel, 286, 8, 80, 25);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    // OK is both the default and the cancel button, so Enter and Esc close the dialog, which has
    // no border icons to close it with.
    OKBtn->SetCancel(true);
    OKBtn->SetModalResult(mrOk);
    DetailsBtn = PlaceControl<TButton>(ButtonPanel, 370, 8, 80, 25);
    DetailsBtn->SetCaption("Detaljno");
    DetailsBtn->OnClick = [this](TObject *) { SetDetailsShown(!FDetailsShown); };

    DetailsPanel = PlaceControl<TPanel>(this, 0, 104, 460, 226);
    DetailsPanel->SetBevelOuter(bvNone);
    NativeLabel = PlaceControl<TLabel>(DetailsPanel, 12, 8, 110, 17);
    NativeLabel->SetCaption("Greška na Serveru:");
    NativeResult = PlaceControl<TEdit>(DetailsPanel, 126, 4, 60, 23);
    NativeResult->SetReadOnly(true);
    NativeResult->SetText("00000");
    ObjectLabel = PlaceControl<TLabel>(DetailsPanel, 196, 8, 48, 17);
    ObjectLabel->SetCaption("Objekt :");
    ServerObject = PlaceControl<TEdit>(DetailsPanel, 248, 4, 200, 23);
    ServerObject->SetReadOnly(true);
    DbMessageText = PlaceControl<TMemo>(DetailsPanel, 12, 34, 436, 150);
    DbMessageText->SetReadOnly(true);
    DbMessageText->SetWordWrap(true);
    BackBtn = PlaceControl<TButton>(DetailsPanel, 286, 192, 80, 25);
    BackBtn->SetCaption("Nazad");
    BackBtn->OnClick = [this](TObject *) { ShowRecord(FIndex - 1); };
    NextBtn = PlaceControl<TButton>(DetailsPanel, 370, 192, 80, 25);
    NextBtn->SetCaption("Dalje");
    NextBtn->OnClick = [this](TObject *) { ShowRecord(FIndex + 1); };

    // The full height and the plain caption must be saved before SetDetailsShown(false) below,
    // which shrinks the form and adds arrows to the caption.
    FFullHeight = ClientHeight();
    FDetailsCaption = DetailsBtn->Caption();
    FLastWidth = ClientWidth();
    OnResize = [this](TObject *) { formResized(); };
    SetDetailsShown(false);
}

// Switches between the full form, 330 high, and the form cut off at the top of the details panel,
// 104 high.
void TOciErrorFrm::SetDetailsShown(bool value)
{
    // Setting the height can trigger OnResize; the flag makes formResized ignore changes made
    // here.
    FToggling = true;
    FDetailsShown = value;
    DetailsPanel->SetVisible(value);
    if (value) {
        SetClientHeight(FFullHeight);
        DetailsBtn->SetCaption(Format("<< %s", {FDetailsCaption}));
        // Opening the details goes back to the first record.
        ShowRecord(0);
    } else {
        SetClientHeight(DetailsPanel->Top());
        DetailsBtn->SetCaption(Format("%s >>", {FDetailsCaption}));
    }
    FToggling = false;
}

// Displays one error record, counted from 0. With no exception at hand or an index out of range
// the boxes are emptied. With three records, index 2 enables Back and disables Next.
void TOciErrorFrm::ShowRecord(int index)
{
    const int count = FError ? FError->ErrorCount() : 0;
    FIndex = index;
    BackBtn->SetEnabled(index > 0);
    NextBtn->SetEnabled(index < count - 1);
    if (count == 0 || index < 0 || index >= count) {
        DbMessageText->SetText(String());
        NativeResult->SetText(String());
        ServerObject->SetText(String());
        return;
    }
    const TOCIErrorMessage &record = FError->Errors(index);
    DbMessageText->SetText(record.MessageText);
    String code = IntToStr(record.ErrorCode);
    // Pads the code to five digits, so 942 becomes 00942; longer codes stay whole.
    while (code.Length() < 5)
        code = "0" + code;
    NativeResult->SetText(code);
    ServerObject->SetText(serverObject(record.MessageText));
}

void TOciErrorFrm::formResized()
{
    if (FToggling)
        return;
    // The controls follow the change in width since the last call: going from 460 to 500 moves the
    // buttons 40 to the right and widens the texts by 40.
    const int delta = ClientWidth() - FLastWidth;
    FLastWidth = ClientWidth();
    if (delta == 0)
        return;
    for (TControl *button :
         {static_cast<TControl *>(OKBtn), static_cast<TControl *>(DetailsBtn), static_cast<TControl *>(NextBtn)})
        button->SetLeft(button->Left() + delta);
    BackBtn->SetLeft(BackBtn->Left() + delta);
    ErrorText->SetWidth(ErrorText->Width() + delta);
    ServerObject->SetWidth(ServerObject->Width() + delta);
    DbMessageText->SetWidth(DbMessageText->Width() + delta);
}

void TOciErrorFrm::ShowError(EOCINativeError &error)
{
    // The form only borrows the exception, so the pointer is cleared on both ways out. Showing()
    // depends on it: left set, it would send later errors past the dialog.
    FError = &error;
    ErrorText->SetCaption(error.Message);
    // With the details hidden nothing needs filling, as SetDetailsShown loads the first record
    // when they are opened.
    if (FDetailsShown)
        ShowRecord(0);
    try {
        ShowModal();
    } catch (...) {
        FError = nullptr;
        throw;
    }
    FError = nullptr;
}

void TOciErrorFrm::HandleException(TObject *sender, Exception &e)
{
    auto *native = dynamic_cast<EOCINativeError *>(&e);
    // An error raised while the dialog is open, or after the application has begun to terminate,
    // is not shown here and takes the path below.
    if (native && !Showing() && !Application->Terminated()) {
        ShowError(*native);
        return;
    }
    if (PreviousHandler)
        PreviousHandler(sender, e);
    else
        Application->ShowException(e);
}

void InstallErrorDialog()
{
    // A second installation would save the dialog's own handler as the previous one, and passing
    // an exception on would then call itself without end.
    if (errorForm)
        return;
    errorForm = Construct<TOciErrorFrm>(Application);
    errorForm->PreviousHandler = Application->OnException;
    Application->OnException = [](TObject *sender, Exception &e) { errorForm->HandleException(sender, e); };
}

void RemoveErrorDialog()
{
    if (!errorForm)
        return;
    // The handler goes back first, because the installed lambda uses errorForm without testing it.
    Application->OnException = errorForm->PreviousHandler;
    delete errorForm;
    errorForm = nullptr;
}

// Also null again after RemoveErrorDialog.
TOciErrorFrm *OciErrorFrm() { return errorForm; }
