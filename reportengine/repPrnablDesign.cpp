// The design side of printable objects: the control a designer shows them in, their picture
// there, and their popup menu.
#include "reportengine/repPrnabl.h"

#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/ui/menus.h"
#include "platform/ui/paintbox.h"
#include "reportengine/repDsgnCt.h"
#include "reportengine/repLang.h"
#include "reportengine/repUnits.h"

namespace {

constexpr int DataFieldsMessage = 116;
constexpr int CaptionMessage = 35;

// flagItem indexes this table directly with a TRepDesignFlag, so the rows must stand in the order
// of that enumeration. A row added or moved on its own would make menu items switch the wrong
// property.
const struct {
    const char *property;
    int message;
    bool (TRepPrintable::*get)() const;
    void (TRepPrintable::*set)(bool);
} Flags[] = {
    {"AutoSize", 226, &TRepPrintable::AutoSize, &TRepPrintable::SetAutoSize},
    {"ReprintOnOverFlow", 238, &TRepPrintable::ReprintOnOverFlow, &TRepPrintable::SetReprintOnOverFlow},
    {"ShiftWithParent", 240, &TRepPrintable::ShiftWithParent, &TRepPrintable::SetShiftWithParent},
    {"StretchWithParent", 244, &TRepPrintable::StretchWithParent, &TRepPrintable::SetStretchWithParent},
    {"Transparent", 246, &TRepPrintable::Transparent, &TRepPrintable::SetTransparent},
    {"Visible", 247, &TRepPrintable::Visible, &TRepPrintable::SetVisible},
    {"WordWrap", 248, &TRepPrintable::WordWrap, &TRepPrintable::SetWordWrap},
};

}  // namespace

// Position and size are converted separately, and the right and bottom edges are sums of pixels.
// An object therefore keeps its pixel size wherever it is moved, and that size agrees with
// GetDesignRect.
TRect TRepPrintable::GetDesignBounds() const
{
    const int left = ToPixels(mmLeft_, false), top = ToPixels(mmTop_, true);
    return Rect(left, top, left + ToPixels(mmWidth_, false), top + ToPixels(mmHeight_, true));
}

void TRepPrintable::GetDesignRect(TRect &Rect)
{
    Rect = ::Rect(0, 0, ToPixels(mmWidth_, false), ToPixels(mmHeight_, true));
}

// The free notification moves along with the pointer: the old control stops reporting to this
// object before the new one starts. Neither control is deleted here.
void TRepPrintable::SetDesignControl(TPaintBox *Control)
{
    if (designControl_)
        designControl_->RemoveFreeNotification(this);
    designControl_ = Control;
    if (Control)
        Control->FreeNotification(this);
}

void TRepPrintable::Notification(TComponent *AComponent, TOperation Operation)
{
    TRepCacheable::Notification(AComponent, Operation);
    // The control can be freed from elsewhere. Dropping the pointer keeps later calls off it, and
    // the picture counts as stale for the next control.
    if (Operation == opRemove && AComponent == designControl_) {
        designControl_ = nullptr;
        designBitmapValid_ = false;
    }
}

void TRepPrintable::CreateDesignControl()
{
    if (IsGenerating() || designControl_)
        return;
    // The state has to be set before the calls below, since BoundsChanged and InvalidateDesign
    // return at once without rsDesigning.
    IncludeState(rsDesigning);
    // The control is not made in this method. Whoever answers the notice has to set it, which is
    // why designControl_ is tested a second time; without one the remaining setup is skipped.
    DesignNotice(dnDesignControlCreated);
    if (!designControl_)
        return;
    designControl_->OnPaint = [this](TObject *) { PaintDesignControl(designControl_->Canvas()); };
    if (IsDataAware())
        DataPipelineNotify(DataPipeline(), pnChanged);
    BoundsChanged();
    LayoutChanged();
    InvalidateDesign();
}

void TRepPrintable::DestroyDesignControl()
{
    // With the state gone first, BoundsChanged and InvalidateDesign do nothing during the
    // teardown.
    ExcludeState(rsDesigning | rsShowData);
    delete SelectionObject;
    SelectionObject = nullptr;
    designBitmap_.reset();
    designBitmapValid_ = false;
    // SetDesignControl(nullptr) clears the member, so a copy is needed for the delete. It also
    // ends the free notification before the control dies.
    TPaintBox *control = designControl_;
    SetDesignControl(nullptr);
    delete control;
}

