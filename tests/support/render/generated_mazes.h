#pragma once

#include <cstdint>

#include "maze/maze_model.h"

enum class MazeAlgorithm { Recursive, Prims, Kruskal, AldousBroder };

// A maze made by the program's own generator and solution finder, its draws
// taken from a source seeded here, so that every run makes the same maze.
maze::MazeModel GeneratedMaze(std::int64_t width, std::int64_t height,
                              MazeAlgorithm algorithm = MazeAlgorithm::Recursive,
                              std::uint32_t seed = 1);
