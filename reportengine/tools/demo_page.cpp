// repdemo page: one A5 page with a command of each kind (texts in every alignment, a memo, a
// calculated page count, shapes, lines, pictures and a rich-text range), published to a PDF
// file and a PNG picture as a printer would print it. It lists the texts it placed, with their
// boxes in millimetres, so that a reader of the files can check where they landed.

#include "reportengine/tools/repdemo.h"
#include "reportengine/tools/demopage.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repExport.h"
#include "reportengine/repPage.h"
#include "reportengine/repPublisher.h"
#include "reportengine/repWrap.h"

#include <iostream>

namespace {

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
    BuildDemoPage(page);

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
