#pragma once
// A stored report's query as the runner sends it to the server. Its author writes a parameter's
// value as ":" + name and the parameter's default as ":def" + name, in a condition such as
// "((:defOPCINA) OR (O.opc_id = :OPCINA))": the value goes as a bind variable of the parameter's
// type (a number an integer does not hold as its text, in TO_NUMBER), never into the text, and the
// default marker becomes a bound condition that is true while the parameter holds its default, so
// that a parameter left alone does not restrict the rows.
// Placeholders are whole names outside quotes: DAT never touches DATUM.
//
// The period restriction ("uzmi samo podatke mijenjane u periodu") adds a condition on the first
// table's SYSDATUM, its bounds bound as dates too.

#include "dataaccess/OciQuery.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/db/fields.h"
#include "reports/IzvjestajModel.h"

#include <optional>
#include <vector>

// A value that its parameter's type does not take; the message names the parameter.
class EParametarIzvjestaja : public Exception {
public:
    using Exception::Exception;
};

struct TVezanaVrijednost {
    String Ime;
    TFieldType Tip = ftString;
    Variant Vrijednost;  // Null for an empty value
};

struct TUpitIzvjestaja {
    std::vector<String> Linije;
    std::vector<TVezanaVrijednost> Vrijednosti;
};

// The value of a parameter as its type reads it: text as typed, a whole number (the text of its
// digits where an integer does not hold it), a number with the decimal comma (or point) as the
// text of its digits (the query reads such a text with TO_NUMBER, every digit kept), a date
// "dd.mm.yyyy", a date and time "dd.mm.yyyy hh:mm"; an empty value is Null. A value that does not
// convert raises EParametarIzvjestaja, except the parameter's default, which only its marker looks
// at: that is Null.
Variant VrijednostParametra(const TParametar &parametar);

// The lines with every placeholder of the parameters made a bind variable, and their values.
// Raises EParametarIzvjestaja before anything is sent.
TUpitIzvjestaja VeziParametre(const std::vector<String> &sql, const std::vector<TParametar> &parametri);

// The alias of the first table after the last FROM line (the table's own name when it has no
// alias); false when no line begins with FROM.
bool AliasPrveTabele(const std::vector<String> &sql, String &alias);
// The condition before the existing conditions of the last WHERE, joined with AND, each part in
// parentheses; without WHERE, "WHERE" + condition before the last GROUP or else ORDER line, or
// at the end.
void DodajUslovUUpit(std::vector<String> &sql, const String &uslov);
// Rows whose SYSDATUM lies from the day od to the end of the day do; a bound that is none adds
// nothing. False, leaving the query alone, when it has no FROM line.
bool DodajPeriod(TUpitIzvjestaja &upit, std::optional<TDateTime> od, std::optional<TDateTime> do_);

// The query's text and its values; the query checks parameters and leaves macros alone.
void PostaviUpit(TOCIQuery *query, const TUpitIzvjestaja &upit);
