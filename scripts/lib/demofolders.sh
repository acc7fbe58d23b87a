# The shares of the local demo server: the folders for reports, exports and imports that the
# first-run form looks for under the server's network path ("\\server\Izvjestaji" ...), for the
# names a user types for this machine: "localhost" and its host name.
# The workstation's own import folder ("d:\imports", where the RAS import's file dialog starts)
# leads to the RAS files of the demo server.
# The reports folder gets the demo's reports (db/demo/izvjestaji), one category folder each, where
# a report of that name is not there yet: an operator's changes to them are kept.
# Source this file; demo_folders BASE makes them under the program's data folder BASE.

DEMO_REPORTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../db/demo/izvjestaji" && pwd)

demo_folders() {
  local base=$1 host
  for host in localhost "$(uname -n)"; do
    mkdir -p "$base/net/$host/"{Izvjestaji,Exporti,Importi}
    cp -R -n "$DEMO_REPORTS/." "$base/net/$host/Izvjestaji/"
  done
  mkdir -p "$base/net/localhost/Importi/ras"
  [ -e "$base/imports" ] || ln -s net/localhost/Importi/ras "$base/imports"
}
