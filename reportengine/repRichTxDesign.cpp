// Rich text in a designer: the document as it prints, and the editor.
#include "reportengine/repRichTx.h"

#include "platform/core/numeric.h"
#include "platform/gfx/canvas.h"
#include "reportengine/repDsgnDlg.h"
#include "reportengine/repLang.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repUnits.h"

namespace {

constexpr int EditMessage = 120;

}  // namespace

void TRepCustomRichText::PaintDesign(TCanvas *Canvas)
{
    // The text is loaded again once after designStale_ was set; later repaints reuse what
    // richEdit_ already holds.
    if (designStale_) {
        LoadText();
        designStale_ = false;
    }
    const TRect client = paintDesignBackground(Canvas);
    // With no lines to lay out, the caption stands in for the text. The clear brush keeps the
    // painted background visible behind it.
    if (richEdit_.LineCount() == 0) {
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->DrawText(client, Caption(), taLeftJustify, true);
    } else {
        // Laid out in the rectangle the printer gives it, so that the lines break as they print.
        TRepPrinter *printer = GetPrinter();
        // Unit and resolution have to change together: printer pixels go with the printer's pixels
        // per inch, screen pixels with the screen's. Mixing them would break the lines at the
        // wrong width.
        const TRepUnitType unit = printer ? utPrinterPixels : utScreenPixels;
        const TPoint resolution =
            printer ? printer->GetPixelsPerInch() : TPoint{ScreenPixelsPerInch, ScreenPixelsPerInch};
        const TRect printed = Rect(0, 0, int(Trunc(MMThousandthsToUnits(mmWidth(), unit, false, printer))),
                                   int(Trunc(MMThousandthsToUnits(mmHeight(), unit, true, printer))));
        RichTextDraw(&richEdit_, Canvas, resolution, {0, richEdit_.TextLength()}, printed, client);
    }
    // The frame comes last, so that text reaching the edge does not cover it.
    frameDesign(Canvas, client);
}

TRepDesignMenuItems TRepRichText::DesignMenuItems()
{
    TRepDesignMenuItems items = TRepCustomRichText::DesignMenuItems();
    InsertItem(items, 3,
               {"mniRichTextEdit",
                EditMessage,
                {},
                [this] {
                    // The first function hands the text to the editor's stream, the second takes
                    // it back from there.
                    RunDesignDialog<TRepCustomRTFEditor>(
                        GetLanguageIndex(),
                        [this](TRepCustomRTFEditor *editor) { richEdit_.SaveToStream(&editor->Document); },
                        [this](TRepCustomRTFEditor *editor) {
                            // The stream is rewound first, because loading reads from the current
                            // position, which may be at the end after writing.
                            editor->Document.SetPosition(0);
                            richEdit_.LoadFromStream(&editor->Document);
                            LoadText();
                            PropertyChanged();
                            LayoutChanged();
                        });
                },
                {},
                "..."});
    return items;
}
