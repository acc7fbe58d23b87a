/*
 * Draws report pages into one PDF file or into a picture file per page, through a device context
 * that the first wanted page opens. StartJob prepares the canvas and tries out the PDF's name, and
 * ReceivePage resets the context to each page's size before drawing. Draw commands are turned into
 * pixels and go to canvas_, which the context has selected. EndJob and CancelJob both finish
 * through closeDocument. Format, name and resolution are locked while a job runs, so all its pages
 * agree.
 */
#include "reportengine/repExport.h"

#include "platform/core/files.h"
#include "platform/core/numeric.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/gfx/graphic.h"
#include "platform/print/devicecontext.h"
#include "reportengine/repPage.h"
#include "reportengine/repRaster.h"
#include "reportengine/repUnits.h"

namespace {

// A page of the page definition's size, as it stands (already turned for landscape).
TDeviceMode pageMode(TRepPage *page)
{
    const TRepPageDef *def = page->PageDef();
    TDeviceMode mode;
    mode.Fields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    mode.PaperSize = DMPAPER_USER;
    // From thousandths of a millimetre to the tenths a device mode uses: 210000 becomes 2100,
    // which is 210 mm.
    mode.PaperWidth = def->mmWidth / 100;
    mode.PaperLength = def->mmHeight / 100;
    return mode;
}

}  // namespace

TRepExportDevice::TRepExportDevice(TComponent *AOwner) : TRepRasterDevice(AOwner) {}

// A document still open is closed as far as it came (a PDF), or dropped (a page picture).
TRepExportDevice::~TRepExportDevice() { context_.reset(); }

void TRepExportDevice::SetFormat(TRepExportFormat Value)
{
    if (!Busy())
        format_ = Value;
}

void TRepExportDevice::SetFileName(const String &Value)
{
    if (!Busy())
        fileName_ = Value;
}

void TRepExportDevice::SetResolution(int Value)
{
    if (!Busy() && Value > 0)
        resolution_ = Value;
}

String TRepExportDevice::PageFileName(int AbsolutePageNo) const
{
    if (format_ == efPDF || AbsolutePageNo == 1)
        return fileName_;
    // The number goes before the extension: page 3 of "out.png" becomes "out-3.png".
    const String extension = ExtractFileExt(fileName_);
    const String base = Copy(fileName_, 1, Length(fileName_) - Length(extension));
    return base + "-" + IntToStr(AbsolutePageNo) + extension;
}

void TRepExportDevice::fileError(const String &name) const { throw EPrintError("File Error: " + name); }

void TRepExportDevice::StartJob()
{
    if (Busy())
        return;
    TRepRasterDevice::StartJob();
    // Font sizes in points have to scale with the same resolution as the positions.
    canvas_.Font()->SetPixelsPerInch(resolution_);
    if (format_ == efPDF) {
        // The file is made (or emptied) now, so that a name that cannot be written fails at
        // once; it is written with the first page.
        try {
            TFileStream created(fileName_, fmCreate);
        } catch (const EStreamError &) {
            // The base class is called directly, because this class's CancelJob would also delete
            // the file that could not be written.
            TRepRasterDevice::CancelJob();
            fileError(fileName_);
        }
    }
}

void TRepExportDevice::openDocument(TRepPage *page)
{
    const TDeviceMode mode = pageMode(page);
    if (format_ == efPDF) {
        context_ = CreatePdfContext(fileName_, mode, resolution_);
    } else {
        TRasterDeviceSpec spec;
        spec.PixelsPerInch = {resolution_, resolution_};
        // The callback reads pageNo_ when it runs, so each picture is named after the page being
        // drawn then.
        context_ = CreateBitmapContext(mode, spec, [this](TBitmap &bitmap) {
            const String name = PageFileName(pageNo_);
            try {
                bitmap.SaveToFile(name);
            } catch (const EInvalidGraphic &) {
                fileError(name);
            }
        });
    }
    context_->SelectCanvas(&canvas_);
    context_->StartDoc(page->DocumentName);
}

void TRepExportDevice::closeDocument()
{
    if (context_) {
        context_->EndDoc();
        // The canvas outlives the context, so it is released before the context is destroyed.
        context_->SelectCanvas(nullptr);
        context_.reset();
    } else if (Busy() && format_ == efPDF) {
        // Without a context no page was drawn, and the file is just the empty one StartJob made.
        DeleteFile(fileName_);
    }
}

void TRepExportDevice::ReceivePage(TRepPage *Page)
{
    TRepRasterDevice::ReceivePage(Page);
    if (!Busy() || !PageInRange() || SkipDrawing())
        return;
    if (!context_)
        openDocument(Page);
    context_->Reset(pageMode(Page));
    // Set before the page starts, since both the error text and the picture's name depend on it.
    pageNo_ = Page->AbsolutePageNo;
    if (context_->StartPage() <= 0)
        fileError(PageFileName(pageNo_));
    DrawPage(Page);
    context_->EndPage();
}

void TRepExportDevice::EndJob()
{
    if (!Busy())
        return;
    // closeDocument asks Busy(), so it runs before the base class ends the job.
    closeDocument();
    TRepRasterDevice::EndJob();
}

void TRepExportDevice::CancelJob()
{
    // The pages made so far stay in the file.
    closeDocument();
    TRepRasterDevice::CancelJob();
}

bool TRepExportDevice::DrawCommand(TRepDrawCommand *Command)
{
    return RasterDrawCommand(Command, CommandTarget(Command));
}

TRepRasterTarget TRepExportDevice::CommandTarget(TRepDrawCommand *Command)
{
    const auto x = [this](int v) { return int(Trunc(MMThousandthsToUnits(v, utPrinterPixels, false, this))); };
    const auto y = [this](int v) { return int(Trunc(MMThousandthsToUnits(v, utPrinterPixels, true, this))); };
    Command->DrawLeft = x(Command->Left);
    Command->DrawTop = y(Command->Top);
    // The far edges are converted from the sum, not by adding a cut-off width, so neighbours meet.
    // At 600 pixels per inch, left 10000 and width 5030 give 355, while 236 plus 118 would give
    // 354.
    Command->DrawRight = x(Command->Left + Command->Width);
    Command->DrawBottom = y(Command->Top + Command->Height);
    TRepRasterTarget target;
    target.Canvas = &canvas_;
    target.Device = this;
    return target;
}
