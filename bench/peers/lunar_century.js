// The whole-process peer of `almanix-cli day 1901-01-01 --to 2000-12-31 --format csv`: every
// day of 1901 to 2000 with its lunar year, month and day from lunar-javascript's month table
// (LunarYear.fromYear(y).getMonths(), each month's first Julian day and length; the library's
// fastest documented path, no lunar object per day), written as CSV lines (date, lunar year,
// month, day; a leap month negative) to standard output.
'use strict';
const { LunarYear } = require('lunar-javascript');

const DAY_MS = 86400000;
// Julian day numbers at noon of the first and the last day.
const jdOf = (ms) => Math.floor(ms / DAY_MS) + 2440588;
const first = jdOf(Date.UTC(1901, 0, 1));
const last = jdOf(Date.UTC(2000, 11, 31));
const lines = ['date,year,month,day'];
for (let y = 1900; y <= 2000; ++y) {
  for (const m of LunarYear.fromYear(y).getMonths()) {
    if (m.getYear() !== y) continue;  // the table also holds the neighbouring years' months
    const start = Math.floor(m.getFirstJulianDay() + 0.5);
    for (let d = 0; d < m.getDayCount(); ++d) {
      const jd = start + d;
      if (jd < first || jd > last) continue;
      const date = new Date((jd - 2440588) * DAY_MS).toISOString().slice(0, 10);
      lines.push(`${date},${y},${m.getMonth()},${d + 1}`);
    }
  }
}
process.stdout.write(lines.join('\n') + '\n');
