// The whole-process peer of `almanix-cli day 1901-01-01 --to 2000-12-31 --format csv`: every
// day of 1901 to 2000 converted by lunar-javascript and written as a CSV line (date, lunar
// year, month, day) to standard output.
'use strict';
const { Solar } = require('lunar-javascript');

const DAY_MS = 86400000;
const first = Date.UTC(1901, 0, 1) / DAY_MS;
const last = Date.UTC(2000, 11, 31) / DAY_MS;
const lines = ['date,year,month,day'];
for (let t = first; t <= last; ++t) {
  const d = new Date(t * DAY_MS);
  const lunar = Solar.fromYmd(d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()).getLunar();
  lines.push(`${d.toISOString().slice(0, 10)},${lunar.getYear()},${lunar.getMonth()},${lunar.getDay()}`);
}
process.stdout.write(lines.join('\n') + '\n');
