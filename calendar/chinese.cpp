// The Chinese calendar from new moons and major solar terms in China time.
//
// Every conversion runs inside one Reckoner: a small memo that lives on the stack for the
// duration of one public call, so that the month starts and solar longitudes that the month
// tests ask for again and again are each computed once per call. Nothing survives the call.
//
// The conversions never need the instant of a major term, only on which side of it a month
// start lies, and the Sun's apparent longitude grows monotonically: a major term (a multiple
// of 30 deg) falls before 00:00 China time of day m exactly when the longitude at that moment
// has passed it. So the month tests read one solar longitude per month start instead of
// searching each term (eight evaluations of the full solar theory per search). They give the
// days that the term searches give, up to the search tolerance of 3e-10 deg (about 30 us of
// time) around a month start; the tests check the two against each other.
//
// Both inputs come first from cheap estimates with proven error bounds: the Sun's longitude
// from the largest terms of the series (EstimateSunLongitude), a new moon from the mean phase
// and its seven largest terms (EstimateNewMoon). An estimate decides a comparison, or the day
// of a new moon, only where its whole error interval gives one answer; otherwise the full
// computation decides. So every answer is the full computation's, at a fraction of its cost:
// the new moon of a month is found by walking lunation indices, where the searches
// LastPhaseBefore and NextPhaseAfter would scan in steps of 28 days (both give the new moon
// of the last lunation at or before an instant, or of the first at or after it).
#include "calendar/chinese.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/delta_t.h"
#include "astro/phases.h"
#include "astro/positions.h"
#include "astro/solar_terms.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"
#include "time/reformed.h"

namespace almanix {

namespace {

// China time: UT+8 from 1 January 1929 (reformed calendar), before that the local mean time of
// Beijing, 116 deg 25' east = 7 h 45 min 40 s = 1397/4320 day.
constexpr Extended ChinaOffsetFrom1929 = 1.0L / 3.0L;
constexpr Extended ChinaOffsetBefore1929 = 1397.0L / 4320.0L;
constexpr TDateTime FirstDayOf1929 = EncodeReformedDate(1929, 1, 1);  // 10594

// Used only to count whole months between two month starts.
constexpr Extended MeanSynodicMonth = 29.530589L;

// The December solstice: the term of 270 deg, index 18.
constexpr std::uint8_t WinterSolsticeTerm = 18;
constexpr Extended WinterSolsticeLongitude = 270;

// YearCount = G + CivilToYearCount, plus 1 once the Chinese year has begun in the civil year
// G: the civil year in which a Chinese year begins plus 2637 (year 1 of cycle 1, 2637 BC).
constexpr std::int32_t CivilToYearCount = 2636;

// A solstice year has at most 13 months; the solstice month is found within three.
constexpr int MaxMonthsInSpan = 26;
constexpr int MaxSolsticeMonthSteps = 3;

void CheckYear(int Y) {
    if (Y < 1 || Y > 9999) RaiseInvalidYear();
}

Extended OffsetFor(TDateTime value) {
    return value >= FirstDayOf1929 ? ChinaOffsetFrom1929 : ChinaOffsetBefore1929;
}

// The instant t of the astronomy routines on the scale the China offset applies to.
TDateTime ClockScale(TDateTime t, TChineseReckoning Reckoning) {
    return Reckoning == crCivil ? UniversalFromDynamical(t) : t;
}

TDateTime DayOf(TDateTime chinaTime) {
    return static_cast<TDateTime>(Floor(chinaTime));
}

// Whole mean months from month start a to month start b, rounded half to even.
std::int64_t MonthsBetween(TDateTime a, TDateTime b) {
    return Round((static_cast<Extended>(b) - a) / MeanSynodicMonth);
}

// Fixed-size memo of one call: no allocation; when full, results are simply not kept.
template <typename Key, typename Value, std::size_t N>
class Memo {
public:
    template <typename Compute>
    Value Get(const Key& key, Compute compute) {
        const auto end = entries_.begin() + count_;
        const auto hit =
            std::find_if(entries_.begin(), end, [&](const Entry& e) { return e.key == key; });
        if (hit != end) return hit->value;
        const Value value = compute();
        if (count_ < N) entries_[count_++] = {key, value};
        return value;
    }

private:
    struct Entry {
        Key key;
        Value value;
    };
    std::array<Entry, N> entries_{};
    std::size_t count_ = 0;
};

struct NewMoonKey {
    TDateTime day;
    bool after;
    bool operator==(const NewMoonKey&) const = default;
};

// Days from ReferenceDate2000 to the mean new moon of lunation 0, and a lunation's mean
// length: enough to start the walk to the lunation next to an instant.
constexpr Extended LunationZeroDays = 5.6L;
constexpr int MaxLunationSteps = 8;  // the walks below take one or two steps

// The operations of the calendar over one shared memo of month starts and solar longitudes.
class Reckoner {
public:
    explicit Reckoner(TChineseReckoning Reckoning) : reckoning_(Reckoning) {}

