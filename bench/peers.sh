#!/usr/bin/env bash
# Side-by-side timing of Almanix against peer libraries on the same inputs.
# Usage: bench/peers.sh BUILD_DIR
# Installs the npm packages into a scratch folder (.peers/ in the work tree, git-ignored; the
# project's own files are never touched), runs our benchmark binary with JSON output, runs
# the peers' scripts in bench/peers/, and prints each ratio ours / theirs (below 1: we are
# faster).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:?usage: bench/peers.sh BUILD_DIR}
SCRATCH=${ALMANIX_PEERS_DIR:-$ROOT/.peers}
PACKAGES=(astronomy-engine date-chinese lunar-javascript)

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

BENCH=$BUILD/almanix_bench
[ -x "$BENCH" ] || BENCH=$BUILD/bench/almanix_bench
[ -x "$BENCH" ] || { echo "peers: no almanix_bench in $BUILD (build it first)" >&2; exit 1; }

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
# `almanix-cli day` over the century as CSV against a node process that writes the same days'
# Chinese dates with lunar-javascript: wall seconds, median of five runs each, in turn.
CLI=$BUILD/almanix-cli
if [ -x "$CLI" ]; then
  echo "== almanix-cli day, a century as CSV, against lunar-javascript (whole processes) =="
  wall() {  # wall seconds of one run of the command, output discarded
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
  }
  ours=() theirs=()
  for _ in 1 2 3 4 5; do
    ours+=("$(wall "$CLI" day 1901-01-01 --to 2000-12-31 --format csv)")
    theirs+=("$(wall node "$ROOT/bench/peers/lunar_century.js")")
  done
  OURS="${ours[*]}" THEIRS="${theirs[*]}" node -e '
    const median = (s) => s.split(" ").map(Number).sort((a, b) => a - b)[2];
    const o = median(process.env.OURS), t = median(process.env.THEIRS);
    console.log(`${"DayCenturyCsv".padEnd(28)} ours ${(o / 1e6).toFixed(3).padStart(9)} s    ` +
      `lunar-javascript ${(t / 1e6).toFixed(3).padStart(9)} s    ratio ${(o / t).toFixed(3)}`);'
fi
