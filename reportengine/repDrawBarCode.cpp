/*
 * Turns bar code data into strings with one character per pixel column, derives the symbol's size
 * from them and paints it in one of four directions. Encode and EncodeAddOn fill the columns, and
 * Render measures them and, if asked, paints, so all three must be given the same resolution, in
 * that order. Draw measures first, writes the size back into the command, fetches the target again
 * and then paints. Each pass overwrites the shared columns, symbol size and quiet zone.
 */
#include "reportengine/repDrawBarCode.h"

#include "platform/core/codepage.h"
#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/ui/dialogs.h"
#include "reportengine/repBarCodeSymbols.h"
#include "reportengine/repDevice.h"
#include "reportengine/repLang.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repRaster.h"
#include "reportengine/repUnits.h"

#include <algorithm>
#include <functional>

namespace {

// The constant exists for its initialiser, which publishes the properties and registers the class
// during static initialisation.
const bool repDrawBarCodeRegistered = [] {
    using B = TRepDrawBarCode;
    PublishProperties<B, TRepDrawCommand>()
        .enumeration("Alignment", &B::Alignment, &B::Alignment, {"taLeftJustify", "taRightJustify", "taCenter"})
        .byDefault(taLeftJustify)
        .string("AddOnCode", &B::AddOnCode, &B::AddOnCode)
        .boolean("AutoSize", &B::AutoSize, &B::AutoSize)
        .boolean("AutoSizeFont", &B::AutoSizeFont, &B::AutoSizeFont)
        .enumeration("BarCodeType", &B::BarCodeType, &B::BarCodeType,
                     {"bcUPC_A", "bcEAN_13", "bcInt2of5", "bcCode128", "bcCode39", "bcPostnet"})
        .integer("BarColor", &B::BarColor, &B::BarColor)
        .integer("BarWidth", &B::BarWidth, &B::BarWidth)
        .boolean("BearerBars", &B::BearerBars, &B::BearerBars)
        .byDefault(false)
        .boolean("CalcCheckDigit", &B::CalcCheckDigit, &B::CalcCheckDigit)
        .boolean("CodeOK", &B::CodeOK, &B::CodeOK)
        .integer("Color", &B::Color, &B::Color)
        .string("Data", &B::Data, &B::Data)
        .object("Font", [](B *b) -> TPersistent * { return b->Font(); })
        .enumeration("Orientation", &B::Orientation, &B::Orientation,
                     {"orLeftToRight", "orRightToLeft", "orTopToBottom", "orBottomToTop"})
        .byDefault(orLeftToRight)
        .boolean("PrintHumanReadable", &B::PrintHumanReadable, &B::PrintHumanReadable)
        .boolean("Transparent", &B::Transparent, &B::Transparent)
        .byDefault(false)
        .floating("WideBarRatio", &B::WideBarRatio, &B::WideBarRatio);
    RegisterClass<TRepDrawBarCode>();
    return true;
}();

// In these two directions the bars follow one another down or up the page, so the vertical
// resolution governs their widths and the horizontal one their length.
bool vertical(TRepBarCodeOrientation orientation)
{
    return orientation == orTopToBottom || orientation == orBottomToTop;
}

// The angle of the human-readable text, tenths of a degree counter-clockwise.
int textAngle(TRepBarCodeOrientation orientation)
{
    switch (orientation) {
    case orRightToLeft: return 1800;
    case orTopToBottom: return 2700;
    case orBottomToTop: return 900;
    case orLeftToRight: break;
    }
    return 0;
}

// Places the unturned symbol (x along the bars' sequence, y across) on the canvas with its
// turned top-left corner at the origin.
class TSymbolPlacer {
public:
    TSymbolPlacer(TCanvas *canvas, int x, int y, int width, int height, TRepBarCodeOrientation orientation)
        : canvas_(canvas), x_(x), y_(y), width_(width), height_(height), orientation_(orientation)
    {
    }

    // For a symbol 100 wide and 40 high at the origin, orTopToBottom sends (0, 0) to (40, 0) and
    // (100, 40) to (0, 100), so the turned symbol fills 40 by 100.
    TPoint map(int x, int y) const
    {
        switch (orientation_) {
        case orRightToLeft: return {x_ + width_ - x, y_ + height_ - y};
        case orTopToBottom: return {x_ + height_ - y, y_ + x};
        case orBottomToTop: return {x_ + y, y_ + width_ - x};
        case orLeftToRight: break;
        }
        return {x_ + x, y_ + y};
    }

