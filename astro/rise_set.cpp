// The rise, set and culmination scan: interpolated places (Meeus ch. 3), hourly samples,
// golden-section extrema, Illinois refinement.
#include "astro/rise_set.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/delta_t.h"
#include "astro/positions.h"
#include "rtl/exceptions.h"

namespace almanix {

namespace {

constexpr Extended SampleStep = 1.0L / 24;  // one hour, days
constexpr Extended SunNodeStep = 0.5L;      // days
constexpr Extended MoonNodeStep = 0.25L;
constexpr Extended MaxInterval = 400;      // days
constexpr Extended TimeTolerance = 1e-8L;  // days (about 1 ms)
constexpr int MaxRefinements = 100;
constexpr Extended ExtremumTolerance = 1e-5L;  // days: the altitude there is then exact to
                                               // far below 1e-6 degree
constexpr int GoldenSteps = 40;                // (0.618)^40 x 2 h: far below a millisecond
constexpr Extended PairSpan = 1.0L / 86400;    // days: passes closer together are one touch
constexpr int MaxHillDepth = 24;               // halvings of a segment: 1 h / 2^12 < 1 s
// The fastest the altitude can change, degrees per day, is |dH/dt| cos(latitude) + |dDec/dt|
// (the diurnal motion moves the altitude at most by the hour angle's rate times cos(latitude),
// the motion in declination by at most its own rate). The hour angle runs at the sidereal
// rate less the body's own motion in right ascension, whose smallest and largest rates as
// seen from the ground (topocentric, any observer) astronomy-engine bounds by experiment:
// the Sun at least 0.8 deg/day in right ascension and at most 0.5 in declination, the Moon
// at least 4.5 and at most 8.2; the Moon's semidiameter changes by far less than 0.1 deg/day.
constexpr Extended SiderealRate = 360.9856L;  // degrees per day
constexpr Extended SunRightAscensionRate = 0.8L, SunDeclinationRate = 0.5L;
constexpr Extended MoonRightAscensionRate = 4.5L, MoonDeclinationRate = 8.2L + 0.1L;

// The place of a body at a node, before its right ascension is unwrapped: a pure function
// of the instant, kept for the nodes last computed, since the tracks of consecutive days
// share most of theirs.
struct TNodePlace {
    TSkyBody Body;
    TDateTime Universal;
    Extended RightAscension, Declination, Distance;
};

constexpr std::size_t KeptNodes = 32;
thread_local TNodePlace keptNodes[KeptNodes];
thread_local std::size_t keptCount = 0, keptNext = 0;

TNodePlace NodePlace(TSkyBody Body, TDateTime Universal) {
    for (std::size_t k = 0; k < keptCount; ++k)
        if (keptNodes[k].Universal == Universal && keptNodes[k].Body == Body) return keptNodes[k];
    const TDateTime tt = DynamicalFromUniversal(Universal);
    TSkyPosition p;
    if (Body == TSkyBody::Sun)
        SunPosition(tt, p);
    else
        MoonPosition(tt, p);
    Extended deltaPsi, epsilon;
    NutationAndObliquity(tt, deltaPsi, epsilon);
    // The hour angle is then mean sidereal time + longitude - this right ascension.
    const TNodePlace place{Body, Universal, p.RightAscension - deltaPsi * CosDeg(epsilon),
                           p.Declination, p.Distance};
    keptNodes[keptNext] = place;
    keptNext = (keptNext + 1) % KeptNodes;
    keptCount = std::max(keptCount, keptNext == 0 ? KeptNodes : keptNext);
    return place;
}

[[noreturn]] void NoConvergence() {
    throw E_OutOfAlgorithmRange("The rise and set search did not converge");
}

}  // namespace

TSkyTrack::TSkyTrack(TSkyBody Body, const TObserver& Observer, TDateTime From, TDateTime To)
    : body_(Body), observer_(Observer), place_(GeocentricPlace(Observer)), from_(From), to_(To) {
    const bool sun = Body == TSkyBody::Sun;
    maxRate_ = (SiderealRate - (sun ? SunRightAscensionRate : MoonRightAscensionRate)) *
                   CosDeg(Observer.Latitude) +
               (sun ? SunDeclinationRate : MoonDeclinationRate);
    if (!std::isfinite(From) || !std::isfinite(To) || !(From < To) || To - From > MaxInterval)
        throw E_OutOfAlgorithmRange("The interval of a rise and set search is out of range");

    // Nodes from one step before the first sample to two after the last, so that every
    // instant of [From - 1 h, To + 1 h] has two nodes on each side.
    nodeStep_ = Body == TSkyBody::Sun ? SunNodeStep : MoonNodeStep;
    nodeStart_ = static_cast<TDateTime>(From - SampleStep - nodeStep_);
    const int nodeCount = static_cast<int>(std::ceil((To - From + 2 * SampleStep) / nodeStep_)) + 3;
    nodes_.reserve(static_cast<std::size_t>(nodeCount));
    for (int i = 0; i < nodeCount; ++i) {
        const TNodePlace p = NodePlace(Body, static_cast<TDateTime>(nodeStart_ + i * nodeStep_));
        Extended ra = p.RightAscension;
        if (!nodes_.empty()) ra += 360 * std::round((nodes_.back().RightAscension - ra) / 360);
        nodes_.push_back({ra, p.Declination, p.Distance});
    }

    // Hourly samples from one step before From to one after To.
    const int n = std::max(1, static_cast<int>(std::ceil((To - From) / SampleStep)));
    const Extended step = (static_cast<Extended>(To) - From) / n;
    std::vector<TPoint> samples;
    samples.reserve(static_cast<std::size_t>(n) + 3);
    hourAngles_.reserve(static_cast<std::size_t>(n) + 3);
    for (int i = -1; i <= n + 1; ++i) {
        const TDateTime t = i == n ? To : static_cast<TDateTime>(From + i * step);
        Extended altitude, hourAngle;
        Evaluate(t, altitude, &hourAngle);
        samples.push_back({t, altitude});
        hourAngles_.push_back({t, hourAngle});
    }

    // Boundaries: the samples in [From, To] and every extremum in (From, To).
    points_.reserve(samples.size() + 4);
    // samples[k] lies at From + (k - 1) step: From is k = 1, To is k = n + 1.
    for (std::size_t k = 1; k + 1 < samples.size(); ++k) {
        const TPoint& before = samples[k - 1];
        const TPoint& at = samples[k];
        const TPoint& after = samples[k + 1];
        if ((at.Value - before.Value) * (after.Value - at.Value) <= 0) {
            // A maximum (or minimum) lies in [before, after]: golden-section search.
            const bool maximum = at.Value >= before.Value;
            const auto better = [&](Extended a, Extended b) { return maximum ? a > b : a < b; };
            constexpr Extended g = 0.6180339887498948482L;
            Extended a = before.Instant, b = after.Instant;
            Extended c = b - g * (b - a), d = a + g * (b - a);
            Extended fc = Altitude(static_cast<TDateTime>(c));
            Extended fd = Altitude(static_cast<TDateTime>(d));
            for (int k = 0; k < GoldenSteps && b - a > ExtremumTolerance; ++k) {
                if (better(fc, fd)) {
                    b = d;
                    d = c;
                    fd = fc;
                    c = b - g * (b - a);
                    fc = Altitude(static_cast<TDateTime>(c));
                } else {
                    a = c;
                    c = d;
                    fc = fd;
                    d = a + g * (b - a);
                    fd = Altitude(static_cast<TDateTime>(d));
                }
            }
            const TDateTime e = static_cast<TDateTime>((a + b) / 2);
            if (e > From && e < To) points_.push_back({e, Altitude(e)});
        }
        points_.push_back(at);
    }
    std::sort(points_.begin(), points_.end(),
              [](const TPoint& x, const TPoint& y) { return x.Instant < y.Instant; });
}

void TSkyTrack::Evaluate(TDateTime Universal, Extended& Altitude, Extended* HourAngle) const {
    // Cubic Lagrange interpolation through the four nodes around the instant.
    const Extended x = (Universal - nodeStart_) / nodeStep_;
    int i = static_cast<int>(std::floor(x)) - 1;
    i = std::clamp(i, 0, static_cast<int>(nodes_.size()) - 4);
    const Extended u = x - i;  // nodes at u = 0, 1, 2, 3
    const Extended w0 = -(u - 1) * (u - 2) * (u - 3) / 6;
    const Extended w1 = u * (u - 2) * (u - 3) / 2;
    const Extended w2 = -u * (u - 1) * (u - 3) / 2;
    const Extended w3 = u * (u - 1) * (u - 2) / 6;
    const TNode* n = &nodes_[static_cast<std::size_t>(i)];
    const Extended ra = w0 * n[0].RightAscension + w1 * n[1].RightAscension +
                        w2 * n[2].RightAscension + w3 * n[3].RightAscension;
    const Extended declination = w0 * n[0].Declination + w1 * n[1].Declination +
                                 w2 * n[2].Declination + w3 * n[3].Declination;
    const Extended distance =
        w0 * n[0].Distance + w1 * n[1].Distance + w2 * n[2].Distance + w3 * n[3].Distance;
    // Both bodies topocentric: the Moon's parallax is up to a degree, the Sun's 8.8".
    Altitude = TopocentricAltitude(place_, distance,
                                   MeanSiderealTime(Universal) + observer_.Longitude - ra,
                                   declination, HourAngle);
    if (body_ == TSkyBody::Moon) Altitude += MoonSemidiameter(distance);
}

Extended TSkyTrack::Altitude(TDateTime Universal) const {
    Extended altitude;
    Evaluate(Universal, altitude, nullptr);
    return altitude;
}

Extended TSkyTrack::HourAngle(TDateTime Universal) const {
    Extended altitude, hourAngle;
    Evaluate(Universal, altitude, &hourAngle);
    return hourAngle;
}

TDateTime TSkyTrack::Refine(TDateTime A, Extended Fa, TDateTime B, Extended Fb, Extended Target,
                            bool OfHourAngle) const {
    // Illinois: regula falsi that halves the value kept twice in a row.
    Extended a = A, b = B;
    Extended fa = Fa - Target, fb = Fb - Target;
    int side = 0;
    for (int k = 0; k < MaxRefinements; ++k) {
        if (b - a < TimeTolerance) return static_cast<TDateTime>((a + b) / 2);
        Extended c = (a * fb - b * fa) / (fb - fa);
        if (!(c > a && c < b)) c = (a + b) / 2;
        const TDateTime t = static_cast<TDateTime>(c);
        const Extended fc = (OfHourAngle ? HourAngle(t) : Altitude(t)) - Target;
        if (fc == 0) return t;
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
            if (side == -1) fb /= 2;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1) fa /= 2;
            side = 1;
        }
    }
    NoConvergence();
}

