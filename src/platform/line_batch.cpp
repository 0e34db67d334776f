#include "platform/line_batch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kLargestTableCoordinate = 1 << 16;

bool ByLow(double a, double b) {
    return a < b;
}

}  // namespace

void LineBatch::Add(const QLineF& line) {
    isEmpty_ = false;
    const double x1 = line.x1();
    const double y1 = line.y1();
    const double x2 = line.x2();
    const double y2 = line.y2();
    // NaN and infinity spread through the sum; such lines are left alone.
    if (!std::isfinite(x1 + y1 + x2 + y2)) {
        unjoinable_.push_back(line);
    } else if (y1 == y2 && x1 != x2) {
        AddPiece(false, y1, x1, x2);
    } else if (x1 == x2 && y1 != y2) {
        AddPiece(true, x1, y1, y2);
    } else {
        unjoinable_.push_back(line);
    }
}

void LineBatch::AddPiece(bool vertical, double coordinate, double from, double to) {
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    const std::uint32_t id = GridLineFor(vertical, coordinate);
    GridLine& line = gridLines_[id];
    if (low <= line.openHigh && high >= line.openLow) {
        line.openLow = std::min(line.openLow, low);
        line.openHigh = std::max(line.openHigh, high);
        return;
    }
    if (line.openLow <= line.openHigh) {
        closed_.push_back({id, line.openLow, line.openHigh});
        ++line.closedRuns;
    }
    line.openLow = low;
    line.openHigh = high;
}

std::uint32_t LineBatch::GridLineFor(bool vertical, double coordinate) {
    const int side = vertical ? 1 : 0;
    std::uint32_t& previous = previous_[side];
    if (previous != kNone && gridLines_[previous].coordinate == coordinate) return previous;
    const bool whole = coordinate >= 0 && coordinate < kLargestTableCoordinate &&
                       coordinate == std::floor(coordinate);
    if (whole) {
        std::vector<std::uint32_t>& table = byWholeCoordinate_[side];
        const auto index = static_cast<std::size_t>(coordinate);
        if (index >= table.size()) table.resize(index + 1, kNone);
        if (table[index] == kNone) table[index] = NewGridLine(vertical, coordinate);
        previous = table[index];
        return previous;
    }
    const auto [it, added] = byCoordinate_[side].try_emplace(coordinate, kNone);
    if (added) it->second = NewGridLine(vertical, coordinate);
    previous = it->second;
    return previous;
}

std::uint32_t LineBatch::NewGridLine(bool vertical, double coordinate) {
    // The open run starts empty, so that nothing overlaps it.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    gridLines_.push_back({vertical, coordinate, infinity, -infinity, 0});
    return static_cast<std::uint32_t>(gridLines_.size() - 1);
}

std::vector<QLineF> LineBatch::TakeMerged() {
    std::vector<QLineF> merged = std::move(unjoinable_);
    std::vector<Run> runs = RunsByGridLine();
    auto begin = runs.begin();
    while (begin != runs.end()) {
        const auto end = begin + gridLines_[begin->gridLine].closedRuns;
        JoinRuns(begin, end, merged);
        begin = end;
    }
    Reset();
    return merged;
}

// Closes every open run, then brings the runs of each grid line together in
// the order they came: a counting sort.
std::vector<LineBatch::Run> LineBatch::RunsByGridLine() {
    for (std::uint32_t id = 0; id < gridLines_.size(); ++id) {
        GridLine& line = gridLines_[id];
        closed_.push_back({id, line.openLow, line.openHigh});
        ++line.closedRuns;
    }
    std::vector<std::size_t> next(gridLines_.size());
    std::size_t start = 0;
    for (std::size_t id = 0; id < gridLines_.size(); ++id) {
        next[id] = start;
        start += gridLines_[id].closedRuns;
    }
    std::vector<Run> runs(closed_.size());
    for (const Run& run : closed_) runs[next[run.gridLine]++] = run;
    return runs;
}

// Sorts the runs of one grid line by their low ends, merging the ascending
// stretches that passing over the grid line row after row leaves, then joins
// the runs that touch or overlap.
void LineBatch::JoinRuns(std::vector<Run>::iterator begin, std::vector<Run>::iterator end,
                         std::vector<QLineF>& merged) {
    const auto byLow = [](const Run& a, const Run& b) { return ByLow(a.low, b.low); };
    for (auto stretch = begin + 1; stretch < end; ++stretch) {
        if (!byLow(*stretch, *(stretch - 1))) continue;
        auto stretchEnd = std::is_sorted_until(stretch, end, byLow);
        scratch_.resize(static_cast<std::size_t>(stretchEnd - begin));
        std::merge(begin, stretch, stretch, stretchEnd, scratch_.begin(), byLow);
        std::copy(scratch_.begin(), scratch_.end(), begin);
        stretch = stretchEnd - 1;
    }
    const GridLine& line = gridLines_[begin->gridLine];
    const double c = line.coordinate;
    const auto add = [&](double low, double high) {
        merged.push_back(line.vertical ? QLineF(c, low, c, high) : QLineF(low, c, high, c));
    };
    double low = begin->low;
    double high = begin->high;
    for (auto it = begin + 1; it != end; ++it) {
        if (it->low <= high) {
            high = std::max(high, it->high);
            continue;
        }
        add(low, high);
        low = it->low;
        high = it->high;
    }
    add(low, high);
}

void LineBatch::Reset() {
    isEmpty_ = true;
    unjoinable_.clear();
    gridLines_.clear();
    closed_.clear();
    for (int side = 0; side < 2; ++side) {
        byWholeCoordinate_[side].clear();
        byCoordinate_[side].clear();
        previous_[side] = kNone;
    }
}
