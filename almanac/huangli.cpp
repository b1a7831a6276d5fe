#include "almanac/huangli.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "almanac/holidays.h"
#include "almanac/native_dates.h"
#include "astro/solar_terms.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix {

// The table of public holidays (cn_public_holidays.cpp, made from the CSV at configure time).
extern const char CnPublicHolidaysCsv[];

namespace {

constexpr TDateTime JiaZiDay = 36532;  // 2000-01-07, a 甲子 day

int Mod(long long Value, int Cycle) {
    return static_cast<int>(((Value % Cycle) + Cycle) % Cycle);
}

// The sexagenary index of stem S and branch B (of the same parity).
int Sexagenary(int S, int B) {
    return Mod(6LL * S - 5LL * B, 60);
}

constexpr std::array<std::string_view, 12> Animals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                      "马", "羊", "猴", "鸡", "狗", "猪"};

// The thirty nayin of the pairs 甲子乙丑 .. 壬戌癸亥.
constexpr std::array<std::string_view, 30> Nayin = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土",
    "白蜡金", "杨柳木", "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金",
    "山下火", "平地木", "壁上土", "金箔金", "覆灯火", "天河水", "大驿土", "钗钏金",
    "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};

// The mansions from 角, each with its fixed day of the week (角 on Thursdays).
constexpr std::array<std::string_view, 28> Mansions = {
    "角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女", "虚", "危", "室", "壁",
    "奎", "娄", "胃", "昴", "毕", "觜", "参", "井", "鬼", "柳", "星", "张", "翼", "轸"};
// 1998-03-15, a Sunday and a 房 day: the published example of the mansion count.
constexpr TDateTime MansionAnchor = 35869;
constexpr int MansionOfAnchor = 3;

constexpr std::array<std::string_view, 12> Officers = {"建", "除", "满", "平", "定", "执",
                                                       "破", "危", "成", "收", "开", "闭"};

constexpr std::array<std::string_view, 10> PengZuStem = {
    "甲不开仓财物耗散", "乙不栽植千株不长", "丙不修灶必见灾殃", "丁不剃头头必生疮",
    "戊不受田田主不祥", "己不破券二比并亡", "庚不经络织机虚张", "辛不合酱主人不尝",
    "壬不泱水更难提防", "癸不词讼理弱敌强"};
constexpr std::array<std::string_view, 12> PengZuBranch = {
    "子不问卜自惹祸殃", "丑不冠带主不还乡", "寅不祭祀神鬼不尝", "卯不穿井水泉不香",
    "辰不哭泣必主重丧", "巳不远行财物伏藏", "午不苫盖屋主更张", "未不服药毒气入肠",
    "申不安床鬼祟入房", "酉不会客醉坐颠狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎"};

// 申子辰 days: sha in the south; 巳酉丑: east; 寅午戌: north; 亥卯未: west.
constexpr std::array<std::string_view, 12> Sha = {"南", "东", "北", "西", "南", "东",
                                                  "北", "西", "南", "东", "北", "西"};

constexpr std::array<std::string_view, 10> Numbers = {"",   "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九"};

constexpr std::array<const char*, 12> HourFrom = {"23:00", "01:00", "03:00", "05:00",
                                                  "07:00", "09:00", "11:00", "13:00",
                                                  "15:00", "17:00", "19:00", "21:00"};
constexpr std::array<const char*, 12> HourTo = {"00:59", "02:59", "04:59", "06:59",
                                                "08:59", "10:59", "12:59", "14:59",
                                                "16:59", "18:59", "20:59", "22:59"};

// The month branch that sectional term K (odd, 1..23) begins: 立春 (21) 寅 .. 小寒 (19) 丑.
int BranchOfSectionalTerm(int K) {
    return Mod((K - 21) / 2 + 2, 12);
}

// "第N天" with N in Arabic digits, as almanacs print the counts.
std::string DayOfCount(std::string_view Period, int N) {
    char digits[8];
    const char* end = std::to_chars(digits, digits + sizeof digits, N).ptr;
    return std::string(Period) + "第" +
           std::string(digits, static_cast<std::size_t>(end - digits)) + "天";
}

// ---- The holiday table --------------------------------------------------------------------

struct HolidayRow {
    TDateTime Day;
    TPublicHoliday Entry;
};

struct HolidayTable {
    std::vector<HolidayRow> Rows;        // by day
    std::map<int, std::string> Sources;  // announcement year -> its source
};

