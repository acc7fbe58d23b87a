-- What the business tables of the later scripts share: their owner, name and operators' rights
-- in one call, foreign keys and checks added under a name of their own when a table lacks them,
-- and keys that always come from a sequence.
--
-- Constraint names are Oracle's: at most 30 characters, so that the dictionary shows them whole
-- and the key-change tool can switch them off and on by the name it reads there.
--
-- The trigger functions run for whoever writes, the loader too: they find names in pg_catalog
-- first and among the session's temporary objects last, and name every table with its schema.

set search_path = oracle, pg_catalog, pg_temp;

-- Owner DEVELOPER (a journal keeps its own, see journal_table), the name the query wizard shows,
-- and the operators' role's rights.
create or replace function zepik_oci.business_table(t regclass, caption text, rights text) returns void
  language plpgsql as $$
declare
  kind text := case when (select relkind from pg_class where oid = t) = 'v' then 'view' else 'table' end;
begin
  if not exists (select from pg_trigger where tgrelid = t and tgname = 'journal_unchanged') then
    execute format('alter %s %s owner to "DEVELOPER"', kind, t);
  end if;
  execute format('comment on %s %s is %L', kind, t, caption);
  execute format('grant %s on %s to "OSNOVNA"', rights, t);
end $$;

-- A named constraint, added only when the table has none of that name (the scripts run again on
-- databases that have them).
create or replace function zepik_oci.add_constraint(t regclass, name text, definition text) returns void
  language plpgsql as $$
begin
  if length(name) > 30 then
    raise exception 'constraint name % is longer than 30 characters', name;
  end if;
  if not exists (select from pg_constraint where conrelid = t and conname = name) then
    execute format('alter table %s add constraint %I %s', t, name, definition);
  end if;
end $$;

-- A key drawn from its sequence on every insert, whatever the client sent: the windows that once
-- took max + 1 cannot collide when two workstations save at the same moment.
-- Arguments: the key column and the sequence.
create or replace function zepik_oci.key_from_sequence() returns trigger
  language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  new := jsonb_populate_record(new, jsonb_build_object(tg_argv[0], nextval(tg_argv[1]::regclass)));
  return new;
end $$;

-- The trigger names the sequence with its schema (as seq::text does on this path): by its bare
-- name a writer's path would find it, or a temporary sequence of that name. Made anew, so that
-- a trigger that named it bare goes.
create or replace function zepik_oci.sequence_key(t regclass, key text, seq regclass) returns void
  language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  execute format('drop trigger if exists key_from_sequence on %s', t);
  execute format('create trigger key_from_sequence before insert on %s for each row '
                 'execute function zepik_oci.key_from_sequence(%L, %L)', t, key, seq::text);
end $$;

-- The statement of the client's that runs: only its own text where one message held several, and
-- NULL while a rule's statement runs in its place or beside it (db/server/client_statement.c).
create or replace function zepik_oci.client_statement() returns text
  language c volatile as 'zepik_oci', 'client_statement';

