#pragma once
// The query wizard's lists and the SQL text they make: generated one element per line, and read
// back from a stored report's query into the same lists. The pieces the wizard puts in its lists
// (aliases, joins, conditions, labels) are made here too, so that they read back as written.

#include "platform/core/ansistring.h"

#include <vector>

// The indent of the clause lines.
inline const String Uvlaka = "      ";

struct TUpitCarobnjaka {
    bool BezDuplikata = false;       // "Isključi duplikate"
    std::vector<String> Tabele;      // the FROM clause, in order
    std::vector<String> Aliasi;      // beside Tabele
    std::vector<String> Izrazi;      // the SELECT clause
    std::vector<String> Labele;      // beside Izrazi
    std::vector<String> Veze;        // joins
    std::vector<String> Uslovi;      // conditions, each after the first with its own operator
    std::vector<String> Grupe;       // GROUP BY expressions
    std::vector<String> Sortiranje;  // "U - " or "S - " and a label
    friend bool operator==(const TUpitCarobnjaka &, const TUpitCarobnjaka &) = default;
};

// No lines without a table.
std::vector<String> KreirajSQLUpit(const TUpitCarobnjaka &upit);
TUpitCarobnjaka ProcitajSQLUpit(const std::vector<String> &sql);

// The alias of one more use of the table: its name with blanks as "_", numbered from the second
// use on.
String AliasTabele(const std::vector<String> &tabele, const String &tabela);

// The comparisons a join may take, in their list's order.
inline constexpr int BrojVrstaVeze = 8;
extern const char *const VrsteVeze[BrojVrstaVeze];
// "(" + lijevo + " " + the comparison's text + desno + ")"; Veza is the chosen item.
String TekstVeze(const String &lijevo, const String &veza, const String &desno);

// A condition as its list keeps it: the first drops its operator.
String TekstUslova(const String &tekst, bool ili, bool ne, bool prvi);

// The label a field gets beside those listed: typed (without double quotes) or the column's,
// numbered when the expression is listed already, prefixed with its table when the label is,
// cut to 30 characters.
String LabelaPolja(const TUpitCarobnjaka &upit, const String &izraz, const String &labela, const String &tabela);
// The designer names a field's control "Polje" + label: a label that cannot name a control.
bool LabelaImenujeKontrolu(const String &labela);

// The direction of a sort entry and its label.
String StavkaSortiranja(bool silazno, const String &labela);
String LabelaSortiranja(const String &stavka);

// The columns a query names: the aliases of the lines between SELECT (or SELECT DISTINCT) and
// FROM, each written expr AS "alias" with or without a comma.
std::vector<String> KoloneUpita(const std::vector<String> &sql);
