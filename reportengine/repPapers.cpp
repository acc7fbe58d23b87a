/*
 * Turns the raw paper and bin lists of a driver into lists that pair by index, with a fixed table
 * of sizes and a few fixed names to fill the gaps. The paper lists go through passes whose order
 * matters: lengths are matched first, then the custom paper is found or made and moved to the end,
 * then missing sizes are looked up, and last the papers without a size are dropped. The later
 * passes rely on the custom paper being at the last index and treat it apart.
 */
#include "reportengine/repPapers.h"

#include "platform/core/text.h"
#include "reportengine/repUnits.h"

#include <algorithm>

namespace {

constexpr char Custom[] = "Custom";
constexpr char CustomCode[] = "256";

// One size and the platform codes that share it; the flag tells whether both sides are in inches
// or in millimetres.
struct Paper {
    std::initializer_list<int> codes;
    double width;
    double height;
    bool inches;
};

const Paper Papers[] = {
    {{1, 2, 18}, 8.5, 11, true}, {{3, 17}, 11, 17, true},
    {{4}, 17, 11, true},         {{5}, 8.5, 14, true},
    {{6}, 5.5, 8.5, true},       {{7}, 7.25, 10.5, true},
    {{8, 67}, 297, 420, false},  {{9, 10, 55}, 210, 297, false},
    {{11, 61}, 148, 210, false}, {{12}, 250, 354, false},
    {{13, 62}, 182, 257, false}, {{14, 41}, 8.5, 13, true},
    {{15}, 215, 275, false},     {{16}, 10, 14, true},
    {{19}, 3.875, 8.875, true},  {{20}, 4.125, 9.5, true},
    {{21}, 4.5, 10.375, true},   {{22}, 4.75, 11, true},
    {{23}, 5, 11.5, true},       {{24}, 17, 22, true},
    {{25}, 22, 34, true},        {{26}, 34, 44, true},
    {{27}, 110, 220, false},     {{28}, 162, 229, false},
    {{29}, 324, 458, false},     {{30}, 229, 324, false},
    {{31}, 114, 162, false},     {{32}, 114, 229, false},
    {{33, 42}, 250, 353, false}, {{34}, 176, 250, false},
    {{35}, 176, 125, false},     {{36}, 110, 230, false},
    {{37}, 3.875, 7.5, true},    {{38}, 3.625, 6.5, true},
    {{39}, 14.875, 11, true},    {{40}, 8.5, 12, true},
    {{43}, 100, 148, false},     {{44}, 9, 11, true},
    {{45}, 10, 11, true},        {{46}, 15, 11, true},
    {{47}, 220, 220, false},     {{50, 56}, 9.275, 12, true},
    {{51}, 9.275, 15, true},     {{52}, 11.69, 18, true},
    {{53}, 9.27, 12.69, true},   {{54}, 8.275, 11, true},
    {{57}, 227, 356, false},     {{58}, 305, 487, false},
    {{59}, 8.5, 12.69, true},    {{60}, 210, 330, false},
    {{63, 68}, 322, 445, false}, {{64}, 174, 235, false},
    {{65}, 201, 276, false},     {{66}, 420, 594, false},
};

// Gives tenths of a millimetre. Millimetres are multiplied by 10, which is exact for the table's
// whole numbers (297 gives 2970); inches go through the engine's conversion without a device.
int tenths(double value, bool inches, bool vertical)
{
    return inches ? UnitsToTenthsMM(utInches, vertical, nullptr, float(value)) : int(value * 10);
}

// Cuts or fills the list to Count entries (new ones empty).
void resize(TStrings &list, int count)
{
    while (list.Count() > count)
        list.Delete(list.Count() - 1);
    while (list.Count() < count)
        list.Add(String());
}

void moveLast(TStrings &list, int index)
{
    if (index < list.Count())
        list.Move(index, list.Count() - 1);
}

void deleteAt(TStrings &list, int index)
{
    if (index < list.Count())
        list.Delete(index);
}

}  // namespace

void PaperDimensions(int Code, int &Width, int &Height)
{
    // Zeroed before the search, so an unknown code leaves 0 by 0, by which NormalizePapers knows a
    // paper to drop.
    Width = Height = 0;
    for (const Paper &paper : Papers)
        if (std::find(paper.codes.begin(), paper.codes.end(), Code) != paper.codes.end()) {
            Width = tenths(paper.width, paper.inches, false);
            Height = tenths(paper.height, paper.inches, true);
            return;
        }
}

String DefaultPaperName(int Code)
{
    switch (Code) {
    case 1:
    case 2: return "Letter (8.5 x 11 in.)";
    case 3: return "Tabloid (11 x 17 in.)";
    case 5: return "Legal (8.5 x 14 in.)";
    case 7: return "Executive (7.25 x 10.5 in.)";
    case 8: return "A3 (297 x 420 mm)";
    case 9:
    case 10: return "A4 (210 x 297 mm)";
    default: return Custom;
    }
}

