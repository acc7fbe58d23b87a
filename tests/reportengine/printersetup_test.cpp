// The page setup of a report, and how a printer keeps it on its device mode and reads it back.
#include "printers.h"

#include "platform/core/formatsettings.h"
#include "platform/print/setupdialog.h"
#include "platform/print/spooler.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/desklanguage.h"
#include "reportengine/repPrinterList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using testkit::FakePrinter;
using testkit::LaserPrinter;

namespace {

// The laser printer with an envelope paper (110 x 220 mm) as well.
FakePrinter envelopePrinter()
{
    // Names, codes and sizes are parallel lists, so the envelope goes in at the same index in all
    // three; a different index would give papers the wrong code or size. The size is in tenths of
    // a millimetre.
    FakePrinter printer = LaserPrinter("Laser");
    printer.Driver.PaperNames.insert(printer.Driver.PaperNames.begin() + 4, "Envelope DL");
    printer.Driver.Papers.insert(printer.Driver.Papers.begin() + 4, 27);
    printer.Driver.PaperSizes.insert(printer.Driver.PaperSizes.begin() + 4, {1100, 2200});
    return printer;
}

// Gives each test an A4 setup in thousandths of a millimetre over two fake printers, and counts
// the two kinds of change it reports.
class PrinterSetup : public WithPrinters {
protected:
    void SetUp() override
    {
        // The first printer is the default one, so "Default" resolves to "Laser" in the tests
        // below.
        install({envelopePrinter(), LaserPrinter("Second")});
        settings.emplace();
        // Must come before the setup is made, since a new setup chooses its paper by the decimal
        // separator: a comma gives A4.
        FormatSettings().DecimalSeparator = u',';
        setup.emplace();
        setup->SetUnits(utMMThousandths);
        // The handlers are attached after the units are set, so the counters hold only what the
        // test itself causes.
        setup->OnPageDefChange = [this](TObject *) { ++pageDefChanges; };
        setup->OnChange = [this](TObject *) { ++changes; };
    }
    void TearDown() override
    {
        // The setup goes first, while the format settings and the fake printers it was made with
        // are still there.
        setup.reset();
        settings.reset();
        WithPrinters::TearDown();
    }

