#!/usr/bin/env bash
# Brings a checkout to the naming rule and the layout of docs/architecture.md ("Naming"):
#   1. test files to one scheme: tests/**/tst_<subject>.cpp -> <subject>_test.cpp (git mv), with
#      their .moc include and the CMakeLists.txt that build them (targets test_<subject>);
#   2. the identifiers off the rule, from the reviewed map below (old -> new, whole words, in
#      code only: string literals, which hold the object names the tests find controls by, and
#      comments are left alone unless an entry says "text");
#   3. clang-format 14 -i over every C and C++ file of the checkout.
# The moves are staged (git mv); the rest is left in the working tree: commit it all with
# git add -A && git commit. Idempotent: a second run changes nothing. Run it from anywhere inside the checkout:
#   tools/apply_style.sh            apply, then print what changed (git status --short)
#   tools/apply_style.sh --check    apply nothing; exit 1 if a step would change a file
set -euo pipefail
ROOT=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
cd "$ROOT"

CHECK=0
[ "${1:-}" = "--check" ] && CHECK=1

CLANG_FORMAT=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$CLANG_FORMAT" ] || ! "$CLANG_FORMAT" --version | grep -q 'version 14\.'; then
  echo "apply_style: needs clang-format 14 (./dev setup installs it)" >&2
  exit 1
fi

# The renames. Each line: the files it applies to (git pathspecs, comma-separated), the old
# name, the new name, and "text" where the old name is no English word, so that comments and
# the architecture notes that mention it follow (string literals never change).
#   files                                              old                new                 where
RENAMES=$(cat <<'MAP'
ui,tests,bench,docs/architecture.md                   TConverterDay      ConverterDay        text
ui/main_form.h,ui/main_form.cpp                       Cut1               cutAction_          text
ui/main_form.h,ui/main_form.cpp                       Copy1              copyAction_         text
ui/main_form.h,ui/main_form.cpp                       Paste1             pasteAction_        text
ui/help_window.h,ui/help_window.cpp                   ToolBar            toolBar_            code
ui/help_window.h,ui/help_window.cpp                   BackAction         backAction_         code
ui/help_window.h,ui/help_window.cpp                   ForwardAction      forwardAction_      code
ui/help_window.h,ui/help_window.cpp                   HomeAction         homeAction_         code
ui/help_window.h,ui/help_window.cpp                   Contents           contents_           code
ui/help_window.h,ui/help_window.cpp                   Page               page_               code
mooncomp,ui,tests,docs/architecture.md                PictureChanged     pictureChanged      text
mooncomp/moon_control.h,mooncomp/moon_control.cpp     FIconSizeOverride  iconSizeOverride_   text
tests/ui                                              TstHelpValues      TestHelpValues      text
tests/ui                                              TstHelpWindow      TestHelpWindow      text
tests/ui                                              TstCalendarForm    TestCalendarForm    text
tests/ui                                              TstURLLabel        TestURLLabel        text
tests/ui                                              TstInfoForm        TestInfoForm        text
tests/ui                                              TstFontsOnABareSystem TestFontsOnABareSystem text
tests/ui                                              TstXcbKeys         TestXcbKeys         text
ui,tests,docs/architecture.md                         THelpWindow        HelpWindow          text
ui,tests,docs/architecture.md                         TSkyForm           SkyWindow           text
ui,tests                                              TSkyPlace          SkyWindowPlace      text
MAP
)

changed=0
note() { changed=1; [ "$CHECK" = 1 ] && echo "apply_style: would $*" || echo "apply_style: $*"; }

