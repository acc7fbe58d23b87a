# What every script of scripts/ begins with: it stops at the first step that fails, and says
# which one and how it ended, also where that step is a pipeline, a command substitution or a
# function of lib/. Source this file first; it sets the shell's options and its ERR trap.
#
# The trap runs in subshells and functions too (errtrace), but speaks only in the script's own
# shell: a step that fails inside a subshell or a command substitution fails that subshell, which
# the script's shell then reports once, as the step it ran. A failure the script tests for (if,
# ||, &&) is no failure and says nothing.

set -eEuo pipefail

# The sources' folder, the report names files from: taken while the script still stands in the
# folder it named this file from (scripts/test leaves it for the build folder).
FAILURES_ROOT=${ZEPIK_ROOT:-$(cd "${BASH_SOURCE[0]%/*}/../.." && pwd)}

# report_failure STATUS PIPESTATUS LINE COMMAND: the failed step, where it is and what called it.
report_failure() {
  ((BASH_SUBSHELL == 0)) || return 0
  local status=$1 statuses=$2 line=$3 command=$4 i
  local root=$FAILURES_ROOT
  local file=${BASH_SOURCE[1]:-$0}
  # Of a pipeline the command is only its last part, of a function that failed its last command
  # (a return): the line tells the whole step, while the script has not left the folder it names
  # its files from.
  if [ "${statuses// /}" != "$statuses" ] || [[ $command == return* ]]; then
    command=$(sed -n "${line}{s/^[[:space:]]*//;p}" "$file" 2>/dev/null || echo "$command")
  fi
  # of a step written over several lines (a subshell with a loop in it) its first line: the whole
  # would bury what its own steps said
  [[ $command != *$'\n'* ]] || command="${command%%$'\n'*} ..."
  [ "${statuses// /}" = "$statuses" ] || command+=" (exit statuses $statuses)"
  local where="${file#"$root"/} line $line"
  for ((i = 1; i < ${#FUNCNAME[@]} - 1; ++i)); do
    file=${BASH_SOURCE[i + 1]:-$0}
    where+=" in ${FUNCNAME[i]}, called from ${file#"$root"/} line ${BASH_LINENO[i]}"
  done
  printf '%s: failed with exit status %s: %s\n  (%s)\n' "${0##*/}" "$status" "$command" "$where" >&2
}

trap 'report_failure "$?" "${PIPESTATUS[*]}" "$LINENO" "$BASH_COMMAND"' ERR
