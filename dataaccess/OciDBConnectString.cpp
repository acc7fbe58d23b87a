/*
 * Converts between a connect string and its parts, and picks the alias names out of TNSNames text.
 * Parsing cuts clauses off the right end, mode first, then server and password, so that the user
 * name is what remains; building appends them in the opposite order. The alias scan is a single
 * pass that carries only its comment, quote and parenthesis state.
 */
#include "dataaccess/OciDBConnectString.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"

#include <climits>

TOCIConnectParts ParseConnectString(const String &text)
{
    TOCIConnectParts parts;
    String t = text;
    // Positions come from the whole text and stay valid because each cut below removes only a
    // tail. For "scott/tiger@ORCL AS SYSDBA" they are 6, 12 and 18.
    const int slash = Pos("/", t);
    const int at = Pos("@", t);

    // Only the first "AS" is looked at, and only as a word of its own: in "KASA/x@ORCL AS
    // SYSDBA" it sits inside the user name, so the text has no mode clause.
    const int as = Pos("AS", UpperCase(t));
    if (as > 0 && (as == 1 || t[as - 1] == u' ') && (as + 2 > t.Length() || t[as + 2] == u' ')) {
        const String mode = UpperCase(Trim(Copy(t, as + 2, INT_MAX)));
        if (mode == String("SYSDBA"))
            parts.AuthentMode = amSysDba;
        else if (mode == String("SYSOPER"))
            parts.AuthentMode = amSysOper;
        // The clause is dropped even if its mode is neither of the two; AuthentMode then stays
        // amDefault.
        t = Copy(t, 1, as - 1);
    }
    if (at > 0) {
        parts.ServerName = Trim(Copy(t, at + 1, INT_MAX));
        t = Copy(t, 1, at - 1);
    }
    if (slash > 0) {
        parts.Password = Trim(Copy(t, slash + 1, INT_MAX));
        t = Copy(t, 1, slash - 1);
    }
    parts.UserName = Trim(t);
    return parts;
}

String BuildConnectString(const TOCIConnectParts &parts)
{
    String result;
    if (!parts.Password.IsEmpty() || !parts.UserName.IsEmpty()) {
        result = parts.UserName;
        if (!parts.Password.IsEmpty())
            result += "/" + parts.Password;
    } else {
        // A lone slash parses back to an empty name and password.
        result = "/";
    }
    if (!parts.ServerName.IsEmpty())
        result += "@" + parts.ServerName;
    if (parts.AuthentMode == amSysDba)
        result += " AS SYSDBA";
    else if (parts.AuthentMode == amSysOper)
        result += " AS SYSOPER";
    return result;
}

namespace {

bool isAliasStart(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAliasChar(char16_t c)
{
    return isAliasStart(c) || c == u'_' || c == u'#' || c == u'$' || c == u'-' || c == u'.';
}

}  // namespace

void ParseTNSAliases(const String &text, TStrings *list)
{
    bool inComment = false, inQuotes = false;
    int depth = 0;
    const int length = text.Length();
    for (int i = 1; i <= length; ++i) {
        const char16_t c = text[i];
        // Tested before quotes, so an apostrophe inside a comment opens no quoted text.
        if (inComment) {
            if (c == u'\r' || c == u'\n')
                inComment = false;
            continue;
        }
        if (c == u'\'') {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes)
            continue;
        if (c == u'#') {
            inComment = true;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && isAliasStart(c)) {
            int end = i;
            while (end <= length && isAliasChar(text[end]))
                ++end;
            list->Add(Copy(text, i, end - i));
            // The loop's increment then lands on the character that ended the alias, so a
            // parenthesis there still counts.
            i = end - 1;
        }
    }
}
