#pragma once
// The base of TFont, TPen and TBrush.

#include "platform/core/events.h"
#include "platform/core/object.h"
#include "platform/gfx/color.h"

// Shared by font, pen and brush: a colour and an OnChange that fires on every real change.
class TGraphicsObject : public TPersistent {
public:
    TNotifyEvent OnChange;
    TColor Color() const { return color_; }
    void SetColor(TColor color);

protected:
    explicit TGraphicsObject(TColor color) : color_(color) {}
    template <typename T>
    void setField(T &field, T value)
    {
        if (field == value)
            return;
        field = value;
        fire(OnChange, this);
    }

    TColor color_;
};
