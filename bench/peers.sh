#!/usr/bin/env bash
# Side-by-side timing of Almanix against peer libraries on the same inputs.
# Usage: bench/peers.sh BUILD_DIR (ALMANIX_PEER_ROUNDS rounds of the interleaved pairs, default 7)
# Installs the npm packages into a scratch folder (.peers/ in the work tree, git-ignored; the
# project's own files are never touched), runs our benchmark binary with JSON output, runs
# the peers' scripts in bench/peers/, and prints each ratio ours / theirs (below 1: we are
# faster).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:?usage: bench/peers.sh BUILD_DIR}
SCRATCH=${ALMANIX_PEERS_DIR:-$ROOT/.peers}
PACKAGES=(astronomy-engine date-chinese lunar-javascript)

BENCH=$BUILD/almanix_bench
[ -x "$BENCH" ] || BENCH=$BUILD/bench/almanix_bench
[ -x "$BENCH" ] || { echo "peers: no almanix_bench in $BUILD (build it first)" >&2; exit 1; }
mkdir -p "$SCRATCH"
ROUNDS=${ALMANIX_PEER_ROUNDS:-7}

# Our CPU nanoseconds per call of one benchmark, one short run.
our_cpu_ns() {
  "$BENCH" --benchmark_filter="^$1\$" --benchmark_min_time=0.3 --benchmark_format=json 2>/dev/null |
    awk -F': ' '/"cpu_time"/ { t = $2 + 0 } /"time_unit"/ { u = $2 }
      END { gsub(/[",]/, "", u); f = u == "us" ? 1e3 : u == "ms" ? 1e6 : 1; printf "%.3f\n", t * f }'
}

# ratios NAME OURS... -- THEIRS...: ours / theirs per round, their minimum, median and maximum.
ratios() {
  local name=$1; shift
  local ours=() theirs=()
  while [ "$1" != "--" ]; do ours+=("$1"); shift; done
  shift
  theirs=("$@")
  local list=() i
  for i in "${!ours[@]}"; do list+=("$(awk -v o="${ours[$i]}" -v t="${theirs[$i]}" 'BEGIN { printf "%.3f", o / t }')"); done
  printf '%s\n' "${list[@]}" | sort -g | awk -v name="$name" -v o="${ours[*]}" -v t="${theirs[*]}" '
    { r[NR] = $1 } END {
      split(o, a, " "); split(t, b, " "); mo = a[1]; mt = b[1]
      for (k in a) if (a[k] < mo) mo = a[k]; for (k in b) if (b[k] < mt) mt = b[k]
      printf "%-28s ours min %9.2f   theirs min %9.2f   ratio median %.3f (min %.3f, max %.3f, %d rounds)\n",
        name, mo, mt, r[int((NR + 1) / 2)], r[1], r[NR], NR }'
}

# == libhdate in process (Debian libhdate-dev, installed by ./dev bench --peers) ==
# Ours: DateToJewish of every third day from 1 January 1000 (TDateTime in, Jewish Y/M/D out) and
# JewishToDate of 12 Av 4760..6160 (Jewish Y/M/D in, TDateTime out). libhdate: hdate_set_gdate
# on the Gregorian dates of the same days (decoded before its timing), hdate_set_hdate on the
# same Jewish dates (it fills the weekday and year data as well). CPU time, one run of each in
# turn per round; the ratio is ours / libhdate in each round.
if [ -f /usr/include/hdate.h ] && command -v cc >/dev/null; then
  HDATE_BIN=$SCRATCH/hdate_inprocess
  cc -O2 -o "$HDATE_BIN" "$ROOT/bench/peers/hdate_inprocess.c" -lhdate
  echo "== libhdate in process (CPU ns per call; ours: TDateTime -> Jewish date and back) =="
  echo "ours:     DateToJewish(TDateTime) of every 3rd day 1000-01-01..2398; JewishToDate(Y, 5, 12), Y 4760..6160"
  echo "libhdate: hdate_set_gdate(d, m, y) of the same days (Gregorian d/m/y given); hdate_set_hdate(12, 11, Y)"
  for pair in "DateToJewish gdate" "JewishToDate hdate"; do
    set -- $pair
    ours=() theirs=()
    for _ in $(seq "$ROUNDS"); do
      ours+=("$(our_cpu_ns "BM_$1")")
      theirs+=("$("$HDATE_BIN" "$2" | cut -d' ' -f1)")
    done
    ratios "$1 / hdate_set_$2" "${ours[@]}" -- "${theirs[@]}"
  done
else
  echo "peers: no libhdate (./dev bench --peers installs libhdate-dev); its comparison is skipped" >&2
fi

# == almanix-cli day DATE against the hdate command, whole processes ==
# Wall microseconds of one process each, in turn, fifteen pairs; ours prints the day record
# (Gregorian, Jewish, Chinese dates, Julian day), hdate the Hebrew date of the same day.
CLI=$BUILD/almanix-cli
if [ -x "$CLI" ] && command -v hdate >/dev/null; then
  echo "== almanix-cli day 2024-03-10 against hdate 10 3 2024 (wall us, whole processes) =="
  wall_us() {
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
  }
  # hdate writes a configuration file on its first run: its home is the scratch folder.
  mkdir -p "$SCRATCH/hdate-home"
  HOME="$SCRATCH/hdate-home" XDG_CONFIG_HOME="$SCRATCH/hdate-home" hdate 10 3 2024 >/dev/null 2>&1 || true
  ours=() theirs=()
  for _ in $(seq 15); do
    ours+=("$(wall_us "$CLI" day 2024-03-10)")
    theirs+=("$(HOME="$SCRATCH/hdate-home" XDG_CONFIG_HOME="$SCRATCH/hdate-home" wall_us hdate 10 3 2024)")
  done
  echo "ours: $("$CLI" day 2024-03-10 | head -3 | tr '\n' ' ')"
  echo "hdate: $(HOME="$SCRATCH/hdate-home" XDG_CONFIG_HOME="$SCRATCH/hdate-home" hdate 10 3 2024 2>/dev/null | tr '\n' ' ')"
  ratios "day DATE / hdate D M Y" "${ours[@]}" -- "${theirs[@]}"
fi

command -v node >/dev/null && command -v npm >/dev/null || {
  echo "peers: node and npm are needed (apt-get install nodejs npm)" >&2
  exit 1
}
mkdir -p "$SCRATCH"
# All in one command: npm prunes what a --no-save install does not name.
for p in "${PACKAGES[@]}"; do
  if [ ! -d "$SCRATCH/node_modules/$p" ]; then
    echo "peers: installing ${PACKAGES[*]} into $SCRATCH" >&2
    npm install --prefix "$SCRATCH" --no-save --no-audit --no-fund --silent "${PACKAGES[@]}" >/dev/null
    break
  fi
done
export NODE_PATH=$SCRATCH/node_modules

# Our timings as JSON (medians of five repetitions) for the benchmarks the filter names.
ours_json() {
  "$BENCH" --benchmark_filter="$1" --benchmark_format=json \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
}

# compare OUR_FILTER PEER_SCRIPT PEER_NAME: ratios for every key the peer script prints,
# matched to our benchmark BM_<key>.
compare() {
  local ours theirs
  ours=$(ours_json "$1")
  theirs=$(node "$ROOT/bench/peers/$2")
  OURS="$ours" THEIRS="$theirs" PEER="$3" node -e '
    const ours = JSON.parse(process.env.OURS).benchmarks
      .filter((b) => b.aggregate_name === "median");
    const theirs = JSON.parse(process.env.THEIRS);
    const toNs = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 };
    for (const [key, theirNs] of Object.entries(theirs)) {
      const b = ours.find((x) => x.run_name === "BM_" + key);
      if (!b) { console.log(`${key}: no benchmark BM_${key} of ours`); continue; }
      const ourNs = b.real_time * toNs[b.time_unit];
      const line = `${key.padEnd(28)} ours ${(ourNs / 1e3).toFixed(2).padStart(9)} us   ` +
        `${process.env.PEER} ${(theirNs / 1e3).toFixed(2).padStart(9)} us   ` +
        `ratio ${(ourNs / theirNs).toFixed(3)}`;
      console.log(line);
    }'
}

echo "== astronomy-engine (SearchSunLongitude, SearchMoonPhase) =="
compare '^BM_(SolarTermInstant|NextPhaseAfter_NewMoon)$' events.js astronomy-engine

# A year of sky at Berlin: sunrise, sunset, noon, three twilights, moonrise, moonset, transit
# (SearchRiseSet, SearchAltitude, SearchHourAngle from each day's start, one day ahead).
echo "== astronomy-engine (a year of sunrise, twilights, moonrise: SearchRiseSet, SearchAltitude) =="
compare '^BM_SkyYear$' sky.js astronomy-engine

# == date-chinese ==
# Our DateToChinese and ChineseToDate against fromGregorian and toGregorian of date-chinese on
# a fresh CalendarChinese per call (no cache on either side), on the days of chinese_bench.cpp.
echo "== date-chinese (fromGregorian, toGregorian) =="
compare '^BM_(DateToChinese|ChineseToDate)$' chinese.js date-chinese

# == lunar-javascript ==
# A century of days (1901-2000): our day walker against Solar.fromYmd(...).getLunar().
echo "== lunar-javascript (a century of days) =="
compare '^BM_ChineseCentury$' lunar.js lunar-javascript

# == almanix-cli against lunar-javascript, whole processes ==
# `almanix-cli day` over the century as CSV (every reckoning of each day) against a node process
# that writes the same days' Chinese dates from lunar-javascript's month table (LunarYear
# months, lunar_century.js): CPU microseconds (user + system) of one process each, in turn,
# ROUNDS pairs; the ratio is ours / theirs in each pair.
CLI=$BUILD/almanix-cli
if [ -x "$CLI" ]; then
  echo "== almanix-cli day, a century as CSV, against lunar-javascript's month walk (CPU us, whole processes) =="
  cpu_us() {  # user + system CPU microseconds of one run of the command, output discarded
    local TIMEFORMAT='%3U %3S' t
    t=$({ time "$@" >/dev/null 2>&1; } 2>&1)
    awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%d\n", (a[1] + a[2]) * 1e6 }'
  }
  ours=() theirs=()
  for _ in $(seq "$ROUNDS"); do
    ours+=("$(cpu_us "$CLI" day 1901-01-01 --to 2000-12-31 --format csv)")
    theirs+=("$(cpu_us node "$ROOT/bench/peers/lunar_century.js")")
  done
  echo "ours: $("$CLI" day 1901-01-01 --to 2000-12-31 --format csv | sed -n 2p | cut -c1-80)..."
  echo "lunar-javascript: $(node "$ROOT/bench/peers/lunar_century.js" | sed -n 2p)"
  ratios "DayCenturyCsv / LunarYear walk" "${ours[@]}" -- "${theirs[@]}"
fi
