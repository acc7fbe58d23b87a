-- Oracle's data dictionary over pg_catalog: the views the program and its operators' reports
-- read, in schema sys with Oracle's column names and upper-case names as values. Oracle reaches
-- them also without the schema through public synonyms; here that is a view of the same name
-- in schema public, the last one on the search path.

set search_path = oracle, pg_catalog, pg_temp;

-- The views are made anew on every run, so that a changed column list also reaches a database
-- that has an older one (CREATE OR REPLACE VIEW cannot change columns); the public synonyms go
-- with them and come back at the end.
drop view if exists sys.all_tab_columns, sys.all_constraints, sys.all_cons_columns, sys.all_tab_comments,
  sys.all_col_comments, sys.all_tables, sys.all_synonyms, sys.all_objects, sys.all_arguments, sys.dba_users,
  sys.dba_roles, sys.dba_role_privs, sys.role_tab_privs, sys.privilegije, sys.ora_principals, sys.ora_schemas
  cascade;
drop function if exists sys.ora_type(oid, integer);

-- Side tables for what PostgreSQL has no place for; written only by the procedures of
-- 04_oracle_ddl_superuser.sql.
create table if not exists sys.ora_synonyms (
  owner varchar(30) not null,            -- 'PUBLIC' for a public synonym
  synonym_name varchar(30) not null,
  table_owner varchar(30) not null,
  table_name varchar(30) not null,
  primary key (owner, synonym_name)
);
create table if not exists sys.ora_disabled_constraints (
  schema_name name not null,
  table_name name not null,
  constraint_name name not null,
  constraint_type "char" not null,       -- as pg_constraint.contype
  definition text not null,              -- pg_get_constraintdef, to add it again
  columns name[] not null,
  r_schema_name name,
  r_constraint_name name,
  delete_rule varchar(9),
  primary key (schema_name, table_name, constraint_name)
);
revoke all on sys.ora_synonyms, sys.ora_disabled_constraints from public;

-- The schemas whose objects the dictionary shows: not PostgreSQL's, not an extension's.
create or replace view sys.ora_schemas as
select n.oid, upper(n.nspname)::varchar(30) as owner
from pg_namespace n
where n.nspname !~ '^pg_' and n.nspname not in ('information_schema', 'public', 'sys', 'zepik_oci')
  and not exists (select 1 from pg_depend d
                  where d.classid = 'pg_namespace'::regclass and d.objid = n.oid and d.deptype = 'e');

-- A constraint of Oracle's: not the one that keeps the row id column unique.
create or replace function sys.ora_constraint_visible(rel oid, keys smallint[]) returns boolean
  language sql stable as $$
  select not exists (select 1 from pg_attribute a
                     where a.attrelid = rel and a.attnum = any (keys) and a.attname = 'ora_rowid')
$$;

-- A table the current user may use in some way.
create or replace function sys.ora_table_visible(rel oid) returns boolean
  language sql stable as $$
  select has_table_privilege(rel, 'SELECT,INSERT,UPDATE,DELETE,REFERENCES,TRIGGER,TRUNCATE')
$$;

