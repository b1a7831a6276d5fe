// almanix-cli huangli.
#include "cli/huangli_command.h"
#include "cli/huangli_record.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "astro/delta_t.h"
#include "calendar/chinese.h"
#include "civil/civil_date.h"
#include "civil/time_zone.h"
#include "cli/command.h"
#include "cli/output.h"
#include "cli/text.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix::cli {

namespace {

const TDateTime FirstAlmanacDay = EncodeDate(3, 1, 1), LastAlmanacDay = EncodeDate(9998, 12, 31);

void CheckAlmanacDay(TDateTime Day) {
    if (Day >= FirstAlmanacDay && Day <= LastAlmanacDay) return;
    throw EConvertError(IsoDate(Day) + ": the almanac covers the dates 0003-01-01 to 9998-12-31");
}

const Option EarlyRatOption{
    {"early-rat"},
    "The day pillar changes at 23:00, the start of the double hour zi (early-rat school); "
    "default: at midnight.",
    ""};

const Option HuangliTimeOption{
    {"time"}, "Time of day of the year, month, day and hour pillars (default 12:00).", "HH:MM"};

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    HuangliRequest request;
    TDateTime today = 0;
    if (Line.IsSet("zone")) {
        request.Clock = HuangliClockOf(Line.Value("zone"));
        today = Out.In().Today();
    } else {
        today = std::floor(request.Clock.FromDynamical(DynamicalFromUniversal(civil::NowUt())));
    }
    request.From = Args.empty() ? today : ParseDate(Args[0]);
    request.To = Line.IsSet("to") ? ParseDate(Line.Value("to")) : request.From;
    CheckOrder(request.From, request.To, "date");
    if (Line.IsSet("time")) request.Time = ParseTime(Line.Value("time")) / 86400.0;
    request.EarlyRat = Line.IsSet("early-rat");
    HuangliCommand(request, Out);
}

const Registration Entry{{
    "huangli",
    "[DATE]",
    0,
    1,
    {},
    "The Chinese almanac (黄历) of each date up to --to: pillars, nayin, mansion, officer, "
    "clash.",
    "One record per civil date: the lunar date (also in characters), the pillars (干支) of\n"
    "year (from the instant of Lichun), month (from the instants of the sectional terms),\n"
    "day and hour (at --time, 12:00 by default), the twelve double hours of the day, the\n"
    "year's animal, the day's nayin, lunar mansion and officer (建除), Peng Zu's taboos, the\n"
    "clash and the sha direction, the nine-nines (数九) and dog-days (三伏) counts, the\n"
    "solar term of the day and China's public holiday or make-up working day (补班) from\n"
    "the State Council's announcements (a year no announcement covers says so under\n"
    "\"errors\"). school says when the day pillar changes: at midnight, or at 23:00 with\n"
    "--early-rat.\n"
    "Dates are those of China's civil clock (UT+8; local mean time before 1929) unless\n"
    "--zone names another clock: a civil zone's wall clock (the lunar dates still China's),\n"
    "or tt, China's days on dynamical time (TT+8) as the windows reckon them. Text is one\n"
    "line of Chinese per day.",
    {&ToDateOption, &HuangliTimeOption, &EarlyRatOption},
    Run,
    35,
}};

}  // namespace

THuangliClock HuangliClockOf(std::string_view Name) {
    if (Lower(Name) == "tt")
        return {[](TDateTime Instant) { return chinese::ToChinaTime(Instant, crDynamical); },
                crDynamical, "China time on TT"};
    const std::optional<civil::TimeZone> zone = civil::TimeZone::Find(Name);
    if (!zone) throw UsageError("unknown time zone '" + std::string(Name) + "'");
    return {[zone = *zone](TDateTime Instant) {
                const auto ut = static_cast<Extended>(UniversalFromDynamical(Instant));
                const auto second = static_cast<std::int64_t>(std::floor(
                    (ut - static_cast<Extended>(civil::UnixEpochDay)) * civil::SecondsPerDay));
                return static_cast<TDateTime>(ut + static_cast<Extended>(zone.Offset(second)) /
                                                       civil::SecondsPerDay);
            },
            crCivil, zone->Label()};
}

void HuangliCommand(const HuangliRequest& Request, Sink& Out) {
    CheckAlmanacDay(Request.From);
    CheckAlmanacDay(Request.To);
    THuangliCalendar calendar(Request.Clock, Request.EarlyRat ? hsEarlyRat : hsMidnight);
    const THuangliFormat format = Out.Fmt() == Format::Json  ? THuangliFormat::Json
                                  : Out.Fmt() == Format::Csv ? THuangliFormat::Csv
                                                             : THuangliFormat::Text;
    Out.Layout(HuangliColumns());
    std::string record;
    for (TDateTime day = Request.From; day <= Request.To; day += 1) {
        record.clear();
        AppendHuangliRecord(record, calendar.DayOf(day, Request.Time.value_or(0.5)), format);
        // Text: a line per day, no blank line between them as between listings.
        if (format == THuangliFormat::Text)
            Out.Bytes(record);
        else
            Out.AddRendered(record);
    }
}

}  // namespace almanix::cli
