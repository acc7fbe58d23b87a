/*
 * Holds the settings of a printed page and keeps paper name, page size and printer in line.
 * Measures are stored in thousandths of a millimetre and converted to the current units when read
 * or set. Changes of the page go through changePageDef, where a handler may refuse them, and end
 * in OnPageDefChange; the plain settings go through change and end in OnChange. Nothing is fired
 * while notifications are off or the owner is being loaded. Papers are matched by name or size
 * against the list of the chosen printer.
 */
#include "reportengine/repPrinterSetup.h"

#include "platform/core/filer.h"
#include "platform/core/formatsettings.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repPrinterList.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr char Custom[] = "Custom";

// Stored in this order.
const bool repPrinterSetupPublished = [] {
    using S = TRepPrinterSetup;
    // The measures in units are not stored; DefineProperties hands over the thousandths instead,
    // so restoring them needs no conversion.
    PublishProperties<S>()
        .string("BinName", &S::BinName, &S::SetBinName)
        .boolean("Collation", &S::Collation, &S::SetCollation)
        .byDefault(false)
        .integer("Copies", &S::Copies, &S::SetCopies)
        .byDefault(1)
        .string("DocumentName", &S::DocumentName, &S::SetDocumentName)
        .enumeration("Duplex", &S::Duplex, &S::SetDuplex, {"dpNone", "dpHorizontal", "dpVertical"})
        .byDefault(dpNone)
        .floating("MarginBottom", &S::MarginBottom, &S::SetMarginBottom)
        .notStored()
        .floating("MarginLeft", &S::MarginLeft, &S::SetMarginLeft)
        .notStored()
        .floating("MarginRight", &S::MarginRight, &S::SetMarginRight)
        .notStored()
        .floating("MarginTop", &S::MarginTop, &S::SetMarginTop)
        .notStored()
        .enumeration("Orientation", &S::Orientation, &S::SetOrientation, {"poPortrait", "poLandscape"})
        .byDefault(poPortrait)
        .floating("PaperHeight", &S::PaperHeight, &S::SetPaperHeight)
        .notStored()
        .string("PaperName", &S::PaperName, &S::SetPaperName)
        .floating("PaperWidth", &S::PaperWidth, &S::SetPaperWidth)
        .notStored()
        .string("PrinterName", &S::PrinterName, &S::SetPrinterName);
    return true;
}();

}  // namespace

TRepPrinterSetup::TRepPrinterSetup(TComponent *Producer) : producer_(Producer)
{
    // Letter where numbers are written with a point, A4 elsewhere.
    const bool point = FormatSettings().DecimalSeparator == u'.';
    pageDef_.mmWidth = point ? 215900 : 210000;
    pageDef_.mmHeight = point ? 279401 : 297000;
    pageDef_.mmMarginLeft = pageDef_.mmMarginRight = pageDef_.mmMarginTop = pageDef_.mmMarginBottom = 6350;
    printerInfo_ = PrinterList().Find(printerName_);
}

bool TRepPrinterSetup::producerReading() const
{
    return producer_ && (producer_->ComponentState() & (csLoading | csReading));
}

bool TRepPrinterSetup::notifying() const { return notify_ && !producerReading(); }

// An equal value ends here without an event. A new one is stored even while notifications are off.
template <typename T>
void TRepPrinterSetup::change(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    if (notifying())
        fire(OnChange, this);
}

// Printer pixels count at the resolution of the printer the owner names, else the shared one.
TRepMeasuringDevice *TRepPrinterSetup::printer()
{
    if (units_ != utPrinterPixels)
        return nullptr;
    TRepPrinter *given = nullptr;
    fire(OnGetPrinter, this, given);
    return given ? given : SharedPrinter();
}

int TRepPrinterSetup::toThousandths(float value, bool vertical)
{
    return UnitsToMMThousandths(units_, vertical, printer(), value);
}

