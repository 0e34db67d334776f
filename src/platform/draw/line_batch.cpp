/*
 * Joins the horizontal and vertical pieces added to a LineBatch and hands them out in parts. Add
 * files each piece under a grid line, as set bits for whole-unit pieces or as stretches for the
 * rest; pieces that can't be joined go to a separate list. TakeMerged visits the grid lines in use
 * and merges each one's bits and stretches into joined runs. It then passes them to the takers as
 * lines, or as one-pixel-wide rectangles, and calls Reset so the batch can be refilled while
 * keeping its memory.
 */
#include "platform/draw/line_batch.h"

#include <bit>
#include <cmath>

#include "platform/draw/whole_pixels.h"

namespace platform {

namespace {

// Lines are handed out in parts of this many, which keeps the memory that a
// large batch needs small.
constexpr std::size_t kPart = 4096;

using Stretch = std::pair<double, double>;

bool ByLow(const Stretch& a, const Stretch& b) {
    return a.first < b.first;
}

// Sorts stretches by their low ends, merging the ascending stretches that
// passing over a grid line row after row leaves.
void SortByLow(std::vector<Stretch>& runs, std::vector<Stretch>& scratch) {
    // The part before `stretch` is always sorted. Each break in order merges that part with the
    // ascending stretch that starts at the break. Example: lows 0,5,2,7,1 merge into 0,2,5,7 and
    // then into 0,1,2,5,7.
    for (auto stretch = runs.begin() + 1; stretch < runs.end(); ++stretch) {
        if (!ByLow(*stretch, *(stretch - 1))) continue;
        const auto stretchEnd = std::is_sorted_until(stretch, runs.end(), ByLow);
        scratch.resize(static_cast<std::size_t>(stretchEnd - runs.begin()));
        std::merge(runs.begin(), stretch, stretch, stretchEnd, scratch.begin(), ByLow);
        std::copy(scratch.begin(), scratch.end(), runs.begin());
        // The loop's increment then lands on the first element the merge did not reach.
        stretch = stretchEnd - 1;
    }
}

// Hands each run of set bits to `output` as the units it spans, from its
// first to just past its last, and clears the bits.
template <typename Output>
void TakeRunsOfUnits(std::vector<std::uint64_t>& units, Output output) {
    const std::size_t words = units.size();
    std::size_t word = 0;
    while (true) {
        while (word < words && units[word] == 0) ++word;
        if (word == words) break;
        // The lowest bit left is where a run starts: bits below it are clear.
        const std::size_t start = word * 64 + std::countr_zero(units[word]);
        // Gaps are the clear bits of this word at or above the start; the first of them ends the
        // run.
        std::uint64_t gaps = ~units[word] & (~std::uint64_t{0} << (start % 64));
        while (gaps == 0) {
            units[word] = 0;
            // A run that fills the word goes on into the next, so the word is cleared as it is
            // passed.
            if (++word == words) break;
            gaps = ~units[word];
        }
        if (word == words) {
            output(start, words * 64);
            break;
        }
        const std::size_t end = word * 64 + std::countr_zero(gaps);
        output(start, end);
        // Clears the run's bits below `end` and leaves any later runs in the word to be found
        // next.
        units[word] &= ~std::uint64_t{0} << (end % 64);
    }
    // Leaves the vector empty but keeps its capacity for the next batch.
    units.clear();
}

}  // namespace

LineBatch::GridLine& LineBatch::NewWholeGridLine(int side, std::size_t coordinate) {
    std::vector<std::uint32_t>& table = byWholeCoordinate_[side];
    // New slots read kNone until a grid line claims them.
    if (coordinate >= table.size()) table.resize(coordinate + 1, kNone);
    // The index is recorded before NewGridLine increments the count, so it names the line about to
    // be set up.
    table[coordinate] = static_cast<std::uint32_t>(gridLineCount_);
    return NewGridLine(side == 1, static_cast<double>(coordinate));
}

LineBatch::GridLine& LineBatch::NewGridLine(bool vertical, double coordinate) {
    // Lines past the count are kept from earlier batches and are reused, their vectors cleared but
    // keeping capacity.
    if (gridLineCount_ == gridLines_.size()) gridLines_.emplace_back();
    GridLine& line = gridLines_[gridLineCount_++];
    line.vertical = vertical;
    line.coordinate = coordinate;
    line.units.clear();
    line.stretches.clear();
    return line;
}

void LineBatch::AddUnjoinable(double x1, double y1, double x2, double y2) {
    unjoinable_.emplace_back(x1, y1, x2, y2);
}

void LineBatch::AddStretch(bool vertical, double coordinate, double from, double to) {
    // Non-finite values can't be sorted or keyed, so such lines pass through unchanged.
    if (!std::isfinite(coordinate) || !std::isfinite(from) || !std::isfinite(to)) {
        if (vertical) {
            AddUnjoinable(coordinate, from, coordinate, to);
        } else {
            AddUnjoinable(from, coordinate, to, coordinate);
        }
        return;
    }
    const int side = vertical ? 1 : 0;
    const auto stretch = std::minmax(from, to);
    // A whole coordinate with ends that aren't whole units still shares the table's grid line with
    // the bit-marked pieces.
    if (IsUnitBound(coordinate)) {
        WholeGridLine(side, static_cast<std::size_t>(coordinate)).stretches.push_back(stretch);
        return;
    }
    // Other coordinates are found by exact value, so only pieces at exactly the same coordinate
    // are joined.
    const auto [it, added] =
        byCoordinate_[side].try_emplace(coordinate, static_cast<std::uint32_t>(gridLineCount_));
    if (added) NewGridLine(vertical, coordinate);
    gridLines_[it->second].stretches.push_back(stretch);
}

// Hands each joined stretch of the grid line to `output`, the ones marked in
// units as whole numbers, and empties the grid line.
template <typename Output>
void LineBatch::JoinGridLine(GridLine& line, Output output) {
    std::vector<Stretch>& runs = line.stretches;
    // With bits alone, the runs are already in order and apart, so no sorting is needed.
    if (runs.empty()) {
        TakeRunsOfUnits(line.units, [&](std::size_t low, std::size_t high) {
            output(static_cast<double>(low), static_cast<double>(high), true);
        });
        return;
    }
    // Both kinds on one grid line: the runs of units, in order, join the
    // stretches.
    TakeRunsOfUnits(line.units, [&](std::size_t low, std::size_t high) {
        runs.emplace_back(static_cast<double>(low), static_cast<double>(high));
    });
    SortByLow(runs, merging_);
    Stretch current = runs.front();
    for (auto it = runs.begin() + 1; it != runs.end(); ++it) {
        // Touching counts as overlapping: stretches (0, 2) and (2, 3) join into (0, 3).
        if (it->first <= current.second) {
            current.second = std::max(current.second, it->second);
            continue;
        }
        output(current.first, current.second, false);
        current = *it;
    }
    output(current.first, current.second, false);
    runs.clear();
}

void LineBatch::TakeMerged(const LineTaker& take) {
    // Unjoinable lines go out in one span, whatever their number.
    if (!unjoinable_.empty()) take(unjoinable_);
    part_.clear();
    for (std::size_t i = 0; i < gridLineCount_; ++i) {
        GridLine& line = gridLines_[i];
        const double c = line.coordinate;
        JoinGridLine(line, [&](double low, double high, bool) {
            part_.push_back(line.vertical ? QLineF(c, low, c, high) : QLineF(low, c, high, c));
        });
        // A part is checked only after a whole grid line, so it can pass kPart by that line's
        // lines.
        if (part_.size() < kPart) continue;
        take(part_);
        part_.clear();
    }
    if (!part_.empty()) take(part_);
    Reset();
}

void LineBatch::TakeMerged(const LineTaker& take, const RectTaker& takeWhole) {
    if (!unjoinable_.empty()) take(unjoinable_);
    part_.clear();
    rects_.clear();
    for (std::size_t i = 0; i < gridLineCount_; ++i) {
        GridLine& line = gridLines_[i];
        const double c = line.coordinate;
        const bool wholeLine = IsWholePixel(c);
        JoinGridLine(line, [&](double low, double high, bool whole) {
            // Stretches join with marked units as plain numbers, so their ends are tested again
            // before being treated as whole.
            if (!(whole || (wholeLine && IsWholePixel(low) && IsWholePixel(high)))) {
                part_.push_back(line.vertical ? QLineF(c, low, c, high) : QLineF(low, c, high, c));
                return;
            }
            const int at = static_cast<int>(c);
            const int from = static_cast<int>(low);
            const int to = static_cast<int>(high);
            // The corners are inclusive. A horizontal line from 2 to 5 at y = 3 becomes QRect(2,
            // 3, 4, 1), spanning both ends.
            rects_.push_back(line.vertical ? QRect(QPoint(at, from), QPoint(at, to))
                                           : QRect(QPoint(from, at), QPoint(to, at)));
        });
        if (rects_.size() >= kPart) {
            takeWhole(rects_);
            rects_.clear();
        }
        if (part_.size() >= kPart) {
            take(part_);
            part_.clear();
        }
    }
    if (!rects_.empty()) takeWhole(rects_);
    if (!part_.empty()) take(part_);
    Reset();
}

void LineBatch::Reset() {
    unjoinable_.clear();
    // Grid lines stay allocated; setting the count to zero marks them all as free for reuse.
    gridLineCount_ = 0;
    for (int side = 0; side < 2; ++side) {
        byWholeCoordinate_[side].clear();
        byCoordinate_[side].clear();
    }
}

}  // namespace platform
