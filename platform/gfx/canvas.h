#pragma once
// TCanvas: the platform's drawing surface over QPainter. A canvas either draws on an image it
// does not own (a bitmap's pixels) with one short-lived painter per call, or on a painter lent
// to it for the length of a paint event.

#include "platform/core/alignment.h"
#include "platform/core/ansistring.h"
#include "platform/gfx/font.h"
#include "platform/gfx/pen_brush.h"
#include "platform/gfx/types.h"

#include <functional>
#include <memory>
#include <vector>

class TCanvasPrivate;
class TGraphic;

enum TCopyMode { cmSrcCopy, cmSrcAnd, cmSrcPaint, cmSrcInvert };

// The measures of a canvas's font, in the pixels of the surface it draws on.
struct TTextMetric {
    int Height = 0;  // ascent plus descent: the character cell
    int Ascent = 0;
    int Descent = 0;
    int ExternalLeading = 0;  // the space the font's designer puts between lines
};

class TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;

    TPen *Pen() { return &pen_; }
    TBrush *Brush() { return &brush_; }
    TFont *Font() { return &font_; }
    TCopyMode CopyMode() const { return copyMode_; }
    void SetCopyMode(TCopyMode mode) { copyMode_ = mode; }
    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint p) { penPos_ = p; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect &r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void Ellipse(int x1, int y1, int x2, int y2);
    void FillRect(const TRect &r);
    void FrameRect(const TRect &r);
    // The platform's focus rectangle: a dotted outline that inverts what lies beneath, so
    // drawing it twice takes it away again.
    void DrawFocusRect(const TRect &r);
    void TextOut(int x, int y, const String &text);
    // Text clipped to the rectangle, drawn from (x, y).
    void TextRect(const TRect &r, int x, int y, const String &text);
    // The text in the rectangle with the canvas's font, aligned left, right or centred, broken
    // at word ends when wordBreak; tabs expand, "&" is plain text, nothing is clipped.
    void DrawText(const TRect &r, const String &text, TAlignment alignment, bool wordBreak);
    int TextWidth(const String &text) const;
    int TextHeight(const String &text) const;
    // The width of one line with its tabs expanded, as the platform's tabbed text extent: no
    // stops put one every eight average character widths, one stop every that many pixels,
    // more stops stand at those positions from the start of the text.
    int TabbedTextWidth(const String &text, const std::vector<int> &tabStops) const;
    // One line drawn from (x, y) with its tabs expanded at the stops TabbedTextWidth reads,
    // counted from x.
    void TabbedTextOut(int x, int y, const String &text, const std::vector<int> &tabStops);
    TTextMetric TextMetrics() const;
    void Draw(int x, int y, TGraphic *graphic);
    void StretchDraw(const TRect &r, TGraphic *graphic);
    // Copies a part of another canvas's image using CopyMode (source-and keeps dark pixels).
    void CopyRect(const TRect &dest, TCanvas *source, const TRect &sourceRect);
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

private:
    friend class TCanvasPrivate;
    // The surface drawn on (platform/gfx/canvas_p.h).
    std::unique_ptr<TCanvasPrivate> d_;

    TPen pen_;
    TBrush brush_;
    TFont font_;
    TCopyMode copyMode_ = cmSrcCopy;
    TPoint penPos_;
};
