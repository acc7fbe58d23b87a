/*
 * Connects the platform's buttons to Qt push and tool buttons. A click on the widget arrives as
 * Qt's clicked signal, runs through Application->SafeCall and ends in Click, so an exception in a
 * handler goes to the application's handler. Captions and glyphs travel the other way: setters
 * store the value in the control and then push it to the widget. For speed buttons the control's
 * own down state is what counts, and the widget's checked state is set from it again after each
 * change.
 */
#include "platform/ui/buttons.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/canvas_p.h"
#include "platform/gfx/graphic_p.h"
#include "platform/ui/control_p.h"
#include "platform/ui/app.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

// The Qt side of the buttons: the glyph strip as a button's icon, and drawing over a speed
// button once it has painted itself.
class TButtonsPrivate {
public:
    // Has to run again whenever the bitmap or the number of glyphs changes, because the icon holds
    // pictures cut out of the strip and not the strip itself.
    static void applyGlyph(const TGlyph &glyph, QAbstractButton *button);
    static void paintOver(TSpeedButton *button, QWidget *widget);
};

namespace {
QPushButton *pushButtonOf(const TButton *button) { return static_cast<QPushButton *>(widgetOf(button)); }
QToolButton *toolButtonOf(const TSpeedButton *button) { return static_cast<QToolButton *>(widgetOf(button)); }
}  // namespace

// TButton --------------------------------------------------------------------------------------------

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner)
{
    // The widget is set first because pushButtonOf casts whatever widget the control holds, and
    // the lines below already use it.
    TControlPrivate::get(this)->setWidget(new QPushButton);
    // A focused button takes Enter itself, as the platform's buttons do.
    pushButtonOf(this)->setAutoDefault(true);
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    QObject::connect(pushButtonOf(this), &QPushButton::clicked, pushButtonOf(this),
                     [this] { Application->SafeCall(this, [this] { Click(); }); });
}

void TButton::setText(const String &text)
{
    TWinControl::setText(text);
    pushButtonOf(this)->setText(toQString(text));
}

void TButton::SetDefault(bool value)
{
    default_ = value;
    pushButtonOf(this)->setDefault(value);
}

void TButton::Click()
{
    // The form gets its result before OnClick fires, so a handler can still replace it, for
    // example to keep a dialog open.
    if (TCustomForm *form = GetParentForm(this))
        form->SetModalResult(modalResult_);
    TWinControl::Click();
}

// Glyphs ---------------------------------------------------------------------------------------------

void TButtonsPrivate::applyGlyph(const TGlyph &glyph, QAbstractButton *button)
{
    const QImage &strip = imageOf(&glyph.glyph_);
    if (strip.isNull()) {
        button->setIcon(QIcon());
        return;
    }
    // The glyphs lie side by side with equal widths: a strip 32 wide with 2 glyphs gives w = 16,
    // the up picture from x = 0 and the disabled one from x = 16. SetNumGlyphs keeps the divisor
    // at 1 or more.
    const int w = strip.width() / glyph.numGlyphs_;
    QIcon icon;
    QImage up = strip.copy(0, 0, w, strip.height());
    // The platform makes the bottom-left pixel's colour transparent.
    const QColor key = up.pixelColor(0, up.height() - 1);
    // The key colour comes from the up picture and is applied to the disabled picture too. The
    // conversion to ARGB32 gives the image an alpha channel, without which no pixel could become
    // transparent.
    auto transparent = [&key](QImage image) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == key)
                    image.setPixelColor(x, y, Qt::transparent);
        return QPixmap::fromImage(image);
    };
    icon.addPixmap(transparent(up), QIcon::Normal);
    // With a single glyph no disabled picture is added, and Qt derives the greyed look from the
    // normal one.
    if (glyph.numGlyphs_ > 1)
        icon.addPixmap(transparent(strip.copy(w, 0, w, strip.height())), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(w, strip.height()));
}

// TBitBtn ----------------------------------------------------------------------------------------------

TBitBtn::TBitBtn(TComponent *AOwner) : TButton(AOwner)
{
    Glyph()->OnChange = [this](TObject *) { TButtonsPrivate::applyGlyph(glyph_, pushButtonOf(this)); };
}

void TBitBtn::SetNumGlyphs(int n)
{
    // A new count changes where the strip is cut without touching the bitmap, so the icon is
    // rebuilt here.
    glyph_.SetNumGlyphs(n);
    TButtonsPrivate::applyGlyph(glyph_, pushButtonOf(this));
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    struct KindInfo {
        const char *caption;
        TModalResult result;
    };
    // Indexed by the TBitBtnKind value, so the rows must stay in the order of the enum: bkYes is 4
    // and finds "&Yes" with mrYes.
    static constexpr KindInfo kinds[] = {
        {nullptr, mrNone},   {"OK", mrOk},          {"Cancel", mrCancel}, {"&Help", mrNone},
        {"&Yes", mrYes},     {"&No", mrNo},         {"&Close", mrNone},   {"Abort", mrAbort},
        {"&Retry", mrRetry}, {"&Ignore", mrIgnore}, {"&All", mrAll},
    };
    kind_ = kind;
    // A custom button keeps its caption, result and flags; this also keeps the null caption of row
    // 0 from being used.
    if (kind == bkCustom)
        return;
    SetCaption(kinds[kind].caption);
    SetModalResult(kinds[kind].result);
    // Both flags are written for every other kind, so going from bkOK to bkCancel also takes
    // Default away.
    SetDefault(kind == bkOK || kind == bkYes);
    SetCancel(kind == bkCancel || kind == bkNo);
}

