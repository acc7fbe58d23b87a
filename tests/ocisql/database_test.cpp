// The translated texts on the real server: the statements of the program's data modules, run
// against small fixture tables and the dictionary views.

#include "tests/ocisql/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ocisqltest;
using Strings = std::vector<std::string>;

// The (+) marks the table that may lack a matching row; the other table keeps all its rows, and
// the missing columns read as "<null>" through column().
TEST(OnServer, OuterJoinsOfThePickListsAndBrowses)
{
    // organisational units with their postal code; one has none
    auto r = run("select J.*, Z.ZIP_KOD \nfrom ORGJEDINICE J, ZIP Z\nwhere J.ZIP_ZIP_ID = Z.ZIP_ID (+)\n"
                 "order by J.ORGJED_ID");
    EXPECT_EQ(r.column("orgjed_id"), (Strings{"01", "02", "03"}));
    EXPECT_EQ(r.column("zip_kod"), (Strings{"71000", "<null>", "75000"}));
    // The count takes the joined rows, so the unit without a postal code counts too: 3, where an
    // inner join would give 2.
    r = run("select count(1) as brojslogova\nfrom ORGJEDINICE J, ZIP Z\nwhere J.ZIP_ZIP_ID = Z.ZIP_ID (+)");
    EXPECT_EQ(r.column("brojslogova"), (Strings{"3"}));
    r = run(
        "select TR.ZAVTR_ID, TR.ZAVTR_RACUN||'  ('||banke.ban_naziv||')' RACUN\nfrom ZAVTRANSRACUNI TR, banke\n"
        "where TR.BANKE_BAN_ID = banke.BAN_ID (+)\nand TR.ORGJEDINICE_ORGJED_ID = :parZAVID\norder by TR.SYSDATUM desc",
        {{"PARZAVID", "01"}});
    EXPECT_EQ(r.column("racun"), (Strings{"1610000  (Banka Jedan)"}));

    // insured persons with postal code, country and card, the cards joined on a two-blank line
    r = run("select O.*, Z.zip_kod, D.drz_kod_a3\nfrom osiguranici O, zip Z, drzave D, legitimacije L\n"
            "where O.zip_zip_id = Z.zip_id (+)\nand O.drzave_drz_id = D.drz_id (+)\n"
            "and O.osig_id  = L.osiguranici_osig_id (+)\nand O.osig_status not in ('3', '6')\norder by O.osig_id");
    // The card table gives no column to the result, but its join could drop a person without a
    // card or repeat one with several; each expected id appears once.
    EXPECT_EQ(r.column("osig_id"), (Strings{"1", "2"}));
    EXPECT_EQ(r.column("zip_kod"), (Strings{"71000", "<null>"}));
    EXPECT_EQ(r.column("drz_kod_a3"), (Strings{"BIH", "<null>"}));

    // payers: the municipality hangs on the postal code, which hangs on the payer
    r = run("select O.*, OPC.opc_id, D.drz_kod_a3\nfrom obveznici O, opcine OPC, zip Z, drzave  D\n"
            "where O.vrsteobv_vob_id <> 'IOS'\n      and O.zip_zip_id = Z.zip_id (+)\n"
            "      and Z.opcine_opc_id = OPC.opc_id (+)\n      and O.drzave_drz_id = D.drz_id (+)");
    // The query has no ORDER BY, so the rows go into a map keyed by the payer's id. The select
    // list ends with opc_id and drz_kod_a3 after O.*, which puts the municipality second from the
    // end however many columns the payer table has.
    std::map<std::string, std::string> municipality;
    for (const auto &row : r.rows)
        municipality[*row[0]] = row[r.columns.size() - 2].value_or("<null>");
    EXPECT_EQ(municipality, (std::map<std::string, std::string>{
                                {"4200000000001", "077"}, {"4200000000002", "<null>"}, {"4200000000003", "<null>"}}));

    // prescriptions: the medicine is joined on two columns
    r = run(
        "select r.rec_broj, z.zdru_naziv, r.lijekovi_atcid ||' '||r.lijekovi_lij_id lijek, lk.lij_nazivz nazlijeka\n"
        "from recepti r, zdrustanove z, lijekovi lk \n"
        "where r.zdrustanove_zdru_id = z.zdru_id (+) and (r.lijekovi_atcid = lk.lij_atcid (+)) and "
        "(r.lijekovi_lij_id = lk.lij_id (+))\norder by r.rec_broj");
    EXPECT_EQ(r.column("rec_broj"), (Strings{"R-1", "R-2", "R-3"}));
    // R-3 has an institution but no medicine, so the two outer joins work independently. Both
    // medicine conditions carry the (+) and form one join: a medicine has to match on both
    // columns.
    EXPECT_EQ(r.column("nazlijeka"), (Strings{"Paracetamol sirup", "<null>", "<null>"}));
    EXPECT_EQ(r.column("zdru_naziv"), (Strings{"Apoteka", "<null>", "Apoteka"}));

    // the query wizard's generated text, with its outer join
    r = run("SELECT\n      J.ORGJED_ID AS \"ORGJED_ID\",\n      Z.ZIP_KOD AS \"ZIP_KOD\"\nFROM\n      ORGJEDINICE J,\n"
            "      ZIP Z\nWHERE\n      (J.ZIP_ZIP_ID (+) = Z.ZIP_ID)\nORDER BY\n      \"ZIP_KOD\" ASC");
    // Here the (+) stands on the unit's side, so the postal codes are the rows kept. Unit 02,
    // which has no postal code, therefore disappears, unlike in the first query of this test.
    EXPECT_EQ(r.column("zip_kod"), (Strings{"71000", "75000"}));
    EXPECT_EQ(r.column("orgjed_id"), (Strings{"01", "03"}));
}

