#pragma once
// The print preview: a toolbar over a viewer and a status line below it. From the toolbar the
// user prints, chooses the zoom (whole page, page width, 100 per cent or a percentage typed in),
// moves between pages (or types a page number) and closes the preview; Close cancels instead
// while the report is still making pages; Escape is Close. Ctrl with Home, End, Page Up and Page
// Down moves too.

#include "reportengine/repForms.h"

class TButton;
class TMaskEdit;
class TPanel;
class TRepViewer;
class TSpeedButton;
class TStatusBar;

class TRepCustomPreviewer : public TRepForm {
public:
    using TRepForm::TRepForm;
    virtual TRepViewer *GetViewer() { return nullptr; }
};

class TRepPrintPreview : public TRepCustomPreviewer {
public:
    explicit TRepPrintPreview(TComponent *AOwner);

    TPanel *Toolbar;
    TSpeedButton *PrintButton;
    TSpeedButton *WholePageButton;
    TSpeedButton *PageWidthButton;
    TSpeedButton *Zoom100Button;
    TMaskEdit *ZoomEdit;
    TSpeedButton *FirstButton;
    TSpeedButton *PriorButton;
    TMaskEdit *PageEdit;
    TSpeedButton *NextButton;
    TSpeedButton *LastButton;
    TButton *CloseButton;
    TRepViewer *Viewer;
    TStatusBar *StatusBar;

    TRepViewer *GetViewer() override { return Viewer; }

protected:
    void LanguageChanged() override;
    void ReportAssigned() override;
    void Activate() override;

private:
    void zoomTo(int setting);
    void showZoom();
    void printStateChanged();
    void keyDown(WORD &Key, TShiftState Shift);
};
