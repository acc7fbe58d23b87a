/*
 * Builds unopened queries on "DA2", calling da2test::database() first so that the connection
 * exists, and reads single values through them.
 */
#include "da3test.h"

#include "platform/db/fields.h"

namespace da3test {

std::unique_ptr<TOCIQuery> query(std::initializer_list<const char *> lines)
{
    da2test::database();
    auto q = std::make_unique<TOCIQuery>();
    q->SetDatabaseName("DA2");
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

}  // namespace da3test
