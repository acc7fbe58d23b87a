#pragma once
// TRepExportDevice: prints pages into files as a printer prints them on paper: a PDF file
// (lines and shapes as vectors, text as text with its fonts embedded) or PNG pictures, one
// per page. Each page keeps its own size and orientation.
//
// PNG files are named after the page: FileName for page 1, and for page n the name with "-n"
// before its extension. A file that cannot be written raises EPrintError "File Error: " with
// its name.

#include "platform/gfx/canvas.h"
#include "reportengine/repDevice.h"
#include "reportengine/repMeasure.h"

#include <memory>

class TDeviceContext;

enum TRepExportFormat { efPDF, efPNG };

class TRepExportDevice : public TRepRasterDevice, public TRepMeasuringDevice {
public:
    explicit TRepExportDevice(TComponent *AOwner);
    ~TRepExportDevice() override;

    TRepExportFormat Format() const { return format_; }
    const String &FileName() const { return fileName_; }
    // Pixels per inch the pages are drawn at (pictures are made at it; PDF text and lines
    // stay sharp at any).
    int Resolution() const { return resolution_; }
    // These change only while the device is idle.
    void SetFormat(TRepExportFormat Value);
    void SetFileName(const String &Value);
    void SetResolution(int Value);
    // The file page n goes to.
    String PageFileName(int AbsolutePageNo) const;

    void StartJob() override;
    void ReceivePage(TRepPage *Page) override;
    void EndJob() override;
    void CancelJob() override;
    // Sets the command's rectangle in the file's pixels and draws it as a printer does.
    bool DrawCommand(TRepDrawCommand *Command) override;
    TRepRasterTarget CommandTarget(TRepDrawCommand *Command) override;

    TPoint GetPixelsPerInch() override { return {resolution_, resolution_}; }
    TRepTextMeasurer *GetTextMeasurer() override { return &measurer_; }

private:
    void openDocument(TRepPage *page);
    // Ends the document; a PDF file that got no page is removed, not left empty.
    void closeDocument();
    [[noreturn]] void fileError(const String &name) const;

    TRepExportFormat format_ = efPDF;
    String fileName_;
    int resolution_ = 600;
    TCanvas canvas_;
    TRepCanvasMeasurer measurer_{&canvas_};
    std::unique_ptr<TDeviceContext> context_;
    int pageNo_ = 0;  // the page being drawn
};
