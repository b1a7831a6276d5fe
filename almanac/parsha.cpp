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

#include "almanac/jewish_day.h"
#include "calendar/jewish.h"
#include "rtl/exceptions.h"

namespace almanix {

namespace {

TDateTime WholeDay(TDateTime Day) {
    return std::floor(Day);
}

// The first Sabbath after Day (Day itself not counted).
TDateTime SabbathAfter(TDateTime Day) {
    const TDateTime next = Day + 1;
    return next + (wdSaturday - WeekDayOf(next));
}

// Indices in ParshaNames.
constexpr int Bereshit = 0, Vayakhel = 21, Tzav = 24, Tazria = 26, Metzora = 27, AchreiMot = 28,
              Behar = 31, Bamidbar = 33, Chukat = 38, Matot = 41, Devarim = 43, Vaetchanan = 44,
              Nitzavim = 50, HaAzinu = 52;

// Whether Day of the year Year is a festival day, on which the Sabbath reads a festival portion
// (almanac/jewish_day.h).
bool IsFestival(const TJewishYear& Year, TDateTime Day, bool Israel) {
    return JewishDayOf(Year, static_cast<int>(Day - Year.Start), Israel).Festival;
}

// The year that begins on RoshHashana, for its days of Tishri only: they fall alike in every
// year type, so the type (and the Pesach after, which the last year of the calendar lacks) is
// not needed.
TJewishYear TishriOf(std::uint16_t Year, TDateTime RoshHashana) {
    TJewishYear y;
    y.Year = Year;
    y.Start = RoshHashana;
    return y;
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
void ReadClosing(TDateTime TishaBAv, const TJewishYear& NextTishri, bool Israel,
                 std::vector<TParsha>& Out) {
    const auto isFestival = [&](TDateTime d) {
        return d >= NextTishri.Start && IsFestival(NextTishri, d, Israel);
    };
    const int after = ReadStretch(TishaBAv + 1, BereshitAfter(NextTishri.Start, Israel), Vaetchanan,
                                  HaAzinu, {Nitzavim}, isFestival, Out);
    if (after != HaAzinu + 1) RaiseOutOfAlgorithmRange();
}

// The readings of the cycle that begins with Bereshit in Tishri of Year, to the last Sabbath
// before the next Bereshit.
std::vector<TParsha> ReadCycle(const TJewishYear& Year, bool Israel) {
    const auto dayOf = [&](std::uint16_t Month, std::uint16_t Day) {
        return Year.Start + JewishDayOfYear(Year, Month, Day);
    };
    const TDateTime nextRoshHashana = Year.Start + Year.Length();
    const TDateTime pesach = dayOf(jmNisan, 15);
    const TDateTime shavuot = dayOf(jmSivan, 6);
    const TDateTime tishaBAv = dayOf(jmAv, 9);
    const bool leap = Year.Leap();

    const auto isFestival = [&](TDateTime d) { return IsFestival(Year, d, Israel); };
    std::vector<TParsha> out;
    const TDateTime bereshit = BereshitAfter(Year.Start, Israel);
    int next =
        ReadStretch(bereshit, pesach, Bereshit, leap ? Metzora : Tzav, {Vayakhel}, isFestival, out);
    next =
        ReadStretch(pesach, shavuot, next, Bamidbar, {Tazria, AchreiMot, Behar}, isFestival, out);
    next = ReadStretch(shavuot, tishaBAv + 1, next, Devarim, {Matot, Chukat}, isFestival, out);
    if (next != Vaetchanan) RaiseOutOfAlgorithmRange();
    ReadClosing(tishaBAv, TishriOf(static_cast<std::uint16_t>(Year.Year + 1), nextRoshHashana),
                Israel, out);
    return out;
}

// 1 Tishri Year - 51 days is 9 Av of the year before (Av has 30 days, Elul 29).
constexpr int TishaBAvBeforeRoshHashana = 51;

}  // namespace

std::vector<TParsha> ParshiyotOfJewishYear(std::uint16_t Year, bool Israel) {
    const TJewishYear year = JewishYearOf(Year);
    const TDateTime roshHashana = year.Start;
    const TDateTime nextRoshHashana = year.Start + year.Length();
    std::vector<TParsha> out;
    // Early Tishri closes the cycle of the year before.
    std::vector<TParsha> closing;
    ReadClosing(roshHashana - TishaBAvBeforeRoshHashana, year, Israel, closing);
    for (TParsha& p : closing)
        if (p.Date >= roshHashana) out.push_back(std::move(p));
    for (TParsha& p : ReadCycle(year, Israel))
        if (p.Date < nextRoshHashana) out.push_back(std::move(p));
    return out;
}

std::optional<TParsha> ParshaOn(TDateTime Day, bool Israel) {
    return ParshaOn(JewishDayOf(WholeDay(Day), Israel),
                    Israel);  // the range check, also on weekdays
}

std::optional<TParsha> ParshaOn(const TJewishDay& Day, bool Israel) {
    if (Day.WeekDay != wdSaturday || Day.Festival) return std::nullopt;
    const TDateTime day = Day.Date;
    const TDateTime roshHashana = Day.Year.Start;
    std::vector<TParsha> readings;
    if (day < BereshitAfter(roshHashana, Israel))
        ReadClosing(roshHashana - TishaBAvBeforeRoshHashana, Day.Year, Israel, readings);
    else
        readings = ReadCycle(Day.Year, Israel);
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
