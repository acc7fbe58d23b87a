# Shared helpers for the private PostgreSQL clusters of scripts/db and the test fixture.
# Source this file; it defines functions only.

PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
ZEPIK_ROOT=${ZEPIK_ROOT:-$(cd "${BASH_SOURCE[0]%/*}/../.." && pwd)}
# PostgreSQL refuses to run as root: a root caller runs the server as this system user.
PG_OS_USER=${PG_OS_USER:-postgres}

# Run from /: the server's user may not enter the caller's folder (root's home is root's alone),
# and its programs would say so in the middle of what they print.
as_server_user() {
  if ((EUID == 0)); then
    (cd / && exec runuser -u "$PG_OS_USER" -- "$@")
  else
    "$@"
  fi
}

# The server user must reach its folder by itself: no folder on the way is opened for it (that
# would open it to every user of the machine). A root caller keeps the cluster outside its home.
check_reachable() {
  ((EUID == 0)) || return 0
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

# random_password: a password for a cluster's superuser, drawn from the kernel's random source.
random_password() {
  head -c 18 /dev/urandom | base64 | tr -d '/+='
}

# kept_password FILE: the password kept in FILE (the user's alone), drawn when FILE has none yet.
kept_password() {
  if [ ! -s "$1" ]; then
    (umask 077; random_password >"$1") || return 1
  fi
  echo "$(<"$1")"
}

# Run as root, the folder that holds a cluster is root's alone, and in it root acts only on names
# it checked: the server's user, which every superuser of the cluster runs programs as (COPY ... TO
# PROGRAM), may write its own folders and files, and a link it put in the place of one would
# otherwise hand root's own folders and files to it.
# root_may_use KIND PATH [KIND PATH...]: as root, whether the folder of each PATH is a folder of
# root's that no one else may write, and each PATH absent or what its KIND says: a root-folder (no
# one else may write it either), a server-folder or a server-file (with no other name), none of
# them a link; says what is wrong when not. One stat for them all: a start runs it often.
root_may_use() {
  ((EUID == 0)) || return 0
  local -A found=()
  local kinds=() paths=() name owner user mode links type i path wrong
  while (($# > 1)); do
    kinds+=("$1") paths+=("$2")
    shift 2
  done
  while IFS=$'\x1f' read -r name owner user mode links type; do
    found[$name]="$owner $user $mode $links $type"
  done < <(stat -c $'%n\x1f%u\x1f%U\x1f%a\x1f%h\x1f%F' -- "${paths[@]%/*}" "${paths[@]}" 2>/dev/null)
  for i in "${!paths[@]}"; do
    path=${paths[i]}
    read -r owner user mode links type <<<"${found[${path%/*}]:-}"
    if [ "${type:-}" != directory ] || [ "$owner" != 0 ] || ((8#$mode & 8#022)); then
      echo "db: ${path%/*} is not a folder of root's that no one else may write; nothing was changed" >&2
      return 1
    fi
    [ -n "${found[$path]:-}" ] || continue
    read -r owner user mode links type <<<"${found[$path]}"
    wrong=
    case ${kinds[i]}/$type in
      */"symbolic link") wrong="is a link (to $(readlink "$path"))" ;;
      root-folder/directory) if [ "$owner" != 0 ] || ((8#$mode & 8#022)); then wrong="is not root's alone"; fi ;;
      server-folder/directory) [ "$owner" = 0 ] || [ "$user" = "$PG_OS_USER" ] || wrong="belongs to $user" ;;
      server-file/"regular file" | server-file/"regular empty file")
        if [ "$owner" != 0 ] && [ "$user" != "$PG_OS_USER" ]; then
          wrong="belongs to $user"
        elif [ "$links" != 1 ]; then
          wrong="has other names too"
        fi ;;
      *) wrong="is a $type" ;;
    esac
    if [ -n "$wrong" ]; then
      echo "db: $path $wrong, where the server's user may have put it; nothing was changed:" \
        "remove it and start again" >&2
      return 1
    fi
  done
}

# Run as root, a cluster the caller keeps lives in a folder of root's under /var/lib/zepik, which
# the server's user may pass through, where the caller's own folders may be closed to it (root's
# home is root's alone). root_cluster_folder KEY: that folder, one for each KEY (the folder the
# caller keeps the cluster for).
root_cluster_folder() {
  local id
  id=$(printf '%s' "$1" | sha1sum)
  echo "/var/lib/zepik/${id:0:16}"
}

# root_folder_make FOLDER: as root, FOLDER (in a folder of root's, checked) made when missing,
# root's alone but for passing through (711).
root_folder_make() {
  root_may_use root-folder "$1" || return 1
  mkdir -p "$1"
  chmod 711 "$1"
}

# server_folder_make PATH: the folder PATH (in a folder of root's, checked) made when missing and
# given to the server's user.
server_folder_make() {
  mkdir -p "$1"
  if ((EUID == 0)); then chown "$PG_OS_USER": "$1"; fi
}

# cluster_init DATADIR SOCKETDIR PASSWORD [INITDB OPTIONS...]: makes the cluster in DATADIR unless
# a whole one is there. initdb fills a folder beside it, renamed to DATADIR once whole, so that a
# start killed meanwhile leaves nothing that looks like a cluster; a folder an earlier version left
# half-made (no control file) is made again. The password reaches initdb through a pipe, never a
# file.
cluster_init() {
  local data=$1 sock=$2 pw=$3 new=$1.new
  shift 3
  [ -f "$data/global/pg_control" ] && return 0
  root_may_use server-folder "$data" server-folder "$new" server-folder "$sock" || return 1
  if [ -e "$data" ]; then
    echo "db: the cluster in $data was left half-made; making it again"
  else
    echo "db: creating the cluster in $data"
  fi
  rm -rf "$new"
  server_folder_make "$new"
  server_folder_make "$sock"
  chmod 700 "$new"
  check_reachable "$new" || return 1
  ZEPIK_INITDB_PASSWORD=$pw as_server_user bash -c 'pw=$ZEPIK_INITDB_PASSWORD; unset ZEPIK_INITDB_PASSWORD
    exec "$0" "$@" --pwfile=<(printf "%s\n" "$pw")' "$PGBIN/initdb" -D "$new" -U postgres \
    --auth-local=scram-sha-256 --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 "$@" >/dev/null || return 1
  rm -rf "$data"
  mv -T "$new" "$data"
}

# The library the server loads for zepik_oci's division, built with the program (scripts/build).
SERVER_LIBRARY=${ZEPIK_SERVER_LIBRARY:-${ZEPIK_BINARY_DIR:-${ZEPIK_BUILD_DIR:-$ZEPIK_ROOT/build}}/db/zepik_oci.so}

# The server's copy of the library lives beside the cluster's data, and the server looks there
# first: library_path DATADIR is its dynamic_library_path.
library_folder() {
  echo "${1%/*}/lib"
}

library_path() {
  echo "$(library_folder "$1"):\$libdir"
}

library_built() {
  [ -f "$SERVER_LIBRARY" ] && return 0
  echo "db: the server's library $SERVER_LIBRARY is missing: build the program first (scripts/build)" >&2
  return 1
}

# install_server_library DATADIR: the build's library in place of the running server's copy, once
# the server has shown it can load it and finds in it every function the scripts of db/ bind. It is
# replaced rather than overwritten, so that the server's sessions keep the copy they loaded. Root's
# server runs as PG_OS_USER and only reads it. A copy the server cannot read is replaced too, so
# that every start leaves one the server's new sessions load.
install_server_library() {
  local dir new said status=0
  dir=$(library_folder "$1")
  new=$dir/zepik_oci.so.new
  library_built && root_may_use root-folder "$dir" server-folder "$1.check" || return 1
  # what a start killed in the middle of the check left
  if [ -e "$1.check" ] || [ -e "$new" ]; then rm -rf "$1.check" "$new"; fi
  cmp -s "$SERVER_LIBRARY" "$dir/zepik_oci.so" && as_server_user test -r "$dir/zepik_oci.so" && return 0
  local modes=(700 600)
  ((EUID == 0)) && modes=(755 644)
  mkdir -p "$dir"
  chmod "${modes[0]}" "$dir"
  install -m "${modes[1]}" "$SERVER_LIBRARY" "$new"
  # psql ends with 3 where a statement failed, here one that binds a function of the library (as
  # when the library does not load at all); with another status it could not ask the server
  if said=$(library_loads "$1" "$new"); then
    said=$(library_checks | su_psql -d postgres -v library="$new" 2>&1) || status=$?
  else
    status=3
  fi
  if ((status != 0)); then
    rm -f "$new"
    if ((status == 3)); then
      echo "db: the server cannot use the library $SERVER_LIBRARY, and keeps the copy it has: ${said#*ERROR:  }" >&2
    else
      echo "db: the server could not be asked to check the library $SERVER_LIBRARY: $said" >&2
    fi
    return 1
  fi
  mv -f "$new" "$dir/zepik_oci.so"
}

# library_loads DATADIR FILE: whether a process of this server loads FILE; says what it said when
# not. The process is a throwaway one (postgres -C loads its preload libraries and ends), on a
# folder of its own with a copy of the cluster's control file, all it needs: a file that brings it
# down (one cut short does) brings down nothing else, where a session of the running server would
# take all the others with it. The folder lies beside the cluster's data (DATADIR.check), where
# the server's user may write, and not in the caller's temporary folder, which it may not enter;
# a check killed meanwhile leaves it to the next start, which removes it.
library_loads() {
  local check=$1.check status=0
  rm -rf "$check" && server_folder_make "$check" && chmod 700 "$check" || return 1
  as_server_user bash -c 'set -e
    mkdir "$1/global"
    cp "$2/global/pg_control" "$1/global/"
    cp "$2/PG_VERSION" "$1/"
    : >"$1/postgresql.conf"
    status=0
    said=$("$0" -D "$1" -C shared_memory_size -c log_min_messages=fatal -c log_line_prefix= \
      -c shared_preload_libraries="\"$3\"" 2>&1 >/dev/null) || status=$?
    [ $status = 0 ] && exit 0
    if [ $status -gt 128 ]; then said="the process that loaded it ended on signal SIG$(kill -l $status)"; fi
    echo "${said#FATAL:  }"
    exit 1
  ' "$PGBIN/postgres" "$check" "$1" "$2" 2>&1 || status=$?
  rm -rf "$check"
  return $status
}

# library_checks: SQL that binds every function of the library the scripts of db/ bind, to the
# library :library, and keeps none of them.
library_checks() {
  echo "begin;"
  grep -ho "'zepik_oci', '[A-Za-z0-9_]*'" "$ZEPIK_ROOT"/db/*.sql | sort -u | while read -r _ symbol; do
    echo "create function pg_temp.check_${symbol//\'/}() returns void language c as :'library', $symbol;"
  done
  echo "rollback;"
}

# cluster_start DATADIR SOCKETDIR PORT LOGFILE [SERVER OPTIONS]: starts the server (returns 2 when
# it does not start), then gives it the build's library; a server that cannot have it is stopped
# again: no server runs without the library db/ binds its functions to.
cluster_start() {
  local data=$1 sock=$2 port=$3 log=$4 extra=${5:-}
  library_built || return 1
  root_may_use server-folder "$data" server-folder "$sock" server-file "$log" root-folder "$(library_folder "$data")" ||
    return 1
  server_folder_make "$sock"
  stale_lock_files_remove "$data" "$sock" "$port" || return 1
  # The server's log names roles and quotes failed statements: for its owner only.
  if [ ! -e "$log" ]; then (set -C; : >"$log"); fi
  chmod 600 "$log"
  if ((EUID == 0)); then chown "$PG_OS_USER": "$log"; fi
  as_server_user "$PGBIN/pg_ctl" -D "$data" -l "$log" -w -t 60 \
    -o "-p $port -k $sock -c listen_addresses=localhost -c shared_preload_libraries='' -c dynamic_library_path='$(library_path "$data")' $extra" start >/dev/null || return 2
  if ! SOCK=$sock PORT=$port install_server_library "$data"; then
    cluster_stop "$data"
    return 1
  fi
}

# cluster_stop DATADIR [MODE]: stops DATADIR's server, when it runs; signals no other process.
cluster_stop() {
  local data=$1 mode=${2:-fast}
  cluster_running "$data" || return 0
  as_server_user "$PGBIN/pg_ctl" -D "$data" -m "$mode" -w -t 60 stop >/dev/null
}

# The server's lock files (postmaster.pid in its data, and one beside its socket) name its process.
# pg_ctl, and the server itself, take any live process of the server's user with that number for
# it. After a restart of the machine the files the server left name any process that took the
# number, often one of the server's user (the machine's own PostgreSQL takes low numbers again at
# boot): pg_ctl would send it the server's stop signal, and the server would not start beside it.
# So the server is the process the file names only where the system shows it running the
# server's program in this data folder (the postmaster makes its data folder its working folder
# before it writes the file).

# cluster_running DATADIR: whether DATADIR's server runs.
cluster_running() {
  local pid
  pid=$(lock_file_pid "$1/postmaster.pid") && server_process "$pid" "$1"
}

# lock_file_pid FILE: the process number on the lock file FILE's first line (read as the server's
# user: the file is in its folders).
lock_file_pid() {
  local pid
  pid=$(as_server_user head -n 1 -- "$1" 2>/dev/null) || return 1
  [[ $pid =~ ^[1-9][0-9]{0,9}$ ]] || return 1
  echo "$pid"
}

# server_process PID DATADIR: whether process PID runs the server's program in DATADIR.
server_process() {
  local exe
  [ "/proc/$1/cwd" -ef "$2" ] || return 1
  [ "/proc/$1/exe" -ef "$PGBIN/postgres" ] && return 0
  # a server whose program an update replaced runs a file that is no longer there
  exe=$(readlink "/proc/$1/exe" 2>/dev/null) && [ "$exe" = "$(readlink -f "$PGBIN/postgres") (deleted)" ]
}

# stale_lock_files_remove DATADIR SOCKETDIR PORT: before DATADIR's server starts, its lock files
# that name another process, or none, removed; one that names a live process says which. Only a
# file found stale goes: it is renamed, and put back should it name another process by then (a
# server that started meanwhile wrote its own).
stale_lock_files_remove() {
  local data=$1 file pid
  for file in "$data/postmaster.pid" "$2/.s.PGSQL.$3.lock"; do
    [ -e "$file" ] || continue
    if pid=$(lock_file_pid "$file"); then
      ! server_process "$pid" "$data" || continue
      stale_lock_file_told "$file" "$pid" "$data" "it is removed"
    else
      pid=
    fi
    as_server_user bash -c 'mv -T -- "$1" "$1.stale" 2>/dev/null || exit 0
      pid=$(head -n 1 -- "$1.stale")
      if [ "$pid" != "$2" ] && [[ $pid =~ ^[1-9][0-9]*$ ]]; then ln -- "$1.stale" "$1"; fi
      rm -f -- "$1.stale"' stale_lock_file "$file" "$pid" || return 1
  done
}

# stale_lock_file_told FILE PID DATADIR WHAT: where process PID, which the lock file FILE names,
# lives (and is not DATADIR's server), says which process it is, and WHAT becomes of the file.
stale_lock_file_told() {
  local user program
  user=$(stat -c %U "/proc/$2" 2>/dev/null) && program=$(cat "/proc/$2/comm" 2>/dev/null) || return 0
  echo "db: ${1##*/} names process $2 ($program of $user), which is not the server of $3: the file is" \
    "one the server left when it ended unawares (as a restart of the machine ends it); $4"
}

# psql_as USER PASSWORD ...: psql on the cluster (SOCK, PORT). Its session finds names in orafce's
# schema and the catalogs, never in a schema a login owns (as every script of db/ sets it too).
# With PSQL_ROLE set, the session takes that role from its start; with PSQL_LOCK_TIMEOUT, a
# statement waits that long at most for a lock.
psql_as() {
  local user=$1 password=$2
  shift 2
  PGOPTIONS="-c client_min_messages=warning -c search_path=oracle,pg_catalog,pg_temp${PSQL_ROLE:+ -c role=$PSQL_ROLE}${PSQL_LOCK_TIMEOUT:+ -c lock_timeout=$PSQL_LOCK_TIMEOUT}" \
    PGPASSWORD=$password "$PGBIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$SOCK" -p "$PORT" -U "$user" "$@"
}

# psql as the cluster's superuser (password PW): roles, extensions, the database's settings, the
# schemas that are not the schema owner's and the journals, never a table or a row of his (see
# loadlogin.sh).
su_psql() {
  psql_as postgres "$PW" "$@"
}

source "${BASH_SOURCE[0]%/*}/loadlogin.sh"

# applied_scripts_record DBNAME: DBNAME, made when missing, the extension the scripts build on,
# and the record of the scripts applied to DBNAME, a line "name digest" for each. Whether DBNAME
# is there is asked of the database postgres first: a session opened on a database that is not
# there would leave a FATAL line in the server's log.
applied_scripts_record() {
  su_psql -d postgres -tA -v db="$1" <<'SQL'
select not exists (select from pg_catalog.pg_database where datname = :'db') as missing \gset
\if :missing
-- names sort the Croatian way (Č after C, Đ after D, Š after S, Ž after Z)
create database :"db" template template0 locale_provider icu icu_locale 'hr-HR' locale 'C.UTF-8';
\endif
\connect :"db"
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
  applied=$(applied_scripts_record "$db") || return 1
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
    apply_changed_scripts "$db" "$digests"
  )
}

