#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "maze/wide_multiply.h"
#include "maze/xoshiro256.h"

namespace maze {

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

struct ProductCase {
    std::uint64_t a;
    std::uint64_t b;
    WideProduct expected;
    friend void PrintTo(const ProductCase& test, std::ostream* out) {
        *out << std::hex << "0x" << test.a << " * 0x" << test.b;
    }
};

class WideMultiplyExact : public ::testing::TestWithParam<ProductCase> {};

// Expected halves worked out with arbitrary-precision integers.
TEST_P(WideMultiplyExact, BothBuildsGiveTheFullProduct) {
    const auto [a, b, expected] = GetParam();
    EXPECT_EQ(WideMultiplyPortable(a, b), expected);
    EXPECT_EQ(WideMultiplyPortable(b, a), expected);
    EXPECT_EQ(WideMultiply(a, b), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Products, WideMultiplyExact,
    ::testing::Values(
        ProductCase{0, 0, {0, 0}}, ProductCase{0, kMax, {0, 0}}, ProductCase{1, kMax, {0, kMax}},
        ProductCase{kMax, kMax, {0xfffffffffffffffe, 1}},
        ProductCase{0x100000000, 0x100000000, {1, 0}}, ProductCase{0x8000000000000000, 2, {1, 0}},
        ProductCase{0x8000000000000000, 0x8000000000000000, {0x4000000000000000, 0}},
        ProductCase{0xffffffff, 0x100000001, {0, kMax}},
        ProductCase{kMax, 0xffffffff, {0xfffffffe, 0xffffffff00000001}},
        ProductCase{
            0x9e3779b97f4a7c15, 0xbf58476d1ce4e5b9, {0x7641f3080ff92329, 0xd67411c46c86742d}},
        ProductCase{0x94d049bb133111eb, 0x3039, {0x1c08, 0x30337e4079490d53}},
        ProductCase{0xffffffff00000001, 0xfffffffeffffffff, {0xfffffffe00000000, kMax}}));

struct DrawCase {
    std::uint64_t seed;
    std::uint64_t bound;
    std::vector<std::uint64_t> draws;  // the first draws below the bound
    std::uint64_t nextAfter;           // the engine's raw output after them
    friend void PrintTo(const DrawCase& test, std::ostream* out) {
        *out << "seed " << test.seed << ", below " << test.bound;
    }
};

class BoundedDrawReference : public ::testing::TestWithParam<DrawCase> {};

// Expected draws worked out with arbitrary-precision integers. A bound of
// 3 · 2^62 rejects a quarter of its products, so one more raw output is
// used up there; the value after the draws proves the same count was taken.
TEST_P(BoundedDrawReference, BothMultipliesGiveTheReferenceDraws) {
    const DrawCase& test = GetParam();
    auto production = Xoshiro256StarStar::FromSeed(test.seed);
    auto portable = Xoshiro256StarStar::FromSeed(test.seed);
    for (const std::uint64_t expected : test.draws) {
        EXPECT_EQ(production.Below(test.bound), expected);
        EXPECT_EQ(portable.Below<WideMultiplyPortable>(test.bound), expected);
    }
    EXPECT_EQ(production.Next(), test.nextAfter);
    EXPECT_EQ(portable.Next(), test.nextAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, BoundedDrawReference,
    ::testing::Values(DrawCase{7, 4, {2, 1, 3, 3, 3, 3}, 1120678062349637716},
                      DrawCase{7, 200, {140, 55, 167, 196, 198, 174}, 1120678062349637716},
                      DrawCase{7,
                               0xc000000000000000,
                               {9692516303121356995u, 3856539442751087005u, 11616294679869479728u,
                                12074878111676180790u, 2100384658694504714u, 7489852155027228977u},
                               13500401043614375896u},
                      DrawCase{
                          7,
                          kMax,
                          {12923355070828475993u, 5142052590334782673u, 15488392906492639637u,
                           18098058644649177663u, 18278145976438096663u, 16099837482234907720u},
                          1120678062349637716}));

// Where the compiler has its own 128-bit product, the portable one is held
// to it over many more values.
#ifdef __SIZEOF_INT128__

// Zero, one, the largest value, every power of two and its neighbours, and
// values whose 32-bit halves are all ones or carry into each other.
std::vector<std::uint64_t> EdgeValues() {
    std::vector<std::uint64_t> values{0,
                                      1,
                                      kMax,
                                      kMax - 1,
                                      0xffffffff,
                                      0x100000001,
                                      0xffffffff00000000,
                                      0x00000000ffffffff,
                                      0x5555555555555555,
                                      0xaaaaaaaaaaaaaaaa,
                                      0x9e3779b97f4a7c15};
    for (int bit = 1; bit < 64; ++bit) {
        const std::uint64_t power = std::uint64_t{1} << bit;
        values.insert(values.end(), {power - 1, power, power + 1});
    }
    return values;
}

TEST(WideMultiplyPortable, AgreesWithTheBuiltInProduct) {
    const std::vector<std::uint64_t> edges = EdgeValues();
    for (const std::uint64_t a : edges) {
        for (const std::uint64_t b : edges) {
            ASSERT_EQ(WideMultiplyPortable(a, b), WideMultiplyBuiltIn(a, b))
                << std::hex << "0x" << a << " * 0x" << b;
        }
    }
    auto engine = Xoshiro256StarStar::FromSeed(42);
    for (int pair = 0; pair < 100000; ++pair) {
        const std::uint64_t a = engine.Next();
        const std::uint64_t b = engine.Next() >> (pair % 64);  // small bounds as well as wide
        ASSERT_EQ(WideMultiplyPortable(a, b), WideMultiplyBuiltIn(a, b))
            << std::hex << "0x" << a << " * 0x" << b;
    }
}

// Long runs over many bounds, above all the wide ones whose products are
// often rejected: every draw and the number of raw outputs used match.
TEST(BoundedDraw, PortableMultiplyDrawsLikeTheBuiltIn) {
    std::vector<std::uint64_t> bounds = EdgeValues();
    bounds.erase(bounds.begin());  // a bound of zero has no draws
    bounds.insert(bounds.end(), {3, 7, 200, 40000, 0xc000000000000000, 0x8000000000000001});
    for (const std::uint64_t bound : bounds) {
        auto builtIn = Xoshiro256StarStar::FromSeed(bound);
        auto portable = Xoshiro256StarStar::FromSeed(bound);
        for (int draw = 0; draw < 2000; ++draw) {
            ASSERT_EQ(portable.Below<WideMultiplyPortable>(bound),
                      builtIn.Below<WideMultiplyBuiltIn>(bound))
                << "bound " << bound << ", draw " << draw;
        }
        ASSERT_EQ(portable.Next(), builtIn.Next()) << "bound " << bound;
    }
}

#endif

}  // namespace

}  // namespace maze
