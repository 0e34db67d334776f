#pragma once

#include <QLineF>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// Lines gathered to be drawn together, the pieces of every straight line
// joined. A maze draws each inner wall twice and its walls in short pieces
// along a few grid lines, so joining leaves far fewer lines to draw.
//
// Pieces between whole-number points, which is what a maze draws, are marked
// unit by unit in a row of bits per grid line; other pieces are kept as
// stretches and sorted when taken. A batch that is used again keeps its
// memory.
class LineBatch {
  public:
    void Add(double x1, double y1, double x2, double y2);
    void Add(const QLineF& line) { Add(line.x1(), line.y1(), line.x2(), line.y2()); }
    bool IsEmpty() const { return gridLineCount_ == 0 && unjoinable_.empty(); }

    // Hands out the lines, a few thousand at a time, with every set of
    // horizontal or vertical pieces on one line that touch or overlap joined
    // into a single line running left to right or top to bottom; diagonal
    // lines, points and lines with coordinates that are not finite pass
    // unchanged. Only the order of the lines differs from what was added.
    // Empties the batch.
    using LineTaker = std::function<void(std::span<const QLineF>)>;
    void TakeMerged(const LineTaker& take);
    // The same, but joined lines between whole-number points come as the
    // rectangles that span their two ends, which the taker may change.
    using RectTaker = std::function<void(std::span<QRect>)>;
    void TakeMerged(const LineTaker& take, const RectTaker& takeWhole);

  private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    // Whole numbers from 0 to below this are marked in bit rows.
    static constexpr double kUnitLimit = 1 << 16;

    using Stretch = std::pair<double, double>;

    // A horizontal (y = coordinate) or vertical (x = coordinate) line of the
    // grid and what lies on it.
    struct GridLine {
        bool vertical = false;
        double coordinate = 0;
        // Bit i set: the unit from i to i + 1 along the line is covered.
        std::vector<std::uint64_t> units;
        // Pieces with ends that aren't such whole numbers.
        std::vector<Stretch> stretches;
    };

    static bool IsUnitBound(double value) {
        return value >= 0 && value < kUnitLimit &&
               value == static_cast<double>(static_cast<std::int32_t>(value));
    }
    GridLine& WholeGridLine(int side, std::size_t coordinate);
    static void MarkUnits(GridLine& line, std::size_t from, std::size_t to);
    // Out of line, to keep the common path of Add short.
    GridLine& NewWholeGridLine(int side, std::size_t coordinate);
    void AddStretch(bool vertical, double coordinate, double from, double to);
    void AddUnjoinable(double x1, double y1, double x2, double y2);
    GridLine& NewGridLine(bool vertical, double coordinate);

    template <typename Output>
    void JoinGridLine(GridLine& line, Output output);
    void Reset();

    std::vector<QLineF> unjoinable_;
    // Grid lines in use come first; the others wait to be used again.
    std::vector<GridLine> gridLines_;
    std::size_t gridLineCount_ = 0;
    // Grid lines at whole coordinates are found by table, others by hash.
    std::vector<std::uint32_t> byWholeCoordinate_[2];
    std::unordered_map<double, std::uint32_t> byCoordinate_[2];
    std::vector<QLineF> part_;
    std::vector<QRect> rects_;
    std::vector<Stretch> merging_;
};

// Inline: a maze's walls come as tens of thousands of pieces at a time.

inline void LineBatch::Add(double x1, double y1, double x2, double y2) {
    const bool vertical = x1 == x2;
    if (vertical == (y1 == y2)) {
        AddUnjoinable(x1, y1, x2, y2);
        return;
    }
    const double coordinate = vertical ? x1 : y1;
    const double from = vertical ? y1 : x1;
    const double to = vertical ? y2 : x2;
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // With NaN at one end, low and high are the same.
    if (!(low < high && IsUnitBound(coordinate) && IsUnitBound(low) && IsUnitBound(high))) {
        AddStretch(vertical, coordinate, from, to);
        return;
    }
    MarkUnits(WholeGridLine(vertical ? 1 : 0, static_cast<std::size_t>(coordinate)),
              static_cast<std::size_t>(low), static_cast<std::size_t>(high));
}

inline LineBatch::GridLine& LineBatch::WholeGridLine(int side, std::size_t coordinate) {
    const std::vector<std::uint32_t>& table = byWholeCoordinate_[side];
    if (coordinate < table.size() && table[coordinate] != kNone) {
        return gridLines_[table[coordinate]];
    }
    return NewWholeGridLine(side, coordinate);
}

inline void LineBatch::MarkUnits(GridLine& line, std::size_t from, std::size_t to) {
    std::vector<std::uint64_t>& units = line.units;
    const std::size_t firstWord = from / 64;
    const std::size_t lastWord = (to - 1) / 64;
    if (lastWord >= units.size()) units.resize(lastWord + 1, 0);
    const std::uint64_t firstMask = ~std::uint64_t{0} << (from % 64);
    const std::uint64_t lastMask = ~std::uint64_t{0} >> (63 - (to - 1) % 64);
    if (firstWord == lastWord) {
        units[firstWord] |= firstMask & lastMask;
        return;
    }
    units[firstWord] |= firstMask;
    std::fill(units.begin() + firstWord + 1, units.begin() + lastWord, ~std::uint64_t{0});
    units[lastWord] |= lastMask;
}

}  // namespace platform