-- A journal row's date (sysdatum) is the writer's: the date the program gives the event (a
-- registration's date received, say), or the server's time where it sends none. Who wrote it and
-- when, as the server knows them, are the server's, whatever the client sent: korisnik is the
-- session's user and upisano the server's time, so that no operator writes a row in another's
-- name or hides when he wrote it. A superuser loading data keeps what it loads (it could switch
-- the trigger off as well), and so does a login holding UVOZ_DNEVNIKA itself, the loader's login
-- for the demo, which exists only while it loads the demo's journals, for the rows that a
-- statement it sent adds to a journal, being that journal's INSERT: not for a row of another
-- statement in the same message, nor one that a trigger, a rule or a function of the schema
-- owner's adds, which the load sets off in its session (the stack of calls shows them, or the
-- statement is another or none of the client's). A row they load without upisano was written, as
-- far as anyone knows, when it is dated: as an earlier version's rows (journal_table).
-- Held through another role it counts for nothing, since a login may pass itself on to others.
create or replace function zepik_oci.journal_stamp() returns trigger
  language plpgsql set search_path = pg_catalog, pg_temp as $$
declare
  super boolean;
  importer boolean;
  calls text;
begin
  select r.rolsuper, exists (select from pg_catalog.pg_auth_members m
                             where m.member = r.oid and m.roleid = to_regrole('"UVOZ_DNEVNIKA"'))
    into super, importer from pg_catalog.pg_roles r where r.rolname = session_user;
  if importer and not super then
    get diagnostics calls = pg_context;
    importer := coalesce(strpos(calls, E'\n') = 0
                         and zepik_oci.client_statement() ~* ('^\s*insert\s+into\s+' || tg_table_schema || '\.'
                                                              || tg_table_name || '\M'), false);
  end if;
  if super or importer then
    new.upisano := coalesce(new.upisano, new.sysdatum);
  else
    new.korisnik := session_user;
    new.upisano := zepik_oci.server_time();
    new.sysdatum := coalesce(new.sysdatum, new.upisano);
  end if;
  return new;
end $$;

-- The demo's load login logs on once: its session closes it to every later logon before the load
-- runs anything of the schema owner's. Any role may set its own password, and so may what of his
-- runs in that session; to a login that may not log on a password opens nothing, and the login
-- does not unlock itself (sys.ora_alter_user takes a login that may not log on for a role).
create or replace function zepik_oci.close_import_login() returns void
  language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  if not exists (select from pg_catalog.pg_auth_members m join pg_catalog.pg_roles r on r.oid = m.member
                 where r.rolname = session_user and m.roleid = to_regrole('"UVOZ_DNEVNIKA"')) then
    raise exception 'insufficient privileges' using errcode = '42501';
  end if;
  execute format('alter role %I nologin password null', session_user);
end $$;
revoke all on function zepik_oci.close_import_login() from public;
grant execute on function zepik_oci.close_import_login() to "UVOZ_DNEVNIKA";

-- A journal is only added to, whoever holds UPDATE or DELETE on it (ADMIN holds both to pass on,
-- DEVELOPER UPDATE): its rows are never deleted, and of a row only the person's or payer's
-- numbers named in the trigger's arguments may change, so that a key moved by hand is carried
-- through the journal; who wrote it, when and what stay. (A superuser is exempt as for the stamp.)
create or replace function zepik_oci.journal_unchanged() returns trigger
  language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  if (select rolsuper from pg_catalog.pg_roles where rolname = session_user)
     or (tg_op = 'UPDATE' and to_jsonb(new) - tg_argv = to_jsonb(old) - tg_argv) then
    return case when tg_op = 'DELETE' then old else new end;
  end if;
  raise exception 'insufficient privileges'
    using errcode = '42501', detail = format('%s is a journal: its rows are only added to', tg_table_name);
end $$;

drop function if exists zepik_oci.journal_table(regclass), zepik_oci.journal_table(regclass, text[]);
-- A journal: its columns korisnik and upisano are stamped on every insert (sysdatum where the
-- writer gives none, see journal_stamp), and its rows stay as they were written but for the key
-- columns given. A journal an earlier version made, whose rows the server dated itself, gets
-- upisano with each row's date. Its owner is VLASNIK_DNEVNIKA, a role no one logs in as: the owner
-- could switch the triggers off or drop them. DEVELOPER keeps what the program does with a journal
-- (read, add, carry a key) and passes it on to roles; the operators read and add to it, the
-- administrator holds his grant options as on the schema owner's tables (95_admin_grants.sql). A
-- table the superuser did not make here, nor is a journal yet, is refused: one the schema owner
-- made under a journal's name would bring along what he put on it.
create or replace function zepik_oci.journal_table(t regclass, key_columns text[], caption text) returns void
  language plpgsql as $$
declare
  owner oid := (select relowner from pg_catalog.pg_class where oid = t);
begin
  if owner <> to_regrole('"VLASNIK_DNEVNIKA"') and owner <> to_regrole(current_user) then
    raise exception '% cannot be a journal: it belongs to %', t, owner::regrole;
  end if;
  execute format('alter table %s owner to "VLASNIK_DNEVNIKA"', t);
  if not exists (select from pg_catalog.pg_attribute
                 where attrelid = t and attname = 'upisano' and not attisdropped) then
    execute format('alter table %s add column upisano oracle.date', t);
    execute format('update %s set upisano = sysdatum', t);
  end if;
  execute format('grant select, insert, update on %s to "DEVELOPER" with grant option', t);
  if not exists (select from pg_trigger where tgrelid = t and tgname = 'journal_stamp') then
    execute format('create trigger journal_stamp before insert on %s for each row '
                   'execute function zepik_oci.journal_stamp()', t);
  end if;
  execute format('drop trigger if exists journal_unchanged on %s', t);
  execute format('create trigger journal_unchanged before update or delete on %s for each row '
                 'execute function zepik_oci.journal_unchanged(%s)', t,
                 (select string_agg(quote_literal(c), ', ') from unnest(key_columns) c));
  if not exists (select from pg_trigger where tgrelid = t and tgname = 'journal_not_truncated') then
    execute format('create trigger journal_not_truncated before truncate on %s for each statement '
                   'execute function zepik_oci.journal_unchanged()', t);
  end if;
  perform zepik_oci.business_table(t, caption, 'select, insert');
  execute format('grant select, insert, update, delete on %s to "ADMIN" with grant option', t);
end $$;

-- The schema owner may drop any table of the schema, and the schema itself: not a journal, whose
-- rows would go with it. (A superuser is exempt as above.)
create or replace function zepik_oci.on_drop_journal() returns event_trigger
  language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  if exists (select from pg_event_trigger_dropped_objects()
             where object_type = 'trigger' and object_identity like 'journal\_unchanged on %')
     and not (select rolsuper from pg_catalog.pg_roles where rolname = session_user) then
    raise exception 'insufficient privileges' using errcode = '42501', detail = 'a journal is never dropped';
  end if;
end $$;

drop event trigger if exists zepik_oci_drop_journal;
create event trigger zepik_oci_drop_journal on sql_drop execute function zepik_oci.on_drop_journal();

-- The document kinds' one name, kept with the Bosnian one (70_finance.sql).
create or replace function zepik_oci.vrstedok_naziv() returns trigger
  language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  new.dokv_naziv := new.dokv_naziv_b;
  return new;
end $$;

-- A sequence of the schema, owned by DEVELOPER and usable by the operators.
create or replace function zepik_oci.business_sequence(s regclass) returns void
  language plpgsql as $$
begin
  execute format('alter sequence %s owner to "DEVELOPER"', s);
  execute format('grant usage, select on sequence %s to "OSNOVNA"', s);
end $$;
