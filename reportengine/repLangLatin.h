#pragma once
// The print flow's texts (offsets 1 to 38: the preview, the print and cancel dialogs and their
// progress lines, and 459, the warning of a printer that cannot print) in the Latin letters of
// the fund's languages, for repLang.

// The Latin text at an offset of the print flow; null outside it.
const char *LatinLanguageText(int Offset);
