// The commands of almanix-cli, apart from argument parsing: each writes its records (or its
// finished text) to a Sink as soon as each is computed, from already checked values. Instants
// are TDateTime values on the program's time scale (dynamical time, TT), written in the zone
// of --zone; days are whole TDateTime values of the proleptic Gregorian calendar. A
// calculation error that leaves no record raises the routine's almanix Exception.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "almanac/holidays.h"
#include "cli/ics.h"
#include "cli/output.h"
#include "cli/record.h"
#include "cli/zone.h"
#include "rtl/types.h"

namespace almanix::cli {

// The record of one day: date, tdatetime, julian_day, reformed, jewish, chinese (its days
// reckoned by Reckoning). The one place a day's record is made: the range loop calls it day
// by day.
Record DayRecord(TDateTime Day, TChineseReckoning Reckoning = crDynamical);

void DaysCommand(TDateTime From, TDateTime To, Sink& Out);
void FromJewishCommand(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day, Sink& Out);
void FromChineseCommand(std::int32_t Cycle, std::int32_t Year, std::int32_t Month, std::int32_t Day,
                        bool Leap, Sink& Out);
void FeastsCommand(int FromYear, int ToYear, Sink& Out);

// SeasonYear is the year the seasons follow: the year of the date shown.
void MoonCommand(TDateTime Instant, int SeasonYear, Sink& Out);
void PhasesCommand(TDateTime From, TDateTime To, Sink& Out);
// The 24 solar terms of each year, with their names (pinyin and Chinese).
void TermsCommand(int FromYear, int ToYear, Sink& Out);
void EclipsesCommand(TDateTime From, TDateTime To, bool Solar, Sink& Out);
void MonthCommand(int Year, int Month, Sink& Out);

// The holidays of the years FromYear to ToYear in Calendars (a bitwise or of hcJewish,
// hcChinese, hcChristian), a year at a time, in date order; the Jewish ones by Israel's
// schedule when Israel is set. A calendar that a year cannot do is left out of that year with
// the library's warning on standard error; the other calendars stay. Times, when set, gives
// further records of a year with an instant (time.iso, time.tdatetime: candle-lighting ...),
// each placed after the holidays of its date, in time order; a year whose Times fail has none,
// with a warning.
void HolidaysCommand(int FromYear, int ToYear, unsigned Calendars, bool Israel, Sink& Out,
                     const std::function<std::vector<Record>(int Year)>& Times = {});

struct IcsParts {
    bool Phases = false, Seasons = false, Feasts = false, Eclipses = false, Holidays = false;
    unsigned HolidayCalendars = hcAll;  // with Holidays: which calendars, and
    bool Israel = false;                // the Jewish schedule
    // Further parts: what they are ("sunrise and sunset") and the events of a year.
    struct More {
        std::string What;
        std::function<std::vector<IcsEvent>(int Year)> Events;
    };
    std::vector<More> MoreParts;
};
// Events of the years FromYear to ToYear, a year at a time; feasts and holidays that a year
// cannot have (Easter from 2400 on, ...) are left out with a warning, and so is any part that
// fails for a year ("9999: candle-lighting, havdalah and fasts left out (Invalid year)"): the
// calendar is always whole.
void IcsCommand(int FromYear, int ToYear, IcsParts Parts, Sink& Out);

// The Moon picture as the TMoon control draws it for Instant, as PNG bytes, drawn by the
// module almanix-picture.so (picture_module.h; Size, Style and Rotation as its function takes
// them), loaded on the first call. Raises Exception when the module cannot be found or loaded.
void PictureCommand(TDateTime Instant, int Size, int Style, int Rotation, bool Apollo, Sink& Out);

}  // namespace almanix::cli
