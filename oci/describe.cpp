/*
 * Turns an object name into a tree of OCIParam nodes by asking PostgreSQL's catalog.
 * describeObject splits the name and tries it as a schema, then as a procedure or function, then
 * as a table, view or sequence; the first match wins and no match raises ObjectMissing. Rows of
 * the kProcedures query go through subprogram, which hands each type to describeDeclared. Table
 * and view columns are typed by describeType, with origins loaded from the connection beforehand.
 */
#include "oci/describe.h"

#include "oci/columns.h"
#include "oci/pgtypes.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace oci {

namespace {

std::string lower(std::string s)
{
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// "a.b" -> {a, b}; quoted parts keep their case, unquoted ones become PostgreSQL's lower case.
std::vector<std::string> nameParts(const std::string &name)
{
    // Starts with one empty part, so back() is valid from the first character and an empty name
    // yields an empty part, which describeObject refuses.
    std::vector<std::string> parts(1);
    bool quoted = false, wasQuoted = false;
    for (char c : name) {
        if (c == '"') {
            quoted = !quoted;
            wasQuoted = true;
        } else if (c == '.' && !quoted) {
            // A dot at the end leaves an empty last part, refused in the same way.
            parts.emplace_back();
        } else if (!std::isspace(static_cast<unsigned char>(c)) || quoted) {
            parts.back() += c;
        }
    }
    if (!wasQuoted)
        for (auto &p : parts)
            p = lower(p);
    return parts;
}

// The elements of a PostgreSQL array text "{a,b}" (names without special characters); none of
// "{}" (a procedure without arguments).
std::vector<std::string> arrayItems(const std::string &text)
{
    std::vector<std::string> items;
    // Covers both "{}" and the empty text that the query's coalesce gives for a null array.
    if (text.size() <= 2)
        return items;
    std::string item;
    bool quoted = false;
    // Runs strictly between the braces. Quotes are dropped, so {"",b} gives an empty name and then
    // b, which keeps names in step with their arguments.
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted) {
            items.push_back(item);
            item.clear();
        } else
            item += c;
    }
    // No comma follows the last element, so it is added here.
    items.push_back(item);
    return items;
}

// Gives a catalog name the form Oracle reports: emp becomes EMP, while Emp, which needed quotes to
// create, stays as it is.
std::string shown(const std::string &pgName)
{
    return std::any_of(pgName.begin(), pgName.end(), [](unsigned char c) { return std::isupper(c); }) ? pgName
                                                                                                      : upper(pgName);
}

// Sends one command with its arguments as non-null parameters, so callers find the answer in
// element 0. The command holds a pointer to the local Params, which therefore has to live until
// run returns.
std::vector<Result> query(Connection &c, const std::string &sql, std::vector<std::string> args)
{
    Params p;
    p.resize(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        p.values[i] = std::move(args[i]);
        p.nulls[i] = 0;
    }
    return c.run({Command{Command::Query, sql, &p}}, false, false);
}

// The first position is 0 where a function's result leads the list and for a package's
// subprograms, 1 for a procedure's arguments and for columns.
std::unique_ptr<OCIParam> list(ub4 first)
{
    auto l = std::make_unique<OCIParam>();
    l->ptype = OCI_PTYPE_LIST;
    l->firstPosition = first;
    return l;
}

// An argument's or a result's type as the query below gives it, "base oid:declared name": a
// domain is described by its base type unless it is one of the LOB domains. A boolean is
// PL/SQL's BOOLEAN, which a block converts (a boolean column is a NUMBER(1)).
void describeDeclared(OCIParam &p, const std::string &type)
{
    // For example, "25:clob" gives oid 25 and the name clob, so the declared type is passed on;
    // "25:text" is described by its oid alone.
    const size_t colon = type.find(':');
    const auto oid = static_cast<Oid>(std::stoul(type.substr(0, colon)));
    if (oid == pgtype::kBool) {
        p.dataType = SQLT_BOL;
        return;
    }
    ColumnOrigin declared;
    declared.typeName = type.substr(colon + 1);
    const bool lob = declared.typeName == "clob" || declared.typeName == "blob";
    // The -1 is PostgreSQL's "no type modifier": pg_proc records no length or precision for
    // arguments.
    describeType(p, oid, -1, lob ? &declared : nullptr);
}

