/*
 * Checks the text form of numbers in both directions. Float writes a value with as few digits as
 * will read back to the same float, and ParseFloat and ParseInt accept a word only if the whole of
 * it is a number in range. The two float functions are tested together, because text written by
 * one has to restore the exact value through the other.
 */
#include "app/driver/DriverText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rw {
namespace {

TEST(DriverTextTest, FloatsUseTheShortestFormThatReadsBack) {
    EXPECT_EQ(DriverText::Float(0.3f), "0.3");
    EXPECT_EQ(DriverText::Float(0.5f), "0.5");
    EXPECT_EQ(DriverText::Float(1.0f), "1");
    EXPECT_EQ(DriverText::Float(-2.25f), "-2.25");
    EXPECT_EQ(DriverText::Float(1.0f / 3.0f), "0.33333334");
}

TEST(DriverTextTest, EveryFiniteFloatRoundTripsBitForBit) {
    // A spread of bit patterns across every exponent, both signs, subnormals included.
    for (uint32_t bits = 0; bits < 0xFFFFFFFFu - 40503u; bits += 40503u) {
        float f = std::bit_cast<float>(bits);
        // Infinities and NaNs are skipped because ParseFloat refuses them.
        if (!std::isfinite(f)) continue;
        auto back = DriverText::ParseFloat(DriverText::Float(f));
        ASSERT_TRUE(back.has_value()) << DriverText::Float(f);
        // Comparing bits is stricter than comparing floats, where -0 equals 0.
        ASSERT_EQ(std::bit_cast<uint32_t>(*back), bits) << DriverText::Float(f);
    }
}

// An empty value means that the text must be refused.
struct IntCase {
    const char* text;
    std::optional<int> value;
};

class DriverTextIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(DriverTextIntTest, ParsesTheWholeWordOnly) { EXPECT_EQ(DriverText::ParseInt(GetParam().text), GetParam().value); }

// The limits of int are accepted and 2147483648, one past the top, is refused, not clamped.
// Leading blanks, a plus sign and trailing characters are refused too.
INSTANTIATE_TEST_SUITE_P(Words, DriverTextIntTest,
                         testing::Values(IntCase{"5", 5}, IntCase{"-7", -7}, IntCase{"0", 0},
                                         IntCase{"2147483647", std::numeric_limits<int>::max()},
                                         IntCase{"-2147483648", std::numeric_limits<int>::min()},
                                         IntCase{"2147483648", std::nullopt}, IntCase{"5x", std::nullopt},
                                         IntCase{"", std::nullopt}, IntCase{" 5", std::nullopt},
                                         IntCase{"+5", std::nullopt}, IntCase{"1.5", std::nullopt},
                                         IntCase{"0x10", std::nullopt}));

TEST(DriverTextTest, FloatWordsMustBeFiniteAndWhole) {
    EXPECT_EQ(DriverText::ParseFloat("0.25"), 0.25f);
    EXPECT_EQ(DriverText::ParseFloat("-1e-3"), -1e-3f);
    EXPECT_EQ(DriverText::ParseFloat("7"), 7.0f);
    // 1e40 is well formed but beyond the largest float, about 3.4e38.
    for (const char* bad : {"inf", "-inf", "nan", "1e40", "0.5f", "", "1,5", ".", "1e"})
        EXPECT_FALSE(DriverText::ParseFloat(bad).has_value()) << bad;
}

}  // namespace
}  // namespace rw
