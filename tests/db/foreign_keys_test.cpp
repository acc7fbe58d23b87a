// Every foreign key of the schema refuses a row that points nowhere, and the client library
// reports it as Oracle does (ORA-02291 with the constraint's name), which the windows look for.
// The key columns a row is pointed away with are those of the one key where the table has
// several (a note's person is also its sick leave's); a row is taken that nothing refers to
// through those columns, so the refusal is the key's own.
#include "business.h"
#include "pq.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row per foreign key: its name, the table, the assignments that point the key nowhere,
// the condition that picks a row nothing refers to through them, and the names of the keys
// that cover those columns (any of them may be the one to refuse).
const char *const kForeignKeys = R"SQL(
with fk as (
  select c.oid, c.conname, c.conrelid, c.conkey, c.confrelid, c.confkey
  from pg_constraint c
  where c.contype = 'f' and c.connamespace = 'developer'::regnamespace
),
target as (
  select fk.*,
         coalesce(nullif(array(select k from unnest(fk.conkey) k
                               where not exists (select 1 from fk o where o.conrelid = fk.conrelid
                                                 and o.oid <> fk.oid and k = any (o.conkey))), '{}'), fk.conkey)
           as cols
  from fk
)
select upper(t.conname), c.relname,
       (select string_agg(format('%I = %s', a.attname,
                 case when ty.typcategory = 'S' then quote_literal(repeat('~', least(greatest(a.atttypmod - 4, 1), 3)))
                      when ty.oid = 'oracle.date'::regtype then 'TO_DATE(''01.01.1901'', ''DD.MM.YYYY'')'
                      else (power(10, ((a.atttypmod - 4) >> 16) - ((a.atttypmod - 4) & 65535)) - 1)::bigint::text
                 end), ', ')
        from unnest(t.cols) k join pg_attribute a on a.attrelid = t.conrelid and a.attnum = k
        join pg_type ty on ty.oid = a.atttypid),
       coalesce((select string_agg(format('not exists (select 1 from developer.%I r where %s)', rc.relname,
                                          (select string_agg(format('r.%I = t.%I', ra.attname, pa.attname), ' and ')
                                           from unnest(g.conkey, g.confkey) p(rk, pk)
                                           join pg_attribute ra on ra.attrelid = g.conrelid and ra.attnum = p.rk
                                           join pg_attribute pa on pa.attrelid = g.confrelid and pa.attnum = p.pk)),
                                   ' and ')
                 from fk g join pg_class rc on rc.oid = g.conrelid
                 where g.confrelid = t.conrelid and g.confkey && t.cols), 'true'),
       array_to_string(array(select upper(o.conname) from fk o where o.conrelid = t.conrelid and o.conkey && t.cols), ' ')
from target t join pg_class c on c.oid = t.conrelid
order by 2, 1
)SQL";

TEST(ForeignKeys, EveryOneRefusesARowThatPointsNowhere)
{
    const std::string database = dbtest::businessDatabase();
    auto catalog = dbtest::superuser(database);
    auto developer = dbtest::logon("DEVELOPER", database);
    ASSERT_TRUE(developer->ok()) << developer->error();

    const auto keys = catalog.rows(kForeignKeys);
    EXPECT_GE(keys.size(), 120u);
    for (const auto &key : keys) {
        const std::string &name = key[0], &table = key[1], &assignments = key[2], &unreferenced = key[3];
        SCOPED_TRACE(name + " on " + table);
        const auto row =
            catalog.rows("select t.ora_rowid from developer." + table + " t where " + unreferenced + " limit 1");
        ASSERT_EQ(row.size(), 1u) << "no row of " << table << " to point away";
        const std::string sql = "update " + table + " set " + assignments + " where rowid = " + row[0][0];
        ASSERT_EQ(developer->run(sql), OCI_ERROR) << sql;
        const std::string error = developer->error();
        const std::string prefix = "ORA-02291: integrity constraint (DEVELOPER.";
        ASSERT_EQ(error.substr(0, prefix.size()), prefix) << error;
        const std::string refusing = error.substr(prefix.size(), error.find(')') - prefix.size());
        EXPECT_NE((" " + key[4] + " ").find(" " + refusing + " "), std::string::npos) << error;
    }
    developer->rollback();
}

}  // namespace