float TRepPrinterSetup::fromThousandths(int value, bool vertical)
{
    return MMThousandthsToUnits(value, units_, vertical, printer());
}

// Tries the change on a copy and shows the handler the result, which it may also adjust; a refusal
// leaves the page as it was. Without notifications the change is taken unasked. Firing
// OnPageDefChange is left to the callers, some of which first have to bring name or orientation
// into line.
bool TRepPrinterSetup::changePageDef(const std::function<void(TRepPageDef &)> &change)
{
    workPageDef_.Assign(&pageDef_);
    change(workPageDef_);
    bool accept = true;
    if (notifying())
        fire(OnValidatePageDef, this, &workPageDef_, accept);
    if (accept)
        pageDef_.Assign(&workPageDef_);
    return accept;
}

void TRepPrinterSetup::setMargin(int TRepPageDef::*margin, float value, bool vertical)
{
    if (value < 0)
        return;
    const int thousandths = toThousandths(value, vertical);
    if (changePageDef([&](TRepPageDef &d) { d.*margin = thousandths; }) && notifying())
        fire(OnPageDefChange, this);
}

float TRepPrinterSetup::MarginBottom() { return fromThousandths(pageDef_.mmMarginBottom, true); }
float TRepPrinterSetup::MarginLeft() { return fromThousandths(pageDef_.mmMarginLeft, false); }
float TRepPrinterSetup::MarginRight() { return fromThousandths(pageDef_.mmMarginRight, false); }
float TRepPrinterSetup::MarginTop() { return fromThousandths(pageDef_.mmMarginTop, true); }
void TRepPrinterSetup::SetMarginBottom(float Value) { setMargin(&TRepPageDef::mmMarginBottom, Value, true); }
void TRepPrinterSetup::SetMarginLeft(float Value) { setMargin(&TRepPageDef::mmMarginLeft, Value, false); }
void TRepPrinterSetup::SetMarginRight(float Value) { setMargin(&TRepPageDef::mmMarginRight, Value, false); }
void TRepPrinterSetup::SetMarginTop(float Value) { setMargin(&TRepPageDef::mmMarginTop, Value, true); }

float TRepPrinterSetup::PaperHeight() { return fromThousandths(pageDef_.mmHeight, true); }
float TRepPrinterSetup::PaperWidth() { return fromThousandths(pageDef_.mmWidth, false); }

void TRepPrinterSetup::setPaperSize(int TRepPageDef::*side, float &pending, float value, bool vertical)
{
    // The value is kept in the units it was read in and converted by ApplyPendingSize, with the
    // units and printer that hold by then.
    if (producer_ && (producer_->ComponentState() & csReading)) {
        pending = value;
        return;
    }
    if (value < 0)
        return;
    const int thousandths = toThousandths(value, vertical);
    if (!changePageDef([&](TRepPageDef &d) { d.*side = thousandths; }))
        return;
    // Done after either side, so the name can be "Custom" for a moment: from A4 to A3 the width
    // first makes 2970 by 2970 tenths, then the height makes 2970 by 4200 and the name is found.
    paperName_ = PaperNameOf(PaperWidth(), PaperHeight());
    if (notifying())
        fire(OnPageDefChange, this);
}

void TRepPrinterSetup::SetPaperHeight(float Value)
{
    setPaperSize(&TRepPageDef::mmHeight, pendingPaperHeight_, Value, true);
}

void TRepPrinterSetup::SetPaperWidth(float Value)
{
    setPaperSize(&TRepPageDef::mmWidth, pendingPaperWidth_, Value, false);
}

// Writes the page directly, without validation or an event, and clears the pending values so that
// a second call changes nothing.
void TRepPrinterSetup::ApplyPendingSize()
{
    // Only what was read: a size never given must not empty the page.
    if (pendingPaperHeight_ > 0)
        pageDef_.mmHeight = toThousandths(pendingPaperHeight_, true);
    if (pendingPaperWidth_ > 0)
        pageDef_.mmWidth = toThousandths(pendingPaperWidth_, false);
    pendingPaperHeight_ = pendingPaperWidth_ = 0;
}

