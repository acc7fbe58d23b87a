-- Document kinds that have no single name yet take the Bosnian one (the column and the trigger
-- that keeps it: 70_finance.sql).

set search_path = oracle, pg_catalog, pg_temp;

update developer.vrstedok set dokv_naziv = dokv_naziv_b where dokv_naziv is distinct from dokv_naziv_b;
