/*
 * Holds the program's one spooler and the parts of TPrintSpooler that do not depend on the system:
 * opening a printer, finding a paper's size and keeping forms. PrintSpooler() creates the system's
 * spooler when none is held, and SetPrintSpooler replaces the one held. Forms lie in the spooler's
 * forms_ by printer, so the handles of one printer share them.
 */
#include "platform/print/spooler.h"

#include "platform/core/text.h"
#include "platform/print/systemspooler_p.h"

#include <algorithm>

namespace {

std::unique_ptr<TPrintSpooler> &installed()
{
    static std::unique_ptr<TPrintSpooler> spooler;
    return spooler;
}

}  // namespace

TPrintSpooler &PrintSpooler()
{
    if (!installed())
        installed() = CreateSystemSpooler();
    return *installed();
}

// Destroys the spooler held so far, so references from PrintSpooler() and open printer handles
// must not be used past this call.
void SetPrintSpooler(std::unique_ptr<TPrintSpooler> spooler) { installed() = std::move(spooler); }

std::unique_ptr<TPrinterHandle> TPrintSpooler::OpenPrinter(const String &device)
{
    for (const TPrinterEnumInfo &printer : EnumPrinters())
        if (printer.PrinterName == device)
            return std::make_unique<TPrinterHandle>(*this, device);
    return nullptr;
}

TPoint TPrintSpooler::PaperSizeFor(const TDeviceMode &mode)
{
    TFormInfo1 form;
    // Form sizes are in thousandths of a millimetre: 210000 / 100 gives 2100 tenths, which is 210
    // mm. An unknown form falls through to the next choice.
    if ((mode.Fields & DM_FORMNAME) && TPrinterHandle(*this, mode.DeviceName).GetForm(mode.FormName, form))
        return {form.Size.X / 100, form.Size.Y / 100};
    const unsigned both = DM_PAPERWIDTH | DM_PAPERLENGTH;
    // Width and length count only together and above zero; a width alone goes on to the paper
    // code.
    const bool ownSize = (mode.Fields & both) == both && mode.PaperWidth > 0 && mode.PaperLength > 0;
    if (!ownSize && (mode.Fields & DM_PAPERSIZE)) {
        const TDriverCapabilities caps = DeviceCapabilities(mode.DeviceName, String());
        const auto code = std::find(caps.Papers.begin(), caps.Papers.end(), mode.PaperSize);
        const size_t index = size_t(code - caps.Papers.begin());
        // A driver may list more codes than sizes, so a code that is found can still have no size.
        if (code != caps.Papers.end() && index < caps.PaperSizes.size())
            return caps.PaperSizes[index];
    }
    return DeviceModePaperSize(mode);
}

bool TPrinterHandle::DocumentProperties(TDeviceMode &mode) { return spooler_.DocumentProperties(device_, mode); }

bool TPrinterHandle::GetForm(const String &name, TFormInfo1 &form)
{
    const auto &forms = spooler_.forms_[device_];
    const auto found =
        std::find_if(forms.begin(), forms.end(), [&](const TFormInfo1 &f) { return SameText(f.Name, name); });
    if (found == forms.end())
        return false;
    form = *found;
    return true;
}

bool TPrinterHandle::AddForm(const TFormInfo1 &form)
{
    TFormInfo1 existing;
    if (GetForm(form.Name, existing))
        return false;
    spooler_.forms_[device_].push_back(form);
    return true;
}

bool TPrinterHandle::SetForm(const String &name, const TFormInfo1 &form)
{
    for (TFormInfo1 &f : spooler_.forms_[device_])
        if (SameText(f.Name, name)) {
            f = form;
            return true;
        }
    return false;
}
