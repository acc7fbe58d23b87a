/*
 * Puts the program's questions to the user as modal Qt dialogs, or hands them to an answerer
 * function when one is set. MessageDlg, ShowMessage and MessageBox all end in showMessage;
 * InputQuery and the file dialogs ask the answerer themselves before building a widget. An open
 * dialog runs its own event loop, so timers and other handlers go on running beneath it and may
 * open further dialogs.
 */
#include "platform/ui/dialogs.h"
#include "platform/ui/dialogs_p.h"

#include "platform/core/files.h"
#include "platform/core/qtstring_p.h"
#include "platform/ui/app.h"
#include "platform/ui/desklanguage.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

// An open modal dialog comes before the active window, so a question asked from inside it gets
// that dialog as its parent. The result is null when the program has no active window.
QWidget *askingWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

namespace {

Dialogs::Answerer answerer;

constexpr const char *typeCaptions[] = {"Warning", "Error", "Information", "Confirm", ""};
// Indexed by TMsgDlgBtn, as is buttonResults, so both must keep the enum's order. The captions are
// also DeskText's lookup keys: one that differs from its table shows in English.
constexpr const char *buttonCaptions[] = {"&Yes",    "&No",  "OK",         "Cancel",      "&Abort", "&Retry",
                                          "&Ignore", "&All", "N&o to All", "Yes to &All", "&Help"};
constexpr int buttonResults[] = {mrYes,    mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                                 mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};

// Keeps a message box above every other window of the program while it is open: a window shown
// or raised meanwhile (a timer's) would cover the question that blocks it. Only the innermost of
// nested boxes keeps itself above: two that each raised themselves over the other would take the
// activation from each other for ever.
class KeepAbove : public QObject {
public:
    // Each box remembers the one it covers and the destructor puts that back, so these objects
    // must end in reverse order of creation, as nested calls of showMessage do.
    explicit KeepAbove(QWidget *box) : box_(box), outer_(std::exchange(innermost, this))
    {
        qApp->installEventFilter(this);
    }
    ~KeepAbove() override
    {
        qApp->removeEventFilter(this);
        innermost = outer_;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The box's own events are left out, or raising it would trigger the next raise. The raise
        // is queued so that it runs after the other window has finished showing, and it is dropped
        // if the box is destroyed first.
        if (innermost == this && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) &&
            watched != box_ && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            QMetaObject::invokeMethod(
                box_,
                [box = box_] {
                    box->raise();
                    box->activateWindow();
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    static inline KeepAbove *innermost = nullptr;
    QWidget *box_;
    KeepAbove *outer_;
};

int showMessage(const String &caption, const String &text, TMsgDlgType type, TMsgDlgButtons buttons, int defaultIndex)
{
    if (answerer) {
        DialogRequest request;
        request.kind = DialogRequest::Message;
        request.caption = caption;
        request.text = text;
        request.type = type;
        request.buttons = buttons;
        return answerer(request).result;
    }
    QMessageBox box(askingWindow());
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information,
                                                  QMessageBox::Question, QMessageBox::NoIcon};
    box.setIcon(icons[type]);
    box.setWindowTitle(toQString(caption));
    box.setText(toQString(text));
    std::vector<std::pair<QPushButton *, int>> made;
    // Buttons are added in enum order, whatever order the caller listed them in, and defaultIndex
    // counts along that order.
    for (int b = mbYes; b <= mbHelp; ++b) {
        if (!buttons.Contains(TMsgDlgBtn(b)))
            continue;
        auto *button = box.addButton(toQString(DeskText(buttonCaptions[b])), QMessageBox::ActionRole);
        made.emplace_back(button, buttonResults[b]);
        // Later matches replace earlier ones: with Yes, No and Cancel, Escape first means No and
        // then Cancel. Abort, Retry and Ignore leave the box without an escape button.
        if (b == mbCancel || b == mbNo || (b == mbOK && !buttons.Contains(mbCancel)))
            box.setEscapeButton(button);
    }
    // A default past the end picks the last button: index 2 with two buttons becomes 1. The check
    // for an empty list is needed because clamp requires a lower bound no greater than the upper.
    if (!made.empty())
        box.setDefaultButton(made[size_t(std::clamp(defaultIndex, 0, int(made.size()) - 1))].first);
    // Declared after the box, so it stops watching before the box is destroyed.
    KeepAbove above(&box);
    box.exec();
    for (auto &[button, result] : made)
        if (box.clickedButton() == button)
            return result;
    // Reached when the box closed without one of its buttons being recorded as clicked.
    return buttons.Contains(mbCancel) ? mrCancel : mrNone;
}

}  // namespace

int MessageDlg(const String &msg, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    // A custom message has no caption of its own and takes the application's title. The unnamed
    // last argument has no effect.
    const String caption = type == mtCustom ? Application->Title() : DeskText(typeCaptions[type]);
    // The first button in the platform's order (Yes, No, OK, ...) is the default.
    return showMessage(caption, msg, type, buttons, 0);
}

void ShowMessage(const String &msg) { MessageDlg(msg, mtCustom, {mbOK}); }

int MessageBox(const String &text, const String &caption, int flags)
{
    static const TMsgDlgButtons sets[] = {
        {mbOK},        {mbOK, mbCancel},   {mbAbort, mbRetry, mbIgnore}, {mbYes, mbNo, mbCancel},
        {mbYes, mbNo}, {mbRetry, mbCancel}};
    // The flags pack three numbers, one per hexadecimal digit. With the usual Windows values,
    // 0x124 gives set 4 (Yes, No), 0x20 for the question icon and default index 1, which is No. A
    // set above 5 falls back to OK alone.
    const int set = flags & 0x0F;
    TMsgDlgType type = mtCustom;
    switch (flags & 0xF0) {
    case MB_ICONHAND: type = mtError; break;
    case MB_ICONQUESTION: type = mtConfirmation; break;
    case MB_ICONEXCLAMATION: type = mtWarning; break;
    case MB_ICONASTERISK: type = mtInformation; break;
    default: break;
    }
    return showMessage(caption, text, type, sets[set <= 5 ? set : 0], (flags >> 8) & 0x0F);
}

// Writes to value only when the user accepts; InputBox relies on this to return its default after
// a cancel.
bool InputQuery(const String &caption, const String &prompt, String &value)
{
    if (answerer) {
        DialogRequest request;
        request.kind = DialogRequest::Input;
        request.caption = caption;
        request.text = prompt;
        request.value = value;
        const DialogAnswer answer = answerer(request);
        if (answer.accepted)
            value = answer.value;
        return answer.accepted;
    }
    bool ok = false;
    const QString text = QInputDialog::getText(askingWindow(), toQString(caption), toQString(prompt), QLineEdit::Normal,
                                               toQString(value), &ok);
    if (ok)
        value = fromQString(text);
    return ok;
}

String InputBox(const String &caption, const String &prompt, const String &defaultValue)
{
    String value = defaultValue;
    InputQuery(caption, prompt, value);
    return value;
}

// File dialogs ---------------------------------------------------------------------------------------

namespace {

// "Text(*.txt)|*.TXT" → "Text(*.txt) (*.TXT *.txt)": Qt filters by the patterns in the last
// parentheses, case-sensitively, so both cases of each pattern are listed.
QStringList qtFilters(const String &filter)
{
    // Captions and pattern lists alternate, and a caption without patterns is dropped.
    // "*.txt;*.CSV" becomes "*.txt *.CSV *.csv". An empty filter yields an empty list, and execute
    // then sets no filter.
    const QStringList parts = toQString(filter).split('|');
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            patterns << p.trimmed();
            if (p.trimmed().toLower() != p.trimmed())
                patterns << p.trimmed().toLower();
        }
        result << QString("%1 (%2)").arg(parts[i], patterns.join(' '));
    }
    return result;
}

}  // namespace

