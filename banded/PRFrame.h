#pragma once
// The frame of a report, band or control: which sides are drawn, in which pen style, colour and
// width (pixels).

#include "platform/gfx/color.h"
#include "platform/gfx/pen_brush.h"

struct TPRFrame {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    int Width = 1;
    bool DrawTop = false;
    bool DrawBottom = false;
    bool DrawLeft = false;
    bool DrawRight = false;

    bool Drawn() const { return Style != psClear && Width > 0 && (DrawTop || DrawBottom || DrawLeft || DrawRight); }
};