void TSkyTrack::HiddenPasses(TDateTime A, Extended Fa, TDateTime B, Extended Fb, Extended Target,
                             int Depth, TCrossings& Found) const {
    // Fa and Fb lie on one side of Target. To pass it and come back within [A, B] the
    // altitude must cover the nearer end's distance to Target twice, at no more than maxRate_.
    const Extended gap = std::min(std::fabs(Fa - Target), std::fabs(Fb - Target));
    if (gap > maxRate_ * (static_cast<Extended>(B) - A) / 2) return;
    if (B - A < PairSpan || Depth >= MaxHillDepth) return;
    const TDateTime m = static_cast<TDateTime>((static_cast<Extended>(A) + B) / 2);
    const Extended fm = Altitude(m);
    const bool above = Fa >= Target;
    if ((fm >= Target) == above) {
        HiddenPasses(A, Fa, m, fm, Target, Depth + 1, Found);
        HiddenPasses(m, fm, B, Fb, Target, Depth + 1, Found);
        return;
    }
    // A hill (or a valley) through Target: one pass on each side of m.
    (above ? Found.Sets : Found.Rises).push_back(Refine(A, Fa, m, fm, Target, false));
    (above ? Found.Rises : Found.Sets).push_back(Refine(m, fm, B, Fb, Target, false));
}

