// Fuzz target for the calendar conversions: the reformed calendar, Easter, the Jewish and the
// Chinese calendar, fed any years, months and days (16-bit wrapping included) and any
// TDateTime (NaN, infinities, extremes).
//
// Contract: a converted date converts back to where it came from; Easter is a Sunday in March
// or April of its year; every failure is one of the documented exceptions with its message.
#include <cmath>
#include <string>

#include "calendar/chinese.h"
#include "calendar/easter.h"
#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "tests/fuzz/fuzz_input.h"
#include "time/reformed.h"

using namespace almanix;
using namespace almanix::fuzz;

namespace {

// The days that the reformed calendar decodes to the years 1 to 9999.
const TDateTime FirstReformedDay = EncodeReformedDate(1, 1, 1);
const TDateTime FirstRoundTripDay = EncodeDate(2, 1, 30);  // Gregorian, of the Chinese dates
const TDateTime LastReformedDay = EncodeReformedDate(9999, 12, 31);

std::string YMD(std::uint16_t y, std::uint16_t m, std::uint16_t d) {
    return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
}

void Reformed(FuzzInput& in) {
    if (in.Bool()) {
        const std::uint16_t y = in.U16(), m = in.Byte() % 2 ? in.U16() : in.Byte() % 14,
                            d = in.Byte() % 2 ? in.U16() : in.Byte() % 33;
        TDateTime v;
        try {
            v = EncodeReformedDate(y, m, d);
        } catch (const EConvertError& e) {
            CheckMessage(e,
                         {"Invalid year", "Invalid month", "Invalid day",
                          "Date invalid due to calendar change"},
                         "EncodeReformedDate(" + YMD(y, m, d) + ")");
            return;
        }
        std::uint16_t y2, m2, d2;
        DecodeReformedDate(v, y2, m2, d2);
        Check(y == y2 && m == m2 && d == d2, "EncodeReformedDate(" + YMD(y, m, d) + ") = " +
                                                 Show(v) + " decodes to " + YMD(y2, m2, d2));
        return;
    }
    const TDateTime v = in.DateTime();
    std::uint16_t y, m, d;
    try {
        DecodeReformedDate(v, y, m, d);
    } catch (const EConvertError& e) {
        CheckMessage(e, {"Negative julian dates not supported"},
                     "DecodeReformedDate(" + Show(v) + ")");
        Check(v < -2415018.5,
              "DecodeReformedDate(" + Show(v) + ") refused a non-negative julian day");
        return;
    } catch (const EInvalidOp&) {
        Check(!(std::fabs(v) < 4.6e18), "DecodeReformedDate(" + Show(v) + ") raised EInvalidOp");
        return;
    }
    Check(m >= 1 && m <= 12 && d >= 1 && d <= 31,
          "DecodeReformedDate(" + Show(v) + ") = " + YMD(y, m, d));
    if (v >= FirstReformedDay && v < LastReformedDay + 1) {
        // The day of the Julian day (an instant a few nanoseconds before midnight is midnight).
        const TDateTime day = JulianDayToDate(std::floor(DateToJulianDay(v) + 0.5L) - 0.5L);
        const TDateTime back = EncodeReformedDate(y, m, d);
        Check(back == day, "DecodeReformedDate(" + Show(v) + ") = " + YMD(y, m, d) +
                               " encodes to " + Show(back));
    }
}

void Easter(FuzzInput& in) {
    const std::int32_t year = in.Year();
    TDateTime v;
    try {
        v = EasterSunday(year);
    } catch (const E_OutOfAlgorithmRange& e) {
        CheckMessage(e, {"Out of range of the algorithm"}, "EasterSunday");
        Check(year >= 2400, "EasterSunday(" + std::to_string(year) + ") out of range");
        return;
    } catch (const EConvertError& e) {
        CheckMessage(e, {"Invalid year"}, "EasterSunday");
        Check(year < 1, "EasterSunday(" + std::to_string(year) + ") raised Invalid year");
        return;
    }
    const std::string call = "EasterSunday(" + std::to_string(year) + ") = " + Show(v);
    Check(v == std::floor(v), call + ": not a whole day");
    // TDateTime 1 is a Sunday (31 December 1899).
    Check(static_cast<std::int64_t>(v - 1) % 7 == 0, call + ": not a Sunday");
    std::uint16_t y, m, d;
    DecodeReformedDate(v, y, m, d);
    Check(y == year && (m == 3 || m == 4), call + " falls on " + YMD(y, m, d));
}

void JewishToCivil(FuzzInput& in) {
    const std::uint16_t y =
        in.Byte() % 2 ? in.U16() : static_cast<std::uint16_t>(4000 + in.U16() % 10000);
    const std::uint16_t m = in.Byte() % 4 ? in.Byte() % 15 : in.U16();
    const std::uint16_t d = in.Byte() % 4 ? in.Byte() % 32 : in.U16();
    TDateTime v;
    try {
        v = JewishToDate(y, m, d);
    } catch (const E_OutOfAlgorithmRange& e) {
        CheckMessage(e, {"Out of range of the algorithm"}, "JewishToDate(" + YMD(y, m, d) + ")");
        Check(y < 4120, "JewishToDate(" + YMD(y, m, d) + ") out of range");
        return;
    } catch (const EConvertError& e) {
        CheckMessage(e, {"Invalid year", "Invalid month", "Invalid day"},
                     "JewishToDate(" + YMD(y, m, d) + ")");
        return;
    }
    std::uint16_t y2, m2, d2;
    DateToJewish(v, y2, m2, d2);
    Check(y == y2 && m == m2 && d == d2, "JewishToDate(" + YMD(y, m, d) + ") = " + Show(v) +
                                             " converts back to " + YMD(y2, m2, d2));
}

void CivilToJewish(FuzzInput& in) {
    const TDateTime v = in.DateTime();
    std::uint16_t y, m, d;
    try {
        DateToJewish(v, y, m, d);
    } catch (const E_OutOfAlgorithmRange& e) {
        CheckMessage(e, {"Out of range of the algorithm"}, "DateToJewish(" + Show(v) + ")");
        return;
    } catch (const EConvertError& e) {
        CheckMessage(e, {"Invalid year", "Negative julian dates not supported"},
                     "DateToJewish(" + Show(v) + ")");
        return;
    } catch (const EInvalidOp&) {
        Check(!(std::fabs(v) < 4.6e18), "DateToJewish(" + Show(v) + ") raised EInvalidOp");
        return;
    }
    const TDateTime back = JewishToDate(y, m, d);
    Check(back == std::floor(v),
          "DateToJewish(" + Show(v) + ") = " + YMD(y, m, d) + " converts back to " + Show(back));
}

std::string Describe(const TChineseDate& c) {
    return std::to_string(c.Cycle) + "/" + std::to_string(c.YearOfCycle) + "/" +
           std::to_string(c.Month) + (c.LeapMonth ? "L" : "") + "/" + std::to_string(c.Day);
}

void CivilToChinese(FuzzInput& in) {
    TDateTime v = in.DateTime();
    if (in.Bool() && std::isfinite(v))
        v = std::fmod(v, 3650000.0);  // mostly inside the years 1..9999
    TChineseDate c;
    try {
        c = DateToChinese(v);
    } catch (const EConvertError& e) {
        CheckMessage(e, {"Invalid year", "Negative julian dates not supported"},
                     "DateToChinese(" + Show(v) + ")");
        return;
    } catch (const E_OutOfAlgorithmRange&) {
        return;
    } catch (const EInvalidOp&) {
        // Past the year 9999 the civil year of the conversion wraps modulo 65536, and such a
        // day reaches the astronomy, which refuses it (known: "Invalid year" is meant here).
        Check(!(v >= FirstReformedDay && v < LastReformedDay + 1),
              "DateToChinese(" + Show(v) + ") raised EInvalidOp");
        return;
    }
    const std::string call = "DateToChinese(" + Show(v) + ") = " + Describe(c);
    Check(v >= FirstReformedDay && v < LastReformedDay + 1,
          call + ": a day outside the years 1..9999");
    Check(c.YearOfCycle >= 1 && c.YearOfCycle <= 60 && c.Month >= 1 && c.Month <= 12 &&
              c.Day >= 1 && c.Day <= 30,
          call + ": a field out of range");
    TDateTime back;
    try {
        back = ChineseToDate(c);
    } catch (const EConvertError& e) {
        // Only at the ends of the supported range may the way back fail: at the very end it
        // needs a year too many, and before 0002-01-30 the Chinese year began in the year 1,
        // whose new year cannot be reckoned (the CLI's day records refuse those days).
        CheckMessage(e, {"Invalid year"}, call + ", back");
        Check(v > 2958000 || v < FirstRoundTripDay, call + ": does not convert back");
        return;
    }
    Check(back == std::floor(v), call + " converts back to " + Show(back));
}

void ChineseToCivil(FuzzInput& in) {
    TChineseDate c;
    c.Cycle = in.Byte() % 2 ? in.I32() : 60 + in.Byte() % 30;
    c.YearOfCycle = in.Byte() % 4 ? in.Byte() % 62 : in.I32();
    c.Month = in.Byte() % 4 ? in.Byte() % 14 : in.I32();
    c.LeapMonth = in.Bool();
    c.Day = in.Byte() % 4 ? in.Byte() % 32 : in.I32();
    TDateTime v;
    try {
        v = ChineseToDate(c);
    } catch (const EConvertError& e) {
        CheckMessage(e, {"Invalid chinese date", "Invalid year"},
                     "ChineseToDate(" + Describe(c) + ")");
        return;
    } catch (const E_OutOfAlgorithmRange&) {
        return;
    }
    const TChineseDate back = DateToChinese(v);
    Check(
        back.Cycle == c.Cycle && back.YearOfCycle == c.YearOfCycle && back.Month == c.Month &&
            back.LeapMonth == c.LeapMonth && back.Day == c.Day,
        "ChineseToDate(" + Describe(c) + ") = " + Show(v) + " converts back to " + Describe(back));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    try {
        // A Chinese conversion costs a thousand times more than the others: one input in
        // sixteen goes to each direction, so that a run still reaches a million inputs.
        switch (in.Byte() % 16) {
            case 0:
                CivilToChinese(in);
                break;
            case 1:
                ChineseToCivil(in);
                break;
            case 2:
            case 3:
            case 4:
            case 5:
                Reformed(in);
                break;
            case 6:
            case 7:
            case 8:
                Easter(in);
                break;
            case 9:
            case 10:
            case 11:
                JewishToCivil(in);
                break;
            default:
                CivilToJewish(in);
                break;
        }
    } catch (const Exception& e) {
        Fail(std::string("undocumented exception: ") + e.what());
    }
    return 0;
}
