// repdemo: shows what the report engine does with measures and text, for developers.
//
//   repdemo units VALUE UNIT           a measure in every unit
//   repdemo wrap [options] [TEXT]      text broken into lines and pages
//   repdemo page [--dpi N] NAME        a page of every kind of command, as NAME.pdf and NAME.png
//   repdemo preview [--pages N] [--two-pass]
//                                      that page and N-1 more in the preview, printable
//   repdemo report [--select SQL [--login USER/PASSWORD[@SERVER]] [--group FIELD]
//                  [--sum FIELD] [--title TEXT]] (NAME | --printer QUEUE | --preview)
//                                      a grouped report over records in memory, or a list of the
//                                      rows of a query, as NAME.pdf, on a printer or in the preview
//
// Numbers are written and read with a decimal point. Text is measured at the screen's
// resolution, without a display but for the preview.

#include "reportengine/tools/repdemo.h"

#include "platform/core/formatsettings.h"
#include "platform/ui/app.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

namespace {

struct Command {
    const char *name;
    const char *usage;
    int (*run)(const DemoArgs &);
    bool screen = false;  // it shows windows
};

const Command Commands[] = {
    {"units", "units VALUE UNIT        UNIT: thousandths, inches, mm, screen or printer", DemoUnits},
    {"wrap",
     "wrap [--width MM] [--height MM] [--font NAME] [--size POINTS] [--leading MM] [--charwrap] [TEXT]\n"
     "                              TEXT or standard input, in lines that fit the width, page by page",
     DemoWrap},
    {"page", "page [--dpi N] NAME      a page of every kind of command, printed to NAME.pdf and NAME.png", DemoPage},
    {"report",
     "report [--select SQL [--login USER/PASSWORD[@SERVER]] [--group FIELD] [--sum FIELD]\n"
     "              [--title TEXT]] (NAME | --printer QUEUE | --preview)\n"
     "                              a grouped report over records in memory, or with --select a list of the\n"
     "                              query's rows (the local database as DEVELOPER unless --login says\n"
     "                              otherwise), each group counted and a field summed, printed to\n"
     "                              NAME.pdf, on the printer or in the preview",
     DemoReport},
    {"preview",
     "preview [--pages N] [--two-pass]\n"
     "                              that page and N-1 more (3 in all) in the preview, printable",
     DemoPreview, true},
};

void usage()
{
    std::cerr << "usage:\n";
    for (const Command &command : Commands)
        std::cerr << "  repdemo " << command.usage << '\n';
}

}  // namespace

int DemoUsageError(const std::string &message)
{
    std::cerr << "repdemo: " << message << '\n';
    usage();
    return 2;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return DemoUsageError("no command");
    const Command *command = nullptr;
    for (const Command &c : Commands)
        if (std::strcmp(argv[1], c.name) == 0)
            command = &c;
    if (!command)
        return DemoUsageError(std::string("unknown command: ") + argv[1]);

    // Fonts need the graphics system, which needs no display but for windows.
    const DemoArgs args(argv + 2, argv + argc);
    const bool preview = std::find(args.begin(), args.end(), "--preview") != args.end();
    if (!command->screen && !preview)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication::Initialize(argc, argv);
    ScopedFormatSettings settings;
    FormatSettings().DecimalSeparator = u'.';
    int code = 1;
    try {
        code = command->run(args);
    } catch (const std::exception &e) {
        std::cerr << "repdemo: " << e.what() << '\n';
    }
    TApplication::Finalize();
    return code;
}
