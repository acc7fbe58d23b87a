// repdemo: shows what the report engine does with measures and text, for developers.
//
//   repdemo units VALUE UNIT           a measure in every unit
//   repdemo wrap [options] [TEXT]      text broken into lines and pages
//   repdemo page [--dpi N] NAME        a page of every kind of command, as NAME.pdf and NAME.png
//   repdemo preview [--pages N] [--two-pass]
//                                      that page and N-1 more in the preview, printable
//   repdemo report [--two-pass] NAME   a grouped report over records in memory, as NAME.pdf
//
// Numbers are written and read with a decimal point. Text is measured at the screen's
// resolution, without a display but for the preview.

#include "reportengine/tools/repdemo.h"

#include "platform/core/formatsettings.h"
#include "platform/ui/app.h"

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
    {"page", "page [--dpi N] NAME      a page of every kind of command, printed to NAME.pdf and NAME.png",
     DemoPage},
    {"report", "report [--two-pass] NAME  a grouped report over records in memory, printed to NAME.pdf",
     DemoReport},
    {"preview", "preview [--pages N] [--two-pass]\n"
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
    if (!command->screen)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication::Initialize(argc, argv);
    ScopedFormatSettings settings;
    FormatSettings().DecimalSeparator = u'.';
    int code = 1;
    try {
        code = command->run(DemoArgs(argv + 2, argv + argc));
    } catch (const std::exception &e) {
        std::cerr << "repdemo: " << e.what() << '\n';
    }
    TApplication::Finalize();
    return code;
}