# apply_changed_scripts DBNAME DIGESTS: of the scripts in DIGESTS (sha256sum's lines, in order of
# application), those from the first that differs from apply_scripts' record on applied, each whole
# or not at all, and then the record written; the load's login made when a script needs it.
apply_changed_scripts() {
  local db=$1 digest f name changed= record=
  while read -r digest f; do
    name=${f##*/}
    record+="${record:+, }('$name', '$digest')"
    if [ -z "$changed" ] && [ "${recorded[$name]:-}" = "$digest" ]; then
      continue
    fi
    changed=1
    if [[ $name == *_superuser.sql ]]; then
      su_psql -d "$db" -1 -f "$f"
    else
      [ -n "$DATA_USER" ] || data_login_make "$db" || return 1
      owner_psql -d "$db" -1 -f "$f"
    fi || { echo "db: ${f#"$ZEPIK_ROOT"/} failed on $db (its error above)" >&2; return 1; }
  done <<<"$2"
  [ -n "$changed" ] || return 0
  su_psql -d "$db" -c "insert into zepik_oci.applied_scripts (script, digest) values $record
                       on conflict (script) do update set digest = excluded.digest, applied = excluded.applied"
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
  # one transaction: a load cut short leaves no persons without their insurance periods
  data_psql -d "$DATA_DB" -1 -f "$ZEPIK_ROOT/db/js/demo.sql" >/dev/null
}

# no_persons: whether the load's database holds no insured person yet; the load ends (exit 2)
# when it cannot be told.
no_persons() {
  local count
  count=$(data_read "select count(*) from developer.osiguranici") || exit 2
  [ "$count" = 0 ]
}

# demo_bootstrap DBNAME RASFILE: the demo's business data, and the RAS payment file of
# db/demo/ras.sql written to RASFILE (in the bank's code page): once, into a database whose
# business tables are empty. A RAS file a start cut short left missing or empty is written again,
# unless the program has imported it (and so taken it from the import folder). Only the data's
# login holds UVOZ_DNEVNIKA, not the check's before it nor the RAS file's after it.
demo_bootstrap() {
  local owed
  owed=$(with_data_login "$1" demo_owed "$2") || {
    echo "db: cannot tell whether $1 holds the demo data" >&2
    return 1
  }
  case $owed in
    data)
      echo "db: loading the demo data"
      with_data_login "$1" --demo demo_data && demo_ras_file "$1" "$2" ;;
    ras) demo_ras_file "$1" "$2" ;;
  esac
}

