-- The second database "js": the persons and registration periods that the quick registration
-- reads while a clerk registers a person the fund does not know yet. The dialect set-up is the
-- main database's (db/00_database.sql to db/02_compat.sql, applied before this script); only the
-- columns that the look-up reads are kept. Nothing of the program writes here: its account reads.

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
-- The schema owner's, as in the main database: the loader writes the demo persons with his
-- rights, never with a superuser's.
alter table developer.osiguranici owner to "DEVELOPER";
alter table developer.trajanje_osiguranja owner to "DEVELOPER";

-- The program's read-only account. Its password is set only while it has none (scripts/db and
-- the test fixture), so that a site's own password stays.
do $$
begin
  if not exists (select from pg_roles where rolname = 'PRIJAVEJS') then
    create role "PRIJAVEJS" login;
  end if;
end $$;
-- Every desk holds this account, so it may hold no more than a quarter of the server's connections
-- (a limit a site set stays): a desk needs one at a time, the quick registration being modal and
-- the program running once on a desktop, and the operators and administrators keep the rest.
do $$
begin
  if (select rolconnlimit from pg_catalog.pg_roles where rolname = 'PRIJAVEJS') = -1 then
    execute format('alter role "PRIJAVEJS" connection limit %s', current_setting('max_connections')::integer / 4);
  end if;
end $$;
revoke all on all tables in schema developer from "PRIJAVEJS";
grant usage on schema developer to "PRIJAVEJS";
grant select on developer.osiguranici, developer.trajanje_osiguranja to "PRIJAVEJS";

create or replace function zepik_oci.set_js_demo_password() returns void
  language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  if exists (select from pg_catalog.pg_authid where rolname = 'PRIJAVEJS' and rolpassword is null) then
    alter role "PRIJAVEJS" password 'PRIJAVEJS';
  end if;
end $$;
revoke all on function zepik_oci.set_js_demo_password() from public;