    std::optional<ScopedFormatSettings> settings;
    std::optional<TRepPrinterSetup> setup;
    int pageDefChanges = 0;
    int changes = 0;
};

// The Letter a new setup starts with is 279401 high, one thousandth of a millimetre more than the
// 279400 that choosing "Letter" by name gives.
TEST_F(PrinterSetup, ANewSetupIsLetterWhereNumbersHaveAPointAndA4Elsewhere)
{
    EXPECT_EQ(setup->PageDef()->mmWidth, 210000);
    EXPECT_EQ(setup->PageDef()->mmHeight, 297000);
    EXPECT_EQ(setup->PageDef()->mmMarginLeft, 6350);
    FormatSettings().DecimalSeparator = u'.';
    TRepPrinterSetup letter;
    EXPECT_EQ(letter.PageDef()->mmWidth, 215900);
    EXPECT_EQ(letter.PageDef()->mmHeight, 279401);
}

// The second call asks for the orientation the page already has. It must neither swap the sides
// back nor report a change, so one change is counted for two calls.
TEST_F(PrinterSetup, TurningThePageExchangesItsSidesOnce)
{
    setup->SetOrientation(poLandscape);
    EXPECT_EQ(setup->PageDef()->mmWidth, 297000);
    EXPECT_EQ(setup->PageDef()->mmHeight, 210000);
    setup->SetOrientation(poLandscape);
    EXPECT_EQ(setup->PageDef()->mmWidth, 297000);
    EXPECT_EQ(pageDefChanges, 1);
}

// A4 is 210000 wide: 210900 is 0.9 mm off and still A4, 211100 is 1.1 mm off and becomes "Custom".
// Sides given the other way round find the same name.
TEST_F(PrinterSetup, PapersAreNamedWithinAMillimetreEitherWayRound)
{
    EXPECT_EQ(setup->PaperName(), "A4");
    setup->SetPaperWidth(210900);
    EXPECT_EQ(setup->PaperName(), "A4");
    setup->SetPaperWidth(211100);
    EXPECT_EQ(setup->PaperName(), "Custom");
    EXPECT_EQ(setup->PaperNameOf(297000, 210000), "A4");
    setup->SetPaperName("Letter");
    EXPECT_EQ(setup->PageDef()->mmWidth, 215900);
    EXPECT_EQ(setup->PageDef()->mmHeight, 279400);
    // A paper the printer does not know keeps the size.
    setup->SetPaperName("B0");
    EXPECT_EQ(setup->PageDef()->mmWidth, 215900);
}

// The envelope's 1100 x 2200 tenths become 110000 x 220000 thousandths, turned so that the long
// side is the width. The name is still found because sizes match either way round.
TEST_F(PrinterSetup, AnEnvelopeTurnsThePageLandscape)
{
    setup->SetPaperName("Envelope DL");
    EXPECT_EQ(setup->Orientation(), poLandscape);
    EXPECT_EQ(setup->PageDef()->mmWidth, 220000);
    EXPECT_EQ(setup->PageDef()->mmHeight, 110000);
    EXPECT_EQ(setup->PaperName(), "Envelope DL");
}

// The handler sees the proposed page before it is taken and can refuse it, as it does 25000. It
// would accept -1, which is below its limit, so that refusal comes from the setup itself. Only the
// change to 15000 is reported.
TEST_F(PrinterSetup, RefusedGeometryChangesNothing)
{
    setup->OnValidatePageDef = [](TObject *, TRepPageDef *proposed, bool &accept) {
        accept = proposed->mmMarginLeft <= 20000;
    };
    setup->SetMarginLeft(15000);
    EXPECT_EQ(setup->PageDef()->mmMarginLeft, 15000);
    setup->SetMarginLeft(25000);
    EXPECT_EQ(setup->PageDef()->mmMarginLeft, 15000);
    setup->SetMarginLeft(-1);
    EXPECT_EQ(setup->PageDef()->mmMarginLeft, 15000);
    EXPECT_EQ(pageDefChanges, 1);
}

TEST_F(PrinterSetup, SettingsChangeOnlyToValuesThatCount)
{
    setup->SetCopies(3);
    setup->SetCopies(0);
    setup->SetCopies(3);
    EXPECT_EQ(setup->Copies(), 3);
    setup->SetPrinterName("Nowhere");
    EXPECT_EQ(setup->PrinterName(), "Default");
    setup->SetPrinterName("Second");
    EXPECT_EQ(setup->GetResolvedPrinterName(), "Second");
    setup->SetPrinterName("Current");
    EXPECT_EQ(setup->PrinterName(), "Default");
    EXPECT_EQ(setup->GetResolvedPrinterName(), "Laser");
    // The three changes are the first SetCopies(3), "Second" and the return to "Default". Zero
    // copies, the repeated 3 and the unknown printer change nothing and are not reported.
    EXPECT_EQ(changes, 3);
    // Quiet, a change is taken without a word.
    const int geometryChanges = pageDefChanges;
    setup->SetNotificationsEnabled(false);
    setup->SetCollation(true);
    setup->SetMarginTop(1000);
    EXPECT_TRUE(setup->Collation());
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(pageDefChanges, geometryChanges);
}

// Equality covers the settings and not the handlers: only one of the two setups has handlers, and
// they still compare equal.
TEST_F(PrinterSetup, AssigningCopiesTheSetupQuietly)
{
    TRepPrinterSetup other;
    other.SetUnits(utMMThousandths);
    other.SetPrinterName("Second");
    other.SetCopies(4);
    other.SetOrientation(poLandscape);
    other.SetBinName("Upper tray");
    setup->Assign(&other);
    // The counters only go up, so a sum of 0 means that neither event fired.
    EXPECT_EQ(changes + pageDefChanges, 0);
    EXPECT_TRUE(setup->Equals(&other));
    EXPECT_EQ(setup->PageDef()->mmWidth, 297000);
    other.SetCopies(5);
    EXPECT_FALSE(setup->Equals(&other));
    TRepPageDef page;
    // Only the page definition of a setup is passed here, not a setup, and Assign answers that
    // with an exception.
    EXPECT_THROW(setup->Assign(&page), EConvertError);
}

// Between BeginLoad and EndLoad of the owner, a paper size is only remembered and the page keeps
// its 210000. ApplyPendingSize puts it on the page, so it has to follow EndLoad.
TEST_F(PrinterSetup, APaperSizeKeptWhileReadingIsTakenAfterIt)
{
    TComponent report(nullptr);
    TRepPrinterSetup loading(&report);
    loading.SetUnits(utMMThousandths);
    report.BeginLoad();
    loading.SetPaperWidth(148000);
    EXPECT_EQ(loading.PageDef()->mmWidth, 210000);
    report.EndLoad();
    loading.ApplyPendingSize();
    EXPECT_EQ(loading.PageDef()->mmWidth, 148000);
    // A height that was never read leaves the page as it is.
    EXPECT_EQ(loading.PageDef()->mmHeight, 297000);
}

// Adds a printer whose own setup is turned into a device mode, so tests can change either side and
// look at the other.
class PrinterMapping : public PrinterSetup {
protected:
    void SetUp() override
    {
        PrinterSetup::SetUp();
        made.emplace();
        made->PrinterSetup()->SetUnits(utMMThousandths);
    }
    void TearDown() override
    {
        // The printer must go before the base class takes away the fake printers it works on.
        made.reset();
        PrinterSetup::TearDown();
    }
    // GetDevMode returns null for a printer whose settings fail, so this is only for printers that
    // work. It is asked again on each call, which lets a test see the effect of its last change.
    const TDeviceMode &mode() { return *made->GetDevMode(); }