// Runs both the open and the save dialog. A cancel returns before FileName or Files is touched, so
// the earlier choice stays.
bool TOpenDialog::execute(bool save)
{
    // folders and names the program gives as Windows paths are this machine's mapped ones
    const String folder = InitialDir.IsEmpty() ? String() : MapPath(InitialDir);
    const String name = FileName.IsEmpty() ? String() : MapPath(FileName);
    if (answerer) {
        DialogRequest request;
        request.kind = save ? DialogRequest::SaveFile : DialogRequest::OpenFile;
        request.caption = Title;
        request.value = name;
        request.filter = Filter;
        request.folder = folder;
        const DialogAnswer answer = answerer(request);
        if (!answer.accepted)
            return false;
        FileName = answer.value;
    } else {
        QFileDialog dialog(askingWindow(), toQString(Title), toQString(folder));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (save)
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !Options.Contains(ofOverwritePrompt));
        dialog.setFileMode(save                                   ? QFileDialog::AnyFile
                           : Options.Contains(ofAllowMultiSelect) ? QFileDialog::ExistingFiles
                                                                  : QFileDialog::ExistingFile);
        const QStringList filters = qtFilters(Filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // FilterIndex counts from 1, so 2 selects the second filter; a value out of range
            // selects the first.
            dialog.selectNameFilter(filters.value(FilterIndex - 1, filters.first()));
        }
        if (!name.IsEmpty())
            dialog.selectFile(toQString(name));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        Files.clear();
        for (const QString &f : dialog.selectedFiles())
            Files.push_back(fromQString(f));
        FileName = Files.front();
    }
    // With DefaultExt "txt", "report" becomes "report.txt" while "report.old" stays as it is.
    if (!DefaultExt.IsEmpty() && QFileInfo(toQString(FileName)).suffix().isEmpty())
        FileName = FileName + "." + DefaultExt;
    // Brings Files into line when FileName came from the answerer or has just gained an extension.
    // If the first entry still matches, a multiple selection is kept whole.
    if (Files.empty() || !(Files.front() == FileName))
        Files = {FileName};
    return true;
}

bool TOpenDialog::Execute() { return execute(false); }
bool TSaveDialog::Execute() { return execute(true); }

namespace Dialogs {
// An empty function brings the real dialogs back.
void SetAnswerer(Answerer a) { answerer = std::move(a); }
// Lets a dialog built elsewhere consult the same answerer. False means none is set and answer is
// unchanged, so the caller has to ask the user itself.
bool Answer(const DialogRequest &request, DialogAnswer &answer)
{
    if (!answerer)
        return false;
    answer = answerer(request);
    return true;
}
}  // namespace Dialogs
