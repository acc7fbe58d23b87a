-- The base every other script builds on: the schemas, the owner role of the business tables,
-- Oracle's NULL-safe concatenation and its division of numbers, and the two things every table
-- gets, whoever creates it: a stable row address (ora_rowid, what the client reports as ROWID)
-- and the trigger that stores empty strings as NULL, as Oracle does.

set search_path = oracle, pg_catalog, pg_temp;

do $$
begin
  if not exists (select from pg_roles where rolname = 'DEVELOPER') then
    create role "DEVELOPER" login;
  end if;
end $$;

create schema if not exists developer authorization "DEVELOPER";
create schema if not exists sys;
create schema if not exists zepik_oci;
grant usage on schema developer, sys, zepik_oci to public;

-- What is in the schema owner's schema is his, made by his scripts, but for the journals
-- (VLASNIK_DNEVNIKA's) and the concatenation below: the tables and statistics an older version
-- made as the superuser become his.
do $$
declare
  r record;
begin
  for r in select format('%s %s', case when c.relkind = 'v' then 'view' else 'table' end, c.oid::regclass) as what
           from pg_class c join pg_roles o on o.oid = c.relowner
           where c.relnamespace = 'developer'::regnamespace and c.relkind in ('r', 'v') and o.rolsuper
           union all
           select format('statistics developer.%I', s.stxname) from pg_statistic_ext s join pg_roles o on o.oid = s.stxowner
           where s.stxnamespace = 'developer'::regnamespace and o.rolsuper loop
    execute format('alter %s owner to "DEVELOPER"', r.what);
  end loop;
end $$;

-- One sequence for the row addresses of all tables, so an address is unique in the database.
create sequence if not exists zepik_oci.ora_rowid_seq;
grant usage, select on sequence zepik_oci.ora_rowid_seq to public;

-- Oracle's LOB column types; the client describes columns of these domains as CLOB and BLOB.
do $$
begin
  if not exists (select from pg_type where typname = 'clob' and typnamespace = 'public'::regnamespace) then
    create domain public.clob as text;
  end if;
  if not exists (select from pg_type where typname = 'blob' and typnamespace = 'public'::regnamespace) then
    create domain public.blob as bytea;
  end if;
end $$;

-- Oracle: 'a' || NULL = 'a', and an empty result is NULL. It hides pg_catalog's text || text
-- because developer comes first on the search path.
create or replace function developer.ora_concat(a text, b text) returns text
  language sql immutable parallel safe
  as $$ select nullif(coalesce(a, '') operator(pg_catalog.||) coalesce(b, ''), '') $$;

do $$
begin
  if not exists (select from pg_operator o join pg_namespace n on n.oid = o.oprnamespace
                 where n.nspname = 'developer' and o.oprname = '||') then
    create operator developer.|| (leftarg = text, rightarg = text, function = developer.ora_concat);
  end if;
end $$;

-- Oracle's division of NUMBERs: 1/3 is .3333333333333333333333333333333333333333, not 0 as
-- between integers, nor the twenty digits of PostgreSQL's numeric. A NUMBER carries twenty
-- base-100 digits, so the quotient is rounded (half away from zero) after 38 - 2 * floor(e / 2)
-- decimals, e its decimal exponent. The client library writes every "/" of the SQL it is given
-- as the operator zepik_oci./ (not on the search path: the database's own SQL keeps
-- PostgreSQL's division); a day count (double) and an interval divide as PostgreSQL divides them.
-- The server's library zepik_oci (db/server/ora_div.c) divides numbers: one PostgreSQL division
-- carried to Oracle's digits (bench/division_bench.cpp sets it beside PostgreSQL's own).
create or replace function zepik_oci.ora_div(a numeric, b numeric) returns numeric
  language c immutable strict parallel safe as 'zepik_oci', 'ora_div_numeric';
create or replace function zepik_oci.ora_div(a integer, b integer) returns numeric
  language c immutable strict parallel safe as 'zepik_oci', 'ora_div_int4';
create or replace function zepik_oci.ora_div(a bigint, b bigint) returns numeric
  language c immutable strict parallel safe as 'zepik_oci', 'ora_div_int8';
create or replace function zepik_oci.ora_div(a smallint, b smallint) returns numeric
  language sql immutable parallel safe as $$ select zepik_oci.ora_div(a::integer, b::integer) $$;
create or replace function zepik_oci.ora_div(a double precision, b double precision) returns double precision
  language sql immutable strict parallel safe as $$ select a operator(pg_catalog./) b $$;
create or replace function zepik_oci.ora_div(a interval, b double precision) returns interval
  language sql immutable strict parallel safe as $$ select a operator(pg_catalog./) b $$;
-- what an earlier version divided with
drop function if exists zepik_oci.ora_div_exact(numeric, numeric), zepik_oci.decimals_kept(bigint, boolean),
  zepik_oci.divide_keeping(numeric, numeric, integer), zepik_oci.decimal_exponent(numeric);

-- A quotient or a decimal number compared with a column: the client library writes "id = 10/4"
-- and "id < 2.5" (=, <>, <, <=, >, >=) with these operators, so that a key of smallint, integer or
-- bigint keeps its index. Such a key is compared with the two bigints that bound the whole
-- numbers the comparison holds for (id < 2.5: from the least bigint to 2; id = 2.5: from 3 to 2,
-- which no row is; db/server/whole_bounds.c), so that the index answers every row and a NULL
-- key gives NULL, as any comparison does: "not (id = 10/4)" holds for 1 and 2 and not for NULL.
-- A text is compared with the number as Oracle writes it, as with a whole number literal (the
-- client library writes "s = 2" as s = '2'); other types compare as PostgreSQL compares them.
create or replace function zepik_oci.whole_from(q numeric, op text) returns bigint
  language c immutable strict parallel safe as 'zepik_oci', 'whole_from';
create or replace function zepik_oci.whole_to(q numeric, op text) returns bigint
  language c immutable strict parallel safe as 'zepik_oci', 'whole_to';

do $$
declare
  c record;
  t text;
begin
  for c in select * from (values ('ora_eq', '='), ('ora_lt', '<'), ('ora_le', '<='), ('ora_gt', '>'),
                                 ('ora_ge', '>='), ('ora_ne', '<>')) v(name, op) loop
    -- c <> q is no range, and no index finds it
    foreach t in array array['smallint', 'integer', 'bigint'] loop
      execute format('create or replace function zepik_oci.%1$s(c %2$s, q numeric) returns boolean language sql '
                     'immutable parallel safe as $f$ select %3$s $f$', c.name, t,
                     case when c.op = '<>' then 'c operator(pg_catalog.<>) q'
                          else format('c operator(pg_catalog.>=) zepik_oci.whole_from(q, %1$L) '
                                      'and c operator(pg_catalog.<=) zepik_oci.whole_to(q, %1$L)', c.op)
                     end);
    end loop;
    foreach t in array array['numeric', 'double precision', 'interval'] loop
      execute format('create or replace function zepik_oci.%s(a %s, b %s) returns boolean '
                     'language sql immutable parallel safe as $f$ select a operator(pg_catalog.%s) b $f$',
                     c.name, t, t, c.op);
    end loop;
    execute format('create or replace function zepik_oci.%s(a text, b numeric) returns boolean language sql '
                   'immutable parallel safe as $f$ select a operator(pg_catalog.%s) oracle.to_char(b) $f$',
                   c.name, c.op);
  end loop;
end $$;
-- what an earlier version compared with
drop function if exists zepik_oci.whole_equal(numeric), zepik_oci.whole_at_most(numeric),
  zepik_oci.whole_below(numeric), zepik_oci.whole_at_least(numeric), zepik_oci.whole_above(numeric);

-- The operators of the functions above: zepik_oci./ and the comparisons.
do $$
declare
  f record;
begin
  for f in select p.oid, p.proname, p.proargtypes[0]::regtype as l, p.proargtypes[1]::regtype as r,
                  v.op from pg_proc p
           join (values ('ora_div', '/'), ('ora_eq', '='), ('ora_lt', '<'), ('ora_le', '<='), ('ora_gt', '>'),
                        ('ora_ge', '>='), ('ora_ne', '<>')) v(name, op) on v.name = p.proname
           where p.pronamespace = 'zepik_oci'::regnamespace loop
    if not exists (select from pg_operator where oprcode = f.oid) then
      execute format('create operator zepik_oci.%s (leftarg = %s, rightarg = %s, function = zepik_oci.%s)',
                     f.op, f.l, f.r, f.proname);
    end if;
  end loop;
end $$;

-- A number bound that is no whole number of a bigint (2.5, 1e20), standing alone on one side of
-- a comparison (id = :x, an item of an IN list, a bound of BETWEEN): untyped, the server would
-- read it as the type of the other side, and an integer key would refuse it. The client library
-- sends it as a zepik_oci.bound_number: a numeric (numeric's own input and output; it becomes a
-- numeric wherever one is wanted, and is stored into a number column as a numeric is), whose
-- comparisons with a key of smallint, integer or bigint are zepik_oci's above, under which the
-- key keeps its index, and with a double a double's. Those operators are in schema oracle, on
-- the search path: nothing but such a bind is of this type. No whole number becomes one of its
-- own accord: an IN list of a key, such a bind and whole numbers would then be compared as bound
-- numbers, past the key's index.
do $$
begin
  if not exists (select from pg_type where typname = 'bound_number' and typnamespace = 'zepik_oci'::regnamespace) then
    create type zepik_oci.bound_number;
    create function zepik_oci.bound_number_in(cstring, oid, integer) returns zepik_oci.bound_number
      language internal immutable strict parallel safe as 'numeric_in';
    create function zepik_oci.bound_number_out(zepik_oci.bound_number) returns cstring
      language internal immutable strict parallel safe as 'numeric_out';
    create function zepik_oci.bound_number_recv(internal, oid, integer) returns zepik_oci.bound_number
      language internal immutable strict parallel safe as 'numeric_recv';
    create function zepik_oci.bound_number_send(zepik_oci.bound_number) returns bytea
      language internal immutable strict parallel safe as 'numeric_send';
    create type zepik_oci.bound_number (input = zepik_oci.bound_number_in, output = zepik_oci.bound_number_out,
      receive = zepik_oci.bound_number_recv, send = zepik_oci.bound_number_send, like = numeric, category = 'N');
    create cast (zepik_oci.bound_number as numeric) without function as implicit;
  end if;
end $$;

do $$
declare
  c record;
  t text;
begin
  for c in select * from (values ('smallint', 'int2'), ('integer', 'int4'), ('bigint', 'int8'),
                                 ('double precision', 'float8')) v(type, internal) loop
    execute format('create or replace function zepik_oci.bound_number_%s(zepik_oci.bound_number) returns %s '
                   'language internal immutable strict parallel safe as %L', c.internal, c.type, 'numeric_' || c.internal);
    if not exists (select from pg_cast where castsource = 'zepik_oci.bound_number'::regtype and casttarget = c.type::regtype) then
      execute format('create cast (zepik_oci.bound_number as %s) with function zepik_oci.bound_number_%s(zepik_oci.bound_number) '
                     'as assignment', c.type, c.internal);
    end if;
  end loop;
  -- the comparisons, the number on either side
  for c in select * from (values ('eq', '=', '='), ('ne', '<>', '<>'), ('lt', '<', '>'), ('le', '<=', '>='),
                                 ('gt', '>', '<'), ('ge', '>=', '<=')) v(name, op, mirrored) loop
    -- a numeric key too: left to the preferred type of numbers, the server would compare it as a
    -- double, past its index and its digits
    foreach t in array array['smallint', 'integer', 'bigint', 'double precision', 'numeric'] loop
      execute format('create or replace function zepik_oci.bound_%1$s(c %2$s, q zepik_oci.bound_number) returns boolean '
                     'language sql immutable parallel safe as $f$ select c operator(%4$s.%3$s) q::numeric $f$',
                     c.name, t, c.op, case when t = 'numeric' then 'pg_catalog' else 'zepik_oci' end);
      execute format('create or replace function zepik_oci.bound_%1$s(q zepik_oci.bound_number, c %2$s) returns boolean '
                     'language sql immutable parallel safe as $f$ select c operator(%4$s.%3$s) q::numeric $f$',
                     c.name, t, c.mirrored, case when t = 'numeric' then 'pg_catalog' else 'zepik_oci' end);
      if not exists (select from pg_operator where oprname = c.op and oprnamespace = 'oracle'::regnamespace
                     and oprleft = t::regtype and oprright = 'zepik_oci.bound_number'::regtype) then
        execute format('create operator oracle.%1$s (leftarg = %2$s, rightarg = zepik_oci.bound_number, '
                       'function = zepik_oci.bound_%3$s)', c.op, t, c.name);
        execute format('create operator oracle.%1$s (leftarg = zepik_oci.bound_number, rightarg = %2$s, '
                       'function = zepik_oci.bound_%3$s)', c.op, t, c.name);
      end if;
    end loop;
  end loop;
end $$;

-- Oracle stores an empty string as NULL: the trigger every table gets does so for its columns of
-- a character type (db/server/empty_strings.c). orafce's own, which an older version installed,
-- fails on every row of a table with a dropped column ("cache lookup failed for type 0") and
-- garbles a column of type name.
create or replace function zepik_oci.null_empty_strings() returns trigger
  language c as 'zepik_oci', 'null_empty_strings';

-- Gives one table its row address and its empty-string trigger, when it lacks them; a table an
-- older version prepared gets this trigger in place of orafce's. Run as the table's owner.
create or replace function zepik_oci.prepare_table(t regclass) returns void
  language plpgsql as $$
declare
  trigger_function oid := (select tgfoid from pg_catalog.pg_trigger where tgrelid = t and tgname = 'ora_empty_strings');
begin
  if not exists (select from pg_catalog.pg_attribute where attrelid = t and attname = 'ora_rowid'
                 and not attisdropped) then
    execute format('alter table %s add column ora_rowid bigint not null '
                   'default nextval(''zepik_oci.ora_rowid_seq'') unique', t);
  end if;
  if trigger_function is distinct from 'zepik_oci.null_empty_strings()'::pg_catalog.regprocedure then
    if trigger_function is not null then
      execute format('drop trigger ora_empty_strings on %s', t);
    end if;
    execute format('create trigger ora_empty_strings before insert or update on %s '
                   'for each row execute function zepik_oci.null_empty_strings()', t);
  end if;
end $$;

-- Runs for whoever creates a table: pg_catalog first, the session's temporary objects last.
create or replace function zepik_oci.on_create_table() returns event_trigger
  language plpgsql set search_path = pg_catalog, pg_temp as $$
declare
  c record;
begin
  for c in select objid from pg_event_trigger_ddl_commands()
           where object_type = 'table'
             and schema_name not in ('pg_catalog', 'information_schema', 'zepik_oci') loop
    if exists (select from pg_catalog.pg_class where oid = c.objid and relkind = 'r') then
      perform zepik_oci.prepare_table(c.objid::regclass);
    end if;
  end loop;
end $$;

drop event trigger if exists zepik_oci_create_table;
create event trigger zepik_oci_create_table on ddl_command_end
  when tag in ('CREATE TABLE', 'CREATE TABLE AS', 'SELECT INTO')
  execute function zepik_oci.on_create_table();

-- Tables that existed before this script ran, but for the schema owner's, which his own script
-- prepares (05_tables.sql): a table rewritten here would run what he put on it with the
-- superuser's rights.
do $$
declare
  t regclass;
begin
  for t in select c.oid from pg_class c join pg_namespace n on n.oid = c.relnamespace
           where c.relkind = 'r' and n.nspname in ('developer', 'sys', 'public')
             and not pg_has_role('DEVELOPER', c.relowner, 'MEMBER') loop
    perform zepik_oci.prepare_table(t);
  end loop;
end $$;