    // The day of LastPhaseBefore(mpNewMoon, I) / NextPhaseAfter(mpNewMoon, I), I = 00:00 China
    // time of day x: the new moon of the last lunation whose new moon is at or before I / of
    // the first whose new moon is at or after it (the scans of those searches return just
    // these, since their probes never skip a lunation).
    TDateTime NewMoonDayOnOrBefore(TDateTime x) {
        return newMoons_.Get({x, false}, [&] {
            const TDateTime I = chinese::FromChinaTime(x, reckoning_);
            // Outside the range of the phase series, the search raises its error.
            if (!InPhaseSeriesRange(I))
                return DayOf(chinese::ToChinaTime(LastPhaseBefore(mpNewMoon, I), reckoning_));
            std::int32_t K = LunationNear(I);
            for (int step = 0; step < MaxLunationSteps; ++step) {
                if (Compare(K, I) > 0)
                    --K;  // after I
                else if (Compare(K + 1, I) <= 0)
                    ++K;  // a later one is not after I either
                else
                    return NewMoonDay(K);
            }
            RaiseOutOfAlgorithmRange();
        });
    }

    TDateTime NewMoonDayOnOrAfter(TDateTime x) {
        return newMoons_.Get({x, true}, [&] {
            const TDateTime I = chinese::FromChinaTime(x, reckoning_);
            if (!InPhaseSeriesRange(I))
                return DayOf(chinese::ToChinaTime(NextPhaseAfter(mpNewMoon, I), reckoning_));
            std::int32_t K = LunationNear(I);
            for (int step = 0; step < MaxLunationSteps; ++step) {
                if (Compare(K, I) < 0)
                    ++K;  // before I
                else if (Compare(K - 1, I) >= 0)
                    --K;  // an earlier one is not before I either
                else
                    return NewMoonDay(K);
            }
            RaiseOutOfAlgorithmRange();
        });
    }

    // For the first day m of a month: no major term from 00:00 of m to 00:00 of the next start.
    bool MonthLacksMajorTerm(TDateTime m) {
        return LastMajorTermBefore(m) == LastMajorTermBefore(NextMonthStart(m));
    }

    // The months from the first month start not after p forward to q, stopping at the first
    // month that lacks a major term.
    bool AnyMonthLacksMajorTerm(TDateTime p, TDateTime q) {
        std::array<TDateTime, MaxMonthsInSpan> starts;
        std::size_t count = 0;
        starts[count++] = q;
        while (q > p) {
            if (count == starts.size()) RaiseOutOfAlgorithmRange();
            q = NewMoonDayOnOrBefore(q - 1);
            starts[count++] = q;
        }
        while (count > 0)
            if (MonthLacksMajorTerm(starts[--count])) return true;
        return false;
    }

    TChineseDate DateToChinese(TDateTime Date) {
        // Past 9999 the decoded civil year wraps around into the supported years.
        if (Date >= EncodeReformedDate(9999, 12, 31) + 1) RaiseInvalidYear();
        std::uint16_t civilYear, civilMonth, civilDay;
        DecodeReformedDate(Date, civilYear, civilMonth, civilDay);
        const int G = civilYear;
        CheckYear(G - 1);
        CheckYear(G + 1);
        const TDateTime X = DayOf(Date);

        // The solstice year holding X runs from the month after one solstice month (M1) to the
        // next solstice month (M2). The solstice of G - 1 lies in its December, before X.
        TDateTime M1, M2;
        if (IsBeforeSolsticeDay(X, G)) {
            M1 = NextMonthStart(SolsticeMonthStart(G - 1));
            M2 = SolsticeMonthStart(G);
        } else {
            M1 = NextMonthStart(SolsticeMonthStart(G));
            M2 = SolsticeMonthStart(G + 1);
        }
        const TDateTime S = NewMoonDayOnOrBefore(X + 1);  // first day of the month of X

        TChineseDate r;
        r.LeapYear = MonthsBetween(M1, M2) == 12;
        std::int64_t n = MonthsBetween(M1, S);  // M1 -> 0, the solstice month -> -1
        // In a thirteen-month year the first month without a major term is the leap month;
        // it and the months after it are numbered one lower.
        r.LeapMonth = r.LeapYear && MonthLacksMajorTerm(S) &&
                      !AnyMonthLacksMajorTerm(M1, NewMoonDayOnOrBefore(S));
        if (r.LeapYear && (AnyMonthLacksMajorTerm(M1, S) || r.LeapMonth)) --n;
        r.Month = OneBasedMod(static_cast<std::int32_t>(n), 12);
        r.Day = static_cast<std::int32_t>(X - S) + 1;
        SetYear(r, X, civilYear);
        return r;
    }

