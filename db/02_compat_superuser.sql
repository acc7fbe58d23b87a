-- Oracle functions that orafce lacks or answers differently. They live in schema oracle, which
-- comes before pg_catalog on the search path.

set search_path = oracle, pg_catalog, pg_temp;

-- NVL of a DATE column (oracle.date) and a timestamp expression such as SYSDATE + 1.
create or replace function oracle.nvl(timestamp, timestamp) returns timestamp
  language sql immutable as $$ select coalesce($1, $2) $$;

-- TO_CHAR of a number with a format, and with an NLS argument ('NLS_NUMERIC_CHARACTERS = '',.''
-- NLS_CURRENCY = ''KM'''), and TO_NUMBER of a text with them, as Oracle writes and reads numbers
-- (db/server/ora_number_to_char.c, ora_to_number.c): E of EEEE, $ and the sign floating to the
-- first digit, L of NLS_CURRENCY, a row of # for a number the format cannot hold, and ORA-01722
-- for a text that is no number of the format. One for each type of number, in the place of
-- PostgreSQL's own.
do $$
declare
  t text;
begin
  foreach t in array array['smallint', 'integer', 'bigint', 'numeric', 'real', 'double precision'] loop
    execute format('create or replace function oracle.to_char(num %s, fmt text) returns text '
                   'language c immutable strict parallel safe as ''zepik_oci'', ''ora_number_to_char''', t);
    execute format('create or replace function oracle.to_char(num %s, fmt text, nls text) returns text '
                   'language c immutable strict parallel safe as ''zepik_oci'', ''ora_number_to_char''', t);
  end loop;
end $$;
create or replace function oracle.to_number(str text, fmt text) returns numeric
  language c immutable strict parallel safe as 'zepik_oci', 'ora_to_number';
create or replace function oracle.to_number(str text, fmt text, nls text) returns numeric
  language c immutable strict parallel safe as 'zepik_oci', 'ora_to_number_nls';

-- INITCAP: a word begins after any character that is no letter or digit (O'Brien, A1b C_D)
-- (db/server/ora_initcap.c).
create or replace function oracle.initcap(str text) returns text
  language c immutable strict parallel safe as 'zepik_oci', 'ora_initcap';

-- TO_DATE of a DATE: Oracle reads it back through its text form, which drops the time of day.
create or replace function oracle.to_date(value timestamp) returns oracle.date
  language sql immutable strict as $$ select date_trunc('day', value)::oracle.date $$;

-- TRUNC of a value bound as text, a date in its text form: the day it names. (A bind the client
-- sends untyped would otherwise match every TRUNC alike; dates and numbers keep their own.)
create or replace function oracle.trunc(value text) returns oracle.date
  language sql stable strict as $$ select date_trunc('day', value::timestamp)::oracle.date $$;

-- orafce functions whose answer differs from Oracle's are taken over: detached from the extension,
-- so that the database's own definition is the one kept, and replaced. (A literal argument
-- resolves to the text signature, so an overload of another type would not be chosen.)
do $$
declare
  f regprocedure;
begin
  foreach f in array array['oracle.to_number(text)', 'oracle.substr(text, integer)',
                           'oracle.substr(text, integer, integer)', 'oracle.to_char(numeric)',
                           'oracle.to_date(text, text)',
                           'oracle.subtract(oracle.date, oracle.date)']::regprocedure[] loop
    if exists (select 1 from pg_depend where classid = 'pg_proc'::regclass and objid = f and deptype = 'e') then
      execute format('alter extension orafce drop function %s', f);
    end if;
  end loop;
end $$;

-- TO_DATE and TO_CHAR of a date with a format, as Oracle reads and writes dates (the server's
-- library, db/server/ora_to_date.c and ora_to_char.c): RR and RRRR, YY in the current century,
-- FM until the next FM, the current month, day 1 and the current year where the format leaves
-- them out, and Oracle's errors for what names no date. "The current" is the session's SYSDATE.
create or replace function zepik_oci.ora_to_date(value text, format text, now timestamp) returns timestamp
  language c immutable strict parallel safe as 'zepik_oci', 'ora_to_date';
create or replace function oracle.to_date(value text, format text) returns oracle.date
  language sql stable strict as $$ select zepik_oci.ora_to_date(value, format, oracle.sysdate())::oracle.date $$;
create or replace function oracle.to_char(value timestamp, format text) returns text
  language c immutable strict parallel safe as 'zepik_oci', 'ora_to_char_timestamp';
create or replace function oracle.to_char(value timestamptz, format text) returns text
  language c stable strict parallel safe as 'zepik_oci', 'ora_to_char_timestamptz';

