-- Database-wide settings: orafce's Oracle-compatible objects come before pg_catalog; dates are
-- read day-first and shown as DD.MM.YYYY; names sort by Croatian rules (Č, Ć, Đ, Š, Ž in place).

-- The loader is a superuser: its session finds names in orafce's schema and the catalogs, and in
-- no schema a login owns (a view pg_roles of the schema owner's would answer there, and his
-- functions run with the loader's rights). Every script of db/ begins so.
set search_path = oracle, pg_catalog, pg_temp;

do $$
begin
  execute format('alter database %I set search_path = "$user", developer, oracle, pg_catalog, public',
                 current_database());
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