void TRepPrintable::BoundsChanged()
{
    if (!(States() & rsDesigning) || !designControl_)
        return;
    UpdateDesignControl();
    if (SelectionObject)
        SelectionObject->SyncBounds();
    PropertyChanged();
    const TRect size = GetDesignBounds();
    // Only a changed pixel size makes the picture stale. An object of 100 by 20 pixels that is
    // moved 5 pixels to the right still measures 100 by 20 and keeps its bitmap.
    if (size.Width() != lastDesignWidth_ || size.Height() != lastDesignHeight_) {
        lastDesignWidth_ = size.Width();
        lastDesignHeight_ = size.Height();
        InvalidateDesign();
    }
}

void TRepPrintable::InvalidateDesign()
{
    if (!designControl_ || !(States() & rsDesigning) || IsGenerating())
        return;
    designBitmapValid_ = false;
    designControl_->Invalidate();
}

TRect TRepPrintable::paintDesignBackground(TCanvas *Canvas)
{
    const TRect client = Rect(0, 0, ToPixels(mmWidth_, false), ToPixels(mmHeight_, true));
    if (!transparent_) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(color_);
        Canvas->FillRect(client);
    }
    Canvas->Font()->Assign(&font_);
    return client;
}

void TRepPrintable::frameDesign(TCanvas *Canvas, const TRect &Client)
{
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(clBlack);
    Canvas->FrameRect(Client);
}

// The frame is drawn last so that neither background nor text covers it.
void TRepPrintable::PaintDesign(TCanvas *Canvas)
{
    const TRect client = paintDesignBackground(Canvas);
    Canvas->DrawText(client, Caption(), alignment_, wordWrap_);
    frameDesign(Canvas, client);
}

void TRepPrintable::PaintDesignControl(TCanvas *Canvas)
{
    if (!UsesDesignBitmap()) {
        PaintDesign(Canvas);
        return;
    }
    const int width = ToPixels(mmWidth_, false), height = ToPixels(mmHeight_, true);
    if (!designBitmap_)
        designBitmap_ = std::make_unique<TBitmap>();
    if (designBitmap_->Width() != width || designBitmap_->Height() != height) {
        designBitmap_->SetSize(width, height);
        designBitmapValid_ = false;
    }
    // The bitmap is wiped to white before each redraw, because a transparent object fills no
    // background and would otherwise be drawn over its former picture.
    if (!designBitmapValid_) {
        TCanvas *canvas = designBitmap_->Canvas();
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clWhite);
        canvas->FillRect(Rect(0, 0, width, height));
        PaintDesign(canvas);
        designBitmapValid_ = true;
    }
    // White is what lies below where a transparent picture has nothing.
    Canvas->SetCopyMode(transparent_ ? cmSrcAnd : cmSrcCopy);
    // With cmSrcAnd a white source pixel has all bits set and leaves the target as it is: FFFFFF
    // and 3366CC give 3366CC. Black gives 000000, so text and frame stay black.
    const TRect area = Rect(0, 0, width, height);
    Canvas->CopyRect(area, designBitmap_->Canvas(), area);
    Canvas->SetCopyMode(cmSrcCopy);
}

// The item name is put together from the prefix and the property: the prefix "Text" with the
// Visible row gives "mniTextVisible" and message 247.
TRepDesignMenuItem TRepPrintable::flagItem(const String &Prefix, TRepDesignFlag Flag)
{
    const auto &flag = Flags[Flag];
    return ToggleItem("mni" + Prefix + flag.property, flag.message, this, flag.get, flag.set);
}

// Messages are addressed as language base plus offset. With a base of 1000, a data-aware object
// takes message 1116 and another one 1035.
String TRepPrintable::GetDesignMenuCaption()
{
    if (IsDataAware())
        return LanguageText(GetLanguageIndex() + DataFieldsMessage);
    return LanguageText(GetLanguageIndex() + CaptionMessage);
}

// Menu is left untouched when there are no items, so the caller must have set it beforehand.
void TRepPrintable::BuildDesignMenu(TComponent *Owner, TPopupMenu *&Menu)
{
    const TRepDesignMenuItems items = DesignMenuItems();
    if (!items.empty())
        Menu = BuildDesignMenuOf(Owner, items, GetLanguageIndex());
}

// The items are asked for afresh, from the same source as in BuildDesignMenu, and bound to the
// menu that already exists.
void TRepPrintable::UpdateDesignMenu(TPopupMenu *Menu) { BindDesignMenu(Menu, DesignMenuItems()); }