-- DATE - DATE is a number of days, whatever the two are: the oracle.date of a column or of
-- SYSDATE, or the timestamp that TRUNC, ADD_MONTHS, a date plus days or a timestamp column
-- gives. PostgreSQL's interval would read a number it is compared with as seconds. A double, as
-- orafce's oracle.date - oracle.date gives; that one is taken over too, since its body
-- subtracts the two as timestamps and would now get days where it expects an interval.
create or replace function zepik_oci.days_between(a timestamp, b timestamp) returns double precision
  language sql immutable strict parallel safe
  as $$ select pg_catalog.date_part('epoch', a operator(pg_catalog.-) b) / 86400 $$;
create or replace function oracle.subtract(oracle.date, oracle.date) returns double precision
  language sql immutable as $$ select zepik_oci.days_between($1, $2) $$;

do $$
begin
  if not exists (select from pg_operator where oprname = '-' and oprnamespace = 'oracle'::regnamespace
                 and oprleft = 'timestamp'::regtype and oprright = 'timestamp'::regtype) then
    create operator oracle.- (leftarg = timestamp, rightarg = timestamp, function = zepik_oci.days_between);
  end if;
end $$;

-- TO_CHAR of a number as Oracle writes it, and as the client library shows a NUMBER read as
-- text: at most 40 significant digits (rounded half away from zero), no zero before the point
-- and none trailing after it (.5, -12.25), in scientific notation (1E+125, -1.5E-130) when the
-- fixed form would be longer than 64 characters. The server's library writes it
-- (db/server/ora_text.c), as quickly as PostgreSQL writes a numeric.
create or replace function oracle.to_char(num numeric) returns text
  language c immutable strict parallel safe as 'zepik_oci', 'ora_to_char_numeric';

-- TO_CHAR of a text is the text (NULL for NULL).
create or replace function oracle.to_char(value text) returns text
  language sql immutable parallel safe as $$ select value $$;

-- A value joined to a text, by || or CONCAT, as Oracle writes it there: a number as TO_CHAR
-- writes it, a date in the session's date format (orafce.nls_date_format, as TO_CHAR of a
-- date). The client library writes each operand of the SQL it is given as zepik_oci.ora_text(x)
-- (a text stays as it is, which the planner sees through); NULL stays NULL, which the
-- database's || (developer.||, db/01_base_superuser.sql) joins as nothing. A FLOAT (a double) is written
-- with the digits the client library reads of it.
create or replace function zepik_oci.ora_text(value text) returns text
  language sql immutable parallel safe as $$ select value $$;
create or replace function zepik_oci.ora_text(value numeric) returns text
  language c immutable strict parallel safe as 'zepik_oci', 'ora_to_char_numeric';
create or replace function zepik_oci.ora_text(value smallint) returns text
  language sql immutable parallel safe as $$ select value::text $$;
create or replace function zepik_oci.ora_text(value integer) returns text
  language sql immutable parallel safe as $$ select value::text $$;
create or replace function zepik_oci.ora_text(value bigint) returns text
  language sql immutable parallel safe as $$ select value::text $$;
create or replace function zepik_oci.ora_text(value double precision) returns text
  language sql immutable parallel safe as $$ select oracle.to_char(value::text::numeric) $$;
-- An infinite date, which Oracle's never is and orafce's TO_CHAR has no text for, as PostgreSQL
-- writes it.
create or replace function zepik_oci.ora_text(value timestamp) returns text
  language sql stable parallel safe
  as $$ select case when pg_catalog.isfinite(value) then oracle.to_char(value) else value::text end $$;
create or replace function zepik_oci.ora_text(value pg_catalog.date) returns text
  language sql stable parallel safe as $$ select zepik_oci.ora_text(value::timestamp) $$;
-- any other type (a boolean, an interval) as PostgreSQL writes it
create or replace function zepik_oci.ora_text(value anynonarray) returns text
  language sql stable parallel safe as $$ select value::text $$;

