# Shared helpers for the private PostgreSQL clusters of scripts/db and the test fixture.
# Source this file; it defines functions only.

PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
ZEPIK_ROOT=${ZEPIK_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
# PostgreSQL refuses to run as root: a root caller runs the server as this system user.
PG_OS_USER=${PG_OS_USER:-postgres}

as_server_user() {
  if [ "$(id -u)" = 0 ]; then
    runuser -u "$PG_OS_USER" -- "$@"
  else
    "$@"
  fi
}

# The server user must reach its folder by itself: no folder on the way is opened for it (that
# would open it to every user of the machine). A root caller keeps the cluster outside its home.
check_reachable() {
  [ "$(id -u)" = 0 ] || return 0
  if ! runuser -u "$PG_OS_USER" -- test -x "$1" 2>/dev/null; then
    echo "db: the server user $PG_OS_USER cannot reach $1" >&2
    return 1
  fi
}

port_is_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

pick_free_port() {
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 40000))
    if port_is_free "$port"; then echo "$port"; return 0; fi
  done
  return 1
}

# cluster_init DATADIR SOCKETDIR PASSWORD [INITDB OPTIONS...]
cluster_init() {
  local data=$1 sock=$2 pw=$3
  shift 3
  mkdir -p "$data" "$sock"
  if [ "$(id -u)" = 0 ]; then
    chown "$PG_OS_USER": "$data" "$sock"
    check_reachable "$data" || return 1
  fi
  chmod 700 "$data"
  local pwfile
  pwfile=$(mktemp)
  printf '%s\n' "$pw" > "$pwfile"
  [ "$(id -u)" = 0 ] && chown "$PG_OS_USER": "$pwfile"
  as_server_user "$PGBIN/initdb" -D "$data" -U postgres --pwfile="$pwfile" \
    --auth-local=scram-sha-256 --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 "$@" >/dev/null
  local rc=$?
  rm -f "$pwfile"
  return $rc
}

# The library the server loads for zepik_oci's division, built with the program (scripts/build).
SERVER_LIBRARY=${ZEPIK_SERVER_LIBRARY:-${ZEPIK_BINARY_DIR:-${ZEPIK_BUILD_DIR:-$ZEPIK_ROOT/build}}/db/zepik_oci.so}

# The server's copy of the library lives beside the cluster's data, and the server looks there
# first: library_path DATADIR is its dynamic_library_path.
library_path() {
  echo "$(dirname "$1")/lib:\$libdir"
}

# install_server_library DATADIR: the library copied beside the data, replaced rather than
# overwritten, so that a running server's sessions keep the copy they loaded. Root's server runs
# as PG_OS_USER and only reads it.
install_server_library() {
  local dir
  dir=$(dirname "$1")/lib
  if [ ! -f "$SERVER_LIBRARY" ]; then
    echo "db: the server's library $SERVER_LIBRARY is missing: build the program first (scripts/build)" >&2
    return 1
  fi
  local modes=(700 600)
  [ "$(id -u)" = 0 ] && modes=(755 644)
  mkdir -p "$dir"
  chmod "${modes[0]}" "$dir"
  install -m "${modes[1]}" "$SERVER_LIBRARY" "$dir/zepik_oci.so"
}

# cluster_start DATADIR SOCKETDIR PORT LOGFILE [SERVER OPTIONS]
cluster_start() {
  local data=$1 sock=$2 port=$3 log=$4 extra=${5:-}
  install_server_library "$data" || return 1
  # The server's log names roles and quotes failed statements: for its owner only.
  touch "$log"
  chmod 600 "$log"
  [ "$(id -u)" = 0 ] && chown "$PG_OS_USER": "$log"
  as_server_user "$PGBIN/pg_ctl" -D "$data" -l "$log" -w -t 60 \
    -o "-p $port -k $sock -c listen_addresses=localhost -c shared_preload_libraries='' -c dynamic_library_path='$(library_path "$data")' $extra" start >/dev/null
}

# cluster_stop DATADIR [MODE]
cluster_stop() {
  local data=$1 mode=${2:-fast}
  as_server_user "$PGBIN/pg_ctl" -D "$data" -m "$mode" -w -t 60 stop >/dev/null
}

cluster_running() {
  as_server_user "$PGBIN/pg_ctl" -D "$1" status >/dev/null 2>&1
}

# psql_as USER PASSWORD ...: psql on the cluster (SOCK, PORT). Its session finds names in orafce's
# schema and the catalogs, never in a schema a login owns (as every script of db/ sets it too).
# With PSQL_ROLE set, the session takes that role from its start.
psql_as() {
  local user=$1 password=$2
  shift 2
  PGOPTIONS="-c client_min_messages=warning -c search_path=oracle,pg_catalog,pg_temp${PSQL_ROLE:+ -c role=$PSQL_ROLE}" \
    PGPASSWORD=$password "$PGBIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$SOCK" -p "$PORT" -U "$user" "$@"
}

# psql as the cluster's superuser (password PW): roles, extensions, the database's settings, the
# schemas that are not the schema owner's and the journals, never a table or a row of his (see
# loadlogin.sh).
su_psql() {
  psql_as postgres "$PW" "$@"
}

source "$(dirname "${BASH_SOURCE[0]}")/loadlogin.sh"

# applied_scripts_record DBNAME: the extension the scripts build on, and the record of the scripts
# applied to DBNAME, a line "name digest" for each.
applied_scripts_record() {
  su_psql -d "$1" -tA <<'SQL'
create extension if not exists orafce schema public;
create schema if not exists zepik_oci;
create table if not exists zepik_oci.applied_scripts (
  script text primary key,
  digest text not null,  -- SHA-256 of the content
  applied timestamptz not null default pg_catalog.now()
);
select script || ' ' || digest from zepik_oci.applied_scripts;
SQL
}