# demo_owed RASFILE: what of the demo the load's database still lacks: "data", "ras" or nothing.
demo_owed() {
  local state
  state=$(data_read "select (select count(*) = 0 from developer.osiguranici),
                            exists (select 1 from developer.ras_file_t where rast_datotekaime = :'name')" \
    -F ' ' -v name="${1##*/}") || exit 2
  case $state in
    "t "*) echo data ;;
    "f f") [ -s "$1" ] || echo ras ;;
  esac
}

# demo_data: the demo's business data, whole or not at all (db/demo/data.sql is one transaction),
# in the one session its login may open: the session closes the login to every other logon first,
# so that no one logs on as it with a password that anything of the schema owner's in the load may
# set (zepik_oci.close_import_login).
demo_data() {
  data_psql -d "$DATA_DB" -c 'select zepik_oci.close_import_login()' -f "$ZEPIK_ROOT/db/demo/data.sql" >/dev/null
}

# demo_ras_file DBNAME RASFILE: the demo's RAS payment file alone, from the payers of DBNAME.
demo_ras_file() {
  with_data_login "$1" write_demo_ras "$2"
}

# write_demo_ras RASFILE: written beside and renamed when whole, so that the program never finds
# it cut short.
write_demo_ras() {
  local part
  part=${1%/*}/.${1##*/}.part
  mkdir -p "${1%/*}"
  if ! (set -o pipefail; data_psql -d "$DATA_DB" -tA -f "$ZEPIK_ROOT/db/demo/ras.sql" | iconv -f UTF-8 -t CP1250 >"$part"); then
    rm -f "$part"
    return 1
  fi
  mv -f "$part" "$1"
}
