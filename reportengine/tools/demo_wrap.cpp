// repdemo wrap: text broken into lines that fit a width, and into pages of a height, as a
// memo prints it.

#include "reportengine/tools/repdemo.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "reportengine/repFont.h"
#include "reportengine/repUnits.h"
#include "reportengine/repWrap.h"

#include <iostream>
#include <iterator>

namespace {

struct WrapOptions {
    float widthMM = 50;
    float heightMM = 0;  // 0: one page of any length
    float leadingMM = 0;
    bool charWrap = false;
    String text;
};

bool parse(const DemoArgs &args, TRepFont &font, WrapOptions &options, std::string &error)
{
    // Tells an empty text argument from none at all; only in the second case is standard input
    // read, to its end.
    bool haveText = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--charwrap") {
            options.charWrap = true;
            continue;
        }
        // Whatever lacks the double dash is the text, and a later one replaces an earlier one.
        if (arg.rfind("--", 0) != 0) {
            options.text = String(arg);
            haveText = true;
            continue;
        }
        // From here on each option takes the next argument as its value, so the last argument
        // cannot be such an option.
        if (i + 1 == args.size()) {
            error = arg + " needs a value";
            return false;
        }
        const String value(args[++i]);
        long double number = 0;
        // A negative number counts as not numeric and ends in the error below, as a word does;
        // --font alone takes its value unchecked.
        const bool numeric = TryStrToFloat(value, number) && number >= 0;
        if (arg == "--font")
            font.SetName(value);
        else if (arg == "--width" && numeric)
            options.widthMM = float(number);
        else if (arg == "--height" && numeric)
            options.heightMM = float(number);
        else if (arg == "--leading" && numeric)
            options.leadingMM = float(number);
        else if (arg == "--size" && numeric && number >= 1)
            font.SetSize(int(number));
        else {
            error = "not an option and its value: " + arg + " " + value.toUtf8();
            return false;
        }
    }
    if (!haveText)
        options.text = String(std::string(std::istreambuf_iterator<char>(std::cin), {}));
    return true;
}

int thousandths(float millimetres) { return UnitsToMMThousandths(utMillimeters, false, nullptr, millimetres); }

}  // namespace

int DemoWrap(const DemoArgs &args)
{
    TRepFont font;
    font.SetSize(10);
    WrapOptions options;
    std::string error;
    if (!parse(args, font, options, error))
        return DemoUsageError(error);

    // A height of 0 turns the line limit off, so that a single page can take a text of any length.
    const bool paged = options.heightMM > 0;
    const TRect rect = Rect(0, 0, thousandths(options.widthMM), thousandths(options.heightMM));
    TStringList lines;
    int position = 0;
    // The text is done at -1, or at its length when a line feed ends it: "ab" and a line feed
    // leave position at 3.
    for (int page = 1; position >= 0 && position < options.text.Length(); ++page) {
        // No printer is passed, so widths and line heights are measured at the screen's
        // resolution.
        WrapTextLines(options.text, rect, &font, thousandths(options.leadingMM), paged, &lines, nullptr, nullptr,
                      position, options.charWrap);
        // When not one line fits, position stays where it was, and without this exit the loop
        // would not end.
        if (lines.Count() == 0) {
            std::cerr << "repdemo: not one line fits the height\n";
            return 1;
        }
        if (paged)
            std::cout << "--- page " << page << '\n';
        for (int i = 0; i < lines.Count(); ++i)
            std::cout << lines[i] << '\n';
    }
    return 0;
}
