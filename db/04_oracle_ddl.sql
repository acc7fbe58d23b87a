-- The procedures behind Oracle statements that PostgreSQL says differently (the client library
-- translates the statements into calls of these): users and roles, synonyms, keys, switching
-- constraints off and on. (A new table gets its row address from 01_base.sql's event trigger.)

-- Who may create, alter and drop users and roles: what Oracle's CREATE USER privilege is.
create or replace function sys.ora_check_admin() returns void
  language plpgsql stable security definer set search_path = pg_catalog as $$
begin
  if not exists (select 1 from pg_roles where rolname = session_user and (rolcreaterole or rolsuper)) then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
end $$;

-- Checks that `principal` exists as an Oracle user (kind 'user') or role (kind 'role') that the
-- caller may change.
create or replace function sys.ora_check_principal(principal text, kind text) returns void
  language plpgsql stable security definer set search_path = pg_catalog as $$
declare
  r record;
begin
  select p.rolsuper, p.kind into r from sys.ora_principals p where p.rolname = principal;
  if not found or r.kind <> kind then
    -- PostgreSQL's own words, which the client library reads as Oracle's "does not exist"
    raise exception 'role "%" does not exist', principal using errcode = '42704';
  end if;
  if r.rolsuper then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
end $$;

create or replace function sys.ora_set_info(principal text, changes jsonb) returns void
  language plpgsql security definer set search_path = pg_catalog as $$
begin
  execute format('comment on role %I is %L', principal,
                 (coalesce(sys.ora_role_info(to_regrole(quote_ident(principal))), '{}'::jsonb) || changes)::text);
end $$;

create or replace procedure sys.ora_create_user(username text, password text, default_tablespace text,
                                                 temporary_tablespace text, locked boolean)
  language plpgsql security definer set search_path = pg_catalog as $$
begin
  perform sys.ora_check_admin();
  execute format('create role %I %s password %L', username, case when locked then 'nologin' else 'login' end,
                 password);
  perform sys.ora_set_info(username, jsonb_build_object(
    'kind', 'user',
    'default_tablespace', coalesce(default_tablespace, 'SYSTEM'),
    'temporary_tablespace', coalesce(temporary_tablespace, 'SYSTEM'),
    'created', localtimestamp(0),
    'lock_date', case when locked then localtimestamp(0) end));
  -- What every session needs: to connect, and to see the application's schema.
  execute format('grant connect on database %I to %I', current_database(), username);
  if to_regnamespace('developer') is not null then
    execute format('grant usage on schema developer to %I', username);
  end if;
end $$;

-- ALTER USER: a user may change the own password; everything else is for administrators.
create or replace procedure sys.ora_alter_user(username text, password text, locked boolean,
                                                default_tablespace text, temporary_tablespace text)
  language plpgsql security definer set search_path = pg_catalog as $$
begin
  if not (username = session_user and locked is null and default_tablespace is null
          and temporary_tablespace is null) then
    perform sys.ora_check_admin();
  end if;
  perform sys.ora_check_principal(username, 'user');
  if password is not null then
    execute format('alter role %I password %L', username, password);
  end if;
  if locked is not null then
    execute format('alter role %I %s', username, case when locked then 'nologin' else 'login' end);
    perform sys.ora_set_info(username, jsonb_build_object('lock_date', case when locked then localtimestamp(0) end));
  end if;
  if default_tablespace is not null then
    perform sys.ora_set_info(username, jsonb_build_object('default_tablespace', default_tablespace));
  end if;
  if temporary_tablespace is not null then
    perform sys.ora_set_info(username, jsonb_build_object('temporary_tablespace', temporary_tablespace));
  end if;
end $$;

-- DROP USER: without CASCADE only a user that owns nothing here.
create or replace procedure sys.ora_drop_user(username text, cascade boolean)
  language plpgsql security definer set search_path = pg_catalog as $$
declare
  owner oid;
begin
  perform sys.ora_check_admin();
  perform sys.ora_check_principal(username, 'user');
  owner := to_regrole(quote_ident(username));
  if not cascade and (exists (select 1 from pg_class where relowner = owner)
                      or exists (select 1 from pg_proc where proowner = owner)
                      or exists (select 1 from pg_namespace where nspowner = owner)) then
    raise exception 'CASCADE must be specified to drop user "%"', username using errcode = '2BP01';
  end if;
  -- Drops what the user owns (only with CASCADE there is any) and withdraws its privileges.
  execute format('drop owned by %I', username);
  execute format('drop role %I', username);
end $$;

-- CREATE ROLE: as in Oracle, the creator holds the new role with the admin option.
create or replace procedure sys.ora_create_role(rolename text)
  language plpgsql security definer set search_path = pg_catalog as $$
begin
  perform sys.ora_check_admin();
  execute format('create role %I nologin', rolename);
  perform sys.ora_set_info(rolename, jsonb_build_object('kind', 'role'));
  execute format('grant %I to %I with admin option', rolename, session_user);
end $$;

create or replace procedure sys.ora_drop_role(rolename text)
  language plpgsql security definer set search_path = pg_catalog as $$
begin
  perform sys.ora_check_admin();
  perform sys.ora_check_principal(rolename, 'role');
  execute format('drop owned by %I', rolename);
  execute format('drop role %I', rolename);
end $$;

-- Synonyms only name their target; the dictionary lists them.
create or replace procedure sys.ora_create_synonym(owner text, synonym_name text, table_owner text, table_name text)
  language plpgsql security definer set search_path = pg_catalog as $$
declare
  target_owner text := coalesce(table_owner, upper(session_user));
begin
  if not (exists (select 1 from pg_roles where rolname = session_user and (rolsuper or rolcreaterole))
          or exists (select 1 from pg_namespace where upper(nspname) = target_owner
                     and pg_has_role(session_user, nspowner, 'MEMBER'))) then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
  if exists (select 1 from sys.ora_synonyms s
             where s.owner = coalesce(ora_create_synonym.owner, upper(session_user))
               and s.synonym_name = ora_create_synonym.synonym_name) then
    raise exception 'name is already used by an existing object' using errcode = '42P07';
  end if;
  insert into sys.ora_synonyms values (coalesce(owner, upper(session_user)), synonym_name, target_owner, table_name);
end $$;

create or replace procedure sys.ora_drop_synonym(owner text, synonym_name text)
  language plpgsql security definer set search_path = pg_catalog as $$
declare
  target_owner text;
begin
  select s.table_owner into target_owner from sys.ora_synonyms s
  where s.owner = coalesce(ora_drop_synonym.owner, upper(session_user)) and s.synonym_name = ora_drop_synonym.synonym_name;
  if not found then
    raise exception 'synonym to be dropped does not exist' using errcode = '42704';
  end if;
  if not (exists (select 1 from pg_roles where rolname = session_user and (rolsuper or rolcreaterole))
          or exists (select 1 from pg_namespace where upper(nspname) = target_owner
                     and pg_has_role(session_user, nspowner, 'MEMBER'))) then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
  delete from sys.ora_synonyms s
  where s.owner = coalesce(ora_drop_synonym.owner, upper(session_user)) and s.synonym_name = ora_drop_synonym.synonym_name;
end $$;

-- DISABLE CONSTRAINT keeps the constraint's definition here and drops it; ENABLE adds it again
-- (checking every row). The side table is written only by these definer functions, for tables
-- the caller owns, with definitions read from the catalog.
create or replace function sys.ora_keep_constraint(rel regclass, con name) returns void
  language plpgsql security definer set search_path = pg_catalog as $$
declare
  c record;
begin
  select k.*, t.relname, t.relowner, t.relnamespace::regnamespace::name as nsp into c
  from pg_constraint k join pg_class t on t.oid = k.conrelid
  where k.conrelid = rel and k.conname = con;
  if not found then
    raise exception 'constraint "%" of relation "%" does not exist', con, rel using errcode = '42704';
  end if;
  if not pg_has_role(session_user, c.relowner, 'MEMBER') then
    raise exception 'must be owner of table %', c.relname using errcode = '42501';
  end if;
  insert into sys.ora_disabled_constraints
  select c.nsp, c.relname, c.conname, c.contype, pg_get_constraintdef(c.oid),
         array(select a.attname from unnest(c.conkey) with ordinality k(n, i)
               join pg_attribute a on a.attrelid = rel and a.attnum = k.n order by k.i),
         rk.relnamespace::regnamespace::name, r.conname,
         case when c.contype = 'f' then
           case c.confdeltype when 'c' then 'CASCADE' when 'n' then 'SET NULL' else 'NO ACTION' end end
  from (select 1) one
  left join pg_constraint r on c.contype = 'f' and r.conrelid = c.confrelid and r.conindid = c.conindid
                            and r.contype in ('p', 'u')
  left join pg_class rk on rk.oid = r.conrelid;
end $$;

create or replace function sys.ora_take_constraint(rel regclass, con name) returns text
  language plpgsql security definer set search_path = pg_catalog as $$
declare
  t record;
  definition text;
begin
  select relname, relowner, relnamespace::regnamespace::name as nsp into t from pg_class where oid = rel;
  if not pg_has_role(session_user, t.relowner, 'MEMBER') then
    raise exception 'must be owner of table %', t.relname using errcode = '42501';
  end if;
  delete from sys.ora_disabled_constraints d
  where d.schema_name = t.nsp and d.table_name = t.relname and d.constraint_name = con
  returning d.definition into definition;
  return definition;
end $$;

create or replace procedure sys.ora_disable_constraint(tab text, con text)
  language plpgsql as $$
declare
  rel regclass := tab::regclass;
  name name := (parse_ident(con))[1];
begin
  perform sys.ora_keep_constraint(rel, name);
  execute format('alter table %s drop constraint %I', rel, name);
end $$;

create or replace procedure sys.ora_enable_constraint(tab text, con text)
  language plpgsql as $$
declare
  rel regclass := tab::regclass;
  name name := (parse_ident(con))[1];
  definition text;
begin
  if exists (select 1 from pg_constraint where conrelid = rel and conname = name) then
    return;  -- enabled already
  end if;
  definition := sys.ora_take_constraint(rel, name);
  if definition is null then
    raise exception 'constraint "%" of relation "%" does not exist', name, rel using errcode = '42704';
  end if;
  execute format('alter table %s add constraint %I %s', rel, name, definition);
end $$;

-- ADD CONSTRAINT ... PRIMARY KEY | UNIQUE: Oracle takes over a unique index of the same name
-- created before; PostgreSQL needs to be told.
create or replace procedure sys.ora_add_key(tab text, con text, kind text, cols text)
  language plpgsql as $$
declare
  rel regclass := tab::regclass;
  name name := (parse_ident(con))[1];
  ident constant text := '("[^"]+"|[A-Za-z_][A-Za-z0-9_$#]*)';
begin
  if kind not in ('PRIMARY KEY', 'UNIQUE') or cols !~ ('^\s*' || ident || '(\s*,\s*' || ident || ')*\s*$') then
    raise exception 'invalid key definition' using errcode = '42601';
  end if;
  if exists (select 1 from pg_index i join pg_class c on c.oid = i.indexrelid
             where i.indrelid = rel and c.relname = name) then
    execute format('alter table %s add constraint %I %s using index %I', rel, name, kind, name);
  else
    execute format('alter table %s add constraint %I %s (%s)', rel, name, kind, cols);
  end if;
end $$;

create or replace procedure sys.ora_drop_primary_key(tab text, cascade boolean)
  language plpgsql as $$
declare
  rel regclass := tab::regclass;
  name name;
begin
  select conname into name from pg_constraint where conrelid = rel and contype = 'p';
  if not found then
    raise exception 'table % has no primary key', rel using errcode = '42704';
  end if;
  execute format('alter table %s drop constraint %I%s', rel, name, case when cascade then ' cascade' else '' end);
end $$;

-- Internal helpers of the definer procedures above; keep and take check ownership themselves and
-- stay callable by everybody.
revoke all on function sys.ora_check_admin(), sys.ora_check_principal(text, text), sys.ora_set_info(text, jsonb)
  from public;
