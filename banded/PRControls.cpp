/*
 * Draws the report controls in the designer and keeps their width and left edge in step with text,
 * font, alignment and band. Changes of text, font or alignment reach fit(), which resizes a
 * control with automatic size and always ends in alignInBand(). A width set there can come back
 * through boundsChanged(), so both methods act only on a real difference. Painting and measuring
 * read the same DesignText(), split into lines the same way.
 */
#include "banded/PRControls.h"

#include "banded/PRBands.h"
#include "platform/gfx/canvas.h"

#include <algorithm>

TPRCustomControl::TPRCustomControl(TComponent *AOwner) : TPaintBox(AOwner)
{
    SetColor(clWhite);
    SetBounds(0, 0, 64, 17);
    OnPaint = [this](TObject *) { paint(); };
}

TPRBand *TPRCustomControl::Band() const { return dynamic_cast<TPRBand *>(Parent()); }

void TPRCustomControl::SetParent(TWinControl *parent)
{
    TPaintBox::SetParent(parent);
    alignInBand();
}

void TPRCustomControl::applyFont()
{
    TPaintBox::applyFont();
    fit();
}

void TPRCustomControl::boundsChanged(bool resized)
{
    TPaintBox::boundsChanged(resized);
    if (resized)
        alignInBand();
}

void TPRCustomControl::fit()
{
    if (autoSize_) {
        // Measured on a canvas of its own, so fit() does not depend on the control being painted.
        TCanvas canvas;
        canvas.Font()->Assign(Font());
        int width = 0;
        TStringList lines;
        lines.SetText(DesignText());
        for (int i = 0; i < lines.Count(); ++i)
            width = std::max(width, canvas.TextWidth(lines[i]));
        // An empty text measures 0 and keeps the old width, so the control does not collapse to
        // nothing.
        if (width > 0 && width != Width()) {
            // Negative when the text grew. From Left 50 and width 100, a text of 60 frees 40:
            // right-justified moves to 90 and keeps its right edge at 150, centred moves to 70.
            const int free = Width() - width;
            const int left = alignment_ == taRightJustify ? Left() + free
                             : alignment_ == taCenter     ? Left() + free / 2
                                                          : Left();
            SetBounds(left, Top(), width, Height());
        }
    }
    alignInBand();
}

void TPRCustomControl::alignInBand()
{
    const TPRBand *band = Band();
    if (!alignToBand_ || !band)
        return;
    // In a band of 700, a control of 100 goes to 600 at the right or 300 centred. A control wider
    // than the band gets a negative left, except when left-justified.
    const int room = band->Width() - Width();
    const int left = alignment_ == taRightJustify ? room : alignment_ == taCenter ? room / 2 : 0;
    if (left != Left())
        SetLeft(left);
}

void TPRCustomControl::SetFrame(const TPRFrame &Value)
{
    frame_ = Value;
    Invalidate();
}

void TPRCustomControl::paint()
{
    TCanvas *canvas = Canvas();
    const TRect box = ClientRect();
    if (!transparent_) {
        canvas->Brush()->SetStyle(bsSolid);  // the text of the last paint left it clear
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(box);
    }
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->Assign(Font());
    // Line under line, as a memo prints them.
    TStringList lines;
    lines.SetText(DesignText());
    const int lineHeight = canvas->TextHeight(DesignText());
    for (int i = 0; i < lines.Count(); ++i) {
        const int width = canvas->TextWidth(lines[i]);
        const int x = alignment_ == taRightJustify ? box.Right - width
                      : alignment_ == taCenter     ? (box.Right - width) / 2
                                                   : 0;
        canvas->TextRect(box, x, i * lineHeight, lines[i]);
    }
    if (!frame_.Drawn())
        return;
    canvas->Pen()->SetColor(frame_.Color);
    canvas->Pen()->SetStyle(frame_.Style);
    canvas->Pen()->SetWidth(frame_.Width);
    // Right and Bottom lie just outside the box: a control of 64 by 17 has its last column at 63
    // and its last row at 16.
    const int right = box.Right - 1, bottom = box.Bottom - 1;
    const struct {
        bool Drawn;
        int X1, Y1, X2, Y2;
    } sides[] = {{frame_.DrawTop, 0, 0, right, 0},
                 {frame_.DrawBottom, 0, bottom, right, bottom},
                 {frame_.DrawLeft, 0, 0, 0, bottom},
                 {frame_.DrawRight, right, 0, right, bottom}};
    for (const auto &side : sides)
        if (side.Drawn) {
            canvas->MoveTo(side.X1, side.Y1);
            canvas->LineTo(side.X2, side.Y2);
        }
}

void TPRLabel::setText(const String &text)
{
    TPRCustomControl::setText(text);
    fit();
    Invalidate();
}

void TPRDBText::SetDataField(const String &Value)
{
    dataField_ = Value;
    fit();
    Invalidate();
}

void TPRExpr::SetExpression(const String &Value)
{
    expression_ = Value;
    fit();
    Invalidate();
}

TPRMemo::TPRMemo(TComponent *AOwner) : TPRCustomControl(AOwner)
{
    // Lines() hands out the list itself, so edits bypass any setter; this handler is what makes
    // them resize and repaint the memo.
    lines_.OnChange = [this](TObject *) {
        fit();
        Invalidate();
    };
}
