// The weekly Torah portion. The Sabbaths of a cycle, from Bereshit after Simchat Torah to
// Ha'azinu before the next Simchat Torah, fall into four stretches, each closed by a fixed
// point of Shulchan Arukh, Orach Chayim 428:4:
//   1. to the last Sabbath before Pesach: Bereshit .. Tzav (common year) or Metzora (leap);
//   2. to the last Sabbath before Shavuot: .. Bamidbar;
//   3. to the last Sabbath on or before Tisha B'Av: .. Devarim;
//   4. from the Sabbath after Tisha B'Av to the last Sabbath before the next Bereshit:
//      Vaetchanan .. Ha'azinu.
// A stretch with fewer free Sabbaths than portions joins as many of its joinable pairs as it
// lacks Sabbaths, in a fixed order: Vayakhel-Pekudei; Tazria-Metzora, Achrei Mot-Kedoshim,
// Behar-Bechukotai; Matot-Masei, Chukat-Balak; Nitzavim-Vayeilech. A stretch with more (only
// in Israel, where the diaspora's eighth day of Pesach or second day of Shavuot is a plain
// Sabbath) reads on into the next stretch, which then joins one pair fewer.
#include "almanac/parsha.h"

#include <cmath>
#include <initializer_list>

#include "calendar/jewish.h"
#include "rtl/exceptions.h"

