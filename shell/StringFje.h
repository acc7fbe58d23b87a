#pragma once
// Text routines shared by the forms: search and replace, padding, locale-safe number reading,
// the personal identity number (JMBG), diacritics and fixed-digit numbers.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"

// Flags of ZamijeniTekst.
inline constexpr int ztCijelaRijec = 1;
inline constexpr int ztVelikaMalaSlova = 2;
inline constexpr int ztSvaPojavljivanja = 4;

void ZamijeniTekst(String &text, const String &find, const String &replacement, int flags);
// Pads text with fill to length characters, at the end or in front; an empty text or one
// already long enough comes back unchanged.
void DopuniTekst(const String &text, char16_t fill, int length, String &result, bool atEnd);

// The locale's decimal separator read as "."; true only when the whole text converted.
bool TekstUCijeliBroj(const String &text, int &value);
bool TekstUDecimalniBroj(const String &text, double &value);
// The locale-aware conversion; 0 when the text is no number or beyond the program's real type.
double TekstUBroj(const String &text);

bool JMBGIspravan(const String &jmbg);
bool DatumRodjenjaIzJMBG(const String &jmbg, TDateTime &date);
bool SpolIzJMBG(const String &jmbg, String &sex);

void UkloniKvacice(const String &text, String &result);
// (2, 2, 7.25) gives "07,25".
void FormatirajBroj(int intDigits, int fracDigits, String &result, double value);
