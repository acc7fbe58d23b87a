-- The database roles the program needs (the operators' table korisnici, the program's own data
-- about each operator, is the schema owner's: 10_operators.sql).
--
-- Roles are cluster-wide and may already exist (another database of the cluster, an earlier run):
-- each is created only when missing, and nothing here sets or resets a password. The demo
-- passwords of a local database come from zepik_oci.set_demo_passwords(), run by scripts/db.
--
--   "DEVELOPER"  owner of the schema (01_base_superuser.sql); also administers operators
--   "ADMIN"      administrator: the whole menu, operators and roles
-- Neither holds CREATEROLE: operators and roles are managed through the definer procedures of
-- 04_oracle_ddl_superuser.sql, which keep the administrators off the protected roles.
--   "OSNOVNA"    the operators' role, given to every new operator: the rights on the business tables
--   "OPERATER"   an ordinary demo operator
--   "BAZNIREG_OPSTI"  the regional registers' role, which keeps the family-medicine records
--   "VLASNIK_DNEVNIKA"  owner of the change journals (30_business_superuser.sql): no one logs in
--                as it or is given it, so that no login can switch a journal's triggers off
--   "UVOZ_DNEVNIKA"  a journal row that a journal's INSERT of a login holding it adds keeps the
--                writer and time it carries (30_business_superuser.sql): held only by the loader's
--                login for the demo, while it loads

set search_path = oracle, pg_catalog, pg_temp;

do $$
declare
  r record;
begin
  for r in select * from (values ('ADMIN', 'user', 'login'), ('OSNOVNA', 'role', 'nologin'),
                                 ('OPERATER', 'user', 'login'), ('BAZNIREG_OPSTI', 'role', 'nologin'),
                                 ('VLASNIK_DNEVNIKA', 'role', 'nologin'), ('UVOZ_DNEVNIKA', 'role', 'nologin'))
                          v(name, kind, options) loop
    if not exists (select from pg_roles where rolname = r.name) then
      execute format('create role %I %s', r.name, r.options);
    end if;
    -- What the dictionary views tell about the account (user or role, tablespaces, creation date).
    if sys.ora_role_info(to_regrole(quote_ident(r.name))) is null then
      perform sys.ora_set_info(r.name, case when r.kind = 'user'
        then jsonb_build_object('kind', 'user', 'default_tablespace', 'USERS', 'temporary_tablespace', 'TEMP',
                                'created', zepik_oci.server_time())
        else jsonb_build_object('kind', 'role') end);
    end if;
  end loop;
end $$;

-- Every operator's login holds at most what one program needs (see
-- zepik_oci.operator_connection_limit): the demo operator and those made before get it here, also
-- those that hold the half of the server's connections an earlier version gave; a limit a site
-- set stays.
do $$
declare
  login name;
begin
  for login in select r.rolname from pg_catalog.pg_roles r
               where sys.ora_role_info(r.oid)->>'kind' = 'user' and not sys.ora_is_fixed(r.oid)
                 and r.rolconnlimit in (-1, pg_catalog.current_setting('max_connections')::integer / 2)
                 and r.rolconnlimit <> zepik_oci.operator_connection_limit() loop
    execute format('alter role %I connection limit %s', login, zepik_oci.operator_connection_limit());
  end loop;
end $$;

-- Databases set up before kept CREATEROLE on both: with it either could make itself anything.
alter role "DEVELOPER" nocreaterole;
alter role "ADMIN" nocreaterole;

-- A new operator gets OSNOVNA from the administering operator, who holds it with the admin
-- option as the dictionary tells it (the role window grants every other role to DEVELOPER with
-- the admin option). PostgreSQL's own admin option on it is held by no login: the definer
-- procedures carry it (sys.ora_has_admin_option says why), and databases set up before lose it.
grant "OSNOVNA" to "DEVELOPER", "ADMIN", "OPERATER";
do $$
declare
  holder name;
begin
  for holder in select r.rolname from pg_auth_members m join pg_roles r on r.oid = m.member
                where m.roleid = to_regrole('"OSNOVNA"') and m.admin_option loop
    execute format('revoke admin option for "OSNOVNA" from %I', holder);
  end loop;
end $$;

do $$
begin
  execute format('grant connect on database %I to "OSNOVNA", "ADMIN", "DEVELOPER"', current_database());
end $$;
grant usage on schema developer to "OSNOVNA", "ADMIN";

-- Demo passwords of a local database: each login role gets its own name as password, upper case
-- as the client library sends it, but only while it has none, so a changed password stays.
create or replace function zepik_oci.set_demo_passwords() returns void
  language plpgsql set search_path = pg_catalog, pg_temp as $$
declare
  name text;
begin
  foreach name in array array['DEVELOPER', 'ADMIN', 'OPERATER'] loop
    if exists (select from pg_catalog.pg_authid where rolname = name and rolpassword is null) then
      execute format('alter role %I password %L', name, name);
    end if;
  end loop;
end $$;
revoke all on function zepik_oci.set_demo_passwords() from public;