-- Oracle's name and sizes of a column type.
create or replace function sys.ora_type(typ oid, typmod integer,
    out data_type varchar(30), out data_length numeric, out data_precision numeric, out data_scale numeric)
  language sql stable as $$
  select case
           when typ in ('oracle.date'::regtype, 'date'::regtype, 'timestamp'::regtype, 'timestamptz'::regtype)
             then 'DATE'
           when typ in ('varchar'::regtype, 'oracle.varchar2'::regtype, 'oracle.nvarchar2'::regtype) then 'VARCHAR2'
           when typ = 'bpchar'::regtype then 'CHAR'
           when typ = to_regtype('public.clob') then 'CLOB'
           when typ = to_regtype('public.blob') then 'BLOB'
           when typ = 'text'::regtype then 'LONG'
           when typ = 'bytea'::regtype then 'LONG RAW'
           when typ in ('numeric'::regtype, 'int2'::regtype, 'int4'::regtype, 'int8'::regtype) then 'NUMBER'
           when typ in ('float4'::regtype, 'float8'::regtype) then 'FLOAT'
           else upper(format_type(typ, null))
         end,
         case
           when typ in ('oracle.date'::regtype, 'date'::regtype, 'timestamp'::regtype, 'timestamptz'::regtype) then 7
           when typ in ('varchar'::regtype, 'oracle.varchar2'::regtype, 'oracle.nvarchar2'::regtype, 'bpchar'::regtype)
             then case when typmod > 4 then typmod - 4 else 4000 end
           when typ in (to_regtype('public.clob'), to_regtype('public.blob')) then 4000
           when typ in ('text'::regtype, 'bytea'::regtype) then 0
           else 22
         end,
         case
           when typ = 'numeric'::regtype and typmod > 4 then ((typmod - 4) >> 16) & 65535
           when typ in ('float4'::regtype, 'float8'::regtype) then 126
         end,
         case
           -- eleven bits with a sign: NUMBER(12,-1) rounds to tens
           when typ = 'numeric'::regtype and typmod > 4 then (((typmod - 4) & 2047) # 1024) - 1024
           when typ in ('int2'::regtype, 'int4'::regtype, 'int8'::regtype) then 0
         end
$$;

create or replace view sys.all_tab_columns as
select s.owner,
       upper(c.relname)::varchar(30) as table_name,
       upper(a.attname)::varchar(30) as column_name,
       t.data_type, t.data_length, t.data_precision, t.data_scale,
       case when a.attnotnull then 'N' else 'Y' end::varchar(1) as nullable,
       (select count(*) from pg_attribute p
        where p.attrelid = a.attrelid and p.attnum > 0 and p.attnum <= a.attnum
          and not p.attisdropped and p.attname <> 'ora_rowid')::numeric as column_id,
       pg_get_expr(d.adbin, d.adrelid) as data_default
from pg_class c
join sys.ora_schemas s on s.oid = c.relnamespace
join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped and a.attname <> 'ora_rowid'
left join pg_attrdef d on d.adrelid = a.attrelid and d.adnum = a.attnum
cross join lateral sys.ora_type(a.atttypid, a.atttypmod) t
where c.relkind in ('r', 'p', 'v', 'm', 'f') and sys.ora_table_visible(c.oid);

create or replace view sys.all_constraints as
select s.owner,
       upper(con.conname)::varchar(30) as constraint_name,
       case con.contype when 'p' then 'P' when 'u' then 'U' when 'f' then 'R' else 'C' end::varchar(1)
         as constraint_type,
       upper(c.relname)::varchar(30) as table_name,
       case when con.contype = 'c' then pg_get_constraintdef(con.oid) end as search_condition,
       rs.owner as r_owner,
       upper(rcon.conname)::varchar(30) as r_constraint_name,
       case when con.contype = 'f' then
         case con.confdeltype when 'c' then 'CASCADE' when 'n' then 'SET NULL' else 'NO ACTION' end
       end::varchar(9) as delete_rule,
       'ENABLED'::varchar(8) as status,
       case when con.condeferrable then 'DEFERRABLE' else 'NOT DEFERRABLE' end::varchar(14) as deferrable,
       case when con.condeferred then 'DEFERRED' else 'IMMEDIATE' end::varchar(9) as deferred,
       case when con.convalidated then 'VALIDATED' else 'NOT VALIDATED' end::varchar(13) as validated
from pg_constraint con
join pg_class c on c.oid = con.conrelid
join sys.ora_schemas s on s.oid = c.relnamespace
left join pg_constraint rcon on con.contype = 'f' and rcon.conrelid = con.confrelid
                             and rcon.conindid = con.conindid and rcon.contype in ('p', 'u')
left join pg_class rc on rc.oid = con.confrelid
left join sys.ora_schemas rs on rs.oid = rc.relnamespace
where con.contype in ('p', 'u', 'f', 'c') and sys.ora_table_visible(c.oid)
  and sys.ora_constraint_visible(c.oid, con.conkey)
union all
select upper(d.schema_name)::varchar(30), upper(d.constraint_name)::varchar(30),
       case d.constraint_type when 'p' then 'P' when 'u' then 'U' when 'f' then 'R' else 'C' end::varchar(1),
       upper(d.table_name)::varchar(30),
       case when d.constraint_type = 'c' then d.definition end,
       upper(d.r_schema_name)::varchar(30), upper(d.r_constraint_name)::varchar(30), d.delete_rule,
       'DISABLED'::varchar(8), 'NOT DEFERRABLE'::varchar(14), 'IMMEDIATE'::varchar(9), 'NOT VALIDATED'::varchar(13)
from sys.ora_disabled_constraints d
where sys.ora_table_visible(to_regclass(quote_ident(d.schema_name) || '.' || quote_ident(d.table_name)));

create or replace view sys.all_cons_columns as
select s.owner,
       upper(con.conname)::varchar(30) as constraint_name,
       upper(c.relname)::varchar(30) as table_name,
       upper(a.attname)::varchar(30) as column_name,
       case when con.contype <> 'c' then k.position end::numeric as position
from pg_constraint con
join pg_class c on c.oid = con.conrelid
join sys.ora_schemas s on s.oid = c.relnamespace
cross join lateral unnest(con.conkey) with ordinality as k(attnum, position)
join pg_attribute a on a.attrelid = c.oid and a.attnum = k.attnum
where con.contype in ('p', 'u', 'f', 'c') and sys.ora_table_visible(c.oid)
  and sys.ora_constraint_visible(c.oid, con.conkey)
union all
select upper(d.schema_name)::varchar(30), upper(d.constraint_name)::varchar(30), upper(d.table_name)::varchar(30),
       upper(k.column_name)::varchar(30),
       case when d.constraint_type <> 'c' then k.position end::numeric
from sys.ora_disabled_constraints d
cross join lateral unnest(d.columns) with ordinality as k(column_name, position)
where sys.ora_table_visible(to_regclass(quote_ident(d.schema_name) || '.' || quote_ident(d.table_name)));

create or replace view sys.all_tab_comments as
select s.owner,
       upper(c.relname)::varchar(30) as table_name,
       case when c.relkind in ('v', 'm') then 'VIEW' else 'TABLE' end::varchar(11) as table_type,
       obj_description(c.oid, 'pg_class')::varchar(4000) as comments
from pg_class c
join sys.ora_schemas s on s.oid = c.relnamespace
where c.relkind in ('r', 'p', 'v', 'm', 'f') and sys.ora_table_visible(c.oid);

create or replace view sys.all_col_comments as
select s.owner,
       upper(c.relname)::varchar(30) as table_name,
       upper(a.attname)::varchar(30) as column_name,
       col_description(c.oid, a.attnum)::varchar(4000) as comments
from pg_class c
join sys.ora_schemas s on s.oid = c.relnamespace
join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped and a.attname <> 'ora_rowid'
where c.relkind in ('r', 'p', 'v', 'm', 'f') and sys.ora_table_visible(c.oid);

create or replace view sys.all_tables as
select s.owner,
       upper(c.relname)::varchar(30) as table_name,
       'USERS'::varchar(30) as tablespace_name,
       'VALID'::varchar(8) as status,
       case when c.reltuples >= 0 then c.reltuples end::numeric as num_rows,
       'N'::varchar(1) as temporary
from pg_class c
join sys.ora_schemas s on s.oid = c.relnamespace
where c.relkind in ('r', 'p') and sys.ora_table_visible(c.oid);

create or replace view sys.all_synonyms as
select owner, synonym_name, table_owner, table_name, null::varchar(128) as db_link
from sys.ora_synonyms;

create or replace view sys.all_objects as
select s.owner,
       upper(c.relname)::varchar(128) as object_name,
       null::varchar(30) as subobject_name,
       c.oid::bigint::numeric as object_id,
       c.relfilenode::bigint::numeric as data_object_id,
       case c.relkind when 'S' then 'SEQUENCE' when 'i' then 'INDEX' when 'v' then 'VIEW' when 'm' then 'VIEW'
                      else 'TABLE' end::varchar(18) as object_type,
       'VALID'::varchar(7) as status,
       'N'::varchar(1) as temporary
from pg_class c
join sys.ora_schemas s on s.oid = c.relnamespace
where (c.relkind in ('r', 'p', 'v', 'm', 'f') and sys.ora_table_visible(c.oid))
   or (c.relkind = 'S' and has_sequence_privilege(c.oid, 'USAGE,SELECT,UPDATE'))
   or (c.relkind = 'i' and sys.ora_table_visible((select indrelid from pg_index where indexrelid = c.oid)))
union all
select s.owner, upper(p.proname)::varchar(128), null, p.oid::bigint::numeric, null,
       case p.prokind when 'p' then 'PROCEDURE' else 'FUNCTION' end::varchar(18), 'VALID', 'N'
from pg_proc p
join sys.ora_schemas s on s.oid = p.pronamespace
where p.prokind in ('p', 'f') and p.prorettype <> 'trigger'::regtype and has_function_privilege(p.oid, 'EXECUTE')
union all
select y.owner, y.synonym_name, null, null, null, 'SYNONYM', 'VALID', 'N'
from sys.ora_synonyms y;

-- Arguments of the procedures and functions: a function's result is position 0; a procedure
-- without arguments has one row without a name, as in Oracle.
create or replace view sys.all_arguments as
with procs as (
  select p.oid, s.owner, p.proname, p.prokind, p.prorettype,
         coalesce(p.proallargtypes, p.proargtypes::oid[]) as types,
         coalesce(p.proargmodes, array_fill('i'::"char", array[cardinality(p.proargtypes::oid[])])) as modes,
         p.proargnames as names,
         count(*) over (partition by p.pronamespace, p.proname) as overloads,
         row_number() over (partition by p.pronamespace, p.proname order by p.oid) as overload
  from pg_proc p
  join sys.ora_schemas s on s.oid = p.pronamespace
  where p.prokind in ('p', 'f') and p.prorettype <> 'trigger'::regtype and has_function_privilege(p.oid, 'EXECUTE')
),
args as (
  select pr.*, a.typ, a.mode, pr.names[a.n] as argname,
         row_number() over (partition by pr.oid order by a.n) as position
  from procs pr
  cross join lateral unnest(pr.types, pr.modes) with ordinality as a(typ, mode, n)
  where a.mode <> 't' and not (pr.prokind = 'f' and a.mode = 'o')
),
rows as (
  select oid, owner, proname, overloads, overload, upper(argname) as argument_name, position, typ,
         case mode when 'o' then 'OUT' when 'b' then 'IN/OUT' else 'IN' end as in_out
  from args
  union all
  select oid, owner, proname, overloads, overload, null, 0, prorettype, 'OUT'
  from procs where prokind = 'f' and prorettype <> 'void'::regtype
  union all
  select oid, owner, proname, overloads, overload, null, 1, null, 'IN'
  from procs pr
  where not exists (select 1 from args a where a.oid = pr.oid)
    and not (pr.prokind = 'f' and pr.prorettype <> 'void'::regtype)
)
select r.owner,
       upper(r.proname)::varchar(30) as object_name,
       null::varchar(30) as package_name,
       r.oid::bigint::numeric as object_id,
       case when r.overloads > 1 then r.overload::text end::varchar(40) as overload,
       r.argument_name::varchar(30) as argument_name,
       r.position::numeric as position,
       case when r.typ is null then 0
            else row_number() over (partition by r.oid order by r.position) end::numeric as sequence,
       0::numeric as data_level,
       t.data_type,
       r.in_out::varchar(9) as in_out,
       null::numeric as data_length,
       null::numeric as data_precision,
       null::numeric as data_scale
from rows r
left join lateral sys.ora_type(r.typ, -1) t on r.typ is not null;

-- Users and roles are PostgreSQL roles. What PostgreSQL keeps no place for (that a role is an
-- Oracle user or role, tablespaces, creation and lock dates) is kept as JSON in the role's
-- comment by the procedures of 04_oracle_ddl_superuser.sql.
create or replace function sys.ora_role_info(role oid) returns jsonb
  language plpgsql stable as $$
declare
  comment text := shobj_description(role, 'pg_authid');
begin
  return case when comment like '{%' then comment::jsonb end;
exception when others then
  return null;
end $$;

create or replace view sys.ora_principals as
select r.oid, r.rolname, r.rolcanlogin, r.rolsuper, r.rolvaliduntil, sys.ora_role_info(r.oid) as info,
       coalesce(sys.ora_role_info(r.oid)->>'kind', case when r.rolcanlogin then 'user' else 'role' end) as kind
from pg_roles r
where r.rolname !~ '^pg_';

-- The checks below serve the definer procedures of 04_oracle_ddl_superuser.sql and, like them, find no
-- temporary object of the session before pg_catalog's.

-- Administrators: superusers, the schema owner, ADMIN and their members. They manage the
-- operators (through the definer procedures of 04_oracle_ddl_superuser.sql) and need no CREATEROLE.
create or replace function sys.ora_is_admin(role name) returns boolean
  language sql stable set search_path = pg_catalog, pg_temp as $$
  select exists (select from pg_catalog.pg_roles r where r.rolname = role and (r.rolsuper or r.rolcreaterole))
      or exists (select from pg_catalog.pg_roles r join pg_catalog.pg_roles a on a.rolname in ('DEVELOPER', 'ADMIN')
                 where r.rolname = role and pg_has_role(r.oid, a.oid, 'MEMBER'))
$$;

-- Roles no administrator may change or hand out: those with powers beyond a role's rights
-- (superuser, CREATEROLE and the like), PostgreSQL's own, the schema owner, ADMIN, the journals'
-- owner and UVOZ_DNEVNIKA, and any role holding one of them (its password or its membership would
-- pass their powers on).
create or replace function sys.ora_is_protected(role oid) returns boolean
  language sql stable set search_path = pg_catalog, pg_temp as $$
  select exists (select from pg_catalog.pg_roles p
                 where (p.rolsuper or p.rolcreaterole or p.rolcreatedb or p.rolreplication or p.rolbypassrls
                        or p.rolname ~ '^pg_'
                        or p.rolname in ('DEVELOPER', 'ADMIN', 'VLASNIK_DNEVNIKA', 'UVOZ_DNEVNIKA'))
                   and (p.oid = role or pg_has_role(role, p.oid, 'MEMBER')))
$$;

-- Roles no administrator may drop, alter or take a right from: the protected ones, and OSNOVNA,
-- the operators' role, whose rights every operator's login rests on (reading korisnici). It is
-- still granted to operators and taken from them like any other role.
create or replace function sys.ora_is_fixed(role oid) returns boolean
  language sql stable set search_path = pg_catalog, pg_temp as $$
  select sys.ora_is_protected(role) or exists (select from pg_catalog.pg_roles where oid = role and rolname = 'OSNOVNA')
$$;

-- Whether `member` holds `role` with the admin option, as the dictionary tells it. The schema
-- owner and ADMIN hold OSNOVNA with it, but not in PostgreSQL's own record: there the admin
-- option would let them revoke the role from each other with a plain REVOKE, after which no new
-- operator could ever be given it. They hand it out through sys.ora_grant_role and
-- sys.ora_revoke_role, which carry the option for them.
create or replace function sys.ora_has_admin_option(role oid, member oid) returns boolean
  language sql stable set search_path = pg_catalog, pg_temp as $$
  select exists (select from pg_catalog.pg_auth_members m where m.roleid = $1 and m.member = $2 and m.admin_option)
      or ($1 = to_regrole('"OSNOVNA"') and $2 in (to_regrole('"DEVELOPER"'), to_regrole('"ADMIN"')))
$$;

-- PASSWORD is the stored form of the password, which the operators' window only shows masked:
-- administrators see a stand-in for it that says nothing of the real verifier, others nothing.
create or replace view sys.dba_users as
select p.rolname::varchar(30) as username,
       p.oid::bigint::numeric as user_id,
       case when a.rolpassword is not null and sys.ora_is_admin(session_user)
            then upper(substr(md5('zepik-user-' || p.oid::text), 1, 16)) end::varchar(30) as password,
       case when not p.rolcanlogin then 'LOCKED'
            when p.rolvaliduntil < now() then 'EXPIRED'
            else 'OPEN' end::varchar(32) as account_status,
       case when not p.rolcanlogin then (p.info->>'lock_date')::timestamp(0) end as lock_date,
       p.rolvaliduntil::timestamp(0) as expiry_date,
       coalesce(p.info->>'default_tablespace', case when p.rolsuper then 'SYSTEM' else 'USERS' end)::varchar(30)
         as default_tablespace,
       coalesce(p.info->>'temporary_tablespace', 'TEMP')::varchar(30) as temporary_tablespace,
       (p.info->>'created')::timestamp(0) as created,
       'DEFAULT'::varchar(30) as profile,
       'DEFAULT_CONSUMER_GROUP'::varchar(30) as initial_rsrc_consumer_group
from sys.ora_principals p
join pg_authid a on a.oid = p.oid
where p.kind = 'user';

create or replace view sys.dba_roles as
select p.rolname::varchar(30) as role, 'NO'::varchar(8) as password_required
from sys.ora_principals p
where p.kind = 'role';

create or replace view sys.dba_role_privs as
select m.rolname::varchar(30) as grantee,
       r.rolname::varchar(30) as granted_role,
       case when sys.ora_has_admin_option(am.roleid, am.member) then 'YES' else 'NO' end::varchar(3) as admin_option,
       'YES'::varchar(3) as default_role
from pg_auth_members am
join pg_roles r on r.oid = am.roleid
join pg_roles m on m.oid = am.member
where r.rolname !~ '^pg_' and m.rolname !~ '^pg_';

create or replace view sys.role_tab_privs as
select g.rolname::varchar(30) as role,
       s.owner,
       upper(c.relname)::varchar(30) as table_name,
       null::varchar(30) as column_name,
       x.privilege_type::varchar(40) as privilege,
       case when x.is_grantable then 'YES' else 'NO' end::varchar(3) as grantable
from pg_class c
join sys.ora_schemas s on s.oid = c.relnamespace
cross join lateral aclexplode(c.relacl) x
join sys.ora_principals g on g.oid = x.grantee and g.kind = 'role'
where c.relkind in ('r', 'p', 'v', 'm');

-- The rights the program checks before it lets an operator change a table: every privilege a
-- user holds on a table of schema developer, directly or through roles.
create or replace view sys.privilegije as
select u.rolname::varchar(30) as grantee,
       upper(c.relname)::varchar(30) as table_name,
       p.privilege::varchar(40) as privilege
from sys.ora_principals u
cross join pg_class c
cross join (values ('SELECT'), ('INSERT'), ('UPDATE'), ('DELETE')) as p(privilege)
where u.kind = 'user' and c.relnamespace = 'developer'::regnamespace and c.relkind in ('r', 'p', 'v', 'm')
  and has_table_privilege(u.oid, c.oid, p.privilege);

do $$
declare
  v text;
begin
  foreach v in array array['all_tab_columns', 'all_constraints', 'all_cons_columns', 'all_tab_comments',
                           'all_col_comments', 'all_objects', 'all_tables', 'all_synonyms', 'all_arguments',
                           'dba_users', 'dba_roles', 'dba_role_privs', 'role_tab_privs', 'privilegije'] loop
    execute format('grant select on sys.%I to public', v);
    execute format('create or replace view public.%I as select * from sys.%I', v, v);
    execute format('grant select on public.%I to public', v);
  end loop;
end $$;
