-- The schema owner's tables made before 01_base_superuser.sql ran (by an older version, or by him
-- through the client library): each gets its row address and the empty-string trigger it lacks,
-- prepared by their owner as a new table is.

set search_path = oracle, pg_catalog, pg_temp;

do $$
declare
  t regclass;
begin
  for t in select c.oid from pg_class c join pg_namespace n on n.oid = c.relnamespace
           where c.relkind = 'r' and n.nspname in ('developer', 'sys', 'public') and pg_has_role(c.relowner, 'USAGE') loop
    perform zepik_oci.prepare_table(t);
  end loop;
end $$;
