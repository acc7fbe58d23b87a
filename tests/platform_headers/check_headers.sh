#!/usr/bin/env bash
# Every public platform header (a name without "_p") compiles on its own without Qt's include
# paths and names nothing of Qt, so business code sees only the platform's own API; the Qt side
# lives in the "_p.h" headers and the sources, which no subsystem folder includes.
# Usage: check_headers.sh SOURCE_DIR COMPILER [SHARE SHARES]
#   SHARE of SHARES (1 to SHARES): every SHARES-th header from the SHARE-th on, and the subsystem
#   folders in the first share only. Each header takes a second or more of the compiler's time on
#   its own (the standard library's headers), so the check runs as several tests side by side.
set -uo pipefail
SRC=$1
CXX=$2
SHARE=${3:-1}
SHARES=${4:-1}
cd "$SRC" || exit 1

check() {
    local header=$1 out
    if ! out=$(echo | "$CXX" -std=c++20 -fsyntax-only -x c++ -I"$SRC" -include "$header" - 2>&1); then
        printf '%s does not compile alone without Qt:\n%s\n' "$header" "$(echo "$out" | head -4)"
        return 1
    fi
    # Comments may name Qt; declarations may not.
    out=$("$CXX" -fpreprocessed -dD -E -P -x c++ "$header" 2>/dev/null | grep -noE '\bQ[A-Z][A-Za-z0-9]*\b|\bQt\b|\bq[A-Z][a-z]+[A-Za-z]*\(' | head -3)
    if [ -n "$out" ]; then
        printf '%s names Qt:\n%s\n' "$header" "$out"
        return 1
    fi
}
export -f check
export SRC CXX

# The subsystem folders (every folder with sources but the platform, the application, tests and
# benchmarks) include no Qt header and no platform header's private side.
if [ "$SHARE" = 1 ]; then
    subsystems=$(for d in */; do [ -f "$d/CMakeLists.txt" ] && echo "${d%/}"; done | grep -vxE 'platform|app|tests|bench')
    [ -n "$subsystems" ] || { echo "no subsystem folders under $SRC"; exit 1; }
    found=$(find $subsystems \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*(<Q|<qt|"[^"]*_p\.h")' | head -5)
    if [ -n "$found" ]; then
        printf 'A subsystem folder includes Qt or a private platform header:\n%s\n' "$found"
        exit 1
    fi
fi

headers=$(find platform -name '*.h' ! -name '*_p.h' ! -path 'platform/testkit/*' | sort |
    awk -v share="$SHARE" -v shares="$SHARES" '(NR - share) % shares == 0')
[ -n "$headers" ] || { echo "no platform headers under $SRC"; exit 1; }
count=$(echo "$headers" | wc -l)
if echo "$headers" | xargs -P "$(nproc)" -n 1 bash -c 'check "$0"'; then
    echo "$count public platform headers: each compiles alone and names nothing of Qt"
else
    exit 1
fi