TEST(OnServer, CodeToNameLookups)
{
    // The language arrives as text and is compared with the number 2; any other value falls to the
    // last argument, the _b name. Binding :modrada as 1 makes the second half of the OR true,
    // which lets an inactive entry through.
    const std::string srodstvo =
        "select decode(:parJEZIK, 2, srodstva.sro_naziv_h, srodstva.sro_naziv_b) as sro_naziv\n"
        "from srodstva\nwhere sro_id = :parSROID\nand ((sro_status = '1')\n    or (1 = :modrada))";
    EXPECT_EQ(run(srodstvo, {{"PARJEZIK", "2"}, {"PARSROID", "1"}, {"MODRADA", "0"}}).column("sro_naziv"),
              (Strings{"Supruga H"}));
    EXPECT_EQ(run(srodstvo, {{"PARJEZIK", "1"}, {"PARSROID", "1"}, {"MODRADA", "0"}}).column("sro_naziv"),
              (Strings{"Supruga"}));
    // an inactive entry shows only for a stored row
    EXPECT_TRUE(run(srodstvo, {{"PARJEZIK", "1"}, {"PARSROID", "2"}, {"MODRADA", "0"}}).rows.empty());
    EXPECT_EQ(run(srodstvo, {{"PARJEZIK", "1"}, {"PARSROID", "2"}, {"MODRADA", "1"}}).column("sro_naziv"),
              (Strings{"Sin"}));
    // form B: a language other than 1 or 2 has no name
    const std::string osnova = "select decode(:parJEZIK, 1, osn_naziv_b, 2, osn_naziv_h) naziv\nfrom osnovezdro\n"
                               "where osn_id = :parOSNID\nand ((osn_status = '1')\n    or (1 = :modrada))";
    EXPECT_EQ(run(osnova, {{"PARJEZIK", "2"}, {"PAROSNID", "10"}, {"MODRADA", "1"}}).column("naziv"),
              (Strings{"Djelatnik"}));
    // This DECODE has no default argument, so language 3 matches neither pair and gives NULL. The
    // row itself is still returned.
    EXPECT_EQ(run(osnova, {{"PARJEZIK", "3"}, {"PAROSNID", "10"}, {"MODRADA", "1"}}).column("naziv"),
              (Strings{"<null>"}));
    // a status column compared with the number 1
    EXPECT_EQ(run("select ese_id, ese_opis_h, ese_opis_b, ese_skrn  from esencijalnost\n"
                  " where ((ese_status = 1) and (ese_id = :ParEseId)) ",
                  {{"PARESEID", "E"}})
                  .column("ese_skrn"),
              (Strings{"ES"}));
}

