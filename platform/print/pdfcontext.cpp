// A PDF file as a device context.

#include "platform/print/pagedcontext_p.h"

#include "platform/core/qtstring_p.h"

#include <QPdfWriter>

namespace {

// Only the creation of the writer and the page set-up are specific to PDF; the rest comes from the
// base class.
class TPdfContext : public TPagedContext {
public:
    TPdfContext(const String &fileName, const TDeviceMode &mode, int pixelsPerInch)
        : TPagedContext(std::make_unique<QPdfWriter>(toQString(fileName)), false)
    {
        writer().setResolution(pixelsPerInch);
        writer().setCreator(QStringLiteral("ZEPIK"));
        // A virtual call made in a constructor runs this class's own version.
        applyMode(mode);
    }

protected:
    void nameDocument(const QString &name) override { writer().setTitle(name); }
    void applyMode(const TDeviceMode &mode) override
    {
        writer().setPageLayout(pageLayoutFor(mode, DeviceModePaperSize(mode)));
    }

private:
    // The cast holds because the constructor hands the base a QPdfWriter as its device.
    QPdfWriter &writer() const { return static_cast<QPdfWriter &>(device()); }
};

}  // namespace

std::unique_ptr<TDeviceContext> CreatePdfContext(const String &fileName, const TDeviceMode &mode, int pixelsPerInch)
{
    return std::make_unique<TPdfContext>(fileName, mode, pixelsPerInch);
}