# apply_scripts DBNAME SCRIPT...: create the database when missing, then apply the scripts in
# order: a superuser's script (*_superuser.sql) as the superuser, every other (his tables, or their
# rows in a seed script) through the load's login in the schema owner's role. The scripts are
# idempotent. What was applied is recorded in the database, each script's name with the digest
# of its content, in a table only the superuser writes: a script is applied again only when it,
# or one before it, differs from the record (a script builds on those before it), and a database
# without the record (one an older version made) has every script applied. The record is written
# once every script has applied.
apply_scripts() {
  local db=$1
  shift
  local applied
  if ! applied=$(applied_scripts_record "$db" 2>/dev/null); then
    if [ -z "$(su_psql -d postgres -tAc "select 1 from pg_catalog.pg_database where datname = '$db'")" ]; then
      # Names sort the Croatian way (Č after C, Đ after D, Š after S, Ž after Z).
      su_psql -d postgres -c "create database $db template template0 locale_provider icu icu_locale 'hr-HR' locale 'C.UTF-8'"
    fi
    applied=$(applied_scripts_record "$db") || return 1
  fi
  local -A recorded=()
  local name digest f
  while read -r name digest; do
    [ -z "$name" ] || recorded[$name]=$digest
  done <<< "$applied"
  local scripts=()
  for f in "$@"; do
    [ -e "$f" ] || continue
    [[ ${f##*/} =~ ^[A-Za-z0-9_.-]+$ ]] || { echo "db: $f: a script's name is letters, digits and _.-" >&2; return 1; }
    scripts+=("$f")
  done
  [ ${#scripts[@]} -gt 0 ] || return 0
  local digests
  digests=$(sha256sum -- "${scripts[@]}") || return 1
  (
    # the login is a member of the schema owner, whom the first scripts make
    DATA_USER=
    trap data_login_drop EXIT
    local changed= record=
    while read -r digest f; do
      name=${f##*/}
      record+="${record:+, }('$name', '$digest')"
      if [ -z "$changed" ] && [ "${recorded[$name]:-}" = "$digest" ]; then
        continue
      fi
      changed=1
      # each script whole or not at all, whatever stops it
      if [[ $name == *_superuser.sql ]]; then
        su_psql -d "$db" -1 -f "$f"
      else
        [ -n "$DATA_USER" ] || data_login_make "$db" || exit 1
        owner_psql -d "$db" -1 -f "$f"
      fi || { echo "db: $f failed on $db" >&2; exit 1; }
    done <<< "$digests"
    [ -n "$changed" ] || exit 0
    su_psql -d "$db" -c "insert into zepik_oci.applied_scripts (script, digest) values $record
                         on conflict (script) do update set digest = excluded.digest, applied = excluded.applied"
  )
}

# database_bootstrap DBNAME: the program's database, with every script of db/.
database_bootstrap() {
  apply_scripts "$1" "$ZEPIK_ROOT"/db/*.sql
}

# js_bootstrap DBNAME: the second database the quick registration reads persons from, created
# when missing with the main database's dialect set-up, its tables, its read-only account
# PRIJAVEJS (password PRIJAVEJS while it has none) and, once, the demo persons.
js_bootstrap() {
  local db=$1
  local d=$ZEPIK_ROOT/db
  apply_scripts "$db" "$d"/00_database_superuser.sql "$d"/01_base_superuser.sql "$d"/02_compat_superuser.sql \
    "$d"/05_tables.sql "$d"/js/09_account_superuser.sql "$d"/js/10_js.sql || return 1
  su_psql -d "$db" -c "select zepik_oci.set_js_demo_password()" >/dev/null
  with_data_login "$db" js_demo_persons
}

js_demo_persons() {
  no_persons || return 0
  data_psql -d "$DATA_DB" -f "$ZEPIK_ROOT/db/js/demo.sql" >/dev/null
}

# no_persons: whether the load's database holds no insured person yet; the load ends (exit 2)
# when it cannot be told.
no_persons() {
  local count
  count=$(data_psql -d "$DATA_DB" -tAc "select count(*) from developer.osiguranici") || exit 2
  [ "$count" = 0 ]
}

# demo_bootstrap DBNAME RASFILE: the demo's business data, and the RAS payment file of
# db/demo/ras.sql written to RASFILE (in the bank's code page): once, into a database whose
# business tables are empty. Only the load's login holds UVOZ_DNEVNIKA, not the count's before it.
demo_bootstrap() {
  local empty=0
  with_data_login "$1" no_persons || empty=$?
  case $empty in
    0) ;;
    1) return 0 ;;
    *) echo "db: cannot tell whether $1 holds the demo data" >&2; return 1 ;;
  esac
  echo "db: loading the demo data"
  with_data_login "$1" --demo demo_load "$2"
}

demo_load() {
  data_psql -d "$DATA_DB" -f "$ZEPIK_ROOT/db/demo/data.sql" >/dev/null
  write_demo_ras "$1"
}

# demo_ras_file DBNAME RASFILE: the demo's RAS payment file alone, from the payers of DBNAME.
demo_ras_file() {
  with_data_login "$1" write_demo_ras "$2"
}

write_demo_ras() {
  mkdir -p "$(dirname "$1")"
  data_psql -d "$DATA_DB" -tA -f "$ZEPIK_ROOT/db/demo/ras.sql" | iconv -f UTF-8 -t CP1250 > "$1"
}