// "23:int4,25:text" gives two items. Empty text gives none, which is what a subprogram without
// arguments has, since string_agg over no rows is null.
std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> items;
    for (size_t from = 0; !text.empty() && from <= text.size();) {
        const size_t comma = std::min(text.find(',', from), text.size());
        items.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return items;
}

// One procedure or function from a row of the pg_proc query below.
std::unique_ptr<OCIParam> subprogram(const PGresult *r, int row)
{
    auto p = std::make_unique<OCIParam>();
    p->name = shown(PQgetvalue(r, row, 0));
    p->schemaName = shown(PQgetvalue(r, row, 6));
    const std::string returns = PQgetvalue(r, row, 5);
    // The colon in the prefix keeps a longer oid that merely begins with these digits from
    // matching.
    const bool function = PQgetvalue(r, row, 1)[0] == 'f' && returns.rfind("2278:", 0) != 0 /* void */;
    const auto types = split(PQgetvalue(r, row, 2));
    // PostgreSQL leaves the modes null when every argument is IN, so this list may be empty while
    // types is not.
    const auto modes = arrayItems(PQgetvalue(r, row, 3));
    const auto names = arrayItems(PQgetvalue(r, row, 4));
    bool outArguments = false;
    for (const auto &m : modes)
        outArguments |= m == "o" || m == "b";
    // a function returning its OUT arguments as a record is called like a procedure
    const bool hasResult = function && !outArguments;
    p->ptype = hasResult ? OCI_PTYPE_FUNC : OCI_PTYPE_PROC;
    // A result takes position 0 ahead of the arguments. With modes {i,o} there is no result entry:
    // the list starts at 1 and holds an IN and an OUT argument.
    p->arguments = list(hasResult ? 0 : 1);
    if (hasResult) {
        auto result = std::make_unique<OCIParam>();
        result->ptype = OCI_PTYPE_ARG;
        result->ioMode = OCI_TYPEPARAM_OUT;
        describeDeclared(*result, returns);
        p->arguments->items.push_back(std::move(result));
    }
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string mode = i < modes.size() ? modes[i] : "i";
        // Mode t marks a column of RETURNS TABLE, which is no argument of the call.
        if (mode == "t")
            continue;
        auto a = std::make_unique<OCIParam>();
        a->ptype = OCI_PTYPE_ARG;
        a->name = i < names.size() ? shown(names[i]) : std::string();
        a->position = static_cast<ub2>(i + 1);
        a->ioMode = mode == "o" ? OCI_TYPEPARAM_OUT : mode == "b" ? OCI_TYPEPARAM_INOUT : OCI_TYPEPARAM_IN;
        describeDeclared(*a, types[i]);
        p->arguments->items.push_back(std::move(a));
    }
    return p;
}

// Types as "base oid:declared name", the arguments' joined by commas.
const char *kProcedures =
    "SELECT p.proname, p.prokind, "
    "(SELECT pg_catalog.string_agg(coalesce(nullif(t.typbasetype, 0), t.oid) || ':' || t.typname, ',' ORDER BY a.n) "
    "FROM pg_catalog.unnest(coalesce(p.proallargtypes, p.proargtypes::pg_catalog.oid[])) WITH ORDINALITY a(type, n) "
    "JOIN pg_catalog.pg_type t ON t.oid = a.type), "
    "coalesce(p.proargmodes::pg_catalog.text, ''), coalesce(p.proargnames::pg_catalog.text, ''), "
    "coalesce(nullif(r.typbasetype, 0), r.oid) || ':' || r.typname, n.nspname "
    "FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
    "JOIN pg_catalog.pg_type r ON r.oid = p.prorettype "
    "WHERE p.prokind IN ('f', 'p') AND ";

}  // namespace

