#pragma once
// The texts a connection reads and writes: its connect string and the TNSNames aliases.

#include "dataaccess/OciWrapperSession.h"

class TStrings;

// The connect string "user/password@server AS SYSDBA", taken apart and put together.
struct TOCIConnectParts {
    String UserName, Password, ServerName;
    TOCIAuthentMode AuthentMode = amDefault;
};
TOCIConnectParts ParseConnectString(const String &text);
String BuildConnectString(const TOCIConnectParts &parts);

// Top-level aliases of a TNSNames file's text.
void ParseTNSAliases(const String &text, TStrings *list);
