// The start-up schema checks' DDL and the key-change tool's switching of foreign keys, on the
// server.

#include "tests/ocisql/fixture.h"

#include <gtest/gtest.h>

using namespace ocisqltest;
using Strings = std::vector<std::string>;

// One table goes through its whole life, and each step needs the ones before it: the indexes need
// the table, the grant needs the role, the dictionary queries need them all. The table, synonym
// and role are dropped again at the end, while the two columns added to SQLTR_DIJETE stay.
TEST(SchemaChanges, NewTableWithIndexesKeysSynonymAndGrants)
{
    run("alter table SQLTR_DIJETE\nadd (dij_od date, dij_do date)");
    // The escaped underscore is a literal one, so the pattern takes DIJ_ID, DIJ_OD and DIJ_DO.
    // Ordered by column_id, the original VARCHAR2 key comes first and the two added dates follow.
    EXPECT_EQ(
        run("select data_type from all_tab_columns where table_name = 'SQLTR_DIJETE' and column_name like 'DIJ\\_%' "
            "escape '\\' order by column_id")
            .column("data_type"),
        (Strings{"VARCHAR2", "DATE", "DATE"}));

    run("CREATE TABLE DEVELOPER.SQLTR_OBITELJSKA\n(\n  OBI_ID               VARCHAR2(10)             NOT NULL,\n"
        "  ROD_ID  VARCHAR2(10),\n  OBI_STATUS           VARCHAR2(1)              NOT NULL,\n"
        "  SYSDATUM             DATE                     NOT NULL,\n  ATRIBUT1             VARCHAR2(50)\n)\n"
        "TABLESPACE USERS\nPCTUSED    0\nPCTFREE    10\nINITRANS   1\nMAXTRANS   255\nSTORAGE    (\n"
        "            INITIAL          128K\n            MINEXTENTS       1\n            MAXEXTENTS       UNLIMITED\n"
        "            PCTINCREASE      0\n            BUFFER_POOL      DEFAULT\n           )\nLOGGING \nNOCACHE\n"
        "NOPARALLEL\nMONITORING");
    run("CREATE INDEX DEVELOPER.SQLTR_OBI_ROD_FK_I ON DEVELOPER.SQLTR_OBITELJSKA\n(ROD_ID)\nLOGGING\nTABLESPACE USERS\n"
        "PCTFREE    10\nINITRANS   2\nMAXTRANS   255\nSTORAGE    (\n            INITIAL          64K\n"
        "            MINEXTENTS       1\n            MAXEXTENTS       UNLIMITED\n            PCTINCREASE      0\n"
        "            BUFFER_POOL      DEFAULT\n           )\nNOPARALLEL");
    // The index has the name that the primary key gets below. PostgreSQL keeps index names unique
    // within a schema, so a plain ADD CONSTRAINT that built its own index under this name would
    // collide. The key has to be added with the index already there.
    run("CREATE UNIQUE INDEX DEVELOPER.SQLTR_OBI_PK ON DEVELOPER.SQLTR_OBITELJSKA\n(OBI_ID)\nLOGGING\n"
        "TABLESPACE USERS\nSTORAGE    (INITIAL 128K)\nNOPARALLEL");
    run("CREATE PUBLIC SYNONYM SQLTR_OBITELJSKA FOR DEVELOPER.SQLTR_OBITELJSKA");
    run("ALTER TABLE DEVELOPER.SQLTR_OBITELJSKA ADD (\n  CONSTRAINT SQLTR_OBI_PK\n PRIMARY KEY\n (OBI_ID)\n"
        "    USING INDEX \n    TABLESPACE USERS\n    PCTFREE    10\n    INITRANS   2\n    MAXTRANS   255\n"
        "    STORAGE    (\n                INITIAL          128K\n                MINEXTENTS       1\n"
        "                MAXEXTENTS       UNLIMITED\n                PCTINCREASE      0\n               ))");
    run("ALTER TABLE DEVELOPER.SQLTR_OBITELJSKA ADD (\n  CONSTRAINT SQLTR_OBI_ROD_FK \n FOREIGN KEY (ROD_ID) \n"
        " REFERENCES DEVELOPER.SQLTR_RODITELJ (ROD_ID))");
    run("CREATE ROLE SQLTR_ADMIN NOT IDENTIFIED");
    run("GRANT DELETE, INSERT, UPDATE ON DEVELOPER.SQLTR_OBITELJSKA TO SQLTR_ADMIN WITH GRANT OPTION");

    EXPECT_EQ(run("select table_name from all_tables where owner = 'DEVELOPER'  and table_name = 'SQLTR_OBITELJSKA'")
                  .column("table_name"),
              (Strings{"SQLTR_OBITELJSKA"}));
    // Type P sorts before R, so the primary key's name comes first. The three NOT NULL columns are
    // expected to add no rows of their own.
    EXPECT_EQ(run("select constraint_name, constraint_type from all_constraints where table_name = 'SQLTR_OBITELJSKA' "
                  "order by constraint_type")
                  .column("constraint_name"),
              (Strings{"SQLTR_OBI_PK", "SQLTR_OBI_ROD_FK"}));
    EXPECT_EQ(
        run("select privilege from role_tab_privs where role = 'SQLTR_ADMIN' order by privilege").column("privilege"),
        (Strings{"DELETE", "INSERT", "UPDATE"}));
    EXPECT_EQ(run("select table_owner from all_synonyms where synonym_name = 'SQLTR_OBITELJSKA'").column("table_owner"),
              (Strings{"DEVELOPER"}));
    // the new table is like the others: a row id, and '' stored as NULL
    auto r = run("insert into SQLTR_OBITELJSKA (OBI_ID, ROD_ID, OBI_STATUS, SYSDATUM, ATRIBUT1) "
                 "values ('1', 'R1', '1', SYSDATE, '') returning \"ROWID\" into :\"NEW_ROWID\"");
    // ASSERT, not EXPECT, because the next statement reads rows[0][0] and must not run without a
    // row.
    ASSERT_EQ(r.rows.size(), 1u);
    // The returned row id goes back in as a bind, so a count of 1 shows both that it finds the
    // inserted row and that ATRIBUT1 is NULL there. Had '' been stored as an empty string, the
    // count would be 0.
    EXPECT_EQ(
        run("select count(*) n from SQLTR_OBITELJSKA where ATRIBUT1 is null and rowid = :r", {{"R", *r.rows[0][0]}})
            .column("n"),
        (Strings{"1"}));
    // run again on an up-to-date schema: Oracle errors, which the check shows and goes on
    EXPECT_EQ(session().run("CREATE PUBLIC SYNONYM SQLTR_OBITELJSKA FOR DEVELOPER.SQLTR_OBITELJSKA").sqlstate, "42P07");

    // This must succeed right after the refused CREATE above, so it also shows that an error
    // leaves the session usable.
    run("DROP PUBLIC SYNONYM SQLTR_OBITELJSKA");
    EXPECT_TRUE(run("select * from all_synonyms where synonym_name = 'SQLTR_OBITELJSKA'").rows.empty());
    run("ALTER TABLE DEVELOPER.SQLTR_OBITELJSKA\n DROP PRIMARY KEY CASCADE");
    // CASCADE concerns foreign keys that point to the dropped primary key. The table's own foreign
    // key to SQLTR_RODITELJ is not one of them, so a single R row remains.
    EXPECT_EQ(run("select constraint_type from all_constraints where table_name = 'SQLTR_OBITELJSKA'")
                  .column("constraint_type"),
              (Strings{"R"}));
    // The table goes before the role: its grants vanish with it, and PostgreSQL does not drop a
    // role that still holds privileges.
    run("DROP TABLE DEVELOPER.SQLTR_OBITELJSKA CASCADE CONSTRAINTS");
    run("DROP ROLE SQLTR_ADMIN");
}