TEST(OnServer, CodeListQueryWritesThroughItsInlineView)
{
    // The text is used four ways below: run as it is, wrapped in a count, and put in brackets as
    // the target of writes and as the source of a read. It mixes a computed column, all the
    // table's columns and the row id, and has a bind and an ORDER BY of its own.
    const std::string query =
        "select lij_atcid || '  ' || lij_id as id, lijekovi.*  , lijekovi.rowid  \n"
        "from lijekovi  where \nlength(lij_atcid) = 7 \nand substr(lij_atcid, 1,5) = :ParamNivo3\n"
        "order by lij_atcid, lij_id";
    auto rows = run(query, {{"PARAMNIVO3", "N02BE"}});
    // The id is the code, two blanks and the number: 'N02BE01' and '00001' give 'N02BE01  00001'.
    // The assertion also guards the index 1 used on the next line.
    ASSERT_EQ(rows.column("id"), (Strings{"N02BE01  00001", "N02BE01  00002"}));
    // Row 1 is the second medicine, 00002, the one the update below addresses.
    const std::string rowid = rows.column("ROWID")[1];

    // the layer's record count wraps the text
    EXPECT_EQ(run("select count(*) from (\n" + query + "\n)", {{"PARAMNIVO3", "N02BE"}}).column("count"),
              (Strings{"2"}));

    // update and delete address the view; the computed ID is left out of the row's terms
    const std::string view = "(" + query + ")";
    // The binds are written as quoted names but supplied without the quotes. The view's own
    // :ParamNivo3 gets no value here, whereas the refresh block below, which really reads through
    // the view, supplies it.
    auto r = run("update " + view +
                     "\nset \"LIJ_NAZIVZ\" = :\"NEW_LIJ_NAZIVZ\"\nwhere \"ID\" = :\"OLD_ID\" and "
                     "\"LIJ_NAZIVZ\" = :\"OLD_LIJ_NAZIVZ\" and \"ROWID\" = :\"OLD_ROWID\"",
                 {{"NEW_LIJ_NAZIVZ", "Paracetamol 120 mg/5 ml"},
                  {"OLD_ID", "N02BE01  00002"},
                  {"OLD_LIJ_NAZIVZ", "Paracetamol sirup"},
                  {"OLD_ROWID", rowid}});
    // Reads the base table directly, so the change is proved to have reached it and not just the
    // view's text.
    EXPECT_EQ(run("select lij_nazivz from lijekovi where lij_id = '00002'").column("lij_nazivz"),
              (Strings{"Paracetamol 120 mg/5 ml"}));

    r = run(
        "insert into " + view +
            "\n(\"LIJ_ATCID\", \"LIJ_ID\", \"LIJ_NAZIVZ\")\n"
            "values (:\"NEW_LIJ_ATCID\", :\"NEW_LIJ_ID\", :\"NEW_LIJ_NAZIVZ\")\nreturning \"ROWID\" into :\"NEW_ROWID\"",
        {{"NEW_LIJ_ATCID", "N02BE01"}, {"NEW_LIJ_ID", "00003"}, {"NEW_LIJ_NAZIVZ", "Paracetamol čepić"}});
    ASSERT_EQ(r.rows.size(), 1u);
    // RETURNING ... INTO comes back as an ordinary result row, and outParams names the bind each
    // column belongs to. The caller needs both to put the new row id into NEW_ROWID.
    EXPECT_EQ(r.translation.outParams, (Strings{"NEW_ROWID"}));
    const std::string inserted = *r.rows[0][0];

    // the refresh block reads the row back by its id
    r = run("begin\nselect \"LIJ_NAZIVZ\", \"ROWID\" into :NEW_LIJ_NAZIVZ, :NEW_ROWID\nfrom " + view +
                "\nwhere \"ROWID\" = :OLD_ROWID\n;\nend;",
            {{"OLD_ROWID", inserted}, {"PARAMNIVO3", "N02BE"}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(*r.rows[0][0], "Paracetamol čepić");
    // The names follow the order of the INTO list, which is also the order of the columns in the
    // returned row; a caller pairs them by position.
    EXPECT_EQ(r.translation.outParams, (Strings{"NEW_LIJ_NAZIVZ", "NEW_ROWID"}));

    // Removes the inserted medicine by its row id, so the table is back to the two rows it had at
    // the start.
    run("delete from " + view + "\nwhere \"ROWID\" = :\"OLD_ROWID\"", {{"OLD_ROWID", inserted}});
    EXPECT_EQ(run("select count (*) as brojac from lijekovi").column("brojac"), (Strings{"2"}));
}

// Constructs the registration and payment windows write that PostgreSQL says otherwise: each
// statement runs, then the check reads what it did.
TEST(OnServer, RegistrationAndPaymentStatements)
{
    // A case with a check runs its statement and compares what the check then reads; a null check
    // means that the statement is itself the query. The order matters: the first case expects
    // person 2 to have no end date yet, and the second sets that date for both persons.
    const struct {
        const char *sql;
        std::map<std::string, std::optional<std::string>> binds;
        const char *check;
        Strings expected;
    } cases[] = {
        // the assignment names its column through the table's alias
        {"update trajanje_osiguranja t\nset t.tra_osig_krajosigdatum = :parKRAJOSIG, t.sysdatum=sysdate\n"
         "where t.osiguranici_osig_lice = :parOSIGID\nand upper(t.atribut2) = 'DA'",
         {{"PARKRAJOSIG", "2024-03-31 00:00:00"}, {"PAROSIGID", "1"}},
         "select osiguranici_osig_lice, tra_osig_krajosigdatum, sysdatum is not null as stamped "
         "from trajanje_osiguranja order by 1",
         {"1", "2024-03-31 00:00:00", "t", "2", "<null>", "f"}},
        // TRUNC of dates the client sends as text
        {"update trajanje_osiguranja\nset\ntra_osig_krajosigdatum = TRUNC(:kraj),\n"
         "tra_osig_odjavadatum = TRUNC(:datumpromjene)\nwhere osiguranici_nosiocosig = :nosioc",
         {{"KRAJ", "2024-04-15 13:45:10"}, {"DATUMPROMJENE", "2024-04-16 08:00:00"}, {"NOSIOC", "1"}},
         "select tra_osig_krajosigdatum, tra_osig_odjavadatum from trajanje_osiguranja order by osiguranici_osig_lice",
         {"2024-04-15 00:00:00", "2024-04-16 00:00:00", "2024-04-15 00:00:00", "2024-04-16 00:00:00"}},
        // ORDER BY an expression over select-list aliases: no period last, then the newest booking
        {"select ZAGL.izv_broj as brojizvoda,\nZAGL.sysdatum as datumknjizenja,\nSTAV.stav_periodod as periodod\n"
         "from izvod_head ZAGL, izvod_stavke STAV\nwhere STAV.izvod_head_izv_id = ZAGL.izv_id\n"
         "order by NVL(periodod, to_date('31.12.1899')) desc,\nNVL(datumknjizenja, to_date('31.12.1899')) desc",
         {},
         nullptr,
         {"I-1", "I-3", "I-2"}},
        // the same over distinct rows
        {"select distinct ZAGL.izv_broj as brojizvoda,\nSTAV.stav_periodod as periodod\n"
         "from izvod_head ZAGL, izvod_stavke STAV\nwhere STAV.izvod_head_izv_id = ZAGL.izv_id\n"
         "order by NVL(periodod, to_date('31.12.1899')) desc, NVL(brojizvoda, 'x')",
         {},
         nullptr,
         {"I-1", "I-3", "I-2"}},
    };
    for (const auto &c : cases) {
        const Result r = run(c.sql, c.binds);
        if (!c.check) {
            // Only the first column is compared, the statement number, since these two cases are
            // about the order of the rows.
            EXPECT_EQ(r.column(r.columns.at(0)), c.expected) << c.sql;
            continue;
        }
        // The check's rows are flattened into one list, row after row, to match the flat expected
        // list. Two rows of three columns, for example, give six entries: '1', its date, 't', then
        // '2', '<null>', 'f'.
        Strings got;
        for (const auto &row : run(c.check).rows)
            for (const auto &v : row)
                got.push_back(v.value_or("<null>"));
        EXPECT_EQ(got, c.expected) << c.sql;
    }
}

TEST(OnServer, SequencesAndStoredProcedures)
{
    // CURRVAL before any NEXTVAL stays an error (the layer then fetches NEXTVAL)
    EXPECT_EQ(session().run("select S_DOKUMENTI.CURRVAL from dual").sqlstate, "55000");
    // PostgreSQL keeps CURRVAL per session, so the three sequence queries have to share one
    // connection. The failed CURRVAL before this must not use up a number: the first NEXTVAL is
    // still 1.
    EXPECT_EQ(run("select S_DOKUMENTI.NEXTVAL from dual").column("nextval"), (Strings{"1"}));
    EXPECT_EQ(run("select S_DOKUMENTI.CURRVAL from dual").column("currval"), (Strings{"1"}));
    // Both SYSDATE calls in a statement have to give the same moment, and the difference has to be
    // a number of days, 0, not an interval.
    EXPECT_EQ(run("select SYSDATE - SYSDATE as d from DUAL").column("d"), (Strings{"0"}));

    auto r =
        run("begin\nSQLTR.ZADUZENJE(:P_GODINA, :P_IZNOS);\nend;", {{"P_GODINA", "2024"}, {"P_IZNOS", std::nullopt}});
    // Only the parameter that the procedure gives back forms a column. P_GODINA goes in and does
    // not return; P_IZNOS goes in as NULL and comes back as 20240 for the year 2024.
    EXPECT_EQ(r.columns, (Strings{"p_iznos"}));
    EXPECT_EQ(r.column("p_iznos"), (Strings{"20240"}));
    // A procedure without arguments is called without brackets and returns nothing, so its effect
    // is read from the table afterwards.
    run("begin SQLTR.OSVJEZI; end;");
    EXPECT_EQ(run("select zip_status from zip where zip_id = '2'").column("zip_status"), (Strings{"2"}));
    // the block of a discrete transaction has nothing to run
    EXPECT_TRUE(run("begin    dbms_transaction.begin_discrete_transaction; exception when "
                    "dbms_transaction.DISCRETE_TRANSACTION_FAILED then    dbms_transaction.read_write; end;")
                    .translation.statements.empty());
}

TEST(OnServer, CompatibilityFunctions)
{
    // The NLS text names the decimal sign first and the group sign second, hence 1.234.567,50.
    // GREATEST with a NULL gives NULL, where PostgreSQL's own would ignore it and give 1. SUBSTR
    // past the end gives NULL, not an empty string, and the TO_DATE around a date loses the time
    // 10:11.
    auto r = run("select nvl(null, 1) a, TO_CHAR('x') b, to_char(1234567.5, 'FM999G999G999G999G990D00', "
                 "'NLS_NUMERIC_CHARACTERS = '',.''') c, to_number('1,5') d, greatest(1, null) e, "
                 "substr('ab', 3, 1) f, to_date(to_date('06.05.2024 10:11', 'dd.mm.yyyy hh24:mi')) g from dual");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0], (std::vector<std::optional<std::string>>{"1", "x", "1.234.567,50", "1.5", std::nullopt,
                                                                  std::nullopt, "2024-05-06 00:00:00"}));
    // The binds are all NULL except the last, so the type of each NVL has to come from its other
    // argument: a number, a text, and in the third column another bind.
    r = run("select nvl(:a, 0) a, nvl(:b, 'x') b, nvl(:c, :d) c from dual",
            {{"A", std::nullopt}, {"B", std::nullopt}, {"C", std::nullopt}, {"D", "d"}});
    EXPECT_EQ(r.rows.at(0), (std::vector<std::optional<std::string>>{"0", "x", "d"}));
    // A NULL date is replaced by tomorrow, which passes the comparison, so rows with and without a
    // date both count.
    r = run("select count(*) n from zavtransracuni where NVL(sysdatum, SYSDATE+1) > SYSDATE - 100000");
    EXPECT_EQ(r.column("n"), (Strings{"2"}));
    // the layer's insert of a LOB column
    run("create table lobovi (c clob, b blob)");
    run("insert into lobovi (c, b) values (EMPTY_CLOB(), EMPTY_BLOB())");
    // The dictionary view has to report Oracle's type names, CLOB and BLOB, in place of the types
    // PostgreSQL stores the columns in.
    EXPECT_EQ(
        run("select data_type from all_tab_columns where table_name = 'LOBOVI' order by column_id").column("data_type"),
        (Strings{"CLOB", "BLOB"}));
}