    // The year fields of r for day X of the civil year G, from r.Month.
    static void SetYear(TChineseDate& r, TDateTime X, std::uint16_t G) {
        // Months 11 and 12 early in a civil year belong to the year that began before it.
        const bool yearBegunInG = r.Month <= 10 || X > EncodeReformedDate(G, 7, 1);
        r.YearCount = G + CivilToYearCount + (yearBegunInG ? 1 : 0);  // [2639, 12636]
        r.Cycle = (r.YearCount - 1) / 60 + 1;                         // [44, 211]
        r.YearOfCycle = OneBasedMod(r.YearCount, 60);
        r.YearZodiac = static_cast<std::uint8_t>((r.YearOfCycle - 1) % 12);
        r.YearStem = static_cast<std::uint8_t>((r.YearOfCycle - 1) % 10);
    }

    TDateTime NextMonthStart(TDateTime m) { return NewMoonDayOnOrAfter(m + 2); }

    // The December solstice of Y falls on day X or earlier: X + 1 is past it.
    bool IsBeforeSolsticeDay(TDateTime X, int Y) {
        return X < EncodeReformedDate(static_cast<std::uint16_t>(Y), 12, 1) ||
               SunLongitudeAt(X + 1) <= WinterSolsticeLongitude;
    }

    TDateTime ChineseNewYear(int Y) {
        const TDateTime N1 = NextMonthStart(SolsticeMonthStart(Y - 1));  // normally month 12
        const TDateTime N2 = NextMonthStart(N1);                         // normally month 1
        const TDateTime N3 = SolsticeMonthStart(Y);                      // the next month 11
        // A leap month 11 or 12 moves the new year one month later.
        if (MonthsBetween(N1, N3) == 12 && (MonthLacksMajorTerm(N1) || MonthLacksMajorTerm(N2)))
            return NextMonthStart(N2);
        return N2;
    }

    TDateTime ChineseToDate(const TChineseDate& C) {
        // No record of DateToChinese lies outside these ranges; the round trip would reject
        // them as well, but absurd days would reach other errors first.
        if (C.Month < 1 || C.Month > 12 || C.Day < 1 || C.Day > 30 || C.YearOfCycle < 1 ||
            C.YearOfCycle > 60)
            RaiseInvalidDate();
        const std::int64_t Y0 =
            (static_cast<std::int64_t>(C.Cycle) - 1) * 60 + (C.YearOfCycle - 1) - CivilToYearCount;
        // Its new year needs the solstices of Y0 - 1 and Y0, civil years 1 to 9999.
        if (Y0 < 2 || Y0 > 9999) RaiseInvalidYear();

        const TDateTime NY = ChineseNewYear(static_cast<int>(Y0));
        // The month that 29 days per month reach, or the one after it (a leap month, or a
        // month after the leap month).
        const TDateTime E = NewMoonDayOnOrAfter(NY + 29.0 * (C.Month - 1));
        const TChineseDate T = DateToChinese(E);
        const TDateTime monthStart =
            T.Month == C.Month && T.LeapMonth == C.LeapMonth ? E : NewMoonDayOnOrAfter(E + 5);
        const TDateTime R = monthStart + (C.Day - 1);

        // The round trip is the validation.
        const TChineseDate back = DateToChinese(R);
        if (back.Day != C.Day || back.Month != C.Month || back.LeapMonth != C.LeapMonth ||
            back.YearOfCycle != C.YearOfCycle || back.Cycle != C.Cycle)
            RaiseInvalidDate();
        return R;
    }

private:
    [[noreturn]] static void RaiseInvalidDate() { throw EConvertError("Invalid chinese date"); }

    // Well inside the 200 centuries around 2000 that MeanPhase accepts (years 1 to 9999 are).
    static bool InPhaseSeriesRange(TDateTime I) {
        return std::fabs(static_cast<Extended>(I) - ReferenceDate2000) < 150 * DaysPerJulianCentury;
    }

