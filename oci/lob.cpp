#include "oci/lob.h"

namespace oci {

void fillLocator(OCILobLocator *lob, const PgValue &v, Oid table, int column,
                 const std::string &rowid) {
    if (!lob)
        raise(Ora::InvalidLobLocator);
    lob->initialized = true;
    lob->character = v.kind != PgKind::Bytea;
    lob->value = v.null ? std::string() : binaryForm(v);
    lob->table = rowid.empty() ? 0 : table;
    lob->column = column;
    lob->rowid = rowid;
}

void writeThrough(OCILobLocator &lob, Connection &c) {
    if (!lob.table || lob.rowid.empty())
        return;
    auto r = c.send({Command{Command::Query,
                             "SELECT format('UPDATE %s SET %I = $1 WHERE ora_rowid = $2', "
                             "a.attrelid::regclass, a.attname) FROM pg_attribute a WHERE "
                             "a.attrelid = " + std::to_string(lob.table) +
                                 " AND a.attnum = " + std::to_string(lob.column),
                             nullptr}});
    if (!r[0].ok() || PQntuples(r[0].get()) != 1)
        raise(Ora::InvalidLobLocator);
    Params p;
    p.resize(2);
    p.nulls = {lob.value.empty(), 0};
    p.values = {lob.value, lob.rowid};
    if (!lob.character) {
        p.types[0] = 17;
        p.formats[0] = 1;
    }
    c.run({Command{Command::Query, PQgetvalue(r[0].get(), 0, 0), &p}}, true, false);
}

}  // namespace oci
