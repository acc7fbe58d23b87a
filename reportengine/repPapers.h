#pragma once
// The papers and bins of a printer as the engine keeps them, and the platform's paper codes.
// The driver's lists are brought into one shape: names, codes and sizes that pair by index,
// every paper with a size, "Custom" (code 256) last, and a bin "Default" (code 7).

#include "platform/core/ansistring.h"
#include "platform/core/lists.h"

// Six lists that pair by index. Codes are the platform's paper and bin numbers and sizes are
// tenths of a millimetre, all written as decimal text.
class TRepPrinterCapabilities : public TObject {
public:
    String PrinterName;
    TStringList BinCodes;
    TStringList BinNames;
    TStringList PaperHeights;
    TStringList PaperNames;
    TStringList PaperCodes;
    TStringList PaperWidths;
};

// Papers: names and codes paired (a paper without a name gets DefaultPaperName), "Custom"
// found or added and moved last, every other paper given its size from PaperDimensions when
// the driver gave none, and papers of no size dropped.
void NormalizePapers(TRepPrinterCapabilities &Capabilities);
// Bins: names and codes paired (what has no partner is dropped), and the bin "Default" (code 7)
// found or put in front.
void NormalizeBins(TRepPrinterCapabilities &Capabilities);

// The size of a platform paper code in tenths of a millimetre; 0 by 0 for a code it does not
// know. Sizes given in inches pass through the engine's unit conversion.
void PaperDimensions(int Code, int &Width, int &Height);
// The name of a paper that the driver did not name: "A4 (210 x 297 mm)" for 9 ..., "Custom"
// for the codes it does not know.
String DefaultPaperName(int Code);

// The items of a comma-separated list: each ends at a comma or the end of the text, without
// its leading blanks.
void SplitCommaList(const String &Text, TStrings *Items);
