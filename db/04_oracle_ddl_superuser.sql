-- The procedures behind Oracle statements that PostgreSQL says differently (the client library
-- translates the statements into calls of these): users and roles, synonyms, keys, switching
-- constraints off and on. (A new table gets its row address from 01_base_superuser.sql's event trigger.)
-- Those that run with their owner's rights look up names in pg_catalog first and among the
-- session's temporary objects last, and name every table with its schema: a temporary view
-- named pg_roles, say, would otherwise answer their checks.

set search_path = oracle, pg_catalog, pg_temp;

-- The server's time in the fund's zone, to the second, as SYSDATE gives it: what an account's
-- creation and lock and a journal's row are stamped with, whatever zone the session or its role
-- set (orafce.timezone steers SYSDATE, timezone localtimestamp).
create or replace function zepik_oci.server_time() returns oracle.date
  language sql stable parallel safe as
  $$ select pg_catalog.timezone('Europe/Sarajevo', pg_catalog.statement_timestamp())::oracle.date $$;

-- Who may create, alter and drop users and roles: what Oracle's CREATE USER privilege is. The
-- administrators hold no CREATEROLE themselves (with it PostgreSQL 15 lets a role grant itself
-- any other, the schema owner's included): these procedures do the work for them.
create or replace function sys.ora_check_admin() returns void
  language plpgsql stable security definer set search_path = pg_catalog, pg_temp as $$
begin
  if not sys.ora_is_admin(session_user) then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
end $$;

-- Checks that `principal` exists as an Oracle user (kind 'user') or role (kind 'role') that the
-- caller may change: a fixed one only the caller itself is.
create or replace function sys.ora_check_principal(principal text, kind text) returns void
  language plpgsql stable security definer set search_path = pg_catalog, pg_temp as $$
declare
  r record;
begin
  select p.oid, p.kind into r from sys.ora_principals p where p.rolname = principal;
  if not found or r.kind <> kind then
    -- PostgreSQL's words ('role "X" does not exist'), and the same for a user: the client
    -- library tells Oracle's "user does not exist" from "role does not exist" by them
    raise exception '% "%" does not exist', kind, principal using errcode = '42704';
  end if;
  if sys.ora_is_fixed(r.oid) and principal <> session_user then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
end $$;

create or replace function sys.ora_set_info(principal text, changes jsonb) returns void
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  execute format('comment on role %I is %L', principal,
                 (coalesce(sys.ora_role_info(to_regrole(quote_ident(principal))), '{}'::jsonb) || changes)::text);
end $$;

-- The connections one operator's login may hold: an operator is one person at one copy of the
-- program, which holds its session and, for a while, one connection more for each browse whose
-- rows are counted aside or read on beside a change (the client library's readers and their
-- spare). Ten leave room for several at once; past them a change joins the browse's transaction
-- as it would without readers. So any two logins at their limits (two operators, or one and the
-- quick registration's quarter) leave most of the server to the administrators, who keep no
-- limit so that they can always log on to lock an account; on a small server, a quarter of the
-- connections that are not kept for superusers.
create or replace function zepik_oci.operator_connection_limit() returns integer
  language sql stable as $$
  select least(10, (pg_catalog.current_setting('max_connections')::integer
                    - pg_catalog.current_setting('superuser_reserved_connections')::integer) / 4) $$;

create or replace procedure sys.ora_create_user(username text, password text, default_tablespace text,
                                                 temporary_tablespace text, locked boolean)
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  perform sys.ora_check_admin();
  execute format('create role %I %s password %L connection limit %s', username,
                 case when locked then 'nologin' else 'login' end, password, zepik_oci.operator_connection_limit());
  perform sys.ora_set_info(username, jsonb_build_object(
    'kind', 'user',
    'default_tablespace', coalesce(default_tablespace, 'SYSTEM'),
    'temporary_tablespace', coalesce(temporary_tablespace, 'SYSTEM'),
    'created', zepik_oci.server_time(),
    'lock_date', case when locked then zepik_oci.server_time() end));
  -- What every session needs: to connect, and to see the application's schema.
  execute format('grant connect on database %I to %I', current_database(), username);
  if to_regnamespace('developer') is not null then
    execute format('grant usage on schema developer to %I', username);
  end if;
end $$;

-- ALTER USER: a user may change the own password; everything else is for administrators.
create or replace procedure sys.ora_alter_user(username text, password text, locked boolean,
                                                default_tablespace text, temporary_tablespace text)
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  if not (username = session_user and locked is null and default_tablespace is null
          and temporary_tablespace is null) then
    perform sys.ora_check_admin();
  end if;
  perform sys.ora_check_principal(username, 'user');
  -- Not even its own user locks a protected account: an administrator locked out takes the
  -- administration with him.
  if locked and sys.ora_is_protected(to_regrole(quote_ident(username))) then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
  if password is not null then
    execute format('alter role %I password %L', username, password);
  end if;
  if locked is not null then
    execute format('alter role %I %s', username, case when locked then 'nologin' else 'login' end);
    perform sys.ora_set_info(username,
                             jsonb_build_object('lock_date', case when locked then zepik_oci.server_time() end));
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
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
  owner oid;
begin
  perform sys.ora_check_admin();
  perform sys.ora_check_principal(username, 'user');
  owner := to_regrole(quote_ident(username));
  if not cascade and (exists (select 1 from pg_catalog.pg_class where relowner = owner)
                      or exists (select 1 from pg_catalog.pg_proc where proowner = owner)
                      or exists (select 1 from pg_catalog.pg_namespace where nspowner = owner)) then
    raise exception 'CASCADE must be specified to drop user "%"', username using errcode = '2BP01';
  end if;
  -- Drops what the user owns (only with CASCADE there is any) and withdraws its privileges.
  execute format('drop owned by %I', username);
  execute format('drop role %I', username);
end $$;

-- CREATE ROLE: as in Oracle, the creator holds the new role with the admin option.
create or replace procedure sys.ora_create_role(rolename text)
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  perform sys.ora_check_admin();
  execute format('create role %I nologin', rolename);
  perform sys.ora_set_info(rolename, jsonb_build_object('kind', 'role'));
  execute format('grant %I to %I with admin option', rolename, session_user);
end $$;

create or replace procedure sys.ora_drop_role(rolename text)
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  perform sys.ora_check_admin();
  perform sys.ora_check_principal(rolename, 'role');
  execute format('drop owned by %I', rolename);
  execute format('drop role %I', rolename);
end $$;

-- ALTER ROLE ... NOT IDENTIFIED: a role here has no password, so there is nothing to change; the
-- statement is refused where DROP ROLE would be.
create or replace procedure sys.ora_alter_role(rolename text)
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  perform sys.ora_check_admin();
  perform sys.ora_check_principal(rolename, 'role');
end $$;

-- REVOKE of table rights: no one but the schema owner and superusers takes a right from a fixed
-- role. (PostgreSQL lets a caller take back only what the caller granted: this keeps, besides,
-- what an administrator granted to OSNOVNA itself.)
create or replace procedure sys.ora_check_revoke(grantee text)
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  if sys.ora_is_fixed(to_regrole(quote_ident(grantee)))
     and not exists (select from pg_catalog.pg_roles
                     where rolname = session_user and (rolsuper or rolname = 'DEVELOPER')) then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
end $$;

-- GRANT and REVOKE of rights on a table, a view or a sequence, with the caller's own rights, as
-- the statement itself would run. Oracle's SELECT on a sequence is what lets a user take its
-- NEXTVAL and CURRVAL: PostgreSQL's gives CURRVAL only, its USAGE both, so a sequence's SELECT is
-- both of them. The translator checked the names; the privileges are Oracle's words for them.
create or replace function sys.ora_object_rights(privileges text[], object regclass) returns text
  language plpgsql stable set search_path = pg_catalog, pg_temp as $$
declare
  sequence boolean := exists (select from pg_catalog.pg_class where oid = object and relkind = 'S');
  other text := (select p from unnest(privileges) p
                 where p not in ('SELECT', 'INSERT', 'UPDATE', 'DELETE', 'REFERENCES', 'ALL') limit 1);
begin
  if other is not null then
    raise exception 'invalid privilege type % for table', other using errcode = '0LP01';
  end if;
  return (select string_agg(case when p = 'SELECT' and sequence then 'select, usage' else lower(p) end, ', ')
          from unnest(privileges) p);
end $$;

create or replace function sys.ora_grantees(grantees text[]) returns text
  language sql immutable set search_path = pg_catalog, pg_temp as $$
  select string_agg(case when g = 'PUBLIC' then 'public' else quote_ident(g) end, ', ') from unnest(grantees) g
$$;

create or replace procedure sys.ora_grant_object(privileges text[], object regclass, grantees text[],
                                                 grant_option boolean)
  language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  execute format('grant %s on table %s to %s%s', sys.ora_object_rights(privileges, object), object,
                 sys.ora_grantees(grantees), case when grant_option then ' with grant option' else '' end);
end $$;

create or replace procedure sys.ora_revoke_object(privileges text[], object regclass, grantees text[])
  language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  execute format('revoke %s on table %s from %s', sys.ora_object_rights(privileges, object), object,
                 sys.ora_grantees(grantees));
end $$;

-- GRANT role TO grantee and REVOKE role FROM grantee: as PostgreSQL would allow them to a
-- caller who holds the role with the admin option, but never for a protected role (no one is
-- given the powers of the schema owner, ADMIN or a superuser this way).
create or replace function sys.ora_check_role_grant(rolename text, grantee text) returns void
  language plpgsql stable security definer set search_path = pg_catalog, pg_temp as $$
declare
  role oid := to_regrole(quote_ident(rolename));
begin
  if role is null or to_regrole(quote_ident(grantee)) is null then
    raise exception 'role "%" does not exist', case when role is null then rolename else grantee end
      using errcode = '42704';
  end if;
  if sys.ora_is_protected(role)
     or not (exists (select from pg_catalog.pg_roles where rolname = session_user and rolsuper)
             or exists (select from pg_catalog.pg_auth_members m
                        where m.roleid = role and sys.ora_has_admin_option(m.roleid, m.member)
                          and pg_has_role(session_user, m.member, 'MEMBER'))) then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
end $$;

-- OSNOVNA is never given with PostgreSQL's admin option (see sys.ora_has_admin_option): its
-- holder could take the role from the administrators with a plain REVOKE.
create or replace procedure sys.ora_grant_role(rolename text, grantee text, admin_option boolean)
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  perform sys.ora_check_role_grant(rolename, grantee);
  if rolename = 'OSNOVNA' and admin_option then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
  execute format('grant %I to %I%s', rolename, grantee, case when admin_option then ' with admin option' else '' end);
end $$;

-- The operators' role stays with those who hold it with the admin option (the schema owner and
-- ADMIN): taken from them, no new operator could ever be given it again.
create or replace procedure sys.ora_revoke_role(rolename text, grantee text)
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  perform sys.ora_check_role_grant(rolename, grantee);
  if rolename = 'OSNOVNA' and sys.ora_has_admin_option(to_regrole('"OSNOVNA"'), to_regrole(quote_ident(grantee))) then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
  execute format('revoke %I from %I', rolename, grantee);
end $$;

-- Synonyms only name their target; the dictionary lists them.
create or replace procedure sys.ora_create_synonym(owner text, synonym_name text, table_owner text, table_name text)
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
  target_owner text := coalesce(table_owner, upper(session_user));
begin
  if not (sys.ora_is_admin(session_user)
          or exists (select 1 from pg_catalog.pg_namespace where upper(nspname) = target_owner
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
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
  target_owner text;
begin
  select s.table_owner into target_owner from sys.ora_synonyms s
  where s.owner = coalesce(ora_drop_synonym.owner, upper(session_user)) and s.synonym_name = ora_drop_synonym.synonym_name;
  if not found then
    raise exception '% synonym to be dropped does not exist',
      case when coalesce(ora_drop_synonym.owner, '') = 'PUBLIC' then 'public' else 'private' end
      using errcode = '42704';
  end if;
  if not (sys.ora_is_admin(session_user)
          or exists (select 1 from pg_catalog.pg_namespace where upper(nspname) = target_owner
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
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
  c record;
begin
  select k.*, t.relname, t.relowner, t.relnamespace::regnamespace::name as nsp into c
  from pg_catalog.pg_constraint k join pg_catalog.pg_class t on t.oid = k.conrelid
  where k.conrelid = rel and k.conname = con;
  if not found then
    raise exception 'cannot disable constraint (%) - no such constraint', upper(con) using errcode = '42704';
  end if;
  if not pg_has_role(session_user, c.relowner, 'MEMBER') then
    raise exception 'must be owner of table %', c.relname using errcode = '42501';
  end if;
  insert into sys.ora_disabled_constraints
  select c.nsp, c.relname, c.conname, c.contype, pg_get_constraintdef(c.oid),
         array(select a.attname from unnest(c.conkey) with ordinality k(n, i)
               join pg_catalog.pg_attribute a on a.attrelid = rel and a.attnum = k.n order by k.i),
         rk.relnamespace::regnamespace::name, r.conname,
         case when c.contype = 'f' then
           case c.confdeltype when 'c' then 'CASCADE' when 'n' then 'SET NULL' else 'NO ACTION' end end
  from (select 1) one
  left join pg_catalog.pg_constraint r on c.contype = 'f' and r.conrelid = c.confrelid and r.conindid = c.conindid
                            and r.contype in ('p', 'u')
  left join pg_catalog.pg_class rk on rk.oid = r.conrelid;
end $$;

create or replace function sys.ora_take_constraint(rel regclass, con name) returns text
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
  t record;
  definition text;
begin
  select relname, relowner, relnamespace::regnamespace::name as nsp into t from pg_catalog.pg_class where oid = rel;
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
    raise exception 'cannot enable constraint (%) - no such constraint', upper(name) using errcode = '42704';
  end if;
  execute format('alter table %s add constraint %I %s', rel, name, definition);
end $$;

-- Every foreign key of the schema may be deferred (96_deferrable_keys.sql): one switched off
-- before that comes back deferrable too.
update sys.ora_disabled_constraints
set definition = definition || ' DEFERRABLE'
where schema_name = 'developer' and constraint_type = 'f' and definition !~* '\mDEFERRABLE\M';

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
    raise exception 'Cannot drop nonexistent primary key' using errcode = '42704';
  end if;
  execute format('alter table %s drop constraint %I%s', rel, name, case when cascade then ' cascade' else '' end);
end $$;

-- The modifier of a type as SQL writes it (numeric(5,1), varchar(20)), as a column's is kept.
create or replace function zepik_oci.type_modifier(type_name text) returns integer
  language c stable strict parallel safe as 'zepik_oci', 'type_modifier';

-- ALTER TABLE ... MODIFY changes no value a column holds. The client library calls this for each
-- column given a type, NULL or NOT NULL, in the transaction of PostgreSQL's ALTER COLUMN that
-- follows, which would round the numbers, write them as texts or refuse with other errors; the
-- table stays locked until that transaction ends. As Oracle, over a column that holds a value, it
-- refuses another type (ORA-01439), fewer digits or decimals for a number (ORA-01440) and a length
-- that a value exceeds (ORA-01441). A CHAR's blanks, which PostgreSQL drops from a VARCHAR2, and a
-- FLOAT, which is a double here, make another type. An empty column takes any type: where
-- PostgreSQL would not convert its type to the new one (a text to a number or a date), it is
-- given the new type here, with nothing to convert, and its default converted when it is taken.
-- NOT NULL of a NOT NULL column and NULL of one that may be NULL or is in the primary key are
-- refused too (ORA-01442, ORA-01451); whether a NULL is there is the ALTER's own scan to find
-- (ORA-02296): a scan here before it would double the time NOT NULL takes over a large table.
create or replace procedure sys.ora_check_modify(tab text, col text, new_type text, not_null boolean)
  language plpgsql as $$
declare
  rel regclass := tab::regclass;
  attribute name := (pg_catalog.parse_ident(col))[1];
  new_oid oid := new_type::regtype;
  new_modifier integer := zepik_oci.type_modifier(new_type);
  old record;
  was record;
  becomes record;
  found_one boolean;
begin
  execute format('lock table %s in access exclusive mode', rel);
  select a.atttypid, a.atttypmod, a.attnotnull,
         exists (select from pg_catalog.pg_constraint k
                 where k.conrelid = rel and k.contype = 'p' and a.attnum = any (k.conkey)) as in_key,
         (select pg_catalog.pg_get_expr(d.adbin, d.adrelid) from pg_catalog.pg_attrdef d
          where d.adrelid = rel and d.adnum = a.attnum) as default_value
    into old from pg_catalog.pg_attribute a
   where a.attrelid = rel and a.attname = attribute and a.attnum > 0 and not a.attisdropped;
  if not found then
    return;  -- the ALTER names the column that is missing
  end if;
  if not_null and old.attnotnull then
    raise exception 'column to be modified to NOT NULL is already NOT NULL' using errcode = '55000';
  end if;
  if not not_null and (not old.attnotnull or old.in_key) then
    raise exception 'column to be modified to NULL cannot be modified to NULL' using errcode = '55000';
  end if;
  if new_type is null or (new_oid, new_modifier) is not distinct from (old.atttypid, old.atttypmod) then
    return;
  end if;
  execute format('select exists (select from %s where %I is not null)', rel, attribute) into found_one;
  if not found_one then
    begin
      execute format('alter table %s alter column %I type %s', rel, attribute, new_type);
    exception when datatype_mismatch then
      -- nothing to convert; a default keeps its words, converted when it is taken, as Oracle's
      execute format('alter table %1$s alter column %2$I drop default, alter column %2$I type %3$s using null',
                     rel, attribute, new_type);
      if old.default_value is not null then
        execute format('alter table %s alter column %I set default ((%s)::text)::%s', rel, attribute,
                       old.default_value, new_type);
      end if;
    end;
    return;
  end if;
  was := sys.ora_type(old.atttypid, old.atttypmod);
  becomes := sys.ora_type(new_oid, new_modifier);
  if was.data_type = 'NUMBER' and becomes.data_type = 'NUMBER' then
    -- no precision is Oracle's largest, 38; no scale, any
    if coalesce(becomes.data_precision, 38) < coalesce(was.data_precision, 38)
       or coalesce(becomes.data_scale, 1000) < coalesce(was.data_scale, 1000) then
      raise exception 'column to be modified must be empty to decrease precision or scale' using errcode = '55000';
    end if;
  elsif was.data_type in ('VARCHAR2', 'CHAR') and becomes.data_type in ('VARCHAR2', 'CHAR')
        and not (was.data_type = 'CHAR' and becomes.data_type = 'VARCHAR2') then
    if new_modifier >= 4 and (old.atttypmod < 4 or new_modifier < old.atttypmod) then
      execute format('select exists (select from %s where pg_catalog.char_length(%I) > %s)', rel, attribute,
                     new_modifier - 4) into found_one;
      if found_one then
        raise exception 'cannot decrease column length because some value is too big' using errcode = '55000';
      end if;
    end if;
  else
    raise exception 'column to be modified must be empty to change datatype' using errcode = '55000';
  end if;
end $$;

-- Databases from before new tables took their row address from 01_base_superuser.sql's event trigger
-- have a second sequence and a procedure that used it: their tables move to the one sequence,
-- which continues past every address the old one gave, and the old objects go.
do $$
declare
  c record;
begin
  if to_regclass('sys.ora_rowid_seq') is null then
    return;
  end if;
  perform setval('zepik_oci.ora_rowid_seq',
                 greatest((select last_value from zepik_oci.ora_rowid_seq), (select last_value from sys.ora_rowid_seq)));
  for c in select d.adrelid::regclass as rel, a.attname
           from pg_depend dep
           join pg_attrdef d on dep.classid = 'pg_attrdef'::regclass and d.oid = dep.objid
           join pg_attribute a on a.attrelid = d.adrelid and a.attnum = d.adnum
           where dep.refclassid = 'pg_class'::regclass and dep.refobjid = 'sys.ora_rowid_seq'::regclass loop
    execute format('alter table %s alter column %I set default nextval(''zepik_oci.ora_rowid_seq'')', c.rel, c.attname);
  end loop;
  drop sequence sys.ora_rowid_seq;
end $$;
drop procedure if exists sys.ora_table_created(text);

-- Internal helpers of the definer procedures above; keep and take check ownership themselves and
-- stay callable by everybody.
revoke all on function sys.ora_check_admin(), sys.ora_check_principal(text, text), sys.ora_set_info(text, jsonb),
  sys.ora_check_role_grant(text, text) from public;
