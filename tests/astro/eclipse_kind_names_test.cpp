// The names of the eclipse kinds, from which the display texts are built.
#include <gtest/gtest.h>

#include "astro/eclipses.h"

namespace almanix {
namespace {

TEST(EclipseKindName, NamesAndTheirDisplayTexts) {
    const char* const expected[] = {"None",           "Partial", "Non Central", "Circular",
                                    "Circular Total", "Total",   "Half Shadow"};
    for (int k = ekNone; k <= ekHalfShadow; ++k) {
        const auto kind = static_cast<TEclipseKind>(k);
        EXPECT_STREQ(EclipseKindName(kind), expected[k]);
        EXPECT_EQ(std::string(EclipseKindText(kind)), std::string(" (") + expected[k] + ")");
    }
    // A value past the enumeration has neither.
    EXPECT_STREQ(EclipseKindName(static_cast<TEclipseKind>(ekHalfShadow + 1)), "");
    EXPECT_STREQ(EclipseKindText(static_cast<TEclipseKind>(ekHalfShadow + 1)), "");
}

}  // namespace
}  // namespace almanix
