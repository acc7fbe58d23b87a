/*
 * Converts between TColor and QColor, and sets the colour shared by the graphics objects.
 */
#include "platform/gfx/graphicsobject.h"
#include "platform/gfx/graphicsobject_p.h"

#include <QColor>

QColor toQColor(TColor color)
{
    // Tested first because ColorToRGB returns clNone unchanged, and its low three bytes would read
    // as white.
    if (color == clNone)
        return QColor(Qt::transparent);
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor fromQColor(const QColor &color) { return RGB(color.red(), color.green(), color.blue()); }

void TGraphicsObject::SetColor(TColor color) { setField(color_, color); }
