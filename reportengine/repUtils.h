#pragma once
// Small services of the whole engine: display formats and field values as text, fonts that
// print, fixed-length texts, page ranges, picture scales, a designer's colours on pens and
// brushes, string lists as streams, folders of paths, and temporary files.

#include "platform/core/ansistring.h"
#include "platform/core/files.h"
#include "platform/gfx/color.h"
#include "platform/gfx/types.h"
#include "reportengine/repTypes.h"

class TBrush;
class TFiler;
class TPen;
class TReader;
class TStream;
class TStrings;
class Variant;

// The display formats a designer offers for a data type, each "sample" #1 "format" (for
// instance "03/04/1995" #1 "mm/dd/yyyy"); the list is cleared first.
void FillDisplayFormats(TRepDataType DataType, TStrings *List);

// A field value as text: dates and times with the format or the locale's default, strings
// through the edit mask, numbers with the float format or in general form of 15 digits.
// Null, empty, binary and unknown values give "".
String FormatFieldValue(const String &Format, TRepDataType DataType, const Variant &Value);

// A font that prints in place of a screen font ("MS Sans Serif" → "Arial", "Courier" →
// "Courier New"); other names are returned as they are.
String PrinterSafeFontName(const String &Name);

// The text cut or padded with blanks to exactly Length characters: Alignment 0 pads after
// the text, 1 before it, 2 around it (half, rounded down, in front).
String FitTextToLength(const String &Text, int Length, int Alignment);

// The pages of a text such as "1,3,5-12", in ascending order, each once. A range whose end is
// below its start gives only its two ends; a minus without a number before it is ignored.
// Pages are counted up to MaxPageNumber, so a range to a huge number stays a short list.
inline constexpr int MaxPageNumber = 99999;
void ParsePageRanges(const String &Text, TStrings *List);

// The scale that fits a picture into a box keeping its proportions: the smaller of the two
// ratios of target to source; 0 for a picture without size.
float AspectScale(int SourceWidth, int SourceHeight, int TargetWidth, int TargetHeight);

// A designer's background colour on a brush: none (Transparent) is a clear brush; a colour is
// taken, and a clear brush becomes solid.
void SetBrushBackground(TBrush &Brush, TColor Color, bool Transparent);
// A designer's line colour on a pen: none is a clear pen; a colour is taken, and a clear pen
// becomes solid.
void SetPenColor(TPen &Pen, TColor Color, bool None);

// The next stream value as a whole number; a floating-point value, which older versions wrote
// for measures, is truncated.
int ReadNumberValue(TReader &Reader);
// A measure kept in the stream as a whole number of thousandths of a millimetre: written always
// without an ancestor, against one when it differs; read with ReadNumberValue into Field.
void DefineMeasure(TFiler *Filer, const String &Name, int &Field, const int *AncestorField);

// The path up to and including its last separator (a backslash, or the platform's slash);
// empty when it has none.
inline String FolderOfPath(const String &Path) { return ExtractFilePath(Path); }

// The rectangle of those four edges.
inline TRect MakeRect(int Left, int Top, int Right, int Bottom) { return Rect(Left, Top, Right, Bottom); }

// Replaces the stream's contents with the list's text (lines ended by CR LF, no zero).
void StringsToStream(TStrings *List, TStream *Stream);

// The system's folder for temporary files, and a new empty file in a folder with a prefix.
inline String TempFolder() { return GetTempPath(); }
inline String TempFileName(const String &Folder, const String &Prefix) { return GetTempFileName(Folder, Prefix); }
