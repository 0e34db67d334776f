#pragma once

#include <cstdint>
#include <vector>

// Union-find over cell indexes: parent[i] == i marks a root.

// The root of `cell`'s set. Every cell on the walked path is then hung
// straight under the root (full path compression, two passes).
std::int64_t Find(std::vector<std::int64_t>& parent, std::int64_t cell);

// Hangs the root of a's set under the root of b's set. No union by rank or
// size, and no test whether the roots are already equal.
void Union(std::vector<std::int64_t>& parent, std::int64_t a, std::int64_t b);
