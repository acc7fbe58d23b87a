#pragma once
// The language file: a signature, the language identifier, a scrambled string table and the
// form and component records referring to it by number. Counts are little-endian.

#include "platform/core/ansistring.h"

#include <string>

class TFormList;

// Strings of 1 to 127 bytes are scrambled; others are stored as they are.
void EncodeString(std::string &bytes);
void DecodeString(std::string &bytes);

bool SaveLanguageFile(const TFormList &model, const String &path);
// Reads into the model; a failed check ends the reading, and what was read stays.
bool LoadLanguageFile(TFormList &model, const String &path);
