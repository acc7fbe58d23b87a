-- Database-wide settings: dates are read day-first and shown as DD.MM.YYYY; names sort by
-- Croatian rules (Č, Ć, Đ, Š, Ž in place). And what no login may use here.

-- The loader's sessions find names in orafce's schema and the catalogs, and in no schema a login
-- owns (a view pg_roles of the schema owner's would answer there, and his functions would run
-- with the loader's rights). Every script of db/ begins so.
set search_path = oracle, pg_catalog, pg_temp;

do $$
begin
  -- A session that sets no path of its own (an administrator's psql, where \du compares names
  -- with !~) finds the catalogs' names first and nothing of the schema owner's: an operator of
  -- his that fits a comparison better would run with the session's rights. The program's
  -- sessions set theirs at logon (developer, then orafce's schema, before pg_catalog), and the
  -- views bind what they call when they are made.
  execute format('alter database %I set search_path = pg_catalog, oracle, public', current_database());
  execute format('alter database %I set datestyle = ''ISO, DMY''', current_database());
  execute format('alter database %I set orafce.nls_date_format = ''DD.MM.YYYY''', current_database());
  -- the server keeps the fund's time: SYSDATE, current_date and localtimestamp name one day
  execute format('alter database %I set orafce.timezone = ''Europe/Sarajevo''', current_database());
  execute format('alter database %I set timezone = ''Europe/Sarajevo''', current_database());
  -- No JIT: the sessions are the clerks', whose searches read the first hundred rows of a
  -- cursor; planned over a country's persons such a cursor costs enough for JIT to compile it on
  -- every search, hundreds of milliseconds for rows read in a few.
  execute format('alter database %I set jit = off', current_database());
  -- Temporary objects are only the loader's: a session's own tables and views come first on its
  -- search path, where they could stand in for what a check reads. Neither the program nor its
  -- client library makes any.
  execute format('revoke temporary on database %I from public', current_database());
end $$;

create collation if not exists public.hr (provider = icu, locale = 'hr-HR');

-- orafce's alerts, pipes and files, which the program does not use: dbms_alert.signal runs with
-- its owner's (a superuser's) rights and looks up the table it writes on the caller's path.
revoke usage on schema dbms_alert, dbms_pipe, utl_file from public;
revoke execute on all functions in schema dbms_alert, dbms_pipe, utl_file from public;
revoke all on all tables in schema dbms_pipe, utl_file from public;
-- Nor any other function of an extension that runs with its owner's rights on the caller's path.
do $$
declare
  f regprocedure;
begin
  for f in select p.oid from pg_proc p
           join pg_depend d on d.classid = 'pg_proc'::regclass and d.objid = p.oid and d.deptype = 'e'
           where p.prosecdef
             and not exists (select from unnest(p.proconfig) c where c ~ '^search_path=(.*, )?pg_temp$') loop
    execute format('revoke execute on function %s from public', f);
  end loop;
end $$;

-- Large objects: the program keeps none, and a login could fill the disk with them, even in a
-- read-only transaction.
revoke execute on function lo_create(oid), lo_creat(integer), lo_from_bytea(oid, bytea), lo_put(oid, bigint, bytea),
  lowrite(integer, bytea), lo_truncate(integer, integer), lo_truncate64(integer, bigint) from public;

-- What the client library gives a login's session for each setting the login stored for itself
-- (ALTER ROLE ... SET, one it may set), so that what it stored changes no answer (oci/logon.cpp):
-- the value a session of a login that stored nothing starts with. That is the database's setting,
-- else the one stored for every database, else the server's own, as its command line or else its
-- configuration files (postgresql.conf, ALTER SYSTEM's) give it, else the compiled-in one. The
-- login's own session has lost the server's value to the stored one, and only a superuser reads
-- the server's command line and files: hence the owner's rights, for no more than the settings the
-- session's login stored.
create schema if not exists zepik_oci;
create or replace function zepik_oci.login_settings_undone() returns table (name text, setting text)
  language sql stable security definer set search_path = pg_catalog, pg_temp as $$
  with stored as (
    select s.name, s.boot_val from pg_catalog.pg_settings s
    where s.source in ('user', 'database user')
      and (s.context = 'user'
           or (s.context = 'superuser' and pg_catalog.has_parameter_privilege(session_user, s.name, 'SET')))
  ),
  -- the server's arguments as it keeps them, each in double quotes: "-c" "name=value",
  -- "-cname=value" or "--name=value", the last of a name counting
  argument as (
    select a[1] as text, n
    from pg_catalog.regexp_matches(coalesce(pg_catalog.pg_read_file('postmaster.opts', 0, 1000000, true), ''),
                                   '"([^"]*)"', 'g') with ordinality m(a, n)
  ),
  command_line as (
    select pg_catalog.replace(pg_catalog.split_part(o.assignment, '=', 1), '-', '_') as name,
           pg_catalog.substr(o.assignment, pg_catalog.strpos(o.assignment, '=') + 1) as value, o.n
    from (select case when a.text = '-c' then pg_catalog.lead(a.text) over (order by a.n)
                      when a.text ~ '^(-c|--).' then pg_catalog.substr(a.text, 3) end as assignment, a.n
          from argument a) o
    where pg_catalog.strpos(o.assignment, '=') > 0
  )
  select s.name,
         coalesce((select pg_catalog.substr(c, pg_catalog.length(s.name) + 2)
                   from pg_catalog.pg_db_role_setting d, pg_catalog.unnest(d.setconfig) c
                   where d.setrole = 0
                     and d.setdatabase in (0, (select oid from pg_catalog.pg_database
                                               where datname = pg_catalog.current_database()))
                     and pg_catalog.lower(pg_catalog.split_part(c, '=', 1)) = pg_catalog.lower(s.name)
                   order by d.setdatabase desc limit 1),
                  (select l.value from command_line l where pg_catalog.lower(l.name) = pg_catalog.lower(s.name)
                   order by l.n desc limit 1),
                  (select f.setting from pg_catalog.pg_file_settings f
                   where pg_catalog.lower(f.name) = pg_catalog.lower(s.name) and f.error is null
                   order by f.seqno desc limit 1),
                  s.boot_val)
  from stored s
$$;
