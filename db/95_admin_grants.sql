-- The administrator grants the rights on the business tables on to the operators' roles, so he
-- holds them with the grant option: every table and view of the schema but the operators' own
-- table, whose rights only the schema owner gives (and the journals, which are not his:
-- zepik_oci.journal_table).

set search_path = oracle, pg_catalog, pg_temp;

do $$
declare
  r record;
begin
  for r in select c.oid::regclass as rel, c.relkind from pg_class c
           where c.relnamespace = 'developer'::regnamespace and c.relkind in ('r', 'v')
             and c.relname <> 'korisnici' and pg_has_role(c.relowner, 'USAGE') loop
    execute format('grant %s on %s to "ADMIN" with grant option',
                   case when r.relkind = 'v' then 'select' else 'select, insert, update, delete' end, r.rel);
  end loop;
  for r in select c.oid::regclass as rel from pg_class c
           where c.relnamespace = 'developer'::regnamespace and c.relkind = 'S' and pg_has_role(c.relowner, 'USAGE') loop
    execute format('grant usage, select on sequence %s to "ADMIN" with grant option', r.rel);
  end loop;
end $$;
