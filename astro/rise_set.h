// Rising, setting, twilight and culmination of the Sun and the Moon over an interval of
// universal time, for one observer: a scan that cannot miss an event nor run without end.
//
// Method: the body's apparent place (SunPosition, MoonPosition) is computed at nodes 12 hours
// (Sun) or 6 hours (Moon) apart and interpolated by cubic Lagrange polynomials (errors below
// 1e-5 degree) and moved to the observer's place (topocentric: the Moon's parallax of about a
// degree, the Sun's 8.8"); the altitude is sampled every hour (and one step beyond each end),
// every local extremum between samples is found by golden-section search and becomes a
// boundary. A boundary segment whose ends lie on opposite sides of an altitude holds its pass;
// one whose ends lie on the same side is proved free of a pair of passes by a bound on the
// altitude's rate of change (it cannot reach the altitude and come back in the time), or
// halved until it is (or shorter than a second), as astronomy-engine's search does. Each pass
// is refined by the Illinois method to 1e-8 day. Culminations are the passes of the hour angle
// through 0 (upper) between hourly samples. Every loop and recursion has a fixed bound; a
// refinement that does not converge raises E_OutOfAlgorithmRange.
// Time scale: UT in and out (TDateTime days since 1899-12-30); positions in dynamical time
// through DynamicalFromUniversal.
// References: Meeus, Astronomical Algorithms, 2nd ed., ch. 3 (interpolation), 15 (rising,
// transit and setting); the Illinois variant of regula falsi (Dowell and Jarratt, BIT 11,
// 1971).
#pragma once

#include <vector>

#include "astro/horizon.h"
#include "rtl/types.h"

namespace almanix {

enum class TSkyBody { Sun, Moon };

// The passes of a body through one altitude in [From, To).
struct TCrossings {
    std::vector<TDateTime> Rises;  // upward passes, UT, in time order
    std::vector<TDateTime> Sets;   // downward passes
    bool AlwaysAbove = false;      // no pass: above the altitude for the whole interval
    bool AlwaysBelow = false;      // no pass: below it for the whole interval
};

// The track of a body across an observer's sky over [From, To) in UT, scanned once; its
// crossings of any number of altitudes and its culminations are then cheap.
//
// Given:    Body, Observer
//           From, To   UT, From < To, To - From at most 400 days
// Notes:    Raises E_OutOfAlgorithmRange for an empty, reversed or longer interval or a
//           non-finite bound, EConvertError or EInvalidOp from the positions outside the years
//           1..9999. The tracked altitude is topocentric and geometric (no refraction): the
//           Sun's centre, and the Moon's upper limb (the centre's altitude plus
//           MoonSemidiameter). A pair of passes less than a second apart (an altitude only
//           touched) is not reported.
class TSkyTrack {
public:
    TSkyTrack(TSkyBody Body, const TObserver& Observer, TDateTime From, TDateTime To);

    // The passes through Altitude (degrees) in [From, To).
    TCrossings Crossings(Extended Altitude) const;
    // The same passes, only those in [From, To]: a pass is refined only where the samples
    // around it reach into that span, so that a caller that needs one day of a longer track
    // pays for that day (each pass is the one Crossings(Altitude) gives, to the bit).
    TCrossings Crossings(Extended Altitude, TDateTime From, TDateTime To) const;
    // Rising and setting as the almanacs give them: the Sun's centre at -50' (SunriseAltitude),
    // the Moon's upper limb at -34' (HorizonRefraction: the topocentric form of Meeus's
    // h0 = 0.7275 pi - 34' for the geocentric centre, Meeus ch. 15), both lowered by the dip
    // of the horizon for the observer's elevation (HorizonDip).
    TCrossings RiseSet() const;
    // Upper culminations (transits: hour angle 0) in [From, To), UT, in time order.
    std::vector<TDateTime> Transits() const;

    // The tracked altitude at Universal within [From - 1 h, To + 1 h], interpolated.
    Extended Altitude(TDateTime Universal) const;

private:
    struct TPoint {
        TDateTime Instant;
        Extended Value;
    };
    struct TNode {
        Extended RightAscension;  // apparent, less the equation of the equinoxes, unwrapped
        Extended Declination;
        Extended Distance;
    };
    // The tracked altitude and, when asked, the hour angle in (-180, 180].
    void Evaluate(TDateTime Universal, Extended& Altitude, Extended* HourAngle) const;
    Extended HourAngle(TDateTime Universal) const;
    TDateTime Refine(TDateTime A, Extended Fa, TDateTime B, Extended Fb, Extended Target,
                     bool OfHourAngle) const;
    // The pairs of passes through Target within [A, B], whose ends lie on one side of it.
    void HiddenPasses(TDateTime A, Extended Fa, TDateTime B, Extended Fb, Extended Target,
                      int Depth, TCrossings& Found) const;

    TSkyBody body_;
    TObserver observer_;
    TGeocentricPlace place_;
    TDateTime from_, to_;
    Extended maxRate_;  // degrees per day: no faster can the tracked altitude change
    TDateTime nodeStart_;
    Extended nodeStep_;
    std::vector<TNode> nodes_;
    std::vector<TPoint> points_;      // boundaries: samples and extrema, monotonic between
    std::vector<TPoint> hourAngles_;  // hourly samples of the hour angle, (-180, 180]
};

// Given:    Observer, From, To (UT, as TSkyTrack), Altitude in degrees
// Returned: the passes of the Sun's centre (topocentric, geometric, no refraction) through
//           Altitude in [From, To): Altitude -6 gives civil dawn (Rises) and dusk (Sets), -16.1 the
//           morning and evening of that depression
TCrossings SunCrossings(const TObserver& Observer, TDateTime From, TDateTime To, Extended Altitude);

}  // namespace almanix
