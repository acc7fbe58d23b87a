#pragma once
// Breaking text into lines that fit a width on the printer, so that the preview breaks lines
// where the printout does, and continuing a long text on the next page where this one
// stopped. Measures are in thousandths of a millimetre; text is measured in device pixels.

#include "platform/core/ansistring.h"
#include "platform/gfx/types.h"

#include <vector>

class TFont;
class TStrings;
class TRepMeasuringDevice;
class TRepTextMeasurer;

// Breaks Text from Position into Lines (cleared first) that fit the width of Rect with the
// font; with LimitToHeight only as many as fit its height. Position comes back as the offset
// where the next call goes on, or -1 when the text ended. A word wider than the line stands
// alone on its line (and is clipped when drawn), or with CharWrap is split over as many lines
// as it needs. Blank paragraphs give empty lines; a line ended by the width loses its leading
// blanks, every line its trailing ones. No text, a height below one line, or a Position of -1
// give no lines and leave Position as it was.
void WrapTextLines(const String &Text, const TRect &Rect, TFont *Font, int Leading, bool LimitToHeight, TStrings *Lines,
                   TStrings *TabStops, TRepMeasuringDevice *Printer, int &Position, bool CharWrap);

// The word at Position with its delimiter (blank, tab or line feed); Position moves past it,
// or to -1 when no delimiter follows and the word is the rest of the text.
void NextWrapWord(const String &Text, int &Position, String &Word);

// Whether the text with its tabs expanded is wider than Width (device pixels); a text
// exactly as wide fits.
bool TextExceedsWidth(const String &Text, int Width, TRepTextMeasurer *Measurer, const std::vector<int> &TabStops);

// How many lines of the font, Leading apart, fit Height, and their pitch (LineHeight); all in
// thousandths, measured on the printer as WrapTextLines measures.
int LinesFittingHeight(TFont *Font, int Leading, int Height, int &LineHeight, TRepMeasuringDevice *Printer);

String TrimLeadingBlanks(const String &Text);
String TrimTrailingBlanks(const String &Text);
String RemoveCharacter(const String &Text, char16_t Character);