TEST(OnServer, DictionaryQueriesRunUnchanged)
{
    // the wizard's table list and column list
    auto r = run("select table_name, comments\nfrom sys.all_tab_comments\nwhere owner = upper('DEVELOPER')\n"
                 "order by table_name");
    // the schema holds the application's tables too: look at this test's own
    Strings names, comments;
    for (size_t i = 0; i < r.rows.size(); ++i)
        if (r.column("table_name")[i].rfind("SQLTR_", 0) == 0) {
            names.push_back(r.column("table_name")[i]);
            comments.push_back(r.column("comments")[i]);
        }
    EXPECT_EQ(names, (Strings{"SQLTR_DIJETE", "SQLTR_RODITELJ"}));
    EXPECT_EQ(comments, (Strings{"<null>", "Roditelji"}));
    r = run("select COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, NULLABLE, COLUMN_ID\n"
            "from SYS.ALL_TAB_COLUMNS\nwhere TABLE_NAME = UPPER(:lparam)\norder by COLUMN_ID",
            {{"LPARAM", "sqltr_roditelj"}});
    EXPECT_EQ(r.column("column_name"), (Strings{"ROD_ID", "ROD_NAZIV", "IZNOS"}));
    EXPECT_EQ(r.column("data_type"), (Strings{"VARCHAR2", "VARCHAR2", "NUMBER"}));
    // For the text columns the length is the declared width; 22 is the length Oracle reports for a
    // NUMBER, whatever its precision. The precision itself, 12, stands in its own column and is
    // NULL for text.
    EXPECT_EQ(r.column("data_length"), (Strings{"10", "40", "22"}));
    EXPECT_EQ(r.column("data_precision"), (Strings{"<null>", "<null>", "12"}));
    EXPECT_EQ(r.column("nullable"), (Strings{"N", "N", "Y"}));
    EXPECT_EQ(r.column("column_id"), (Strings{"1", "2", "3"}));
    r = run("select * \nfrom sys.all_col_comments\nwhere table_name = :tparam\nand column_name = :kparam",
            {{"TPARAM", "SQLTR_RODITELJ"}, {"KPARAM", "ROD_NAZIV"}});
    EXPECT_EQ(r.column("comments"), (Strings{"Naziv roditelja"}));
    // The constraint view is joined to itself: C is the foreign key, R the key it refers to, and
    // CC supplies the column. The quoted aliases with a blank keep R's two names apart from C's.
    r = run("SELECT C.OWNER, C.TABLE_NAME, C.CONSTRAINT_NAME, C.R_CONSTRAINT_NAME, C.DELETE_RULE, CC.COLUMN_NAME, "
            "CC.POSITION, R.TABLE_NAME \"Ref Tab\", R.CONSTRAINT_NAME \"Ref Const\"\n"
            "FROM SYS.ALL_CONSTRAINTS C, SYS.ALL_CONS_COLUMNS CC, SYS.ALL_CONSTRAINTS R\n"
            "WHERE C.TABLE_NAME = :param AND CC.COLUMN_NAME = :kparam AND C.CONSTRAINT_TYPE = 'R'\n"
            "AND CC.OWNER = C.OWNER AND CC.CONSTRAINT_NAME = C.CONSTRAINT_NAME AND CC.TABLE_NAME = C.TABLE_NAME\n"
            "AND R.OWNER = C.R_OWNER AND R.CONSTRAINT_NAME = C.R_CONSTRAINT_NAME",
            {{"PARAM", "SQLTR_DIJETE"}, {"KPARAM", "RODITELJ_ROD_ID"}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0], (std::vector<std::optional<std::string>>{"DEVELOPER", "SQLTR_DIJETE", "SQLTR_DIJ_ROD_FK",
                                                                  "SQLTR_RODITELJ_PKEY", "NO ACTION", "RODITELJ_ROD_ID",
                                                                  "1", "SQLTR_RODITELJ", "SQLTR_RODITELJ_PKEY"}));

    // the key-change tool's key, column and reference queries
    r = run("SELECT CON.OWNER Own, CON.TABLE_NAME Tab, CON.CONSTRAINT_NAME Con, COL.COLUMN_NAME Col\n"
            "FROM   SYS.ALL_CONS_COLUMNS COL, SYS.ALL_CONSTRAINTS CON\nWHERE  CON.TABLE_NAME = UPPER(:IMETABELE)\n"
            "AND    CON.CONSTRAINT_TYPE IN ('P', 'U')\nAND    COL.OWNER = CON.OWNER\n"
            "AND    COL.TABLE_NAME = CON.TABLE_NAME\nAND    COL.CONSTRAINT_NAME = CON.CONSTRAINT_NAME",
            {{"IMETABELE", "sqltr_roditelj"}});
    EXPECT_EQ(r.column("col"), (Strings{"ROD_ID"}));
    EXPECT_EQ(r.column("own"), (Strings{"DEVELOPER"}));
    r = run(
        "SELECT COL.OWNER Own, COL.TABLE_NAME Tab, COL.COLUMN_NAME Col, COL.DATA_TYPE Type, COL.DATA_LENGTH Length\n"
        "FROM SYS.ALL_TAB_COLUMNS COL\nWHERE COL.OWNER = UPPER(:OWNER)\nAND COL.TABLE_NAME = UPPER(:TABLE_NAME)\n"
        "AND COL.COLUMN_NAME = UPPER(:COLUMN_NAME)",
        {{"OWNER", "DEVELOPER"}, {"TABLE_NAME", "SQLTR_RODITELJ"}, {"COLUMN_NAME", "rod_id"}});
    EXPECT_EQ(r.column("length"), (Strings{"10"}));
    // CON is the key of the given table and CON1 the foreign key pointing at it. RefTab is
    // therefore the table that refers, not the one referred to: asking for SQLTR_RODITELJ gives
    // SQLTR_DIJETE.
    const std::string references =
        "SELECT CON.OWNER Own, CON.TABLE_NAME Tab, CON.CONSTRAINT_NAME Con, CON1.TABLE_NAME RefTab,\n"
        "       CON1.CONSTRAINT_NAME RefCon, CON1.STATUS Status, COL.COLUMN_NAME RefCol\n"
        "FROM   SYS.ALL_CONSTRAINTS CON, SYS.ALL_CONSTRAINTS CON1, SYS.ALL_CONS_COLUMNS COL\n"
        "WHERE ( CON.TABLE_NAME = UPPER(:IMETABELE)\nAND    CON.CONSTRAINT_TYPE IN ('P', 'U')\n"
        "AND    CON1.OWNER = CON.OWNER\nAND    CON1.R_CONSTRAINT_NAME = CON.CONSTRAINT_NAME\n"
        "AND    CON1.CONSTRAINT_TYPE = 'R'\nAND    COL.OWNER = CON1.OWNER\nAND    COL.TABLE_NAME = CON1.TABLE_NAME\n"
        "AND    COL.CONSTRAINT_NAME = CON1.CONSTRAINT_NAME)";
    r = run(references, {{"IMETABELE", "SQLTR_RODITELJ"}});
    EXPECT_EQ(r.column("reftab"), (Strings{"SQLTR_DIJETE"}));
    EXPECT_EQ(r.column("status"), (Strings{"ENABLED"}));
    EXPECT_EQ(r.column("refcol"), (Strings{"RODITELJ_ROD_ID"}));

    // the schema check and the catalog lists
    EXPECT_EQ(run("select table_name from all_tables where owner = 'DEVELOPER'  and table_name = 'SQLTR_RODITELJ'")
                  .column("table_name"),
              (Strings{"SQLTR_RODITELJ"}));
    r = run("SELECT OBJECT_NAME \nFROM ALL_OBJECTS \nWHERE OWNER = 'DEVELOPER' \nAND OBJECT_TYPE = 'TABLE'");
    auto tables = r.column("object_name");
    // rfind with start 0 returns 0 when the name begins with SQLTR_, which reads as false and
    // keeps it; another name gives npos, which reads as true and removes it.
    tables.erase(
        std::remove_if(tables.begin(), tables.end(), [](const std::string &t) { return t.rfind("SQLTR_", 0); }),
        tables.end());
    EXPECT_EQ(tables, (Strings{"SQLTR_RODITELJ", "SQLTR_DIJETE"}));
    const std::string system = " and owner not in ('SYS', 'SYSTEM')";
    // DECODE leaves out the owner's prefix for the current user's own objects and writes OWNER.
    // for the others. The empty string has to join as nothing and not turn the whole name into
    // NULL.
    r = run("select /*+ALL_ROWS*/ Decode(owner, USER, '', OWNER || '.') || OBJECT_NAME as object_name\n"
            "from all_objects\nwhere object_type in ('TABLE', 'VIEW') " +
            system +
            "\nunion all\n"
            "select /*+ALL_ROWS*/ Decode(owner, 'PUBLIC', '', USER, '', OWNER || '.') || SYNONYM_NAME as object_name\n"
            "from all_synonyms\nwhere (table_owner, table_name) in (\n\tselect owner, object_name\n\tfrom all_objects\n"
            "\twhere object_type in ('TABLE', 'VIEW')  " +
            system + "\n\t)\norder by 1");
    const auto objects = r.column("object_name");
    EXPECT_NE(std::find(objects.begin(), objects.end(), "DEVELOPER.SQLTR_RODITELJ"), objects.end());
    // O is NULL, so NVL falls back to the current user, and each bind is used more than once
    // though supplied once. SQLTR is no package of that user, so the point is that the query runs
    // and returns no row.
    r = run("select /*+ALL_ROWS*/ distinct object_name\nfrom (\nselect /*+PUSH_SUBQ*/ object_name\nfrom all_arguments\n"
            "where owner = nvl(:O, user) and package_name = :P\nunion all\nselect /*+PUSH_SUBQ*/ object_name\n"
            "from all_arguments\nwhere (owner, package_name) in (\nselect table_owner, table_name\nfrom all_synonyms\n"
            "where (owner in ('PUBLIC', user) or owner = :O) and\nsynonym_name = :P\n)\n)",
            {{"O", std::nullopt}, {"P", "SQLTR"}});
    EXPECT_TRUE(r.rows.empty());
    // what the runtime reads to describe a procedure
    r = run("select argument_name, position, sequence, data_level, data_type, in_out from all_arguments "
            "where owner = 'SQLTR' and object_name = 'ZADUZENJE' order by sequence");
    EXPECT_EQ(r.column("argument_name"), (Strings{"P_GODINA", "P_IZNOS"}));
    // The parameter given back is described as IN/OUT, which agrees with the call in
    // SequencesAndStoredProcedures, where P_IZNOS is both supplied and returned.
    EXPECT_EQ(r.column("in_out"), (Strings{"IN", "IN/OUT"}));
    EXPECT_EQ(r.column("data_type"), (Strings{"NUMBER", "NUMBER"}));
    r = run("select argument_name, position, sequence, data_type from all_arguments where object_name = 'OSVJEZI'");
    // A procedure without arguments still has one row: no name, position 1, sequence 0 and no
    // type. A reader can thus tell it from a procedure that does not exist, which has no row at
    // all.
    EXPECT_EQ(r.rows, (decltype(r.rows){{std::nullopt, "1", "0", std::nullopt}}));
}

