// Users, roles, grants and table DDL: the PostgreSQL statements, and Oracle's refusals.

#include "oci/sql/translate.h"

#include <gtest/gtest.h>

using namespace ocisql;

using Strings = std::vector<std::string>;

// Runs the translator alone, with no server. Users and roles are passed as string literals in
// Oracle's spelling: sqltr_marko becomes 'SQLTR_MARKO', while the quoted "Mixed" and "r2" keep
// their case. Objects are passed as PostgreSQL identifiers instead, so DEVELOPER.KORISNICI becomes
// "developer"."korisnici". A quote inside a name is doubled, as in 'Ko''ko'.
TEST(UsersAndRoles, BecomeProcedureCallsAndGrants)
{
    struct Case {
        // A clause left out reaches the procedure as NULL: ACCOUNT UNLOCK alone gives a NULL
        // verifier and false for locked. The account flag is the last argument when creating a
        // user but the third when altering one. QUOTA has no counterpart in the call.
        const char *oracle;
        // Statements in the order they are to run. Granting roles gives one call for each pair,
        // role by role: R1 and "r2" to A and B make four calls. Object rights go in a single call
        // with arrays, and a revoke puts one check per grantee ahead of it.
        Strings postgres;
    } cases[] = {
        {"Create user sqltr_marko identified by tajna DEFAULT TABLESPACE USERS ACCOUNT UnLock",
         {"CALL sys.ora_create_user('SQLTR_MARKO', 'verifier of TAJNA', 'USERS', NULL, false)"}},
        {"CREATE USER \"Mixed\" IDENTIFIED BY \"Pw\" TEMPORARY TABLESPACE TEMP QUOTA 10M ON USERS ACCOUNT LOCK",
         {"CALL sys.ora_create_user('Mixed', 'verifier of PW', NULL, 'TEMP', true)"}},
        {"Alter user sqltr_marko identified by nova ACCOUNT Lock",
         {"CALL sys.ora_alter_user('SQLTR_MARKO', 'verifier of NOVA', true, NULL, NULL)"}},
        {"Alter user SQLTR_MARKO ACCOUNT UNLOCK", {"CALL sys.ora_alter_user('SQLTR_MARKO', NULL, false, NULL, NULL)"}},
        {"Drop user sqltr_marko", {"CALL sys.ora_drop_user('SQLTR_MARKO', false)"}},
        {"DROP USER sqltr_marko CASCADE", {"CALL sys.ora_drop_user('SQLTR_MARKO', true)"}},
        {"CREATE ROLE sqltr_unos NOT IDENTIFIED", {"CALL sys.ora_create_role('SQLTR_UNOS')"}},
        {"DROP ROLE SQLTR_UNOS", {"CALL sys.ora_drop_role('SQLTR_UNOS')"}},
        {"GRANT SQLTR_UNOS TO DEVELOPER WITH ADMIN OPTION",
         {"CALL sys.ora_grant_role('SQLTR_UNOS', 'DEVELOPER', true)"}},
        {"GRANT OSNOVNA TO sqltr_marko", {"CALL sys.ora_grant_role('OSNOVNA', 'SQLTR_MARKO', false)"}},
        {"GRANT R1, \"r2\" TO A, B",
         {"CALL sys.ora_grant_role('R1', 'A', false)", "CALL sys.ora_grant_role('R1', 'B', false)",
          "CALL sys.ora_grant_role('r2', 'A', false)", "CALL sys.ora_grant_role('r2', 'B', false)"}},
        {"REVOKE OSNOVNA FROM SQLTR_MARKO", {"CALL sys.ora_revoke_role('OSNOVNA', 'SQLTR_MARKO')"}},
        // rights on a table, a view or a sequence, which the server tells apart
        {"GRANT INSERT ON DEVELOPER.KORISNICI TO SQLTR_UNOS",
         {"CALL sys.ora_grant_object(ARRAY['INSERT'], '\"developer\".\"korisnici\"', ARRAY['SQLTR_UNOS'], false)"}},
        {"ALTER ROLE sqltr_unos NOT IDENTIFIED", {"CALL sys.ora_alter_role('SQLTR_UNOS')"}},
        // a revoke asks first whether the grantee's rights may be taken (not OSNOVNA's)
        {"REVOKE INSERT, select ON  DEVELOPER.KORISNICI FROM SQLTR_UNOS, public",
         {"CALL sys.ora_check_revoke('SQLTR_UNOS')", "CALL sys.ora_check_revoke('PUBLIC')",
          "CALL sys.ora_revoke_object(ARRAY['INSERT', 'SELECT'], '\"developer\".\"korisnici\"', ARRAY['SQLTR_UNOS', "
          "'PUBLIC'])"}},
        {"GRANT DELETE,INSERT, UPDATE ON DEVELOPER.OBITELJSKA TO ADMIN WITH GRANT OPTION",
         {"CALL sys.ora_grant_object(ARRAY['DELETE', 'INSERT', 'UPDATE'], '\"developer\".\"obiteljska\"', "
          "ARRAY['ADMIN'], true)"}},
        {"grant all privileges on \"Mixed\" to public, \"Ko'ko\"",
         {"CALL sys.ora_grant_object(ARRAY['ALL'], '\"Mixed\"', ARRAY['PUBLIC', 'Ko''ko'], false)"}},
        {"GRANT EXECUTE ON DEVELOPER.ZADUZENJE TO R1",
         {"GRANT EXECUTE ON ROUTINE \"developer\".\"zaduzenje\" TO \"R1\""}},
    };
    // A case with a password is compared through withPasswordVerifier(), which yields one finished
    // statement; the others compare the list directly. The verifier text is made from t.password,
    // so the cases also pin its folding to capitals: tajna becomes TAJNA, and even the quoted "Pw"
    // becomes PW.
    for (const auto &c : cases) {
        const auto t = translate(c.oracle);
        EXPECT_FALSE(t.refusal) << c.oracle;
        // The password itself is in no statement: the client puts its verifier in.
        EXPECT_EQ(t.password.empty() ? t.statements : Strings{withPasswordVerifier(t, "verifier of " + t.password)},
                  c.postgres)
            << c.oracle;
        // The empty() test is needed because searching for an empty string matches at position 0,
        // which would fail every case that has no password.
        for (const auto &sql : t.statements)
            EXPECT_TRUE(t.password.empty() || sql.find(t.password) == std::string::npos) << sql;
        // Oracle commits the open transaction around DDL, grants included, and PostgreSQL does not
        // do so by itself. The flag has to be set for each of these statements.
        EXPECT_TRUE(t.implicitCommit) << c.oracle;
    }
}

