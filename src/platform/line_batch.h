#pragma once

#include <QLineF>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Lines gathered to be drawn in one call, the pieces of every straight line
// joined. A maze draws each inner wall twice and its walls in short pieces
// along a few grid lines, so joining leaves far fewer lines to draw. Pieces
// are joined as they come, which keeps the batch small.
class LineBatch {
  public:
    void Add(const QLineF& line);
    bool IsEmpty() const { return isEmpty_; }

    // The lines with every set of horizontal or vertical pieces on one line
    // that touch or overlap joined into a single line running left to right or
    // top to bottom; diagonal lines, points and lines with coordinates that are
    // not finite pass unchanged. Only the order of the lines differs from what
    // was added. Empties the batch.
    std::vector<QLineF> TakeMerged();

  private:
    // A stretch from low to high along a grid line.
    struct Run {
        std::uint32_t gridLine;
        double low;
        double high;
    };
    // A horizontal (y = coordinate) or vertical (x = coordinate) line of the
    // grid and the run along it that is still growing.
    struct GridLine {
        bool vertical;
        double coordinate;
        double openLow;
        double openHigh;
        std::uint32_t closedRuns;
    };

    void AddPiece(bool vertical, double coordinate, double from, double to);
    std::uint32_t GridLineFor(bool vertical, double coordinate);
    std::uint32_t NewGridLine(bool vertical, double coordinate);
    std::vector<Run> RunsByGridLine();
    void JoinRuns(std::vector<Run>::iterator begin, std::vector<Run>::iterator end,
                  std::vector<QLineF>& merged);
    void Reset();

    static constexpr std::uint32_t kNone = UINT32_MAX;

    bool isEmpty_ = true;
    std::vector<QLineF> unjoinable_;
    std::vector<GridLine> gridLines_;
    std::vector<Run> closed_;
    std::vector<Run> scratch_;
    // Grid lines at whole, not too large coordinates are found by table,
    // others by hash; the last one used is tried first.
    std::vector<std::uint32_t> byWholeCoordinate_[2];
    std::unordered_map<double, std::uint32_t> byCoordinate_[2];
    std::uint32_t previous_[2] = {kNone, kNone};
};
