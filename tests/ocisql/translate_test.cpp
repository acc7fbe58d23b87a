// Oracle statement -> PostgreSQL text, by construct. The database test runs such texts.

#include "oci/sql/translate.h"

#include <gtest/gtest.h>

using namespace ocisql;

namespace {

struct TextCase {
    const char *oracle;
    const char *postgres;
};

void expectTexts(const std::vector<TextCase> &cases)
{
    for (const auto &c : cases) {
        const auto t = translate(c.oracle);
        EXPECT_FALSE(t.refusal) << c.oracle;
        ASSERT_EQ(t.statements.size(), 1u) << c.oracle;
        EXPECT_EQ(t.statements[0], c.postgres) << c.oracle;
    }
}

using Strings = std::vector<std::string>;

}  // namespace

// A placeholder for each place a bind has as written, numbered as they occur in the text, so that
// the server types each from what it meets there; the copies a rewrite makes of one place share
// its number, and so do the places of an expression a GROUP BY (or a DISTINCT select's ORDER BY)
// repeats, which the server groups only as one; a place that reads no type of its own (tested IS
// NULL, a select item) shares that of the bind's first place that does, but for one where a text
// bound is read as a number. Each position as written names its place's number.
TEST(Binds, APlaceholderForEachPlace)
{
    const struct {
        const char *oracle, *postgres;
        Strings params;
        std::vector<int> occurrences;
    } cases[] = {
        {"update t set a = :x, b = :\"Yb\", c = ':x' /* :x */ where d = :X and e = :1",
         "update t set a = $1, b = $2, c = ':x' /* :x */ where d = $3 and e = $4",
         {"X", "Yb", "X", "1"},
         {1, 2, 3, 4}},
        {"select nvl(n, :x), nvl(v, :x) from t",
         "select COALESCE(n, $1) AS nvl, COALESCE(v, $2) AS nvl from t",
         {"X", "X"},
         {1, 2}},
        {"select :x, c from t where (:x is null or c = :x) and (:x) is not null and d = :x",
         "select $1, c from t where ($1 is null or c = $1) and ($1) is not null and d = $2",
         {"X", "X"},
         {1, 1, 1, 1, 2}},
        {"select 1 from t where :x is null and :x is not null",
         "select 1 from t where $1 is null and $1 is not null",
         {"X"},
         {1, 1}},
        // an operand tested as a whole reads a type; a select item beside a place that reads a
        // text bound as a number keeps its own, which shows the text as it is
        {"select :x a, 1 + :x from t where :x || 'a' is null and b = :x",
         "select $1 a, 1 + $2 from t where zepik_oci.ora_text($3) || 'a' is null and b = $4",
         {"X", "X", "X", "X"},
         {1, 2, 3, 4}},
        // copies of one place
        {"select decode(:p, 1, a, 2, b) from t",
         "select CASE WHEN ($1) IS NOT DISTINCT FROM (1) THEN a WHEN ($1) IS NOT "
         "DISTINCT FROM (2) THEN b END from t",
         {"P"},
         {1}},
        // an expression the query repeats
        {"select to_char(d, :f) x, count(*) from t group by to_char(d, :f) having upper(to_char(d, :f)) > :f "
         "order by to_char(D, :F)",
         "select to_char(d, $1) x, count(*) from t group by to_char(d, $1) having upper(to_char(d, $1)) > $2 "
         "order by to_char(D, $1)",
         {"F", "F"},
         {1, 1, 1, 2, 1}},
        {"select distinct substr(a, 1, :1) from t order by substr(a, 1, :1) desc nulls last, substr(a, :1)",
         "select distinct substr(a, 1, $1) from t order by substr(a, 1, $1) desc nulls last, substr(a, $2)",
         {"1", "1"},
         {1, 1, 2}},
        {"select a || :s from t group by a, :s",
         "select zepik_oci.ora_text(a) || zepik_oci.ora_text($1) from t group by a, $1",
         {"S"},
         {1, 1}},
        // a place the row limit writes anew goes with the bind's first number
        {"select id from t where id = :a and rownum <= :a",
         "select id from (SELECT * FROM t WHERE id = $1 LIMIT greatest(floor(CAST($2 AS numeric)), 0)) t ",
         {"A", "A"},
         {1, 1}},
    };
    for (const auto &c : cases) {
        const auto t = translate(c.oracle);
        ASSERT_EQ(t.statements.size(), 1u) << c.oracle;
        EXPECT_EQ(t.statements[0], c.postgres) << c.oracle;
        EXPECT_EQ(t.params, c.params) << c.oracle;
        EXPECT_EQ(t.occurrences, c.occurrences) << c.oracle;
    }
}

