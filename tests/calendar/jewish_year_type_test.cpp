// Year types of the Jewish calendar: the six lengths, and a length that is none of them.
#include <gtest/gtest.h>

#include "calendar/jewish.h"
#include "rtl/exceptions.h"
#include "tests/support/raises.h"

namespace almanix {
namespace {

TEST(JewishYearType, EachLengthHasItsType) {
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(detail::YearTypeOfLength(JewishYearLengths[static_cast<std::size_t>(type)]),
                  type);
}

TEST(JewishYearType, AnImpossibleLengthRaises) {
    for (const std::int64_t days : {0, 352, 356, 382, 386, 365})
        testing_support::ExpectRaises<E_OutOfAlgorithmRange>(
            [&] { detail::YearTypeOfLength(days); }, "Out of range of the algorithm");
}

}  // namespace
}  // namespace almanix
