#include "platform/line_batch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool IsFinite(const QLineF& line) {
    return std::isfinite(line.x1()) && std::isfinite(line.y1()) && std::isfinite(line.x2()) &&
           std::isfinite(line.y2());
}

bool IsHorizontal(const QLineF& line) {
    return line.y1() == line.y2() && line.x1() != line.x2();
}
bool IsVertical(const QLineF& line) {
    return line.x1() == line.x2() && line.y1() != line.y2();
}

// Sorts a range by its low ends, cheaply when it is made of a few ascending
// runs: the pieces of one grid line arrive row after row, each row in order.
template <typename Iterator, typename Less>
void SortAscendingRuns(Iterator begin, Iterator end, Less less) {
    std::vector<Iterator> runStarts{begin};
    for (Iterator it = begin + 1; it < end; ++it) {
        if (less(*it, *(it - 1))) runStarts.push_back(it);
    }
    runStarts.push_back(end);
    while (runStarts.size() > 2) {
        std::vector<Iterator> joined;
        for (std::size_t i = 0; i + 2 < runStarts.size(); i += 2) {
            std::inplace_merge(runStarts[i], runStarts[i + 1], runStarts[i + 2], less);
            joined.push_back(runStarts[i]);
        }
        if (runStarts.size() % 2 == 0) joined.push_back(runStarts[runStarts.size() - 2]);
        joined.push_back(end);
        runStarts = std::move(joined);
    }
}

}  // namespace

std::vector<QLineF> LineBatch::TakeAsAdded() {
    std::vector<QLineF> lines = std::move(lines_);
    Reset();
    return lines;
}

std::vector<QLineF> LineBatch::TakeMerged() {
    std::vector<QLineF> merged;
    merged.reserve(lines_.size() / 2);
    pieces_.reserve(lines_.size());
    for (const QLineF& line : lines_) {
        const bool horizontal = IsHorizontal(line);
        if (!IsFinite(line) || !(horizontal || IsVertical(line))) {
            merged.push_back(line);
            continue;
        }
        const double coordinate = horizontal ? line.y1() : line.x1();
        const double from = horizontal ? line.x1() : line.y1();
        const double to = horizontal ? line.x2() : line.y2();
        const std::uint32_t gridLine = GridLineFor(!horizontal, coordinate);
        ++gridLines_[gridLine].pieceCount;
        pieces_.push_back({gridLine, std::min(from, to), std::max(from, to)});
    }
    std::vector<Piece> sorted = PiecesByGridLine();
    JoinPieces(sorted, merged);
    Reset();
    return merged;
}

std::uint32_t LineBatch::GridLineFor(bool vertical, double coordinate) {
    std::uint32_t& previous = previous_[vertical ? 1 : 0];
    if (previous != kNone) {
        if (gridLines_[previous].coordinate == coordinate) return previous;
        const std::uint32_t guess = gridLines_[previous].successor;
        if (guess != kNone && gridLines_[guess].coordinate == coordinate) {
            previous = guess;
            return guess;
        }
    }
    auto& index = vertical ? verticalIndex_ : horizontalIndex_;
    const auto [it, added] =
        index.try_emplace(coordinate, static_cast<std::uint32_t>(gridLines_.size()));
    if (added) gridLines_.push_back({vertical, coordinate, 0, kNone});
    if (previous != kNone) gridLines_[previous].successor = it->second;
    previous = it->second;
    return it->second;
}

// A counting sort: the pieces of each grid line together, in the order added.
std::vector<LineBatch::Piece> LineBatch::PiecesByGridLine() const {
    std::vector<std::size_t> next(gridLines_.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < gridLines_.size(); ++i) {
        next[i] = start;
        start += gridLines_[i].pieceCount;
    }
    std::vector<Piece> sorted(pieces_.size());
    for (const Piece& piece : pieces_) sorted[next[piece.gridLine]++] = piece;
    return sorted;
}

void LineBatch::JoinPieces(std::vector<Piece>& pieces, std::vector<QLineF>& merged) const {
    const auto byLow = [](const Piece& a, const Piece& b) { return a.low < b.low; };
    const auto add = [&](const Piece& piece) {
        const GridLine& gridLine = gridLines_[piece.gridLine];
        const double c = gridLine.coordinate;
        merged.push_back(gridLine.vertical ? QLineF(c, piece.low, c, piece.high)
                                           : QLineF(piece.low, c, piece.high, c));
    };
    auto begin = pieces.begin();
    while (begin != pieces.end()) {
        const auto end = begin + gridLines_[begin->gridLine].pieceCount;
        SortAscendingRuns(begin, end, byLow);
        Piece current = *begin;
        for (auto it = begin + 1; it != end; ++it) {
            if (it->low <= current.high) {
                current.high = std::max(current.high, it->high);
                continue;
            }
            add(current);
            current = *it;
        }
        add(current);
        begin = end;
    }
}

void LineBatch::Reset() {
    lines_.clear();
    gridLines_.clear();
    pieces_.clear();
    horizontalIndex_.clear();
    verticalIndex_.clear();
    previous_[0] = previous_[1] = kNone;
}
