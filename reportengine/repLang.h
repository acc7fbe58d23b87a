#pragma once
// The engine's texts. Every text is a message in a language block: its number is the block's
// base (43000 for English) plus an offset that is the same in every block. Messages that
// carry values name them with placeholders ("<page>", "<documentname>" ...), which
// MessageToFormat turns into "%s" markers for Format, in the order they stand in the text.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "reportengine/repTypes.h"

// The block of the English texts, used by objects that have no report.
inline constexpr int EnglishLanguageBase = 43000;

// The first message number of a language's block. Only the low seven bits of the value are
// looked at; a value that names no language selects English.
int LanguageBlockBase(int Language);

// The text of a message number (base + offset); "" for a number that no block holds. Every
// block carries the English texts: the translations were never supplied with the engine. On a
// desk in the fund's languages the print flow's texts (offsets 1 to 38 and 459) are in its
// language.
String LanguageText(int MessageId);

// The message with every placeholder replaced by "%s".
String MessageToFormat(const String &Message);

// The text a calculated field shows for its kind; ctCustom leaves Text as it was. Page
// number, count and print time count only when PageInfoKnown (else 1, 1 and now).
void CalcTypeText(TRepCalcType CalcType, int PageNo, int PageCount, TDateTime PrintDateTime, int LanguageBase,
                  bool PageInfoKnown, String &Text);
