#pragma once

#include <cstdint>
#include <vector>

// A list of cells in the order they were appended, where taking a cell out of
// the middle keeps the others in order, as a plain array would, but without
// moving anything: a Fenwick tree counts the live cells over the append slots,
// so finding and removing the cell at a position costs O(log n). A bitmap
// answers "is this cell listed?" without a scan.
class FrontierList {
  public:
    // Cells are numbered from 0 to cellCount − 1.
    explicit FrontierList(std::int64_t cellCount);

    bool Contains(std::int64_t cell) const { return listed_[cell] != 0; }
    std::int64_t Size() const { return size_; }
    bool IsEmpty() const { return size_ == 0; }

    // Appends `cell` at the end. A cell already listed throws std::logic_error.
    void Append(std::int64_t cell);

    // Removes the cell at `position` (0 is the oldest) and returns it. A
    // position outside the list throws std::out_of_range.
    std::int64_t TakeAt(std::int64_t position);

  private:
    std::int64_t PrefixCount(std::int64_t slot) const;
    std::int64_t FindSlot(std::int64_t position) const;

    std::vector<std::int64_t> slotCells_;  // cell appended in each slot, oldest first
    std::vector<std::int64_t> tree_;       // Fenwick counts over slots, 1-based
    std::vector<std::uint8_t> listed_;
    std::int64_t size_ = 0;
};
