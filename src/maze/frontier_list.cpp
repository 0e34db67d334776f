#include "maze/frontier_list.h"

#include <bit>
#include <stdexcept>

namespace {

std::int64_t LowestBit(std::int64_t value) {
    return value & -value;
}

}  // namespace

FrontierList::FrontierList(std::int64_t cellCount) : tree_(1, 0), listed_(cellCount, 0) {}

void FrontierList::Append(std::int64_t cell) {
    if (listed_.at(cell) != 0) {
        throw std::logic_error("cell is already listed");
    }
    // The new node covers slots (slot − lowbit, slot]: the new cell plus
    // whatever of the older slots in that span is still live.
    const std::int64_t slot = std::ssize(tree_);
    tree_.push_back(1 + PrefixCount(slot - 1) - PrefixCount(slot - LowestBit(slot)));
    slotCells_.push_back(cell);
    listed_[cell] = 1;
    ++size_;
}

std::int64_t FrontierList::TakeAt(std::int64_t position) {
    if (position < 0 || position >= size_) {
        throw std::out_of_range("no cell at that position");
    }
    const std::int64_t slot = FindSlot(position);
    for (std::int64_t node = slot; node < std::ssize(tree_); node += LowestBit(node)) {
        --tree_[node];
    }
    const std::int64_t cell = slotCells_[slot - 1];
    listed_[cell] = 0;
    --size_;
    return cell;
}

std::int64_t FrontierList::PrefixCount(std::int64_t slot) const {
    std::int64_t count = 0;
    for (; slot > 0; slot -= LowestBit(slot)) {
        count += tree_[slot];
    }
    return count;
}

// The slot holding the live cell at `position`: the smallest slot whose
// prefix count is position + 1, found by one descent of the tree.
std::int64_t FrontierList::FindSlot(std::int64_t position) const {
    const std::int64_t slotCount = std::ssize(tree_) - 1;
    std::int64_t slot = 0;
    std::int64_t remaining = position + 1;
    for (std::int64_t step = std::bit_floor(static_cast<std::uint64_t>(slotCount)); step > 0;
         step >>= 1) {
        const std::int64_t next = slot + step;
        if (next <= slotCount && tree_[next] < remaining) {
            slot = next;
            remaining -= tree_[next];
        }
    }
    return slot + 1;
}