// Which error comes back depends on how far the text can be read. In ab-cd the password ends at ab
// and the dash is no option, so it is InvalidOption, while ab%cd holds a character Oracle does not
// accept. With the password left out, the reserved word DEFAULT stands in its place and gives
// InvalidPassword.
TEST(UsersAndRoles, InvalidNamesAndPasswordsAreRefusedWithOraclesErrors)
{
    // The same slip can give different errors in different statements: a leading digit is
    // MissingUserOrRole for a user, InvalidRoleName for a role and InvalidPassword for a password.
    // The long user name has 31 characters, one over Oracle's classic limit of 30. CREATE SESSION
    // and ALTER ON T are read as role names and refused as such.
    struct Case {
        const char *oracle;
        oci::Ora refusal;
    } cases[] = {
        {"Create user x; drop table korisnici identified by a", oci::Ora::InvalidOption},
        {"Create user marko identified by 1abc DEFAULT TABLESPACE USERS ACCOUNT UnLock", oci::Ora::InvalidPassword},
        {"Create user marko identified by ab-cd DEFAULT TABLESPACE USERS ACCOUNT UnLock", oci::Ora::InvalidOption},
        {"Create user marko identified by ab%cd DEFAULT TABLESPACE USERS ACCOUNT UnLock", oci::Ora::InvalidCharacter},
        {"Create user marko identified by  DEFAULT TABLESPACE USERS ACCOUNT UnLock", oci::Ora::InvalidPassword},
        {"Create user 1marko identified by x", oci::Ora::MissingUserOrRole},
        {"Create user _marko identified by x", oci::Ora::InvalidCharacter},
        {"Create user abcdefghijabcdefghijabcdefghijX identified by x", oci::Ora::IdentifierTooLong},
        {"Alter user MARKO Identified by ", oci::Ora::InvalidPassword},
        {"Alter user MARKO", oci::Ora::InvalidOption},
        {"Alter user MARKO ACCOUNT OPEN", oci::Ora::InvalidOption},
        {"CREATE ROLE 1ABC NOT IDENTIFIED", oci::Ora::InvalidRoleName},
        {"CREATE ROLE AB CD NOT IDENTIFIED", oci::Ora::InvalidOption},
        {"CREATE ROLE AB%CD NOT IDENTIFIED", oci::Ora::InvalidCharacter},
        {"CREATE ROLE \"\" NOT IDENTIFIED", oci::Ora::ZeroLengthIdentifier},
        {"DROP ROLE x; drop table korisnici", oci::Ora::InvalidOption},
        {"GRANT x; drop table korisnici TO y", oci::Ora::InvalidOption},
        {"GRANT INSERT ON DEVELOPER.T TO R; drop table korisnici", oci::Ora::InvalidOption},
        {"GRANT CREATE SESSION TO R", oci::Ora::InvalidRoleName},
        {"GRANT ALTER ON T TO R", oci::Ora::InvalidRoleName},
        {"REVOKE OSNOVNA FROM x'y", oci::Ora::UnterminatedString},
        {"ALTER ROLE OSNOVNA IDENTIFIED BY tajna", oci::Ora::InvalidOption},
    };
    for (const auto &c : cases) {
        const auto t = translate(c.oracle);
        // A case that is not refused at all fails here too, since an unset refusal equals none of
        // the codes.
        EXPECT_EQ(t.refusal, c.refusal) << c.oracle;
        // Text after a semicolon refuses the whole input, so no part of it, not even a valid first
        // half, is left to be sent.
        EXPECT_TRUE(t.statements.empty()) << c.oracle;
    }
}

