#pragma once
// Values between the caller's buffers (OCI external types) and PostgreSQL's text form.
// Oracle's rules apply: an empty string is NULL; DATE is the 7-byte form (century + 100,
// year + 100, month, day, hour + 1, minute + 1, second + 1).

#include "oci/oci.h"

#include <libpq-fe.h>

#include <string>

namespace oci {

// How a result column's text is to be read, from its PostgreSQL type.
enum class PgKind { Text, Integer, Numeric, Float, Bool, Date, Timestamp, Bytea };
PgKind pgKind(Oid type);

// One fetched value as PostgreSQL gives it: as text, or in binary form (oci/binary.h), where
// a text value is the same bytes.
struct PgValue {
    const char *text = nullptr;
    int length = 0;
    bool null = true;
    PgKind kind = PgKind::Text;
    bool binary = false;
};

// Field `field` of row `row`; an empty string is NULL, as in Oracle.
inline PgValue valueAt(const PGresult *r, int row, int field, PgKind kind)
{
    // NULL and the empty string both have length 0, and both are NULL
    const int length = PQgetlength(r, row, field);
    return PgValue{PQgetvalue(r, row, field), length, length == 0, kind, PQfformat(r, field) == 1};
}

// The value's text as the server writes it.
std::string serverText(const PgValue &v);

// The value as Oracle shows it in a character buffer (numbers without trailing zeros, dates
// DD.MM.YYYY[ HH24:MI:SS], raw values in hexadecimal).
std::string characterForm(const PgValue &v);
// The value as bytes for RAW and LONG RAW buffers.
std::string binaryForm(const PgValue &v);

// A caller's buffer element: where the value goes, with its indicator, length and return code.
struct Element {
    void *data;
    sb4 size;         // bytes of the element
    ub2 type;         // SQLT_*
    sb2 *indicator;   // may be null
    ub2 *length;      // may be null
    ub2 *returnCode;  // may be null
};

// Stores a fetched value; returns the Oracle return code (0, or 1406 when a character value was
// cut to the buffer). Throws OraError for a NULL without an indicator (ORA-01405), a value that
// is no number for a numeric buffer (ORA-01722), or a type this client does not convert.
ub2 storeValue(const PgValue &v, const Element &e);

// A bound value ready for PostgreSQL.
struct ParamValue {
    bool null = true;
    std::string bytes;
    Oid type = 0;    // 0: let the server decide
    int format = 0;  // 1: binary (bytea)
    // A number's type, where it must have one: an integer bound's is the one PostgreSQL gives
    // its digits written as a literal (integer, bigint, numeric), a double's numeric, whatever
    // its value (a double bound again with .5 is read as the one bound with 2 was). 0 for any
    // other value.
    Oid numberType = 0;
    // A double that is no whole number of a bigint (2.5, 1e20), which an integer the server
    // takes it for would refuse.
    bool beyondInteger = false;
    // A text that is a number ('2.5', ' 12 '): the type of its digits, as numberType is an integer's
    // (integer, bigint, numeric). 0 for any other value.
    Oid textNumberType = 0;
};

// Reads a caller's element for a bind; `length` is the actual length when given (else `size`).
// A date gets the type `dateType` (orafce's oracle.date).
ParamValue loadValue(const void *data, sb4 size, ub2 type, bool null, long length, Oid dateType);

// The 7-byte DATE of a PostgreSQL date or timestamp text; false when it is not one.
bool toOracleDate(const char *text, int length, unsigned char out[7]);

}  // namespace oci