namespace almanix {

namespace {

// Day of the week of a whole TDateTime, 0 = Sunday ... 6 = Saturday (day 1, 31 December
// 1899, was a Sunday; the count runs on unbroken across 1582).
int WeekDay(TDateTime Day) {
    const auto n = static_cast<std::int64_t>(std::floor(Day));
    return static_cast<int>(((n - 1) % 7 + 7) % 7);
}
constexpr int Saturday = 6;

TDateTime WholeDay(TDateTime Day) {
    return std::floor(Day);
}

// The first Sabbath after Day (Day itself not counted).
TDateTime SabbathAfter(TDateTime Day) {
    const TDateTime next = Day + 1;
    return next + (Saturday - WeekDay(next));
}

// Indices in ParshaNames.
constexpr int Bereshit = 0, Vayakhel = 21, Tzav = 24, Tazria = 26, Metzora = 27, AchreiMot = 28,
              Behar = 31, Bamidbar = 33, Chukat = 38, Matot = 41, Devarim = 43, Vaetchanan = 44,
              Nitzavim = 50, HaAzinu = 52;

// Months of calendar/jewish.h.
constexpr std::uint16_t Nisan = 1, Sivan = 3, Av = 5, Elul = 6, Tishri = 7;

// Whether Day is a festival day of the Tishri that begins on RoshHashana: Rosh Hashana,
// Yom Kippur, Sukkot with its intermediate days, Shemini Atzeret and (in the diaspora, the
// day after) Simchat Torah.
bool IsTishriFestival(TDateTime Day, TDateTime RoshHashana, bool Israel) {
    const TDateTime n = Day - RoshHashana;  // days after 1 Tishri
    return n == 0 || n == 1 || n == 9 || (n >= 14 && n <= (Israel ? 21 : 22));
}

// The Sabbath of Bereshit, the first after Simchat Torah.
TDateTime BereshitAfter(TDateTime RoshHashana, bool Israel) {
    return SabbathAfter(RoshHashana + (Israel ? 21 : 22));
}

TParsha Reading(TDateTime Date, int First, int Count) {
    TParsha p;
    p.Date = Date;
    p.First = First;
    p.Count = Count;
    for (int i = First; i < First + Count; ++i) {
        const TParshaName& n = ParshaNames[static_cast<std::size_t>(i)];
        if (i > First) {
            p.Name += '-';
            p.Native += '-';
        }
        p.Name += n.Name;
        p.Native += n.Native;
    }
    return p;
}

// Reads the portions from Next on over the Sabbaths of [From, Until) that IsFestival lets
// through, so that the stretch ends with portion Last: as many of Pairs (each named by its
// first portion, in the order they are joined) as the stretch lacks Sabbaths are read
// together. Returns the portion that follows the last one read.
template <class Festival>
int ReadStretch(TDateTime From, TDateTime Until, int Next, int Last,
                std::initializer_list<int> Pairs, const Festival& IsFestival,
                std::vector<TParsha>& Out) {
    std::vector<TDateTime> sabbaths;
    for (TDateTime d = SabbathAfter(From - 1); d < Until; d += 7)
        if (!IsFestival(d)) sabbaths.push_back(d);

    int joins = (Last - Next + 1) - static_cast<int>(sabbaths.size());  // < 0: Sabbaths spare
    std::array<bool, ParshaNames.size()> joined{};
    for (const int first : Pairs) {
        if (joins <= 0) break;
        if (first < Next || first + 1 > Last) continue;
        joined[static_cast<std::size_t>(first)] = true;
        --joins;
    }
    // Too few Sabbaths even with every pair joined; no year of the calendar comes here.
    if (joins > 0) RaiseOutOfAlgorithmRange();

    for (const TDateTime d : sabbaths) {
        const int count = joined[static_cast<std::size_t>(Next)] ? 2 : 1;
        if (Next + count - 1 > HaAzinu) RaiseOutOfAlgorithmRange();
        Out.push_back(Reading(d, Next, count));
        Next += count;
    }
    return Next;
}

// Stretch 4: the Sabbaths from the one after TishaBAv to the last before the Bereshit that
// follows NextRoshHashana, Vaetchanan to Ha'azinu. Needs no date of the year that ends, so
// the first year of the calendar has its early Tishri too.
void ReadClosing(TDateTime TishaBAv, TDateTime NextRoshHashana, bool Israel,
                 std::vector<TParsha>& Out) {
    const auto isFestival = [&](TDateTime d) {
        return IsTishriFestival(d, NextRoshHashana, Israel);
    };
    const int after = ReadStretch(TishaBAv + 1, BereshitAfter(NextRoshHashana, Israel), Vaetchanan,
                                  HaAzinu, {Nitzavim}, isFestival, Out);
    if (after != HaAzinu + 1) RaiseOutOfAlgorithmRange();
}

// The readings of the cycle that begins with Bereshit in Tishri of Year, to the last Sabbath
// before the next Bereshit.
std::vector<TParsha> ReadCycle(std::uint16_t Year, bool Israel) {
    const TDateTime roshHashana = JewishToDate(Year, Tishri, 1);
    const TDateTime nextRoshHashana = JewishToDate(Year, Elul, 29) + 1;
    const TDateTime pesach = JewishToDate(Year, Nisan, 15);
    const TDateTime shavuot = JewishToDate(Year, Sivan, 6);
    const TDateTime tishaBAv = JewishToDate(Year, Av, 9);
    const bool leap = JewishYearType(Year) >= 3;

    const auto isFestival = [&](TDateTime d) {
        return IsTishriFestival(d, roshHashana, Israel) ||
               (d >= pesach && d <= pesach + (Israel ? 6 : 7)) ||
               (d >= shavuot && d <= shavuot + (Israel ? 0 : 1));
    };
    std::vector<TParsha> out;
    const TDateTime bereshit = BereshitAfter(roshHashana, Israel);
    int next =
        ReadStretch(bereshit, pesach, Bereshit, leap ? Metzora : Tzav, {Vayakhel}, isFestival, out);
    next =
        ReadStretch(pesach, shavuot, next, Bamidbar, {Tazria, AchreiMot, Behar}, isFestival, out);
    next = ReadStretch(shavuot, tishaBAv + 1, next, Devarim, {Matot, Chukat}, isFestival, out);
    if (next != Vaetchanan) RaiseOutOfAlgorithmRange();
    ReadClosing(tishaBAv, nextRoshHashana, Israel, out);
    return out;
}

// 1 Tishri Year - 51 days is 9 Av of the year before (Av has 30 days, Elul 29).
constexpr int TishaBAvBeforeRoshHashana = 51;

}  // namespace

std::vector<TParsha> ParshiyotOfJewishYear(std::uint16_t Year, bool Israel) {
    const TDateTime roshHashana = JewishToDate(Year, Tishri, 1);
    const TDateTime nextRoshHashana = JewishToDate(Year, Elul, 29) + 1;
    std::vector<TParsha> out;
    // Early Tishri closes the cycle of the year before.
    std::vector<TParsha> closing;
    ReadClosing(roshHashana - TishaBAvBeforeRoshHashana, roshHashana, Israel, closing);
    for (TParsha& p : closing)
        if (p.Date >= roshHashana) out.push_back(std::move(p));
    for (TParsha& p : ReadCycle(Year, Israel))
        if (p.Date < nextRoshHashana) out.push_back(std::move(p));
    return out;
}

std::optional<TParsha> ParshaOn(TDateTime Day, bool Israel) {
    const TDateTime day = WholeDay(Day);
    std::uint16_t year = 0, month = 0, dayOfMonth = 0;
    DateToJewish(day, year, month, dayOfMonth);  // the range check, also on weekdays
    if (WeekDay(day) != Saturday) return std::nullopt;

    const TDateTime roshHashana = JewishToDate(year, Tishri, 1);
    std::vector<TParsha> readings;
    if (day < BereshitAfter(roshHashana, Israel))
        ReadClosing(roshHashana - TishaBAvBeforeRoshHashana, roshHashana, Israel, readings);
    else
        readings = ReadCycle(year, Israel);
    for (TParsha& p : readings)
        if (p.Date == day) return std::move(p);
    return std::nullopt;
}

std::vector<TParsha> ParshiyotBetween(TDateTime From, TDateTime To, bool Israel) {
    const TDateTime from = WholeDay(From), to = WholeDay(To);
    std::uint16_t firstYear = 0, lastYear = 0, month = 0, day = 0;
    DateToJewish(from, firstYear, month, day);
    DateToJewish(to, lastYear, month, day);
    std::vector<TParsha> out;
    for (int year = firstYear; year <= lastYear; ++year)
        for (TParsha& p : ParshiyotOfJewishYear(static_cast<std::uint16_t>(year), Israel))
            if (p.Date >= from && p.Date <= to) out.push_back(std::move(p));
    return out;
}

}  // namespace almanix
