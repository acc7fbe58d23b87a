/*
 * Builds unopened queries on "TESTDB", calling dataaccessdb::database() first so that the
 * connection exists, and reads single values through them.
 */
#include "datasettest.h"

#include "platform/db/fields.h"

namespace datasettest {

std::unique_ptr<TOCIQuery> query(std::initializer_list<const char *> lines)
{
    dataaccessdb::database();
    auto q = std::make_unique<TOCIQuery>();
    q->SetDatabaseName("TESTDB");
    for (const char *line : lines)
        q->SQL().Add(line);
    return q;
}

String scalar(const char *sql)
{
    auto q = query({sql});
    q->Open();
    return q->Fields(0)->AsString();
}

}  // namespace datasettest
