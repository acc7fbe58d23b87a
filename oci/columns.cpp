#include "oci/columns.h"

#include "oci/pgtypes.h"

#include <algorithm>
#include <cctype>

namespace oci {

namespace {

using namespace pgtype;

bool hasCapitals(const std::string &s)
{
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c); });
}

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

}  // namespace

void describeType(OCIParam &p, Oid type, int mod, const ColumnOrigin *origin)
{
    const PgKind kind = pgKind(type);
    const std::string declared = origin ? origin->typeName : std::string();
    p.isNull = origin && origin->notNull ? 0 : 1;
    if (p.name == "ROWID" && kind == PgKind::Integer) {
        p.dataType = SQLT_RID;
        p.dataSize = p.dispSize = 18;
        return;
    }
    switch (kind) {
    case PgKind::Integer:
    case PgKind::Numeric:
    case PgKind::Float:
    case PgKind::Bool:
        p.dataType = SQLT_NUM;
        p.dataSize = 22;
        if (kind == PgKind::Numeric && mod >= 4) {
            // the scale is eleven bits with a sign: NUMBER(12,-1) rounds to tens
            p.precision = static_cast<ub4>(((mod - 4) >> 16) & 0xFFFF);
            p.scale = static_cast<sb4>((((mod - 4) & 0x7FF) ^ 0x400) - 0x400);
        } else if (type == 21) {
            p.precision = 5;
        } else if (type == 23) {
            p.precision = 10;
        } else if (kind == PgKind::Bool) {
            p.precision = 1;
        } else {
            p.scale = -127;  // NUMBER without precision
        }
        p.dispSize = p.precision ? p.precision + 2 : 40;
        return;
    case PgKind::Date:
    case PgKind::Timestamp:
        p.dataType = SQLT_DAT;
        p.dataSize = 7;
        p.dispSize = 19;
        return;
    case PgKind::Bytea:
        p.dataType = declared == "blob" ? SQLT_BLOB : SQLT_LBI;
        p.dataSize = declared == "blob" ? 4000 : 0;
        return;
    case PgKind::Text: break;
    }
    if (declared == "clob") {
        p.dataType = SQLT_CLOB;
        p.dataSize = 4000;
    } else if ((type == kBpchar || type == kVarchar) && mod > 4) {
        // As in the fund's database, whose code page has one byte for every letter: the size is
        // the declared number of characters, so a column of up to 255 stays a string and a
        // wider one is a LONG. The caller makes room for them in the text it reads (UTF-8).
        p.dataType = type == kBpchar ? SQLT_AFC : SQLT_CHR;
        p.dataSize = static_cast<ub4>(mod - 4);
    } else if (type == kText && origin) {
        p.dataType = SQLT_LNG;  // an unbounded text column of a table is a LONG
        p.dataSize = 0;
    } else {
        p.dataType = SQLT_CHR;  // expressions
        p.dataSize = type == kName ? 128 : 255;
    }
    p.dispSize = p.dataSize;
}

void describeColumns(OCIStmt &s, const PGresult *r, Connection &c)
{
    const int n = PQnfields(r);
    std::vector<Oid> tables;
    for (int i = 0; i < n; ++i)
        if (PQftable(r, i))
            tables.push_back(PQftable(r, i));
    c.loadOrigins(tables);
    // a caller may still hold the parameters of an earlier describe of this statement: they
    // are kept and brought up to date rather than replaced
    size_t k = 0;
    for (int i = 0; i < n; ++i) {
        const std::string name = PQfname(r, i);
        if (name == "ora_rowid")
            continue;
        OCIParam p;
        p.name = hasCapitals(name) ? name : upper(name);
        p.position = static_cast<ub2>(k + 1);
        p.ptype = OCI_PTYPE_COL;
        const ColumnOrigin *origin = PQftable(r, i) ? c.origin(PQftable(r, i), PQftablecol(r, i)) : nullptr;
        // a number bound as zepik_oci.bound_number and selected as it is: a NUMBER
        Oid type = PQftype(r, i);
        if (type && type == c.knownBoundNumberType())
            type = kNumeric;
        describeType(p, type, PQfmod(r, i), origin);
        if (k == s.columns.size())
            s.columns.push_back(Column{0, PgKind::Text, std::make_unique<OCIParam>()});
        Column &col = s.columns[k++];
        col.field = i;
        col.kind = pgKind(type);
        OCIParam &q = *col.param;
        q.name = p.name;
        q.position = p.position;
        q.ptype = p.ptype;
        q.dataType = p.dataType;
        q.dataSize = p.dataSize;
        q.dispSize = p.dispSize;
        q.precision = p.precision;
        q.scale = p.scale;
        q.isNull = p.isNull;
    }
    s.columns.resize(k);
    s.rowDefinesStale = true;
    s.described = true;
}

}  // namespace oci