std::unique_ptr<OCIParam> describeObject(Connection &c, const std::string &name)
{
    const auto parts = nameParts(name);
    if (parts.size() > 2 || parts.back().empty())
        raise(Ora::ObjectMissing, {name});

    // a schema is described as a package of its procedures and functions
    if (parts.size() == 1) {
        // The order by name and then oid fixes how overloads are numbered below.
        auto r = query(c, std::string(kProcedures) + "n.nspname = $1 ORDER BY p.proname, p.oid", {parts[0]});
        // Asked separately because a schema without procedures gives no rows above, yet is still
        // described, as an empty package.
        auto n = query(c, "SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = $1", {parts[0]});
        if (PQntuples(n[0].get()) == 1) {
            auto package = std::make_unique<OCIParam>();
            package->ptype = OCI_PTYPE_PKG;
            package->name = shown(parts[0]);
            package->subprograms = list(0);
            // Counted in a pass of its own, since the first of several overloads must already know
            // that others follow. Rows f, f, g get the numbers 1, 2, 0.
            std::map<std::string, ub2> overloads;
            const PGresult *res = r[0].get();
            for (int i = 0; i < PQntuples(res); ++i)
                ++overloads[PQgetvalue(res, i, 0)];
            std::map<std::string, ub2> seen;
            for (int i = 0; i < PQntuples(res); ++i) {
                auto s = subprogram(res, i);
                const std::string pgName = PQgetvalue(res, i, 0);
                s->overload = overloads[pgName] > 1 ? ++seen[pgName] : 0;
                package->subprograms->items.push_back(std::move(s));
            }
            return package;
        }
    }

    // An unqualified name is looked up through the search path by the visibility functions, a
    // qualified one in its schema alone.
    const bool qualified = parts.size() == 2;
    const std::string where =
        qualified ? "n.nspname = $1 AND p.proname = $2" : "p.proname = $1 AND pg_catalog.pg_function_is_visible(p.oid)";
    std::vector<std::string> args = parts;
    // Several overloads may match; the one with the lowest oid is described.
    auto procs = query(c, std::string(kProcedures) + where + " ORDER BY p.oid", args);
    if (PQntuples(procs[0].get()) > 0)
        return subprogram(procs[0].get(), 0);

    auto rel = query(c,
                     std::string("SELECT c.oid, c.relkind, n.nspname, c.relname FROM pg_catalog.pg_class c JOIN "
                                 "pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE ") +
                         (qualified ? "n.nspname = $1 AND c.relname = $2"
                                    : "c.relname = $1 AND pg_catalog.pg_table_is_visible(c.oid)") +
                         " AND c.relkind IN ('r', 'v', 'm', 'p', 'S')",
                     args);
    const PGresult *r = rel[0].get();
    if (PQntuples(r) == 0)
        raise(Ora::ObjectMissing, {name});
    auto object = std::make_unique<OCIParam>();
    const char kind = PQgetvalue(r, 0, 1)[0];
    // A partitioned table counts as a table, a materialized view as a view.
    object->ptype = kind == 'S' ? OCI_PTYPE_SEQ : kind == 'r' || kind == 'p' ? OCI_PTYPE_TABLE : OCI_PTYPE_VIEW;
    object->schemaName = shown(PQgetvalue(r, 0, 2));
    object->name = shown(PQgetvalue(r, 0, 3));
    // A sequence has no columns, so its column list stays null.
    if (kind == 'S')
        return object;
    const std::string table = PQgetvalue(r, 0, 0);
    // Has to come before the loop below, which asks for each column's origin.
    c.loadOrigins({static_cast<Oid>(std::stoul(table))});
    // Positive numbers leave out system columns; dropped columns keep their rows in pg_attribute
    // and need their own test.
    auto cols = query(c,
                      "SELECT attname, atttypid, atttypmod, attnum FROM pg_catalog.pg_attribute WHERE "
                      "attrelid = $1 AND attnum > 0 AND NOT attisdropped AND "
                      "attname <> 'ora_rowid' ORDER BY attnum",
                      {table});
    object->columns = list(1);
    const PGresult *cr = cols[0].get();
    for (int i = 0; i < PQntuples(cr); ++i) {
        auto col = std::make_unique<OCIParam>();
        col->ptype = OCI_PTYPE_COL;
        col->name = shown(PQgetvalue(cr, i, 0));
        // Counts the columns listed, not attnum: with attnum 1 and 3 the positions are 1 and 2,
        // while the origin is still looked up by attnum.
        col->position = static_cast<ub2>(i + 1);
        describeType(*col, static_cast<Oid>(std::stoul(PQgetvalue(cr, i, 1))), std::atoi(PQgetvalue(cr, i, 2)),
                     c.origin(static_cast<Oid>(std::stoul(table)), std::atoi(PQgetvalue(cr, i, 3))));
        object->columns->items.push_back(std::move(col));
    }
    return object;
}

}  // namespace oci
