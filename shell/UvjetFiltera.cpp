#include "shell/UvjetFiltera.h"

#include "shell/StringFje.h"

String TekstZaNavodnike(const String &value)
{
    String text = value;
    ZamijeniTekst(text, "'", "''", ztSvaPojavljivanja);
    return text;
}

String UvjetFilteraPolja(const String &field, TFieldType type, const String &value, bool biloGdje)
{
    const String literal = TekstZaNavodnike(value);
    switch (type) {
    case ftString:
        return "UPPER(" + field + ") LIKE UPPER('" + (biloGdje ? "%" : "") + literal + "%')";
    case ftDate:
    case ftDateTime:
        return field + " > TO_DATE('" + literal + "', 'dd.mm.yyyy')";
    default:
        return "TO_CHAR(" + field + ") LIKE '" + literal + "%'";
    }
}
