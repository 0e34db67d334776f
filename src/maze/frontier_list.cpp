#include "maze/frontier_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace maze {

namespace {

constexpr std::int64_t kSlotsPerBlock = 64;

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kByteHighBits = 0x8080808080808080ULL;

// kSelectInByte[b][r]: the position of the set bit of byte b that has r set
// bits below it.
constexpr auto kSelectInByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        int rank = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if ((byte >> bit) & 1) {
                table[byte][rank++] = static_cast<std::uint8_t>(bit);
            }
        }
    }
    return table;
}();

// The position (0 to 63) of the set bit of `word` that has `rank` set bits
// below it; `word` must have more than `rank` set bits. Positions drawn at
// random would defeat branch prediction, so this works on all eight bytes at
// once: count the bits per byte, sum them up the word, and find the byte
// where the running count passes `rank`.
int SelectBit(std::uint64_t word, std::int64_t rank) {
    std::uint64_t counts = word - ((word >> 1) & 0x5555555555555555ULL);
    counts = (counts & 0x3333333333333333ULL) + ((counts >> 2) & 0x3333333333333333ULL);
    counts = (counts + (counts >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    const std::uint64_t runningCounts = counts * kEveryByte;
    // High bit of a byte set where the running count is at most `rank`; no
    // byte borrows from its neighbour since every count is at most 64.
    const std::uint64_t passed =
        ((static_cast<std::uint64_t>(rank) * kEveryByte | kByteHighBits) - runningCounts) &
        kByteHighBits;
    const int byte = static_cast<int>(((passed >> 7) * kEveryByte) >> 56);
    const auto countBefore = static_cast<std::int64_t>(((runningCounts << 8) >> (8 * byte)) & 0xff);
    const auto byteBits = static_cast<std::uint8_t>(word >> (8 * byte));
    return 8 * byte + kSelectInByte[byteBits][rank - countBefore];
}

}  // namespace

FrontierList::FrontierList(std::int64_t cellCount) : listed_(cellCount, 0) {
    Repack();
}

void FrontierList::Append(std::int64_t cell) {
    if (listed_.at(cell) != 0) {
        throw std::logic_error("cell is already listed");
    }
    if (slotsUsed_ == std::ssize(slotCells_)) {
        Repack();
    }
    const std::int64_t slot = slotsUsed_++;
    const std::int64_t block = slot / kSlotsPerBlock;
    slotCells_[slot] = cell;
    liveSlots_[block] |= std::uint64_t{1} << (slot % kSlotsPerBlock);
    AddToBlockCount(block, 1);
    listed_[cell] = 1;
    ++size_;
}

std::int64_t FrontierList::TakeAt(std::int64_t position) {
    if (position < 0 || position >= size_) {
        throw std::out_of_range("no cell at that position");
    }
    std::int64_t rank = position;
    const std::int64_t block = FindBlock(rank);
    const int bit = SelectBit(liveSlots_[block], rank);
    liveSlots_[block] &= ~(std::uint64_t{1} << bit);
    AddToBlockCount(block, -1);

    const std::int64_t cell = slotCells_[block * kSlotsPerBlock + bit];
    listed_[cell] = 0;
    --size_;
    return cell;
}

// Moves the listed cells, in order, to the front slots and leaves at least as
// many slots free behind them, so a repack that moves n cells comes after at
// least n appends and appends stay O(log n) on average.
void FrontierList::Repack() {
    std::vector<std::int64_t> cells;
    cells.reserve(size_);
    for (std::int64_t block = 0; block < std::ssize(liveSlots_); ++block) {
        for (std::uint64_t bits = liveSlots_[block]; bits != 0; bits &= bits - 1) {
            cells.push_back(slotCells_[block * kSlotsPerBlock + std::countr_zero(bits)]);
        }
    }

    // A power of two of blocks, so that every block is a leaf at the same depth.
    const std::int64_t wantedSlots = std::max<std::int64_t>(kSlotsPerBlock, 2 * size_);
    const auto blockCount = static_cast<std::int64_t>(std::bit_ceil(
        static_cast<std::uint64_t>((wantedSlots + kSlotsPerBlock - 1) / kSlotsPerBlock)));
    slotCells_.assign(blockCount * kSlotsPerBlock, 0);
    std::copy(cells.begin(), cells.end(), slotCells_.begin());
    slotsUsed_ = size_;

    liveSlots_.assign(blockCount, 0);
    blockTree_.assign(2 * blockCount, 0);
    for (std::int64_t slot = 0; slot < slotsUsed_; ++slot) {
        liveSlots_[slot / kSlotsPerBlock] |= std::uint64_t{1} << (slot % kSlotsPerBlock);
        ++blockTree_[blockCount + slot / kSlotsPerBlock];
    }
    for (std::int64_t node = blockCount - 1; node > 0; --node) {
        blockTree_[node] = blockTree_[2 * node] + blockTree_[2 * node + 1];
    }
}

// From the block's leaf up to the root: the same number of steps for every
// block, so the loop's end is always foreseen.
void FrontierList::AddToBlockCount(std::int64_t block, std::int64_t amount) {
    const std::int64_t blockCount = std::ssize(liveSlots_);
    for (std::int64_t node = blockCount + block; node > 0; node /= 2) {
        blockTree_[node] += amount;
    }
}

// The block that holds the listed cell at position `rank`, found by one
// descent from the root, going right whenever the left subtree holds no more
// than `rank` cells. On return `rank` counts the listed cells before it within
// the block. The steps are taken without branches, since the positions are
// random.
std::int64_t FrontierList::FindBlock(std::int64_t& rank) const {
    const std::int64_t blockCount = std::ssize(liveSlots_);
    std::int64_t node = 1;
    while (node < blockCount) {
        const std::int64_t leftCount = blockTree_[2 * node];
        const auto right = static_cast<std::int64_t>(leftCount <= rank);
        rank -= leftCount & -right;
        node = 2 * node + right;
    }
    return node - blockCount;
}

}  // namespace maze