// TSpeedButton -------------------------------------------------------------------------------------------

namespace {

// A tool button that lets its control draw over it after painting itself.
class SpeedButtonWidget : public QToolButton {
public:
    explicit SpeedButtonWidget(TSpeedButton *owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The button paints itself first, otherwise it would cover what the control draws.
        QToolButton::paintEvent(event);
        TButtonsPrivate::paintOver(owner_, this);
    }

private:
    TSpeedButton *owner_;
};

}  // namespace

TSpeedButton::TSpeedButton(TComponent *AOwner) : TGraphicControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new SpeedButtonWidget(this));
    toolButtonOf(this)->setFocusPolicy(Qt::NoFocus);
    toolButtonOf(this)->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SetBounds(0, 0, 23, 22);
    Glyph()->OnChange = [this](TObject *) { TButtonsPrivate::applyGlyph(glyph_, toolButtonOf(this)); };
    QObject::connect(toolButtonOf(this), &QToolButton::clicked, toolButtonOf(this),
                     [this] { Application->SafeCall(this, [this] { userClicked(); }); });
}

void TSpeedButton::setText(const String &text)
{
    TGraphicControl::setText(text);
    toolButtonOf(this)->setText(toQString(text));
    applyStyle();
}

void TButtonsPrivate::paintOver(TSpeedButton *button, QWidget *widget)
{
    QPainter painter(widget);
    // The canvas borrows a painter that lives only in this call. SafeCall handles an exception
    // from Paint, so the pointer is still reset before the painter goes away.
    button->canvas_.Font()->Assign(button->Font());
    TCanvasPrivate::get(&button->canvas_)->painter = &painter;
    Application->SafeCall(button, [button] { button->Paint(); });
    TCanvasPrivate::get(&button->canvas_)->painter = nullptr;
}

// The caption sits beside the glyph, or under it for the top and bottom layouts.
void TSpeedButton::applyStyle()
{
    if (Caption().IsEmpty())
        toolButtonOf(this)->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        toolButtonOf(this)->setToolButtonStyle(layout_ == blGlyphTop || layout_ == blGlyphBottom
                                                   ? Qt::ToolButtonTextUnderIcon
                                                   : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetGroupIndex(int index)
{
    groupIndex_ = index;
    // Only a checkable tool button can be shown as pressed in, so group 0 gives a plain push
    // button.
    toolButtonOf(this)->setCheckable(index != 0);
    showDown();
}

void TSpeedButton::SetFlat(bool flat)
{
    flat_ = flat;
    toolButtonOf(this)->setAutoRaise(flat);
}

void TSpeedButton::SetNumGlyphs(int n)
{
    glyph_.SetNumGlyphs(n);
    TButtonsPrivate::applyGlyph(glyph_, toolButtonOf(this));
}

void TSpeedButton::SetLayout(TButtonLayout layout)
{
    layout_ = layout;
    applyStyle();
}

void TSpeedButton::showDown()
{
    // Makes the widget show down_ again, since Qt flips a checkable button by itself on a click.
    // The blocker keeps this correction from sending signals.
    const QSignalBlocker block(toolButtonOf(this));
    toolButtonOf(this)->setChecked(groupIndex_ != 0 && down_);
}

void TSpeedButton::SetDown(bool down)
{
    if (groupIndex_ == 0)
        down = false;
    if (down == down_) {
        showDown();
        return;
    }
    // A down button of a group without AllowAllUp comes up only when another goes down.
    if (down_ && !allowAllUp_) {
        showDown();
        return;
    }
    down_ = down;
    // The others in the group are changed through down_ directly, as SetDown(false) would refuse
    // to raise them when AllowAllUp is off. With A and B in group 1 and A down, SetDown(true) on B
    // raises A.
    if (down && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto *b = dynamic_cast<TSpeedButton *>(Parent()->Controls(i)))
                if (b != this && b->groupIndex_ == groupIndex_ && b->down_) {
                    b->down_ = false;
                    b->showDown();
                }
    showDown();
}

void TSpeedButton::userClicked()
{
    // Qt has already flipped the checked state here. If the button was down and AllowAllUp is off,
    // showDown presses it in again. Click comes last, so OnClick sees the new Down value, and it
    // fires even when the state did not change.
    if (groupIndex_ != 0) {
        if (!down_)
            SetDown(true);
        else if (allowAllUp_)
            SetDown(false);
        else
            showDown();
    }
    Click();
}
