// Memos in a designer: the text as it wraps in the control, and the menus.
#include "reportengine/repMemo.h"

#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repDsgnDlg.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repWrap.h"

#include <cmath>
#include <vector>

namespace {

constexpr int CharWrapMessage = 157;
constexpr int LinesMessage = 233;

}  // namespace

// Wraps the text at the memo's stored millimetre size and then places the lines in screen pixels,
// so the breaks don't come from the control's own pixel width. Without a band that belongs to a
// report nothing is drawn.
void TRepCustomMemo::PaintDesign(TCanvas *Canvas)
{
    if (!Band() || !Band()->Report())
        return;
    const TRect client = paintDesignBackground(Canvas);
    const int w = client.Width(), h = client.Height();
    Canvas->Brush()->SetStyle(bsClear);
    const String text = GetMemoText();
    // With no text, the caption stands in for it.
    if (text.IsEmpty()) {
        Canvas->DrawText(client, Caption(), Alignment(), WordWrap());
    } else {
        TStringList lines;
        int position = 0;
        WrapTextLines(text, Rect(0, 0, mmWidth(), mmHeight()), Font(), leading_, true, &lines, &tabStopPositions_,
                      GetPrinter(), position, charWrap_);
        std::vector<int> tabs;
        // Tab stops are kept as strings; one that is not a number counts as 0.
        for (int i = 0; i < tabStopPositions_.Count(); ++i)
            tabs.push_back(ToPixels(StrToIntDef(tabStopPositions_[i], 0), false));
        const int count = lines.Count();
        int step = int(ToPixels(leading_, true)) + Canvas->TextMetrics().Height;
        // Lines too tall for the control are moved closer together: 5 lines of 22 pixels in a
        // height of 100 are 10 over, so each step loses 2 and becomes 20.
        if (count > 0 && count * step > h)
            step -= int(Round(double(count * step - h) / count));
        for (int i = 0; i < count; ++i) {
            const String &line = lines[i];
            const int width = Canvas->TabbedTextWidth(line, tabs);
            int x = 0;
            // A line wider than the control gets a negative x here: it runs out on the left when
            // right-aligned, on both sides when centred.
            if (Alignment() == taRightJustify)
                x = w - width;
            else if (Alignment() == taCenter)
                x = int(Round((w - width) * 0.5));
            if (Pos("\t", line) > 0)
                Canvas->TabbedTextOut(x, i * step, line, tabs);
            else
                Canvas->TextOut(x, i * step, line);
        }
    }
    // Drawn last, so that the frame lies over the text.
    frameDesign(Canvas, client);
}

TRepDesignMenuItems TRepCustomMemo::DesignMenuItems()
{
    TRepDesignMenuItems items = TRepStretchable::DesignMenuItems();
    InsertItem(
        items, 3,
        ToggleItem("mniCharWrap", CharWrapMessage, this, &TRepCustomMemo::CharWrap, &TRepCustomMemo::SetCharWrap));
    return items;
}

void TRepMemo::CreateDesignControl()
{
    TRepCustomMemo::CreateDesignControl();
    LoadText();
}

TRepDesignMenuItems TRepMemo::DesignMenuItems()
{
    TRepDesignMenuItems items = TRepCustomMemo::DesignMenuItems();
    // Position 4 comes right after the character wrap item, which the inherited menu inserted at
    // 3.
    InsertItem(items, 4,
               {"mniLines",
                LinesMessage,
                {},
                [this] {
                    // The first function fills the dialog from the memo's lines, the second takes
                    // the dialog's lines back.
                    RunDesignDialog<TRepCustomMemoDialog>(
                        GetLanguageIndex(), [this](TRepCustomMemoDialog *dialog) { dialog->Lines.Assign(Lines()); },
                        [this](TRepCustomMemoDialog *dialog) { SetLines(&dialog->Lines); });
                },
                {}});
    return items;
}
