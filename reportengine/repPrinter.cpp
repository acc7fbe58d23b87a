/*
 * Keeps a page setup and the printer's device mode in step in both directions. The constructor
 * ties the setup's events to ApplySetup, which writes the setup into a copy of the mode and hands
 * that back; ReadSetup goes the other way, and AssignSetup copies another setup in and then
 * applies it. Both directions silence the setup while they work, because their own changes to it
 * would otherwise start ApplySetup again.
 */
#include "reportengine/repPrinter.h"

#include "platform/core/text.h"
#include "platform/print/spooler.h"
#include "reportengine/repPrinterList.h"
#include "reportengine/repUnits.h"

#include <memory>

namespace {

std::unique_ptr<TRepPrinter> &sharedPrinter()
{
    static std::unique_ptr<TRepPrinter> printer;
    return printer;
}

// The setup's notifications stay off while the printer works on it, whatever happens.
class Quiet {
public:
    // The destructor turns notifications on, not back to their earlier state, so a nested Quiet
    // would end the silence of the outer one. AssignSetup closes its own before ApplySetup opens
    // another.
    explicit Quiet(TRepPrinterSetup *setup) : setup_(setup) { setup_->SetNotificationsEnabled(false); }
    ~Quiet() { setup_->SetNotificationsEnabled(true); }
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;

private:
    TRepPrinterSetup *setup_;
};

int codeAt(TStrings &codes, int index) { return index < codes.Count() ? StrToIntDef(codes[index], -1) : -1; }

}  // namespace

TRepPrinter::TRepPrinter()
{
    setup_.OnGetPrinter = [this](TObject *, TRepPrinter *&printer) { printer = this; };
    setup_.OnPageDefChange = [this](TObject *) { ApplySetup(); };
    setup_.OnChange = [this](TObject *) { ApplySetup(); };
}

void TRepPrinter::ApplySetup()
{
    Quiet quiet(&setup_);
    SetPrinterName(setup_.PrinterName());
    SetDocumentName(setup_.DocumentName());
    std::unique_ptr<TDeviceMode> mode = GetDevModeCopy();
    if (!mode)
        return;
    const bool landscape = setup_.Orientation() == poLandscape;
    if (PrintSpooler().IsNTFamily() && setup_.PaperName() == "Custom") {
        const TRepPageDef *page = setup_.PageDef();
        // The page is stored turned, but the form is defined upright: a landscape page of 297000
        // by 210000 gives a form of 210000 by 297000.
        TPoint size{page->mmWidth, page->mmHeight};
        if (landscape)
            std::swap(size.X, size.Y);
        AddOrSetForm("Custom", size, Rect(0, 0, size.X, size.Y));
        mode->FormName = setup_.PaperName();
    }
    // Names the members of the mode that count. It is set afresh, so flags from the copy are
    // dropped and the optional members below must add their own.
    mode->Fields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DUPLEX;
    mode->Copies = setup_.Collation() ? 1 : setup_.Copies();
    // The mode counts duplex and orientation from 1 and the setup from 0, so poLandscape (1) is
    // written as 2; ReadSetup takes the one off again.
    mode->Duplex = int(setup_.Duplex()) + 1;
    mode->Orientation = int(setup_.Orientation()) + 1;
    mode->PaperSize = GetPaperCode();
    if (mode->PaperSize >= DMPAPER_USER) {
        mode->Fields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
        const TPoint size = GetPaperSizeTenths();
        mode->PaperWidth = size.X;
        mode->PaperLength = size.Y;
    }
    if (setup_.BinName() != "Current")
        if (TRepPrinterCapabilities *caps = GetCapabilities()) {
            const int code = codeAt(caps->BinCodes, caps->BinNames.IndexOf(setup_.BinName()));
            if (code >= 0) {
                mode->DefaultSource = code;
                mode->Fields |= DM_DEFAULTSOURCE;
            }
        }
    SetDevMode(*mode);
}

