#include "almanac/almanac.h"

#include <algorithm>

#include "calendar/chinese.h"
#include "calendar/easter.h"
#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "time/reformed.h"

namespace almanix {

namespace {

// The Jewish year whose 1 Tishri falls in the autumn of Gregorian year Year.
std::uint16_t JewishYearBeginningIn(int Year) {
    return static_cast<std::uint16_t>(Year + JewishEraOffset);
}

}  // namespace

TDateTime FeastDate(TFeast Feast, int Year, TChineseReckoning Reckoning) {
    // The Easter rule takes any year and raises its own errors.
    switch (Feast) {
        case TFeast::Easter:
            return EasterSunday(Year);
        case TFeast::PalmSunday:
            return EasterSunday(Year) - 7.0;
        case TFeast::Whitsun:
            return EasterSunday(Year) + 49.0;
        default:
            break;
    }
    const auto year = static_cast<std::uint16_t>(Year);
    if (Year < 1 || Year > 9999) throw EConvertError("Invalid argument to date encode");
    switch (Feast) {
        case TFeast::NewYear:
            return EncodeDate(year, 1, 1);
        case TFeast::Easter:
        case TFeast::PalmSunday:
        case TFeast::Whitsun:
            break;
        case TFeast::AllSaints:
            return EncodeDate(year, 11, 1);
        case TFeast::Christmas:
            return EncodeDate(year, 12, 25);
        case TFeast::JewishNewYear:
            return JewishToDate(JewishYearBeginningIn(Year), 7, 1);
        case TFeast::Pesach:
            return JewishToDate(JewishYearBeginningIn(Year) - 1, 1, 15);
        case TFeast::ChineseNewYear:
            return ChineseNewYear(year, Reckoning);
    }
    throw EConvertError("Invalid feast");
}

std::array<TDateTime, 4> SeasonStartsOfYear(int Year) {
    return {SeasonStart(Year, seWinter), SeasonStart(Year, seSpring), SeasonStart(Year, seSummer),
            SeasonStart(Year, seAutumn)};
}

std::string LeapYearLine(std::uint16_t Year) {
    return std::to_string(Year) +
           (IsReformedLeapYear(Year) ? " is a leap year" : " is not a leap year");
}

std::vector<TPhaseEvent> PrincipalPhasesBetween(TDateTime From, TDateTime To) {
    std::vector<TPhaseEvent> events;
    for (const TMoonPhase phase : {mpNewMoon, mpFirstQuarter, mpFullMoon, mpLastQuarter}) {
        for (TDateTime x = NextPhaseAfter(phase, From); x < To;) {
            events.push_back({phase, x});
            // The next phase of the same kind is a lunation away; one day on skips this one.
            const TDateTime next = NextPhaseAfter(phase, x + 1.0);
            if (!(next >= x + 1.0)) throw E_OutOfAlgorithmRange("No progress in the phase search");
            x = next;
        }
    }
    std::sort(events.begin(), events.end(),
              [](const TPhaseEvent& a, const TPhaseEvent& b) { return a.Instant < b.Instant; });
    return events;
}

std::vector<TEclipseEvent> EclipsesBetween(TDateTime From, TDateTime To, bool Solar) {
    std::vector<TEclipseEvent> events;
    for (TDateTime x = From;;) {
        TDateTime instant = x;
        const TEclipseKind kind = NextSyzygyEclipse(instant, Solar);
        if (!(instant >= x)) throw E_OutOfAlgorithmRange("No progress in the eclipse search");
        if (instant >= To) break;
        if (kind != ekNone) events.push_back({kind, instant});
        x = instant + 1.0;
    }
    return events;
}

namespace {

// The chunk a span is walked in: a year's events at most are held at a time.
constexpr TDateTime ChunkDays = 366.0;

}  // namespace

void ForEachPrincipalPhase(TDateTime From, TDateTime To,
                           const std::function<void(const TPhaseEvent&)>& Visit) {
    for (TDateTime start = From; start < To; start += ChunkDays)
        for (const TPhaseEvent& e : PrincipalPhasesBetween(start, std::min(start + ChunkDays, To)))
            Visit(e);
}

void ForEachEclipse(TDateTime From, TDateTime To, bool Solar,
                    const std::function<void(const TEclipseEvent&)>& Visit) {
    for (TDateTime start = From; start < To; start += ChunkDays)
        for (const TEclipseEvent& e :
             EclipsesBetween(start, std::min(start + ChunkDays, To), Solar))
            Visit(e);
}

TLunarEclipse LunarEclipseOf(TDateTime FullMoon) {
    TLunarEclipse eclipse{"None", false, 0, 0};
    // MeanPhase numbers lunations from the nearest new moon: half a lunation before the full
    // moon that new moon is its own.
    constexpr TDateTime HalfLunation = 29.530589 / 2;
    eclipse.Possible =
        LunarEclipseMagnitudes(FullMoon - HalfLunation, eclipse.Umbral, eclipse.Penumbral);
    if (!eclipse.Possible) return eclipse;
    if (eclipse.Umbral >= 1)
        eclipse.Kind = "Total";
    else if (eclipse.Umbral > 0)
        eclipse.Kind = "Partial";
    else if (eclipse.Penumbral > 0)
        eclipse.Kind = "Penumbral";
    return eclipse;
}

}  // namespace almanix