void NormalizePapers(TRepPrinterCapabilities &c)
{
    // Names and codes pair by index: a code without a name takes the platform's name of it.
    // Sizes missing here are filled in below.
    const int count = c.PaperCodes.Count();
    while (c.PaperNames.Count() > count)
        c.PaperNames.Delete(c.PaperNames.Count() - 1);
    // The length of the name list is also the index of the code that still lacks a name, so it
    // moves on with each Add. With codes 1 and 9 and one name, the loop adds "A4 (210 x 297 mm)"
    // for code 9.
    while (c.PaperNames.Count() < count)
        c.PaperNames.Add(DefaultPaperName(StrToIntDef(c.PaperCodes[c.PaperNames.Count()], 0)));
    resize(c.PaperWidths, count);
    resize(c.PaperHeights, count);

    // The custom paper is sought by name, then by code 256, then as the highest code from 256 up;
    // if all fail, an entry is added. Codes 1, 300 and 257 without such a name pick 300, which
    // keeps its code and is renamed.
    int custom = c.PaperNames.IndexOf(Custom);
    if (custom < 0)
        custom = c.PaperCodes.IndexOf(CustomCode);
    if (custom >= 0) {
        c.PaperNames.Put(custom, Custom);
    } else {
        int highest = -1;
        for (int i = 0; i < c.PaperCodes.Count(); ++i)
            if (highest < 0 || StrToIntDef(c.PaperCodes[i], 0) > StrToIntDef(c.PaperCodes[highest], 0))
                highest = i;
        if (highest >= 0 && StrToIntDef(c.PaperCodes[highest], 0) >= 256) {
            c.PaperNames.Put(highest, Custom);
        } else {
            // All four lists grow together to stay paired; the empty sizes become 0 further down.
            c.PaperNames.Add(Custom);
            c.PaperCodes.Add(CustomCode);
            c.PaperWidths.Add(String());
            c.PaperHeights.Add(String());
        }
    }

    // Sought again, because the branches above may have named or added it at another index.
    custom = c.PaperNames.IndexOf(Custom);
    if (custom != c.PaperCodes.Count() - 1)
        for (TStrings *list : {&c.PaperNames, &c.PaperCodes, &c.PaperWidths, &c.PaperHeights})
            moveLast(*list, custom);

    // Stops before the last entry, the custom paper. If one side is missing both are replaced, so
    // a size never mixes the driver's figure with the table's: code 9 gets 2100 by 2970.
    for (int i = 0; i < c.PaperCodes.Count() - 1; ++i)
        if (c.PaperWidths[i].IsEmpty() || c.PaperHeights[i].IsEmpty()) {
            int width = 0;
            int height = 0;
            PaperDimensions(StrToIntDef(c.PaperCodes[i], 0), width, height);
            c.PaperWidths.Put(i, IntToStr(width));
            c.PaperHeights.Put(i, IntToStr(height));
        }
    // "Custom" keeps whatever size it has; none reads as 0.
    const int last = c.PaperCodes.Count() - 1;
    // There is at least one entry here, since an empty driver list was given the custom paper
    // above.
    if (c.PaperWidths[last].IsEmpty() || c.PaperHeights[last].IsEmpty()) {
        c.PaperWidths.Put(last, "0");
        c.PaperHeights.Put(last, "0");
    }

    // Runs backwards so that a deletion does not shift the indexes still to visit, and starts one
    // before the end so that the custom paper stays even at 0 by 0.
    for (int i = c.PaperCodes.Count() - 2; i >= 0; --i)
        if (c.PaperWidths[i] == "0" || c.PaperHeights[i] == "0")
            for (TStrings *list : {&c.PaperCodes, &c.PaperWidths, &c.PaperHeights, &c.PaperNames})
                deleteAt(*list, i);
}

void NormalizeBins(TRepPrinterCapabilities &c)
{
    const int count = std::min(c.BinNames.Count(), c.BinCodes.Count());
    resize(c.BinNames, count);
    resize(c.BinCodes, count);

    int found = c.BinNames.IndexOf("Default");
    if (found < 0)
        found = c.BinCodes.IndexOf("7");
    if (found >= 0) {
        // A bin found by code 7 takes this name too, whatever the driver called it.
        c.BinNames.Put(found, "Default");
    } else {
        c.BinNames.Insert(0, "Default");
        c.BinCodes.Insert(0, "7");
    }
}

void SplitCommaList(const String &Text, TStrings *Items)
{
    // Cleared first, so a caller can use one list for several texts in turn.
    Items->Clear();
    const std::u16string &text = Text.utf16();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u',', start);
        if (end == std::u16string::npos)
            end = text.size();
        Items->Add(TrimLeft(String(text.substr(start, end - start))));
        // Steps over the comma: "LPT1:,COM1:" gives items starting at 0 and 6. A comma at the very
        // end adds no empty item, while two commas in a row do.
        start = end + 1;
    }
}
