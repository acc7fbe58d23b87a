/*
 * Lets the user choose a printer with its paper, tray and orientation, and hands the choice back
 * as a TDeviceNames and a TDeviceMode. TPrinterSetupDialog::Execute keeps the last accepted choice
 * and runs PrintSetupDialog on copies of it. That function takes the answer of Dialogs::Answer if
 * there is one and otherwise shows a SetupDialog. Printers, their settings and their paper lists
 * come from PrintSpooler().
 */
#include "platform/print/setupdialog.h"

#include "platform/core/qtstring_p.h"
#include "platform/print/spooler.h"
#include "platform/ui/desklanguage.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The printer's settings, or the given ones when the printer gives none.
TDeviceMode settingsOf(const String &device, const TDeviceMode &fallback)
{
    TDeviceMode mode = fallback;
    // DocumentProperties may have written to mode before it failed, so the fallback is copied in
    // again. The device name is set last, since the fallback can carry another printer's name.
    if (auto printer = PrintSpooler().OpenPrinter(device); !printer || !printer->DocumentProperties(mode))
        mode = fallback;
    mode.DeviceName = device;
    return mode;
}

class SetupDialog : public QDialog {
public:
    SetupDialog(const TDeviceNames &names, const TDeviceMode &mode) : QDialog(QApplication::activeWindow()), mode_(mode)
    {
        setWindowTitle(toQString(DeskText("Print Setup")));
        auto *form = new QFormLayout;
        form->addRow(toQString(DeskText("&Name:")), &printers_);
        form->addRow(toQString(DeskText("Si&ze:")), &papers_);
        form->addRow(toQString(DeskText("&Source:")), &bins_);
        printers_.setObjectName("printers");
        landscape_.setObjectName("landscape");
        auto *orientation = new QHBoxLayout;
        orientation->addWidget(&portrait_);
        orientation->addWidget(&landscape_);
        form->addRow(toQString(DeskText("Orientation:")), orientation);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // it sets up and prints nothing: OK and Cancel, in the desk's language
        buttons->button(QDialogButtonBox::Ok)->setText(toQString(DeskText("OK")));
        buttons->button(QDialogButtonBox::Cancel)->setText(toQString(DeskText("Cancel")));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(buttons);

        for (const TPrinterEnumInfo &printer : PrintSpooler().EnumPrinters())
            printers_.addItem(toQString(printer.PrinterName));
        printers_.setCurrentText(toQString(names.Device));
        showPrinter(mode_);
        // Connected only after the list is filled and the printer selected. Either step could
        // otherwise fire the signal and replace the caller's mode with the printer's own settings.
        connect(&printers_, &QComboBox::currentTextChanged, this,
                [this](const QString &device) { showPrinter(settingsOf(fromQString(device), mode_)); });
    }

    TDeviceMode chosen() const
    {
        TDeviceMode mode = mode_;
        mode.DeviceName = fromQString(printers_.currentText());
        mode.Fields |= DM_ORIENTATION;
        mode.Orientation = landscape_.isChecked() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        // An empty box has index -1, and then the mode keeps its paper. Otherwise the form name
        // and own size are struck from Fields, because PaperSizeFor looks at them before the paper
        // code and the picked paper would have no effect.
        if (papers_.currentIndex() >= 0) {
            mode.Fields = (mode.Fields | DM_PAPERSIZE) & ~(DM_PAPERWIDTH | DM_PAPERLENGTH | DM_FORMNAME);
            mode.PaperSize = papers_.currentData().toInt();
        }
        if (bins_.currentIndex() >= 0) {
            mode.Fields |= DM_DEFAULTSOURCE;
            mode.DefaultSource = bins_.currentData().toInt();
        }
        return mode;
    }

private:
    void showPrinter(const TDeviceMode &mode)
    {
        // Kept whole, so that chosen() also hands back the fields the dialog does not show, such
        // as the copies.
        mode_ = mode;
        const TDriverCapabilities caps = PrintSpooler().DeviceCapabilities(mode.DeviceName, String());
        fill(papers_, caps.PaperNames, caps.Papers, mode.PaperSize);
        fill(bins_, caps.BinNames, caps.Bins, mode.DefaultSource);
        (mode.Orientation == DMORIENT_LANDSCAPE ? landscape_ : portrait_).setChecked(true);
    }

    static void fill(QComboBox &box, const std::vector<String> &names, const std::vector<int> &codes, int current)
    {
        box.clear();
        // Only complete pairs are added: 5 names and 4 codes give 4 entries. Qt makes the first
        // entry of an empty box current, and it stays so when no code equals current.
        for (size_t i = 0; i < std::min(names.size(), codes.size()); ++i) {
            box.addItem(toQString(names[i]), codes[i]);
            if (codes[i] == current)
                box.setCurrentIndex(int(i));
        }
    }

    TDeviceMode mode_;
    // The widgets are members although the layouts make them children of the dialog. Members are
    // destroyed before the QDialog part and then leave their parent, so the dialog does not delete
    // them again.
    QComboBox printers_;
    QComboBox papers_;
    QComboBox bins_;
    // Radio buttons with the same parent exclude each other, so checking one clears the other
    // without a button group.
    QRadioButton portrait_{toQString(DeskText("P&ortrait"))};
    QRadioButton landscape_{toQString(DeskText("L&andscape"))};
};

}  // namespace

bool PrintSetupDialog(TDeviceNames &Names, TDeviceMode &Mode, const TDialogPlacement &Place)
{
    DialogRequest request;
    request.kind = DialogRequest::PrinterSetup;
    request.caption = DeskText("Print Setup");
    request.value = Names.Device;
    DialogAnswer answer;
    if (Dialogs::Answer(request, answer)) {
        if (!answer.accepted)
            return false;
        if (!answer.value.IsEmpty() && answer.value != Names.Device) {
            Names = TDeviceNames{String(), answer.value, String(), false};
            Mode = settingsOf(answer.value, Mode);
        }
        return true;
    }

    SetupDialog dialog(Names, Mode);
    // Sized before it is placed, since Place works from the width and height.
    dialog.adjustSize();
    if (Place && dialog.screen()) {
        const QSize screen = dialog.screen()->size();
        const TPoint at = Place({dialog.width(), dialog.height()}, {screen.width(), screen.height()});
        dialog.move(at.X, at.Y);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Mode = dialog.chosen();
    // An unchanged printer keeps the other fields of Names; a new one gets a fresh record.
    if (Mode.DeviceName != Names.Device)
        Names = TDeviceNames{String(), Mode.DeviceName, String(), false};
    return true;
}

bool TPrinterSetupDialog::Execute()
{
    // Done on the first call only, so a later change of the default printer does not disturb what
    // was set up.
    if (!setUp_) {
        const String device = PrintSpooler().DefaultDevice();
        names_ = TDeviceNames{String(), device, String(), true};
        mode_ = settingsOf(device, TDeviceMode{});
        setUp_ = true;
    }
    TDeviceNames names = names_;
    TDeviceMode mode = mode_;
    const auto centre = [](TPoint dialog, TPoint screen) {
        // A dialog of 400 by 300 on a screen of 1920 by 1080 goes to (760, 390).
        return TPoint{(screen.X - dialog.X) / 2, (screen.Y - dialog.Y) / 2};
    };
    if (!PrintSetupDialog(names, mode, centre))
        return false;
    names_ = names;
    mode_ = mode;
    return true;
}
