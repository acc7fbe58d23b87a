/*
 * Puts two arrow buttons inside the line edit and keeps the number only as the edit's text. Arrows
 * and keys both go through step, which reads the text, adds the increment and writes the limited
 * result back.
 */
#include "platform/ui/spinedit.h"

#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls_p.h"

#include <QToolButton>

#include <algorithm>

namespace {

constexpr int ArrowWidth = 15;

QToolButton *arrow(QWidget *edit, Qt::ArrowType type)
{
    auto *button = new QToolButton(edit);
    button->setArrowType(type);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

QToolButton *arrowOf(const TSpinEdit *edit, int index)
{
    return lineEditOf(edit)->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly).at(index);
}

}  // namespace

TSpinEdit::TSpinEdit(TComponent *AOwner) : TCustomEdit(AOwner)
{
    QLineEdit *edit = lineEditOf(this);
    QToolButton *up = arrow(edit, Qt::UpArrow);
    QToolButton *down = arrow(edit, Qt::DownArrow);
    QObject::connect(up, &QToolButton::clicked, edit, [this] { Application->SafeCall(this, [this] { UpClick(); }); });
    QObject::connect(down, &QToolButton::clicked, edit,
                     [this] { Application->SafeCall(this, [this] { DownClick(); }); });
    edit->setTextMargins(0, 0, ArrowWidth, 0);
    SetText("0");
    // The base constructor sized the control before the arrows existed and before this override
    // was in force, so they are placed here.
    boundsChanged(true);
}

int TSpinEdit::checked(int value) const
{
    if (MinValue == 0 && MaxValue == 0)
        return value;
    // std::clamp needs its limits in order: with MinValue 5 and MaxValue 0 the upper limit becomes
    // 5.
    return std::clamp(value, MinValue, std::max(MinValue, MaxValue));
}

int TSpinEdit::Value() const
{
    int value = 0;
    return TryStrToInt(Trim(Text()), value) ? value : MinValue;
}

void TSpinEdit::SetValue(int value) { SetText(IntToStr(checked(value))); }

void TSpinEdit::step(int by)
{
    if (!ReadOnly())
        SetValue(Value() + by);
}

void TSpinEdit::KeyDown(WORD &key, TShiftState shift)
{
    TCustomEdit::KeyDown(key, shift);
    if (key == VK_UP || key == VK_DOWN) {
        step(key == VK_UP ? Increment : -Increment);
        // A zeroed key is used up, even when the field is read-only and step did nothing.
        key = 0;
    }
}

void TSpinEdit::KeyPress(char16_t &key)
{
    TCustomEdit::KeyPress(key);
    const bool digit = key >= u'0' && key <= u'9';
    const bool minus = key == u'-' && SelStart() == 0 && (MinValue < 0 || (MinValue == 0 && MaxValue == 0));
    // Control characters such as Backspace lie below the space and pass.
    if (key >= u' ' && !digit && !minus)
        key = 0;
}

void TSpinEdit::DoExit()
{
    int value = 0;
    // Text that is no number stays as it is. The correction comes before the base DoExit, so code
    // run from there reads the limited value.
    if (TryStrToInt(Trim(Text()), value) && checked(value) != value)
        SetValue(value);
    TCustomEdit::DoExit();
}

void TSpinEdit::boundsChanged(bool resized)
{
    TCustomEdit::boundsChanged(resized);
    const int upper = Height() / 2;
    arrowOf(this, 0)->setGeometry(Width() - ArrowWidth - 2, 1, ArrowWidth, upper - 1);
    arrowOf(this, 1)->setGeometry(Width() - ArrowWidth - 2, upper, ArrowWidth, Height() - upper - 1);
}