// Parses the CSV: "# source YEAR: text" lines, a header, then "date,name,off|work,year" rows.
// A row the parser cannot read is a fault of the table, found by the tests.
HolidayTable ParseHolidays(std::string_view Text) {
    HolidayTable table;
    while (!Text.empty()) {
        const std::size_t end = Text.find('\n');
        std::string_view line = Text.substr(0, end);
        Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        constexpr std::string_view Source = "# source ";
        if (line.starts_with(Source)) {
            line.remove_prefix(Source.size());
            int year = 0;
            const auto [p, ec] = std::from_chars(line.data(), line.data() + line.size(), year);
            if (ec != std::errc() || p + 2 > line.data() + line.size() || p[0] != ':')
                throw EConvertError("Invalid holiday table: " + std::string(line));
            table.Sources[year] = std::string(p + 2, line.data() + line.size());
            continue;
        }
        if (line.empty() || line[0] == '#' || line.starts_with("date,")) continue;
        std::array<std::string_view, 4> fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::size_t comma = line.find(',');
            fields[i] = line.substr(0, comma);
            line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
        }
        int y = 0, m = 0, d = 0;
        const std::string_view date = fields[0];
        if (date.size() != 10 ||
            std::from_chars(date.data(), date.data() + 4, y).ec != std::errc() ||
            std::from_chars(date.data() + 5, date.data() + 7, m).ec != std::errc() ||
            std::from_chars(date.data() + 8, date.data() + 10, d).ec != std::errc() ||
            (fields[2] != "off" && fields[2] != "work") || fields[1].empty())
            throw EConvertError("Invalid holiday table row: " + std::string(date));
        table.Rows.push_back(
            {EncodeDate(static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
                        static_cast<std::uint16_t>(d)),
             {std::string(fields[1]), fields[2] == "off"}});
    }
    std::sort(table.Rows.begin(), table.Rows.end(),
              [](const HolidayRow& a, const HolidayRow& b) { return a.Day < b.Day; });
    return table;
}

const HolidayTable& Holidays() {
    static const HolidayTable table = ParseHolidays(CnPublicHolidaysCsv);
    return table;
}

int CivilYear(TDateTime Day) {
    std::uint16_t y, m, d;
    DecodeDate(Day, y, m, d);
    return y;
}

}  // namespace

THuangliClock ChinaCivilClock() {
    return {[](TDateTime t) { return chinese::ToChinaTime(t, crCivil); }, crCivil, "China time"};
}

std::string PillarText(int Index) {
    return ChineseSexagenary(Index);
}
std::string_view ZodiacAnimal(int Branch) {
    return Animals[static_cast<std::size_t>(Mod(Branch, 12))];
}
std::string_view BranchChar(int Branch) {
    return ChineseBranchChars[static_cast<std::size_t>(Mod(Branch, 12))];
}
std::string_view NayinText(int Index) {
    return Nayin[static_cast<std::size_t>(Mod(Index, 60) / 2)];
}
std::string_view MansionText(int Mansion) {
    return Mansions[static_cast<std::size_t>(Mod(Mansion, 28))];
}
std::string_view OfficerText(int Officer) {
    return Officers[static_cast<std::size_t>(Mod(Officer, 12))];
}
std::string PengZuText(int Index) {
    const int i = Mod(Index, 60);
    return std::string(PengZuStem[static_cast<std::size_t>(i % 10)]) + " " +
           std::string(PengZuBranch[static_cast<std::size_t>(i % 12)]);
}
std::string_view ShaDirection(int DayBranch) {
    return Sha[static_cast<std::size_t>(Mod(DayBranch, 12))];
}
std::string_view SchoolText(THuangliSchool School) {
    return School == hsEarlyRat ? "子初换日" : "子正换日";
}

int DayPillarOf(TDateTime Day) {
    return Mod(static_cast<long long>(std::floor(Day) - JiaZiDay), 60);
}

int YearPillarOf(int Year) {
    return Mod(Year - 1984, 60);
}

TPublicHolidayState PublicHolidayOf(TDateTime Day) {
    const HolidayTable& table = Holidays();
    TPublicHolidayState state;
    const TDateTime day = std::floor(Day);
    const auto it = std::lower_bound(table.Rows.begin(), table.Rows.end(), day,
                                     [](const HolidayRow& r, TDateTime d) { return r.Day < d; });
    if (it != table.Rows.end() && it->Day == day) {
        state.Known = true;
        state.Day = it->Entry;
        return state;
    }
    if (day < -693593 || day > 2958465) return state;  // outside the years 1 to 9999
    state.Known = table.Sources.count(CivilYear(day)) > 0;
    return state;
}

