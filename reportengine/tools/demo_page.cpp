// repdemo page: one A5 page with a command of each kind (texts in every alignment, a memo, a
// calculated page count, shapes, lines, pictures and a rich-text range), published to a PDF
// file and a PNG picture as a printer would print it. It lists the texts it placed, with their
// boxes in millimetres, so that a reader of the files can check where they landed.

#include "reportengine/tools/repdemo.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repExport.h"
#include "reportengine/repPage.h"
#include "reportengine/repPublisher.h"
#include "reportengine/repWrap.h"

#include <iostream>

namespace {

constexpr int mm(double millimetres) { return int(millimetres * 1000); }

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
        canvas->FillRect(Bounds(i % 2 * 32, i / 2 * 24, 32, 24));
    }
    canvas->Brush()->SetStyle(bsClear);
    canvas->Pen()->SetColor(clNavy);
    canvas->Rectangle(0, 0, 64, 48);
}

void buildPage(TRepPage &page)
{
    page.AbsolutePageNo = page.PageNo = 1;
    page.AbsolutePageCount = page.PageCount = 1;
    page.FirstPage = page.LastPage = page.Complete = true;
    page.DocumentName = "repdemo page";
    TRepPageDef *def = page.PageDef();
    def->mmWidth = mm(148);
    def->mmHeight = mm(210);

    TRepDrawText *title = text(page, 10, 10, 128, 10, "ZEPIK report engine", taCenter);
    title->Font()->SetSize(16);
    title->Font()->SetStyle(fsBold);

    auto *count = place<TRepDrawCalc>(page, 10, 22, 128, 6);
    count->CalcType = ctPageSetDesc;
    count->Alignment = taCenter;
    count->Transparent = true;
    count->UpdateText();

    TRepDrawText *left = text(page, 10, 34, 60, 6, "Left aligned");
    left->Transparent = false;
    left->Color = RGB(255, 255, 204);
    TRepDrawText *right = text(page, 78, 34, 60, 6, "Right aligned", taRightJustify);
    right->AutoSize = true;
    right->Font()->SetColor(clNavy);

    TRepDrawText *memo = text(page, 10, 44, 60, 30, String());
    memo->IsMemo = memo->WordWrap = true;
    memo->Leading = mm(0.5);
    int position = 0;
    WrapTextLines("Osigurani i članovi porodice, obveznici i uplate doprinosa: čćžšđ ČĆŽŠĐ, "
                  "zdravstvene ustanove i ljekari, bolovanja i refundacije.",
                  Rect(0, 0, memo->Width, memo->Height), memo->Font(), memo->Leading, true, memo->WrappedText(),
                  nullptr, nullptr, position, false);

    TRepDrawText *tabs = text(page, 78, 44, 60, 6, "Code\tName\tAmount");
    tabs->IsMemo = true;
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

    const struct {
        TRepLinePositionType position;
        TRepLineStyleType style;
        float weight;
        double left, top, width, height;
    } lines[] = {
        {lpTop, lsSingle, 1, 10, 106, 128, 4},   {lpBottom, lsDouble, 0.5, 10, 106, 128, 6},
        {lpLeft, lsSingle, 2, 10, 118, 4, 34},   {lpRight, lsDouble, 1, 134, 118, 4, 34},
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
    stretched->Stretch = stretched->MaintainAspectRatio = true;
    stretched->Picture()->SetGraphic(&picture);
    auto *centred = place<TRepDrawImage>(page, 78, 120, 50, 30);
    centred->Center = true;
    centred->Picture()->SetGraphic(&picture);

    auto *rich = place<TRepDrawRichText>(page, 10, 160, 128, 20);
    const std::string rtf = R"({\rtf1\ansi Rich text})";
    rich->RichTextStream()->WriteBuffer(rtf.data(), Int64(rtf.size()));
    text(page, 10, 190, 128, 6, "End of page", taRightJustify);
}

String millimetres(int thousandths) { return FloatToStrF(thousandths / 1000.0L, ffFixed, 15, 3); }

void listTexts(TRepPage &page)
{
    static const char *alignments[] = {"left", "right", "centre"};
    for (int i = 0; i < page.DrawCommandCount(); ++i) {
        auto *command = dynamic_cast<TRepDrawText *>(page.DrawCommands(i));
        if (!command || command->WordWrap)
            continue;
        String shown = command->Text;
        shown = StringReplace(shown, "\t", " ", rfReplaceAll);
        std::cout << "text " << alignments[command->Alignment] << ' ' << millimetres(command->Left) << ' '
                  << millimetres(command->Top) << ' ' << millimetres(command->Left + command->Width) << ' '
                  << millimetres(command->Top + command->Height) << ' ' << shown << '\n';
    }
}

}  // namespace

int DemoPage(const DemoArgs &args)
{
    std::string base;
    int dpi = 100;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dpi" && i + 1 < args.size()) {
            if (!TryStrToInt(String(args[++i]), dpi) || dpi < 10 || dpi > 1200)
                return DemoUsageError("not a resolution: " + args[i]);
        } else if (base.empty() && args[i].rfind("--", 0) != 0) {
            base = args[i];
        } else {
            return DemoUsageError("not an option: " + args[i]);
        }
    }
    if (base.empty())
        return DemoUsageError("page takes the name of its files");

    TRepPage page(nullptr);
    buildPage(page);

    TRepPublisher publisher(nullptr);
    TRepExportDevice pdf(nullptr);
    pdf.SetFileName(String(base + ".pdf"));
    TRepExportDevice png(nullptr);
    png.SetFormat(efPNG);
    png.SetFileName(String(base + ".png"));
    png.SetResolution(dpi);
    pdf.SetPublisher(&publisher);
    png.SetPublisher(&publisher);
    publisher.OnPageRequest = [&](TObject *, TRepPageSettingType, int, TStrings *) { publisher.PublishPage(&page); };
    publisher.Publish();

    std::cout << base << ".pdf\n" << base << ".png (" << dpi << " pixels per inch)\n";
    listTexts(page);
    for (int i = 0; i < page.DrawCommandCount(); ++i)
        if (dynamic_cast<TRepDrawRichText *>(page.DrawCommands(i)))
            std::cout << "not drawn: rich text (no rich-text renderer yet)\n";
    return 0;
}
