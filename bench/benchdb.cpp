/*
 * Prepares the PostgreSQL databases, login and tables that the benchmarks read, by sending SQL
 * text through testkit. One shared string holds the chosen database name, and the first function
 * to need it creates a fresh database unless useDatabase came before. The login and tables already
 * made are remembered per process, not per database, so the name must be settled before any of
 * them is made. keptDatabase only returns a name; it takes effect once passed to useDatabase.
 */
#include "bench/benchdb.h"

#include "platform/testkit/testdb.h"

#include <set>

namespace bench {

namespace {

std::string &chosen()
{
    static std::string name;
    return name;
}

}  // namespace

std::string database()
{
    if (chosen().empty())
        chosen() = testkit::freshDatabase("zepik_bench");
    return chosen();
}

void useDatabase(const std::string &name) { chosen() = name; }

std::string keptDatabase(const std::string &name, const std::function<void(const std::string &)> &fill)
{
    // Fingerprint of the developer schema, with each list ordered so that equal schemas give equal
    // text. A null operand of || makes the whole result null, hence the coalesce for a schema
    // without extended statistics.
    const std::string schema =
        "select md5((select string_agg(table_name || '.' || column_name || ':' || data_type, "
        "',' order by table_name, column_name) from information_schema.columns where "
        "table_schema = 'developer') || (select string_agg(indexdef, ',' order by indexname) "
        "from pg_indexes where schemaname = 'developer') || coalesce((select string_agg(stxname, ',' "
        "order by stxname) from pg_statistic_ext where stxnamespace = 'developer'::regnamespace), "
        "''))";
    const std::string stamp = testkit::scalarSql(testkit::cluster().templateDatabase, schema);
    const std::string kept = testkit::scalarSql("postgres", "select shobj_description(oid, 'pg_database') from "
                                                            "pg_database where datname = '" +
                                                                name + "'");
    if (kept == stamp)
        return name;
    testkit::freshDatabase(name);
    fill(name);
    testkit::execSql(name, "vacuum analyze");
    // Stamped last, so a fill that throws leaves no matching stamp and the next call builds the
    // database again.
    testkit::execSql("postgres", "comment on database " + name + " is '" + stamp + "'");
    return name;
}

void ensureUser()
{
    static const bool made = [] {
        // Roles belong to the whole cluster, so an earlier database may have left this one behind.
        // The quotes keep the name in capitals; unquoted it would fold to lower case and miss the
        // rolname test.
        testkit::execSql(database(), std::string("do $$ begin if not exists (select from pg_roles "
                                                 "where rolname = '") +
                                         kUser + "') then create role \"" + kUser + "\" login password '" + kPassword +
                                         "'; end if; end $$");
        return true;
    }();
    (void)made;
}

// Does not create the login; ensureUser must have run before this string is used.
std::string userConninfo()
{
    const auto &c = testkit::cluster();
    return "host='" + c.host + "' port='" + c.port + "' user='" + kUser + "' password='" + kPassword + "' dbname='" +
           database() + "'";
}

std::string narrowTable(int rows)
{
    static std::set<int> made;
    const std::string table = "public.bench_narrow_" + std::to_string(rows);
    if (made.insert(rows).second) {
        testkit::execSql(database(), "drop table if exists " + table);
        testkit::execSql(database(),
                         "create table " + table + " (id integer primary key, name varchar(20), amount numeric(12,2))");
        testkit::execSql(database(), "insert into " + table +
                                         " select g, 'name ' || g, g * 1.25 from generate_series(1, " +
                                         std::to_string(rows) + ") g");
        testkit::execSql(database(), "analyze " + table);
    }
    return table;
}

// Row 7 reads 'Kovač Selma 7': array subscripts start at 1, so 1 + 7 % 6 picks the second surname
// and 1 + 7 % 5 the third first name. Its date is 55433 % 32000 = 23433 days after 1930-01-01, its
// amount 9.59. The bigint cast matters beyond about 271,000 rows, where g * 7919 no longer fits an
// integer.
std::string readTable(int rows)
{
    static std::set<int> made;
    const std::string table = "public.bench_read_" + std::to_string(rows);
    if (made.insert(rows).second) {
        ensureUser();
        // Most names carry letters outside ASCII, as the fund's do; every twentieth amount is
        // missing. DATE is the schema's Oracle date, as in every table of the program.
        testkit::execSql(database(), "drop table if exists " + table + "; create table " + table +
                                         " (id integer primary key, name varchar(30), born oracle.date,"
                                         " amount numeric(12,2));"
                                         " insert into " +
                                         table +
                                         " select g,"
                                         " (array['Hodžić','Kovač','Zec','Alibegović','Marić','Lukić'])[1 + g % 6]"
                                         " || ' ' || (array['Emina','Adnan','Selma','Mirza','Ana'])[1 + g % 5]"
                                         " || ' ' || g,"
                                         " (date '1930-01-01' + (g::bigint * 7919 % 32000)::integer)::oracle.date,"
                                         " case when g % 20 <> 0 then round((g % 100000) * 1.37, 2) end"
                                         " from generate_series(1, " +
                                         std::to_string(rows) +
                                         ") g;"
                                         " analyze " +
                                         table +
                                         ";"
                                         " grant select on " +
                                         table + " to \"" + kUser + "\"");
    }
    return table;
}

}  // namespace bench