// Where a bind stands, as the statement writes it: alone on one side of a comparison, an item of
// an IN list or a bound of BETWEEN (also beside a row limit, which takes the conditions into a
// subquery); an operand of arithmetic or a sign, an argument of a number function, which a
// number bound there is read as by its own type.
TEST(Binds, ComparedAndNumberPlaces)
{
    const struct {
        const char *oracle;
        Strings compared, number;
    } cases[] = {
        {"select 1 from t where id = :a and :b < x and y in (:c, 2) and z between :d and :e",
         {"A", "B", "C", "D", "E"},
         {}},
        {"select id from t where id = :a and rownum <= 5", {"A"}, {}},
        {"select id from t where id between 1 and :a and rownum < 3 order by id", {"A"}, {}},
        {"select id from t, u where t.id < :a and rownum <= 5", {"A"}, {}},
        {"select :a + 1, 2 * :b, :c - 10, -:d, :e + :f, (:g) / 2, - (:h) from dual",
         {},
         {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {"select round(:a), trunc(:b, :c), mod(:d, 1), to_char(:e, 'fm990.00'), to_char(d, :f), abs(:g), "
         "power(2, :h), t.round(:i) from dual",
         {},
         {"A", "B", "D", "E", "G", "H"}},
        // read as what it meets
        {"select 'x' || (:a + 1), :b || 'x', length(:c), lpad(:d, :e + 1, '0'), nvl(n, :f), upper(:g) + 1 from t",
         {},
         {"A", "E"}},
        {"update t set a = :a, b = :b + 1 where c = :c and d = :d * 2", {"C"}, {"B", "D"}},
        {"insert into t values (:a, -:b)", {}, {"B"}},
        {"begin :r := f(:a + 1, :b); end;", {}, {"A"}},
    };
    for (const auto &c : cases) {
        const auto t = translate(c.oracle);
        EXPECT_EQ(Strings(t.comparedBinds.begin(), t.comparedBinds.end()), c.compared) << c.oracle;
        EXPECT_EQ(Strings(t.numberBinds.begin(), t.numberBinds.end()), c.number) << c.oracle;
    }
}

// Where a text bound is read as the number it holds: where a number bound is read as one, each
// place on its own (a place that reads a text keeps it), but not as GREATEST's or LEAST's first
// value, which compares the others as what is bound.
TEST(Binds, ATextIsReadAsANumberOnlyWhereANumberIsWanted)
{
    const auto t = translate("select :a * 2, :a || 'x', round(:b), greatest(:c, 1), least(:a, 2), -:d from dual "
                             "group by -:d");
    Strings numbers;
    for (const int n : t.numberParams)
        numbers.push_back(t.params.at(static_cast<size_t>(n) - 1) + "@" + std::to_string(n));
    EXPECT_EQ(numbers, (Strings{"A@1", "B@3", "D@6"}));
    EXPECT_EQ(Strings(t.numberBinds.begin(), t.numberBinds.end()), (Strings{"A", "B", "C", "D"}));
}

TEST(StatementKinds, FromLeadingKeywords)
{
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
        {"merge into t using u on (t.a = u.a) when matched then update set b = 1", StatementKind::Merge, "", false},
        {"BEGIN p(:a); END;", StatementKind::PlSqlBlock, "", false},
        {"create table x (a number)", StatementKind::Ddl, "", true},
        {"Create user x identified by y", StatementKind::Ddl, "", true},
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

// Only the hint right after the first SELECT counts, as Oracle reads hints.
TEST(Hints, FirstRowsRightAfterSelect)
{
    const struct {
        const char *sql;
        bool firstRows;
    } cases[] = {
        {"select /*+ FIRST_ROWS */ * from osiguranici", true},
        {"SELECT\n  /*+ index(o) first_rows */ o.* from osiguranici o", true},
        {"select /*+ FIRST_ROWS(20) */ * from osiguranici", true},
        {"select * from osiguranici", false},
        {"select /* FIRST_ROWS */ * from osiguranici", false},   // a comment, not a hint
        {"select * /*+ FIRST_ROWS */ from osiguranici", false},  // not where a hint stands
        {"select /*+ FIRST_ROWSET */ * from osiguranici", false},
        {"insert into t select /*+ FIRST_ROWS */ * from osiguranici", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(translate(c.sql).firstRows, c.firstRows) << c.sql;
}

TEST(OuterJoins, BecomeLeftJoins)
{
    expectTexts({
        // one join, ORDER BY kept
        {"select J.*, Z.ZIP_KOD from ORGJEDINICE J, ZIP Z where J.ZIP_ZIP_ID = Z.ZIP_ID (+) order by J.ORGJED_ID",
         "select J.*, Z.ZIP_KOD from ORGJEDINICE J LEFT JOIN ZIP Z ON J.ZIP_ZIP_ID = Z.ZIP_ID\norder by J.ORGJED_ID"},
        // the mark on the left side; the other condition stays in WHERE
        {"select r.komtr_id from komtransracuni racun, banke banka where racun.komitenti_kom_id = :k and "
         "banka.ban_id (+)= racun.banke_ban_id",
         "select r.komtr_id from komtransracuni racun LEFT JOIN banke banka ON banka.ban_id = racun.banke_ban_id\n"
         "WHERE racun.komitenti_kom_id = $1\n"},
        // a chain: OPC hangs on Z, which hangs on O, written before Z
        {"select O.*, OPC.opc_id from obveznici O, opcine OPC, zip Z where O.vrsteobv_vob_id <> 'IOS' "
         "and O.zip_zip_id = Z.zip_id (+) and Z.opcine_opc_id = OPC.opc_id (+)",
         "select O.*, OPC.opc_id from obveznici O LEFT JOIN zip Z ON O.zip_zip_id = Z.zip_id "
         "LEFT JOIN opcine OPC ON Z.opcine_opc_id = OPC.opc_id\nWHERE O.vrsteobv_vob_id <> 'IOS'\n"},
        // a two-column join in parentheses
        {"select 1 from recepti r, lijekovi lk where (r.atc = lk.atc (+)) and (r.lij = lk.lij (+))",
         "select 1 from recepti r LEFT JOIN lijekovi lk ON (r.atc = lk.atc ) AND (r.lij = lk.lij )\n"},
        // two required tables: the optional one joins the one its condition uses
        {"select 1 from a, b, c where a.x = b.x and b.y = c.y (+)",
         "select 1 from a, b LEFT JOIN c ON b.y = c.y\nWHERE a.x = b.x\n"},
        // its conditions use two required tables: they are cross-joined first
        {"select 1 from a, b, c where a.x = c.x (+) and b.y = c.y (+)",
         "select 1 from a CROSS JOIN b LEFT JOIN c ON a.x = c.x AND b.y = c.y\n"},
        // the wizard's forms
        {"SELECT\n      A.X AS \"X\"\nFROM\n      A A,\n      B B\nWHERE\n      (A.X (+) = B.Y)",
         "SELECT\n      A.X AS \"x\"\nFROM B B LEFT JOIN A A ON (A.X  = B.Y)\n"},
        {"select 1 from a a, b b where (a.x  = b.y (+)) and a.z = 1",
         "select 1 from a a LEFT JOIN b b ON (a.x  = b.y )\nWHERE a.z = '1'\n"},
        // inside a subquery
        {"select * from t where t.id in (select a.id from a, b where a.x = b.x (+))",
         "select * from t where t.id in (select a.id from a LEFT JOIN b ON a.x = b.x\n)"},
        // a condition on a constant goes with its table; a table named with its schema
        {"select 1 from developer.a, b where a.x = b.x (+) and b.s (+) = '1'",
         "select 1 from developer.a LEFT JOIN b ON a.x = b.x AND b.s  = '1'\n"},
        // BETWEEN's AND is not a conjunction
        {"select 1 from a, b where a.d between 1 and 2 and a.x = b.x (+)",
         "select 1 from a LEFT JOIN b ON a.x = b.x\nWHERE a.d between 1 and 2\n"},
    });
}

// A single row of aggregates needs no order: its ORDER BY goes; any other select keeps it.
TEST(OrderBy, DroppedFromASelectOfAggregatesOnly)
{
    expectTexts({
        {"select count(1) as brojslogova\nfrom ORGJEDINICE J, ZIP Z\nwhere J.ZIP_ZIP_ID = Z.ZIP_ID (+)\n"
         "order by J.ORGJED_ID",
         "select count(1) as brojslogova\nfrom ORGJEDINICE J LEFT JOIN ZIP Z ON J.ZIP_ZIP_ID = Z.ZIP_ID\n"},
        {"select count (*) brojac, max(sysdatum) from t order by a", "select count (*) brojac, max(sysdatum) from t "},
        {"select count(1) from t order by a for update", "select count(1), t.ora_rowid from t for update"},
        {"select * from x where n = (select count(*) from t order by a)",
         "select * from x where n = (select count(*) from t )"},
        // kept: a column beside the count, a grouped count, a union, an expression of counts
        {"select a, count(*) from t group by a order by a", "select a, count(*) from t group by a order by a"},
        {"select count(*) from t group by a order by 1", "select count(*) from t group by a order by 1"},
        {"select a from t order by a", "select a from t order by a"},
        {"select count(*) from a union select count(*) from b order by 1",
         "select count(*) from a union select count(*) from b order by 1"},
        {"select count(*) + 1 from t order by 1", "select count(*) + 1 from t order by 1"},
    });
}

// An expression over a select-list alias orders distinct rows outside the select, where the alias
// is a column; without DISTINCT, or ordered by names alone, the select keeps its order, the alias
// in an expression replaced by the expression the select list names, as the list translates it.
TEST(OrderBy, OfDistinctRowsOverAnAliasIsTakenOutside)
{
    expectTexts({
        {"select distinct a.x as p, a.y d from a where a.z = sysdate order by nvl(p, 0) desc, NVL(d, 1)",
         "select * from (select distinct a.x as p, a.y d from a where a.z = oracle.sysdate() ) ora_ord "
         "order by nvl(p, '0') desc, NVL(d, '1')"},
        {"select distinct a.x as p from a order by p desc", "select distinct a.x as p from a order by p desc"},
        {"select a.x as p from a order by nvl(p, 0)", "select a.x as p from a order by nvl((a.x), '0')"},
        {"select decode(x, 1, 'a', 'b') d, ltrim(s, 'x') l, avg(n) a from t group by x, s "
         "order by d, nvl(d, 'z'), l || 'x', a * 2",
         "select CASE WHEN (x) IS NOT DISTINCT FROM ('1') THEN 'a' ELSE 'b' END d, NULLIF(ltrim(s, 'x'), '') l, (sum(n) "
         "OPERATOR(zepik_oci./) count(n)) a from t group by x, s order by d, nvl((CASE WHEN (x) IS NOT DISTINCT FROM "
         "('1') THEN 'a' ELSE 'b' END), 'z'), zepik_oci.ora_text((NULLIF(ltrim(s, 'x'), ''))) || 'x', ((sum(n) "
         "OPERATOR(zepik_oci./) count(n))) * 2"},
    });
}

TEST(OuterJoins, WhatCannotBeRewrittenStaysForTheServerToReport)
{
    for (auto sql : {"select 1 from a, b where a.x = b.x (+) or a.y = b.y",  // under OR
                     "select 1 from a, b where x = y (+)"}) {                // no table named
        const auto t = translate(sql);
        ASSERT_EQ(t.statements.size(), 1u);
        EXPECT_EQ(t.statements[0], sql);
    }
}

TEST(Functions, OracleMeaning)
{
    expectTexts({
        {"select decode(:parJEZIK, 2, sro_naziv_h, sro_naziv_b) as sro_naziv from srodstva",
         "select CASE WHEN ($1) IS NOT DISTINCT FROM (2) THEN sro_naziv_h ELSE sro_naziv_b END as sro_naziv "
         "from srodstva"},
        // several pairs, no default; NULL matches NULL
        {"select decode(:p, 1, a, 2, b) from t",
         "select CASE WHEN ($1) IS NOT DISTINCT FROM (1) THEN a WHEN ($1) IS NOT DISTINCT FROM (2) THEN b END from t"},
        // a number searched in a column is compared as the column's type; nested DECODE
        {"select decode(status, 1, 'a', decode(x, null, 'n', 'm')) from t",
         "select CASE WHEN (status) IS NOT DISTINCT FROM ('1') THEN 'a' ELSE zepik_oci.ora_text(CASE WHEN (x) IS NOT "
         "DISTINCT FROM (null) THEN 'n' ELSE 'm' END) END from t"},
        {"select greatest(a, b), LEAST(1, c) from t", "select oracle.greatest(a, b), oracle.least(1, c) from t"},
        {"select TO_CHAR('INO') || x, to_char(d, 'dd.mm.yyyy') from t",
         "select 'INO' || zepik_oci.ora_text(x), to_char(d, 'dd.mm.yyyy') from t"},
        {"select nvl(null, 1), nvl(NULL, 'x'), nvl(null, c), nvl(:a, 0), nvl2(null, :b, null) from dual",
         "select nvl(CAST(null AS numeric), 1), nvl(CAST(NULL AS text), 'x'), nvl(null, c), nvl(CAST($1 AS numeric), 0), "
         "nvl2(CAST(null AS text), CAST($2 AS text), CAST(null AS text)) from dual"},
        // NVL of a value and a bind: the bind takes the value's type
        {"select nvl(n, :a), nvl(:a, n) + 1, nvl(t.v, :b) v from t where nvl(:c, k) > 0",
         "select COALESCE(n, $1) AS nvl, COALESCE($2, n) + 1, COALESCE(t.v, $3) v from t where COALESCE($4, k) > '0'"},
        {"select SYSDATE from DUAL", "select oracle.sysdate() from DUAL"},
        {"select a from t minus select a from u", "select a from t EXCEPT select a from u"},
        {"select 1 from t where a ^= b", "select 1 from t where a <> b"},
        {"select /*+ALL_ROWS*/ a from t for update nowait",
         "select /*+ALL_ROWS*/ a, t.ora_rowid from t for update nowait"},
        {"select cast(a as number(5,2)), CAST(b AS VARCHAR2(3)), cast(c as date) from t",
         "select cast(a as numeric(5,2)), CAST(b AS varchar(3)), cast(c as oracle.date) from t"},
        // a FLOAT, a REAL and a DOUBLE PRECISION are doubles
        {"select cast(a as float(10)), cast(b as real), cast(c as double precision) from t",
         "select cast(a as float8), cast(b as float8), cast(c as double precision) from t"},
        {"delete t where a = 1", "delete FROM t where a = '1'"},
        {"select c from developer.t for update of c",
         "select c, developer.t.ora_rowid from developer.t for update of t"},
    });
}

// Each operand of || and each argument of CONCAT is written as Oracle writes it there, as far as
// PostgreSQL binds the operand; a string, NULL, TO_CHAR and a concatenation are texts already.
TEST(Functions, ConcatenationWritesEachOperandAsText)
{
    expectTexts({
        {"select 'a' || n || 'b', n * 2 || x.y z, -n||sum(v) over (partition by k), 'p' || case when a = 1 then b end "
         "from t",
         "select 'a' || zepik_oci.ora_text(n) || 'b', zepik_oci.ora_text(n * 2) || zepik_oci.ora_text(x.y) z, "
         "zepik_oci.ora_text(-n)||zepik_oci.ora_text(sum(v) over (partition by k)), 'p' || zepik_oci.ora_text(case "
         "when a = '1' then b end) from t"},
        {"select 'x' || 1/4, 1 || 2, to_char(d) || null || ('a' || b) from dual",
         "select 'x' || zepik_oci.ora_text((1 OPERATOR(zepik_oci./) 4)), zepik_oci.ora_text(1) || "
         "zepik_oci.ora_text(2), to_char(d) || null || ('a' || zepik_oci.ora_text(b)) from dual"},
        {"select concat(n, 'x'), concat(a,b) from t where a || b = :x and c like :p||'%'",
         "select NULLIF(concat(zepik_oci.ora_text(n), 'x'), '') AS concat, NULLIF(concat(zepik_oci.ora_text(a), "
         "zepik_oci.ora_text(b)), '') AS concat from t where zepik_oci.ora_text(a) || zepik_oci.ora_text(b) = $1 and c "
         "like zepik_oci.ora_text($2)||'%'"},
    });
}

// GREATEST, LEAST and NVL convert their other values to the type of the first, DECODE its other
// results to that of the first result: to a text beside a string, to a number beside a number; a
// whole number beside a column becomes a literal the server reads in the column's type.
TEST(Functions, OtherValuesTakeTheTypeOfTheFirst)
{
    expectTexts({
        {"select greatest('10', 9), least('a', 1, n, null, :b), nvl('x', 2.50) from t",
         "select oracle.greatest('10', zepik_oci.ora_text(9)), oracle.least('a', zepik_oci.ora_text(1), "
         "zepik_oci.ora_text(n), null, $1), nvl('x', zepik_oci.ora_text(2.50)) from t"},
        {"select greatest(9, '10', n), least(-1.5, '2') from t",
         "select oracle.greatest(9, CAST('10' AS numeric), n), oracle.least(-1.5, CAST('2' AS numeric)) from t"},
        {"select nvl(v, 0) from t where nvl(v, 0) = 5 and greatest(a.b, 1, -2) > 0",
         "select nvl(v, '0') from t where nvl(v, '0') = '5' and oracle.greatest(a.b, '1', '-2') > '0'"},
        // a decimal number, a NULL or a bind first: as written
        {"select nvl(a, 2.5), nvl(null, 1), nvl(:a, 0), greatest(b, null) from t",
         "select nvl(a, 2.5), nvl(CAST(null AS numeric), 1), nvl(CAST($1 AS numeric), 0), oracle.greatest(b, null) "
         "from t"},
        {"select decode(x, 1, 'a', 2, 2.50, n), decode(x, 1, 0, '2.5'), decode(x, 1, a, 0), decode(x, 1, null, 5) "
         "from t",
         "select CASE WHEN (x) IS NOT DISTINCT FROM ('1') THEN 'a' WHEN (x) IS NOT DISTINCT FROM ('2') THEN "
         "zepik_oci.ora_text(2.50) ELSE zepik_oci.ora_text(n) END, CASE WHEN (x) IS NOT DISTINCT FROM ('1') THEN 0 "
         "ELSE CAST('2.5' AS numeric) END, CASE WHEN (x) IS NOT DISTINCT FROM ('1') THEN a ELSE '0' END, CASE WHEN "
         "(x) IS NOT DISTINCT FROM ('1') THEN null ELSE 5 END from t"},
    });
}

// What the translator cannot place it refuses, naming it; names that only look alike pass.
TEST(Refusals, WhatCannotBePlacedIsNamed)
{
    const struct {
        const char *sql;
        const char *named;
    } cases[] = {
        {"select soundex(prezime) from osiguranici", "SOUNDEX"},
        {"select nvl(userenv('LANG'), 'x') from dual", "USERENV"},
        {"select translate(a using char_cs) from t", "TRANSLATE ... USING"},
        {"select convert(a, 'US7ASCII') from t", "CONVERT"},
        {"select level, id from t start with p is null connect by prior id = p", "CONNECT BY"},
        {"alter session set nls_date_format = 'DD.MM.YYYY'", "ALTER SESSION"},
        {"select a.c from a, b where a.id = b.id for update of c", "FOR UPDATE OF"},
    };
    for (const auto &c : cases) {
        const auto t = translate(c.sql);
        EXPECT_EQ(t.refusal, oci::Ora::Unimplemented) << c.sql;
        EXPECT_EQ(t.refused.substr(0, std::string_view(c.named).size()), c.named) << c.sql;
        EXPECT_TRUE(t.statements.empty()) << c.sql;
    }
    expectTexts({{"select x.soundex(a), soundex, t.level from t, x where start = 1 and connect = 2",
                  "select x.soundex(a), soundex, t.level from t, x where start = 1 and connect = 2"}});
}

// What a text function leaves of nothing is NULL; a select item keeps the name the server gives
// the call.
TEST(Functions, NothingLeftOfATextIsNull)
{
    expectTexts({
        {"select ltrim(a, 'x'), trim(b) n, TRIM(LEADING '0' FROM c), nvl(trim(trailing from d), ''), t.* from t",
         "select NULLIF(ltrim(a, 'x'), '') AS ltrim, NULLIF(trim(b), '') n, NULLIF(TRIM(LEADING '0' FROM c), '') AS "
         "ltrim, nvl(NULLIF(trim(trailing from d), ''), NULL), t.* from t"},
        {"select distinct trim(a) from t where rpad(a, 2) = 1 and concat(b, c) is null order by trim(a)",
         "select distinct NULLIF(trim(a), '') AS btrim from t where NULLIF(rpad(a, 2), '') = '1' and "
         "NULLIF(concat(zepik_oci.ora_text(b), zepik_oci.ora_text(c)), '') is null order by NULLIF(trim(a), '')"},
        {"select decode(translate(a, 'ab', 'b'), null, 1, 2), substrb(a, 2) from t",
         "select CASE WHEN (NULLIF(translate(a, 'ab', 'b'), '')) IS NOT DISTINCT FROM (null) THEN 1 ELSE 2 END, "
         "NULLIF(substrb(a, 2), '') AS substrb from t"},
        // the key generator of the code lists, named by its alias
        {"select LPAD(TO_CHAR(MAX(TO_NUMBER(NVL(SUBSTR(NVL(ZDRU_ID, '0000000'), 6, 2), '00')))+1), 2, '0') as "
         "sljedeci from ZDRUSTANOVE where ZDRU_ID LIKE :sifra||'%'",
         "select NULLIF(LPAD(TO_CHAR(MAX(TO_NUMBER(NVL(SUBSTR(NVL(ZDRU_ID, '0000000'), 6, 2), '00')))+1), 2, '0'), '') "
         "as sljedeci from ZDRUSTANOVE where ZDRU_ID LIKE zepik_oci.ora_text($1)||'%'"},
        // REPLACE is Oracle's: NULL or no replacement removes
        {"select replace(a, '-'), replace(b, ' ', ''), x.replace(c) from t",
         "select zepik_oci.replace(a, '-'), zepik_oci.replace(b, ' ', NULL), x.replace(c) from t"},
    });
}

TEST(Literals, NumberComparedWithColumnTakesTheColumnsType)
{
    expectTexts({
        {"select 1 from t where ((ese_status = 1) and (ese_id = :p))",
         "select 1 from t where ((ese_status = '1') and (ese_id = $1))"},
        {"select 1 from t where 1 = x.y and z <> -2 and length(a) = 2",
         "select 1 from t where '1' = x.y and z <> '-2' and length(a) = '2'"},
        {"select 1 from t where s in (1, 2) and r not in (3)",
         "select 1 from t where s in ('1', '2') and r not in ('3')"},
        {"update t set a = 1, b = 2 where c = 3", "update t set a = 1, b = 2 where c = '3'"},
        // against a bind, a literal or an expression ending in a number it stays a number
        {"select 1 from t where (1 = :svipodaci) and 1 = 1 and a + 1 = 2 and b = 1 + c",
         "select 1 from t where (1 = $1) and 1 = 1 and a + 1 = 2 and b = 1 + c"},
    });
}

TEST(Literals, EmptyStringIsNull)
{
    expectTexts({
        {"select count(*) from dual where '' is null or a = ''",
         "select count(*) from dual where NULL is null or a = NULL"},
        // typed where nothing else would type it; TO_CHAR of nothing is nothing
        {"select nvl('', 'x'), length(''), to_char(''), decode(a, '', 'p', a) from t",
         "select nvl(CAST(NULL AS text), 'x'), length(NULL), NULL, CASE WHEN (a) IS NOT DISTINCT FROM (NULL) THEN 'p' "
         "ELSE zepik_oci.ora_text(a) END from t"},
        // a quote doubled inside a string is no empty string
        {"insert into t values ('', 'it''s', '''', ' ')", "insert into t values (NULL, 'it''s', '''', ' ')"},
        {"update t set a = '' where b = ''and c = 1", "update t set a = NULL where b = NULL and c = '1'"},
        {"select a||''||b, ''x, :p||'' from t",
         "select zepik_oci.ora_text(a)||NULL||zepik_oci.ora_text(b), NULL x, zepik_oci.ora_text($1)||NULL from t"},
    });
}

TEST(Division, IsTheNumberDivisionWithItsOperands)
{
    expectTexts({
        {"select 1/3, 7 / 2 from dual", "select (1 OPERATOR(zepik_oci./) 3), (7 OPERATOR(zepik_oci./) 2) from dual"},
        // the factors before it and the one after it; left to right
        {"select 2*3/4, a - -b/c*d, x/y/z, 1+2/3 from t",
         "select (2*3 OPERATOR(zepik_oci./) 4), a - (-b OPERATOR(zepik_oci./) c)*d, ((x OPERATOR(zepik_oci./) y) "
         "OPERATOR(zepik_oci./) z), 1+(2 OPERATOR(zepik_oci./) 3) from t"},
        {"select count(*)/3, round(7/2), t.a/nvl(t.b, 1), \"ATRIBUT1\"/-2 from t",
         "select (count(*) OPERATOR(zepik_oci./) 3), round((7 OPERATOR(zepik_oci./) 2)), (t.a OPERATOR(zepik_oci./) "
         "nvl(t.b, '1')), (\"atribut1\" OPERATOR(zepik_oci./) -2) from t"},
        {"select case when a > 0 then 1 end/2, sum(x) over (partition by y)/x.z from t",
         "select (case when a > '0' then 1 end OPERATOR(zepik_oci./) 2), (sum(x) over (partition by y) "
         "OPERATOR(zepik_oci./) x.z) from t"},
        // a date plus a fraction of a day; in a condition the other side is left as it is
        {"select 1 from t where d >= SYSDATE - 1/24 and 1/2 = 0",
         "select 1 from t where d >= oracle.sysdate() - (1 OPERATOR(zepik_oci./) 24) and (1 OPERATOR(zepik_oci./) 2) = "
         "0"},
        // what has no type of its own is a number
        {"select :a/:b, ''/2, -:c/'4' from dual",
         "select (CAST($1 AS numeric) OPERATOR(zepik_oci./) CAST($2 AS numeric)), (CAST(NULL AS numeric) "
         "OPERATOR(zepik_oci./) 2), (-CAST($3 AS numeric) OPERATOR(zepik_oci./) CAST('4' AS numeric)) from dual"},
        // no division in a string or a comment
        {"select 'a/b' /* a/b */ from t", "select 'a/b' /* a/b */ from t"},
    });
}

// A value compared with a number made of quotients of constants and binds is compared with the
// operator that keeps an integer key's index, a column first and as it stands, another value in
// parentheses; an assignment, a quotient of columns, anything else stays as written.
TEST(Division, AColumnComparedWithAQuotientKeepsItsKey)
{
    expectTexts({
        {"select 1 from t where n = 10/4 and t.id < 10/4*2 - 3 or -1/3 >= id",
         "select 1 from t where n OPERATOR(zepik_oci.=) (10 OPERATOR(zepik_oci./) 4) and t.id OPERATOR(zepik_oci.<) "
         "((10 OPERATOR(zepik_oci./) 4)*2 - 3) or id OPERATOR(zepik_oci.<=) (-1 OPERATOR(zepik_oci./) 3)"},
        {"select * from t where id=:x/2 and (10/4) <> id",
         "select * from t where id OPERATOR(zepik_oci.=) (CAST($1 AS numeric) OPERATOR(zepik_oci./) 2) and id "
         "OPERATOR(zepik_oci.<>) ((10 OPERATOR(zepik_oci./) 4))"},
        {"select case when k > 7/2 then 1 end from t join u on u.k = 1/2 + :a",
         "select case when k OPERATOR(zepik_oci.>) (7 OPERATOR(zepik_oci./) 2) then 1 end from t join u on u.k "
         "OPERATOR(zepik_oci.=) ((1 OPERATOR(zepik_oci./) 2) + $1)"},
        // a decimal number as a quotient; an IN list of them as its comparisons
        {"select 1 from t where id < 2.5 and n = 2.0 and s in (1.5, :b) and x.y not in (1e1, 2) and -2.5 >= k and "
         "nvl(a, 0) <> .5",
         "select 1 from t where id OPERATOR(zepik_oci.<) (2.5) and n OPERATOR(zepik_oci.=) (2.0) and (s "
         "OPERATOR(zepik_oci.=) (1.5) OR s OPERATOR(zepik_oci.=) ($1)) and NOT (x.y OPERATOR(zepik_oci.=) (1e1) OR x.y "
         "OPERATOR(zepik_oci.=) (2)) and k OPERATOR(zepik_oci.<=) (-2.5) and (nvl(a, '0')) OPERATOR(zepik_oci.<>) (.5)"},
        {"update t set a = 10/4 where a + id = 1/3 and id = 1/3 + x and id > x/2",
         "update t set a = (10 OPERATOR(zepik_oci./) 4) where (a + id) OPERATOR(zepik_oci.=) (1 OPERATOR(zepik_oci./) "
         "3) and id = (1 OPERATOR(zepik_oci./) 3) + x and id > (x OPERATOR(zepik_oci./) 2)"},
    });
}

TEST(Comments, EndAtTheirFirstClose)
{
    expectTexts({
        {"select /* a /* b */ 1 from dual", "select /* a  * b */ 1 from dual"},
        {"select /* a/*/ 1 from dual", "select /* a */ 1 from dual"},
        {"select /*+ FIRST_ROWS */ 1 -- /* x\nfrom dual", "select /*+ FIRST_ROWS */ 1 -- /* x\nfrom dual"},
    });
    EXPECT_TRUE(translate("select /*+ FIRST_ROWS */ 1 from dual").firstRows);
}

TEST(Rowid, StableRowIdColumn)
{
    expectTexts({
        {"select statusosig.* ,statusosig.rowid from statusosig",
         "select statusosig.* ,statusosig.ora_rowid AS \"ROWID\" from statusosig"},
        {"select T.*, T.rowid rid from t T where rowid = :parROWID",
         "select T.*, T.ora_rowid rid from t T where ora_rowid = $1"},
        {"update t set \"ATRIBUT1\" = :\"NEW_ATRIBUT1\" where \"ROWID\" = :\"OLD_ROWID\"",
         "update t set \"atribut1\" = $1 where ora_rowid = $2"},
        // an inline view shows it under the name ROWID
        {"select * from (select t.*, t.rowid from t) where \"ROWID\" = :OLD_ROWID",
         "select * from (select t.*, t.ora_rowid AS \"ROWID\" from t) ora_sub1 where \"ROWID\" = $1"},
        // rows locked for writing bring their addresses, unshown
        {"SELECT c FROM t WHERE id = :id FOR UPDATE", "SELECT c, t.ora_rowid FROM t WHERE id = $1 FOR UPDATE"},
        {"select a.c, b.d from developer.t a, u b where a.id = b.id for update of a.c nowait",
         "select a.c, b.d, a.ora_rowid, b.ora_rowid from developer.t a, u b where a.id = b.id for update of a nowait"},
        {"select c from t, (select 1 x from dual) v for update",
         "select c from t, (select 1 x from dual) v for update"},
    });
}

// Numbered before the order; the rows limited before they are sorted, grouped or counted.
TEST(Rownum, NumbersTheRowsAsTheyComeAndLimitsThem)
{
    expectTexts({
        {"select rownum, x from t where rownum <= 5 order by x desc",
         "select row_number() over () AS rownum, x from (SELECT * FROM t LIMIT 5) t order by x desc"},
        {"select count(*) from developer.t a where a.x = 1 and (rownum < 3) group by a.y",
         "select count(*) from (SELECT * FROM developer.t a WHERE a.x = '1' LIMIT 2) a group by a.y"},
        {"select * from (select x from t order by x) where rownum = 1 and 2 >= rownum",
         "select * from (SELECT * FROM (select x from t order by x) ora_sub1 LIMIT least(1, 2)) ora_sub1 "},
        {"select round(rownum/2), mod(rownum, 2) m from t order by rownum desc",
         "select round((row_number() over () OPERATOR(zepik_oci./) 2)), mod(row_number() over (), 2) m from t order "
         "by row_number() over () desc"},
        // a join is limited at its end, its first rows put first
        {"select a.x from a, b where a.id = b.id and rownum <= :n order by 1",
         "select a.x from a, b WHERE a.id = b.id order by row_number() over () > greatest(floor(CAST($1 AS numeric)), "
         "0), 1 LIMIT greatest(floor(CAST($1 AS numeric)), 0) "},
        {"select a.x from a, b where rownum < 3", "select a.x from a, b  LIMIT 2 "},
    });
    // what it cannot place it refuses, naming it
    for (const char *sql : {"select count(*) from a, b where rownum <= 5",
                            "select x from t where rownum > 1 or rownum = 2", "update t set a = 1 where rownum <= 3"}) {
        const auto t = translate(sql);
        EXPECT_EQ(t.refusal, oci::Ora::Unimplemented) << sql;
        EXPECT_NE(t.refused.find("ROWNUM"), std::string::npos) << sql;
        EXPECT_TRUE(t.statements.empty()) << sql;
    }
}

// FOR UPDATE WAIT n: the client waits so many seconds for each row lock.
TEST(ForUpdate, WaitGivesTheSecondsToWait)
{
    const struct {
        const char *oracle;
        const char *postgres;
        std::optional<unsigned> seconds;
    } cases[] = {
        {"select c from t where id = :id for update wait 5", "select c, t.ora_rowid from t where id = $1 for update ",
         5},
        {"select a.c from t a for update of a.c wait 0", "select a.c, a.ora_rowid from t a for update of a", 0},
        {"select c from t for update wait 99999999999", "select c, t.ora_rowid from t for update ", 2147483},
        {"select c from t for update nowait", "select c, t.ora_rowid from t for update nowait", std::nullopt},
        // not seconds as Oracle writes them: the server refuses it
        {"select c from t for update wait 1.5", "select c, t.ora_rowid from t for update wait 1.5", std::nullopt},
        {"select wait from t where wait = 5", "select wait from t where wait = '5'", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto t = translate(c.oracle);
        ASSERT_EQ(t.statements.size(), 1u) << c.oracle;
        EXPECT_EQ(t.statements[0], c.postgres) << c.oracle;
        EXPECT_EQ(t.lockWait, c.seconds) << c.oracle;
    }
}

TEST(Subqueries, InFromGetAnAlias)
{
    expectTexts({
        {"select count(*) from (\nselect T.*, T.rowid from trajanje_osiguranja T\n)",
         "select count(*) from (\nselect T.*, T.ora_rowid AS \"ROWID\" from trajanje_osiguranja T\n) ora_sub1"},
        {"select * from (select 1 from dual) x, (select 2 from dual)",
         "select * from (select 1 from dual) x, (select 2 from dual) ora_sub1"},
        // a DECODE's CASE is a select item, its FROM none of the select's
        {"select decode(x, 1, 'jedan', 'ostalo') from (select 2 x from dual) where rownum <= 1",
         "select CASE WHEN (x) IS NOT DISTINCT FROM ('1') THEN 'jedan' ELSE 'ostalo' END from (SELECT * FROM (select "
         "2 x from dual) ora_sub1 LIMIT 1) ora_sub1 "},
    });
}

// A sequence a statement steps and names more than once steps once for a row: each of its
// NEXTVALs and CURRVALs is the value of that row.
TEST(Sequences, NextvalAndCurrval)
{
    expectTexts({
        {"select S_DOKUMENTI.NEXTVAL from dual", "select nextval('s_dokumenti') from dual"},
        {"select developer.s_x.currval from dual", "select currval('developer.s_x') from dual"},
        {"insert into t (id, a) select s_t.nextval, a from u", "insert into t (id, a) select nextval('s_t'), a from u"},
        {"select s.nextval, s.nextval, s.currval, u.currval, v.nextval from dual",
         "select zepik_oci.nextval('s'), zepik_oci.nextval('s'), zepik_oci.nextval('s'), currval('u'), nextval('v') "
         "from dual"},
        {"select s.currval, nvl(developer.s.nextval, 0), developer.s.currval from dual",
         "select currval('s'), nvl(zepik_oci.nextval('developer.s'), '0'), zepik_oci.nextval('developer.s') from dual"},
        {"insert into t values (s.nextval, 'x' || s.currval)",
         "insert into t values (zepik_oci.nextval('s'), 'x' || zepik_oci.ora_text(zepik_oci.nextval('s')))"},
        {"update t set a = s.nextval, b = s.nextval where c = 1",
         "update t set a = zepik_oci.nextval('s'), b = zepik_oci.nextval('s') where c = '1'"},
    });
}

// Oracle's set operators are of one rank, taken left to right.
TEST(SetOperators, TakenFromLeftToRight)
{
    expectTexts({
        {"select 'b' from dual union select 'a' from dual intersect select 'a' from dual",
         "(select 'b' from dual union select 'a' from dual) intersect select 'a' from dual"},
        {"(select a from t) union all select b from u intersect select c from v minus select d from w intersect "
         "select e from x order by 1",
         "(((select a from t) union all select b from u) intersect select c from v EXCEPT select d from w) intersect "
         "select e from x order by 1"},
        {"select * from t where a in (select a from u union select b from v intersect select c from w)",
         "select * from t where a in ((select a from u union select b from v) intersect select c from w)"},
        {"insert into t select a from u minus select b from v intersect select c from w",
         "insert into t (select a from u EXCEPT select b from v) intersect select c from w"},
        // INTERSECT first binds as PostgreSQL binds it
        {"select a from t intersect select b from u union select c from v",
         "select a from t intersect select b from u union select c from v"},
    });
}

// An aggregate of aggregates over a GROUP BY is one over the groups' values.
TEST(NestedAggregates, AggregateTheGroupsValues)
{
    expectTexts({
        {"select max(avg(n)) from t group by g",
         "select max(ora_nest1) FROM (SELECT (sum(n) OPERATOR(zepik_oci./) count(n)) ora_nest1 from t group by g) "
         "ora_nest "},
        {"select count(distinct max(x)), 'Ukupno: ' || sum(count(*)) * 2 from t where a = 1 group by g having "
         "count(*) > 1 order by g",
         "select count(distinct ora_nest1), 'Ukupno: ' || zepik_oci.ora_text(sum(ora_nest2) * 2) FROM (SELECT max(x) "
         "ora_nest1, count(*) ora_nest2 from t where a = '1' group by g having count(*) > '1') ora_nest "},
        {"select min(sum(x)) from t group by g union select 1 from dual order by 1",
         "select min(ora_nest1) FROM (SELECT sum(x) ora_nest1 from t group by g) ora_nest union select 1 from dual "
         "order by 1"},
        // without a GROUP BY, or over an analytic window, as written
        {"select max(avg(n)) from t", "select max((sum(n) OPERATOR(zepik_oci./) count(n))) from t"},
        {"select g, sum(sum(n)) over () from t group by g", "select g, sum(sum(n)) over () from t group by g"},
    });
}

TEST(InlineViewWrites, GoToTheBaseTable)
{
    const char *view = "(select lij_atcid || '  ' ||  lij_id as id, lijekovi.*, lijekovi.rowid from lijekovi "
                       "where length(lij_atcid) = 7 and substr(lij_atcid, 1,5) = :ParamNivo3)";
    // The computed ID is no column of the table: its term is left out; the view's condition too.
    auto t = translate(std::string("update ") + view +
                       "\nset \"LIJ_NAZIVZ\" = :\"NEW_LIJ_NAZIVZ\"\nwhere \"ID\" = :\"OLD_ID\" and "
                       "\"LIJ_NAZIVZ\" = :\"OLD_LIJ_NAZIVZ\" and \"ROWID\" = :\"OLD_ROWID\"");
    ASSERT_EQ(t.statements.size(), 1u);
    EXPECT_EQ(t.statements[0],
              "update lijekovi SET \"lij_nazivz\" = $1\nWHERE \"lij_nazivz\" = $2 AND ora_rowid = $3\n");
    // The binds left out can still be bound: they come after those the text uses.
    EXPECT_EQ(t.params, (Strings{"NEW_LIJ_NAZIVZ", "OLD_LIJ_NAZIVZ", "OLD_ROWID", "PARAMNIVO3", "OLD_ID"}));
    EXPECT_EQ(t.occurrences, (std::vector<int>{4, 1, 5, 2, 3}));

    t = translate(std::string("delete from ") + view + "\nwhere \"ROWID\" = :\"OLD_ROWID\"");
    EXPECT_EQ(t.statements.at(0), "delete from lijekovi WHERE ora_rowid = $1\n");

    // Aliased columns map back; the inserted row's id comes back through RETURNING.
    const std::string joined = "(select O.OBV_ID as SIFRA, O.OBV_NAZIV, Z.ZIP_KOD, O.rowid from obveznici O, zip Z "
                               "where O.zip_id = Z.zip_id (+))";
    t = translate("insert into " + joined +
                  "\n(\"SIFRA\", \"OBV_NAZIV\")\n"
                  "values (:\"NEW_SIFRA\", :\"NEW_OBV_NAZIV\")\nreturning \"ROWID\" into :\"NEW_ROWID\"");
    EXPECT_EQ(t.statements.at(0), "insert into obveznici (OBV_ID, OBV_NAZIV) VALUES ($1, $2)\nreturning ora_rowid ");
    EXPECT_EQ(t.params, (Strings{"NEW_SIFRA", "NEW_OBV_NAZIV"}));
    EXPECT_EQ(t.occurrences, (std::vector<int>{1, 2}));
    EXPECT_EQ(t.outParams, (Strings{"NEW_ROWID"}));

    // Writing a column of another table or a computed one is refused, as Oracle refuses it.
    t = translate("insert into " + joined + "\n(\"SIFRA\", \"ZIP_KOD\")\nvalues (:\"NEW_SIFRA\", :\"NEW_ZIP_KOD\")");
    EXPECT_EQ(t.refusal, oci::Ora::NotKeyPreserved);
    EXPECT_TRUE(t.statements.empty());
    t = translate(std::string("update ") + view + "\nset \"ID\" = :\"NEW_ID\"\nwhere \"ROWID\" = :\"OLD_ROWID\"");
    EXPECT_EQ(t.refusal, oci::Ora::VirtualColumn);
    EXPECT_TRUE(t.statements.empty());
}

TEST(Returning, IntoBindsBecomeOutParams)
{
    const auto t = translate("insert into t\n(\"A\")\nvalues (:\"NEW_A\")\nreturning \"ROWID\", \"L\" into "
                             ":\"NEW_ROWID\", :\"NEW_L\"");
    EXPECT_EQ(t.statements.at(0), "insert into t\n(\"a\")\nvalues ($1)\nreturning ora_rowid, \"l\" ");
    EXPECT_EQ(translate("update t set c = empty_clob() where a = :a returning c into :c").statements.at(0),
              "update t set c = empty_clob() where a = $1 returning c, ora_rowid ")
        << "a returned LOB comes with its row's address";
    EXPECT_EQ(t.params, (Strings{"NEW_A"}));
    EXPECT_EQ(t.occurrences, (std::vector<int>{1}));  // the out binds follow the inputs
    EXPECT_EQ(t.outParams, (Strings{"NEW_ROWID", "NEW_L"}));
}

// Rows stored by position: an INSERT without a column list tells where the list goes, one of a
// query whose select list has `*` (its own, an operand's of a set operator, in parentheses) and a
// CREATE TABLE ... AS of such a query tell the query; for the client, which reads the catalog.
// Anything else, `*` only in a query named by WITH, or a product, tells nothing.
TEST(RowsByPosition, TheInsertsTargetAndTheQueryWithAStarAreTold)
{
    const struct {
        const char *oracle;
        const char *table;   // nullptr: nothing told
        Strings columns;     // as the server keeps them
        const char *before;  // the text before the place of the column list, when none is named
        const char *query;
    } cases[] = {
        {"insert into t values (1, :b)", "t", {}, "insert into t", ""},
        {"INSERT INTO \"Tab\" VALUES (1) RETURNING rowid INTO :r", "\"Tab\"", {}, "INSERT INTO \"Tab\"", ""},
        {"insert into developer.t select * from t1 where rownum <= 2",
         "developer.t",
         {},
         "insert into developer.t",
         "select * from (SELECT * FROM t1 LIMIT 2) t1"},
        {"insert into t (select x.*, :a from t1 x)", "t", {}, "insert into t", "(select x.*, $1 from t1 x)"},
        {"insert into developer . t ( select a from u )", "developer . t", {}, "insert into developer . t", ""},
        {"insert into t (a, \"Bb\", \"C\") select * from t1", "t", {"a", "Bb", "c"}, "", "select * from t1"},
        {"insert into t select a from t1 union select * from t2 order by 1",
         "t",
         {},
         "insert into t",
         "select a from t1 union select * from t2 order by 1"},
        {"insert into t (a) (select a from t1) union all (select u.* from u)",
         "t",
         {"a"},
         "",
         "(select a from t1) union all (select u.* from u)"},
        {"insert into t with w as (select * from u) select a from w", "t", {}, "insert into t", ""},
        {"create table x (p, q) as select * from t", "", {}, "", "select * from t"},
        {"create table x as (select t.* from t)", "", {}, "", "(select t.* from t)"},
        {"insert into t (a) values (1)", nullptr},
        {"insert into t (a, b) select a*b, count(*) from t1", nullptr},
        {"insert into t (a) with w as (select * from u) select a from w", nullptr},
        {"insert into t x values (1)", nullptr},
        {"create table x as select a from t", nullptr},
        {"create table x (a number)", nullptr},
        {"select * from t", nullptr},
        {"update t set a = (select count(*) from u)", nullptr},
    };
    for (const auto &c : cases) {
        const auto t = translate(c.oracle);
        ASSERT_EQ(t.statements.size(), 1u) << c.oracle;
        EXPECT_EQ(t.fill.has_value(), c.table != nullptr) << c.oracle;
        if (!t.fill || !c.table)
            continue;
        const std::string &text = t.statements[0];
        ASSERT_EQ(t.fill->targets.size(), *c.table ? 1u : 0u) << c.oracle;
        if (*c.table) {
            const auto &target = t.fill->targets[0];
            EXPECT_EQ(target.table, c.table) << c.oracle;
            EXPECT_EQ(target.columns, c.columns) << c.oracle;
            if (c.columns.empty()) {
                EXPECT_EQ(text.substr(0, target.columnsAt), c.before) << c.oracle;
            }
        }
        EXPECT_EQ(text.substr(t.fill->queryBegin, t.fill->queryEnd - t.fill->queryBegin), c.query) << c.oracle;
    }
}

// A multi-table INSERT as one statement of several INSERTs over its query, each INTO by its WHEN,
// and a MERGE's insert without a column list: each target that stores by position tells where
// its column list goes, the query that selects `*` its place, none within it.
TEST(RowsByPosition, EachTargetOfAMultiTableInsertOrAMergeIsTold)
{
    const struct {
        const char *oracle, *postgres;
        Strings targets;  // table(its columns), or table@the text that ends where its column list goes
        const char *query;
    } cases[] = {
        {"insert all into t1 (a, b) values (x, :p) into t2 into developer.t3 values (y) select x, y from s",
         "WITH ora_rows AS MATERIALIZED (select x, y from s), "
         "ora_into1 AS (INSERT INTO t1 (a, b) SELECT x, $1 FROM ora_rows RETURNING 1), "
         "ora_into2 AS (INSERT INTO t2 SELECT ora_rows.* FROM ora_rows RETURNING 1), "
         "ora_into3 AS (INSERT INTO developer.t3 SELECT y FROM ora_rows RETURNING 1) "
         "SELECT FROM ora_into1 UNION ALL SELECT FROM ora_into2 UNION ALL SELECT FROM ora_into3",
         {"t1(a,b)", "t2@INSERT INTO t2", "developer.t3@INSERT INTO developer.t3"},
         ""},
        {"insert first when x > 1 then into t1 values (x) into t2 (a) values (x) else into t3 select * from s",
         "WITH ora_rows AS MATERIALIZED (select * from s), "
         "ora_into1 AS (INSERT INTO t1 SELECT x FROM ora_rows WHERE (x > '1') RETURNING 1), "
         "ora_into2 AS (INSERT INTO t2 (a) SELECT x FROM ora_rows WHERE (x > '1') RETURNING 1), "
         "ora_into3 AS (INSERT INTO t3 SELECT ora_rows.* FROM ora_rows WHERE (x > '1') IS NOT TRUE RETURNING 1) "
         "SELECT FROM ora_into1 UNION ALL SELECT FROM ora_into2 UNION ALL SELECT FROM ora_into3",
         {"t1@INSERT INTO t1", "t2(a)", "t3@INSERT INTO t3"},
         "select * from s"},
        {"insert all when a = 1 then into t1 when b = 2 then into t2 values (b) else into t3 values (c) "
         "(select a, b, c from s)",
         "WITH ora_rows AS MATERIALIZED ((select a, b, c from s)), "
         "ora_into1 AS (INSERT INTO t1 SELECT ora_rows.* FROM ora_rows WHERE (a = '1') RETURNING 1), "
         "ora_into2 AS (INSERT INTO t2 SELECT b FROM ora_rows WHERE (b = '2') RETURNING 1), "
         "ora_into3 AS (INSERT INTO t3 SELECT c FROM ora_rows WHERE (a = '1') IS NOT TRUE AND (b = '2') IS NOT "
         "TRUE RETURNING 1) SELECT FROM ora_into1 UNION ALL SELECT FROM ora_into2 UNION ALL SELECT FROM ora_into3",
         {"t1@INTO t1", "t2@INTO t2", "t3@INTO t3"},
         ""},
        {"merge into t x using s on (x.a = s.a) when matched then update set x.b = s.b, c = 1 "
         "when not matched then insert values (s.a, s.b)",
         "merge into t x using s on (x.a = s.a) when matched then update set b = s.b, c = 1 "
         "when not matched then insert values (s.a, s.b)",
         {"t@when not matched then insert"},
         ""},
        {"merge into t using s on (t.a = s.a) when not matched then insert (t.a, b) values (s.a, s.b)",
         "merge into t using s on (t.a = s.a) when not matched then insert (a, b) values (s.a, s.b)",
         {},
         ""},
    };
    for (const auto &c : cases) {
        const auto t = translate(c.oracle);
        ASSERT_EQ(t.statements.size(), 1u) << c.oracle;
        const std::string &text = t.statements[0];
        EXPECT_EQ(text, c.postgres) << c.oracle;
        EXPECT_EQ(t.fill.has_value(), !c.targets.empty()) << c.oracle;
        if (!t.fill)
            continue;
        ASSERT_EQ(t.fill->targets.size(), c.targets.size()) << c.oracle;
        for (size_t k = 0; k < c.targets.size(); ++k) {
            const auto &target = t.fill->targets[k];
            std::string told = target.table;
            const std::string_view expected = c.targets[k];
            if (target.columns.empty()) {
                const size_t suffix = expected.size() - expected.find('@') - 1;
                told += "@" + text.substr(target.columnsAt - std::min(suffix, target.columnsAt), suffix);
            } else {
                for (const auto &column : target.columns)
                    told += (&column == &target.columns[0] ? "(" : ",") + column;
                told += ")";
            }
            EXPECT_EQ(told, expected) << c.oracle;
        }
        EXPECT_EQ(text.substr(t.fill->queryBegin, t.fill->queryEnd - t.fill->queryBegin), c.query) << c.oracle;
    }
}

// MERGE never sets a column its ON condition reads, named through the target or alone.
TEST(Refusals, MergeSettingAColumnOnReads)
{
    for (const char *sql :
         {"merge into t x using s on (x.a = s.a) when matched then update set x.a = 1",
          "merge into t using s on (t.a = s.a and b = 1) when matched then update set c = 1, b = 2"}) {
        const auto t = translate(sql);
        EXPECT_EQ(t.refusal, oci::Ora::OnClauseColumnUpdated) << sql;
        EXPECT_TRUE(t.statements.empty()) << sql;
    }
    EXPECT_EQ(translate("merge into t x using s on (x.a = s.a) when matched then update set x.b = s.a").refusal,
              std::nullopt);
}

namespace {

// name=bind of each argument of a call.
Strings argumentsOf(const Translation &t)
{
    Strings out;
    for (const auto &a : t.arguments)
        out.push_back(a.name + "=" + a.bind);
    return out;
}

}  // namespace

TEST(Blocks, CallRefreshAndTransactionModes)
{
    auto t = translate("begin DEVELOPER.ZADUZENJE; end;");
    EXPECT_EQ(t.kind, StatementKind::PlSqlBlock);
    EXPECT_EQ(t.statements, (Strings{"CALL DEVELOPER.ZADUZENJE()"}));

    t = translate("begin\nDEVELOPER.PROMJENA(:GODINA, :IZNOS);\nend;");
    EXPECT_EQ(t.statements, (Strings{"CALL DEVELOPER.PROMJENA($1, $2)"}));
    EXPECT_EQ(t.params, (Strings{"GODINA", "IZNOS"}));
    EXPECT_TRUE(t.outParams.empty()) << "which arguments come back only the catalog knows";
    EXPECT_EQ(t.procedure, "DEVELOPER.PROMJENA");
    EXPECT_EQ(argumentsOf(t), (Strings{"=GODINA", "=IZNOS"}));

    t = translate("begin \"DEVELOPER\".promjena(2024, p_iznos => :IZNOS, \"P_Broj\" => :b + 1); end;");
    EXPECT_EQ(t.statements, (Strings{"CALL \"developer\".promjena(2024, p_iznos => $1, \"P_Broj\" => $2 + 1)"}));
    EXPECT_EQ(t.procedure, "\"developer\".promjena");
    EXPECT_EQ(argumentsOf(t), (Strings{"=", "p_iznos=IZNOS", "P_Broj="}));

    t = translate("begin\n:RESULT := DEVELOPER.SALDO(:OBV);\nend;");
    EXPECT_EQ(t.statements, (Strings{"SELECT DEVELOPER.SALDO($1)"}));
    EXPECT_EQ(t.params, (Strings{"OBV"}));
    EXPECT_EQ(t.outParams, (Strings{"RESULT"}));

    t = translate(
        "begin\nselect \"A\", \"ROWID\" into :NEW_A, :NEW_ROWID\nfrom T\nwhere \"ROWID\" = :OLD_ROWID\n;\nend;");
    EXPECT_EQ(t.statements, (Strings{"select \"a\", ora_rowid AS \"ROWID\" from T\nwhere ora_rowid = $1"}));
    EXPECT_EQ(t.params, (Strings{"OLD_ROWID"}));
    EXPECT_EQ(t.occurrences, (std::vector<int>{1}));
    EXPECT_EQ(t.outParams, (Strings{"NEW_A", "NEW_ROWID"}));

    for (auto ignored : {"begin    dbms_transaction.begin_discrete_transaction; exception when "
                         "dbms_transaction.DISCRETE_TRANSACTION_FAILED then    dbms_transaction.read_write; end;",
                         "set transaction use rollback segment RBS1"}) {
        t = translate(ignored);
        EXPECT_TRUE(t.statements.empty()) << ignored;
        EXPECT_FALSE(t.refusal) << ignored;
    }
    t = translate("BEGIN zaduzenje; END zaduzenje;");
    EXPECT_EQ(t.statements, (Strings{"CALL zaduzenje()"}));
    // A block it does not know goes to the server as written; so does one with more after it.
    for (auto sql : {"declare x number; begin x := 1; end;", "begin p; end; drop table korisnici"}) {
        t = translate(sql);
        EXPECT_EQ(t.statements, (Strings{sql}));
    }
}

// The blocks the data-access layer writes for a procedure's BOOLEAN arguments.
TEST(Blocks, BooleanVariablesGoIntoTheCallAndComeBackIntoBinds)
{
    auto t = translate("declare\nv0 boolean;\nv1 boolean;\nv2 boolean;\nbegin\n"
                       "if :A is null then v0 := null; else v0 := (:A = 1); end if;\n"
                       "v1 := :B is null;\n"
                       "DEVELOPER.P(v0, v1, :NOTE, p_out => v2);\n"
                       "if v1 is null then :B := null; elsif v1 then :B := -1; else :B := 0; end if;\n"
                       "if v2 is null then :C := null; elsif v2 then :C := 'D''a'; else :C := 'N'; end if;\n"
                       "end;");
    EXPECT_FALSE(t.refusal);
    // typed where they first occur: the server types a CALL's placeholders no later
    EXPECT_EQ(t.statements,
              (Strings{"CALL DEVELOPER.P((CASE WHEN CAST($1 AS numeric) is null THEN null ELSE (CAST($2 AS numeric) = "
                       "'1') END), (CAST($3 AS text) is null), $4, p_out => NULL)"}));
    EXPECT_EQ(t.params, (Strings{"A", "A", "B", "NOTE", "C"})) << "C is only told";
    EXPECT_EQ(argumentsOf(t), (Strings{"=", "=B", "=NOTE", "p_out=C"}));
    ASSERT_EQ(t.booleanOuts.size(), 2u);
    const auto &b = t.booleanOuts.at("B");
    EXPECT_EQ(b.whenTrue.value, "-1");
    EXPECT_FALSE(b.whenTrue.text);
    const auto &c = t.booleanOuts.at("C");
    EXPECT_EQ(c.whenTrue.value, "D'a");
    EXPECT_TRUE(c.whenTrue.text);
    EXPECT_EQ(c.whenFalse.value, "N");

    t = translate("declare\nv0 boolean;\nbegin\nv0 := DEVELOPER.F(:N);\n"
                  "if v0 is null then :RESULT := null; elsif v0 then :RESULT := 1; else :RESULT := 0; end if;\nend;");
    EXPECT_EQ(t.statements, (Strings{"SELECT DEVELOPER.F($1)"}));
    EXPECT_EQ(t.outParams, (Strings{"RESULT"}));
    EXPECT_EQ(t.booleanOuts.at("RESULT").whenFalse.value, "0");

    // what else a block declares or does with its variables goes to the server as written
    expectTexts({{"declare v0 PAKET.T_OSOBA; begin v0.ID := :OSOBA$ID; PAKET.P(v0); end;",
                  "declare v0 PAKET.T_OSOBA; begin v0.ID := $1; PAKET.P(v0); end;"},
                 {"declare v0 boolean; begin P(v0); :B := v0; end;", "declare v0 boolean; begin P(v0); $1 := v0; end;"},
                 {"declare v0 boolean; begin v0 := true; P(not v0); end;",
                  "declare v0 boolean; begin v0 := true; P(not v0); end;"}});
}

TEST(OneStatement, SecondStatementIsRefused)
{
    auto t = translate("select * from t; drop table korisnici");
    EXPECT_EQ(t.refusal, oci::Ora::InvalidCharacter);
    EXPECT_TRUE(t.statements.empty());
    t = translate("select * from t;");
    EXPECT_EQ(t.statements, (Strings{"select * from t"}));
}

TEST(UnsafeText, IsRefusedBeforeAnyRuleRuns)
{
    // The server reads statement text up to a NUL: the WHERE clause would be lost.
    const std::string nul("DELETE FROM t \0WHERE id = 5", 27);
    auto t = translate(nul);
    EXPECT_EQ(t.refusal, oci::Ora::InvalidCharacter);
    EXPECT_TRUE(t.statements.empty());
    t = translate(std::string("CREATE USER x IDENTIFIED BY a\0b", 31));
    EXPECT_EQ(t.refusal, oci::Ora::InvalidCharacter);

    auto nested = [](int depth) {
        return "select " + std::string(static_cast<size_t>(depth), '(') + "1" +
               std::string(static_cast<size_t>(depth), ')') + " from dual";
    };
    t = translate(nested(255));
    EXPECT_FALSE(t.refusal);
    EXPECT_EQ(t.statements, (Strings{nested(255)}));
    for (int depth : {256, 30000}) {
        t = translate(nested(depth));
        EXPECT_EQ(t.refusal, oci::Ora::NestedTooDeep) << depth;
        EXPECT_TRUE(t.statements.empty());
    }
    EXPECT_EQ(translate(std::string(30000, '(')).refusal, oci::Ora::NestedTooDeep) << "unbalanced as well";

    // A quoted name or string runs to its closing quote, or the rest of the text would be it.
    for (const char *sql :
         {"select 'abc from dual", "update t set a = 'x where b = 1", "select 'a''' || 'b from dual"}) {
        t = translate(sql);
        EXPECT_EQ(t.refusal, oci::Ora::UnterminatedString) << sql;
        EXPECT_TRUE(t.statements.empty()) << sql;
    }
    for (const char *sql : {"alter user x identified by \"ab'cd account unlock", "select \"A\"\" from dual",
                            "update t set a = :\"NEW_A where b = 1"}) {
        t = translate(sql);
        EXPECT_EQ(t.refusal, oci::Ora::MissingDoubleQuote) << sql;
        EXPECT_TRUE(t.statements.empty()) << sql;
        EXPECT_TRUE(t.password.empty()) << sql;
    }
    t = translate("select \"A\"\"\" from dual where x = '\"' /* \" */");
    EXPECT_FALSE(t.refusal) << "a doubled quote inside a name, a quote in a string or a comment";
}
