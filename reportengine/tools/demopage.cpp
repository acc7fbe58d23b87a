/*
 * Fills a given page with a fixed set of drawing commands, from texts and shapes to pictures and
 * rich text. BuildDemoPage sets the page's numbers and size first, then works down the sheet. Each
 * command comes from place, which sets its box and attaches it to the page, and text adds the
 * common text settings on top. Positions are written in millimetres and stored in thousandths.
 */
#include "reportengine/tools/demopage.h"

#include "platform/core/text.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPage.h"
#include "reportengine/repWrap.h"

namespace {

// Multiplies before cutting to int, so fractions of a millimetre survive: mm(0.5) is 500.
constexpr int mm(double millimetres) { return int(millimetres * 1000); }

// The page is passed to the constructor and again to SetPage, once the box is set. The returned
// pointer is for settings of the particular kind; no code here deletes it.
template <typename Command>
Command *place(TRepPage &page, double left, double top, double width, double height)
{
    auto *command = new Command(&page);
    command->Left = mm(left);
    command->Top = mm(top);
    command->Width = mm(width);
    command->Height = mm(height);
    command->SetPage(&page);
    return command;
}

// Gives defaults that callers change afterwards: the title raises the size from 10 to 16, and the
// left-aligned text turns transparency off.
TRepDrawText *text(TRepPage &page, double left, double top, double width, double height, const String &value,
                   TAlignment alignment = taLeftJustify)
{
    auto *command = place<TRepDrawText>(page, left, top, width, height);
    command->Text = value;
    command->Alignment = alignment;
    command->Transparent = true;
    command->Font()->SetSize(10);
    return command;
}

// A small picture drawn here: four coloured quarters with a dark frame.
void paintPicture(TBitmap &bitmap)
{
    bitmap.SetSize(64, 48);
    TCanvas *canvas = bitmap.Canvas();
    const TColor quarters[] = {clRed, clLime, clBlue, clYellow};
    for (int i = 0; i < 4; ++i) {
        canvas->Brush()->SetColor(quarters[i]);
        // i % 2 picks the column and i / 2 the row, so i = 3 fills the bottom right quarter from
        // (32, 24).
        canvas->FillRect(Bounds(i % 2 * 32, i / 2 * 24, 32, 24));
    }
    // Without the clear brush the frame's rectangle would be filled and cover the quarters.
    canvas->Brush()->SetStyle(bsClear);
    canvas->Pen()->SetColor(clNavy);
    canvas->Rectangle(0, 0, 64, 48);
}

}  // namespace

void BuildDemoPage(TRepPage &page)
{
    page.AbsolutePageNo = page.PageNo = 1;
    page.AbsolutePageCount = page.PageCount = 1;
    page.FirstPage = page.LastPage = page.Complete = true;
    page.DocumentName = "repdemo page";
    TRepPageDef *def = page.PageDef();
    // 148 mm leaves 10 mm on both sides of the 128 mm wide boxes below.
    def->mmWidth = mm(148);
    def->mmHeight = mm(210);

    TRepDrawText *title = text(page, 10, 10, 128, 10, "ZEPIK report engine", taCenter);
    title->Font()->SetSize(16);
    title->Font()->SetStyle(fsBold);

    auto *count = place<TRepDrawCalc>(page, 10, 22, 128, 6);
    count->CalcType = ctPageSetDesc;
    count->Alignment = taCenter;
    count->Transparent = true;
    // Comes after the page's numbers are set and the command is attached, since the text is made
    // from those numbers.
    count->UpdateText();

    TRepDrawText *left = text(page, 10, 34, 60, 6, "Left aligned");
    // The background colour shows only when the text is not transparent.
    left->Transparent = false;
    left->Color = RGB(255, 255, 204);
    TRepDrawText *right = text(page, 78, 34, 60, 6, "Right aligned", taRightJustify);
    right->AutoSize = true;
    right->Font()->SetColor(clNavy);

    TRepDrawText *memo = text(page, 10, 44, 60, 30, String());
    memo->IsMemo = memo->WordWrap = true;
    memo->Leading = mm(0.5);
    int position = 0;
    // The memo's Text stays empty; the lines are broken here straight into WrappedText. Its box
    // (60000 by 30000), font and leading are arguments, so they must be set before this call.
    WrapTextLines("Osigurani i članovi porodice, obveznici i uplate doprinosa: čćžšđ ČĆŽŠĐ, "
                  "zdravstvene ustanove i ljekari, bolovanja i refundacije.",
                  Rect(0, 0, memo->Width, memo->Height), memo->Font(), memo->Leading, true, memo->WrappedText(),
                  nullptr, nullptr, position, false);

    TRepDrawText *tabs = text(page, 78, 44, 60, 6, "Code\tName\tAmount");
    tabs->IsMemo = true;
    // Tab stops are strings of thousandths, here "18000" and "42000", one for each tab in the
    // text.
    tabs->TabStopPositions()->Add(IntToStr(mm(18)));
    tabs->TabStopPositions()->Add(IntToStr(mm(42)));

    auto *box = place<TRepDrawShape>(page, 10, 80, 40, 20);
    box->Brush()->SetColor(clSilver);
    auto *rounded = place<TRepDrawShape>(page, 55, 80, 40, 20);
    rounded->ShapeType = stRoundRect;
    rounded->XCornerRound = rounded->YCornerRound = mm(6);
    rounded->Pen()->SetWidth(2);
    auto *ellipse = place<TRepDrawShape>(page, 100, 80, 38, 20);
    ellipse->ShapeType = stEllipse;
    ellipse->Brush()->SetColor(RGB(204, 229, 255));

    // Boxes are in millimetres. The first two start at the same point and overlap; lpTop and
    // lpBottom set their lines apart.
    const struct {
        TRepLinePositionType position;
        TRepLineStyleType style;
        float weight;
        double left, top, width, height;
    } lines[] = {
        {lpTop, lsSingle, 1, 10, 106, 128, 4},
        {lpBottom, lsDouble, 0.5, 10, 106, 128, 6},
        {lpLeft, lsSingle, 2, 10, 118, 4, 34},
        {lpRight, lsDouble, 1, 134, 118, 4, 34},
    };
    for (const auto &l : lines) {
        auto *line = place<TRepDrawLine>(page, l.left, l.top, l.width, l.height);
        line->LinePosition = l.position;
        line->LineStyle = l.style;
        line->Weight = l.weight;
    }

    TBitmap picture;
    paintPicture(picture);
    auto *stretched = place<TRepDrawImage>(page, 20, 120, 50, 30);
    // The bitmap is 4:3, so keeping its proportions in a 50 by 30 mm box limits it to 40 by 30.
    stretched->Stretch = stretched->MaintainAspectRatio = true;
    stretched->Picture()->SetGraphic(&picture);
    auto *centred = place<TRepDrawImage>(page, 78, 120, 50, 30);
    centred->Center = true;
    centred->Picture()->SetGraphic(&picture);

    auto *rich = place<TRepDrawRichText>(page, 10, 160, 128, 20);
    const std::string rtf = R"({\rtf1\ansi Rich text})";
    // The length is passed explicitly, so the string's closing zero byte is not written to the
    // stream.
    rich->RichTextStream()->WriteBuffer(rtf.data(), Int64(rtf.size()));
    text(page, 10, 190, 128, 6, "End of page", taRightJustify);
}
