#!/usr/bin/env bash
# The pictures of ./dev screenshot --refresh: with --clock the windows show that moment, not
# today, so two runs 26 hours of time zone apart (and seconds apart) draw the same pixels;
# a --clock that is not a date and time stops the program with status 2 before any window.
#   screenshot_test.sh ALMANIX WORK
set -uo pipefail
almanix=$1
work=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work" && mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen
clock=2026-12-20T21:00:00
for zone in Etc/GMT+12 Etc/GMT-14; do
  dir="$work/${zone//\//_}"
  TZ=$zone timeout 120 "$almanix" --screenshot "$dir" --clock "$clock" >/dev/null 2>&1 ||
    fail "--screenshot in $zone: status $?"
done
for picture in converter calendar moon huangli about; do
  cmp -s "$work/Etc_GMT+12/$picture.png" "$work/Etc_GMT-14/$picture.png" ||
    fail "$picture.png differs between the time zones"
done

for bad in "" 2026-12-20 2026-02-30T10:00:00 0000-01-01T00:00:00 2026-12-20T24:00:00; do
  out=$(timeout 60 "$almanix" --screenshot "$work/bad" --clock "$bad" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "--clock '$bad': status $status, not 2"
  grep -q '^almanix: --clock needs a date and time' <<<"$out" || fail "--clock '$bad': printed [$out]"
done
[ ! -e "$work/bad" ] || fail "a refused --clock still drew pictures"

# A clock the converter refuses raises a box nobody could close: its text goes to standard
# error, the pictures are drawn all the same and the run ends with status 2 (it used to wait).
out=$(timeout 60 "$almanix" --screenshot "$work/late" --clock 9999-06-01T10:00:00 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "--clock 9999-06-01: status $status, not 2"
grep -q '^almanix: Almanix: Invalid year' <<<"$out" || fail "--clock 9999-06-01: printed [$out]"

[ $failures -eq 0 ] && echo "screenshots with a fixed clock OK"
exit $((failures > 0))
