#!/usr/bin/env bash
# almanix without a display it can use: one line on standard error naming the cause and
# pointing to almanix-cli, exit status 1, never Qt's abort (status 134).
#   no_display_test.sh ALMANIX
set -uo pipefail
almanix=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tail='; almanix-cli works without one'
# name | environment settings | expected line
cases=(
  "nothing set||almanix: cannot open a display (DISPLAY or WAYLAND_DISPLAY is not set)$tail"
  "empty DISPLAY|DISPLAY=|almanix: cannot open a display (DISPLAY or WAYLAND_DISPLAY is not set)$tail"
  "X server that is not there|DISPLAY=:97|almanix: cannot open a display (DISPLAY=:97 does not answer)$tail"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name settings expected <<<"$c"
  # shellcheck disable=SC2086
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $settings \
        XAUTHORITY=/nonexistent timeout 60 "$almanix" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1"
  [ "$out" = "$expected" ] || fail "$name: printed [$out]"
done

[ $failures -eq 0 ] && echo "no-display start-up OK"
exit $((failures > 0))
