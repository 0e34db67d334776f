/*
 * Exercises FrontierList through its public calls only: Append adds a cell index below the
 * capacity given to the constructor, TakeAt removes and returns the cell at a position while the
 * cells left keep their order, and Contains and Size report membership and count. The first three
 * tests fix small cases by hand, including the exceptions for a duplicate cell, a cell at or past
 * capacity and a position outside the list. The parameterised test compares long random runs
 * against a std::vector that erases in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "maze/frontier_list.h"
#include "maze/xoshiro256.h"

namespace maze {

namespace {

TEST(FrontierList, TakingFromTheMiddleKeepsTheOrderOfTheRest) {
    FrontierList list(10);
    for (const std::int64_t cell : {7, 3, 9, 0, 5}) {
        list.Append(cell);
    }
    // Taking 9 from position 2 leaves 7, 3, 0, 5, so position 0 then holds 7: positions always
    // count over what is left.
    EXPECT_EQ(list.TakeAt(2), 9);
    EXPECT_EQ(list.TakeAt(0), 7);
    // A cell that was taken may be appended again, and it goes to the back.
    list.Append(9);
    // Now 3, 0, 5, 9.
    EXPECT_EQ(list.TakeAt(3), 9);
    EXPECT_EQ(list.TakeAt(1), 0);
    EXPECT_EQ(list.TakeAt(1), 5);
    EXPECT_EQ(list.TakeAt(0), 3);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(FrontierList, KnowsWhichCellsAreListed) {
    FrontierList list(4);
    list.Append(2);
    list.Append(1);
    EXPECT_TRUE(list.Contains(2));
    EXPECT_TRUE(list.Contains(1));
    EXPECT_FALSE(list.Contains(0));
    // Taking position 0 removes cell 2, and its membership goes with it, so Contains and Size stay
    // in step with the order.
    list.TakeAt(0);
    EXPECT_FALSE(list.Contains(2));
    EXPECT_EQ(list.Size(), 1);
}

TEST(FrontierList, RejectsDuplicatesAndPositionsOutsideTheList) {
    FrontierList list(4);
    list.Append(3);
    // A cell already listed throws logic_error; cell 4 equals the capacity and is out of range, as
    // are position 1 past the last and negative positions; no failed call changes the size.
    EXPECT_THROW(list.Append(3), std::logic_error);
    EXPECT_THROW(list.Append(4), std::out_of_range);
    EXPECT_THROW(list.TakeAt(1), std::out_of_range);
    EXPECT_THROW(list.TakeAt(-1), std::out_of_range);
    EXPECT_EQ(list.Size(), 1);
}

// Random appends and removals, checked step by step against a plain array
// that closes each gap by moving the cells behind it. Many removals between
// appends make the list repack its slots over and over.
class FrontierListAgainstArray : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(FrontierListAgainstArray, AgreesOnEveryRemovedCell) {
    const std::int64_t cellCount = GetParam();
    auto random = Xoshiro256StarStar::FromSeed(static_cast<std::uint64_t>(cellCount));
    FrontierList list(cellCount);
    std::vector<std::int64_t> reference;
    for (int step = 0; step < 20000; ++step) {
        // InRange(0, 2) yields one of three values, so two steps in three append and one removes.
        const bool append = random.InRange(0, 2) != 0;  // grow more often than shrink
        if (append) {
            const std::int64_t cell = random.InRange(0, cellCount - 1);
            // A cell already in the reference is only checked with Contains, and the step skips
            // the size check, since appending it again would throw.
            if (std::find(reference.begin(), reference.end(), cell) != reference.end()) {
                ASSERT_TRUE(list.Contains(cell));
                continue;
            }
            ASSERT_FALSE(list.Contains(cell));
            list.Append(cell);
            reference.push_back(cell);
        } else if (!reference.empty()) {
            // The position covers the whole current list, so removals at the front, the back and
            // the middle are all drawn.
            const std::int64_t position = random.InRange(0, std::ssize(reference) - 1);
            ASSERT_EQ(list.TakeAt(position), reference[position]) << "step " << step;
            reference.erase(reference.begin() + position);
        }
        ASSERT_EQ(list.Size(), std::ssize(reference));
    }
}

// Each count also seeds its own run; 1 and 3 keep the list nearly full, 64 and 65 sit either side
// of a power of two, and 5000 makes most appends new cells.
INSTANTIATE_TEST_SUITE_P(CellCounts, FrontierListAgainstArray,
                         ::testing::Values(1, 3, 64, 65, 200, 5000));

}  // namespace

}  // namespace maze
