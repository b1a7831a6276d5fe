#!/usr/bin/env bash
# The Debian packages almanix-cli (the command, no Qt) and almanix (the windows), built by CPack
# from BUILD into the scratch folder WORK and inspected with dpkg-deb: control fields, the file
# lists, and the unpacked menu entry, AppStream entry, manual pages, copyright, changelog and
# almanix-cli; the package almanix-cli installed alone into a fresh dpkg root (dpkg --root)
# runs day, sky and zmanim there, needs no Qt library, and is removed without a trace; then
# lintian, when it is installed (./dev package installs it), without errors or warnings.
#   package_test.sh BUILD WORK
set -euo pipefail
build=$1
work=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool missing (./dev setup installs it)" >&2; exit 1; }
done
rm -rf "$work" && mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
deb="$work/almanix_${version}_${arch}.deb"
cli_deb="$work/almanix-cli_${version}_${arch}.deb"
for d in "$deb" "$cli_deb"; do
  [ -f "$d" ] || { fail "no $(basename "$d") (got: $(cd "$work" && ls ./*.deb 2>/dev/null))"; exit 1; }
done

# Control fields.
field() { dpkg-deb -f "${2:-$deb}" "$1"; }
[ "$(field Package)" = almanix ] || fail "Package: $(field Package)"
[ "$(field Package "$cli_deb")" = almanix-cli ] || fail "Package: $(field Package "$cli_deb")"
for d in "$deb" "$cli_deb"; do
  name=$(basename "$d")
  [ "$(field Version "$d")" = "$version" ] || fail "$name Version: $(field Version "$d")"
  [ "$(field Architecture "$d")" = "$arch" ] || fail "$name Architecture: $(field Architecture "$d")"
  [ -n "$(field Maintainer "$d")" ] || fail "$name: no Maintainer"
  [ -n "$(field Description "$d")" ] || fail "$name: no Description"
  # The extended description fits an 80-column terminal (dpkg indents each line by one).
  long=$(field Description "$d" | awk 'NR > 1 && length($0) > 79')
  [ -z "$long" ] || fail "$name: description lines over 80 columns: $long"
  # A software centre or apt shows the home page; no address that leads nowhere.
  ! grep -q '\.example\b' <<<"$(field Homepage "$d")" ||
    fail "$name: placeholder Homepage: $(field Homepage "$d")"
done
# What a newcomer reads before installing: the windows and the Jewish times are named.
grep -q 'Sun' <<<"$(field Description)" || fail "almanix's description does not name the Sun and Moon window"
grep -q 'Jewish' <<<"$(field Description "$cli_deb")" ||
  fail "almanix-cli's description does not name the Jewish times"
depends=$(field Depends)
for dep in fonts-liberation libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 almanix-cli; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
grep -Eq "(^|, )almanix-cli \(= $version\)" <<<"$depends" ||
  fail "almanix does not depend on almanix-cli of its own version: $depends"
cli_depends=$(field Depends "$cli_deb")
# The C++ run-time library is linked in (cli/CMakeLists.txt): the C library and the zones.
for dep in libc6 tzdata; do
  grep -Eq "(^|, )${dep//+/\\+}( |,|$)" <<<"$cli_depends" ||
    fail "almanix-cli's Depends lacks $dep: $cli_depends"
done
! grep -q 'qt' <<<"$cli_depends" || fail "almanix-cli depends on Qt: $cli_depends"

# The file lists: what the programs and the desktop look for, and nothing outside /usr.
contents() { dpkg-deb -c "$1" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }'; }
cli_listing=$(contents "$cli_deb")
listing=$(contents "$deb")$'\n'"$cli_listing"
for path in ./usr/bin/almanix-cli ./usr/share/man/man1/almanix-cli.1.gz \
  ./usr/share/doc/almanix-cli/copyright ./usr/share/doc/almanix-cli/changelog.gz; do
  grep -qxF "$path" <<<"$cli_listing" || fail "almanix-cli lacks $path"
done
! grep -q '^\./usr/lib/' <<<"$cli_listing" || fail "almanix-cli holds more than the command: $cli_listing"
expected=(
  "./usr/bin/almanix -> ../lib/almanix/almanix"
  ./usr/bin/almanix-cli
  ./usr/lib/almanix/almanix
  ./usr/lib/almanix/modules/almanix-picture.so
  ./usr/share/applications/almanix.desktop
  ./usr/share/metainfo/example.almanix.Almanix.metainfo.xml
  ./usr/share/man/man1/almanix.1.gz
  ./usr/share/man/man1/almanix-cli.1.gz
  ./usr/share/doc/almanix/html/index.html
  ./usr/share/doc/almanix/copyright
  ./usr/share/doc/almanix/changelog.gz
)
[ -f "$build/help.chm" ] && expected+=(./usr/lib/almanix/help.chm)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/almanix.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$listing" || fail "package lacks $path"
done
# Each program on the PATH has its manual page.
for program in $(grep -oE '^\./usr/bin/[^ /]+' <<<"$listing"); do
  grep -qxF "./usr/share/man/man1/$(basename "$program").1.gz" <<<"$listing" ||
    fail "no manual page for $program"
