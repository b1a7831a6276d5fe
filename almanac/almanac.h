// What the windows show, as plain functions they share with the command-line tool: the days
// the converter's fill-in actions produce, the seasons of the Moon and seasons window, the
// leap-year line of the calendar window, and the phases and eclipses of a span of time.
// Instants are TDateTime values used directly as dynamical time (no delta-T, no time zone);
// days are whole TDateTime values, read in the proleptic Gregorian calendar.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "astro/eclipses.h"
#include "astro/phases.h"
#include "astro/solar_terms.h"
#include "calendar/chinese.h"
#include "rtl/types.h"

namespace almanix {

// The fill-in actions of the converter, in menu order, plus the Chinese New Year.
enum class TFeast : std::uint8_t {
    NewYear,
    Easter,
    PalmSunday,
    Whitsun,
    AllSaints,
    Christmas,
    JewishNewYear,
    Pesach,
    ChineseNewYear,
};

// Given:    Feast      the fill-in
//           Year       Gregorian year
//           Reckoning  how China's days are reckoned for the Chinese New Year (calendar/chinese.h;
//                      crDynamical, the default, as the windows reckon them)
// Returned: the day (00:00, a whole TDateTime) the fill-in shows for Year:
//            - New Year, All Saints' Day, Christmas: 1 January, 1 November, 25 December of Year;
//            - Easter, Palm Sunday (Easter - 7), Whitsun (Easter + 49): EasterSunday(Year), so
//              up to 1582 the Julian-calendar Easter, read as a day of the proleptic
//              Gregorian calendar;
//            - Jewish New Year: 1 Tishri of Year + 3761; Pesach: 15 Nisan of Year + 3760 (both
//              fall in Year);
//            - Chinese New Year: ChineseNewYear(Year, Reckoning).
// Notes:    Raises the routine's error: for Easter, Palm Sunday and Whitsun those of
//           EasterSunday (E_OutOfAlgorithmRange "Out of range of the algorithm" from 2400 on,
//           EConvertError "Invalid year" up to 0); for the others EConvertError "Invalid
//           argument to date encode" for a year outside 1..9999, E_OutOfAlgorithmRange "Out of
//           range of the algorithm" for the Jewish dates before 359, EConvertError "Invalid
//           year" for the Chinese New Year of years 1 and outside 2..9999. A value outside
//           TFeast raises EConvertError "Invalid feast".
TDateTime FeastDate(TFeast Feast, int Year, TChineseReckoning Reckoning = crDynamical);

// Given:    Year   calendar year, 1..9999
// Returned: the starts of the seasons the Moon and seasons window lists for Year (TDateTime,
//           dynamical time), in its order: winter (the December solstice of Year), spring,
//           summer, autumn. Index by TSeason.
// Notes:    Raises the errors of SeasonStart.
std::array<TDateTime, 4> SeasonStartsOfYear(int Year);

// Given:    Year   a year of the reformed calendar
// Returned: "2000 is a leap year" / "1900 is not a leap year" by IsReformedLeapYear (Julian
//           rule up to 1582), as the calendar window writes it
// Notes:    Never raises.
std::string LeapYearLine(std::uint16_t Year);

struct TPhaseEvent {
    TMoonPhase Phase;  // mpNewMoon, mpFirstQuarter, mpFullMoon or mpLastQuarter
    TDateTime Instant;
};

// Given:    From, To   TDateTime, dynamical time
// Returned: every principal phase whose instant lies in [From, To), in time order: the
//           instants NextPhaseAfter gives, each phase at one PhaseInstant of its lunation
// Notes:    Raises the errors of MeanPhase, and E_OutOfAlgorithmRange "No progress in the
//           phase search" should the search ever stand still.
std::vector<TPhaseEvent> PrincipalPhasesBetween(TDateTime From, TDateTime To);

struct TEclipseEvent {
    TEclipseKind Kind;  // never ekNone
    TDateTime Instant;  // the syzygy's instant, as NextSyzygyEclipse gives it
};

// Given:    From, To   TDateTime, dynamical time
//           Solar      true: new moons; false: full moons
// Returned: every syzygy in [From, To) whose eclipse kind is not ekNone, in time order
// Notes:    Raises the errors of NextSyzygyEclipse, and E_OutOfAlgorithmRange "No progress in
//           the eclipse search" should the search ever stand still.
std::vector<TEclipseEvent> EclipsesBetween(TDateTime From, TDateTime To, bool Solar);

// The same lists handed to Visit one event at a time, in time order, so that memory does not
// grow with the span: the phases computed one at a time, the eclipses a year at a time. Raise
// the errors of the lists above, and whatever Visit raises.
void ForEachPrincipalPhase(TDateTime From, TDateTime To,
                           const std::function<void(const TPhaseEvent&)>& Visit);
void ForEachEclipse(TDateTime From, TDateTime To, bool Solar,
                    const std::function<void(const TEclipseEvent&)>& Visit);

// A lunar eclipse as readers name it, by Meeus's magnitudes (LunarEclipseMagnitudes): "Total"
// (umbral magnitude 1 or more), "Partial" (umbral above 0), "Penumbral" (penumbral above 0) or
// "None". The windows keep TEclipseKind's kinds, which call every umbral eclipse total.
struct TLunarEclipse {
    std::string Kind;
    bool Possible;               // false: |sin F| > 0.36, the magnitudes are not computed
    Extended Umbral, Penumbral;  // 0 when not Possible
};

// Given:    FullMoon   TDateTime, dynamical time: a full moon as the phases or the eclipse
//                      search give it, to within days
// Returned: the lunar eclipse of that full moon, named by its magnitudes
// Notes:    Raises the errors of MeanPhase.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 54.
TLunarEclipse LunarEclipseOf(TDateTime FullMoon);

}  // namespace almanix