    void fill(int x1, int y1, int x2, int y2, TColor color) const
    {
        if (x2 <= x1 || y2 <= y1)
            return;
        const TPoint a = map(x1, y1), b = map(x2, y2);
        canvas_->Brush()->SetStyle(bsSolid);
        canvas_->Brush()->SetColor(color);
        // Turning can swap the corners, so they are put back in order before filling.
        canvas_->FillRect(Rect(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)));
    }

    // The point is the unturned text's top-left corner; the font turns with the symbol, so the
    // text runs on from there in the bars' direction. The clear brush keeps what is already
    // painted behind it.
    void text(int x, int y, const String &s) const
    {
        const TPoint at = map(x, y);
        canvas_->Brush()->SetStyle(bsClear);
        canvas_->Font()->SetOrientation(textAngle(orientation_));
        canvas_->TextOut(at.X, at.Y, s);
    }

private:
    TCanvas *canvas_;
    int x_, y_, width_, height_;
    TRepBarCodeOrientation orientation_;
};

// The characters of Code 128 data that print in the human-readable line.
String printableCode128(const String &data)
{
    String text;
    // Control characters and everything above 126 are dropped: "AB", a tab and "12" give "AB12".
    for (const unsigned char c : ToCp1250(data))
        if (c >= 32 && c <= 126)
            text += char16_t(c);
    return text;
}

// The canvas keeps its own font (and its resolution) once the symbol is drawn or measured.
class TFontKeeper {
public:
    // Holds a copy of the font, which the destructor puts back on each of Render's return paths.
    // The canvas must outlive the keeper.
    explicit TFontKeeper(TCanvas *canvas) : canvas_(canvas) { saved_.Assign(canvas->Font()); }
    ~TFontKeeper() { canvas_->Font()->Assign(&saved_); }

private:
    TCanvas *canvas_;
    TFont saved_;
};

}  // namespace

// The default 254 is 0.254 mm, or 0.01 inch.
double TRepDrawBarCode::BarWidthInches() const { return MMThousandthsToUnits(BarWidth, utInches, false, nullptr); }

int TRepDrawBarCode::moduleWidth(TPoint PixelsPerInch) const
{
    // A 0.01 inch bar is 3 pixels at 300 per inch, and 0.96, rounded to 1, at 96.
    return int(Round(BarWidthInches() * (vertical(Orientation) ? PixelsPerInch.Y : PixelsPerInch.X)));
}

int TRepDrawBarCode::languageBase() const { return Page() ? Page()->LanguageIndex : EnglishLanguageBase; }

void TRepDrawBarCode::ShowBarCodeMessage(const String &Text)
{
    if (!Printing)
        MessageDlg(Text, mtInformation, {mbOK});
}