// Only D3 refers to R2, so renaming R2 to R8 leaves exactly one reference to mend. The test ends
// with R2, D3 and the key as it found them.
TEST(SchemaChanges, KeyMovesWhileItsForeignKeyIsDisabled)
{
    // CON finds the table's primary and unique keys, and CON1 the foreign keys that name one of
    // them in R_CONSTRAINT_NAME. For sqltr_roditelj that is SQLTR_DIJ_ROD_FK alone, so the status
    // lists below have one entry. Another table left behind with a key to sqltr_roditelj would add
    // a second. UPPER() lets the bind be lower case although the dictionary holds capitals.
    const std::string references =
        "SELECT CON1.TABLE_NAME RefTab, CON1.CONSTRAINT_NAME RefCon, CON1.STATUS Status\n"
        "FROM   SYS.ALL_CONSTRAINTS CON, SYS.ALL_CONSTRAINTS CON1\n"
        "WHERE ( CON.TABLE_NAME = UPPER(:IMETABELE)\nAND    CON.CONSTRAINT_TYPE IN ('P', 'U')\n"
        "AND    CON1.OWNER = CON.OWNER\nAND    CON1.R_CONSTRAINT_NAME = CON.CONSTRAINT_NAME\n"
        "AND    CON1.CONSTRAINT_TYPE = 'R')";
    auto status = [&] { return run(references, {{"IMETABELE", "sqltr_roditelj"}}).column("status"); };
    // The same column is set and searched, so each call moves one key value. Only success is
    // checked here, not how many rows matched.
    auto update = [&](const std::string &table, const std::string &column, const char *from, const char *to) {
        run("update " + table + "\nset " + column + " = :NOVAVRIJEDNOST\nwhere " + column + " = :STARAVRIJEDNOST",
            {{"NOVAVRIJEDNOST", to}, {"STARAVRIJEDNOST", from}});
    };

    // with the key on, the parent's key cannot move
    EXPECT_EQ(session()
                  .run("update SQLTR_RODITELJ\nset ROD_ID = :NOVAVRIJEDNOST\nwhere ROD_ID = :STARAVRIJEDNOST",
                       {{"NOVAVRIJEDNOST", "R8"}, {"STARAVRIJEDNOST", "R2"}})
                  .sqlstate,
              "23503");

    // off, the key and then its references move in separate transactions, and it goes on again
    run("ALTER TABLE SQLTR_DIJETE DISABLE CONSTRAINT SQLTR_DIJ_ROD_FK");
    EXPECT_EQ(status(), (Strings{"DISABLED"}));
    // From here until the next update D3 points to R2, which no longer exists. That gap is what
    // the disabled key has to allow.
    update("SQLTR_RODITELJ", "ROD_ID", "R2", "R8");
    update("SQLTR_DIJETE", "RODITELJ_ROD_ID", "R2", "R8");
    run("ALTER TABLE SQLTR_DIJETE ENABLE CONSTRAINT SQLTR_DIJ_ROD_FK");
    EXPECT_EQ(status(), (Strings{"ENABLED"}));
    EXPECT_EQ(run("select roditelj_rod_id from sqltr_dijete where dij_id = 'D3'").column("roditelj_rod_id"),
              (Strings{"R8"}));

    // a reference left behind keeps the key from coming on: it stays off, nothing is lost
    run("ALTER TABLE SQLTR_DIJETE DISABLE CONSTRAINT SQLTR_DIJ_ROD_FK");
    update("SQLTR_RODITELJ", "ROD_ID", "R8", "R2");
    // The parent is R2 again but D3 still says R8, so checking the existing rows fails with a
    // foreign key violation. The call bypasses run() because the error is expected.
    EXPECT_EQ(session().run("ALTER TABLE SQLTR_DIJETE ENABLE CONSTRAINT SQLTR_DIJ_ROD_FK").sqlstate, "23503");
    // The failed attempt must leave the constraint listed as disabled, so that it can be enabled
    // once the references are mended.
    EXPECT_EQ(status(), (Strings{"DISABLED"}));
    update("SQLTR_DIJETE", "RODITELJ_ROD_ID", "R8", "R2");
    run("ALTER TABLE SQLTR_DIJETE ENABLE CONSTRAINT SQLTR_DIJ_ROD_FK");
    EXPECT_EQ(status(), (Strings{"ENABLED"}));
    // enabling an enabled key does nothing
    run("ALTER TABLE SQLTR_DIJETE ENABLE CONSTRAINT SQLTR_DIJ_ROD_FK");
}

