#include "oci/sql/translate.h"

#include <gtest/gtest.h>

using namespace ocisql;

TEST(Binds, NumberedByNameInSourceOrder) {
    const auto t = translate(
        "update t set a = :x, b = :\"Yb\", c = ':x' /* :x */ where d = :X and e = :1");
    ASSERT_EQ(t.statements.size(), 1u);
    EXPECT_EQ(t.statements[0],
              "update t set a = $1, b = $2, c = ':x' /* :x */ where d = $1 and e = $3");
    EXPECT_EQ(t.params, (std::vector<std::string>{"X", "Yb", "1"}));
    EXPECT_EQ(t.occurrences, (std::vector<int>{1, 2, 1, 3}));
}

TEST(StatementKinds, FromLeadingKeywords) {
    struct Case {
        const char *sql;
        StatementKind kind;
        const char *savepoint;
        bool implicitCommit;
    } cases[] = {
        {"SELECT * FROM dual", StatementKind::Select, "", false},
        {"(select 1 from dual) union (select 2 from dual)", StatementKind::Select, "", false},
        {"  /* x */ insert into t values (1)", StatementKind::Insert, "", false},
        {"UPDATE t SET a = 1", StatementKind::Update, "", false},
        {"delete from t", StatementKind::Delete, "", false},
        {"BEGIN p(:a); END;", StatementKind::PlSqlBlock, "", false},
        {"create table x (a number)", StatementKind::Ddl, "", true},
        {"grant select on t to r", StatementKind::Dcl, "", true},
        {"commit work", StatementKind::Commit, "", false},
        {"rollback", StatementKind::Rollback, "", false},
        {"savepoint sp1", StatementKind::Savepoint, "SP1", false},
        {"rollback to savepoint sp1", StatementKind::RollbackToSavepoint, "SP1", false},
        {"ROLLBACK WORK TO \"Sp\"", StatementKind::RollbackToSavepoint, "Sp", false},
        {"set transaction read only", StatementKind::SetTransaction, "", false},
        {"lock table t in exclusive mode", StatementKind::Other, "", false},
    };
    for (const auto &c : cases) {
        const auto t = translate(c.sql);
        EXPECT_EQ(t.kind, c.kind) << c.sql;
        EXPECT_EQ(t.savepoint, c.savepoint) << c.sql;
        EXPECT_EQ(t.implicitCommit, c.implicitCommit) << c.sql;
    }
}
