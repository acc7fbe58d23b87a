#include "bench/benchdb.h"

#include "platform/testkit/testdb.h"

#include <set>

namespace bench {

std::string database() {
    static const std::string name = testkit::freshDatabase("zepik_bench");
    return name;
}

std::string narrowTable(int rows) {
    static std::set<int> made;
    const std::string table = "bench_narrow_" + std::to_string(rows);
    if (made.insert(rows).second) {
        testkit::execSql(database(), "drop table if exists " + table);
        testkit::execSql(database(), "create table " + table +
                                         " (id integer primary key, name varchar(20), amount numeric(12,2))");
        testkit::execSql(database(), "insert into " + table +
                                         " select g, 'name ' || g, g * 1.25 from generate_series(1, " +
                                         std::to_string(rows) + ") g");
        testkit::execSql(database(), "analyze " + table);
    }
    return table;
}

}  // namespace bench
