#pragma once
// The language of the desk around the program's own windows: Qt's dialogs (message-box buttons,
// file, print and page-setup dialogs) through Qt's catalogue from the system's translations, and
// the stand-in's own texts (dialog captions and buttons, its messages) in the same language.
// English until a language is set.

#include "platform/core/ansistring.h"

enum TDeskLanguage {
    dlEnglish,
    dlLatin,    // Bosnian, Croatian and Serbian in Latin letters: the Croatian catalogue
    dlCyrillic  // Serbian in Cyrillic letters: the same catalogue in Cyrillic letters
};

void SetDeskLanguage(TDeskLanguage language);
TDeskLanguage DeskLanguage();

// A text of the stand-in, given in English, in the desk's language.
String DeskText(const char *english);

// Serbian Latin letters as Cyrillic ones ("Ljubljana" → "Љубљана"); markup, "&" entities and
// placeholders such as %1 stay as they are.
String ToCyrillic(const String &latin);