# 1. Test files: tst_<subject>.cpp -> <subject>_test.cpp.
while IFS= read -r old; do
  [ -n "$old" ] || continue
  dir=$(dirname "$old") base=$(basename "$old" .cpp)
  subject=${base#tst_}
  new=$dir/${subject}_test.cpp
  if [ -e "$new" ]; then
    echo "apply_style: $old -> $new: $new exists already" >&2
    exit 1
  fi
  note "move $old -> $new"
  [ "$CHECK" = 1 ] && continue
  git mv "$old" "$new"
  perl -pi -e "s/\"tst_\Q$subject\E\.moc\"/\"${subject}_test.moc\"/g" "$new"
done < <(git ls-files 'tests/*tst_*.cpp')

# Their CMakeLists: a glob of tst_*.cpp becomes one of *_test.cpp with the target test_<subject>,
# and a file or target named tst_<subject> becomes <subject>_test.cpp or test_<subject>.
while IFS= read -r cmake; do
  grep -q 'tst_' "$cmake" || continue
  note "rename the Qt Test files and targets in $cmake"
  [ "$CHECK" = 1 ] && continue
  perl -0pi -e '
    s{# One Qt Test executable per file: tst_<name>\.cpp,}{# One Qt Test executable per file: <name>_test.cpp -> test_<name>,}g;
    s{(file\(GLOB\s+\w+\s+CONFIGURE_DEPENDS\s+\S*/)tst_\*\.cpp\)}{$1*_test.cpp)}g;
    s{(\n(\s*)get_filename_component\(name \$\{src\} NAME_WE\)\n)(?!\s*string\(REGEX REPLACE "_test\$")}
     {$1$2string(REGEX REPLACE "_test\$" "" name \${name})\n$2set(name test_\${name})\n}g;
    s{\btst_(\w+)\.cpp\b}{$1_test.cpp}g;
    s{\btst_(\w+)\b}{test_$1}g;
  ' "$cmake"
done < <(git ls-files 'tests/CMakeLists.txt' 'tests/*/CMakeLists.txt')

# 2. The renames, in code only (or code, comments and prose for "text" entries).
RENAME_PL=$(cat <<'PERL'
use strict; use warnings;
my ($old, $new, $where, $check, @files) = @ARGV;
my $any = 0;
for my $file (@files) {
    open(my $in, '<', $file) or die "$file: $!";
    local $/; my $s = <$in>; close $in;
    next unless $s =~ /\b\Q$old\E\b/;
    my $out = '';
    if ($file !~ /\.(?:c|cc|cpp|cxx|h|hpp)$/) {
        # Prose (the architecture notes): only "text" entries, everywhere.
        next unless $where eq 'text';
        ($out = $s) =~ s/\b\Q$old\E\b/$new/g;
    } else {
        pos($s) = 0;
        while (pos($s) < length $s) {
            if ($s =~ /\G((?:u8|[uUL])?R"([^()\\\s]{0,16})\(.*?\)\2")/gcs) {      # raw string
                $out .= $1;
            } elsif ($s =~ /\G("(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')/gc) {     # literal
                $out .= $1;
            } elsif ($s =~ /\G(\/\/[^\n]*|\/\*.*?\*\/)/gcs) {                     # comment
                (my $c = $1) =~ s/\b\Q$old\E\b/$new/g if $where eq 'text';
                $out .= $where eq 'text' ? $c : $1;
            } elsif ($s =~ /\G((?:[^"'\/RuUL]+|[RuUL](?!(?:8?R?)")|\/(?![\/*]))+|.)/gcs) { # code
                (my $c = $1) =~ s/\b\Q$old\E\b/$new/g;
                $out .= $c;
            }
        }
    }
    next if $out eq $s;
    die "$file: $new is taken already, cannot rename $old to it\n"
        if $file =~ /\.(?:c|cc|cpp|cxx|h|hpp)$/ && $s =~ /\b\Q$new\E\b/;
    $any = 1;
    print "$file\n";
    next if $check;
    open(my $o, '>', $file) or die "$file: $!";
    print $o $out; close $o;
}
exit($any ? 10 : 0);
PERL
)
while read -r scope old new where; do
  [ -n "$scope" ] || continue
  IFS=, read -r -a pathspecs <<< "$scope"
  mapfile -t files < <(git ls-files -- "${pathspecs[@]}" | grep -E '\.(c|cc|cpp|cxx|h|hpp|md)$' || true)
  [ ${#files[@]} -gt 0 ] || continue
  set +e
  hit=$(perl -e "$RENAME_PL" "$old" "$new" "$where" "$CHECK" "${files[@]}")
  rc=$?
  set -e
  case $rc in
    0) ;;
    10) note "rename $old -> $new in $(echo "$hit" | tr '\n' ' ')" ;;
    *) echo "apply_style: renaming $old failed" >&2; exit 1 ;;
  esac
done <<< "$RENAMES"

# 3. Layout: every C and C++ file the checkout tracks or would track.
mapfile -t sources < <(git ls-files -co --exclude-standard -- \
  '*.c' '*.cc' '*.cpp' '*.cxx' '*.h' '*.hpp' | sort -u)
mapfile -t differ < <("$CLANG_FORMAT" --dry-run -Werror --ferror-limit=1 "${sources[@]}" 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*clang-format.*$/\1/p' | sort -u)
if [ ${#differ[@]} -gt 0 ]; then
  note "lay out ${#differ[@]} of ${#sources[@]} files with $CLANG_FORMAT"
  [ "$CHECK" = 1 ] || "$CLANG_FORMAT" -i "${differ[@]}"
fi

if [ "$CHECK" = 1 ]; then
  [ "$changed" = 0 ] && echo "apply_style: the checkout follows the rule" || exit 1
else
  [ "$changed" = 0 ] && echo "apply_style: nothing to change" || git status --short
fi
