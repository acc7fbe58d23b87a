#include "banded/PRControls.h"

#include "banded/PRBands.h"

TPRCustomControl::TPRCustomControl(TComponent *AOwner) : TPaintBox(AOwner)
{
    SetColor(clWhite);
    SetBounds(0, 0, 64, 17);
    OnPaint = [this](TObject *) { paint(); };
}

TPRBand *TPRCustomControl::Band() const { return dynamic_cast<TPRBand *>(Parent()); }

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
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(box);
    }
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->Assign(Font());
    const String text = DesignText();
    const int width = canvas->TextWidth(text);
    const int x = alignment_ == taRightJustify ? box.Right - width
                  : alignment_ == taCenter     ? (box.Right - width) / 2
                                               : 0;
    canvas->TextRect(box, x, 0, text);
    if (!frame_.Drawn())
        return;
    canvas->Pen()->SetColor(frame_.Color);
    canvas->Pen()->SetStyle(frame_.Style);
    canvas->Pen()->SetWidth(frame_.Width);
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
    Invalidate();
}

void TPRDBText::SetDataField(const String &Value)
{
    dataField_ = Value;
    Invalidate();
}

void TPRExpr::SetExpression(const String &Value)
{
    expression_ = Value;
    Invalidate();
}

TPRMemo::TPRMemo(TComponent *AOwner) : TPRCustomControl(AOwner)
{
    lines_.OnChange = [this](TObject *) { Invalidate(); };
}
