#!/usr/bin/env bash
# Side-by-side timing of Almanix against peer libraries and programs on the same inputs, then
# the figures of the speed targets, each beside its target.
# Usage: bench/peers.sh BUILD_DIR
#   ALMANIX_PEER_ROUNDS  rounds of each interleaved comparison (default 7)
#   ALMANIX_PEERS_DIR    scratch folder for the peers (default ~/.cache/almanix-peers)
# Every comparison runs ours and the peer in turn, round after round, on the same inputs, with
# each peer on its fastest documented path, and reports CPU time (user + system; wall time
# only for the one-process comparison with hdate): the ratio ours / theirs of each round, its
# median, minimum and maximum. Each prints what the two sides compute. The npm peers go into
# the scratch folder, libhdate and hdate come from Debian (./dev bench --peers installs them);
# nothing is written into the project.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:?usage: bench/peers.sh BUILD_DIR}
SCRATCH=${ALMANIX_PEERS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/almanix-peers}
PACKAGES=(astronomy-engine date-chinese lunar-javascript)
ROUNDS=${ALMANIX_PEER_ROUNDS:-7}

BENCH=$BUILD/almanix_bench
[ -x "$BENCH" ] || BENCH=$BUILD/bench/almanix_bench
[ -x "$BENCH" ] || { echo "peers: no almanix_bench in $BUILD (build it first)" >&2; exit 1; }
CLI=$BUILD/almanix-cli
[ -x "$CLI" ] || { echo "peers: no almanix-cli in $BUILD (build it first)" >&2; exit 1; }
mkdir -p "$SCRATCH"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $ROUNDS rounds; peers in $SCRATCH"

# The lines of the closing table: what, the figure, its target.
SUMMARY=()

