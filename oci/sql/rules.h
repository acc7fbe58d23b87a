#pragma once
// The rewrite rules of the translator, one family per source file. Each works on one nesting
// level of the statement tree unless it says otherwise.

#include "oci/sql/translate.h"
#include "oci/sql/tree.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ocisql {

// translate.cpp: every rule of a level, in their order
void rewriteLevel(Nodes &level);

// names.cpp
void foldQuotedNames(Nodes &level);      // "ATRIBUT1" -> "atribut1"
void rewriteSysdate(Nodes &level);       // SYSDATE -> oracle.sysdate()
void rewriteSetOperators(Nodes &level);  // MINUS -> EXCEPT
// whole statement: s.NEXTVAL -> nextval('s'); a sequence stepped and named more than once ->
// zepik_oci.nextval('s') for each
void rewriteSequences(Nodes &stmt);

// functions.cpp
void rewriteDecode(Nodes &level);           // DECODE -> CASE with NULL-safe equality
void rewriteOracleFunctions(Nodes &level);  // GREATEST, LEAST, REPLACE -> Oracle's own
void nullEmptyResults(Nodes &level);        // ltrim(a, 'x') -> NULLIF(ltrim(a, 'x'), '') AS ltrim
void rewriteToCharLiteral(Nodes &level);    // TO_CHAR('x') -> 'x', TO_CHAR(NULL) -> NULL
void typeNullArguments(Nodes &level);       // nvl(null, 1) -> nvl(CAST(NULL AS numeric), 1)
void mapCastTypes(Nodes &level);            // CAST(x AS NUMBER(5)) -> CAST(x AS numeric(5))
// count(distinct x) over (partition by p) -> zepik_oci.count_distinct(x) over (partition by p) AS count,
// max(distinct x) over () -> max(x) over (): a window that orders is left, and refused
void rewriteDistinctAnalytics(Nodes &level);
// greatest('10', 9) -> greatest('10', zepik_oci.ora_text(9)), nvl(v, 0) -> nvl(v, '0'): the other values
// of GREATEST, LEAST and NVL in the type of the first, as DECODE's results in that of the first result
void convertToFirstType(Nodes &level);

// literals.cpp
void nullEmptyStrings(Nodes &level);      // '' -> NULL
void quoteComparedNumbers(Nodes &level);  // col = 1 -> col = '1'
bool isNumberLiteral(const Nodes &piece);
bool isDecimalLiteral(const Node &n);     // 2.5, 2.0, 1e1, .5
bool isValueOperand(const Nodes &piece);  // a column, call or expression (no literal, bind, NULL)
Nodes quotedNumber(const Nodes &piece);
bool isComparison(const Node &n);                // = <> != < > <= >=
bool endsOperand(const Nodes &level, size_t i);  // the level's end, a comma, a keyword such as AND or THEN
bool assigns(const Nodes &level, size_t op);     // the "=" at `op` assigns in UPDATE's SET list

// division.cpp
void rewriteDivisions(Nodes &level);  // 2 * 3 / 4 -> (2 * 3 OPERATOR(zepik_oci./) 4)
void rewriteAverages(Nodes &level);   // avg(x) -> (sum(x) OPERATOR(zepik_oci./) count(x))

// comparisons.cpp
// id = (10 OPERATOR(zepik_oci./) 4) -> id OPERATOR(zepik_oci.=) (10 OPERATOR(zepik_oci./) 4),
// id < 2.5 -> id OPERATOR(zepik_oci.<) (2.5), id in (1.5, 2) -> (id OPERATOR(zepik_oci.=) (1.5) OR ...)
void rewriteQuotientComparisons(Nodes &level);
// Nodes [b, e) are a number made of quotients of constants and binds and of number literals, at
// least one of them a quotient or a decimal literal: 2.5, -1e1, (10 OPERATOR(zepik_oci./) 4) + 1.
bool isFractionNumber(const Nodes &level, size_t b, size_t e);
// whole statement: the binds alone on one side of a comparison, in an IN list or as a bound of
// BETWEEN (id = :x, id in (:a, :b), id between :a and :b) into t.comparedBinds
void markComparedBinds(const Nodes &stmt, Translation &t);

// binds.cpp: where the binds of the statement as written stand (their Token::place), which decides
// how each place is numbered and how its value is sent.
struct BindPlaces {
    std::set<int> typeless;     // read no type of their own: tested IS [NOT] NULL, a select item
    std::set<int> numbers;      // an operand of arithmetic or a sign, an argument of a number function
    std::map<int, int> sameAs;  // a place in an expression the query repeats: an earlier place of it

    // The first place of the expression that `place` is in (itself when none repeats it).
    int first(int place) const;
    void join(int a, int b);
};
// (whole statement): the binds whose own type decides how the server reads them (:x + 1, -:x,
// round(:x), to_char(:x, 'fm990.00'), greatest(:x, 10)) into t.numberBinds; the places of those
// where a text holding a number is read as that number (not GREATEST's) into places.numbers
void markNumberBinds(const Nodes &stmt, Translation &t, BindPlaces &places);
// whole statement: the places of the binds that read no type of their own where they stand, tested
// IS [NOT] NULL or a select item: the server types them from nothing there
void markTypelessPlaces(const Nodes &stmt, BindPlaces &places);
// whole statement: the places of a bind in an expression that a GROUP BY (or the ORDER BY of a
// DISTINCT select) repeats from elsewhere in its query, one with the other: the server groups by
// an expression only where it is the same, placeholders too
void markRepeatedExpressions(const Nodes &stmt, BindPlaces &places);