    std::optional<TRepPrinter> made;
};

// The setup's values are translated, not copied: the bin goes out as the driver's code for its
// name, here 1 for "Upper tray", and A4 as paper code 9.
TEST_F(PrinterMapping, TheSetupGoesOntoTheDeviceMode)
{
    TRepPrinterSetup *own = made->PrinterSetup();
    own->SetPrinterName("Laser");
    own->SetCopies(3);
    own->SetDuplex(dpVertical);
    own->SetBinName("Upper tray");
    EXPECT_EQ(mode().Fields, 4355u | DM_DEFAULTSOURCE);
    EXPECT_EQ(mode().Copies, 3);
    EXPECT_EQ(mode().Duplex, 3);
    EXPECT_EQ(mode().DefaultSource, 1);
    EXPECT_EQ(mode().PaperSize, 9);
    // The engine prints each collated copy itself.
    own->SetCollation(true);
    // Three copies are still wanted, but the device mode asks for one, or the printer would
    // multiply the copies the engine makes.
    EXPECT_EQ(mode().Copies, 1);
    own->SetOrientation(poLandscape);
    EXPECT_EQ(mode().Orientation, DMORIENT_LANDSCAPE);
}

// A size that matches no paper of the printer goes out under code 256 with explicit measures. The
// device mode keeps the upright sides in tenths of a millimetre, 100000 becoming 1000 and 150000
// becoming 1500, and leaves the turning to the orientation.
TEST_F(PrinterMapping, ASizeOfItsOwnGoesAsWidthAndLengthAndAForm)
{
    TRepPrinterSetup *own = made->PrinterSetup();
    own->SetPrinterName("Laser");
    own->SetPaperWidth(100000);
    own->SetPaperHeight(150000);
    own->SetOrientation(poLandscape);
    EXPECT_EQ(mode().PaperSize, 256);
    EXPECT_EQ(mode().Fields, 4355u | DM_PAPERWIDTH | DM_PAPERLENGTH | DM_DEFAULTSOURCE);
    EXPECT_EQ(mode().PaperWidth, 1000);
    EXPECT_EQ(mode().PaperLength, 1500);
    EXPECT_EQ(mode().FormName, "Custom");
    ASSERT_EQ(spooler().Forms("Laser").size(), 1u);
    // The form is registered in thousandths of a millimetre, unlike the device mode, and upright
    // although the page is landscape.
    EXPECT_EQ(spooler().Forms("Laser")[0].Size, (TPoint{100000, 150000}));

    // Read back, the page keeps its size turned with it.
    TRepPrinterSetup *read = made->ReadSetup();
    EXPECT_EQ(read->Orientation(), poLandscape);
    EXPECT_EQ(read->PageDef()->mmWidth, 150000);
    EXPECT_EQ(read->PageDef()->mmHeight, 100000);
}

// The way back: a changed device mode is set on the printer, and ReadSetup translates it into
// paper, bin, copies and orientation.
TEST_F(PrinterMapping, TheDeviceModeIsReadBackIntoTheSetup)
{
    made->PrinterSetup()->SetPrinterName("Laser");
    // A copy, so the printer's own mode stays as it is until SetDevMode hands over the changed
    // one.
    TDeviceMode changed = mode();
    changed.PaperSize = 11;  // A5
    changed.Copies = 2;
    changed.DefaultSource = 4;
    changed.Orientation = DMORIENT_LANDSCAPE;
    changed.Fields |= DM_DEFAULTSOURCE;
    made->SetDevMode(changed);
    TRepPrinterSetup *read = made->ReadSetup();
    EXPECT_EQ(read->PaperName(), "A5");
    EXPECT_EQ(read->Orientation(), poLandscape);
    // A5 is 148 x 210 mm, and the landscape orientation makes the long side the width.
    EXPECT_EQ(read->PageDef()->mmWidth, 210000);
    EXPECT_EQ(read->PageDef()->mmHeight, 148000);
    EXPECT_EQ(read->Copies(), 2);
    EXPECT_EQ(read->BinName(), "Manual feed");
    // Notifications must be on after reading, or later changes to the setup would go unreported.
    EXPECT_TRUE(read->NotificationsEnabled());
}

// The failing printer is added to the spooler already in use, so the engine's list is freed to be
// read again with it. Reading a setup without a device mode must keep the 2 copies and leave
// notifications on.
TEST_F(PrinterMapping, APrinterWithoutADeviceModeLeavesTheSetupAlone)
{
    FakePrinter failing = LaserPrinter("Failing");
    failing.SettingsFail = true;
    spooler().Printers.push_back(failing);
    FreePrinters();
    TRepPrinter broken;
    broken.PrinterSetup()->SetPrinterName("Failing");
    broken.PrinterSetup()->SetCopies(2);
    EXPECT_EQ(broken.GetDevMode(), nullptr);
    EXPECT_EQ(broken.ReadSetup()->Copies(), 2);
    EXPECT_TRUE(broken.PrinterSetup()->NotificationsEnabled());
}

// The 9 copies put straight into the device mode are a marker: if the equal setup were applied
// again, they would go back to 2. Changing the report's setup to 3 makes the two differ, so that
// one is applied.
TEST_F(PrinterMapping, AnEqualSetupIsNotAppliedAgain)
{
    TRepPrinterSetup report;
    report.SetPrinterName("Laser");
    report.SetCopies(2);
    made->AssignSetup(&report);
    EXPECT_EQ(mode().Copies, 2);
    TDeviceMode changed = mode();
    changed.Copies = 9;
    made->SetDevMode(changed);
    made->AssignSetup(&report);
    EXPECT_EQ(mode().Copies, 9);
    report.SetCopies(3);
    made->AssignSetup(&report);
    EXPECT_EQ(mode().Copies, 3);
}

TEST_F(PrinterMapping, TheSetupDialogChoosesAnotherPrinter)
{
    testkit::uiApplication();
    made->SetPrinterName("Laser");
    int setupChanges = 0;
    made->OnSetupChange = [&](TObject *) { ++setupChanges; };
    {
        // The block ends the first script before the second is made, so each one answers a single
        // dialog.
        testkit::DialogScript script;
        script.input("Second");
        EXPECT_TRUE(made->ShowSetupDialog());
        ASSERT_EQ(script.requests().size(), 1u);
        // The dialog opens on the printer in use, and "Second" is the answer given to it.
        EXPECT_EQ(script.requests()[0].value, "Laser");
    }
    EXPECT_EQ(made->PrinterName(), "Second");
    EXPECT_EQ(mode().DeviceName, "Second");
    testkit::DialogScript script;
    script.cancel();
    EXPECT_FALSE(made->ShowSetupDialog());
    // Only the accepted dialog reports a change; the cancelled one leaves the count at 1.
    EXPECT_EQ(setupChanges, 1);
}

// The set-up dialog as it shows, then answered: OK after `choose`, or Cancel without it.
struct SetupDialogLook {
    QString title, printer;
    QStringList buttons;
    bool landscape = false;
};

// `open` does not return until the modal dialog closes, so the dialog is read and answered from a
// timer that runs in its event loop. The captured locals are still alive then, because this
// function waits in `open`.
SetupDialogLook lookAtSetupDialog(const std::function<void()> &open, const std::function<void(QDialog &)> &choose)
{
    SetupDialogLook look;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The dialog may not be up yet at this tick; the next one looks again.
        if (!dialog)
            return;
        // Stopped before anything is answered, so that no further tick handles the same dialog
        // again.
        poll.stop();
        look.title = dialog->windowTitle();
        look.printer = dialog->findChild<QComboBox *>("printers")->currentText();
        look.landscape = dialog->findChild<QRadioButton *>("landscape")->isChecked();
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            look.buttons << button->text();
        if (!choose)
            return dialog->reject();
        // The look was taken before this, so it shows the dialog as it opened and not what
        // `choose` made of it.
        choose(*dialog);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // Has to start before `open`, which blocks until the dialog is answered.
    poll.start(10);
    open();
    return look;
}

// "Print setup" of the main menu and a report's printer set-up show the one dialog: it sets up,
// so it offers OK rather than printing; the menu's starts on the default printer and keeps what
// was set up for the next time.
TEST_F(PrinterMapping, TheMenuAndAReportSetUpPrintersInOneDialog)
{
    testkit::uiApplication();
    SetDeskLanguage(dlLatin);
    // Its destructor puts English back however the test ends, so the tests that follow do not run
    // in the other language.
    struct English {
        ~English() { SetDeskLanguage(dlEnglish); }
    } english;
    // One object serves both menu dialogs, because it is what keeps the chosen printer and
    // orientation between them.
    TPrinterSetupDialog menu(nullptr);
    bool accepted = false;
    const SetupDialogLook first =
        lookAtSetupDialog([&] { accepted = menu.Execute(); },
                          [](QDialog &dialog) {
                              dialog.findChild<QComboBox *>("printers")->setCurrentText("Second");
                              dialog.findChild<QRadioButton *>("landscape")->setChecked(true);
                          });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(first.title, "Podešavanje štampača");
    EXPECT_EQ(first.printer, "Laser") << "the default printer";
    EXPECT_FALSE(first.landscape);
    EXPECT_EQ(first.buttons, QStringList({"U redu", "Odustani"}));

    // With no `choose` the dialog is cancelled. It still opens with what was accepted the first
    // time.
    const SetupDialogLook again = lookAtSetupDialog([&] { accepted = menu.Execute(); }, nullptr);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(again.printer, "Second");
    EXPECT_TRUE(again.landscape);

    // The menu now stands on "Second", so "Laser" in the next dialog shows that a report starts
    // from its own printer and not from the menu's choice.
    made->SetPrinterName("Laser");
    const SetupDialogLook report = lookAtSetupDialog([&] { accepted = made->ShowSetupDialog(); }, nullptr);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(report.title, first.title);
    EXPECT_EQ(report.buttons, first.buttons);
    EXPECT_EQ(report.printer, "Laser") << "the report's own printer";
}

}  // namespace
