// Times lunar-javascript on the days bench/chinese_bench.cpp's BM_ChineseCentury converts:
// every day of 1901 to 2000, Solar.fromYmd(y, m, d).getLunar() and its year, month and day.
// Prints one JSON object: { "ChineseCentury": median CPU nanoseconds per century }.
'use strict';
const { Solar } = require('lunar-javascript');

const DAY_MS = 86400000;

function century() {
  let sum = 0;
  const first = Date.UTC(1901, 0, 1) / DAY_MS;
  const last = Date.UTC(2000, 11, 31) / DAY_MS;
  for (let t = first; t <= last; ++t) {
    const d = new Date(t * DAY_MS);
    const lunar = Solar.fromYmd(d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()).getLunar();
    sum += lunar.getYear() + lunar.getMonth() + lunar.getDay();
  }
  return sum;
}

const runs = [];
century();  // warm-up
for (let r = 0; r < 3; ++r) {
  const t0 = process.cpuUsage();
  if (century() === 0) throw new Error('lunar-javascript gave nothing');
  const t = process.cpuUsage(t0);
  runs.push((t.user + t.system) * 1000);  // CPU nanoseconds, user + system
}
runs.sort((a, b) => a - b);
console.log(JSON.stringify({ ChineseCentury: runs[1] }));
