#pragma once

#include <QLineF>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Lines held back so that they can be drawn in one call. A maze draws every
// inner wall twice and its walls in short pieces along a few grid lines, so
// joining collinear pieces first leaves far fewer lines to draw.
class LineBatch {
  public:
    void Add(const QLineF& line) { lines_.push_back(line); }
    bool IsEmpty() const { return lines_.empty(); }
    std::size_t Size() const { return lines_.size(); }

    // The lines as added, in their order; empties the batch.
    std::vector<QLineF> TakeAsAdded();

    // The lines with every set of horizontal or vertical pieces on one line
    // that touch or overlap joined into a single line running left to right or
    // top to bottom; diagonal lines, points and lines with coordinates that are
    // not finite pass unchanged. Only the order of the lines differs from what
    // was added. Empties the batch.
    std::vector<QLineF> TakeMerged();

  private:
    // A piece on a horizontal (y = coordinate) or vertical (x = coordinate)
    // grid line, from low to high along it.
    struct Piece {
        std::uint32_t gridLine;
        double low;
        double high;
    };
    struct GridLine {
        bool vertical;
        double coordinate;
        std::uint32_t pieceCount;
        // The grid line that came next last time; a maze visits its grid lines
        // in the same order row after row, so this is nearly always right.
        std::uint32_t successor;
    };

    std::uint32_t GridLineFor(bool vertical, double coordinate);
    std::vector<Piece> PiecesByGridLine() const;
    void JoinPieces(std::vector<Piece>& pieces, std::vector<QLineF>& merged) const;
    void Reset();

    std::vector<QLineF> lines_;
    std::vector<GridLine> gridLines_;
    std::vector<Piece> pieces_;
    std::unordered_map<double, std::uint32_t> horizontalIndex_;
    std::unordered_map<double, std::uint32_t> verticalIndex_;
    std::uint32_t previous_[2] = {kNone, kNone};

    static constexpr std::uint32_t kNone = UINT32_MAX;
};