done
outside=$(grep -v '^\./usr/' <<<"$listing" | grep -vx '\./' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

# Unpacked: the entries validate and name the installed program; the page and the tool work.
root="$work/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$cli_deb" "$root"
entry="$root/usr/share/applications/almanix.desktop"
grep -qx 'Exec="/usr/bin/almanix"' "$entry" || fail "Exec: $(grep '^Exec=' "$entry")"
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
fi
metainfo="$root/usr/share/metainfo/example.almanix.Almanix.metainfo.xml"
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
fi
grep -q '<launchable type="desktop-id">almanix.desktop</launchable>' "$metainfo" ||
  fail "the AppStream entry does not launch almanix.desktop"
# Addresses a software centre would fetch (home page, screenshots) must lead somewhere.
placeholders=$(grep -Eo '(https?://|mailto:)[^<"]*' "$metainfo" | grep -E '\.example([/:]|$)' || true)
[ -z "$placeholders" ] || fail "the AppStream entry names placeholder addresses: $placeholders"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream entry lacks release $version"

page=$(gzip -dc "$root/usr/share/man/man1/almanix-cli.1.gz")
grep -q '^\.TH ALMANIX\\-CLI 1' <<<"$page" || fail "manual page has no .TH line"
for command in day from-jewish from-chinese feasts moon phases terms eclipses month picture ics; do
  grep -q "^\.SS ${command//-/\\\\-}" <<<"$page" || fail "manual page lacks the command $command"
done
gzip -dc "$root/usr/share/man/man1/almanix.1.gz" | grep -q "^\.TH ALMANIX 1 .*Almanix $version" ||
  fail "almanix.1 has no .TH line with version $version"
if command -v man >/dev/null; then
  for name in almanix almanix-cli; do
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$name.1.gz" 2>&1 >/dev/null) ||
      fail "man $name: $out"
    [ -z "$out" ] || fail "man $name warns: $out"
  done
fi

# The changelog's latest entry is this version (a version raised without an entry is caught
# here), and the copyright file is machine-readable with the same licence text as LICENSE.
cmp -s "$root/usr/share/doc/almanix/copyright" "$root/usr/share/doc/almanix-cli/copyright" ||
  fail "the two packages' copyright files differ"
doc="$root/usr/share/doc/almanix"
top=$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>&1) ||
  fail "changelog does not parse: $top"
[ "$top" = "$version" ] || fail "changelog's latest entry is $top, the package is $version"
head -n 1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format: $(head -n 1 "$doc/copyright")"
licence_words() { tr -s ' \n' '\n\n' | grep -v '^\.\?$'; }
expat=$(awk '/^License: Expat$/ { on = 1; next } on && !/^ / { on = 0 } on' "$doc/copyright" | licence_words)
source=$(sed -n '/^Permission is hereby granted/,$p' "$(dirname "$0")/../../LICENSE" | licence_words)
[ -n "$expat" ] && [ "$expat" = "$source" ] ||
  fail "copyright's Expat licence text differs from LICENSE's"

"$root/usr/bin/almanix-cli" day 2002-02-12 --format csv | grep -q '^2002-02-12,' ||
  fail "the packaged almanix-cli does not run"
# almanix-cli maps no GUI library; its picture command loads the module from lib/almanix/modules/.
needed=$(LC_ALL=C readelf -d "$root/usr/bin/almanix-cli" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
! grep -Eq 'Qt6' <<<"$needed" || fail "almanix-cli links a Qt library: $needed"
"$root/usr/bin/almanix-cli" picture 2002-02-12 --output "$work/moon.png" &&
  [ "$(head -c 8 "$work/moon.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
  fail "the packaged almanix-cli draws no PNG picture"

# almanix-cli alone in a fresh dpkg root (its libraries and tzdata are the system's): it
# installs, runs, needs no Qt, says where the picture comes from, and leaves nothing behind.
fresh="$work/fresh"
mkdir -p "$fresh/var/lib/dpkg/info" "$fresh/var/lib/dpkg/updates" "$fresh/var/lib/dpkg/triggers"
touch "$fresh/var/lib/dpkg/status"
dpkg_fresh() { dpkg --root="$fresh" --force-not-root --force-depends --force-script-chrootless \
  --log=/dev/null "$@"; }
out=$(dpkg_fresh -i "$cli_deb" 2>&1) || fail "dpkg -i almanix-cli: $out"
cli="$fresh/usr/bin/almanix-cli"
"$cli" day 2024-03-10 --format csv | grep -q '^2024-03-10,' || fail "day in the fresh root"
"$cli" sky 2024-06-21 --place Berlin --format csv | grep -q '^2024-06-21,Berlin,.*Europe/Berlin' ||
  fail "sky --place Berlin in the fresh root"
"$cli" zmanim 2024-06-21 --place Jerusalem --israel --format csv |
  grep -q '^2024-06-21,Jerusalem,.*Asia/Jerusalem' || fail "zmanim --place Jerusalem --israel in the fresh root"
libs=$(ldd "$cli" 2>&1)
! grep -qi 'qt' <<<"$libs" || fail "ldd almanix-cli shows Qt: $libs"
out=$("$cli" picture 2024-01-01 --output "$work/fresh.png" 2>&1) && fail "picture without its module"
grep -q "package almanix" <<<"$out" || fail "picture without its module does not name the package: $out"
out=$(dpkg_fresh --purge almanix-cli 2>&1) || fail "dpkg --purge almanix-cli: $out"
left=$(find "$fresh/usr" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "files left after removing almanix-cli: $left"

if command -v lintian >/dev/null; then
  # --fail-on: status 2 for an error or a warning tag; the tags themselves go to the log.
  for d in "$deb" "$cli_deb"; do
    out=$(lintian --fail-on error,warning "$d" 2>&1) || fail "lintian $(basename "$d"): $out"
  done
fi

[ $failures -eq 0 ] && echo "packages $(basename "$cli_deb") and $(basename "$deb") OK"
exit $((failures > 0))
