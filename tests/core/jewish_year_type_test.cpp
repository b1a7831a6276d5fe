// Year types of the Jewish calendar: the six lengths, and a length that is none of them.
#include <gtest/gtest.h>

#include <string>

#include "calendar/jewish.h"
#include "rtl/exceptions.h"

namespace almanix {
namespace {

TEST(JewishYearType, EachLengthHasItsType) {
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(detail::YearTypeOfLength(JewishYearLengths[static_cast<std::size_t>(type)]),
                  type);
}

TEST(JewishYearType, AnImpossibleLengthRaises) {
    for (const std::int64_t days : {0, 352, 356, 382, 386, 365}) {
        try {
            detail::YearTypeOfLength(days);
            ADD_FAILURE() << days << " days gave a year type";
        } catch (const E_OutOfAlgorithmRange& e) {
            EXPECT_EQ(std::string(e.what()), "Out of range of the algorithm") << days;
        }
    }
}

}  // namespace
}  // namespace almanix
