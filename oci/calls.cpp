#include "oci/calls.h"

#include <algorithm>
#include <map>

namespace oci {

namespace {

// Every argument of the procedures the name may mean (overloads included): which procedure,
// the argument's name and mode.
constexpr const char *kArgumentsQuery =
    "SELECT p.oid, a.name, a.mode FROM pg_catalog.pg_proc p "
    "CROSS JOIN pg_catalog.parse_ident($1::pg_catalog.text) AS i(parts) "
    "CROSS JOIN LATERAL ROWS FROM (pg_catalog.unnest(p.proargnames), "
    "pg_catalog.unnest(p.proargmodes::pg_catalog.text[])) WITH ORDINALITY AS a(name, mode, n) "
    "WHERE p.prokind = 'p' AND p.proname = i.parts[pg_catalog.cardinality(i.parts)] "
    "AND CASE WHEN pg_catalog.cardinality(i.parts) = 1 THEN pg_catalog.pg_function_is_visible(p.oid) "
    "ELSE p.pronamespace = (SELECT oid FROM pg_catalog.pg_namespace "
    "WHERE nspname = i.parts[pg_catalog.cardinality(i.parts) - 1]) END "
    "ORDER BY p.oid, a.n";

struct Signature {
    std::vector<std::string> names;    // every argument
    std::vector<std::string> outputs;  // the OUT and IN OUT ones, as the result has them
};

// The argument names of the procedure that answered with these columns. Of overloads with the
// same outputs, the one taking as many arguments as the call gives.
std::vector<std::string> signatureOf(Connection &c, const ocisql::Translation &t,
                                     const std::vector<std::string> &columns)
{
    Params name;
    name.resize(1);
    name.values[0] = t.procedure;
    name.nulls[0] = 0;
    auto r = c.run({Command{Command::Query, kArgumentsQuery, &name}}, false, false);
    const PGresult *res = r[0].get();
    std::map<std::string, Signature> procedures;
    for (int i = 0; i < PQntuples(res); ++i) {
        Signature &s = procedures[PQgetvalue(res, i, 0)];
        const std::string argument = PQgetvalue(res, i, 1);
        const std::string mode = PQgetvalue(res, i, 2);
        s.names.push_back(argument);
        if (mode == "o" || mode == "b")
            s.outputs.push_back(argument);
    }
    const Signature *chosen = nullptr;
    for (const auto &[oid, s] : procedures)
        if (s.outputs == columns && (!chosen || s.names.size() == t.arguments.size()))
            chosen = &s;
    return chosen ? chosen->names : std::vector<std::string>{};
}

}  // namespace

std::vector<std::string> callOutputs(Connection &c, const ocisql::Translation &t, const PGresult *row)
{
    std::vector<std::string> columns;
    for (int j = 0; j < PQnfields(row); ++j)
        columns.emplace_back(PQfname(row, j));
    std::vector<std::string> binds(columns.size());
    bool positional = false;
    for (size_t j = 0; j < columns.size(); ++j) {
        auto named =
            std::find_if(t.arguments.begin(), t.arguments.end(), [&](const auto &a) { return a.name == columns[j]; });
        if (named != t.arguments.end())
            binds[j] = named->bind;
        else
            positional = true;
    }
    if (!positional)
        return binds;
    const auto names = signatureOf(c, t, columns);
    for (size_t j = 0; j < columns.size(); ++j) {
        const size_t at = static_cast<size_t>(std::find(names.begin(), names.end(), columns[j]) - names.begin());
        // positional arguments come first, as PostgreSQL requires
        if (binds[j].empty() && at < t.arguments.size() && t.arguments[at].name.empty())
            binds[j] = t.arguments[at].bind;
    }
    return binds;
}

}  // namespace oci
