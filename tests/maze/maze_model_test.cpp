#include <gtest/gtest.h>

#include "maze/maze_model.h"

namespace maze {

namespace {

// The window's model before its first generation.
TEST(MazeModel, StartsFortyByFortyWithNoCellsAndNoSolution) {
    const MazeModel model;
    EXPECT_EQ(model.mazeWidth, 40);
    EXPECT_EQ(model.mazeHeight, 40);
    EXPECT_TRUE(model.maze.empty());
    EXPECT_TRUE(model.solution.empty());
}

}  // namespace

}  // namespace maze
