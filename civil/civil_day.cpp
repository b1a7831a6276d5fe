#include "civil/civil_day.h"

namespace almanix::civil {

TCivilDay CivilDayOf(const TimeZone& Zone, const Date& D) {
    const TimeZone::DayBounds bounds = Zone.Day(D);
    TCivilDay day;
    day.Start = DateTimeOfSecond(bounds.Start);
    day.End = DateTimeOfSecond(bounds.End);
    day.Noon = DateTimeOfSecond(bounds.Noon);
    return day;
}

}  // namespace almanix::civil
