#pragma once
// Result values in PostgreSQL's binary form. The server makes a row of numbers and dates in
// binary form with less work than in text, and a cursor read batch after batch mostly waits
// for the server: its batches after the first come in binary form when every column is of a
// type read here. A value reads as the very text the server would have sent would read.

#include "oci/values.h"

#include <cstdint>
#include <string>

namespace oci {

// Whether a column of this type (as a result reports it: a domain as its base type) may come in
// binary form.
bool readsBinary(Oid type);

// The text the server sends for the binary value `v` (not NULL), with the program's DateStyle
// (ISO).
std::string binaryText(const PgValue &v);

// Each of these is false for a value that is not in binary form, or not of its kind.
// A binary number as the double its text reads as: an integer, or a numeric of at most 15
// digits; false for any other value, which its text tells.
bool binaryNumber(const PgValue &v, double &d);
// A binary integer.
bool binaryInteger(const PgValue &v, std::int64_t &n);
// The 7-byte DATE of a binary date or timestamp; false also where its text makes none
// (infinity, a year out of Oracle's range).
bool binaryDate(const PgValue &v, unsigned char out[7]);

}  // namespace oci
