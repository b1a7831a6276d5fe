// Times astronomy-engine on the searches that bench/sky_bench.cpp's BM_SkyYear makes:
// Berlin (52.5 N, 13.3667 E, sea level), each civil day of 2024 in UTC+1 (366 days), from the
// day's start with a one-day limit: sunrise, sunset (SearchRiseSet), solar noon
// (SearchHourAngle), dawn and dusk at -6, -12, -18 degrees (SearchAltitude), moonrise, moonset
// and the Moon's transit, and the Moon's illumination at its transit (Illumination).
// Prints one JSON object: { "SkyYear": median CPU nanoseconds per year }.
'use strict';
const Astronomy = require('astronomy-engine');

const observer = new Astronomy.Observer(52.5, 13.366666666666667, 0);
const days = [];
for (let d = 0; d < 366; ++d) days.push(new Astronomy.AstroTime(new Date(Date.UTC(2024, 0, 1) + (d - 1 / 24) * 86400000)));

function year() {
  let found = 0;
  for (const start of days) {
    const events = [
      Astronomy.SearchRiseSet('Sun', observer, +1, start, 1),
      Astronomy.SearchRiseSet('Sun', observer, -1, start, 1),
      Astronomy.SearchHourAngle('Sun', observer, 0, start).time,
      Astronomy.SearchRiseSet('Moon', observer, +1, start, 1),
      Astronomy.SearchRiseSet('Moon', observer, -1, start, 1),
    ];
    for (const altitude of [-6, -12, -18])
      for (const direction of [+1, -1])
        events.push(Astronomy.SearchAltitude('Sun', observer, direction, start, 1, altitude));
    const transit = Astronomy.SearchHourAngle('Moon', observer, 0, start).time;
    events.push(transit);
    Astronomy.Illumination('Moon', transit);
    for (const e of events) if (e) ++found;
  }
  return found;
}

year();  // warm-up
const runs = [];
for (let r = 0; r < 5; ++r) {
  const t0 = process.cpuUsage();
  year();
  const t = process.cpuUsage(t0);
  runs.push((t.user + t.system) * 1000);  // CPU nanoseconds, user + system
}
runs.sort((a, b) => a - b);
console.log(JSON.stringify({ SkyYear: runs[2] }));
