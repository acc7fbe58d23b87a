-- The second database "js": the persons and registration periods that the quick registration
-- reads while a clerk registers a person the fund does not know yet. The dialect set-up is the
-- main database's (db/00_database_superuser.sql to db/02_compat_superuser.sql and
-- db/05_tables.sql, applied before this script, and then 09_account_superuser.sql); only the
-- columns that the look-up reads are kept. Nothing of the program writes here: its account
-- reads. The tables are the schema owner's, as in the main database.

set search_path = oracle, pg_catalog, pg_temp;

create table if not exists developer.osiguranici (
  osig_id varchar(13) constraint js_osig_pk primary key,
  osig_ime varchar(30),
  osig_prezime varchar(40),
  osig_djevprezime varchar(40),
  osig_datrodjenja oracle.date,
  osig_ulicaibr varchar(100),
  zip_zip_id numeric(3),               -- the same ids as the main database's zip
  orgjedinice_orgjed_id varchar(10)    -- the unit there: "101.." to "110..", "11110"
);

create table if not exists developer.trajanje_osiguranja (
  osiguranici_osig_lice varchar(13) not null constraint js_tra_lice_fk references developer.osiguranici (osig_id),
  tra_osig_pocosigdatum oracle.date,
  tra_osig_krajosigdatum oracle.date   -- empty: open-ended
);
create index if not exists js_tra_lice_i on developer.trajanje_osiguranja (osiguranici_osig_lice varchar_pattern_ops);
-- The program's read-only account (09_account_superuser.sql) reads them.
revoke all on all tables in schema developer from "PRIJAVEJS";
grant usage on schema developer to "PRIJAVEJS";
grant select on developer.osiguranici, developer.trajanje_osiguranja to "PRIJAVEJS";

