#pragma once
// Message boxes, the input box and the file dialogs, with the platform's kinds, button sets and
// results. Every dialog goes through one seam (Dialogs::SetAnswerer), the printer set-up of
// platform/print too: tests answer dialogs from a script instead of showing them.

#include "platform/core/ansistring.h"
#include "platform/core/object.h"
#include "platform/gfx/font.h"
#include "platform/gfx/types.h"
#include "platform/ui/form.h"

#include <functional>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// Shows the message with the kind's caption ("Warning", "Error", "Information", "Confirm" in the
// desk's language; the application's title for mtCustom) above the window that asks, and returns
// the pressed button's modal result (mrYes ...).
int MessageDlg(const String &msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
void ShowMessage(const String &msg);

// The system message box: flags are a button set, an icon and the default button.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_OKCANCEL = 0x01;
inline constexpr int MB_ABORTRETRYIGNORE = 0x02;
inline constexpr int MB_YESNOCANCEL = 0x03;
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_RETRYCANCEL = 0x05;
inline constexpr int MB_ICONHAND = 0x10;
inline constexpr int MB_ICONERROR = MB_ICONHAND;
inline constexpr int MB_ICONSTOP = MB_ICONHAND;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr int MB_ICONASTERISK = 0x40;
inline constexpr int MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr int MB_DEFBUTTON1 = 0x000;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;
// Results; they equal the modal results of the same buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
int MessageBox(const String &text, const String &caption, int flags);

// The input box: true with the typed text on OK, false (value unchanged) on Cancel.
bool InputQuery(const String &caption, const String &prompt, String &value);
String InputBox(const String &caption, const String &prompt, const String &defaultValue);

enum TOpenOption {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn
};
using TOpenOptions = TSet<TOpenOption>;

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent *AOwner) : TComponent(AOwner) {}
    // "Description|pattern|Description|pattern", e.g. "Ras Datoteke(*.ras)|*.RAS".
    String Filter;
    int FilterIndex = 1;
    String DefaultExt;
    String InitialDir;
    String FileName;
    String Title;
    TOpenOptions Options{ofHideReadOnly};
    std::vector<String> Files;
    // Shows the dialog; true with FileName (and Files) set when the user chose a file.
    virtual bool Execute();

protected:
    bool execute(bool save);
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;
    bool Execute() override;
};

// The seam ------------------------------------------------------------------------------------------

// A font as the font dialog shows and returns it.
struct DialogFont {
    String name;
    int size = 0;
    TFontStyles style;
    TColor color = clWindowText;
};

struct DialogRequest {
    enum Kind { Message, Input, OpenFile, SaveFile, PrinterSetup, Font, Color };
    Kind kind = Message;
    String caption;
    String text;  // the message, or the input box's prompt
    TMsgDlgType type = mtCustom;
    TMsgDlgButtons buttons;
    String value;  // the input box's default text, or the dialog's file name
    String filter;
    String folder;           // the folder a file dialog starts in, as a path of this machine
    DialogFont font;         // the font dialog's font
    TColor color = clBlack;  // the colour dialog's colour
};

struct DialogAnswer {
    int result = mrCancel;   // message boxes: the pressed button's result
    bool accepted = false;   // input, file and printer dialogs: OK pressed
    String value;            // input text or chosen file name
    DialogFont font;         // the chosen font
    TColor color = clBlack;  // the chosen colour
};

namespace Dialogs {
using Answerer = std::function<DialogAnswer(const DialogRequest &)>;
// Answers every dialog with `answerer` instead of showing it; an empty one shows them again.
void SetAnswerer(Answerer answerer);
// For dialogs of other modules: true with the answer when an answerer is set.
bool Answer(const DialogRequest &request, DialogAnswer &answer);
}  // namespace Dialogs
