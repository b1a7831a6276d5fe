// The records of almanix-cli huangli: one day of the Chinese almanac as JSON, CSV or a line of
// Chinese text.
#include "cli/huangli_record.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/holidays.h"
#include "cli/fixed_record.h"
#include "cli/record.h"
#include "rtl/datetime.h"

namespace almanix::cli {

namespace {

// "key": at the start of an object's member (Comma: not the first member).
void Key(std::string& Out, std::string_view Name, bool Comma = true) {
    if (Comma) Out += ',';
    AppendJsonText(Out, Name);
    Out += ':';
}

void AppendInt(std::string& Out, long long Value) {
    char text[24];
    Out.append(text, std::to_chars(text, text + sizeof text, Value).ptr);
}

std::string HourPillarsText(const THuangliDay& Day) {
    std::string out;
    for (const THourPillar& p : Day.HourPillars) {
        if (!out.empty()) out += ' ';
        out += PillarText(p.Pillar);
    }
    return out;
}

void AppendCsvField(std::string& Out, std::string_view Text, bool Comma = true) {
    if (Comma) Out += ',';
    AppendCsvText(Out, Text);
}

std::string_view SolarTermText(const THuangliDay& Day) {
    return Day.SolarTerm ? SolarTermName(*Day.SolarTerm).Native : std::string_view();
}

int YearOf(TDateTime Day) {
    std::uint16_t y, m, d;
    DecodeDate(Day, y, m, d);
    return y;
}

}  // namespace

const ColumnList& HuangliColumns() {
    static const ColumnList columns = {"date",
                                       "lunar.month",
                                       "lunar.day",
                                       "lunar.leap_month",
                                       "lunar.native",
                                       "pillars.year",
                                       "pillars.month",
                                       "pillars.day",
                                       "pillars.hour",
                                       "hour_pillars",
                                       "zodiac",
                                       "nayin",
                                       "mansion",
                                       "officer",
                                       "peng_zu",
                                       "clash.branch",
                                       "clash.animal",
                                       "sha",
                                       "nine_nines",
                                       "dog_days",
                                       "solar_term",
                                       "public_holiday.name",
                                       "public_holiday.off",
                                       "school",
                                       "errors.public_holiday"};
    return columns;
}

std::string HuangliCsvHeader() {
    return CsvHeader(HuangliColumns());
}

void AppendHuangliRecord(std::string& Out, const THuangliDay& Day, THuangliFormat Format) {
    const std::string date = IsoDate(Day.Day);
    const bool early = Day.School == hsEarlyRat;
    const std::optional<TPublicHoliday>& holiday = Day.Holiday.Day;
    switch (Format) {
        case THuangliFormat::Json: {
            Out += '{';
            Key(Out, "clash", false);
            Out += '{';
            Key(Out, "animal", false);
            AppendJsonText(Out, ZodiacAnimal(Day.ClashBranch));
            Key(Out, "branch");
            AppendJsonText(Out, BranchChar(Day.ClashBranch));
            Out += '}';
            Key(Out, "date");
            AppendJsonText(Out, date);
            Key(Out, "dog_days");
            if (Day.DogDays.empty())
                Out += "null";
            else
                AppendJsonText(Out, Day.DogDays);
            if (!Day.Holiday.Known) {
                Key(Out, "errors");
                Out += '{';
                Key(Out, "public_holiday", false);
                AppendJsonText(Out, NoHolidayAnnouncement(YearOf(Day.Day)));
                Out += '}';
            }
            Key(Out, "hour_pillars");
            Out += '[';
            for (const THourPillar& p : Day.HourPillars) {
                if (p.Branch > 0) Out += ',';
                Out += '{';
                Key(Out, "branch", false);
                AppendJsonText(Out, BranchChar(p.Branch));
                Key(Out, "from");
                AppendJsonText(Out, p.From);
                Key(Out, "pillar");
                AppendJsonText(Out, PillarText(p.Pillar));
                Key(Out, "to");
                AppendJsonText(Out, p.To);
                Out += '}';
            }
            Out += ']';
            Key(Out, "lunar");
            Out += '{';
            Key(Out, "day", false);
            AppendInt(Out, Day.Lunar.Day);
            Key(Out, "leap_month");
            Out += Day.Lunar.LeapMonth ? "true" : "false";
            Key(Out, "month");
            AppendInt(Out, Day.Lunar.Month);
            Key(Out, "native");
            AppendJsonText(Out, Day.LunarNative);
            Out += '}';
            Key(Out, "mansion");
            AppendJsonText(Out, MansionText(Day.Mansion));
            Key(Out, "nayin");
            AppendJsonText(Out, NayinText(Day.DayPillar));
            Key(Out, "nine_nines");
            if (Day.NineNines.empty())
                Out += "null";
            else
                AppendJsonText(Out, Day.NineNines);
            Key(Out, "officer");
            AppendJsonText(Out, OfficerText(Day.Officer));
            Key(Out, "peng_zu");
            AppendJsonText(Out, PengZuText(Day.DayPillar));
            Key(Out, "pillars");
            Out += '{';
            Key(Out, "day", false);
            AppendJsonText(Out, PillarText(Day.DayPillar));
            Key(Out, "hour");
            AppendJsonText(Out, PillarText(Day.HourPillar));
            Key(Out, "month");
            AppendJsonText(Out, PillarText(Day.MonthPillar));
            Key(Out, "year");
            AppendJsonText(Out, PillarText(Day.YearPillar));
            Out += '}';
            Key(Out, "public_holiday");
            if (!holiday) {
                Out += "null";
            } else {
                Out += '{';
                Key(Out, "name", false);
                AppendJsonText(Out, holiday->Name);
                Key(Out, "off");
                Out += holiday->Off ? "true" : "false";
                Out += '}';
            }
            Key(Out, "school");
            AppendJsonText(Out, early ? "early_rat" : "midnight");
            Key(Out, "sha");
            AppendJsonText(Out, ShaDirection(Day.DayPillar % 12));
            Key(Out, "solar_term");
            if (Day.SolarTerm)
                AppendJsonText(Out, SolarTermText(Day));
            else
                Out += "null";
            Key(Out, "zodiac");
            AppendJsonText(Out, ZodiacAnimal(Day.Zodiac));
            Out += "}\n";
            return;
        }
        case THuangliFormat::Csv: {
            AppendCsvField(Out, date, false);
            Out += ',';
            AppendInt(Out, Day.Lunar.Month);
            Out += ',';
            AppendInt(Out, Day.Lunar.Day);
            Out += Day.Lunar.LeapMonth ? ",true" : ",false";
            AppendCsvField(Out, Day.LunarNative);
            for (const int p : {Day.YearPillar, Day.MonthPillar, Day.DayPillar, Day.HourPillar})
                AppendCsvField(Out, PillarText(p));
            AppendCsvField(Out, HourPillarsText(Day));
            AppendCsvField(Out, ZodiacAnimal(Day.Zodiac));
            AppendCsvField(Out, NayinText(Day.DayPillar));
            AppendCsvField(Out, MansionText(Day.Mansion));
            AppendCsvField(Out, OfficerText(Day.Officer));
            AppendCsvField(Out, PengZuText(Day.DayPillar));
            AppendCsvField(Out, BranchChar(Day.ClashBranch));
            AppendCsvField(Out, ZodiacAnimal(Day.ClashBranch));
            AppendCsvField(Out, ShaDirection(Day.DayPillar % 12));
            AppendCsvField(Out, Day.NineNines);
            AppendCsvField(Out, Day.DogDays);
            AppendCsvField(Out, SolarTermText(Day));
            AppendCsvField(Out, holiday ? std::string_view(holiday->Name) : std::string_view());
            Out += !holiday ? "," : holiday->Off ? ",true" : ",false";
            Out += early ? ",early_rat" : ",midnight";
            AppendCsvField(
                Out, Day.Holiday.Known ? std::string() : NoHolidayAnnouncement(YearOf(Day.Day)));
            Out += '\n';
            return;
        }
        case THuangliFormat::Text: {
            // "2024-02-10  甲辰年正月初一  甲辰年 丙寅月 甲辰日 庚午时（子正换日）  属龙 ..."
            Out += date;
            Out += "  ";
            Out += Day.LunarNative;
            Out += "  ";
            Out += PillarText(Day.YearPillar) + "年 " + PillarText(Day.MonthPillar) + "月 " +
                   PillarText(Day.DayPillar) + "日 " + PillarText(Day.HourPillar) + "时（";
            Out += SchoolText(Day.School);
            Out += "）  属";
            Out += ZodiacAnimal(Day.Zodiac);
            Out += "  纳音";
            Out += NayinText(Day.DayPillar);
            Out += "  ";
            Out += MansionText(Day.Mansion);
            Out += "宿  ";
            Out += OfficerText(Day.Officer);
            Out += "日  冲";
            Out += ZodiacAnimal(Day.ClashBranch);
            Out += "（";
            Out += BranchChar(Day.ClashBranch);
            Out += "）  煞";
            Out += ShaDirection(Day.DayPillar % 12);
            Out += "  彭祖百忌：";
            Out += PengZuText(Day.DayPillar);
            for (const std::string_view more : {std::string_view(Day.NineNines),
                                                std::string_view(Day.DogDays), SolarTermText(Day)})
                if (!more.empty()) {
                    Out += "  ";
                    Out += more;
                }
            if (holiday) {
                Out += "  ";
                Out += holiday->Name;
                Out += holiday->Off ? " 休" : " 班";
            } else if (!Day.Holiday.Known) {
                Out += "  放假安排未公布";
            }
            Out += '\n';
            return;
        }
    }
}

}  // namespace almanix::cli
