// The local clock from system clock readings across years 1 to 9999, in fixed time zones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix {
namespace {

// Sets TZ for one test and puts the previous value back.
class TimeZone {
public:
    explicit TimeZone(const char* Zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", Zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

class RtlSystemClock : public ::testing::Test {
protected:
    void TearDown() override {
        SetSystemClock({});
        SetLocalClock({});
    }
};

struct ClockCase {
    const char* name;
    std::int64_t seconds;  // since 1970-01-01 00:00 UTC (date -u -d ... +%s)
    std::uint16_t msec;
    const char* zone;  // POSIX TZ
    std::uint16_t year, month, day, hour, minute, second;
};

const ClockCase clockCases[] = {
    {"first second of year 1", -62135596800, 0, "UTC0", 1, 1, 1, 0, 0, 0},
    {"year 1000, before 1677", -30605126400, 250, "UTC0", 1000, 3, 1, 0, 0, 0},
    {"just before the Unix epoch", -1, 500, "UTC0", 1969, 12, 31, 23, 59, 59},
    {"2262-04-12, where nanoseconds wrap", 9223372800, 0, "UTC0", 2262, 4, 12, 0, 0, 0},
    {"2262-04-12 half an hour east", 9223372800, 0, "IST-5:30", 2262, 4, 12, 5, 30, 0},
    {"year 2500 ten hours west, day before", 16725243600, 0, "HST10", 2499, 12, 31, 19, 0, 0},
    {"year 5000 in summer time", 95633265600, 0, "CET-1CEST,M3.5.0,M10.5.0/3", 5000, 7, 1, 14, 0,
     0},
    {"year 5000 in winter time", 95631885000 - 180 * 86400, 0, "CET-1CEST,M3.5.0,M10.5.0/3", 4999,
     12, 17, 13, 30, 0},
    {"last millisecond of 9999", 253402300799, 999, "UTC0", 9999, 12, 31, 23, 59, 59},
};

// Now, Date and Time follow the system clock reading in every year the program handles;
// std::chrono's nanosecond clock would wrap at 2262 to 1677.
TEST_F(RtlSystemClock, LocalTimeInEveryYear) {
    for (const ClockCase& c : clockCases) {
        SCOPED_TRACE(c.name);
        TimeZone zone(c.zone);
        SetSystemClock([&c] { return SystemTime{c.seconds, c.msec}; });
        const TDateTime now = Now();
        std::uint16_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
        DecodeDate(now, y, mo, d);
        DecodeTime(now, h, mi, s, ms);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(mo, c.month);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(h, c.hour);
        EXPECT_EQ(mi, c.minute);
        EXPECT_EQ(s, c.second);
        EXPECT_EQ(ms, c.msec);
        EXPECT_EQ(CurrentYear(), c.year);
        EXPECT_EQ(Date(), EncodeDate(c.year, c.month, c.day));
    }
}

// A reading whose local date falls outside 1..9999 is refused with a message, not wrapped.
TEST_F(RtlSystemClock, ReadingsOutsideTheYearsAreRefused) {
    const struct {
        const char* name;
        std::int64_t seconds;
        std::uint16_t msec;
        const char* zone;
    } refused[] = {
        {"10000-01-01 UTC", 253402300800, 0, "UTC0"},
        {"9999-12-31 23:00 UTC is 10000 east", 253402300799 - 3599, 0, "JST-9"},
        {"year 0", -62135596800 - 1, 0, "UTC0"},
        {"beyond any time zone", INT64_MAX, 0, "UTC0"},
        {"before any time zone", INT64_MIN, 0, "UTC0"},
        {"milliseconds out of range", 0, 1000, "UTC0"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        TimeZone zone(c.zone);
        SetSystemClock([&c] { return SystemTime{c.seconds, c.msec}; });
        try {
            Now();
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), "System clock outside the years 1 to 9999");
        }
    }
}

// The real clock, restored by an empty function, agrees with time() to a day in any zone.
TEST_F(RtlSystemClock, EmptyFunctionRestoresTheRealClock) {
    SetSystemClock([] { return SystemTime{0, 0}; });
    SetSystemClock({});
    const double universal = 25569 + static_cast<double>(std::time(nullptr)) / 86400;
    EXPECT_NEAR(Now(), universal, 1.0);
}

}  // namespace
}  // namespace almanix
