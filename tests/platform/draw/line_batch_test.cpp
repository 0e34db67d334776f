/*
 * Checks LineBatch, which collects line pieces and hands them back with touching or overlapping
 * collinear pieces joined into one line that runs from low to high coordinates. The joined pieces
 * must lie on the same horizontal or vertical line. Each test adds pieces with Add and then drains
 * the batch with TakeMerged. TakeMerged's callback may receive the result in several spans, so the
 * helpers gather those spans and sort them before comparing. The cases cover exact joins, gaps,
 * reversed and unordered input, non-finite and diagonal lines, a closed grid, a randomised check
 * against a unit-by-unit union, and the emptying of the batch by each take.
 */
#include "platform/draw/line_batch.h"

#include <gtest/gtest.h>

#include "support/platform/qt_printers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <tuple>
#include <vector>

namespace platform {

namespace {

using Lines = std::vector<QLineF>;

// Orders lines lexicographically by x1, y1, x2, y2, so two results can be compared whatever order
// TakeMerged produced them in; the copy taken by value is sorted and returned.
Lines Sorted(Lines lines) {
    std::sort(lines.begin(), lines.end(), [](const QLineF& a, const QLineF& b) {
        return std::tuple(a.x1(), a.y1(), a.x2(), a.y2()) <
               std::tuple(b.x1(), b.y1(), b.x2(), b.y2());
    });
    return lines;
}

// The merged lines all at once.
Lines TakeMerged(LineBatch& batch) {
    Lines all;
    // The callback can run more than once, each time with one span, so every span is appended
    // rather than assigned.
    batch.TakeMerged(
        [&](std::span<const QLineF> part) { all.insert(all.end(), part.begin(), part.end()); });
    return all;
}

// Feeds the pieces in the given order, which the cases use to test out-of-order and reversed
// input, and returns the joined result sorted.
Lines Merge(const Lines& lines) {
    LineBatch batch;
    for (const QLineF& line : lines) batch.Add(line);
    return Sorted(TakeMerged(batch));
}

// name becomes the gtest test-name suffix, so it holds only letters, digits and underscores;
// expected is sorted before the comparison, so its order is free.
struct MergeCase {
    const char* name;
    Lines added;
    Lines expected;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class LineBatchMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(LineBatchMerge, JoinsOnlyTouchingOrOverlappingCollinearPieces) {
    EXPECT_EQ(Merge(GetParam().added), Sorted(GetParam().expected));
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The expected results show the rules. Pieces join only when they lie on the same horizontal or
// vertical line and share at least one point, so 0–10 and 11–20 stay apart while 0–10 and 10–20
// become 0–20. A horizontal and a vertical piece meeting at a corner stay two lines. A reversed
// piece such as 20→10 comes out as 10→20. Diagonals and zero-length points, even duplicated, pass
// unchanged. The same joins hold for fractional, negative and very large coordinates such as 1e12,
// for pieces meeting at 64, and for the gap between 128 and 129.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBatchMerge,
    testing::Values(
        MergeCase{"touching_horizontal", {{0, 5, 10, 5}, {10, 5, 20, 5}}, {{0, 5, 20, 5}}},
        MergeCase{"touching_vertical", {{3, 0, 3, 4}, {3, 4, 3, 9}}, {{3, 0, 3, 9}}},
        MergeCase{"the_same_wall_twice", {{0, 5, 10, 5}, {0, 5, 10, 5}}, {{0, 5, 10, 5}}},
        MergeCase{"overlapping", {{0, 5, 10, 5}, {6, 5, 14, 5}}, {{0, 5, 14, 5}}},
        MergeCase{"contained", {{0, 5, 10, 5}, {2, 5, 4, 5}}, {{0, 5, 10, 5}}},
        MergeCase{"gap_of_one_unit_stays_apart",
                  {{0, 5, 10, 5}, {11, 5, 20, 5}},
                  {{0, 5, 10, 5}, {11, 5, 20, 5}}},
        MergeCase{"parallel_lines_stay_apart",
                  {{0, 5, 10, 5}, {10, 6, 20, 6}},
                  {{0, 5, 10, 5}, {10, 6, 20, 6}}},
        MergeCase{"horizontal_and_vertical_through_one_point",
                  {{0, 5, 10, 5}, {10, 5, 10, 15}},
                  {{0, 5, 10, 5}, {10, 5, 10, 15}}},
        MergeCase{"reversed_pieces_run_low_to_high",
                  {{20, 5, 10, 5}, {10, 5, 0, 5}, {7, 9, 7, 1}},
                  {{0, 5, 20, 5}, {7, 1, 7, 9}}},
        MergeCase{"out_of_order_pieces",
                  {{30, 2, 40, 2}, {0, 2, 10, 2}, {20, 2, 30, 2}, {10, 2, 20, 2}},
                  {{0, 2, 40, 2}}},
        MergeCase{
            "bridge_between_two_runs", {{0, 2, 2, 2}, {5, 2, 7, 2}, {2, 2, 5, 2}}, {{0, 2, 7, 2}}},
        MergeCase{"piece_reaching_back_over_the_run",
                  {{4, 2, 6, 2}, {1, 2, 5, 2}, {0, 2, 1, 2}},
                  {{0, 2, 6, 2}}},
        MergeCase{"whole_and_fractional_pieces_on_one_line",
                  {{0, 3, 2, 3}, {2, 3, 2.5, 3}, {2.5, 3, 4, 3}, {9, 3, 8.5, 3}},
                  {{0, 3, 4, 3}, {8.5, 3, 9, 3}}},
        MergeCase{"negative_coordinates",
                  {{-4, -1, -4, -3}, {-4, -3, -4, -6}, {-9, -2, -7, -2}, {-7, -2, 1, -2}},
                  {{-4, -6, -4, -1}, {-9, -2, 1, -2}}},
        MergeCase{"large_coordinates",
                  {{70000, 1, 70003, 1},
                   {70003, 1, 70005, 1},
                   {1, 65535, 1, 65536},
                   {1, 65536, 1, 65540},
                   {1e12, 2, 1e12, 3},
                   {1e12, 3, 1e12, 4}},
                  {{70000, 1, 70005, 1}, {1, 65535, 1, 65540}, {1e12, 2, 1e12, 4}}},
        MergeCase{"pieces_across_many_words_of_units",
                  {{5, 7, 200, 7},
                   {130, 7, 300, 7},
                   {63, 8, 64, 8},
                   {64, 8, 65, 8},
                   {127, 9, 128, 9},
                   {129, 9, 192, 9}},
                  {{5, 7, 300, 7}, {63, 8, 65, 8}, {127, 9, 128, 9}, {129, 9, 192, 9}}},
        MergeCase{"fractional_coordinates",
                  {{0.5, 2.25, 1.75, 2.25}, {1.75, 2.25, 3.5, 2.25}},
                  {{0.5, 2.25, 3.5, 2.25}}},
        MergeCase{
            "negative_zero_is_zero", {{-5, -0.0, 0, -0.0}, {0, 0.0, 5, 0.0}}, {{-5, 0, 5, 0}}},
        MergeCase{"diagonals_and_points_pass_unchanged",
                  {{0, 0, 10, 10}, {10, 10, 20, 20}, {4, 4, 4, 4}, {4, 4, 4, 4}, {0, 0, 10, 0}},
                  {{0, 0, 10, 10}, {10, 10, 20, 20}, {4, 4, 4, 4}, {4, 4, 4, 4}, {0, 0, 10, 0}}}),
    [](const testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

// Pieces with a NaN or infinite coordinate are expected to pass through as they are. This holds
// even where they share an endpoint with each other, as the two NaN pieces do at x 5. It also
// holds where one overlaps a finite piece on the same line, as 0 to infinity does over 0 to 5 at y
// 1.
TEST(LineBatch, LinesThatAreNotFinitePassUnchanged) {
    const double infinity = std::numeric_limits<double>::infinity();
    LineBatch batch;
    batch.Add({0, kNaN, 5, kNaN});
    batch.Add({5, kNaN, 9, kNaN});
    batch.Add({0, 1, infinity, 1});
    batch.Add({0, 1, 5, 1});
    const Lines merged = TakeMerged(batch);
    // The result is indexed without sorting, so this expects the three non-finite pieces first, in
    // the order added, followed by the finite line, which has nothing to join with.
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0].x2(), 5);
    EXPECT_EQ(merged[1].x1(), 5);
    EXPECT_TRUE(std::isnan(merged[1].y1()));
    EXPECT_EQ(merged[2].x2(), infinity);
    EXPECT_EQ(merged[3], QLineF(0, 1, 5, 1));
}

// The walls of a grid of cells, every inner wall from both sides, as a maze
// with no openings draws them: one line per side of the grid remains.
TEST(LineBatch, ClosedGridJoinsIntoOneLinePerGridLine) {
    // With 7 columns and 5 rows of 3-unit cells starting at (11, 4), the grid spans x 11 to 32 and
    // y 4 to 19; each cell adds its four walls, so every inner wall arrives twice, once from each
    // neighbour.
    LineBatch batch;
    const int columns = 7;
    const int rows = 5;
    const double cell = 3;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const double x0 = 11 + x * cell;
            const double y0 = 4 + y * cell;
            batch.Add({x0, y0, x0 + cell, y0});
            batch.Add({x0 + cell, y0, x0 + cell, y0 + cell});
            batch.Add({x0, y0 + cell, x0 + cell, y0 + cell});
            batch.Add({x0, y0, x0, y0 + cell});
        }
    }
    // Expected: 6 horizontal lines (rows + 1) from x 11 to 32 and 8 vertical lines (columns + 1)
    // from y 4 to 19, 14 in all.
    Lines expected;
    for (int y = 0; y <= rows; ++y)
        expected.push_back({11, 4 + y * cell, 11 + columns * cell, 4 + y * cell});
    for (int x = 0; x <= columns; ++x)
        expected.push_back({11 + x * cell, 4, 11 + x * cell, 4 + rows * cell});
    EXPECT_EQ(Sorted(TakeMerged(batch)), Sorted(expected));
}

// Random pieces on a few grid lines against the union worked out unit by unit;
// at a unit of a half the pieces don't lie between whole numbers.
class LineBatchRandom : public testing::TestWithParam<double> {};

// Each round adds 30 random pieces spread over 2 orientations × 4 grid lines, with endpoints on
// unit steps 0 to 40. It records on the side which unit intervals and which unit points those
// pieces cover. Then it decodes every joined line back into units and checks three things: the
// joined lines cover the same intervals and points, they don't overlap each other, and there is
// one line per unbroken stretch.
TEST_P(LineBatchRandom, JoinedLinesCoverExactlyThePiecesUnion) {
    const double unit = GetParam();
    // A fixed seed makes every round, and so any failure, reproducible.
    std::minstd_rand random(42);
    for (int round = 0; round < 50; ++round) {
        constexpr int kLength = 40;
        // covered[v][line][u] marks the interval from u to u + 1 and point marks the ends u
        // themselves, which is why point has kLength + 1 entries.
        bool covered[2][4][kLength] = {};
        bool point[2][4][kLength + 1] = {};
        LineBatch batch;
        for (int i = 0; i < 30; ++i) {
            const int vertical = random() % 2;
            const int line = random() % 4;
            const int a = random() % (kLength + 1);
            const int b = random() % (kLength + 1);
            // A zero-length piece covers no interval, so it is skipped rather than added.
            if (a == b) continue;
            for (int u = std::min(a, b); u < std::max(a, b); ++u) covered[vertical][line][u] = true;
            for (int u = std::min(a, b); u <= std::max(a, b); ++u) point[vertical][line][u] = true;
            // Coordinates are whole steps times the unit, so at a unit of 0.5 a step of 3 lies at
            // 1.5.
            batch.Add(vertical ? QLineF(line * unit, a * unit, line * unit, b * unit)
                               : QLineF(a * unit, line * unit, b * unit, line * unit));
        }
        bool joined[2][4][kLength] = {};
        bool reached[2][4][kLength + 1] = {};
        int lines[2][4] = {};
        for (const QLineF& l : TakeMerged(batch)) {
            // A line with equal x values is taken as vertical; no horizontal line can have them,
            // because zero-length pieces were skipped.
            const bool vertical = l.x1() == l.x2();
            // Dividing by the unit gives back the exact step, since every value is a whole step
            // times 0.5 or 1, so the int conversion loses nothing; for example 1.5 / 0.5 is 3.
            const int line = int((vertical ? l.x1() : l.y1()) / unit);
            const int low = int((vertical ? l.y1() : l.x1()) / unit);
            const int high = int((vertical ? l.y2() : l.x2()) / unit);
            // low < high also requires each joined line to run from low to high.
            ASSERT_LT(low, high);
            ++lines[vertical][line];
            for (int u = low; u < high; ++u) {
                // Marking interval by interval catches two joined lines that overlap, which would
                // mean a join was missed.
                ASSERT_FALSE(joined[vertical][line][u]) << "two joined lines overlap";
                joined[vertical][line][u] = true;
            }
            for (int u = low; u <= high; ++u) reached[vertical][line][u] = true;
        }
        for (int v = 0; v < 2; ++v) {
            for (int line = 0; line < 4; ++line) {
                for (int u = 0; u < kLength; ++u) {
                    ASSERT_EQ(joined[v][line][u], covered[v][line][u]) << round;
                }
                // Pieces that share a point join: one line per unbroken stretch.
                int stretches = 0;
                // A stretch starts at each covered interval whose left neighbour is uncovered;
                // covered intervals 2, 3 and 5 give two stretches, 2 to 4 and 5 to 6, so two lines
                // are expected there.
                for (int u = 0; u < kLength; ++u) {
                    stretches +=
                        covered[v][line][u] && (u == 0 || !covered[v][line][u - 1]) ? 1 : 0;
                }
                // The points reached must equal the pieces' endpoints and interiors, so a joined
                // line may not extend past its pieces.
                for (int u = 0; u <= kLength; ++u) {
                    ASSERT_EQ(reached[v][line][u], point[v][line][u]) << round;
                }
                ASSERT_EQ(lines[v][line], stretches) << round;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Units, LineBatchRandom, testing::Values(1.0, 0.5));

// TakeMerged must leave the batch empty, so a later batch starts from nothing.
TEST(LineBatch, TakingEmptiesTheBatchAndItStartsAfresh) {
    LineBatch batch;
    EXPECT_TRUE(batch.IsEmpty());
    batch.Add({0, 0, 5, 0});
    EXPECT_FALSE(batch.IsEmpty());
    EXPECT_EQ(TakeMerged(batch).size(), 1u);
    EXPECT_TRUE(batch.IsEmpty());

    // Grid lines of the first batch must not leak into the second.
    batch.Add({5, 0, 9, 0});
    batch.Add({0, 3, 0, 4});
    EXPECT_EQ(Sorted(TakeMerged(batch)), Sorted({{5, 0, 9, 0}, {0, 3, 0, 4}}));
    EXPECT_TRUE(batch.IsEmpty());
    EXPECT_TRUE(TakeMerged(batch).empty());

    // Taken as lines and rectangles: whole-number lines become the
    // rectangles between their ends.
    batch.Add({3, 4, 9, 4});
    batch.Add({9, 4, 12, 4});
    batch.Add({2, 1, 2, 6});
    batch.Add({0.5, 7, 3, 7});
    batch.Add({0, 0, 5, 5});
    std::vector<QRect> rects;
    Lines lines;
    // With a second callback, whole-number horizontal and vertical joined lines arrive as QRect
    // spans instead. Here 3–9 and 9–12 at y 4 become the rect from (3, 4) to (12, 4), and the
    // vertical line from (2, 1) to (2, 6) becomes its own rect. The fractional piece and the
    // diagonal still arrive as lines.
    batch.TakeMerged(
        [&](std::span<const QLineF> part) { lines.insert(lines.end(), part.begin(), part.end()); },
        [&](std::span<const QRect> part) { rects.insert(rects.end(), part.begin(), part.end()); });
    EXPECT_EQ(Sorted(lines), Sorted({{0.5, 7, 3, 7}, {0, 0, 5, 5}}));
    ASSERT_EQ(rects.size(), 2u);
    // The rects' order isn't fixed, so each expected rect may be in either slot.
    EXPECT_TRUE(rects[0] == QRect(QPoint(3, 4), QPoint(12, 4)) ||
                rects[1] == QRect(QPoint(3, 4), QPoint(12, 4)));
    EXPECT_TRUE(rects[0] == QRect(QPoint(2, 1), QPoint(2, 6)) ||
                rects[1] == QRect(QPoint(2, 1), QPoint(2, 6)));
    EXPECT_TRUE(batch.IsEmpty());
}

}  // namespace

}  // namespace platform
