#pragma once

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

// Lines gathered to be drawn together, the pieces of every straight line
// joined. A maze draws each inner wall twice and its walls in short pieces
// along a few grid lines, so joining leaves far fewer lines to draw. Pieces
// are joined as they come, which keeps the batch small.
class LineBatch {
  public:
    void Add(double x1, double y1, double x2, double y2);
    void Add(const QLineF& line) { Add(line.x1(), line.y1(), line.x2(), line.y2()); }
    bool IsEmpty() const { return isEmpty_; }

    // Hands out the lines, a few thousand at a time, with every set of
    // horizontal or vertical pieces on one line that touch or overlap joined
    // into a single line running left to right or top to bottom; diagonal
    // lines, points and lines with coordinates that are not finite pass
    // unchanged. Only the order of the lines differs from what was added.
    // Empties the batch.
    void TakeMerged(const std::function<void(std::span<const QLineF>)>& take);
    // The same, all at once.
    std::vector<QLineF> TakeMerged();

  private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // A closed stretch from low to high along a grid line, and the next one
    // closed on the same grid line.
    struct Run {
        double low;
        double high;
        std::uint32_t next;
    };
    // A horizontal (y = coordinate) or vertical (x = coordinate) line of the
    // grid: the run along it that is still growing and its closed runs.
    struct GridLine {
        bool vertical;
        double coordinate;
        double openLow;
        double openHigh;
        std::uint32_t firstRun;
        std::uint32_t lastRun;
    };

    void AddPiece(int side, double coordinate, double from, double to);
    std::uint32_t GridLineFor(int side, double coordinate);
    std::uint32_t GridLineByHash(int side, double coordinate);
    std::uint32_t NewGridLine(int side, double coordinate);
    void CloseRun(GridLine& line);
    void JoinRuns(const GridLine& line, std::vector<QLineF>& out);
    void Reset();

    bool isEmpty_ = true;
    std::vector<QLineF> unjoinable_;
    std::vector<GridLine> gridLines_;
    std::vector<Run> closed_;
    std::vector<QLineF> part_;
    std::vector<std::pair<double, double>> sorting_;
    std::vector<std::pair<double, double>> merging_;
    // Grid lines at whole, not too large coordinates are found by table,
    // others by hash.
    std::vector<std::uint32_t> byWholeCoordinate_[2];
    std::unordered_map<double, std::uint32_t> byCoordinate_[2];
};

// Inline: a maze's walls come as tens of thousands of pieces at a time.

inline void LineBatch::Add(double x1, double y1, double x2, double y2) {
    isEmpty_ = false;
    const bool vertical = x1 == x2;
    const bool horizontal = y1 == y2;
    // NaN and infinity spread through the sum; such lines, points and
    // slanted lines are left alone.
    if (vertical == horizontal || !std::isfinite(x1 + y1 + x2 + y2)) {
        unjoinable_.emplace_back(x1, y1, x2, y2);
        return;
    }
    AddPiece(vertical ? 1 : 0, vertical ? x1 : y1, vertical ? y1 : x1, vertical ? y2 : x2);
}

inline void LineBatch::AddPiece(int side, double coordinate, double from, double to) {
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    GridLine& line = gridLines_[GridLineFor(side, coordinate)];
    if (low <= line.openHigh && high >= line.openLow) {
        line.openLow = std::min(line.openLow, low);
        line.openHigh = std::max(line.openHigh, high);
        return;
    }
    CloseRun(line);
    line.openLow = low;
    line.openHigh = high;
}

inline void LineBatch::CloseRun(GridLine& line) {
    if (line.openLow > line.openHigh) return;
    const auto index = static_cast<std::uint32_t>(closed_.size());
    closed_.push_back({line.openLow, line.openHigh, kNone});
    if (line.lastRun == kNone) {
        line.firstRun = index;
    } else {
        closed_[line.lastRun].next = index;
    }
    line.lastRun = index;
}

inline std::uint32_t LineBatch::GridLineFor(int side, double coordinate) {
    const std::vector<std::uint32_t>& table = byWholeCoordinate_[side];
    if (coordinate >= 0 && coordinate < static_cast<double>(table.size())) {
        const auto index = static_cast<std::size_t>(coordinate);
        if (static_cast<double>(index) == coordinate && table[index] != kNone) {
            return table[index];
        }
    }
    return GridLineByHash(side, coordinate);
}
