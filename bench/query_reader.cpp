// What every window, pick and report of the program does: a TOCIQuery opened, walked and closed,
// each field read through its TField.
#include "bench/peakmemory.h"
#include "bench/benchquery.h"
#include "bench/readers.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"

namespace bench {

namespace {

// One query object serves all calls of read: the connection, rowset size and direction are set
// once, and only the SQL text changes between reads.
class QueryReader : public Reader {
public:
    QueryReader(int rowsetSize, bool unidirectional)
    {
        query_.SetDatabaseName(queryConnection(ZEPIK_BENCH_OCI_LIBRARY)->GetDatabaseName());
        query_.FetchParams().SetRowsetSize(rowsetSize);
        query_.SetUnidirectional(unidirectional);
    }

    Totals read(const std::string &table) override
    {
        // The text of the previous read is still there, and Add would append a second select to
        // it.
        query_.SQL().Clear();
        query_.SQL().Add(String("select id, name, born, amount from " + table));
        query_.Open();
        // Looked up once after Open and reused for all rows, so the loop pays for reading values
        // and not for finding fields.
        TField *id = query_.Fields(0), *name = query_.Fields(1), *born = query_.Fields(2), *amount = query_.Fields(3);
        Totals totals;
        for (; !query_.Eof(); query_.Next())
            totals.add(id->AsInteger(), name->AsString().Length(), born->AsDateTime().Value, amount->AsFloat());
        // Has to precede Close, while the query still has its rows open.
        markHeld();
        query_.Close();
        return totals;
    }

private:
    TOCIQuery query_;
};

}  // namespace

std::unique_ptr<Reader> queryReader(int rowsetSize, bool unidirectional)
{
    return std::make_unique<QueryReader>(rowsetSize, unidirectional);
}

}  // namespace bench
