# A folder of the user's own, and the way to it, as scripts/db takes the program's data folder. It
# holds the cluster's superuser password and the demo server's shares, and, but for root, the
# cluster: a folder another user made first (where anyone may make one, as in /tmp) would have his
# password made the superuser's, and the start would write where his links lead. Source this file;
# it defines functions only.

# own_folder_make FOLDER: FOLDER and the folders on the way to it made where missing, when FOLDER is
# the caller's and no one else may write it, and no one else may change the way to it: each folder
# on it is root's or the caller's and no one else may write it, but for a sticky one (as /tmp),
# where no one removes or renames what is not his. A link on the way is followed where it is root's
# or the caller's, and stops the start where it is another's. Otherwise says why, and makes
# nothing in a folder it did not find safe.
own_folder_make() {
  local at= path part info owner user mode type target links=0 rest=() parts=()
  local why="db: the data folder $1 is not yours alone:" after="nothing was changed there; set XDG_DATA_HOME to a folder of yours"
  if [[ $1 == /* ]]; then folder_parts "$1"; else folder_parts "$PWD/$1"; fi
  rest=("${parts[@]}")
  while ((${#rest[@]})); do
    part=${rest[0]}
    rest=("${rest[@]:1}")
    case $part in
      "" | .) continue ;;
      ..) at=${at%/*}; continue ;;
    esac
    path=$at/$part
    if ! info=$(stat -c '%u %U %a %F' -- "$path" 2>/dev/null); then
      mkdir -- "$path" 2>/dev/null || [ -e "$path" ] || [ -L "$path" ] || {
        echo "db: cannot make the folder $path for the data folder $1" >&2
        return 1
      }
      info=$(stat -c '%u %U %a %F' -- "$path") || return 1
    fi
    read -r owner user mode type <<<"$info"
    if [ "$owner" != 0 ] && [ "$owner" != "$EUID" ]; then
      if [ "$type" = "symbolic link" ]; then
        echo "$why $path is a link of $user's (to $(readlink -- "$path")); $after" >&2
      else
        echo "$why $path belongs to $user; $after" >&2
      fi
      return 1
    fi
    if [ "$type" = "symbolic link" ]; then
      if ((++links > 40)); then
        echo "$why $path is one of too many links; $after" >&2
        return 1
      fi
      target=$(readlink -- "$path") || return 1
      [[ $target != /* ]] || at=
      folder_parts "$target"
      rest=("${parts[@]}" "${rest[@]}")
      continue
    fi
    if [ "$type" != directory ]; then
      echo "$why $path is a $type; $after" >&2
      return 1
    fi
    if ((8#$mode & 8#022)) && ! ((8#$mode & 8#1000)); then
      echo "$why others may write $path; $after" >&2
      return 1
    fi
    at=$path
  done
  # the folder itself: the caller's alone
  if [ "$owner" != "$EUID" ]; then
    echo "$why $at belongs to $user; $after" >&2
    return 1
  elif ((8#$mode & 8#022)); then
    echo "$why others may write $at; $after" >&2
    return 1
  fi
}

# folder_parts PATH: the names PATH is made of, in parts.
folder_parts() {
  parts=()
  IFS=/ read -r -d '' -a parts < <(printf '%s' "$1") || :
}
