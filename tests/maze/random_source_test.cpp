/*
 * Checks the xoshiro256** engine, its InRange mapping onto inclusive bounds, the process-wide
 * SystemRandom and the ScopedRandomSource substitution. Bounds tests include single-value ranges
 * at both ends of std::int64_t and the full 64-bit span. They run on a fixed-seed engine and on
 * the shared generator. Uniformity tests bucket 60000 seeded draws and compare Pearson's
 * chi-square against a per-case limit. The last tests install test sources from test_random.h and
 * check that draws reach them, and only them, while a scope lives.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "maze/random_source.h"
#include "maze/test_random.h"
#include "maze/xoshiro256.h"

namespace maze {

namespace {

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

// The published first outputs of xoshiro256** from the state {1, 2, 3, 4}.
TEST(Xoshiro256StarStar, MatchesTheReferenceOutputs) {
    Xoshiro256StarStar engine({1, 2, 3, 4});
    // Each Next call advances the state once, so four calls give the first four outputs in order.
    const std::array<std::uint64_t, 4> expected{11520, 0, 1509978240, 1215971899390074240};
    for (const std::uint64_t value : expected) {
        EXPECT_EQ(engine.Next(), value);
    }
}

TEST(Xoshiro256StarStar, EngineSeededByTheSystemDiffersFromRunToRun) {
    auto first = Xoshiro256StarStar::FromOperatingSystem();
    auto second = Xoshiro256StarStar::FromOperatingSystem();
    // Equal only if the system's entropy gave the same 256 bits twice.
    EXPECT_NE(first.Next(), second.Next());
}

struct Bounds {
    std::int64_t min;
    std::int64_t max;
    friend void PrintTo(const Bounds& bounds, std::ostream* out) {
        *out << bounds.min << ".." << bounds.max;
    }
};

class InRangeBounds : public ::testing::TestWithParam<Bounds> {};

// ASSERT stops at the first out-of-range draw, so a failing case reports one value rather than
// 2000.
TEST_P(InRangeBounds, EngineStaysWithinBothEnds) {
    const auto [min, max] = GetParam();
    auto engine = Xoshiro256StarStar::FromSeed(7);
    for (int draw = 0; draw < 2000; ++draw) {
        const std::int64_t value = engine.InRange(min, max);
        ASSERT_GE(value, min);
        ASSERT_LE(value, max);
    }
}

TEST_P(InRangeBounds, SharedGeneratorStaysWithinBothEnds) {
    const auto [min, max] = GetParam();
    for (int draw = 0; draw < 2000; ++draw) {
        const std::int64_t value = SystemRandom().InRange(min, max);
        ASSERT_GE(value, min);
        ASSERT_LE(value, max);
    }
}

// {kLowest, kHighest} is a span where max − min does not fit in std::int64_t. {0, 0} and the other
// equal pairs allow only one answer.
INSTANTIATE_TEST_SUITE_P(Ranges, InRangeBounds,
                         ::testing::Values(Bounds{0, 0}, Bounds{5, 5}, Bounds{-3, -3}, Bounds{0, 1},
                                           Bounds{0, 3}, Bounds{0, 199}, Bounds{-7, 7},
                                           Bounds{kLowest, kLowest}, Bounds{kHighest, kHighest},
                                           Bounds{kHighest - 1, kHighest},
                                           Bounds{kLowest, kLowest + 2}, Bounds{kLowest, -1},
                                           Bounds{0, kHighest}, Bounds{kLowest, kHighest}));

// Over 300 draws from 0..2, both ends must appear. This catches a mapping that leaves out min or
// max.
TEST(InRange, BothEndsAreReached) {
    auto engine = Xoshiro256StarStar::FromSeed(11);
    std::array<int, 3> seen{};
    for (int draw = 0; draw < 300; ++draw) {
        ++seen[engine.InRange(0, 2)];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[2], 0);
}

// Pearson's chi-square of counts against equal expectations.
double ChiSquare(const std::vector<std::int64_t>& counts, std::int64_t draws) {
    // The expected count per bucket is draws over buckets, e.g. 60000 / 4 = 15000 for Direction.
    const double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
    double sum = 0;
    for (const std::int64_t count : counts) {
        const double difference = static_cast<double>(count) - expected;
        sum += difference * difference / expected;
    }
    return sum;
}

struct UniformityCase {
    const char* name;
    std::int64_t min;
    std::int64_t max;
    std::int64_t buckets;
    // The bucket of a draw, from 0 to buckets − 1.
    std::int64_t (*bucket)(std::int64_t value, std::int64_t min);
    double limit;  // far beyond chance for a fair source, far below for a biased one
    friend void PrintTo(const UniformityCase& test, std::ostream* out) { *out << test.name; }
};

// For small spans the offset from min is the bucket, e.g. Seven, −3..3: value 3 → bucket 6.
std::int64_t ValueBucket(std::int64_t value, std::int64_t min) {
    return value - min;
}

// Offsets from min of 3 · 2^62 values fall in thirds; taking the raw 64 bits
// modulo the span would put half of all draws in the lowest third.
std::int64_t ThirdOfSpan(std::int64_t value, std::int64_t min) {
    // Unsigned subtraction wraps, so the offset is exact even when value − min overflows signed
    // arithmetic. For example, kLowest + 2^62 gives offset 2^62 → bucket 1, and the largest
    // offset, 3 · 2^62 − 1, gives bucket 2.
    const std::uint64_t offset =
        static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(offset / (std::uint64_t{1} << 62));
}

// The same span by offset modulo 3; a multiply-shift without its rejection
// step would give residue 0 to half of all draws.
std::int64_t ResidueOfOffset(std::int64_t value, std::int64_t min) {
    const std::uint64_t offset =
        static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(offset % 3);
}

class InRangeUniformity : public ::testing::TestWithParam<UniformityCase> {};

TEST_P(InRangeUniformity, SpreadsDrawsEvenly) {
    const UniformityCase& test = GetParam();
    // A fixed seed makes the counts, and so the chi-square, the same on every run.
    auto engine = Xoshiro256StarStar::FromSeed(20240601);
    constexpr std::int64_t kDraws = 60000;
    std::vector<std::int64_t> counts(test.buckets, 0);
    for (std::int64_t draw = 0; draw < kDraws; ++draw) {
        ++counts[test.bucket(engine.InRange(test.min, test.max), test.min)];
    }
    EXPECT_LT(ChiSquare(counts, kDraws), test.limit);
}

// kLowest + 3 · 2^62 − 1: a span of three quarters of all 64-bit values.
constexpr std::int64_t kThreeQuartersSpanMax = (std::int64_t{1} << 62) - 1;

INSTANTIATE_TEST_SUITE_P(
    Ranges, InRangeUniformity,
    ::testing::Values(
        UniformityCase{"Direction", 0, 3, 4, ValueBucket, 30.0},
        UniformityCase{"Ten", 0, 9, 10, ValueBucket, 45.0},
        UniformityCase{"Seven", -3, 3, 7, ValueBucket, 40.0},
        UniformityCase{"WideThirds", kLowest, kThreeQuartersSpanMax, 3, ThirdOfSpan, 30.0},
        UniformityCase{"WideResidues", kLowest, kThreeQuartersSpanMax, 3, ResidueOfOffset, 30.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Both calls must return the same address, so every caller draws from one shared object.
TEST(SystemRandom, IsOneObjectForTheWholeProcess) {
    EXPECT_EQ(&SystemRandom(), &SystemRandom());
}

// While the scope lives, the substitute answers max. The DrawCount of 2 shows the two later draws
// went to the shared engine instead.
TEST(ScopedRandomSource, RoutesEveryDrawToTheSubstituteUntilTheScopeEnds) {
    AlwaysMaxRandom substitute;
    {
        const ScopedRandomSource scope(substitute);
        EXPECT_EQ(SystemRandom().InRange(0, 1000000), 1000000);
        EXPECT_EQ(SystemRandom().InRange(-5, 0), 0);
    }
    // Back on the shared engine: a million-wide draw is never the maximum twice.
    const bool bothMax = SystemRandom().InRange(0, 1000000) == 1000000 &&
                         SystemRandom().InRange(0, 1000000) == 1000000;
    EXPECT_FALSE(bothMax);
    EXPECT_EQ(substitute.DrawCount(), 2);
}

// Scopes stack: leaving the inner one restores the outer substitute, not the shared engine, so
// 3..9 answers 9 inside and 3 after.
TEST(ScopedRandomSource, NestedScopesRestoreTheOuterSubstitute) {
    AlwaysMinRandom outer;
    AlwaysMaxRandom inner;
    const ScopedRandomSource outerScope(outer);
    {
        const ScopedRandomSource innerScope(inner);
        EXPECT_EQ(SystemRandom().InRange(3, 9), 9);
    }
    EXPECT_EQ(SystemRandom().InRange(3, 9), 3);
    EXPECT_EQ(inner.DrawCount(), 1);
    EXPECT_EQ(outer.DrawCount(), 1);
}

// Each record holds min, max and the value answered, in call order. Exhausted holds once all three
// scripted values are used.
TEST(ScriptedRandom, RecordsTheBoundsAndAnswersOfEveryDraw) {
    SequenceRandom source({4, 0, 2});
    const ScopedRandomSource scope(source);
    SystemRandom().InRange(0, 4);
    SystemRandom().InRange(0, 0);
    SystemRandom().InRange(1, 3);
    const std::vector<ScriptedRandom::Draw> expected{{0, 4, 4}, {0, 0, 0}, {1, 3, 2}};
    EXPECT_EQ(source.Draws(), expected);
    EXPECT_TRUE(source.Exhausted());
}

}  // namespace

}  // namespace maze
