-- Database-wide settings: orafce's Oracle-compatible objects come before pg_catalog.
do $$
begin
  execute format('alter database %I set search_path = "$user", developer, oracle, pg_catalog, public',
                 current_database());
end $$;