void TRepPrinterSetup::SetOrientation(TPrinterOrientation Value)
{
    // Needed because the change below swaps the sides: the same value set twice would turn the
    // page back.
    if (Value == orientation_)
        return;
    // The margins keep their sides. A refused swap leaves the orientation as it was, so the two
    // stay in step.
    if (!changePageDef([](TRepPageDef &d) { std::swap(d.mmWidth, d.mmHeight); }))
        return;
    orientation_ = Value;
    if (notifying())
        fire(OnPageDefChange, this);
}

String TRepPrinterSetup::PaperName()
{
    // "Custom" is looked up again on each read, since the size or the printer may have changed; a
    // match is kept as the new name.
    if (paperName_ == Custom)
        paperName_ = PaperNameOf(PaperWidth(), PaperHeight());
    return paperName_;
}

void TRepPrinterSetup::SetPaperName(const String &Value)
{
    // While silent the name is stored and the size left alone; ReadSetup counts on this and sets
    // both sides itself.
    if (!notifying() || Value == Custom) {
        paperName_ = Value;
        return;
    }
    // Set before the size is looked up, since PaperSizeOf turns the listed sides by the
    // orientation.
    if (Pos("Envelope", Value) > 0)
        orientation_ = poLandscape;
    // Start values for PaperSizeOf, which leaves them alone for a paper the printer does not list;
    // the page then keeps its size.
    float width = PaperWidth();
    float height = PaperHeight();
    PaperSizeOf(Value, width, height);
    const int w = toThousandths(width, false);
    const int h = toThousandths(height, true);
    // Both sides change in one step, so the handler judges a whole page and one event is fired.
    if (!changePageDef([&](TRepPageDef &d) {
            d.mmWidth = w;
            d.mmHeight = h;
        }))
        return;
    paperName_ = Value;
    fire(OnPageDefChange, this);
}

void TRepPrinterSetup::SetPrinterName(const String &Value)
{
    const String name = Value == "Current" ? String("Default") : Value;
    // An unknown name keeps the former printer. "Default" is stored as such, so
    // GetResolvedPrinterName follows a change of the default printer.
    TRepPrinterInfo *info = PrinterList().Find(name);
    if (!info)
        return;
    printerName_ = name;
    printerInfo_ = info;
    if (!notifying())
        return;
    // The new printer may name this size otherwise. A match, accepted within 1 mm, also brings the
    // page to the listed size: a width of 2155 tenths becomes 2159.
    SetPaperName(PaperNameOf(PaperWidth(), PaperHeight()));
    fire(OnChange, this);
}

String TRepPrinterSetup::GetResolvedPrinterName() const
{
    return printerName_ == "Default" ? PrinterList().DefaultPrinterName() : printerName_;
}

void TRepPrinterSetup::SetBinName(const String &Value)
{
    if (binName_ == "Current")
        binName_ = "Default";
    change(binName_, Value);
}

void TRepPrinterSetup::SetCollation(bool Value) { change(collation_, Value); }
void TRepPrinterSetup::SetDocumentName(const String &Value) { change(documentName_, Value); }
void TRepPrinterSetup::SetDuplex(TRepDuplexType Value) { change(duplex_, Value); }

void TRepPrinterSetup::SetCopies(int Value)
{
    if (Value >= 1)
        change(copies_, Value);
}

bool TRepPrinterSetup::Equals(TRepPrinterSetup *Other)
{
    // Resolved names make "Default" equal to the default printer's own name. Document name, units
    // and paper name are left out; the page's measures stand for the paper.
    return GetResolvedPrinterName() == Other->GetResolvedPrinterName() && binName_ == Other->binName_ &&
           collation_ == Other->collation_ && copies_ == Other->copies_ && duplex_ == Other->duplex_ &&
           orientation_ == Other->orientation_ && pageDef_.SameAs(Other->pageDef_);
}

