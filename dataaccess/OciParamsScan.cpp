// The SQL scanner: placeholders and macros outside quotes and comments.
#include "dataaccess/OciParams.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"

namespace {

// A character beyond ASCII counts by its place in code page 1250: its byte must be 0xC0 or higher,
// so é (0xE9) continues a name while § (0xA7) ends it.
bool isNameChar(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'#' ||
        c == u'$')
        return true;
    // the national letters: bytes 0xC0 to 0xFF of code page 1250
    if (c < 0x80 || !InCp1250(c))
        return false;
    const std::string byte = ToCp1250(String(std::u16string(1, c)));
    return !byte.empty() && static_cast<unsigned char>(byte[0]) >= 0xC0;
}

}  // namespace

// Works in one pass, copying the text as it goes. At most one of the four state flags is set at a
// time, because each opens only when the others are off, and a colon or ampersand has a meaning
// only when all four are off.
String OCIScanSQL(TOciParams *params, TOCIMacros *macros, bool byName, bool createMacros, bool createParams,
                  const String &sql, TOCIMacros *values, bool designing)
{
    const std::u16string &text = sql.utf16();
    std::u16string result;
    result.reserve(text.size());
    bool blockComment = false, lineComment = false, singleQuotes = false, doubleQuotes = false;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const char16_t c = text[i];
        const char16_t next = i + 1 < n ? text[i + 1] : u'\0';
        const bool inComment = blockComment || lineComment;
        const bool inQuotes = singleQuotes || doubleQuotes;
        // A line end closes a line comment, while a block comment or an open quote runs on. A CR
        // LF pair comes out as a blank and a line feed.
        if (c == u'\n' || c == u'\r') {
            if (!blockComment)
                lineComment = false;
            result += c == u'\r' ? u' ' : c;
            ++i;
            continue;
        }
        // A doubled quote needs no case of its own: in 'it''s' the state flips off and on again,
        // so the scan is still inside the literal.
        if (c == u'"' && !inComment && !singleQuotes) {
            doubleQuotes = !doubleQuotes;
        } else if (c == u'\'' && !inComment && !doubleQuotes) {
            singleQuotes = !singleQuotes;
        } else if (c == u'/' && next == u'*' && !inComment && !inQuotes) {
            blockComment = true;
            result += u"/*";
            i += 2;
            continue;
        } else if (c == u'*' && next == u'/' && !lineComment && !inQuotes && blockComment) {
            blockComment = false;
            result += u"*/";
            i += 2;
            continue;
        } else if (c == u'-' && next == u'-' && !blockComment && !inQuotes) {
            lineComment = true;
        } else if ((c == u':' || c == u'&') && !inComment && !inQuotes) {
            if (c == u':' && next == u'=') {
                result += u":=";
                i += 2;
                continue;
            }
            // the name: quoted, case kept; or a run of name characters, upper-cased
            size_t end = i + 1;
            String name;
            if (next == u'"') {
                end = i + 2;
                while (end < n && text[end] != u'"')
                    ++end;
                name = String(text.substr(i + 2, end - (i + 2)));
                if (end < n)
                    ++end;  // the closing quote
            } else {
                while (end < n && isNameChar(text[end]))
                    ++end;
                name = AnsiUpperCase(String(text.substr(i + 1, end - (i + 1))));
            }
            if (c == u':') {
                // Bound by name, :A + :A gives one parameter; bound by number, each occurrence
                // gets its own.
                if (createParams && params && !(byName && params->FindParam(name))) {
                    TOciParam *param = params->Add();
                    param->SetOName(":" + name);
                    if (designing)
                        param->SetOParamType(odIn);
                }
                result += text.substr(i, end - i);
            } else {
                String substitution;
                if (macros) {
                    TOCIMacro *macro = macros->FindMacro(name);
                    if (!macro && createMacros) {
                        macro = macros->Add();
                        macro->Name = name;
                    }
                    // With separate values, macros only collects the names; a macro that values
                    // lacks expands to nothing.
                    if (values && values != macros)
                        macro = values->FindMacro(name);
                    if (macro)
                        substitution = macro->GetSubstitution();
                }
                // The substitution is not scanned again, so a colon or ampersand inside it creates
                // nothing.
                result += substitution.utf16();
            }
            i = end;
            continue;
        }
        result += c;
        ++i;
    }
    return String(std::move(result));
}