TRepPrinterSetup *TRepPrinter::ReadSetup()
{
    Quiet quiet(&setup_);
    const std::unique_ptr<TDeviceMode> mode = GetDevModeCopy();
    if (!mode)
        return &setup_;
    if (PrinterName() != setup_.PrinterName())
        setup_.SetPrinterName(PrinterName());
    // A collating setup was applied with 1 copy, so taking the mode's number back would lose the
    // real one.
    if ((mode->Fields & DM_COPIES) && !setup_.Collation())
        setup_.SetCopies(mode->Copies);
    if ((mode->Fields & DM_DUPLEX) && mode->Duplex >= 1 && mode->Duplex <= 3)
        setup_.SetDuplex(TRepDuplexType(mode->Duplex - 1));
    // Comes before the sizes: a change of orientation swaps the page's sides, and the lines below
    // go by the resulting orientation.
    if ((mode->Fields & DM_ORIENTATION) &&
        (mode->Orientation == DMORIENT_PORTRAIT || mode->Orientation == DMORIENT_LANDSCAPE))
        setup_.SetOrientation(TPrinterOrientation(mode->Orientation - 1));
    // The device mode keeps the paper portrait; the setup keeps it turned with the page.
    const bool landscape = setup_.Orientation() == poLandscape;
    const int across = landscape ? mode->PaperLength : mode->PaperWidth;
    const int down = landscape ? mode->PaperWidth : mode->PaperLength;
    const TRepUnitType units = setup_.Units();
    TRepPrinterCapabilities *caps = GetCapabilities();
    if ((mode->Fields & DM_PAPERSIZE) && caps) {
        const int index = caps->PaperCodes.IndexOf(IntToStr(mode->PaperSize));
        if (index >= 0 && index < caps->PaperNames.Count()) {
            // With notifications off this stores just the name, so the size has to be set
            // separately below.
            setup_.SetPaperName(caps->PaperNames[index]);
            // A mode without a size of its own starts from the setup's.
            const bool sized = (mode->Fields & (DM_PAPERWIDTH | DM_PAPERLENGTH)) == (DM_PAPERWIDTH | DM_PAPERLENGTH);
            float width = sized ? TenthsMMToUnits(across, units, false, this) : setup_.PaperWidth();
            float height = sized ? TenthsMMToUnits(down, units, true, this) : setup_.PaperHeight();
            setup_.PaperSizeOf(caps->PaperNames[index], width, height);
            // Both setters name the paper anew from the page's size, so the name fits once the
            // second side is in.
            setup_.SetPaperWidth(width);
            setup_.SetPaperHeight(height);
        }
    }
    if (mode->PaperSize >= DMPAPER_USER) {
        setup_.SetPaperWidth(TenthsMMToUnits(across, units, false, this));
        setup_.SetPaperHeight(TenthsMMToUnits(down, units, true, this));
    }
    if ((mode->Fields & DM_DEFAULTSOURCE) && caps) {
        const int index = caps->BinCodes.IndexOf(IntToStr(mode->DefaultSource));
        if (index >= 0 && index < caps->BinNames.Count())
            setup_.SetBinName(caps->BinNames[index]);
    }
    return &setup_;
}

int TRepPrinter::GetPaperCode()
{
    TRepPrinterCapabilities *caps = GetCapabilities();
    if (!caps)
        return DMPAPER_USER;
    int index = caps->PaperNames.IndexOf(setup_.PaperName());
    // The printer does not list the name, as can happen after a change of printer, so the paper is
    // matched by size and the setup renamed. Called from ApplySetup this fires nothing, as the
    // setup is quiet then.
    if (index < 0) {
        setup_.SetPaperName(setup_.PaperNameOf(setup_.PaperWidth(), setup_.PaperHeight()));
        index = caps->PaperNames.IndexOf(setup_.PaperName());
    }
    const int code = codeAt(caps->PaperCodes, index);
    return index >= 0 && code >= 0 ? code : DMPAPER_USER;
}

TPoint TRepPrinter::GetPaperSizeTenths()
{
    const TRepPageDef *page = setup_.PageDef();
    // 100 thousandths make a tenth, and the division cuts: 279401 gives 2794.
    const TPoint tenths{page->mmWidth / 100, page->mmHeight / 100};
    return setup_.Orientation() == poLandscape ? TPoint{tenths.Y, tenths.X} : tenths;
}

void TRepPrinter::AssignSetup(TRepPrinterSetup *Setup)
{
    // Without a device context any printer counts as the same.
    const TRepPrinterInfo *current = ContextPrinter();
    const bool samePrinter = !current || current->DisplayName == Setup->GetResolvedPrinterName();
    if (samePrinter && setup_.Equals(Setup))
        return;
    if (!Printing())
        setup_.SetPrinterName(Setup->PrinterName());
    {
        Quiet quiet(&setup_);
        setup_.Assign(Setup);
    }
    // Assign sets the fields without firing events, so the mode has to be written here.
    ApplySetup();
}

TRepPrinter *SharedPrinter()
{
    // The first entry of the list is "Default", so a count above 1 means a real printer. Until
    // there is one the answer is null and the test is made again on the next call.
    if (!sharedPrinter() && PrinterList().Count() > 1)
        sharedPrinter() = std::make_unique<TRepPrinter>();
    return sharedPrinter().get();
}

void FreePrinters()
{
    // The printer goes first because its setup holds a pointer to an entry of the list.
    sharedPrinter().reset();
    FreePrinterList();
}
