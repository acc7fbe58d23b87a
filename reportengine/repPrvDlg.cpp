/*
 * Builds the preview window in code and ties its controls to the viewer, which does the paging,
 * zooming, printing and cancelling. A click or key calls the viewer; the viewer answers through
 * OnPageChange, OnStatusChange and OnPrintStateChange, whose handlers refresh the edits, the
 * status line and the Close button. The window keeps no page number or percentage of its own, but
 * reads the viewer's again when it shows them. The report reaches the viewer through
 * ReportAssigned.
 */
#include "reportengine/repPrvDlg.h"

#include "platform/core/text.h"
#include "platform/gfx/graphic.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/maskedit.h"
#include "reportengine/repGlyphs.h"
#include "reportengine/repProducer.h"
#include "reportengine/repViewer.h"

namespace {

// The number an edit shows, its blanks and literals left out; Default when there is none.
int numberIn(const String &text, int Default)
{
    // Digits are joined across whatever stands between them, so "75 %" gives 75 and "1 5" gives
    // 15; a text without digits leaves StrToIntDef nothing to convert, and Default comes back.
    String digits;
    for (int i = 1; i <= Length(text); ++i)
        if (text[i] >= u'0' && text[i] <= u'9')
            digits += text[i];
    return StrToIntDef(digits, Default);
}

}  // namespace

TRepPrintPreview::TRepPrintPreview(TComponent *AOwner) : TRepCustomPreviewer(AOwner)
{
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 640, 520);
    // The form sees keys before the focused control does, so the Ctrl shortcuts also work while an
    // edit has the focus.
    KeyPreview = true;
    OnKeyDown = [this](TObject *, WORD &Key, TShiftState Shift) { keyDown(Key, Shift); };
    // Closing frees the form, so a pointer to it must not be used after that.
    OnClose = [](TObject *, TCloseAction &Action) { Action = caFree; };

    Toolbar = new TPanel(this);
    Toolbar->SetParent(this);
    Toolbar->SetAlign(alTop);
    Toolbar->SetHeight(30);
    // The next free x on the toolbar, moved on by both helpers, so the order of the calls below is
    // the order on the screen: the first button stands at 4, the second, with its gap of 8, at 37,
    // and the zoom edit at 116.
    int left = 4;
    const auto button = [&](TRepGlyph glyph, int gap = 0) {
        auto *made = new TSpeedButton(this);
        made->SetParent(Toolbar);
        made->SetBounds(left + gap, 3, 25, 24);
        made->SetShowHint(true);
        made->SetFlat(true);
        TBitmap picture;
        PaintGlyph(glyph, &picture);
        made->Glyph()->Assign(&picture);
        left += gap + 25;
        return made;
    };
    const auto edit = [&](const char *mask, int width) {
        auto *made = new TMaskEdit(this);
        made->SetParent(Toolbar);
        made->SetEditMask(mask);
        made->SetBounds(left + 4, 4, width, 21);
        left += width + 8;
        return made;
    };
    PrintButton = button(rgPrint);
    WholePageButton = button(rgWholePage, 8);
    PageWidthButton = button(rgPageWidth);
    Zoom100Button = button(rg100Percent);
    // In one group, pressing a button releases the others; AllowAllUp lets all three be up, which
    // a typed percentage needs.
    for (TSpeedButton *zoom : {WholePageButton, PageWidthButton, Zoom100Button}) {
        zoom->SetGroupIndex(1);
        zoom->SetAllowAllUp(true);
    }
    WholePageButton->SetDown(true);
    ZoomEdit = edit("!999 %;1; ", 48);
    FirstButton = button(rgFirstPage);
    PriorButton = button(rgPriorPage);
    PageEdit = edit("!99999;1; ", 48);
    // Named after their members, so that the keyboard's tests find them (the status line too).
    ZoomEdit->SetName("ZoomEdit");
    PageEdit->SetName("PageEdit");
    WholePageButton->SetName("WholePageButton");
    NextButton = button(rgNextPage);
    LastButton = button(rgLastPage);
    CloseButton = new TButton(this);
    CloseButton->SetParent(Toolbar);
    CloseButton->SetBounds(left + 12, 3, 75, 24);
    // Escape does what Close does: cancels the pages being made, else closes the preview.
    CloseButton->SetCancel(true);

    StatusBar = new TStatusBar(this);
    StatusBar->SetParent(this);
    StatusBar->SetAlign(alBottom);
    StatusBar->SetSimplePanel(true);
    StatusBar->SetName("StatusBar");
    Viewer = new TRepViewer(this);
    Viewer->SetParent(this);
    Viewer->SetAlign(alClient);

    PrintButton->OnClick = [this](TObject *) { Viewer->PrintReport(); };
    WholePageButton->OnClick = [this](TObject *) { zoomTo(zsWholePage); };
    PageWidthButton->OnClick = [this](TObject *) { zoomTo(zsPageWidth); };
    Zoom100Button->OnClick = [this](TObject *) { zoomTo(zs100Percent); };
    FirstButton->OnClick = [this](TObject *) { Viewer->FirstPage(); };
    PriorButton->OnClick = [this](TObject *) { Viewer->PriorPage(); };
    NextButton->OnClick = [this](TObject *) { Viewer->NextPage(); };
    LastButton->OnClick = [this](TObject *) { Viewer->LastPage(); };
    CloseButton->OnClick = [this](TObject *) {
        if (Report() && Report()->Generating())
            Viewer->Cancel();
        else
            Close();
    };
    PageEdit->OnKeyDown = [this](TObject *, WORD &Key, TShiftState) {
        if (Key == VK_RETURN)
            Viewer->GotoPage(numberIn(PageEdit->Text(), 0));
    };
    ZoomEdit->OnKeyDown = [this](TObject *, WORD &Key, TShiftState) {
        if (Key != VK_RETURN)
            return;
        // A blank box means 100. The buttons come up because a typed percentage is none of their
        // settings, and showZoom reads the zoom back, so the box shows what the viewer took.
        Viewer->SetZoomPercentage(numberIn(ZoomEdit->Text(), 100));
        for (TSpeedButton *zoom : {WholePageButton, PageWidthButton, Zoom100Button})
            zoom->SetDown(false);
        showZoom();
    };
    Viewer->OnPageChange = [this](TObject *) {
        PageEdit->SetText(IntToStr(Viewer->CurrentPageNo()));
        showZoom();
    };
    Viewer->OnStatusChange = [this](TObject *) { StatusBar->SetSimpleText(Viewer->StatusText()); };
    Viewer->OnPrintStateChange = [this](TObject *) { printStateChanged(); };
    // Comes last, as it writes to the buttons made above.
    LanguageChanged();
}