// Rebuilds Modules for one resolution. It can clear CodeOK but does not set it, so after a failure
// the columns stay empty until CodeOK is set from outside. Empty data also leaves no columns, but
// keeps CodeOK as it was.
void TRepDrawBarCode::Encode(TPoint PixelsPerInch)
{
    Modules.clear();
    if (Data.IsEmpty() || !CodeOK)
        return;
    const double along = vertical(Orientation) ? PixelsPerInch.Y : PixelsPerInch.X;
    const int m = moduleWidth(PixelsPerInch);
    // Rounded from the exact width, not from m: at 120 pixels per inch a 0.01 inch bar gives m =
    // 1, but a ratio of 3 gives 3.6, rounded to 4.
    const int wide = int(Round(BarWidthInches() * along * WideBarRatio));
    std::string bytes = ToCp1250(Data);
    switch (BarCodeType) {
    case bcUPC_A:
    case bcEAN_13: {
        const size_t digits = BarCodeType == bcUPC_A ? 12 : 13;
        // A check digit already present is replaced and a missing one added: for UPC-A both
        // 01234567890 and 012345678909 become 012345678905. Data of other lengths goes on
        // unchanged. The result is written back to Data because Render prints the digits from
        // there.
        if (CalcCheckDigit && (bytes.size() == digits || bytes.size() == digits - 1)) {
            bytes.resize(digits - 1);
            bytes += BarCodeType == bcUPC_A ? UpcCheckDigit(bytes) : EanCheckDigit(bytes);
            Data = String(bytes);
        }
        Modules = BarCodeType == bcUPC_A ? UpcAModules(bytes, m) : Ean13Modules(bytes, m);
        break;
    }
    case bcInt2of5: Modules = Interleaved2of5Modules(bytes, m, wide); break;
    case bcCode39: Modules = Code39Modules(bytes, m, wide, int(Round(BarWidthInches() * along * 2))); break;
    case bcPostnet: Modules = PostnetModules(bytes, m, int(Round(BarWidthInches() * along * 1.375))); break;
    case bcCode128: {
        TCode128Result result = Code128Modules(bytes, m);
        if (result.Error != 0) {
            // The error number is an offset into the texts of the page's language; the text for
            // 453 also names the offending character.
            String message = LanguageText(languageBase() + result.Error);
            if (result.Error == 453)
                message = Format(MessageToFormat(message), {FromCp1250(std::string(1, char(result.Character)))});
            ShowBarCodeMessage(message);
        }
        // An error does not blank the symbol by itself: whatever columns came back are used, and
        // CodeOK is cleared below if there are none.
        Modules = std::move(result.Modules);
        break;
    }
    }
    // Data that cannot be encoded leaves only the background.
    if (Modules.empty())
        CodeOK = false;
}

void TRepDrawBarCode::EncodeAddOn(TPoint PixelsPerInch)
{
    AddOnModules.clear();
    // Other types keep AddOnModules empty, which tells Render to reserve no room for a supplement.
    // The result does not affect CodeOK.
    if (BarCodeType == bcUPC_A || BarCodeType == bcEAN_13)
        AddOnModules = ::AddOnModules(ToCp1250(AddOnCode), moduleWidth(PixelsPerInch));
}

void TRepDrawBarCode::MeasureOn(TCanvas *Canvas)
{
    // The canvas font's resolution serves for both directions.
    const int resolution = Canvas->Font()->PixelsPerInch();
    Encode({resolution, resolution});
    EncodeAddOn({resolution, resolution});
    Render(Canvas, 0, false, {resolution, resolution}, 0);
}

void TRepDrawBarCode::RenderBitmap(TBitmap *Bitmap, TPoint PixelsPerInch)
{
    Encode(PixelsPerInch);
    EncodeAddOn(PixelsPerInch);
    TCanvas *canvas = Bitmap->Canvas();
    // Text must be measured at the same resolution as the bars, or the two would not fit together.
    canvas->Font()->SetPixelsPerInch(PixelsPerInch.X);
    // This first pass finds the size, which the bitmap needs before anything can be painted on it.
    Render(canvas, 0, false, PixelsPerInch, 0);
    const TPoint size = TurnedSize();
    // A symbol without columns can measure zero, so each side is kept at one pixel or more.
    Bitmap->SetSize(std::max(size.X, 1), std::max(size.Y, 1));
    canvas->Brush()->SetStyle(bsSolid);
    // A transparent symbol paints no background, so the white stays; Draw relies on it when it
    // combines the bitmap with the page.
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(Rect(0, 0, Bitmap->Width(), Bitmap->Height()));
    Render(canvas, 0, true, PixelsPerInch, 0);
}

TPoint TRepDrawBarCode::TurnedSize() const
{
    return vertical(Orientation) ? TPoint{SymbolHeight, SymbolWidth} : TPoint{SymbolWidth, SymbolHeight};
}

