// The records of almanix-cli huangli.
#pragma once

#include <cstdint>
#include <string>

#include "almanac/huangli.h"
#include "cli/record.h"

namespace almanix::cli {

// One record per civil day. JSON: one compact object a line, keys in alphabetical order at
// every level, as the CLI's other records: clash {animal, branch}, date, dog_days,
// errors {public_holiday} (only when no announcement covers the year), hour_pillars (the
// twelve double hours: branch, from, pillar, to), lunar {day, leap_month, month, native},
// mansion, nayin, nine_nines, officer, peng_zu, pillars {day, hour, month, year},
// public_holiday {name, off} or null, school ("midnight" or "early_rat"), sha, solar_term,
// zodiac. CSV: HuangliCsvHeader's columns (hour_pillars as the twelve pillars separated by
// spaces). Text: one line in Chinese.

enum class THuangliFormat : std::uint8_t { Json, Csv, Text };

// The CSV columns, and their header line (with its line feed).
const ColumnList& HuangliColumns();
std::string HuangliCsvHeader();

// Given:    Out      the text to append to
//           Day      a day as THuangliCalendar::DayOf gives it
//           Format   the rendering
// Returned: Out with the day's record and a line feed appended
// Notes:    Never raises but std::bad_alloc.
void AppendHuangliRecord(std::string& Out, const THuangliDay& Day, THuangliFormat Format);

}  // namespace almanix::cli
