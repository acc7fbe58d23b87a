-- The second database's read-only account PRIJAVEJS, with which the quick registration reads
-- persons (what it may read: 10_js.sql).

set search_path = oracle, pg_catalog, pg_temp;

-- Its password is set only while it has none (scripts/db and the test fixture), so that a site's
-- own password stays.
do $$
begin
  if not exists (select from pg_roles where rolname = 'PRIJAVEJS') then
    create role "PRIJAVEJS" login;
  end if;
end $$;
create or replace function zepik_oci.set_js_demo_password() returns void
  language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  if exists (select from pg_catalog.pg_authid where rolname = 'PRIJAVEJS' and rolpassword is null) then
    alter role "PRIJAVEJS" password 'PRIJAVEJS';
  end if;
end $$;
revoke all on function zepik_oci.set_js_demo_password() from public;

-- Every desk holds this account, so it may hold no more than a quarter of the server's connections
-- (a limit a site set stays): a desk needs one at a time, the quick registration being modal and
-- the program running once on a desktop. With an operator at his limit besides
-- (zepik_oci.operator_connection_limit), the administrators keep most of the server.
do $$
begin
  if (select rolconnlimit from pg_catalog.pg_roles where rolname = 'PRIJAVEJS') = -1 then
    execute format('alter role "PRIJAVEJS" connection limit %s', current_setting('max_connections')::integer / 4);
  end if;
end $$;