TCrossings TSkyTrack::Crossings(Extended Altitude) const {
    TCrossings found;
    for (std::size_t j = 0; j + 1 < points_.size(); ++j) {
        const TPoint& p = points_[j];
        const TPoint& q = points_[j + 1];
        const bool aboveP = p.Value >= Altitude, aboveQ = q.Value >= Altitude;
        if (aboveP == aboveQ)
            HiddenPasses(p.Instant, p.Value, q.Instant, q.Value, Altitude, 0, found);
        else
            (aboveQ ? found.Rises : found.Sets)
                .push_back(Refine(p.Instant, p.Value, q.Instant, q.Value, Altitude, false));
    }
    TCrossings result;
    for (const TDateTime t : found.Rises)
        if (t >= from_ && t < to_) result.Rises.push_back(t);
    for (const TDateTime t : found.Sets)
        if (t >= from_ && t < to_) result.Sets.push_back(t);
    if (result.Rises.empty() && result.Sets.empty()) {
        result.AlwaysAbove = points_.front().Value >= Altitude;
        result.AlwaysBelow = !result.AlwaysAbove;
    }
    return result;
}

TCrossings TSkyTrack::Crossings(Extended Altitude, TDateTime From, TDateTime To) const {
    TCrossings result;
    for (std::size_t j = 0; j + 1 < points_.size(); ++j) {
        const TPoint& p = points_[j];
        const TPoint& q = points_[j + 1];
        if (q.Instant < From || p.Instant > To) continue;
        const bool aboveP = p.Value >= Altitude, aboveQ = q.Value >= Altitude;
        if (aboveP == aboveQ) continue;
        const TDateTime t = Refine(p.Instant, p.Value, q.Instant, q.Value, Altitude, false);
        if (t < from_ || t >= to_ || t < From || t > To) continue;
        (aboveQ ? result.Rises : result.Sets).push_back(t);
    }
    return result;
}

TCrossings TSkyTrack::RiseSet() const {
    const Extended horizon = body_ == TSkyBody::Sun ? SunriseAltitude : -HorizonRefraction;
    return Crossings(horizon - HorizonDip(observer_.Elevation));
}

std::vector<TDateTime> TSkyTrack::Transits() const {
    std::vector<TDateTime> result;
    for (std::size_t j = 0; j + 1 < hourAngles_.size(); ++j) {
        const TPoint& p = hourAngles_[j];
        const TPoint& q = hourAngles_[j + 1];
        // Through 0 upward; a fall from +180 to -180 is the lower culmination's wrap.
        if (!(p.Value < 0 && q.Value >= 0 && q.Value - p.Value < 180)) continue;
        const TDateTime t = Refine(p.Instant, p.Value, q.Instant, q.Value, 0, true);
        if (t >= from_ && t < to_) result.push_back(t);
    }
    return result;
}

TCrossings SunCrossings(const TObserver& Observer, TDateTime From, TDateTime To,
                        Extended Altitude) {
    return TSkyTrack(TSkyBody::Sun, Observer, From, To).Crossings(Altitude);
}

}  // namespace almanix