    // The lunation whose mean new moon is nearest to the instant I.
    static std::int32_t LunationNear(TDateTime I) {
        return static_cast<std::int32_t>(
            Round((static_cast<Extended>(I) - ReferenceDate2000 - LunationZeroDays) /
                  (DaysPerJulianCentury / LunationsPerCentury)));
    }

    TInstantEstimate Estimate(std::int32_t K) {
        return estimates_.Get(K, [K] { return EstimateNewMoon(K); });
    }

    TDateTime ExactNewMoon(std::int32_t K) {
        return exactNewMoons_.Get(K, [K] { return PhaseInstant(mpNewMoon, LunationProbe(K)); });
    }

    // The sign of NM(K) - I, NM(K) the new moon of lunation K: from the estimate where I lies
    // outside its error bound, from the exact instant otherwise.
    int Compare(std::int32_t K, TDateTime I) {
        const TInstantEstimate e = Estimate(K);
        if (e.Instant - e.MaxError > I) return 1;
        if (e.Instant + e.MaxError < I) return -1;
        const TDateTime exact = ExactNewMoon(K);
        return exact > I ? 1 : exact < I ? -1 : 0;
    }

    // The China-time day of the new moon of lunation K: from the estimate where its whole
    // error interval falls on one day (with one China-time offset), exactly otherwise.
    TDateTime NewMoonDay(std::int32_t K) {
        const TInstantEstimate e = Estimate(K);
        const TDateTime low = static_cast<TDateTime>(e.Instant - e.MaxError);
        const TDateTime high = static_cast<TDateTime>(e.Instant + e.MaxError);
        const TDateTime day = DayOf(chinese::ToChinaTime(low, reckoning_));
        if ((ClockScale(low, reckoning_) >= FirstDayOf1929) ==
                (ClockScale(high, reckoning_) >= FirstDayOf1929) &&
            DayOf(chinese::ToChinaTime(high, reckoning_)) == day)
            return day;
        return DayOf(chinese::ToChinaTime(ExactNewMoon(K), reckoning_));
    }

    // The Sun's apparent longitude at 00:00 China time of day x, degrees in [0, 360), for
    // comparisons with multiples of 30 degrees only: the estimate where no multiple of 30
    // (0 and 360 included) lies within its error bound, which then compares as the full
    // series' longitude would; the full series' longitude otherwise.
    Extended SunLongitudeAt(TDateTime x) {
        return longitudes_.Get(x, [this, x] {
            const TDateTime instant = chinese::FromChinaTime(x, reckoning_);
            const TSunLongitudeEstimate e = EstimateSunLongitude(instant);
            const Extended low = e.Longitude - e.MaxError, high = e.Longitude + e.MaxError;
            if (low > 0 && high < 360 && std::floor(low / 30) == std::floor(high / 30))
                return e.Longitude;
            TSkyPosition sun;
            SunPosition(instant, sun);
            return sun.Longitude;
        });
    }

    // Which of the twelve major terms is the last one before 00:00 China time of day x:
    // term 30 j lies strictly before it when the longitude there exceeds 30 j.
    int LastMajorTermBefore(TDateTime x) {
        return static_cast<int>(std::ceil(SunLongitudeAt(x) / 30)) % 12;
    }

    // First day of the month that holds the day of the December solstice of Y (the month
    // whose start is not after the solstice and whose successor's start is). The solstice
    // falls between 11 and 23 December in the years 1 to 9999 of the reformed calendar (the
    // 11th late in the Julian calendar), so the month holding 1 December starts before it.
    // Raises EConvertError "Invalid year" outside 1..9999.
    TDateTime SolsticeMonthStart(int Y) {
        const auto year = static_cast<std::uint16_t>(Y);
        TDateTime m = NewMoonDayOnOrBefore(EncodeReformedDate(year, 12, 2));
        for (int step = 0; step < MaxSolsticeMonthSteps; ++step) {
            const TDateTime next = NextMonthStart(m);
            if (SunLongitudeAt(next) > WinterSolsticeLongitude) return m;
            m = next;
        }
        RaiseOutOfAlgorithmRange();
    }