// The key-change tool switches off every reference to the table whose key it moves, whatever the
// names: a table or key whose name begins with "b" (bolovanja_stavke's bolst_bol_fk to bolesti)
// was refused as corrupt data.
TEST(SchemaChanges, EveryForeignKeyOfTheBusinessSchemaGoesOffAndOnAgain)
{
    // Takes in all of DEVELOPER's foreign keys, not just the fixture's. The fixed order lets this
    // list be compared with the one read at the end.
    const auto keys = run("select table_name, constraint_name from all_constraints "
                          "where owner = 'DEVELOPER' and constraint_type = 'R' order by 1, 2");
    // With an empty list both loops would do nothing and the comparisons would still pass.
    ASSERT_FALSE(keys.rows.empty());
    // Names are put in unquoted, just as the dictionary returns them. A failure in run() does not
    // end the loop, so one run reports every key that cannot be switched.
    for (const auto &key : keys.rows)
        run("ALTER TABLE DEVELOPER." + *key[0] + " DISABLE CONSTRAINT " + *key[1]);
    EXPECT_EQ(run("select count(*) n from all_constraints where owner = 'DEVELOPER' and constraint_type = 'R' "
                  "and status = 'DISABLED'")
                  .column("n"),
              (Strings{std::to_string(keys.rows.size())}));
    // Enabling checks the rows again, so the data has to satisfy each key at this point.
    for (const auto &key : keys.rows)
        run("ALTER TABLE DEVELOPER." + *key[0] + " ENABLE CONSTRAINT " + *key[1]);
    // Comparing whole rows, not a count, shows that the same keys are back under the same names
    // and tables.
    EXPECT_EQ(run("select table_name, constraint_name from all_constraints "
                  "where owner = 'DEVELOPER' and constraint_type = 'R' and status = 'ENABLED' order by 1, 2")
                  .rows,
              keys.rows);
}