std::vector<TPublicHolidayDay> PublicHolidaysOfYear(int Year) {
    std::vector<TPublicHolidayDay> days;
    if (Year < 1 || Year > 9999) return days;
    const TDateTime first = EncodeDate(static_cast<std::uint16_t>(Year), 1, 1);
    const TDateTime last = EncodeDate(static_cast<std::uint16_t>(Year), 12, 31);
    const HolidayTable& table = Holidays();
    auto it = std::lower_bound(table.Rows.begin(), table.Rows.end(), first,
                               [](const HolidayRow& r, TDateTime d) { return r.Day < d; });
    for (; it != table.Rows.end() && it->Day <= last; ++it) days.push_back({it->Day, it->Entry});
    return days;
}

std::pair<int, int> PublicHolidayYears() {
    const HolidayTable& table = Holidays();
    if (table.Sources.empty()) return {0, -1};
    return {table.Sources.begin()->first, table.Sources.rbegin()->first};
}

std::string PublicHolidaySource(int Year) {
    const HolidayTable& table = Holidays();
    const auto it = table.Sources.find(Year);
    return it == table.Sources.end() ? std::string() : it->second;
}

// ---- The calendar of days --------------------------------------------------------------

THuangliCalendar::THuangliCalendar(THuangliClock Clock, THuangliSchool School)
    : clock_(std::move(Clock)), school_(School), walker_(clock_.Reckoning) {}

const std::array<TDateTime, 24>& THuangliCalendar::TermsOf(int Year) {
    const auto found = terms_.find(Year);
    if (found != terms_.end()) return found->second;
    if (terms_.size() >= 4) {
        // Keep the years next to this one: a range walks forward or backward.
        for (auto it = terms_.begin(); it != terms_.end();)
            it = std::abs(it->first - Year) > 1 ? terms_.erase(it) : std::next(it);
    }
    std::array<TDateTime, 24> terms;
    for (int k = 0; k < 24; ++k)
        terms[static_cast<std::size_t>(k)] =
            clock_.FromDynamical(SolarTermInstant(Year, static_cast<std::uint8_t>(k)));
    return terms_.emplace(Year, terms).first->second;
}

int THuangliCalendar::MonthBranchAt(TDateTime T, int Year, bool ByDay) {
    // The last sectional term at or before T: in Year, or 大雪 (17) of the year before.
    const auto reached = [&](TDateTime instant) {
        return ByDay ? std::floor(instant) <= std::floor(T) : instant <= T;
    };
    const std::array<TDateTime, 24>& terms = TermsOf(Year);
    // Chronological order of the sectional terms in a civil year: 小寒 19, 立春 21, 惊蛰 23,
    // 清明 1, 立夏 3, .. 大雪 17.
    static constexpr std::array<int, 12> Order = {19, 21, 23, 1, 3, 5, 7, 9, 11, 13, 15, 17};
    for (auto k = Order.rbegin(); k != Order.rend(); ++k)
        if (reached(terms[static_cast<std::size_t>(*k)])) return BranchOfSectionalTerm(*k);
    return BranchOfSectionalTerm(17);  // 大雪 of the year before: 子
}

