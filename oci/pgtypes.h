#pragma once
// The PostgreSQL types this client reads by number, as a result's columns report them.

#include <libpq-fe.h>

namespace oci::pgtype {

constexpr Oid kBool = 16, kBytea = 17, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
              kFloat4 = 700, kFloat8 = 701, kUnknown = 705, kBpchar = 1042, kVarchar = 1043, kDate = 1082,
              kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

}  // namespace oci::pgtype