-- A text compared with a number (a column, an expression, a number bound as one) is compared as
-- a number, as Oracle converts the text: '2.50' = 2.5 holds, and a text that is no number is
-- refused (ORA-01722). PostgreSQL has no such comparison. The operators take a text, which a
-- VARCHAR2 or CHAR column becomes, and not a varchar: a string literal or an untyped bind compared
-- with a text column stays a text comparison. (A text compared with a number literal or quotient
-- the client library writes with zepik_oci's comparisons, db/01_base_superuser.sql.) A text in
-- arithmetic, beside a number or a text, is read as a number so too: to_char(d, 'yyyy') - 1990 is
-- a number of years, '2.5' * 2 is 5; the server's own operator of the two gives the result and
-- its type. Division, which the client library writes as zepik_oci./ (db/01_base_superuser.sql),
-- takes a text too, and a sign of a text gives its number.
do $$
declare
  c record;
  t text;
  sides text[];
begin
  for c in select * from (values ('eq', '=', false), ('ne', '<>', false), ('lt', '<', false), ('le', '<=', false),
                                 ('gt', '>', false), ('ge', '>=', false), ('add', '+', true),
                                 ('subtract', '-', true), ('multiply', '*', true)) v(name, op, arithmetic) loop
    foreach t in array array['smallint', 'integer', 'bigint', 'numeric', 'double precision', 'text'] loop
      continue when t = 'text' and not c.arithmetic;  -- two texts compare as texts
      foreach sides slice 1 in array array[array['text', t], array[t, 'text']] loop
        -- the text read as a numeric, the number as it is
        execute format('create or replace function zepik_oci.number_%1$s(a %2$s, b %3$s) returns %4$s '
                       'language sql immutable parallel safe as $f$ select a::%5$s operator(pg_catalog.%6$s) b::%7$s $f$',
                       c.name, sides[1], sides[2],
                       case when not c.arithmetic then 'boolean' when t = 'double precision' then t else 'numeric' end,
                       replace(sides[1], 'text', 'numeric'), c.op, replace(sides[2], 'text', 'numeric'));
        if not exists (select from pg_operator where oprname = c.op and oprnamespace = 'oracle'::regnamespace
                       and oprleft = sides[1]::regtype and oprright = sides[2]::regtype) then
          execute format('create operator oracle.%1$s (leftarg = %2$s, rightarg = %3$s, function = zepik_oci.number_%4$s)',
                         c.op, sides[1], sides[2], c.name);
        end if;
      end loop;
    end loop;
  end loop;
  foreach t in array array['numeric', 'double precision', 'text'] loop
    foreach sides slice 1 in array array[array['text', t], array[t, 'text']] loop
      execute format('create or replace function zepik_oci.ora_div(a %1$s, b %2$s) returns %3$s '
                     'language sql immutable strict parallel safe as $f$ select zepik_oci.ora_div(a::%4$s, b::%5$s) $f$',
                     sides[1], sides[2], case when t = 'double precision' then t else 'numeric' end,
                     replace(sides[1], 'text', case when t = 'double precision' then t else 'numeric' end),
                     replace(sides[2], 'text', case when t = 'double precision' then t else 'numeric' end));
      if not exists (select from pg_operator where oprname = '/' and oprnamespace = 'zepik_oci'::regnamespace
                     and oprleft = sides[1]::regtype and oprright = sides[2]::regtype) then
        execute format('create operator zepik_oci./ (leftarg = %1$s, rightarg = %2$s, function = zepik_oci.ora_div)',
                       sides[1], sides[2]);
      end if;
    end loop;
  end loop;
  create or replace function zepik_oci.number_negate(a text) returns numeric
    language sql immutable parallel safe as $f$ select operator(pg_catalog.-) a::numeric $f$;
  if not exists (select from pg_operator where oprname = '-' and oprnamespace = 'oracle'::regnamespace
                 and oprleft = 0 and oprright = 'text'::regtype) then
    create operator oracle.- (rightarg = text, function = zepik_oci.number_negate);
  end if;
end $$;

-- A sequence's NEXTVAL stepped once for a row however often the row names it, as Oracle steps it
-- (db/server/row_nextval.c): the client library writes so each NEXTVAL and CURRVAL of a sequence
-- that a statement steps and names more than once. Its result column is named nextval, as that
-- of the server's own.
create or replace function zepik_oci.nextval(sequence regclass) returns bigint
  language c volatile strict parallel unsafe as 'zepik_oci', 'row_nextval';

-- SUM of a text: Oracle reads each as a number (ORA-01722 for one that is none), as it does a
-- text compared with a number. AVG, which the client library writes as SUM over COUNT, with it.
create or replace function zepik_oci.sum_text(total numeric, value text) returns numeric
  language sql immutable parallel safe
  as $$ select case when value is null then total else coalesce(total, 0) + value::numeric end $$;
do $$
begin
  if not exists (select from pg_proc where proname = 'sum' and pronamespace = 'oracle'::regnamespace) then
    create aggregate oracle.sum(text) (sfunc = zepik_oci.sum_text, stype = numeric,
                                       combinefunc = pg_catalog.numeric_add, parallel = safe);
  end if;
end $$;

-- TO_NUMBER of text typed with a decimal comma ('1,5', '1.234,5') as well as a point.
create or replace function oracle.to_number(str text) returns numeric
  language sql immutable strict as $$
  select case
           when t like '%,%' and t like '%.%' then pg_catalog.replace(pg_catalog.replace(t, '.', ''), ',', '.')
           when t like '%,%' then pg_catalog.replace(t, ',', '.')
           else t
         end::numeric
  from (select pg_catalog.btrim(str) as t) s
$$;

-- VARIANCE, STDDEV, VAR_SAMP, VAR_POP, STDDEV_SAMP and STDDEV_POP of any number as Oracle's, with
-- a NUMBER's digits, VARIANCE and STDDEV of one value 0 (db/server/ora_variance.c); analytic too,
-- a moving window taking values out of the sums as it goes. In schema oracle, one for each type
-- of PostgreSQL's own, they take their place.
do $$
declare
  t text;
  f text;
begin
  foreach t in array array['smallint', 'integer', 'bigint', 'numeric', 'real', 'double precision'] loop
    foreach f in array array['add', 'remove'] loop
      execute format('create or replace function zepik_oci.ora_sums_%1$s(internal, %2$s) returns internal '
                     'language c immutable parallel safe as ''zepik_oci'', ''ora_sums_%1$s''', f, t);
    end loop;
  end loop;
  foreach f in array array['variance', 'var_samp', 'var_pop', 'stddev', 'stddev_samp', 'stddev_pop'] loop
    execute format('create or replace function zepik_oci.ora_%1$s(internal) returns numeric '
                   'language c immutable parallel safe as ''zepik_oci'', ''ora_%1$s''', f);
    foreach t in array array['smallint', 'integer', 'bigint', 'numeric', 'real', 'double precision'] loop
      execute format('create or replace aggregate oracle.%1$s(%2$s) (sfunc = zepik_oci.ora_sums_add, '
                     'stype = internal, finalfunc = zepik_oci.ora_%1$s, msfunc = zepik_oci.ora_sums_add, '
                     'minvfunc = zepik_oci.ora_sums_remove, mstype = internal, mfinalfunc = zepik_oci.ora_%1$s)',
                     f, t);
    end loop;
  end loop;
end $$;

-- COUNT, SUM, AVG, VARIANCE and STDDEV of the distinct values of a window, which Oracle takes
-- where the window does not order its rows (count(distinct x) over (partition by p)) and
-- PostgreSQL takes of no window: each an aggregate of zepik_oci that gathers the window's values
-- and gives the aggregate of the distinct ones, as the client library writes the call. The window
-- is the whole partition, which the server aggregates once.
do $$
declare
  f record;
begin
  for f in select * from (values
             ('count', 'bigint', 'pg_catalog.count(distinct u)'),
             ('sum', 'numeric', 'pg_catalog.sum(distinct u::numeric)'),
             ('avg', 'numeric', 'zepik_oci.ora_div(pg_catalog.sum(distinct u::numeric), pg_catalog.count(distinct u)::numeric)'),
             ('variance', 'numeric', 'oracle.variance(distinct u)'),
             ('stddev', 'numeric', 'oracle.stddev(distinct u)')) v(name, result, aggregate) loop
    execute format('create or replace function zepik_oci.%1$s_of_distinct(v anycompatiblearray) returns %2$s '
                   'language sql immutable parallel safe as $f$ select %3$s from pg_catalog.unnest(v) u $f$',
                   f.name, f.result, f.aggregate);
    execute format('create or replace aggregate zepik_oci.%1$s_distinct(anycompatible) (sfunc = pg_catalog.array_append, '
                   'stype = anycompatiblearray, finalfunc = zepik_oci.%1$s_of_distinct)', f.name);
  end loop;
end $$;

-- SUBSTR: NULL, not '', past the end of the text; a negative start counts from the end; a
-- length below 1 gives NULL.
create or replace function oracle.substr(str text, start integer, len integer) returns text
  language sql immutable strict as $$
  select nullif(case
                  when len < 1 then null
                  when start >= 0 then pg_catalog.substr(str, case when start = 0 then 1 else start end, len)
                  when -start > pg_catalog.length(str) then null
                  else pg_catalog.substr(str, pg_catalog.length(str) + start + 1, len)
                end, '')
$$;
create or replace function oracle.substr(str text, start integer) returns text
  language sql immutable strict as $$ select oracle.substr(str, start, pg_catalog.length(str)) $$;

-- REPLACE as Oracle has it: a NULL or missing replacement removes what is searched for, a NULL
-- search string leaves the text as it is, and a text with nothing left is NULL. The client
-- library calls it for the REPLACE of the SQL it is given; the database's own SQL keeps
-- PostgreSQL's.
create or replace function zepik_oci.replace(str text, search text, replacement text default null) returns text
  language sql immutable parallel safe
  as $$ select nullif(case when search is null then str
                           else pg_catalog.replace(str, search, coalesce(replacement, '')) end, '') $$;

-- The values the generated INSERT gives a LOB column before its content is written.
create or replace function oracle.empty_clob() returns text language sql immutable as $$ select ''::text $$;
create or replace function oracle.empty_blob() returns bytea language sql immutable as $$ select ''::bytea $$;
