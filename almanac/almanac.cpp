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

namespace {

constexpr TMoonPhase PrincipalPhases[] = {mpNewMoon, mpFirstQuarter, mpFullMoon, mpLastQuarter};

// The lunations around the one MeanPhase selects for an instant that the first phase at or
// after it can belong to: a few, the phases lying at most 43 days from that lunation's probe
// near 2000 and 63 days at the limits of the series.
constexpr int MaxLunationSteps = 8;

// One principal phase lunation by lunation, from the first at or after From: the phases
// NextPhaseAfter finds one after the other, at one PhaseInstant each. PhaseInstant depends on
// the lunation index alone, so the phase of lunation K is PhaseInstant at LunationProbe(K),
// bit for bit the value of any instant that selects K.
class PhaseWalk {
public:
    PhaseWalk(TMoonPhase Phase, TDateTime From) : phase_(Phase) {
        Extended JDE, K, M, MPrime, F, Omega, E;
        MeanPhase(Phase, From, JDE, K, M, MPrime, F, Omega, E);  // raises for From out of range
        lunation_ = static_cast<std::int32_t>(K - static_cast<int>(Phase) / 8.0L);
        instant_ = PhaseOf(lunation_);
        // The first lunation whose phase is at or after From: phases grow with the index.
        for (int step = 0;; ++step) {
            if (step == MaxLunationSteps) RaiseNoProgress();
            if (instant_ < From) {
                instant_ = PhaseOf(++lunation_);
                continue;
            }
            const TDateTime before = PhaseOf(lunation_ - 1);
            if (before < From) break;
            --lunation_;
            instant_ = before;
        }
    }

    TDateTime Instant() const { return instant_; }
    TMoonPhase Phase() const { return phase_; }

    void Advance() {
        const TDateTime next = PhaseOf(++lunation_);
        // The next phase of the same kind is a lunation away.
        if (!(next >= instant_ + 1.0)) RaiseNoProgress();
        instant_ = next;
    }

private:
    [[noreturn]] static void RaiseNoProgress() {
        throw E_OutOfAlgorithmRange("No progress in the phase search");
    }

    TDateTime PhaseOf(std::int32_t K) const { return PhaseInstant(phase_, LunationProbe(K)); }

    TMoonPhase phase_;
    std::int32_t lunation_;
    TDateTime instant_;
};

}  // namespace

std::vector<TPhaseEvent> PrincipalPhasesBetween(TDateTime From, TDateTime To) {
    std::vector<TPhaseEvent> events;
    for (const TMoonPhase phase : PrincipalPhases)
        for (PhaseWalk walk(phase, From); walk.Instant() < To; walk.Advance())
            events.push_back({phase, walk.Instant()});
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
    if (!(From < To)) return;
    // The four walks merged: the earliest phase next, each one's walk moved on.
    std::array<PhaseWalk, std::size(PrincipalPhases)> walks{
        PhaseWalk(mpNewMoon, From), PhaseWalk(mpFirstQuarter, From), PhaseWalk(mpFullMoon, From),
        PhaseWalk(mpLastQuarter, From)};
    for (;;) {
        PhaseWalk& next = *std::min_element(
            walks.begin(), walks.end(),
            [](const PhaseWalk& a, const PhaseWalk& b) { return a.Instant() < b.Instant(); });
        if (!(next.Instant() < To)) return;
        Visit({next.Phase(), next.Instant()});
        next.Advance();
    }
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
