// The principal phases of a span: the instants NextPhaseAfter finds one after the other, bit
// for bit, in time order, each phase in [From, To) once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "almanac/almanac.h"
#include "astro/phases.h"
#include "rtl/exceptions.h"
#include "tests/support/civil_date.h"

namespace almanix {
namespace {

using testing_support::At;

// Each phase chained by NextPhaseAfter from From, then all sorted by instant.
std::vector<TPhaseEvent> ChainedPhases(TDateTime From, TDateTime To) {
    std::vector<TPhaseEvent> events;
    for (const TMoonPhase phase : {mpNewMoon, mpFirstQuarter, mpFullMoon, mpLastQuarter})
        for (TDateTime x = NextPhaseAfter(phase, From); x < To; x = NextPhaseAfter(phase, x + 1))
            events.push_back({phase, x});
    std::sort(events.begin(), events.end(),
              [](const TPhaseEvent& a, const TPhaseEvent& b) { return a.Instant < b.Instant; });
    return events;
}

void ExpectSameEvents(const std::vector<TPhaseEvent>& got, const std::vector<TPhaseEvent>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].Phase, want[i].Phase) << "event " << i;
        EXPECT_EQ(got[i].Instant, want[i].Instant) << "event " << i;
    }
}

TEST(PrincipalPhases, TheInstantsOfTheScansInTimeOrder) {
    const TDateTime fullMoon = PhaseInstant(mpFullMoon, At(2000, 1, 10));
    const TDateTime lastQuarter = PhaseInstant(mpLastQuarter, At(2000, 1, 10));
    const struct {
        const char* What;
        TDateTime From, To;
    } spans[] = {
        {"three years", At(1999, 12, 20), At(2003, 1, 1)},
        {"from a phase (kept) to a phase (left out)", fullMoon, lastQuarter},
        {"just after a phase", std::nextafter(fullMoon, INFINITY), lastQuarter + 1},
        {"the year 1", At(1, 1, 1), At(2, 1, 1)},
        // Last quarters lie up to 43 days after the lunation MeanPhase selects (63 at -199
        // centuries): the first one is searched several lunations back.
        {"-171 centuries", -6225880.0, -6225880.0 + 400},
        {"-199 centuries", -7232019.880343583, -7232019.880343583 + 400},
        {"an empty span", At(2000, 1, 1), At(2000, 1, 1)},
    };
    for (const auto& s : spans) {
        SCOPED_TRACE(s.What);
        const std::vector<TPhaseEvent> want = ChainedPhases(s.From, s.To);
        ExpectSameEvents(PrincipalPhasesBetween(s.From, s.To), want);
        std::vector<TPhaseEvent> visited;
        ForEachPrincipalPhase(s.From, s.To, [&](const TPhaseEvent& e) { visited.push_back(e); });
        ExpectSameEvents(visited, want);
    }
}

TEST(PrincipalPhases, InstantsOutsideTheSeriesRaise) {
    for (TDateTime bad : {double(NAN), 1e12, -1e12})
        EXPECT_THROW(PrincipalPhasesBetween(bad, bad + 30), E_OutOfAlgorithmRange) << bad;
    EXPECT_THROW(ForEachPrincipalPhase(1e12, 1e12 + 30, [](const TPhaseEvent&) {}),
                 E_OutOfAlgorithmRange);
}

}  // namespace
}  // namespace almanix