// Storage, tablespace and logging clauses vanish, and types change: varchar2(5) to varchar(5),
// number(12,2) to numeric(12,2), integer to numeric(38), date to oracle.date, and float, float(10)
// and real all to float8. Table names come out quoted in lower case; column names mostly stay as
// written, since PostgreSQL folds unquoted names to lower case and both forms meet.
TEST(TableDdl, PhysicalClausesGoTypesMap)
{
    // Added columns share one ALTER TABLE, whereas two foreign keys in one ADD become two
    // statements and a primary key becomes a procedure call. An index name loses its schema, as in
    // DEVELOPER.OBI_PK to "obi_pk", because PostgreSQL puts an index in its table's schema and
    // accepts no other. A quoted name in all capitals counts as the plain one, so "OBI_ID" turns
    // into "obi_id".
    struct Case {
        // The long MODIFY case shows the split. IZNOS, DAT and OBI_ID each get a check call
        // carrying the new type or NULL and whether NOT NULL is asked for; X changes only its
        // default and gets none. One ALTER TABLE with six actions follows, so the changes
        // themselves succeed or fail together.
        const char *oracle;
        // PostgreSQL divides integers to an integer, so 1/4 would be 0 and 7/2 would be 3 where
        // Oracle has 0.25 and 3.5; hence the replaced operator. The added parentheses keep the
        // grouping, because the OPERATOR() form binds more loosely than a plain slash.
        Strings postgres;
    } cases[] = {
        {"alter table clanovi_privremeni\nadd (cla_od date, cla_do date)",
         {"ALTER TABLE \"clanovi_privremeni\" ADD COLUMN cla_od oracle.date, ADD COLUMN cla_do oracle.date"}},
        {"ALTER TABLE studpotvrde\n  ADD (STU_POSLOVNICA varchar2(5))",
         {"ALTER TABLE \"studpotvrde\" ADD COLUMN STU_POSLOVNICA varchar(5)"}},
        {"ALTER TABLE studpotvrde ADD STU_POSLOVNICA varchar2(5)",
         {"ALTER TABLE \"studpotvrde\" ADD COLUMN STU_POSLOVNICA varchar(5)"}},
        {"create table t (f float, b float(10), r real, d double precision)",
         {"CREATE TABLE \"t\" (f float8, b float8, r float8, d double precision)"}},
        {"CREATE TABLE DEVELOPER.OBITELJSKA\n(\n  OBI_ID VARCHAR2(10 BYTE) NOT NULL,\n  IZNOS NUMBER(12,2),\n"
         "  DAT DATE DEFAULT SYSDATE\n)\nTABLESPACE USERS\nPCTUSED    0\nPCTFREE    10\nINITRANS   1\nMAXTRANS   255\n"
         "STORAGE    (\n  INITIAL 128K\n  MINEXTENTS 1\n  MAXEXTENTS UNLIMITED\n  PCTINCREASE 0\n  BUFFER_POOL DEFAULT\n)\n"
         "LOGGING \nNOCACHE\nNOPARALLEL\nMONITORING",
         {"CREATE TABLE \"developer\".\"obiteljska\" (\n  OBI_ID varchar(10 ) NOT NULL,\n  IZNOS numeric(12,2),\n"
          "  DAT oracle.date DEFAULT oracle.sysdate()\n)"}},
        {"CREATE INDEX DEVELOPER.OBI_OSIG_FK_I ON DEVELOPER.OBITELJSKA\n(OSIGURANICI_OSIG_ID)\nLOGGING\nTABLESPACE USERS\n"
         "PCTFREE    10\nINITRANS   2\nMAXTRANS   255\nSTORAGE    (INITIAL 64K)\nNOPARALLEL",
         {"CREATE INDEX \"obi_osig_fk_i\" ON \"developer\".\"obiteljska\" (OSIGURANICI_OSIG_ID)"}},
        {"CREATE UNIQUE INDEX DEVELOPER.OBI_PK ON DEVELOPER.OBITELJSKA (OBI_ID) TABLESPACE USERS",
         {"CREATE UNIQUE INDEX \"obi_pk\" ON \"developer\".\"obiteljska\" (OBI_ID)"}},
        {"ALTER TABLE DEVELOPER.OBITELJSKA ADD (\n  CONSTRAINT OBI_PK\n PRIMARY KEY\n (OBI_ID)\n    USING INDEX \n"
         "    TABLESPACE USERS\n    PCTFREE    10\n    STORAGE    (\n  INITIAL 128K\n ))",
         {"CALL sys.ora_add_key('\"developer\".\"obiteljska\"', '\"obi_pk\"', 'PRIMARY KEY', 'OBI_ID')"}},
        {"ALTER TABLE DEVELOPER.OBITELJSKA ADD (\n  CONSTRAINT OBI_OSIG_FK \n FOREIGN KEY (OSIGURANICI_OSIG_ID) \n"
         " REFERENCES DEVELOPER.OSIGURANICI (OSIG_ID),\n  CONSTRAINT OBI_LIJEC_FK \n FOREIGN KEY (LIJECNICI_LIJEC_ID) \n"
         " REFERENCES DEVELOPER.LIJECNICI (LIJEC_ID))",
         {"ALTER TABLE \"developer\".\"obiteljska\" ADD CONSTRAINT OBI_OSIG_FK \n FOREIGN KEY (OSIGURANICI_OSIG_ID) \n"
          " REFERENCES DEVELOPER.OSIGURANICI (OSIG_ID)",
          "ALTER TABLE \"developer\".\"obiteljska\" ADD CONSTRAINT OBI_LIJEC_FK \n FOREIGN KEY (LIJECNICI_LIJEC_ID) \n"
          " REFERENCES DEVELOPER.LIJECNICI (LIJEC_ID)"}},
        {"ALTER TABLE DEVELOPER.OBITELJSKA\n DROP PRIMARY KEY CASCADE",
         {"CALL sys.ora_drop_primary_key('\"developer\".\"obiteljska\"', true)"}},
        {"DROP TABLE DEVELOPER.OBITELJSKA CASCADE CONSTRAINTS", {"DROP TABLE \"developer\".\"obiteljska\" CASCADE"}},
        {"CREATE PUBLIC SYNONYM OBITELJSKA FOR DEVELOPER.OBITELJSKA",
         {"CALL sys.ora_create_synonym('PUBLIC', 'OBITELJSKA', 'DEVELOPER', 'OBITELJSKA')"}},
        {"CREATE SYNONYM JS.OBITELJSKA FOR DEVELOPER.OBITELJSKA",
         {"CALL sys.ora_create_synonym('JS', 'OBITELJSKA', 'DEVELOPER', 'OBITELJSKA')"}},
        {"DROP PUBLIC SYNONYM OBITELJSKA", {"CALL sys.ora_drop_synonym('PUBLIC', 'OBITELJSKA')"}},
        {"ALTER TABLE OBITELJSKA DISABLE CONSTRAINT OBI_OSIG_FK",
         {"CALL sys.ora_disable_constraint('\"obiteljska\"', '\"obi_osig_fk\"')"}},
        {"ALTER TABLE OBITELJSKA ENABLE CONSTRAINT OBI_OSIG_FK",
         {"CALL sys.ora_enable_constraint('\"obiteljska\"', '\"obi_osig_fk\"')"}},
        // a division in a check, a default, an index divides as Oracle divides
        {"create table t (a integer check (a/2 <= 4 and a < 21/2), b number default 1/4)",
         {"CREATE TABLE \"t\" (a numeric(38) check ((a OPERATOR(zepik_oci./) 2) <= 4 and a OPERATOR(zepik_oci.<) (21 "
          "OPERATOR(zepik_oci./) 2)), b numeric default (1 OPERATOR(zepik_oci./) 4))"}},
        {"alter table t add (c number default 7/2)",
         {"ALTER TABLE \"t\" ADD COLUMN c numeric default (7 OPERATOR(zepik_oci./) 2)"}},
        {"create index t_a_i on t (a/2)", {"CREATE INDEX \"t_a_i\" ON \"t\" ((a OPERATOR(zepik_oci./) 2))"}},
        // an index takes an expression in parentheses, joined as a query joins it
        {"create index t_s_i on t (s || c desc, upper(s), a)",
         {"CREATE INDEX \"t_s_i\" ON \"t\" ((zepik_oci.ora_text(s) || zepik_oci.ora_text(c)) desc, (upper(s)), a)"}},
        // MODIFY: a column's type, default and NULL / NOT NULL, in one statement, after the checks
        // that its values keep
        {"alter table t modify (v default 1/3)",
         {"ALTER TABLE \"t\" ALTER COLUMN v SET DEFAULT (1 OPERATOR(zepik_oci./) 3)"}},
        {"alter table t modify v default 5", {"ALTER TABLE \"t\" ALTER COLUMN v SET DEFAULT (5)"}},
        {"ALTER TABLE DEVELOPER.OBITELJSKA MODIFY (IZNOS NUMBER(14,2) DEFAULT SYSDATE - 1 NOT NULL, DAT NULL,\n"
         "  \"OBI_ID\" CONSTRAINT OBI_NN NOT NULL, X DEFAULT NULL)",
         {"CALL sys.ora_check_modify('\"developer\".\"obiteljska\"', 'IZNOS', 'numeric(14,2)', true)",
          "CALL sys.ora_check_modify('\"developer\".\"obiteljska\"', 'DAT', NULL, false)",
          "CALL sys.ora_check_modify('\"developer\".\"obiteljska\"', '\"obi_id\"', NULL, true)",
          "ALTER TABLE \"developer\".\"obiteljska\" ALTER COLUMN IZNOS TYPE numeric(14,2), ALTER COLUMN IZNOS SET "
          "DEFAULT (oracle.sysdate() - 1), ALTER COLUMN IZNOS SET NOT NULL, ALTER COLUMN DAT DROP NOT NULL, ALTER "
          "COLUMN \"obi_id\" SET NOT NULL, ALTER COLUMN X SET DEFAULT (NULL)"}},
        // a sequence with Oracle's options
        {"CREATE SEQUENCE DEVELOPER.S_OBI START WITH 10 INCREMENT BY -1 MAXVALUE 999999999999999999999999999 "
         "MINVALUE -99999999999999999999 NOCYCLE NOCACHE NOORDER",
         {"CREATE SEQUENCE \"developer\".\"s_obi\" START WITH 10 INCREMENT BY -1 MAXVALUE 9223372036854775807 "
          "MINVALUE -9223372036854775808 NO CYCLE"}},
        {"create sequence s cache 20 order nomaxvalue", {"CREATE SEQUENCE \"s\" cache 20  NO MAXVALUE"}},
        // anything else goes to the server as written
        {"create view v as select 1 x from dual", {"create view v as select 1 x from dual"}},
    };
    // Sequence bounds are cut to what a 64-bit integer holds: the 27 nines of MAXVALUE become
    // 9223372036854775807, and the MINVALUE of 20 nines becomes -9223372036854775808. NOCACHE,
    // ORDER and NOORDER are dropped, while CACHE 20 stays.
    for (const auto &c : cases) {
        const auto t = translate(c.oracle);
        EXPECT_FALSE(t.refusal) << c.oracle;
        // The comparison is exact, blanks included: removing BYTE leaves "varchar(10 )", and
        // removing ORDER leaves two spaces before NO MAXVALUE. A change in how text is cut out
        // shows up here even if the SQL means the same.
        EXPECT_EQ(t.statements, c.postgres) << c.oracle;
        // The flag is set for the view as well, although its text passes through unchanged.
        EXPECT_TRUE(t.implicitCommit) << c.oracle;
    }
}