void TRepPrinterSetup::Assign(TPersistent *Source)
{
    auto *other = dynamic_cast<TRepPrinterSetup *>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    // The fields are set directly, without validation or events; a caller that wants them on the
    // device mode has to apply them, as AssignSetup does.
    collation_ = other->collation_;
    copies_ = other->copies_;
    documentName_ = other->documentName_;
    duplex_ = other->duplex_;
    orientation_ = other->orientation_;
    pageDef_.Assign(&other->pageDef_);
    printerName_ = other->printerName_;
    printerInfo_ = PrinterList().Find(printerName_);
    binName_ = other->binName_;
    units_ = other->units_;
    // The name is not copied but found from the size by PaperName on the next read.
    paperName_ = Custom;
}

void TRepPrinterSetup::DefineProperties(TFiler *Filer)
{
    auto *ancestor = dynamic_cast<TRepPrinterSetup *>(Filer->Ancestor());
    const std::pair<const char *, int TRepPageDef::*> measures[] = {
        {"mmMarginBottom", &TRepPageDef::mmMarginBottom}, {"mmMarginLeft", &TRepPageDef::mmMarginLeft},
        {"mmMarginRight", &TRepPageDef::mmMarginRight},   {"mmMarginTop", &TRepPageDef::mmMarginTop},
        {"mmPaperHeight", &TRepPageDef::mmHeight},        {"mmPaperWidth", &TRepPageDef::mmWidth},
    };
    for (const auto &[name, measure] : measures)
        DefineMeasure(Filer, name, pageDef_.*measure, ancestor ? &(ancestor->pageDef_.*measure) : nullptr);
}

void TRepPrinterSetup::PaperSizeOf(const String &Name, float &Width, float &Height)
{
    // This return and the next leave Width and Height as the caller set them, so they must hold a
    // value on entry.
    if (!printerInfo_ || Name == Custom)
        return;
    TRepPrinterCapabilities *caps = printerInfo_->GetCapabilities();
    const int i = caps->PaperNames.IndexOf(Name);
    if (i < 0 || i >= caps->PaperWidths.Count() || i >= caps->PaperHeights.Count())
        return;
    int width = StrToIntDef(caps->PaperWidths[i], 0);
    int height = StrToIntDef(caps->PaperHeights[i], 0);
    // The lists hold papers upright: A4 is 2100 by 2970 and becomes 2970 by 2100 on a landscape
    // page.
    if (orientation_ == poLandscape)
        std::swap(width, height);
    Width = TenthsMMToUnits(width, units_, false, printer());
    Height = TenthsMMToUnits(height, units_, true, printer());
}

String TRepPrinterSetup::PaperNameOf(float Width, float Height)
{
    if (!printerInfo_)
        return Custom;
    const int w = UnitsToTenthsMM(units_, false, printer(), Width);
    const int h = UnitsToTenthsMM(units_, true, printer(), Height);
    TRepPrinterCapabilities *caps = printerInfo_->GetCapabilities();
    // A tolerance of 10 tenths, 1 mm per side, absorbs rounding: 2794 still matches a listed 2790.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 10; };
    const int papers = std::min(caps->PaperWidths.Count(), caps->PaperHeights.Count());
    for (int i = 0; i < papers; ++i) {
        const int paperWidth = StrToIntDef(caps->PaperWidths[i], 0);
        const int paperHeight = StrToIntDef(caps->PaperHeights[i], 0);
        // Either way round counts, so a landscape page of 2970 by 2100 is found as A4. The first
        // match in the list's order wins.
        if ((near(h, paperHeight) && near(w, paperWidth)) || (near(w, paperHeight) && near(h, paperWidth)))
            return i < caps->PaperNames.Count() ? caps->PaperNames[i] : String(Custom);
    }
    return Custom;
}
