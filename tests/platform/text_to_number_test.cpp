/*
 * Checks Val, which reads the number at the start of a text after leading spaces, and gives 0 when
 * no number starts there.
 */
#include <gtest/gtest.h>

#include "platform/text_to_number.h"

namespace platform {

namespace {

TEST(Val, ReadsTheLeadingNumberOfAText) {
    struct Case {
        const char* text;
        double expected;
    };
    // An exponent counts only with digits after it, and a second point or a comma ends the number.
    const Case cases[] = {
        {"40", 40.0},   {"007", 7.0},   {"12.7", 12.7},     {"", 0.0},      {"abc", 0.0},
        {"-", 0.0},     {".", 0.0},     {"-5", -5.0},       {"+8", 8.0},    {".5", 0.5},
        {"3.", 3.0},    {"  25", 25.0}, {"40 cells", 40.0}, {"12a7", 12.0}, {"1.2.3", 1.2},
        {"2e2", 200.0}, {"2e", 2.0},    {"2e+", 2.0},       {"1,000", 1.0}, {"x12", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected);
    }
}

}  // namespace

}  // namespace platform
