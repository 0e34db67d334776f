#include "maze/kruskal_generator.h"

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "maze/maze_grid.h"
#include "maze/passage_carving.h"
#include "maze/random_source.h"
#include "maze/union_find.h"

namespace maze {

namespace {

// An edge is its left or upper cell times two, plus one for a lower edge
// (towards the cell below) or zero for a right edge.
using Edge = std::int64_t;

constexpr int kRight = 1;  // direction indexes of the two kinds of edge
constexpr int kDown = 2;

std::vector<Edge> ListEdges(const MazeModel& model) {
    const std::int64_t width = model.mazeWidth;
    const std::int64_t height = model.mazeHeight;
    std::vector<Edge> edges;
    edges.reserve(2 * width * height - width - height);
    for (std::int64_t y = 0; y < height; ++y) {
        for (std::int64_t x = 0; x < width; ++x) {
            const std::int64_t cell = CellIndex(model, x, y);
            if (x < width - 1) {
                edges.push_back(cell * 2);
            }
            if (y < height - 1) {
                edges.push_back(cell * 2 + 1);
            }
        }
    }
    return edges;
}

// Fisher–Yates from the end, one draw per index down to 1; j may equal i.
void Shuffle(std::vector<Edge>& edges) {
    for (std::int64_t i = std::ssize(edges) - 1; i >= 1; --i) {
        const std::int64_t j = SystemRandom().InRange(0, i);
        std::swap(edges[i], edges[j]);
    }
}

}  // namespace

void GenerateMazeKruskal(MazeModel& model) {
    const std::int64_t cellCount = ResizeAndClearMaze(model);
    std::vector<std::int64_t> parent(cellCount);
    std::iota(parent.begin(), parent.end(), std::int64_t{0});

    std::vector<Edge> edges = ListEdges(model);
    Shuffle(edges);

    // Every edge is examined; the pass does not stop once the tree is complete.
    for (const Edge edge : edges) {
        const std::int64_t first = edge / 2;
        const bool lower = (edge % 2) != 0;
        const std::int64_t second = lower ? first + model.mazeWidth : first + 1;
        const std::int64_t firstRoot = Find(parent, first);
        const std::int64_t secondRoot = Find(parent, second);
        if (firstRoot == secondRoot) {
            continue;
        }
        Union(parent, first, second);
        OpenPassage(model, first, second, lower ? kDown : kRight);
    }
}

}  // namespace maze
