/*
 * Raises database errors, prefixed with the component's name when it has one, and splits
 * semicolon-separated field lists.
 */
#include "platform/db/dbcommon.h"

#include "platform/core/object.h"
#include "platform/core/text.h"

void DatabaseError(const String &message, const TComponent *component)
{
    if (component && !component->Name().IsEmpty())
        throw EDatabaseError(component->Name() + ": " + message);
    throw EDatabaseError(message);
}

void DatabaseErrorFmt(const char *format, const String &arg, const TComponent *component)
{
    DatabaseError(Format(format, {arg}), component);
}

std::vector<String> SplitFieldNames(const String &fieldNames)
{
    std::vector<String> names;
    String rest = fieldNames;
    while (!rest.IsEmpty()) {
        // Pos counts from 1 and gives 0 when no separator is left, so the rest is then the last
        // name. Blank parts are skipped: "a; ;b" yields a and b.
        int p = Pos(";", rest);
        String name = Trim(p == 0 ? rest : Copy(rest, 1, p - 1));
        rest = p == 0 ? String() : Copy(rest, p + 1, rest.Length());
        if (!name.IsEmpty())
            names.push_back(name);
    }
    return names;
}
