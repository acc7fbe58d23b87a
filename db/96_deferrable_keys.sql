-- Every foreign key of the schema may be deferred to the end of its transaction (each is still
-- checked at once unless a transaction asks otherwise). The key-change tool moves a key and all
-- the columns that refer to it in one transaction with the checks deferred, so that no
-- constraint ever has to be switched off. A key that is switched off keeps its definition in
-- sys.ora_disabled_constraints; it comes back deferrable too.

set search_path = oracle, pg_catalog, pg_temp;

do $$
declare
  r record;
begin
  for r in select con.conrelid::regclass as rel, con.conname from pg_constraint con
           join pg_class c on c.oid = con.conrelid
           where c.relnamespace = 'developer'::regnamespace and con.contype = 'f' and not con.condeferrable loop
    execute format('alter table %s alter constraint %I deferrable initially immediate', r.rel, r.conname);
  end loop;
end $$;

update sys.ora_disabled_constraints
set definition = definition || ' DEFERRABLE'
where schema_name = 'developer' and constraint_type = 'f' and definition !~* '\mDEFERRABLE\M';
