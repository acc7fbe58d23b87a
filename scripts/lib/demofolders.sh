# The shares of the local demo server: the folders for reports, exports and imports that the
# first-run form looks for under the server's network path ("\\server\Izvjestaji" ...), for the
# names a user types for this machine: "localhost" and its host name.
# The workstation's own import folder ("d:\imports", where the RAS import's file dialog starts)
# leads to the RAS files of the demo server.
# The reports folder gets the demo's reports (db/demo/izvjestaji), one category folder each, where
# a report of that name is not there yet or is cut short: an operator's changes to them are kept.
# A share not there yet is copied whole beside it and renamed into place; in one that is there, what
# is owed is copied beside and linked into place. A start killed anywhere leaves no report cut short
# in a share, and the next start removes what it left beside. Every start runs this, the first on an
# empty data folder: it costs about one copy of the reports, never a process for each of them.
# Source this file; demo_folders BASE makes them under the program's data folder BASE.

DEMO_REPORTS=${BASH_SOURCE[0]%/*}/../../db/demo/izvjestaji
[[ $DEMO_REPORTS == /* ]] || DEMO_REPORTS=$PWD/$DEMO_REPORTS

demo_folders() {
  local base=$1 host share beside shares=() listing
  [[ $base == /* ]] || base=$PWD/$base  # the copy of reports owed is made from the demo's folder
  read -r host </proc/sys/kernel/hostname  # uname -n, without a process
  mkdir -p "$base/net/"{localhost,"$host"}/{Exporti,Importi} "$base/net/localhost/Importi/ras"
  for share in "$base/net/"{localhost,"$host"}/Izvjestaji; do
    beside=${share%/*}/.Izvjestaji.part
    if [ -e "$beside" ]; then rm -rf "$beside" || return 1; fi
    if [ -e "$share" ]; then
      shares+=("$share")
    else
      cp -R "$DEMO_REPORTS" "$beside" && mv -T "$beside" "$share" || return 1
    fi
  done
  if ((${#shares[@]})); then
    # what the program reads there: through links, and a folder in a report's place is no report
    listing=$(find -L "$DEMO_REPORTS" "${shares[@]}" -mindepth 1 -printf '%H/\t%y %s %P\n') || return 1
    for share in "${shares[@]}"; do
      demo_reports "$share" "$listing" || return 1
    done
  fi
  [ -e "$base/imports" ] || ln -s net/localhost/Importi/ras "$base/imports"
}

# demo_reports SHARE LISTING: each of the demo's reports that the reports share SHARE lacks or holds
# cut short (empty, or a beginning of the demo's, as a copy an earlier version was killed in left
# it) copied beside and linked into place, and the files that version wrote beside a report
# (".NAME.part") removed. A report that differs otherwise is an operator's and stays as it is.
# LISTING holds a line "FOLDER/<tab>TYPE SIZE PATH" (find's %y, %s and %P) for each entry of the
# demo's folder and of SHARE.
demo_reports() {
  local share=$1 beside=${1%/*}/.Izvjestaji.part lines line size name had demo=() owed=() stale=()
  local -A have=()
  # split in one go (read would take the listing a byte at a time), no name taken for a pattern
  local - IFS=$'\n'
  set -f
  # shellcheck disable=SC2206
  lines=($2)
  for line in "${lines[@]}"; do
    case $line in
      "$share/"$'\t'*) line=${line#*$'\t'?' '} && have[${line#* }]=${line%% *} ;;
      "$DEMO_REPORTS/"$'\t'"f "*) demo+=("${line#*$'\t'f }") ;;
    esac
  done
  for line in "${demo[@]}"; do
    size=${line%% *} name=${line#* }
    had=${have[$name]:-0}
    if ((had == 0)) || { ((had < size)) && cmp -s -n "$had" "$DEMO_REPORTS/$name" "$share/$name"; }; then
      owed+=("$name")
    fi
    name=${name%/*}/.${name##*/}.part
    [ -z "${have[$name]+set}" ] || stale+=("$share/$name")
  done
  if ((${#stale[@]})); then rm -f -- "${stale[@]}" || return 1; fi
  ((${#owed[@]})) || return 0
  mkdir "$beside" && (cd "$DEMO_REPORTS" && exec cp --parents -t "$beside" -- "${owed[@]}") &&
    cp -R -l --remove-destination "$beside/." "$share/" && rm -rf "$beside"
}
