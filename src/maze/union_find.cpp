/*
 * Find locates the root, where a cell is its own parent, and compresses the path. Union links
 * roots.
 */
#include "maze/union_find.h"

std::int64_t Find(std::vector<std::int64_t>& parent, std::int64_t cell) {
    std::int64_t root = cell;
    while (parent[root] != root) {
        root = parent[root];
    }
    // This second pass hangs each cell on the path directly under the root.
    while (parent[cell] != cell) {
        const std::int64_t next = parent[cell];
        parent[cell] = root;
        cell = next;
    }
    return root;
}

void Union(std::vector<std::int64_t>& parent, std::int64_t a, std::int64_t b) {
    const std::int64_t rootA = Find(parent, a);
    const std::int64_t rootB = Find(parent, b);
    parent[rootA] = rootB;
}