void TRepPrintPreview::LanguageChanged()
{
    PrintButton->SetHint(Text(22));
    WholePageButton->SetHint(Text(30));
    PageWidthButton->SetHint(Text(31));
    Zoom100Button->SetHint(Text(1));
    FirstButton->SetHint(Text(13));
    PriorButton->SetHint(Text(29));
    NextButton->SetHint(Text(15));
    LastButton->SetHint(Text(14));
    CloseButton->SetCaption(Text(6));
    // The width follows the caption, so a longer word in another language still fits, with 30
    // pixels to spare.
    CloseButton->SetWidth(TCanvas().TextWidth(CloseButton->Caption()) + 30);
    SetCaption(Text(23));
}

void TRepPrintPreview::ReportAssigned() { Viewer->SetReport(Report()); }

void TRepPrintPreview::Activate()
{
    WholePageButton->SetDown(Viewer->ZoomSetting() == zsWholePage);
    PageWidthButton->SetDown(Viewer->ZoomSetting() == zsPageWidth);
    Zoom100Button->SetDown(Viewer->ZoomSetting() == zs100Percent);
    TRepCustomPreviewer::Activate();
}

void TRepPrintPreview::zoomTo(int setting)
{
    Viewer->SetZoomSetting(TRepZoomSettingType(setting));
    showZoom();
    Toolbar->SetFocus();
}

void TRepPrintPreview::showZoom() { ZoomEdit->SetText(IntToStr(Viewer->ZoomPercent())); }

void TRepPrintPreview::printStateChanged()
{
    // The edits are locked while the viewer is busy, but Close stays usable as the way to cancel;
    // its arrow among the hourglass cursors and its other caption show that.
    const bool busy = Viewer->Busy();
    ZoomEdit->SetEnabled(!busy);
    PageEdit->SetEnabled(!busy);
    const TCursor cursor = busy ? crHourGlass : crDefault;
    Toolbar->SetCursor(cursor);
    Viewer->SetCursor(cursor);
    StatusBar->SetCursor(cursor);
    CloseButton->SetCursor(busy ? crArrow : crDefault);
    CloseButton->SetCaption(Text(busy ? 5 : 6));
}

void TRepPrintPreview::keyDown(WORD &Key, TShiftState Shift)
{
    if (!Shift.Contains(ssCtrl))
        return;
    switch (Key) {
    case VK_PRIOR: Viewer->PriorPage(); break;
    case VK_NEXT: Viewer->NextPage(); break;
    case VK_END: Viewer->LastPage(); break;
    case VK_HOME: Viewer->FirstPage(); break;
    default: return;
    }
    // A key used here is zeroed so that the focused edit does not act on it as well; the default
    // branch returns earlier and lets other keys through.
    Key = 0;
}
