#pragma once

#include <cstdint>
#include <vector>

namespace maze {

// A list of cells in the order they were appended, where taking a cell out of
// the middle keeps the others in order, as a plain array would, but without
// moving anything on removal. Each append takes the next slot; a bit per slot
// says whether its cell is still listed, and a complete binary tree counts
// the listed cells per block of 64 slots, so finding the cell at a position
// costs one short descent of a small tree and a search within one word. When
// the slots run out, the listed cells are packed to the front in order, so
// the slots stay few even after many removals. A bitmap over the cells
// answers "is this cell listed?" without a scan.
class FrontierList {
  public:
    // Cells are numbered from 0 to cellCount − 1.
    explicit FrontierList(std::int64_t cellCount);

    // `cell` must be from 0 to cellCount − 1.
    bool Contains(std::int64_t cell) const { return listed_[cell] != 0; }
    std::int64_t Size() const { return size_; }
    bool IsEmpty() const { return size_ == 0; }

    // Appends `cell` at the end. A cell already listed, or one outside the
    // numbering, throws.
    void Append(std::int64_t cell);

    // Removes the cell at `position` (0 is the oldest) and returns it. A
    // position outside the list throws std::out_of_range.
    std::int64_t TakeAt(std::int64_t position);

  private:
    void Repack();
    void AddToBlockCount(std::int64_t block, std::int64_t amount);
    std::int64_t FindBlock(std::int64_t& rank) const;

    std::vector<std::int64_t> slotCells_;   // the cell appended in each slot, oldest first
    std::vector<std::uint64_t> liveSlots_;  // one bit per slot, 64 slots per block
    // Listed cells per block: the blocks are the leaves from index
    // blockCount on, and each inner node k holds the sum of 2k and 2k + 1.
    std::vector<std::int64_t> blockTree_;
    std::vector<std::uint8_t> listed_;
    std::int64_t slotsUsed_ = 0;
    std::int64_t size_ = 0;
};

}  // namespace maze