// concat.cpp
void concatOperandsAsText(Nodes &level);   // 'x' || n -> 'x' || zepik_oci.ora_text(n)
void concatArgumentsAsText(Nodes &level);  // CONCAT('x', n) -> CONCAT('x', zepik_oci.ora_text(n))

// outerjoin.cpp
void rewriteOuterJoins(Nodes &level);  // (+) -> LEFT JOIN

// rowid.cpp
void rewriteRowids(Nodes &level);    // T.rowid -> T.ora_rowid [AS "ROWID"]
void aliasSubqueries(Nodes &level);  // (select ...) -> (select ...) ora_sub1
// whole statement: select c from t for update -> select c, t.ora_rowid from t for update
void addLockedRowAddresses(Nodes &stmt);

// forupdate.cpp (whole statement): select a.c from t a for update of a.c -> ... for update of a;
// sets t.refusal when it cannot tell a column's table
void lockTablesOfColumns(Nodes &stmt, Translation &t);
// ... for update wait 5 -> ... for update, t.lockWait 5
void takeLockWait(Nodes &stmt, Translation &t);

// setoperators.cpp: a UNION b INTERSECT c -> (a UNION b) INTERSECT c
void groupSetOperators(Nodes &level);
// select '1' from dual union select 2 from dual -> select CAST('1' AS text) AS "?column?" ...: a
// string beside a value of its own type in another query is a text, which the server refuses to
// set beside a number or a date (ORA-01790), as Oracle does
void typeSetOperands(Nodes &level);

// nestedaggregates.cpp: select max(avg(n)) from t group by g ->
// select max(ora_nest1) FROM (SELECT avg(n) ora_nest1 from t group by g) ora_nest
void unnestAggregates(Nodes &level);

// rownum.cpp
void rewriteRownum(Nodes &level);  // select rownum, x from t -> select row_number() over () AS rownum, x from t
// from t where c and rownum <= 5 -> from (SELECT * FROM t WHERE c LIMIT 5) t
void limitRownum(Nodes &level);

// refusals.cpp (whole statement, rewritten): refuses what the translator could not place
// (CONNECT BY, SOUNDEX, ROWNUM > 1, ALTER SESSION) in t.refusal, and what Oracle refuses of it
// (DISTINCT over a window that orders, ORA-30487)
void refuseUnplaced(const Nodes &stmt, Translation &t);

// orderby.cpp
void dropOrderOfAggregates(Nodes &level);  // select count(*) from t order by a -> select count(*) from t
// select decode(x, 1, 'a') a from t order by nvl(a, 0) -> ... order by nvl((CASE ... END), 0): the
// expression translated as the select list's is
void resolveOrderAliases(Nodes &level);
// select distinct x a from t order by nvl(a, 0) -> select * from (select distinct x a from t) ora_ord order by ...
void orderDistinctOutside(Nodes &level);

// tables.cpp: the Oracle type at piece[type] as this schema's (NUMBER -> numeric, DATE ->
// oracle.date; CLOB and BLOB are domains of db/01_base_superuser.sql)
void mapType(Nodes &piece, size_t type);

// dml.cpp (whole statement)
void deleteWithFrom(Nodes &stmt);                      // delete t where ... -> delete FROM t where ...
void retargetInlineView(Nodes &stmt, Translation &t);  // update (select ... from T) -> update T
void rewriteReturningInto(Nodes &stmt, Translation &t);
void unqualifySetTargets(Nodes &stmt);  // update t x set x.a = 1 -> update t x set a = 1
// The names a statement's target table at `name` goes by: its own, and its alias if one follows
// that is not the word `clause` (SET, USING).
std::vector<std::string> targetNames(const Nodes &stmt, size_t name, std::string_view clause);
// The columns of a list (a = 1, x.b = 2, or a, x.b) without the qualifiers named: a = 1, b = 2.
Nodes unqualified(const Nodes &columns, const std::vector<std::string> &qualifiers);

// merge.cpp (whole statement): MERGE's target columns named through the target (set t.v = 1,
// insert (t.id)) named alone; a column the ON condition reads that UPDATE sets refused (ORA-38104)
void rewriteMerge(Nodes &stmt, Translation &t);

// multiinsert.cpp (whole statement): insert all into t1 ... into t2 ... select ... -> WITH ora_rows AS
// MATERIALIZED (select ...), ora_into1 AS (INSERT INTO t1 ... SELECT ... FROM ora_rows RETURNING 1), ...
// SELECT FROM ora_into1 UNION ALL ...; a sequence in it refused (ORA-02287 in its query)
void rewriteMultiTableInsert(Nodes &stmt, Translation &t);

// fill.cpp (whole statement, as written for the server): an INSERT (a multi-table one too), a
// MERGE or a CREATE TABLE ... AS that stores rows by position, or nothing
std::optional<TableFill> tableFill(const Tokens &text);

// plsql.cpp (whole statement): false when the block is not one the translator knows. A block's
// BOOLEAN variable the call sets is told into a bind: that bind, by the argument's place.
using ArgumentBinds = std::map<size_t, std::string>;
bool translateBlock(Nodes &stmt, Translation &t, ArgumentBinds &argumentBinds);
// A rewritten CALL: the procedure's name and its arguments.
void describeCall(const Nodes &stmt, Translation &t, const ArgumentBinds &argumentBinds);

}  // namespace ocisql