// An integer or bigint key compared with a quotient, a whole one or not, with a constant or a
// bind, or with a decimal number, is looked up through its index, and gives the rows Oracle
// gives: a NULL key none, negated or not.
TEST(OnServer, AWholeKeyComparedWithAQuotientKeepsItsIndex)
{
    const std::string nines(131072, '9');  // the most numeric holds before the point
    // There are 101 rows: i runs from 1 to 101, b equals i up to 100 and is NULL in the last. With
    // sequential scans discouraged, the planner takes an index wherever the condition allows it,
    // even in so small a table. The setting belongs to the session that run() also uses.
    session().exec("create table sqltr_kljucevi (i integer primary key, b bigint unique); "
                   "insert into sqltr_kljucevi select g, g from generate_series(1, 100) g; "
                   "insert into sqltr_kljucevi values (101, null); analyze sqltr_kljucevi; set enable_seqscan = off");
    // Division is never cut to a whole number: 10/3 is 3.33, so b < 10/3 keeps 1, 2, 3 and i =
    // 10/3 finds nothing; 397/4 is 99.25, so i starts at 100. With x as 10, :x/4 is 2.5 and
    // matches no key in the IN list. The last cases go to the edges of bigint and past them, where
    // the bound does not fit the key's type and must not raise an error.
    const struct {
        std::string condition;
        Strings rows;
    } cases[] = {
        {"i = 10/2", {"5"}},
        {"i = 10/3", {}},
        {"b < 10/3", {"1", "2", "3"}},
        {"10/4 <= b and b <= 4", {"3", "4"}},
        {"i >= 397/4", {"100", "101"}},
        {"i = :x/2", {"5"}},
        {"b > :x/-1e30 and b < 2", {"1"}},
        {"i < 2.5", {"1", "2"}},
        {"b = 2.0", {"2"}},
        {"i in (1.5, 3, :x/4)", {"3"}},
        {"b >= 99.5 and i < 1e3", {"100"}},
        {"i > -1e30 and i <= 1e0", {"1"}},
        {"b > 9223372036854775807/1 or b < -9223372036854775808/1 or b >= 9223372036854775806.5", {}},
        {"b = " + nines + ".5 or b > " + nines + ".5 or i < -" + nines + ".5", {}},
        {"i < " + nines + ".5 and i > -" + nines + ".5 and b <= 1", {"1"}},
    };
    // Every case gets the same binds, also those whose condition has no :x.
    const std::map<std::string, std::optional<std::string>> binds{{"X", "10"}};
    for (const auto &c : cases) {
        std::string plan;
        for (const auto &line :
             run("explain select * from sqltr_kljucevi where " + c.condition, binds).column("QUERY PLAN"))
            plan += line + "\n";
        // "Index Cond" is asked for and not just "Index": a plan may walk an index from end to end
        // and test the condition as a filter, which would not be a lookup.
        EXPECT_NE(plan.find("Index Cond"), std::string::npos) << c.condition << "\n" << plan;
        EXPECT_EQ(run("select i from sqltr_kljucevi where " + c.condition + " order by i", binds).column("i"), c.rows)
            << c.condition;
    }
    // 10/4 is 2.5, which equals no i, so the first half holds for all 101 rows. The second drops b
    // = 100, being above 99.25, and the row with the NULL key, whose comparison stays unknown when
    // negated: 99 remain.
    EXPECT_EQ(run("select count(*) n from sqltr_kljucevi where not (i = 10/4) and not (b > 397/4)").column("n"),
              Strings{"99"});
    EXPECT_EQ(run("select count(*) n from sqltr_kljucevi where not (b = 10/4)").column("n"), Strings{"100"});
    // For the NULL key both halves are unknown, so the OR is too and the row is left out. For the
    // other 100 the first half is true, as no b exceeds 1e30/3.
    EXPECT_EQ(run("select count(*) n from sqltr_kljucevi where not (b > 1e30/3) or not (b <= 2.5)").column("n"),
              Strings{"100"});
    // The setting would otherwise stay with the session and change the plans of later statements.
    session().exec("reset enable_seqscan; drop table sqltr_kljucevi");
}

