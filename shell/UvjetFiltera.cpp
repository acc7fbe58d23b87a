/*
 * Writes filter conditions as text from a field name and a value, with the field's type choosing
 * the shape of the comparison. Values placed in a literal pass through TekstZaNavodnike first,
 * directly or by way of naDan.
 */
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
    // For example O'Br gives LIKE UPPER('%O''Br%'), or 'O''Br%' without biloGdje.
    case ftString: return "UPPER(" + field + ") LIKE UPPER('" + (biloGdje ? "%" : "") + literal + "%')";
    case ftDate:
    case ftDateTime: return field + " > TO_DATE('" + literal + "', 'dd.mm.yyyy')";
    default: return "TO_CHAR(" + field + ") LIKE '" + literal + "%'";
    }
}

namespace {

String naDan(const String &day) { return "TO_DATE('" + TekstZaNavodnike(day) + "', 'dd.mm.yyyy')"; }

}  // namespace

String UvjetPregleda(const String &field, TFieldType type, const String &value, TPoredjenjeTeksta tekst)
{
    switch (type) {
    case ftString:
        if (tekst == TPoredjenjeTeksta::SVelicinomSlova)
            return field + " LIKE '" + TekstZaNavodnike(value) + "%'";
        return "upper(" + field + ") LIKE UPPER('" + TekstZaNavodnike(value) + "%')";
    case ftDate:
    // The range is half open: for 05.03.2024 a row at 23:59 that day matches, and one at midnight
    // of 06.03. does not.
    case ftDateTime: return field + " >= " + naDan(value) + " AND " + field + " < " + naDan(value) + "+1";
    default: return field + " = " + value;
    }
}

String UvjetPerioda(const String &field, TDateTime from, TDateTime to)
{
    // Formatting drops any time of day that the two arguments carry.
    return field + " >= " + naDan(FormatDateTime("dd.mm.yyyy", from)) + " AND " + field +
           " <= " + naDan(FormatDateTime("dd.mm.yyyy", to));
}
