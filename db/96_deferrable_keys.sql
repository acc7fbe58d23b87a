-- Every foreign key of the schema owner's tables (the journals have none) may be deferred to the
-- end of its transaction (each is still checked at once unless a transaction asks otherwise).
-- The key-change tool moves a key and all the columns that refer to it in one transaction with
-- the checks deferred, so that no constraint ever has to be switched off. A key that is switched
-- off keeps its definition in sys.ora_disabled_constraints; it comes back deferrable too
-- (04_oracle_ddl_superuser.sql).

set search_path = oracle, pg_catalog, pg_temp;

do $$
declare
  r record;
begin
  for r in select con.conrelid::regclass as rel, con.conname from pg_constraint con
           join pg_class c on c.oid = con.conrelid
           where c.relnamespace = 'developer'::regnamespace and con.contype = 'f' and not con.condeferrable
             and pg_has_role(c.relowner, 'USAGE') loop
    execute format('alter table %s alter constraint %I deferrable initially immediate', r.rel, r.conname);
  end loop;
end $$;

-- A constraint the dictionary shows is named within Oracle's 30 characters, so that the name read
-- there switches it off and on. Those the server named after their table and columns when a
-- script gave none (lijekovi_proizlijekova_pro_id_fkey) are named anew: the server's name
-- without its ending, cut after a word within 26 characters, and the kind
-- (lijekovi_proizlijekova_pro_fk).
do $$
declare
  r record;
  short text;
begin
  for r in select con.conrelid::regclass as rel, con.conname, con.contype from pg_constraint con
           join pg_class c on c.oid = con.conrelid
           where c.relnamespace = 'developer'::regnamespace and length(con.conname) > 30
             and sys.ora_constraint_visible(con.conrelid, con.conkey) and pg_has_role(c.relowner, 'USAGE') loop
    short := regexp_replace(r.conname, '_(fkey|check|key|pkey)$', '');
    short := coalesce(substring(short from '^(.{1,26})(?:_|$)'), left(short, 26))
             || case r.contype when 'f' then '_fk' when 'c' then '_ck' when 'p' then '_pk' else '_uk' end;
    if exists (select from pg_constraint where conrelid = r.rel and conname = short) then
      raise exception 'constraint % of % cannot be named %: the table has one of that name', r.conname, r.rel, short;
    end if;
    execute format('alter table %s rename constraint %I to %I', r.rel, r.conname, short);
  end loop;
end $$;
