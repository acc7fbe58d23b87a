#pragma once
// TRepPrinterDevice: prints the pages it receives on a printer of the workstation, through the
// engine's printer object, which it owns. Each command is placed in printer pixels counted from
// the paper's edge (the printer's gutters taken off) and drawn by the printer's rules.
//
// Collated copies are whole runs of the report in one document: when a run ends and copies are
// left, the device asks its publisher for the pages again while its job stays open. Without
// collation the pages go once and the printer makes the copies.
//
// The device tells its progress in the cancel dialog, when it has one, and lets the program
// handle what is pending after each text, so that Cancel can be pressed.

#include "reportengine/repDevice.h"

#include <memory>

class TCanvas;
class TRepDrawImage;
class TRepDrawLine;
class TRepDrawShape;
class TRepDrawText;
class TRepPrinter;

class TRepPrinterDevice : public TRepRasterDevice {
public:
    explicit TRepPrinterDevice(TComponent *AOwner);
    ~TRepPrinterDevice() override;

    // The printer's canvas while a job runs, else null.
    TCanvas *Canvas() const { return canvas_; }
    TRepPrinter *Printer() const { return printer_.get(); }
    // Copies still to print, the current one included.
    int CopiesLeft() const { return copiesLeft_; }
    // A sub-report that prints as a job of its own opens and closes no document.
    bool BeginDocOnStartJob = true;
    bool EndDocOnEndJob = true;

    void StartJob() override;
    void ReceivePage(TRepPage *Page) override;
    void EndJob() override;
    void CancelJob() override;
    bool DrawCommand(TRepDrawCommand *Command) override;
    TRepRasterTarget CommandTarget(TRepDrawCommand *Command) override;

    // Publishes the pages once more when copies are left (and answers false); true when the
    // last copy is done.
    virtual bool NextCopy();
    virtual void DrawShape(TRepDrawShape *Command);
    virtual void DrawLine(TRepDrawLine *Command);
    virtual void DrawImage(TRepDrawImage *Command);
    virtual void DrawText(TRepDrawText *Command);

    // The progress text for the page (none: before any page) into the cancel dialog.
    void UpdateStatus(TRepPage *Page);
    // The command's rectangle in printer pixels, from the paper's edge.
    void ComputeDrawRect(TRepDrawCommand *Command);

private:
    void StartPrinterPage(TRepPage *Page);
    void EndPrinterPage(TRepPage *Page);

    TCanvas *canvas_ = nullptr;
    int copiesLeft_ = 1;
    bool firstPagePending_ = true;
    int offsetX_ = 0;
    int offsetY_ = 0;
    std::unique_ptr<TRepPrinter> printer_;
};