// Works on the unturned symbol throughout: lengths along the bars' sequence use one resolution,
// heights the other, and the placer turns the result. Measuring also changes font_ when
// AutoSizeFont is on.
void TRepDrawBarCode::Render(TCanvas *Canvas, int X, bool DoDraw, TPoint PixelsPerInch, int Y)
{
    const bool turned = vertical(Orientation);
    const int across = turned ? PixelsPerInch.X : PixelsPerInch.Y;
    const int m = moduleWidth(PixelsPerInch);
    const int length = int(Modules.size());
    const bool upcEan = BarCodeType == bcUPC_A || BarCodeType == bcEAN_13;

    // UPC-A and EAN-13 leave nine narrow bars free on each side, 27 pixels for 0.01 inch at 300
    // per inch. Interleaved 2 of 5 leaves 3% of the bars' length, so 600 columns give 18.
    if (upcEan)
        QuietZone = int(Round(BarWidthInches() * 9 * (turned ? PixelsPerInch.Y : PixelsPerInch.X)));
    else if (BarCodeType == bcInt2of5)
        QuietZone = int(Round(0.03 * length));
    else
        QuietZone = 0;
    // With 285 columns, a quiet zone of 27 and m = 3, the width is 339. A supplement of 60 columns
    // adds 60 and a gap of 27, making 426.
    SymbolWidth = length + 2 * QuietZone + (AddOnModules.empty() ? 0 : int(AddOnModules.size()) + 9 * m);
    if (AutoSize) {
        switch (BarCodeType) {
        // These are the heights of the bars alone; the text line is added further down. For 285
        // columns EAN-13 gets 242 pixels.
        case bcEAN_13: SymbolHeight = int(Round(0.85 * length)); break;
        case bcInt2of5: SymbolHeight = int(Round(0.6 * SymbolWidth)); break;
        case bcCode128:
        case bcCode39: SymbolHeight = int(Round(0.25 * SymbolWidth)); break;
        case bcPostnet: SymbolHeight = int(Round(6.25 * m)) + 1; break;
        case bcUPC_A: SymbolHeight = int(Round(BarWidthInches() * 73.85 * across)); break;
        }
        SymbolHeight = std::max(SymbolHeight, 5);
    } else {
        // The thickness the layout gives: the height, or the width of a turned symbol.
        SymbolHeight = int(Round(MMThousandthsToUnits(turned ? Width : Height, utInches, turned, nullptr) * across));
    }

    TFontKeeper keeper(Canvas);
    Canvas->Font()->Assign(&font_);
    if (AutoSizeFont && CodeOK) {
        // The height restated in screen pixels keeps the font size independent of the device: 300
        // pixels at 300 per inch become 96 if the screen has 96.
        const int h = int(Round(double(ScreenPixelsPerInch) / across * SymbolHeight));
        const String data = BarCodeType == bcCode128 ? printableCode128(Data) : Data;
        int size = 1;
        std::function<bool()> tooWide = [] { return false; };
        switch (BarCodeType) {
        case bcUPC_A:
            size = int(Round(0.2 * h));
            tooWide = [&] { return Canvas->TextWidth("00000") > 36 * m; };
            break;
        case bcEAN_13:
            size = int(Round(0.2 * h));
            // Six digits must fit a box of 42 modules, the width of both EAN-13 boxes painted
            // below.
            tooWide = [&] { return Canvas->TextWidth("000000") > 42 * m; };
            break;
        case bcInt2of5:
        case bcCode128:
        case bcCode39:
            size = int(Round((BarCodeType == bcInt2of5 ? 0.15 : 0.25) * h));
            // The line's width is estimated as one "0" for each character and compared with the
            // whole symbol.
            tooWide = [&] { return Canvas->TextWidth("0") * data.Length() > SymbolWidth; };
            break;
        // POSTNET keeps the test that answers false, so its size follows from the height alone.
        case bcPostnet: size = h / 2; break;
        }
        size = std::max(size, 1);
        Canvas->Font()->SetSize(size);
        // Stopping at 1 ends the loop even when the text cannot be made to fit.
        while (size > 1 && tooWide())
            Canvas->Font()->SetSize(--size);
        // The size found is kept in the command's own font, because the canvas gets its old font
        // back on return.
        font_.SetSize(size);
    }
    Canvas->Font()->SetColor(BarColor);

    const int textHeight = PrintHumanReadable ? Canvas->TextHeight("0") : 0;
    // The bottom of the bars, where the text line begins. With a height of 200 and text of 30,
    // AutoSize grows the symbol to 230 and keeps b at 200, while a fixed height stays 200 and
    // shortens the bars to 170.
    int b = SymbolHeight;
    if (PrintHumanReadable) {
        if (AutoSize)
            SymbolHeight += textHeight;
        else
            b = SymbolHeight - textHeight;
    }
    // Size, quiet zone and font are settled by now, so a measuring pass gets the same values as a
    // painting one.
    if (!DoDraw)
        return;

    const TSymbolPlacer place(Canvas, X, Y, SymbolWidth, SymbolHeight, Orientation);
    if (!Transparent)
        place.fill(0, 0, SymbolWidth, SymbolHeight, Color);
    if (!CodeOK)
        return;

    // The bars, a run of equal columns at a time.
    const int barBottom = upcEan && PrintHumanReadable ? b + (SymbolHeight - b) / 2 - m : b;
    const auto drawColumns = [&](const std::string &columns, int start, int top, int bottom) {
        for (size_t i = 0; i < columns.size();) {
            // The columns "110001" end up as two fills, one two pixels wide and one of a single
            // pixel; the spaces between paint nothing.
            size_t end = i;
            while (end < columns.size() && columns[end] == columns[i])
                ++end;
            const int x1 = start + int(i), x2 = std::min(start + int(end), SymbolWidth);
            if (columns[i] == '2' || (columns[i] == '1' && BarCodeType != bcPostnet))
                place.fill(x1, top, x2, bottom, BarColor);
            else if (columns[i] == '1')
                place.fill(x1, int(Round(0.6 * b)), x2, b, BarColor);
            i = end;
        }
    };
    drawColumns(Modules, QuietZone, 0, barBottom);
    if (BearerBars) {
        // These run the full width, quiet zones included, and the lower one ends at b, above the
        // text line.
        place.fill(0, 0, SymbolWidth, 3 * m, BarColor);
        place.fill(0, b - 3 * m, SymbolWidth, b, BarColor);
    }

    const String data = Data;
    const auto textWidth = [&](const String &s) { return Canvas->TextWidth(s); };
    if (PrintHumanReadable) {
        if (upcEan) {
            // Two boxes over the bars' ends hold the middle digits; UPC-A's first and last digit
            // stand outside, smaller.
            const bool upc = BarCodeType == bcUPC_A;
            // Edges in modules from the first bar. The gap from 45 to 50 leaves the middle bars
            // long. With m = 3 and a quiet zone of 27, the left EAN-13 box runs from 36 to 162.
            const int boxes[2][2] = {{upc ? 10 : 3, 45}, {50, upc ? 85 : 92}};
            // Copy counts from 1: UPC-A 012345678905 gives "12345" and "67890", leaving 0 and 5
            // for the outside. EAN-13 puts its first digit outside and six in each box.
            const String halves[2] = {Copy(data, 2, upc ? 5 : 6), Copy(data, upc ? 7 : 8, upc ? 5 : 6)};
            for (int k = 0; k < 2; ++k) {
                const int left = QuietZone + boxes[k][0] * m, right = QuietZone + boxes[k][1] * m;
                // The box is painted even for a transparent symbol, since it has to hide the bar
                // ends behind the digits.
                place.fill(left, b, right, b + textHeight, Color);
                place.text(left + (right - left - textWidth(halves[k])) / 2, b, halves[k]);
            }
            if (upc)
                Canvas->Font()->SetSize(std::max(Canvas->Font()->Size() - 2, 1));
            const int low = upc ? b + textHeight / 2 : b;
            place.text(0, low, Copy(data, 1, 1));
            if (upc) {
                const String last = Copy(data, data.Length(), 1);
                // Ends at the right edge the symbol has without a supplement, so the digit stays
                // beside its own bars.
                place.text(2 * QuietZone + length - textWidth(last), low, last);
                // The supplement's text below is drawn with this font, so the size is raised
                // again.
                Canvas->Font()->SetSize(Canvas->Font()->Size() + 2);
            }
        } else {
            const String text = BarCodeType == bcCode128 ? printableCode128(data) : data;
            const int w = textWidth(text);
            // For text 100 wide in a symbol of 300, x is 200, 100 or 0.
            const int x = Alignment == taRightJustify ? SymbolWidth - w
                          : Alignment == taCenter     ? (SymbolWidth - w) / 2
                                                      : 0;
            place.text(x, b, text);
        }
    }
    if (!AddOnModules.empty()) {
        const int start = QuietZone + length + 9 * m;
        // The supplement's text stands above its bars, so they start one text line down and end at
        // b. Without text, textHeight is 0 and they start at the top.
        drawColumns(AddOnModules, start, textHeight, b);
        if (PrintHumanReadable)
            place.text(start + int(AddOnModules.size()) - textWidth(AddOnCode), 0, AddOnCode);
    }
}

