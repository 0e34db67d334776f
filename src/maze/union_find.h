#pragma once

#include <cstdint>
#include <vector>

namespace maze {

// Union-find over cell indexes: parent[i] == i marks a root. Inline, since
// Kruskal's generator calls Find four times for every opened wall.

// The root of `cell`'s set. Every cell on the walked path is then hung
// straight under the root (full path compression, two passes).
inline std::int64_t Find(std::vector<std::int64_t>& parent, std::int64_t cell) {
    std::int64_t root = cell;
    while (parent[root] != root) {
        root = parent[root];
    }
    while (parent[cell] != cell) {
        const std::int64_t next = parent[cell];
        parent[cell] = root;
        cell = next;
    }
    return root;
}

// Hangs the root of a's set under the root of b's set. No union by rank or
// size, and no test whether the roots are already equal.
inline void Union(std::vector<std::int64_t>& parent, std::int64_t a, std::int64_t b) {
    const std::int64_t rootA = Find(parent, a);
    const std::int64_t rootB = Find(parent, b);
    parent[rootA] = rootB;
}

}  // namespace maze
