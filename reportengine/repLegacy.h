#pragma once
// Reading layouts stored by older versions of the engine: their version number, measures that
// were written without a decimal point, and points in the locale's decimal separator.

#include "platform/core/ansistring.h"

class TFiler;
class TStrings;

// The leading digits and points of a version text as a number of at least four digits:
// "3" → 3000, "3.01b" → 3010. Only the first two parts count ("3.0.1" → 3000).
int VersionNumberOf(const String &Text);

// Appends ".0" to the measures of an old layout's text form that were written as whole
// numbers: the report's ColumnWidth, PaperHeight, PaperWidth and RowSpacing (found by the
// alphabetical order of its property lines), and from the "Version" line on every Left, Top,
// Width and Height. Always true.
bool FixLegacyLayoutText(TStrings *Lines);

// Replaces the first point of every line by the locale's decimal separator.
void LocalizeDecimalPoints(TStrings *Lines);

// A property an older layout stored that nothing uses any more: read, so that the layout loads,
// and forgotten; never written. A number may be whole or, as old text layouts have it after
// FixLegacyLayoutText, floating-point.
enum TRepLegacyValue { lvBoolean, lvIdent, lvNumber, lvString };
void IgnoreLegacyProperty(TFiler *Filer, const String &Name, TRepLegacyValue Kind);
// A name (lvIdent) or a text (lvString) an older layout stored, read into Into for a later
// conversion; never written.
void ReadLegacyProperty(TFiler *Filer, const String &Name, String &Into, TRepLegacyValue Kind);