    TChineseReckoning reckoning_;
    Memo<NewMoonKey, TDateTime, 64> newMoons_;
    Memo<std::int32_t, TInstantEstimate, 48> estimates_;
    Memo<std::int32_t, TDateTime, 16> exactNewMoons_;
    Memo<TDateTime, Extended, 40> longitudes_;
};

}  // namespace

TChineseDate DateToChinese(TDateTime Date, TChineseReckoning Reckoning) {
    return Reckoner(Reckoning).DateToChinese(Date);
}

TChineseDate TChineseDayWalker::DateOf(TDateTime Date) {
    // The numbering of a day depends on its month start and on its solstice year, which the
    // civil year G and the side of G's December solstice give: the year that ends with the
    // solstice of G (before it) or of G + 1 (after it).
    const auto X = static_cast<TDateTime>(Floor(Date));
    if (X >= monthStart_ && X < monthEnd_) {  // false for a NaN
        std::uint16_t G, civilMonth, civilDay;
        DecodeReformedDate(X, G, civilMonth, civilDay);
        // Years next to the ends go the whole way, for DateToChinese's errors.
        if (G >= 2 && G <= 9998) {
            const int solsticeYear =
                civilMonth < 12 || Reckoner(reckoning_).IsBeforeSolsticeDay(X, G) ? G : G + 1;
            if (solsticeYear == solsticeYear_) {
                TChineseDate r = month_;
                r.Day = static_cast<std::int32_t>(X - monthStart_) + 1;
                Reckoner::SetYear(r, X, G);
                return r;
            }
        }
    }
    Reckoner reckoner(reckoning_);
    const TChineseDate r = reckoner.DateToChinese(Date);
    std::uint16_t G, civilMonth, civilDay;
    DecodeReformedDate(X, G, civilMonth, civilDay);
    month_ = r;
    monthStart_ = X - (r.Day - 1);
    monthEnd_ = reckoner.NextMonthStart(monthStart_);
    solsticeYear_ = reckoner.IsBeforeSolsticeDay(X, G) ? G : G + 1;
    return r;
}

TDateTime ChineseToDate(const TChineseDate& C, TChineseReckoning Reckoning) {
    return Reckoner(Reckoning).ChineseToDate(C);
}

TDateTime ChineseNewYear(std::uint16_t Year, TChineseReckoning Reckoning) {
    return Reckoner(Reckoning).ChineseNewYear(Year);
}

bool ChineseYearHasLeapMonth(const TChineseDate& C, TChineseReckoning Reckoning) {
    // The civil year in which the Chinese year begins; its new year and the next one need the
    // solstices of the civil years Y0 - 1 to Y0 + 1.
    const std::int64_t Y0 = static_cast<std::int64_t>(C.YearCount) - CivilToYearCount - 1;
    if (Y0 < 2 || Y0 > 9998)
        throw EConvertError("The Chinese year " + std::to_string(C.YearCount) +
                            " begins in the year " + std::to_string(Y0) +
                            ", outside the years 2 to 9998 whose new years can be reckoned");
    Reckoner reckoner(Reckoning);
    const TDateTime first = reckoner.ChineseNewYear(static_cast<int>(Y0));
    const TDateTime next = reckoner.ChineseNewYear(static_cast<int>(Y0 + 1));
    return MonthsBetween(first, next) == 13;
}

namespace chinese {

TDateTime ToChinaTime(TDateTime t, TChineseReckoning Reckoning) {
    const TDateTime clock = ClockScale(t, Reckoning);
    return static_cast<TDateTime>(clock + OffsetFor(clock));
}

TDateTime FromChinaTime(TDateTime x, TChineseReckoning Reckoning) {
    const auto clock = static_cast<TDateTime>(x - OffsetFor(x));
    return Reckoning == crCivil ? DynamicalFromUniversal(clock) : clock;
}

TDateTime NewMoonDayOnOrBefore(TDateTime x, TChineseReckoning Reckoning) {
    return Reckoner(Reckoning).NewMoonDayOnOrBefore(x);
}

TDateTime NewMoonDayOnOrAfter(TDateTime x, TChineseReckoning Reckoning) {
    return Reckoner(Reckoning).NewMoonDayOnOrAfter(x);
}

TDateTime MajorTermDayBefore(TDateTime x, TChineseReckoning Reckoning) {
    return DayOf(ToChinaTime(PreviousMajorTerm(FromChinaTime(x, Reckoning)), Reckoning));
}

TDateTime WinterTermDay(int Y, TChineseReckoning Reckoning) {
    CheckYear(Y);
    return DayOf(ToChinaTime(SolarTermInstant(Y, WinterSolsticeTerm), Reckoning));
}

bool MonthLacksMajorTerm(TDateTime m, TChineseReckoning Reckoning) {
    return Reckoner(Reckoning).MonthLacksMajorTerm(m);
}

bool AnyMonthLacksMajorTerm(TDateTime p, TDateTime q, TChineseReckoning Reckoning) {
    return Reckoner(Reckoning).AnyMonthLacksMajorTerm(p, q);
}

}  // namespace chinese

}  // namespace almanix
