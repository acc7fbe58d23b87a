// The SQL translator on any text: it never fails on its own, a refusal leaves nothing to run,
// nothing it gives the server holds a NUL (the server would read the text only up to it), and a
// password is never written where its verifier goes. (Elsewhere its letters may well stand in
// the text: the password "A" in "CALL", or the user of that name.) Where it tells the client to
// name an INSERT's columns and to describe a query, the places lie in the text, no list within
// the query.

#include "oci/sql/translate.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view sql(reinterpret_cast<const char *>(data), size);
    const ocisql::Translation t = ocisql::translate(sql);
    if (t.refusal && (!t.statements.empty() || !t.password.empty()))
        std::abort();
    for (const auto &statement : t.statements)
        if (statement.find('\0') != std::string::npos)
            std::abort();
    if (!t.password.empty() && (t.passwordAt > t.statements.at(0).size() ||
                                t.statements[0].compare(t.passwordAt, t.password.size() + 1, "'" + t.password) == 0))
        std::abort();
    if (const auto &f = t.fill; f) {
        if (t.statements.empty() || f->queryBegin > f->queryEnd || f->queryEnd > t.statements[0].size())
            std::abort();
        for (const auto &target : f->targets)
            if (target.columnsAt > t.statements[0].size() ||
                (target.columnsAt > f->queryBegin && target.columnsAt < f->queryEnd))
                std::abort();
    }
    return 0;
}
