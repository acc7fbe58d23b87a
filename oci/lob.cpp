/*
 * Keeps a client-side copy of a large value tied to the table row it came from. fillLocator takes
 * the value out of a result together with that row's address, unitEnd and unitCount measure the
 * copy in bytes or characters, and writeThrough uses the stored table, column and address to
 * update the row.
 */
#include "oci/lob.h"

#include <algorithm>
#include <cstring>

namespace oci {

namespace {

// The row address that came with `field`'s row: a field of the same table named ora_rowid (from
// "*" or added by the translator) or ROWID (named in the statement).
std::string rowAddress(const PGresult *r, int row, int field)
{
    const Oid table = PQftable(r, field);
    if (table == InvalidOid)
        return {};
    for (int k = 0; k < PQnfields(r); ++k) {
        const char *name = PQfname(r, k);
        // A join can bring several address fields, so the table must match too; a null address is
        // passed over and the search goes on.
        if ((std::strcmp(name, "ora_rowid") == 0 || std::strcmp(name, "ROWID") == 0) && PQftable(r, k) == table &&
            !PQgetisnull(r, row, k))
            return serverText(valueAt(r, row, k, pgKind(PQftype(r, k))));
    }
    return {};
}

// In UTF-8 every byte after a character's first has the form 10xxxxxx.
bool beginsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

size_t unitEnd(const OCILobLocator &lob, std::string_view value, size_t from, size_t units, size_t room)
{
    from = std::min(from, value.size());
    // Comparing `room` with what is left, not adding it to `from` first, keeps the default
    // SIZE_MAX from overflowing.
    const size_t limit = from + std::min(room, value.size() - from);
    if (!lob.character)
        return from + std::min(units, limit - from);
    size_t at = from;
    for (; at < limit && units > 0; --units) {
        size_t next = at + 1;
        while (next < value.size() && !beginsCharacter(value[next]))
            ++next;
        // A character that does not fit whole is left out: a one-byte letter and a two-byte one
        // with `room` 2 end at byte 1.
        if (next > limit)
            break;
        at = next;
    }
    return at;
}

size_t unitCount(const OCILobLocator &lob, std::string_view value)
{
    return lob.character ? size_t(std::count_if(value.begin(), value.end(), beginsCharacter)) : value.size();
}

void fillLocator(OCILobLocator *lob, const PGresult *r, int row, int field)
{
    if (!lob)
        raise(Ora::InvalidLobLocator);
    const PgValue v = valueAt(r, row, field, pgKind(PQftype(r, field)));
    lob->initialized = true;
    lob->character = v.kind != PgKind::Bytea;
    // NULL becomes an empty value here, and writeThrough turns an empty value back into NULL.
    lob->value = v.null ? std::string() : binaryForm(v);
    lob->rowid = rowAddress(r, row, field);
    // Table 0 marks a locator without a row, which writeThrough refuses.
    lob->table = lob->rowid.empty() ? 0 : PQftable(r, field);
    lob->column = PQftablecol(r, field);
}

void writeThrough(const OCILobLocator &lob, const std::string &value, Connection &c)
{
    if (!lob.table || lob.rowid.empty())
        raise(Ora::LobRowNotLocked);
    // The server builds the UPDATE itself, so that the table and column names come out quoted as
    // they need.
    auto r = c.send({Command{Command::Query,
                             "SELECT pg_catalog.format('UPDATE %s SET %I = $1 WHERE ora_rowid = $2', "
                             "a.attrelid::pg_catalog.regclass, a.attname) FROM pg_catalog.pg_attribute a WHERE "
                             "a.attrelid = " +
                                 std::to_string(lob.table) + " AND a.attnum = " + std::to_string(lob.column),
                             nullptr}});
    if (!r[0].ok() || PQntuples(r[0].get()) != 1)
        raise(Ora::InvalidLobLocator);
    Params p;
    p.resize(2);
    p.nulls = {value.empty(), 0};
    p.values = {value, lob.rowid};
    if (!lob.character) {
        p.types[0] = 17;
        p.formats[0] = 1;
    }
    auto updated = c.run({Command{Command::Query, PQgetvalue(r[0].get(), 0, 0), &p}}, true, false);
    if (std::strcmp(PQcmdTuples(updated[0].get()), "1") != 0)
        raise(Ora::LobRowNotLocked);  // the row is gone
}

}  // namespace oci