THuangliDay THuangliCalendar::DayOf(TDateTime Day, TDateTime Time) {
    if (!(Time >= 0 && Time < 1)) throw EConvertError("Invalid time");
    THuangliDay h;
    h.Day = std::floor(Day);
    h.Time = Time;
    h.School = school_;
    static const TDateTime first = EncodeDate(3, 1, 1), last = EncodeDate(9998, 12, 31);
    if (!(h.Day >= first && h.Day <= last)) throw EConvertError("Invalid year");
    const int year = CivilYear(h.Day);

    h.Lunar = walker_.DateOf(h.Day);
    h.LunarNative = ChineseDateNative(h.Lunar, false);

    const TDateTime instant = h.Day + Time;
    const std::array<TDateTime, 24>& terms = TermsOf(year);

    // Year: by the instant of 立春 (term 21, in February of the civil year).
    const int solarYear = instant >= terms[21] ? year : year - 1;
    h.YearPillar = YearPillarOf(solarYear);
    h.Zodiac = h.YearPillar % 12;

    // Month: its branch by the sectional terms, its stem by 五虎遁 from the year's stem
    // (甲己 years start at 丙寅, 乙庚 at 戊寅, ..).
    const int monthBranch = MonthBranchAt(instant, year, false);
    const int monthStem = Mod(h.YearPillar % 10 * 2 + 2 + Mod(monthBranch - 2, 12), 10);
    h.MonthPillar = Sexagenary(monthStem, monthBranch);

    // Day and hour: the double hour of Time; from 23:00 it is the 子 hour of the next day.
    // In the early-rat school the whole 干支 day turns with it: from 23:00 the pillar is that
    // of the next civil day (pillarDay), and so is everything read from the pillar's day --
    // nayin, Peng Zu, clash and sha (the pillar itself), the officer (the day's branch against
    // the month branch of that day) and the mansion (the 28-day cycle runs with the 干支
    // days). What belongs to the civil date stays with h.Day in both schools: the lunar
    // date, the solar term of the day, the nine-nines and dog-days counts (days counted from
    // a term's civil day), the public holiday, and the twelve double hours of the civil day.
    const bool lateRat = Time * 24 >= 23;
    const TDateTime pillarDay = lateRat && school_ == hsEarlyRat ? h.Day + 1 : h.Day;
    const int dayOfDay = DayPillarOf(h.Day);
    const int hourBranch = static_cast<int>(std::floor(Time * 24 + 1)) / 2 % 12;
    const int hourDay = lateRat ? Mod(dayOfDay + 1, 60) : dayOfDay;
    h.DayPillar = DayPillarOf(pillarDay);
    // 五鼠遁: 甲己 days start at 甲子, 乙庚 at 丙子, 丙辛 at 戊子, 丁壬 at 庚子, 戊癸 at 壬子.
    const auto hourPillar = [](int DayIndex, int Branch) {
        return Sexagenary(Mod(DayIndex % 10 % 5 * 2 + Branch, 10), Branch);
    };
    h.HourPillar = hourPillar(hourDay, hourBranch);
    for (int b = 0; b < 12; ++b)
        h.HourPillars[static_cast<std::size_t>(b)] = {b, hourPillar(dayOfDay, b),
                                                      HourFrom[static_cast<std::size_t>(b)],
                                                      HourTo[static_cast<std::size_t>(b)]};

    const int dayBranch = h.DayPillar % 12;
    h.Mansion = Mod(static_cast<long long>(pillarDay - MansionAnchor) + MansionOfAnchor, 28);
    // The officer counts from 建 on the day whose branch is the month's; the month here is
    // that of the pillar's day (a sectional term's day belongs to its month, whatever the
    // hour), so that day repeats the officer of the day before. pillarDay may open the next
    // civil year (12-31 from 23:00), whose terms then give the month.
    h.Officer = Mod(dayBranch - MonthBranchAt(pillarDay, CivilYear(pillarDay), true), 12);
    h.ClashBranch = Mod(dayBranch + 6, 12);

    for (int k = 0; k < 24; ++k)
        if (std::floor(terms[static_cast<std::size_t>(k)]) == h.Day)
            h.SolarTerm = static_cast<std::uint8_t>(k);

    // 数九: nine periods of nine days from the day of the December solstice (term 18).
    const TDateTime solstice =
        std::floor(h.Day >= std::floor(terms[18]) ? terms[18] : TermsOf(year - 1)[18]);
    const long long nines = static_cast<long long>(h.Day - solstice);
    if (nines < 81)
        h.NineNines =
            DayOfCount(std::string(Numbers[static_cast<std::size_t>(nines / 9 + 1)]) + "九",
                       static_cast<int>(nines % 9 + 1));

    // 三伏: 初伏 from the third 庚 day counted from the day of the June solstice (term 6), 中伏
    // from the fourth, 末伏 from the first 庚 day on or after 立秋 (term 9); ten days each but
    // 中伏, which runs up to 末伏 (ten or twenty days).
    const TDateTime summer = std::floor(TermsOf(year)[6]);
    const TDateTime firstGeng = summer + Mod(6 - DayPillarOf(summer) % 10, 10);
    const TDateTime liqiu = std::floor(TermsOf(year)[9]);
    const TDateTime mofu = liqiu + Mod(6 - DayPillarOf(liqiu) % 10, 10);
    const TDateTime chufu = firstGeng + 20, zhongfu = firstGeng + 30;
    if (h.Day >= chufu && h.Day < zhongfu)
        h.DogDays = DayOfCount("初伏", static_cast<int>(h.Day - chufu) + 1);
    else if (h.Day >= zhongfu && h.Day < mofu)
        h.DogDays = DayOfCount("中伏", static_cast<int>(h.Day - zhongfu) + 1);
    else if (h.Day >= mofu && h.Day < mofu + 10)
        h.DogDays = DayOfCount("末伏", static_cast<int>(h.Day - mofu) + 1);

    h.Holiday = PublicHolidayOf(h.Day);
    return h;
}

// ---- The record of a day -----------------------------------------------------------------

std::string NoHolidayAnnouncement(int Year) {
    const auto [first, last] = PublicHolidayYears();
    return "no announcement of China's public holidays is known for " + std::to_string(Year) +
           " (the table holds " + std::to_string(first) + " to " + std::to_string(last) + ")";
}

}  // namespace almanix
