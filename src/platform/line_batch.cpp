/*
 * Files each horizontal or vertical piece under its grid line, growing one open run while pieces
 * overlap it and chaining closed runs in a shared list. TakeMerged closes each grid line's open
 * run, sorts its runs and joins those that touch. It hands them out after the unjoinable lines and
 * then resets. Grid lines are found through a direct table for whole coordinates below 65536 and
 * through a hash otherwise.
 */
#include "platform/line_batch.h"

#include <limits>

namespace {

constexpr double kLargestTableCoordinate = 1 << 16;
// Lines are handed out in parts of this many, which keeps the memory that a
// large batch needs small.
constexpr std::size_t kPart = 4096;

using Stretch = std::pair<double, double>;

bool ByLow(const Stretch& a, const Stretch& b) {
    return a.first < b.first;
}

// Sorts runs by their low ends, merging the ascending stretches that passing
// over a grid line row after row leaves.
void SortByLow(std::vector<Stretch>& runs, std::vector<Stretch>& scratch) {
    // Needs at least one run, and JoinRuns returns early when there are none. Each descent starts
    // an ascending stretch that is merged into the sorted prefix through scratch: lows 1,3,5,2,4,6
    // become 1,2,3,4,5,6 in one step.
    for (auto stretch = runs.begin() + 1; stretch < runs.end(); ++stretch) {
        if (!ByLow(*stretch, *(stretch - 1))) continue;
        const auto stretchEnd = std::is_sorted_until(stretch, runs.end(), ByLow);
        scratch.resize(static_cast<std::size_t>(stretchEnd - runs.begin()));
        std::merge(runs.begin(), stretch, stretch, stretchEnd, scratch.begin(), ByLow);
        std::copy(scratch.begin(), scratch.end(), runs.begin());
        stretch = stretchEnd - 1;
    }
}

}  // namespace

// Grid lines not in the table yet, and those at coordinates the table can't
// hold.
std::uint32_t LineBatch::GridLineByHash(int side, double coordinate) {
    // Within 0 to 65535 the int32 cast cannot overflow, and a fractional part makes the round trip
    // differ.
    const bool whole = coordinate >= 0 && coordinate < kLargestTableCoordinate &&
                       coordinate == static_cast<double>(static_cast<std::int32_t>(coordinate));
    if (whole) {
        std::vector<std::uint32_t>& table = byWholeCoordinate_[side];
        const auto index = static_cast<std::size_t>(coordinate);
        // The table grows to the largest coordinate seen, with kNone in the gaps.
        if (index >= table.size()) table.resize(index + 1, kNone);
        if (table[index] == kNone) table[index] = NewGridLine(side, coordinate);
        return table[index];
    }
    const auto [it, added] = byCoordinate_[side].try_emplace(coordinate, kNone);
    if (added) it->second = NewGridLine(side, coordinate);
    return it->second;
}

std::uint32_t LineBatch::NewGridLine(int side, double coordinate) {
    // The open run starts empty, so that nothing overlaps it.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // An openLow of +infinity above an openHigh of -infinity makes CloseRun skip the run, and
    // makes the first piece's overlap test fail.
    gridLines_.push_back({side == 1, coordinate, infinity, -infinity, kNone, kNone});
    return static_cast<std::uint32_t>(gridLines_.size() - 1);
}

void LineBatch::TakeMerged(const std::function<void(std::span<const QLineF>)>& take) {
    std::vector<QLineF>& part = part_;
    part.clear();
    const auto handOut = [&] {
        take(part);
        part.clear();
    };
    for (const QLineF& line : unjoinable_) {
        part.push_back(line);
        // Unjoinable lines fill parts of exactly kPart. One grid line can add many lines, so the
        // check below is >= and a part may grow past kPart.
        if (part.size() == kPart) handOut();
    }
    for (GridLine& line : gridLines_) {
        // The open run is closed first so that it is joined with the others.
        CloseRun(line);
        JoinRuns(line, part);
        if (part.size() >= kPart) handOut();
    }
    if (!part.empty()) handOut();
    Reset();
}

std::vector<QLineF> LineBatch::TakeMerged() {
    std::vector<QLineF> all;
    TakeMerged(
        [&](std::span<const QLineF> part) { all.insert(all.end(), part.begin(), part.end()); });
    return all;
}

void LineBatch::JoinRuns(const GridLine& line, std::vector<QLineF>& out) {
    sorting_.clear();
    for (std::uint32_t i = line.firstRun; i != kNone; i = closed_[i].next) {
        sorting_.emplace_back(closed_[i].low, closed_[i].high);
    }
    if (sorting_.empty()) return;
    SortByLow(sorting_, merging_);
    const double c = line.coordinate;
    const auto add = [&](const Stretch& run) {
        out.push_back(line.vertical ? QLineF(c, run.first, c, run.second)
                                    : QLineF(run.first, c, run.second, c));
    };
    Stretch current = sorting_.front();
    for (auto it = sorting_.begin() + 1; it != sorting_.end(); ++it) {
        // Using <= also joins runs that only touch: [0,2], [2,5] and [7,8] become [0,5] and [7,8].
        if (it->first <= current.second) {
            current.second = std::max(current.second, it->second);
            continue;
        }
        add(current);
        current = *it;
    }
    add(current);
}

void LineBatch::Reset() {
    isEmpty_ = true;
    unjoinable_.clear();
    gridLines_.clear();
    // Clearing keeps the vectors' capacity for the next batch.
    closed_.clear();
    for (int side = 0; side < 2; ++side) {
        byWholeCoordinate_[side].clear();
        byCoordinate_[side].clear();
    }
}
