#pragma once
// The Qt side of colours, fonts, pens and brushes.

#include "platform/gfx/font.h"
#include "platform/gfx/pen_brush.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

// The Qt colour of a TColor (system colours resolved; clNone is transparent), and back.
QColor toQColor(TColor color);
TColor fromQColor(const QColor &color);
// The Qt font, its pixel size fixed from the point size.
QFont toQFont(const TFont &font);
// Once: the substitutes of the fonts the program names and the machine may lack.
void InstallFontSubstitutes();
QPen toQPen(const TPen &pen);
QBrush toQBrush(const TBrush &brush);
