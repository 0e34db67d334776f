// The grid's size checks: which models hold every cell, and which sizes
// have a cell count at all.
#include "maze/maze_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace maze {

namespace {

// One model shape with the answers expected for it: what HoldsEveryCell returns and whether
// GridCellCount returns or throws.
struct GridCase {
    const char* name;
    std::int64_t width;
    std::int64_t height;
    std::size_t cells;  // elements in `maze`
    bool holdsEveryCell;
    bool hasCellCount;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

class MazeGridTest : public testing::TestWithParam<GridCase> {
  protected:
    // maze gets the case's element count of zeros whatever the width and height, so models that
    // disagree with their size can be built.
    MazeModel Model() const {
        MazeModel model;
        model.mazeWidth = GetParam().width;
        model.mazeHeight = GetParam().height;
        model.maze.assign(GetParam().cells, 0);
        return model;
    }
};

TEST_P(MazeGridTest, HoldsEveryCellOnlyWithOneElementPerCell) {
    EXPECT_EQ(HoldsEveryCell(Model()), GetParam().holdsEveryCell);
}

TEST_P(MazeGridTest, CountsCellsOfSizesFromOneByOne) {
    const MazeModel model = Model();
    if (GetParam().hasCellCount) {
        // The product is computed only when a count is expected; for CountOverflows it would
        // overflow.
        EXPECT_EQ(GridCellCount(model), model.mazeWidth * model.mazeHeight);
    } else {
        EXPECT_THROW(GridCellCount(model), std::invalid_argument);
    }
}

// NegativeBothWays has a product of 6 and six elements, yet both answers are false, so each side's
// sign counts, not just the product; CountOverflows doubles the largest std::int64_t.
INSTANTIATE_TEST_SUITE_P(Sizes, MazeGridTest,
                         testing::Values(GridCase{"Generated", 40, 40, 1600, true, true},
                                         GridCase{"OneCell", 1, 1, 1, true, true},
                                         GridCase{"WideAndLow", 200, 5, 1000, true, true},
                                         GridCase{"NotYetGenerated", 40, 40, 0, false, true},
                                         GridCase{"TooFewElements", 40, 40, 1599, false, true},
                                         GridCase{"TooManyElements", 5, 5, 26, false, true},
                                         GridCase{"ZeroWidth", 0, 40, 0, false, false},
                                         GridCase{"NegativeHeight", 3, -2, 6, false, false},
                                         GridCase{"NegativeBothWays", -3, -2, 6, false, false},
                                         GridCase{"CountOverflows", kLargest, 2, 4, false, false}),
                         [](const testing::TestParamInfo<GridCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

}  // namespace maze
