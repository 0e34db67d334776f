#pragma once

#include <QStringList>
#include <cstdint>

// The rows of the main window's two pop-ups; the row index is what commands read.

inline const QStringList kSizeRows = {"Small (20x20)", "Medium (40x40)", "Large (60x60)",
                                      "Extra Large (80x80)", "Custom..."};
inline constexpr int kInitialSizeRow = 1;
inline constexpr int kCustomSizeRow = 4;
// The side of the square maze of size rows 0 to 3.
inline constexpr std::int64_t kPresetSides[] = {20, 40, 60, 80};

inline const QStringList kAlgorithmRows = {"Recursive Backtracking", "Prim's Algorithm",
                                           "Kruskal's Algorithm", "Aldous-Broder"};
inline constexpr int kInitialAlgorithmRow = 0;