bool TRepDrawBarCode::Draw(TRepDevice *Device)
{
    auto *raster = dynamic_cast<TRepRasterDevice *>(Device);
    if (!raster)
        return false;
    // The first target supplies the canvas and resolution for measuring; its position is not used
    // for painting.
    TRepRasterTarget target = raster->CommandTarget(this);
    if (!target.Canvas)
        return false;
    // The command takes the symbol's size as measured on the device.
    const auto takeSize = [this](TRepMeasuringDevice *device) {
        const TPoint size = TurnedSize();
        // Without a measuring device the size counts as screen pixels. TurnedSize has already
        // swapped the sides, so Width and Height are the page's own directions.
        Width = UnitsToMMThousandths(device ? utPrinterPixels : utScreenPixels, false, device, float(size.X));
        Height = UnitsToMMThousandths(device ? utPrinterPixels : utScreenPixels, true, device, float(size.Y));
    };

    if (!target.Screen) {
        // Printing is put back afterwards, so a value set by the caller survives.
        const bool printing = Printing;
        Printing = true;
        const TPoint resolution =
            target.Device ? target.Device->GetPixelsPerInch() : TPoint{ScreenPixelsPerInch, ScreenPixelsPerInch};
        Encode(resolution);
        EncodeAddOn(resolution);
        Render(target.Canvas, 0, false, resolution, 0);
        takeSize(target.Device);
        // The size has just changed, so the command's rectangle must be worked out again before
        // DrawLeft and DrawTop are used.
        target = raster->CommandTarget(this);
        Render(target.Canvas, DrawLeft, true, resolution, DrawTop);
        Printing = printing;
        return true;
    }

    // The preview shows the size the printer prints, measured at its resolution (the screen's
    // without a printer), and draws the symbol at the screen's.
    TRepPrinter *printer = SharedPrinter();
    const TPoint printed = printer ? printer->GetPixelsPerInch() : TPoint{ScreenPixelsPerInch, ScreenPixelsPerInch};
    TBitmap measuring;
    measuring.Canvas()->Font()->SetPixelsPerInch(printed.X);
    Encode(printed);
    EncodeAddOn(printed);
    // This pass serves for the size alone; RenderBitmap then replaces columns and measurements
    // with the screen's. Afterwards Width and Height hold the printed size, while SymbolWidth and
    // SymbolHeight hold screen pixels.
    Render(measuring.Canvas(), 0, false, printed, 0);
    takeSize(printer);
    target = raster->CommandTarget(this);

    TBitmap symbol;
    RenderBitmap(&symbol, {ScreenPixelsPerInch, ScreenPixelsPerInch});
    const TCopyMode mode = target.Canvas->CopyMode();
    // Combining by "and" lets the page show through the bitmap's white pixels, while black bars
    // stay black.
    target.Canvas->SetCopyMode(Transparent ? cmSrcAnd : cmSrcCopy);
    // Whole-pixel bars at the two resolutions rarely give the same size, so the bitmap is
    // stretched to the printed one.
    target.Canvas->StretchDraw(GetDrawRect(), &symbol);
    target.Canvas->SetCopyMode(mode);
    return true;
}

// Copies the settings but not the columns, measurements or Printing, so Encode, EncodeAddOn and
// Render must run before those describe the copy. A source of another class passes on just what
// the base class takes.
void TRepDrawBarCode::Assign(TPersistent *Source)
{
    TRepDrawCommand::Assign(Source);
    auto *source = dynamic_cast<TRepDrawBarCode *>(Source);
    if (!source)
        return;
    Alignment = source->Alignment;
    AddOnCode = source->AddOnCode;
    AutoSize = source->AutoSize;
    AutoSizeFont = source->AutoSizeFont;
    BarCodeType = source->BarCodeType;
    BarColor = source->BarColor;
    BarWidth = source->BarWidth;
    BearerBars = source->BearerBars;
    CalcCheckDigit = source->CalcCheckDigit;
    CodeOK = source->CodeOK;
    Color = source->Color;
    Data = source->Data;
    font_.Assign(source->Font());
    Orientation = source->Orientation;
    PrintHumanReadable = source->PrintHumanReadable;
    Transparent = source->Transparent;
    WideBarRatio = source->WideBarRatio;
}