// A division keeps the plan of the condition it stands in, and a date less a timestamp divides
// as the number of days it is.
TEST(OnServer, DivisionKeepsIndexesAndDayCounts)
{
    // The fixture table is small, so without the setting a sequential scan would probably win and
    // the plan would say nothing about whether the condition can use the index.
    session().exec("create index izvod_head_id_i on izvod_head (izv_id); "
                   "create index izvod_head_datum_i on izvod_head (sysdatum); set enable_seqscan = off");
    // Both right-hand sides are constants built with a division, a number and a date plus one
    // hour. They have to be worked out before the scan for an index to be searched with them.
    for (const char *sql : {"explain select izv_broj from izvod_head where izv_id = 10/4*2 - 3",
                            "explain select izv_broj from izvod_head where sysdatum >= TO_DATE('10.01.2024') + 1/24"}) {
        std::string plan;
        for (const auto &line : run(sql).column("QUERY PLAN"))
            plan += line + "\n";
        EXPECT_NE(plan.find("Index"), std::string::npos) << sql << "\n" << plan;
    }
    session().exec("reset enable_seqscan; drop index izvod_head_id_i, izvod_head_datum_i");
    // 10/4*2 - 3 is 2.5*2 - 3 = 2. A whole-number division would give 2*2 - 3 = 1 and look for
    // another row. The indexes are gone by now, so this checks the value alone.
    EXPECT_EQ(run("select izv_broj from izvod_head where izv_id = 10/4*2 - 3").column("izv_broj"), (Strings{"I-2"}));
    // Noon on 2 January less midnight on 1 January is 1.5 days, and half of that is 0.75. An
    // interval in place of a number would not give this text.
    EXPECT_EQ(run("select (TO_DATE('02.01.2024 12:00', 'dd.mm.yyyy hh24:mi') - TRUNC(TO_DATE('01.01.2024')))/2 i "
                  "from dual")
                  .column("i"),
              (Strings{"0.75"}));
}

