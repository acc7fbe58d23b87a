// Bar codes in a designer: the symbol as it prints, the menu and the settings dialog.
#include "reportengine/repBarCode.h"

#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "reportengine/repDsgnDlg.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repUnits.h"

namespace {

enum : int {
    AutoSizeMessage = 226,
    AutoSizeFontMessage = 441,
    PrintHumanReadableMessage = 442,
    ConfigureMessage = 443,
};

}  // namespace

// White bars on a transparent control would not show, so this combination alone answers false.
bool TRepCustomBarCode::UsesDesignBitmap() { return !(Transparent() && Font()->Color() == clWhite); }

// Works in two passes over one command: the first finds how long the symbol is in print, the
// second draws it for the screen. The printed size must be read before the command is filled and
// rendered again, because the stretch at the end relies on the printer's measure.
void TRepCustomBarCode::PaintDesign(TCanvas *Canvas)
{
    const TRect client = paintDesignBackground(Canvas);
    const bool turned = orientation_ == orTopToBottom || orientation_ == orBottomToTop;
    // The length the printer gives the symbol, in the screen's pixels.
    TRepPrinter *printer = GetPrinter();
    // For a turned symbol the length runs down the page, so Y is taken instead of X. A symbol of
    // 600 pixels on a 300 dpi printer is 50800 thousandths of a millimetre, which becomes 192
    // pixels on a 96 dpi screen.
    const TPoint printed = measureSymbol()->TurnedSize();
    const int length = ToPixels(UnitsToMMThousandths(printer ? utPrinterPixels : utScreenPixels, turned, printer,
                                                     float(turned ? printed.Y : printed.X)),
                                turned);
    // Drawn again at the screen's resolution, so that its bars stay sharp.
    FillDrawCommand(measureCommand_.get());
    // Created at the first painting and kept by the control, so later paintings reuse it.
    if (!symbolBitmap_)
        symbolBitmap_ = std::make_unique<TBitmap>();
    measureCommand_->RenderBitmap(symbolBitmap_.get(), {ScreenPixelsPerInch, ScreenPixelsPerInch});
    // Only the length follows the print; across the bars the picture fills the client area.
    Canvas->StretchDraw(turned ? Rect(0, 0, client.Width(), length) : Rect(0, 0, length, client.Height()),
                        symbolBitmap_.get());
    // The clear brush keeps the rectangle from covering the symbol already drawn.
    if (!codeOK_ && (States() & rsDesigning)) {
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->Pen()->SetColor(clBlack);
        Canvas->Pen()->SetWidth(1);
        Canvas->Pen()->SetStyle(psDash);
        Canvas->Rectangle(client);
    }
}

TRepDesignMenuItems TRepCustomBarCode::DesignMenuItems()
{
    TRepDesignMenuItems items = orderItems();
    // The bar code's own setter, which refuses to turn it off for POSTNET.
    items.push_back(
        {"mniAutoSize", AutoSizeMessage, [this] { return AutoSize(); }, [this] { SetAutoSize(!AutoSize()); }, {}});
    items.push_back(ToggleItem("mniAutoSizeFont", AutoSizeFontMessage, this, &TRepCustomBarCode::AutoSizeFont,
                               &TRepCustomBarCode::SetAutoSizeFont));
    // Opens a dialog and has no on or off state, so its state function stays empty.
    items.push_back({"mniConfigure", ConfigureMessage, {}, [this] { showConfigureDialog(); }, {}});
    items.push_back(positionItem());
    items.push_back(ToggleItem("mniPrintHumanReadable", PrintHumanReadableMessage, this,
                               &TRepCustomBarCode::PrintHumanReadable, &TRepCustomBarCode::SetPrintHumanReadable));
    items.push_back(flagItem("", dfReprintOnOverFlow));
    items.push_back(flagItem("", dfShiftWithParent));
    items.push_back(flagItem("", dfTransparent));
    items.push_back(flagItem("", dfVisible));
    return items;
}

void TRepCustomBarCode::showConfigureDialog()
{
    // The symbology first: it decides which of the settings after it are allowed.
    const auto apply = [this](TRepCustomBarCodeDialog *dialog) {
        SetBarCodeType(dialog->BarCodeType);
        SetOrientation(dialog->Orientation);
        SetBarWidth(dialog->BarWidth);
        SetWideBarRatio(dialog->WideBarRatio);
        SetAddOnCode(dialog->AddOnCode);
        SetBearerBars(dialog->BearerBars);
        SetCalcCheckDigit(dialog->CalcCheckDigit);
    };
    // The same function serves the dialog's OnApply and the end of the dialog, so both follow one
    // order of setters. A refused setting keeps its old value while the setters after it still
    // run.
    RunDesignDialog<TRepCustomBarCodeDialog>(
        GetLanguageIndex(),
        [this, apply](TRepCustomBarCodeDialog *dialog) {
            dialog->BarCodeType = barCodeType_;
            dialog->Orientation = orientation_;
            // Read through the getter because the dialog works in the report's unit, given in
            // Units below, while the field holds thousandths of a millimetre.
            dialog->BarWidth = BarWidth();
            dialog->WideBarRatio = wideBarRatio_;
            dialog->AddOnCode = addOnCode_;
            dialog->BearerBars = bearerBars_;
            dialog->CalcCheckDigit = calcCheckDigit_;
            dialog->Units = Units();
            dialog->OnApply = apply;
        },
        apply);
}
