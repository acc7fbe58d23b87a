# The loader's login for the schema owner's data. Sourced by pgcluster.sh; defines functions only.
#
# The schema owner DEVELOPER owns his tables and may put on them whatever runs when they are
# written, read or changed (a trigger, a rule, a default, a check calling a function of his, a
# type of his with a cast, a view in a table's place), and may replace his functions. Run in the
# superuser's session, any of it would run with the superuser's rights, and resetting the role
# would not hold it: the session's own user is the superuser. So the loader changes his tables
# (the schema scripts), writes and reads his rows (the seed scripts', the demo's, the rows it
# counts) only through a login made for one load: a member of DEVELOPER with no more rights than
# his, whose random password the server draws (so that none travels in SQL text), and which is
# dropped after the load whatever happens, its powers and sessions taken first so that it is left
# powerless even should the drop fail.

# data_psql ...: psql as the load's login (with_data_login, data_login_make).
data_psql() {
  psql_as "$DATA_USER" "$DATA_PW" "$@"
}

# owner_psql ...: psql as the load's login in the schema owner's role, so that what it makes is his.
owner_psql() {
  PSQL_ROLE=DEVELOPER data_psql "$@"
}

# data_read SQL [PSQL OPTIONS...]: the rows of the schema owner's that SQL reads, read as the load's
# login (unaligned, without headings). A read waits for whoever holds one of his tables locked
# (an operator's "lock table" in an open transaction holds it as long as he likes): after two
# seconds, and then every ten, it says who holds which, and after a minute it gives up and says
# so, having read nothing.
data_read() {
  local sql=$1 from=$SECONDS wait=2s said status holders
  shift
  while :; do
    status=0
    # psql's output goes out as it is; what it says of an error is kept to tell a lock's time-out
    { said=$(PSQL_LOCK_TIMEOUT=$wait data_psql -d "$DATA_DB" -tA -v VERBOSITY=verbose "$@" <<<"$sql" 2>&1 >&3 3>&-); } 3>&1 ||
      status=$?
    if ((status == 0)) || [[ $said != *"ERROR:  55P03:"* ]]; then
      [ -z "$said" ] || echo "$said" >&2
      return $status
    fi
    holders=$(owner_lock_holders) || holders=
    if ((SECONDS - from >= 60)); then
      echo "db: gave up after $((SECONDS - from)) s waiting to read the schema owner's tables${holders:+: $holders};" \
        "nothing was loaded: start again once the lock is gone" >&2
      return 1
    fi
    echo "db: waiting to read the schema owner's tables ($((SECONDS - from)) s)${holders:+: $holders}" >&2
    wait=10s
  done
}

# owner_lock_holders: who holds a table of the schema owner's in the load's database locked against
# reading, and since when; from the catalogs alone.
owner_lock_holders() {
  su_psql -d "$DATA_DB" -tA <<'SQL'
select pg_catalog.string_agg(pg_catalog.format('%s is locked by %s (process %s, in a transaction open for %s s)',
         l.relation::pg_catalog.regclass, a.usename, a.pid,
         pg_catalog.round(pg_catalog.date_part('epoch', pg_catalog.now() - a.xact_start))), '; ')
from pg_catalog.pg_locks l
join pg_catalog.pg_stat_activity a on a.pid = l.pid
join pg_catalog.pg_class c on c.oid = l.relation
join pg_catalog.pg_namespace n on n.oid = c.relnamespace
where l.locktype = 'relation' and l.granted and l.mode = 'AccessExclusiveLock' and n.nspname = 'developer'
  and l.database = (select oid from pg_catalog.pg_database where datname = pg_catalog.current_database())
SQL
}

# data_login_make DBNAME [demo]: makes the load's login for DBNAME, and sets DATA_DB, DATA_USER
# and DATA_PW. With demo it may also make temporary objects (the demo's working tables) and holds
# UVOZ_DNEVNIKA, so that the demo's journal rows keep the writers and times they carry; its one
# session closes it to any other (demo_data).
data_login_make() {
  local made
  made=$(su_psql -d "$1" -tA -v kind="${2:-}" <<'SQL'
select pg_catalog.set_config('zepik.load', :'kind', false) \g /dev/null
do $$
declare
  login text := 'zepik_load_' || substr(md5(gen_random_uuid()::text), 1, 12);
  password text := replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', '');
begin
  -- the password is good for a day at most, should the login outlive its load
  execute format('create role %I login password %L valid until %L', login, password, now() + interval '1 day');
  execute format('grant "DEVELOPER" to %I', login);
  execute format('grant connect on database %I to %I', current_database(), login);
  if current_setting('zepik.load') = 'demo' then
    execute format('grant temporary on database %I to %I', current_database(), login);
    execute format('grant "UVOZ_DNEVNIKA" to %I', login);
  end if;
  perform set_config('zepik.load', login || ' ' || password, false);
end $$;
select current_setting('zepik.load');
SQL
  ) || return 1
  DATA_DB=$1 DATA_USER=${made%% *} DATA_PW=${made#* }
}

# data_login_drop: drops the load's login, when one was made.
data_login_drop() {
  [ -n "${DATA_USER:-}" ] || return 0
  su_psql -d "$DATA_DB" -v login="$DATA_USER" <<'SQL' || { echo "db: the load's login $DATA_USER stays" >&2; return 1; }
alter role :"login" nologin password null;
select format('revoke %I from %I', r.rolname, :'login')
from pg_catalog.pg_auth_members m join pg_catalog.pg_roles r on r.oid = m.roleid
where m.member = :'login'::regrole \gexec
select pg_catalog.pg_terminate_backend(pid) from pg_catalog.pg_stat_activity where usename = :'login' \g /dev/null
reassign owned by :"login" to "DEVELOPER";
drop owned by :"login";
drop role :"login";
SQL
  DATA_USER=
}

# with_data_login DBNAME [--demo] COMMAND...: runs COMMAND (in a subshell) with the load's login
# for DBNAME made (data_login_make; --demo for the demo's), and drops it after, whatever happens.
# Exits 2 when the login cannot be made.
with_data_login() {
  local db=$1 kind=
  shift
  if [ "$1" = --demo ]; then
    kind=demo
    shift
  fi
  (
    DATA_USER=
    trap data_login_drop EXIT
    data_login_make "$db" $kind || exit 2
    "$@"
  )
}

# drop_stale_load_logins: drops every load login that a load cut short left (killed before it
# could drop its own), after what it owns in any database. Only while no load runs on the
# cluster: a start calls it first, holding its lock.
drop_stale_load_logins() {
  local login db
  for login in $(su_psql -d postgres -tAc "select rolname from pg_catalog.pg_roles where rolname ~ '^zepik_load_[0-9a-f]{12}$'"); do
    echo "db: dropping the login $login that a load cut short left"
    while read -r db; do
      su_psql -d "$db" -v login="$login" <<<'reassign owned by :"login" to "DEVELOPER"; drop owned by :"login";' || return 1
    done < <(su_psql -d postgres -tA -v login="$login" <<'SQL'
select distinct d.datname from pg_catalog.pg_shdepend s join pg_catalog.pg_database d on d.oid = s.dbid
where s.refclassid = 'pg_catalog.pg_authid'::pg_catalog.regclass and s.refobjid = :'login'::pg_catalog.regrole
SQL
    )
    DATA_DB=postgres DATA_USER=$login data_login_drop || return 1
  done
}