# Our CPU nanoseconds per call of each benchmark FILTER matches, one short run: "NAME NS" lines
# (NAME without BM_; the median of a benchmark that repeats itself).
our_cpu_ns() {
  "$BENCH" --benchmark_filter="$1" --benchmark_min_time=0.3 --benchmark_format=json 2>/dev/null |
    awk -F': ' '
      /"run_name"/ { n = $2; gsub(/[",]/, "", n); sub(/^BM_/, "", n); sub(/\/repeats:[0-9]+$/, "", n); agg = "" }
      /"run_type"/ { type = $2; gsub(/[",]/, "", type) }
      /"aggregate_name"/ { agg = $2; gsub(/[",]/, "", agg) }
      /"cpu_time"/ { t = $2 + 0 }
      /"time_unit"/ { u = $2; gsub(/[",]/, "", u)
        f = u == "us" ? 1e3 : u == "ms" ? 1e6 : u == "s" ? 1e9 : 1
        if (type == "iteration" || agg == "median") printf "%s %.3f\n", n, t * f }'
}

# User + system CPU microseconds of one run of a command, its output discarded.
cpu_us() {
  local TIMEFORMAT='%3U %3S' t
  t=$({ time "$@" >/dev/null 2>&1; } 2>&1)
  awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%d\n", (a[1] + a[2]) * 1e6 }'
}

# Wall microseconds of one run of a command, its output discarded: the shell's own clock,
# so that no process that reads a clock is timed with it.
wall_us() {
  local t0 t1
  t0=${EPOCHREALTIME/[.,]/}
  "$@" >/dev/null 2>&1
  t1=${EPOCHREALTIME/[.,]/}
  echo $((t1 - t0))
}

# ratios NAME UNIT OURS... -- THEIRS...: the ratio ours / theirs of each round, printed with
# its median, minimum and maximum; they are left in RATIO_MEDIAN and RATIO_MIN.
ratios() {
  local name=$1 unit=$2; shift 2
  local ours=() theirs=()
  while [ "$1" != "--" ]; do ours+=("$1"); shift; done
  shift
  theirs=("$@")
  local stats
  stats=$(awk -v o="${ours[*]}" -v t="${theirs[*]}" 'BEGIN {
      n = split(o, a, " "); split(t, b, " ")
      for (i = 1; i <= n; ++i) r[i] = a[i] / b[i]
      for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (r[j] < r[i]) { x = r[i]; r[i] = r[j]; r[j] = x }
      mo = a[1]; mt = b[1]
      for (i = 1; i <= n; ++i) { if (a[i] < mo) mo = a[i]; if (b[i] < mt) mt = b[i] }
      printf "%.3f %.3f %.3f %d %.2f %.2f\n", r[int((n + 1) / 2)], r[1], r[n], n, mo, mt }')
  read -r RATIO_MEDIAN RATIO_MIN ratio_max rounds our_min their_min <<<"$stats"
  printf '%-34s ours min %10s %s, theirs min %10s %s; ratio median %s (min %s, max %s; %d rounds)\n' \
    "$name" "$our_min" "$unit" "$their_min" "$unit" "$RATIO_MEDIAN" "$RATIO_MIN" "$ratio_max" "$rounds"
}

# == libhdate in process (Debian libhdate-dev) ==
# Ours: DateToJewish of every third day from 1 January 1000 (TDateTime in, Jewish Y/M/D out) and
# JewishToDate of 12 Av 4760..6160 (Jewish Y/M/D in, TDateTime out). libhdate: hdate_set_gdate
# on the Gregorian dates of the same days (decoded before its timing), hdate_set_hdate on the
# same Jewish dates (it fills the weekday and year data as well). CPU time, one run of each in
# turn per round.
if [ -f /usr/include/hdate.h ] && command -v cc >/dev/null; then
  HDATE_BIN=$SCRATCH/hdate_inprocess
  cc -O2 -o "$HDATE_BIN" "$ROOT/bench/peers/hdate_inprocess.c" -lhdate
  echo "== libhdate in process (CPU ns per call) =="
  echo "ours:     DateToJewish(TDateTime) of every 3rd day 1000-01-01..2398; JewishToDate(Y, 5, 12), Y 4760..6160"
  echo "libhdate: hdate_set_gdate(d, m, y) of the same days (Gregorian d/m/y given); hdate_set_hdate(12, 11, Y)"
  echo "ours:     $("$CLI" day 2024-03-10 --format csv | sed -n 2p | cut -d, -f1,7-10)"
  echo "libhdate: $("$HDATE_BIN" sample)"
  for pair in "DateToJewish gdate" "JewishToDate hdate"; do
    set -- $pair
    ours=() theirs=()
    for _ in $(seq "$ROUNDS"); do
      ours+=("$(our_cpu_ns "^BM_$1\$" | cut -d' ' -f2)")
      theirs+=("$("$HDATE_BIN" "$2" | cut -d' ' -f1)")
    done
    ratios "$1 / hdate_set_$2" ns "${ours[@]}" -- "${theirs[@]}"
    SUMMARY+=("$1 / hdate_set_$2 (in process, CPU)|median $RATIO_MEDIAN (min $RATIO_MIN)|<= 1.0")
  done
else
  echo "peers: no libhdate (./dev bench --peers installs libhdate-dev); its comparison is skipped" >&2
fi

# == almanix-cli day DATE against the hdate command, whole processes ==
# Wall microseconds of one process each, in turn, fifteen pairs; ours prints the day record
# (Gregorian, Jewish, Chinese dates, Julian day), hdate the Hebrew date of the same day.
if command -v hdate >/dev/null; then
  echo "== almanix-cli day 2024-03-10 against hdate 10 3 2024 (wall us, whole processes) =="
  # hdate writes a configuration file on its first run: its home is the scratch folder.
  mkdir -p "$SCRATCH/hdate-home"
  hdate_run() { HOME="$SCRATCH/hdate-home" XDG_CONFIG_HOME="$SCRATCH/hdate-home" hdate "$@"; }
  hdate_run 10 3 2024 >/dev/null 2>&1 || true
  ours=() theirs=()
  for _ in $(seq 15); do
    ours+=("$(wall_us "$CLI" day 2024-03-10)")
    theirs+=("$(wall_us hdate_run 10 3 2024)")
  done
  echo "ours:  $("$CLI" day 2024-03-10 --format csv | sed -n 2p)"
  echo "hdate: $(hdate_run 10 3 2024 2>/dev/null | tr '\n' ' ')"
  ratios "day DATE / hdate D M Y" us "${ours[@]}" -- "${theirs[@]}"
  SUMMARY+=("one 'day DATE' process / 'hdate D M Y' (wall, 15 pairs)|best pair $RATIO_MIN (median $RATIO_MEDIAN)|<= 1.5 (best pair)")
else
  echo "peers: no hdate command (./dev bench --peers installs hdate); its comparison is skipped" >&2
fi

# == Ours alone, whole processes: the targets without a peer ==
echo "== almanix-cli phases 1900-01-01 2100-01-01 --format csv (CPU ms, whole process) =="
echo "ours: $("$CLI" phases 1900-01-01 2100-01-01 --format csv | wc -l) lines; $("$CLI" phases 1900-01-01 2100-01-01 --format csv | sed -n 2p)"
times=()
for _ in $(seq "$ROUNDS"); do times+=("$(cpu_us "$CLI" phases 1900-01-01 2100-01-01 --format csv)"); done
phases_ms=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "median %.1f ms (min %.1f, max %.1f)", t[int((NR + 1) / 2)] / 1e3, t[1] / 1e3, t[NR] / 1e3 }')
echo "phases 1900-2100 csv: $phases_ms"
SUMMARY+=("phases 1900-01-01 2100-01-01 --format csv (process CPU)|$phases_ms|<= 15 ms")

echo "== almanix-cli day 0001-01-01 --to 9999-12-31 --format csv (CPU s, whole process, 2 runs) =="
times=()
for _ in 1 2; do times+=("$(cpu_us "$CLI" day 0001-01-01 --to 9999-12-31 --format csv)"); done
days_s=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "min %.2f s (max %.2f)", t[1] / 1e6, t[NR] / 1e6 }')
echo "ours: 3,652,059 days, 22 columns each; day 0001..9999 csv: $days_s"
SUMMARY+=("day 0001-01-01 --to 9999-12-31 --format csv (process CPU)|$days_s|<= 8 s")

echo "== EarthHeliocentric (VSOP87 Earth, CPU us per call; the fastest path this processor has) =="
earth=$(our_cpu_ns '^BM_EarthHeliocentric(/|$)' | awk '{ printf "%.3f us", $2 / 1e3 }')
avx512=$(grep -qw avx512f /proc/cpuinfo && echo "AVX-512 available" || echo "no AVX-512 on this processor")
echo "ours: EarthHeliocentric $earth ($avx512)"
SUMMARY+=("EarthHeliocentric ($avx512)|$earth|<= 1.0 us")

# == The npm peers: node packages in the scratch folder ==
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "peers: node and npm are needed for the npm peers (./dev bench --peers installs them)" >&2
else
  # All in one command: npm prunes what a --no-save install does not name.
  for p in "${PACKAGES[@]}"; do
    if [ ! -d "$SCRATCH/node_modules/$p" ]; then
      echo "peers: installing ${PACKAGES[*]} into $SCRATCH" >&2
      npm install --prefix "$SCRATCH" --no-save --no-audit --no-fund --silent "${PACKAGES[@]}" >/dev/null
      break
    fi
  done
  export NODE_PATH=$SCRATCH/node_modules

  # interleaved OUR_FILTER PEER_SCRIPT PEER_NAME: ROUNDS rounds of one short run of our
  # benchmarks, then one run of the peer's script on the same inputs (its JSON: CPU ns per
  # call by name); the ratios of every name the script prints, against our BM_<name>.
  interleaved() {
    local filter=$1 script=$2 peer=$3 name ns
    declare -A ours=() theirs=()
    for _ in $(seq "$ROUNDS"); do
      while read -r name ns; do ours[$name]+=" $ns"; done < <(our_cpu_ns "$filter")
      while read -r name ns; do theirs[$name]+=" $ns"; done < <(node "$ROOT/bench/peers/$script" |
        node -e 'for (const [k, v] of Object.entries(JSON.parse(require("fs").readFileSync(0, "utf8")))) console.log(k, v)')
    done
    for name in $(printf '%s\n' "${!theirs[@]}" | sort); do
      if [ -z "${ours[$name]:-}" ]; then echo "$name: no benchmark BM_$name of ours"; continue; fi
      # shellcheck disable=SC2086
      ratios "$name / $peer" ns ${ours[$name]} -- ${theirs[$name]}
    done
  }

  # Solar terms: SolarTermInstant(year, term) of every term of 1950..2049 against
  # SearchSunLongitude(15 k, guess - 5 d, 10 d); new moons: NextPhaseAfter against
  # SearchMoonPhase(0, t, 40 d) from 1 January 2000 + i x 1.37 days (bench/peers/events.js).
  echo "== astronomy-engine: solar terms and new moons (CPU ns per call) =="
  echo "ours:             Chunfen 2024 $("$CLI" terms 2024 --zone utc --format csv | sed -n 2p | cut -d, -f6) (TT instant shown in UT)"
  echo "astronomy-engine: $(node "$ROOT/bench/peers/events.js" --sample)"
  interleaved '^BM_(SolarTermInstant|NextPhaseAfter_NewMoon)$' events.js astronomy-engine

  # A year of sky at Berlin: sunrise, sunset, noon, three twilights, moonrise, moonset, transit
  # (SearchRiseSet, SearchAltitude, SearchHourAngle from each day's start, one day ahead).
  echo "== astronomy-engine: a year of sunrise, twilights, moonrise at Berlin (CPU ns per year) =="
  echo "ours: $("$CLI" sky 2024-03-10 --place Berlin --format csv | sed -n 2p | cut -c1-100)..."
  interleaved '^BM_SkyYear$' sky.js astronomy-engine

  # Our DateToChinese and ChineseToDate against fromGregorian and toGregorian of date-chinese
  # on a fresh CalendarChinese per call (no cache on either side), on the days of
  # chinese_bench.cpp.
  echo "== date-chinese: Chinese dates (CPU ns per call) =="
  echo "ours:         $("$CLI" day 2024-03-10 --format csv | sed -n 2p | cut -d, -f1,11-20)"
  echo "date-chinese: $(node "$ROOT/bench/peers/chinese.js" --sample)"
  interleaved '^BM_(DateToChinese|ChineseToDate)$' chinese.js date-chinese

  # A century of days (1901-2000): our day walker against Solar.fromYmd(...).getLunar().
  echo "== lunar-javascript: a century of days, one lunar object a day (CPU ns per century) =="
  interleaved '^BM_ChineseCentury$' lunar.js lunar-javascript

  # `almanix-cli day` over the century as CSV (every reckoning of each day) against a node
  # process that writes the same days' Chinese dates from lunar-javascript's month table
  # (LunarYear months, lunar_century.js): CPU microseconds of one process each, in turn.
  echo "== almanix-cli day, a century as CSV, against lunar-javascript's month walk (CPU us, whole processes) =="
  ours=() theirs=()
  for _ in $(seq "$ROUNDS"); do
    ours+=("$(cpu_us "$CLI" day 1901-01-01 --to 2000-12-31 --format csv)")
    theirs+=("$(cpu_us node "$ROOT/bench/peers/lunar_century.js")")
  done
  echo "ours: $("$CLI" day 1901-01-01 --to 2000-12-31 --format csv | sed -n 2p | cut -c1-80)..."
  echo "lunar-javascript: $(node "$ROOT/bench/peers/lunar_century.js" | sed -n 2p)"
  ratios "DayCenturyCsv / LunarYear walk" us "${ours[@]}" -- "${theirs[@]}"
  SUMMARY+=("'day 1901-01-01 --to 2000-12-31 --format csv' / lunar-javascript month walk (CPU)|median $RATIO_MEDIAN (min $RATIO_MIN)|<= 0.3")
fi

echo "== Targets =="
printf '%s\n' "${SUMMARY[@]}" | awk -F'|' '{ printf "%-72s %-30s target %s\n", $1, $2, $3 }'