// An index made on an expression through the translator answers the query that writes it.
TEST(OnServer, AnIndexOnAnExpressionAnswersTheQueryWritingIt)
{
    session().exec("create table sqltr_spojeni (s varchar(10), n numeric(10,2)); "
                   "insert into sqltr_spojeni select 'k' || g, g / 4.0 from generate_series(1, 100) g; "
                   "analyze sqltr_spojeni");
    // PostgreSQL uses an expression index only when the query contains the same expression. The
    // index is therefore made through run(), so that s || n is translated here just as in the
    // query below.
    run("create index sqltr_spojeni_sn on sqltr_spojeni (s || n)");
    session().exec("set enable_seqscan = off");
    std::string plan;
    for (const auto &line : run("explain select s from sqltr_spojeni where s || n = 'k102.5'").column("QUERY PLAN"))
        plan += line + "\n";
    EXPECT_NE(plan.find("Index"), std::string::npos) << plan;
    // Row 10 holds 'k10' and 10/4 = 2.5, stored with two decimals. The number has to join as
    // Oracle writes it, 2.5 without the closing zero, to give 'k102.5'; as 2.50 it would not be
    // found.
    EXPECT_EQ(run("select s from sqltr_spojeni where s || n = 'k102.5'").column("s"), (Strings{"k10"}));
    session().exec("reset enable_seqscan; drop table sqltr_spojeni");
}
