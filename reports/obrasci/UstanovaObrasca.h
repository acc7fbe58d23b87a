#pragma once
// Where the agreement forms find what is not theirs to fix: the issuing institution's address
// and contacts, which the operator keeps in the settings (key "Obrasci" of the program's
// settings: "Adresa", "Telefon", "Fax", "EMail"), and the folder of the forms' wording.

#include "reports/obrasci/Obrazac.h"

// The institution that issues the forms, its name fixed and the rest from the settings; a value
// that is not set prints empty.
TUstanova UstanovaIzPostavki();

// The folder of the forms' rich-text files, beside the program.
String FolderObrazaca();
