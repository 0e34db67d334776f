#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <ostream>
#include <vector>

#include "maze/union_find.h"

namespace maze {

namespace {

using Parents = std::vector<std::int64_t>;

struct FindCase {
    const char* name;
    Parents parent;
    std::int64_t cell;
    std::int64_t root;
    Parents after;
    friend void PrintTo(const FindCase& test, std::ostream* out) { *out << test.name; }
};

class FindTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTest, ReturnsTheRootAndHangsTheWalkedPathUnderIt) {
    const FindCase& test = GetParam();
    Parents parent = test.parent;
    EXPECT_EQ(Find(parent, test.cell), test.root);
    EXPECT_EQ(parent, test.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindTest,
    ::testing::Values(FindCase{"RootIsItsOwnRoot", {0, 0, 2}, 2, 2, {0, 0, 2}},
                      // 4 → 3 → 2 → 1 → 0: every cell of the chain ends up on the root.
                      FindCase{"ChainIsFlattened", {0, 0, 1, 2, 3, 5}, 4, 0, {0, 0, 0, 0, 0, 5}},
                      // 4 → 3 → 1 → 0; 2 hangs off 1 and is not on the path, so it stays.
                      FindCase{"OnlyThePathChanges", {0, 0, 1, 1, 3}, 4, 0, {0, 0, 1, 0, 0}},
                      // The root need not be the smallest index.
                      FindCase{"RootAnywhere", {1, 3, 2, 3}, 0, 3, {3, 3, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnionCase {
    const char* name;
    Parents parent;
    std::int64_t a;
    std::int64_t b;
    Parents after;
    friend void PrintTo(const UnionCase& test, std::ostream* out) { *out << test.name; }
};

class UnionTest : public ::testing::TestWithParam<UnionCase> {};

TEST_P(UnionTest, HangsTheRootOfTheFirstUnderTheRootOfTheSecond) {
    const UnionCase& test = GetParam();
    Parents parent = test.parent;
    Union(parent, test.a, test.b);
    EXPECT_EQ(parent, test.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnionTest,
    ::testing::Values(UnionCase{"TwoSingletons", {0, 1, 2}, 0, 1, {1, 1, 2}},
                      UnionCase{"OrderMatters", {0, 1, 2}, 1, 0, {0, 0, 2}},
                      // Sets {0, 1} (root 0) and {2, 3} (root 3): no rank, so the bigger or
                      // older set is hung all the same.
                      UnionCase{"RootUnderRoot", {0, 0, 3, 3}, 1, 2, {3, 0, 3, 3}},
                      // Both Finds compress: 2 → 1 → 0 and 5 → 4 → 3, then 0 goes under 3.
                      UnionCase{
                          "PathsCompressedFirst", {0, 0, 1, 3, 3, 4}, 2, 5, {3, 0, 0, 3, 3, 3}},
                      // Already one set: only the compression of the two paths remains.
                      UnionCase{"SameSetJoinsNothing", {0, 0, 1, 2}, 3, 2, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnionFind, AnsweringConnectivityAfterManyUnions) {
    // Join even cells into one set and odd cells into another.
    Parents parent(20);
    std::iota(parent.begin(), parent.end(), std::int64_t{0});
    for (std::int64_t cell = 2; cell < 20; ++cell) {
        Union(parent, cell, cell - 2);
    }
    for (std::int64_t cell = 0; cell < 20; ++cell) {
        EXPECT_EQ(Find(parent, cell), Find(parent, cell % 2)) << cell;
    }
    EXPECT_NE(Find(parent, 0), Find(parent, 1));
}

}  // namespace

}  // namespace maze
