-- Oracle functions that orafce lacks or answers differently. They live in schema oracle, which
-- comes before pg_catalog on the search path.

-- NVL of a DATE column (oracle.date) and a timestamp expression such as SYSDATE + 1.
create or replace function oracle.nvl(timestamp, timestamp) returns timestamp
  language sql immutable as $$ select coalesce($1, $2) $$;

-- SUBSTR of a VARCHAR2 column: Oracle gives NULL, not '', past the end of the text; a negative
-- start counts from the end (orafce's own substr does that).
create or replace function oracle.substr(str varchar, start integer) returns varchar
  language sql immutable strict as $$ select nullif(oracle.substr(str::text, start), '') $$;
create or replace function oracle.substr(str varchar, start integer, len integer) returns varchar
  language sql immutable strict as $$ select nullif(oracle.substr(str::text, start, len), '') $$;

-- TO_CHAR(number, format, 'NLS_NUMERIC_CHARACTERS = '',.''').
create or replace function oracle.to_char(num numeric, fmt text, nls text) returns text
  language plpgsql immutable strict as $$
declare
  chars text := substring(nls from '(?i)nls_numeric_characters\s*=\s*''(..)''');
  formatted text;
begin
  -- "." and "," in a format are the fixed decimal point and group separator; D and G would
  -- follow the server's locale.
  formatted := pg_catalog.to_char(num, translate(fmt, 'DdGg', '..,,'));
  if chars is null then
    return formatted;
  end if;
  return translate(formatted, '.,', chars);
end $$;

-- TO_DATE of a DATE: Oracle reads it back through its text form, which drops the time of day.
create or replace function oracle.to_date(value timestamp) returns oracle.date
  language sql immutable strict as $$ select date_trunc('day', value)::oracle.date $$;

-- TO_NUMBER of text typed with a decimal comma ('1,5', '1.234,5') as well as a point. orafce's
-- to_number(text) is taken over (detached from the extension, so that the database's own
-- definition is the one kept): a literal argument resolves to the text signature only.
do $$
begin
  if exists (select 1 from pg_depend
             where classid = 'pg_proc'::regclass and objid = 'oracle.to_number(text)'::regprocedure
               and deptype = 'e') then
    alter extension orafce drop function oracle.to_number(text);
  end if;
end $$;
create or replace function oracle.to_number(str text) returns numeric
  language sql immutable strict as $$
  select case
           when t like '%,%' and t like '%.%' then replace(replace(t, '.', ''), ',', '.')
           when t like '%,%' then replace(t, ',', '.')
           else t
         end::numeric
  from (select btrim(str) as t) s
$$;

-- The values the generated INSERT gives a LOB column before its content is written.
create or replace function oracle.empty_clob() returns text language sql immutable as $$ select ''::text $$;
create or replace function oracle.empty_blob() returns bytea language sql immutable as $$ select ''::bytea $$;
