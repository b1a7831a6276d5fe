#!/usr/bin/env bash
# The menu entry's Exec= and TryExec= for install prefixes with characters that freedesktop.org's
# desktop entry format treats specially: each entry passes desktop-file-validate, and reading
# the keys back by that format's quoting rules gives the installed program's path.
#   desktop_entry_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A string value: \\ \n \t \r \s stand for backslash, line end, tab, carriage return, space.
unescape_string() {
  local in=$1 out='' i c
  for ((i = 0; i < ${#in}; i++)); do
    c=${in:i:1}
    if [ "$c" = '\' ] && [ $((i + 1)) -lt ${#in} ]; then
      i=$((i + 1))
      case ${in:i:1} in
        n) c=$'\n' ;; t) c=$'\t' ;; r) c=$'\r' ;; s) c=' ' ;; *) c=${in:i:1} ;;
      esac
    fi
    out+=$c
  done
  printf '%s' "$out"
}

# The one argument of an Exec value (after unescape_string): a double-quoted argument in which
# \ escapes the next character, with %% for a literal %.
exec_argument() {
  local in=$1 out='' i c
  [ "${in:0:1}" = '"' ] && [ "${in: -1}" = '"' ] || { printf 'NOT QUOTED: %s' "$in"; return; }
  in=${in:1:${#in}-2}
  for ((i = 0; i < ${#in}; i++)); do
    c=${in:i:1}
    if [ "$c" = '\' ]; then
      i=$((i + 1)); c=${in:i:1}
    elif [ "$c" = '%' ]; then
      i=$((i + 1)); [ "${in:i:1}" = '%' ] || { printf 'FIELD CODE IN: %s' "$in"; return; }
    fi
    out+=$c
  done
  printf '%s' "$out"
}

prefixes=(
  '/opt/with blank'
  '/opt/100% sure'
  '/opt/say "cheese"'
  '/opt/back\slash'
  '/opt/$HOME and `date`'
  '/opt/semi;colon & ampersand'
  "/opt/it's (parens) [brackets]"
)
rm -rf "$work"
n=0
for prefix in "${prefixes[@]}"; do
  n=$((n + 1))
  dir="$work/$n"
  cmake -DTEMPLATE="$source_dir/cmake/almanix.desktop.in" -DPREFIX="$prefix" -DDIR="$dir" \
    -P "$source_dir/tests/install/write_desktop_entry.cmake" >/dev/null
  entry="$dir/almanix.desktop"
  exec_value=$(sed -n 's/^Exec=//p' "$entry")
  try_value=$(sed -n 's/^TryExec=//p' "$entry")
  got=$(exec_argument "$(unescape_string "$exec_value")")
  [ "$got" = "$prefix/bin/almanix" ] || fail "[$prefix] Exec=$exec_value reads as [$got]"
  got=$(unescape_string "$try_value")
  [ "$got" = "$prefix/bin/almanix" ] || fail "[$prefix] TryExec=$try_value reads as [$got]"
  if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$entry" 2>&1) || fail "[$prefix] desktop-file-validate: $out"
  fi
done
command -v desktop-file-validate >/dev/null ||
  echo "desktop-file-validate missing (package desktop-file-utils): entries not validated"

[ $failures -eq 0 ] && echo "desktop entries OK for ${#prefixes[@]} prefixes"
exit $((failures > 0))
