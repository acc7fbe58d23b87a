# The shares of the local demo server: the folders for reports, exports and imports that the
# first-run form looks for under the server's network path ("\\server\Izvjestaji" ...), for the
# names a user types for this machine: "localhost" and its host name.
# The workstation's own import folder ("d:\imports", where the RAS import's file dialog starts)
# leads to the RAS files of the demo server.
# The reports folder gets the demo's reports (db/demo/izvjestaji), one category folder each, where
# a report of that name is not there yet or is cut short: an operator's changes to them are kept.
# Source this file; demo_folders BASE makes them under the program's data folder BASE.

DEMO_REPORTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../db/demo/izvjestaji" && pwd)

demo_folders() {
  local base=$1 host reports
  reports=$(find "$DEMO_REPORTS" -type f -printf '%s %P\n') || return 1
  for host in localhost "$(uname -n)"; do
    mkdir -p "$base/net/$host/"{Izvjestaji,Exporti,Importi}
    demo_reports "$base/net/$host/Izvjestaji" "$reports" || return 1
  done
  mkdir -p "$base/net/localhost/Importi/ras"
  [ -e "$base/imports" ] || ln -s net/localhost/Importi/ras "$base/imports"
}

# demo_reports FOLDER REPORTS: each of the demo's REPORTS ("size path" lines) that FOLDER lacks or
# holds cut short (empty, or a beginning of the demo's, as a copy a start was killed in leaves it)
# written there, beside and renamed once whole. A report that differs otherwise is an operator's
# and stays as it is.
demo_reports() {
  local to=$1 size name line file have
  local -A sizes=()
  while IFS= read -r line; do
    sizes[${line#* }]=${line%% *}
  done < <(find "$to" -type f -printf '%s %P\n')
  while read -r size name; do
    file=$to/$name
    have=${sizes[$name]:-}
    if [ -e "$file" ] && ! { [ -n "$have" ] && ((have < size)) && cmp -s -n "$have" "$DEMO_REPORTS/$name" "$file"; }; then
      continue
    fi
    mkdir -p "${file%/*}"
    cp "$DEMO_REPORTS/$name" "${file%/*}/.${file##*/}.part" && mv -f "${file%/*}/.${file##*/}.part" "$file" || return 1
  done <<<"$2"
}
