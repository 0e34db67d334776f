// PainterGraphics joins the pieces of straight walls before drawing them; the
// picture must come out exactly as if every piece had been drawn on its own.

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "platform/draw/painter_graphics.h"
#include "support/platform/draw/test_images.h"
#include "support/platform/qt_printers.h"
#include "support/render/generated_mazes.h"

namespace platform {

namespace {

// With cornerByTranslate, the lines are built at the origin and the corner is applied as a
// translation; otherwise the corner is added into each line's coordinates. withOddLines appends
// the lines of AddOddLines.
struct JoinCase {
    const char* name;
    std::int64_t columns;
    std::int64_t rows;
    double cell;
    QPointF corner;
    bool cornerByTranslate;
    bool withOddLines;
    QSize image;
};

void PrintTo(const JoinCase& c, std::ostream* os) {
    *os << c.name;
}

// Every closed side of every cell, each inner wall from both of its cells.
std::vector<QLineF> ClosedSides(const maze::MazeModel& m, double cell, QPointF corner) {
    // A side without its passage bit becomes a line, so every inner wall appears twice, once from
    // each of its cells, and joining must not change the pixels of such duplicates. For example,
    // cell (2, 1) with cell 7 at corner (13, 9) has x0 27 and y0 16, and a closed north side runs
    // from (27, 16) to (34, 16).
    std::vector<QLineF> lines;
    for (std::int64_t y = 0; y < m.mazeHeight; ++y) {
        for (std::int64_t x = 0; x < m.mazeWidth; ++x) {
            const std::int64_t bits = m.maze[x + y * m.mazeWidth];
            const double x0 = corner.x() + x * cell;
            const double y0 = corner.y() + y * cell;
            if (!(bits & maze::PassageNorth)) lines.emplace_back(x0, y0, x0 + cell, y0);
            if (!(bits & maze::PassageEast))
                lines.emplace_back(x0 + cell, y0, x0 + cell, y0 + cell);
            if (!(bits & maze::PassageSouth))
                lines.emplace_back(x0, y0 + cell, x0 + cell, y0 + cell);
            if (!(bits & maze::PassageWest)) lines.emplace_back(x0, y0, x0, y0 + cell);
        }
    }
    return lines;
}

// Diagonals, steep and shallow slants, points and walls drawn backwards,
// crossing and touching the walls, which must all be drawn as they are.
void AddOddLines(std::vector<QLineF>& lines, const maze::MazeModel& m, double cell,
                 QPointF corner) {
    const double right = corner.x() + m.mazeWidth * cell;
    const double bottom = corner.y() + m.mazeHeight * cell;
    // In order, the lines are both full diagonals, a shallow slant across the width that drops
    // cell + 1, and a steep slant down the height. Then come a zero-length point one cell in and,
    // for every third column, a bottom wall drawn right to left and a vertical drawn upward from
    // the bottom.
    lines.emplace_back(corner, QPointF(right, bottom));
    lines.emplace_back(right, corner.y(), corner.x(), bottom);
    lines.emplace_back(corner.x(), corner.y() + cell, right, corner.y() + 2 * cell + 1);
    lines.emplace_back(corner.x() + cell, corner.y(), corner.x() + 2 * cell + 1, bottom);
    lines.emplace_back(corner.x() + cell, corner.y() + cell, corner.x() + cell, corner.y() + cell);
    for (std::int64_t x = 0; x < m.mazeWidth; x += 3) {
        const double x0 = corner.x() + x * cell;
        lines.emplace_back(x0 + cell, bottom, x0, bottom);
        lines.emplace_back(x0, bottom, x0, bottom - cell);
    }
}

class JoinedLines : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinedLines, PaintExactlyThePixelsOfTheirPieces) {
    const JoinCase& c = GetParam();
    const maze::MazeModel maze = GeneratedMaze(c.columns, c.rows);
    // When the corner comes by translation, the lines are built at the origin and both sides apply
    // the corner as a translation instead.
    const QPointF at = c.cornerByTranslate ? QPointF() : c.corner;
    std::vector<QLineF> lines = ClosedSides(maze, c.cell, at);
    if (c.withOddLines) AddOddLines(lines, maze, c.cell, at);

    QImage joined = WhiteImage(c.image.width(), c.image.height());
    {
        PainterGraphics g(joined);
        if (c.cornerByTranslate) g.Translate(c.corner.x(), c.corner.y());
        // The joined side sets black explicitly, while the reference relies on the painter's
        // default pen.
        g.SetDrawingColor(QColor(0, 0, 0));
        for (const QLineF& line : lines) g.DrawLine(line.x1(), line.y1(), line.x2(), line.y2());
    }

    QImage pieces = WhiteImage(c.image.width(), c.image.height());
    {
        QPainter painter(&pieces);
        if (c.cornerByTranslate) painter.translate(c.corner);
        for (const QLineF& line : lines) painter.drawLine(line);
    }

    // Guards against two blank images agreeing: the reference must have at least one black pixel
    // for every two lines.
    EXPECT_GT(CountPixels(pieces, QColor(0, 0, 0)), lines.size() / 2);
    EXPECT_TRUE(joined == pieces);
    // Follows the whole-image comparison with a count, so a failure says how many pixels differ.
    int differing = 0;
    for (int y = 0; y < pieces.height(); ++y) {
        for (int x = 0; x < pieces.width(); ++x) {
            differing += joined.pixel(x, y) != pieces.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// The cases run from one-unit cells to a 200 by 200 maze on a large picture. They include corners
// at half and quarter units, a cell of 4.5 and a maze lying partly above and left of the picture.
INSTANTIATE_TEST_SUITE_P(
    Mazes, JoinedLines,
    testing::Values(
        JoinCase{"canvas_200x200_cell_2", 200, 200, 2, {230, 50}, false, false, {860, 500}},
        JoinCase{
            "canvas_200x200_cell_2_with_odd_lines", 200, 200, 2, {230, 50}, true, true, {860, 500}},
        JoinCase{"canvas_40x40_cell_12", 40, 40, 12, {190, 10}, false, false, {860, 500}},
        JoinCase{"small_5x5_cell_20", 5, 5, 20, {0, 0}, false, true, {101, 101}},
        JoinCase{"odd_corner_37x23_cell_7", 37, 23, 7, {13, 9}, false, true, {300, 200}},
        JoinCase{
            "odd_corner_by_translate_37x23_cell_7", 37, 23, 7, {13, 9}, true, true, {300, 200}},
        JoinCase{"picture_200x200_cell_7", 200, 200, 7, {100, 225}, true, false, {1600, 1820}},
        JoinCase{"picture_60x60_cell_25", 60, 60, 25, {50, 175}, true, true, {1600, 1820}},
        JoinCase{"cell_of_one_unit", 50, 40, 1, {3, 5}, false, true, {60, 50}},
        JoinCase{"half_unit_corner", 30, 20, 5, {10.5, 7.5}, true, true, {200, 130}},
        JoinCase{"fractional_corner", 30, 20, 5, {10.25, 7.75}, false, true, {200, 130}},
        JoinCase{"fractional_cell", 30, 20, 4.5, {3, 3}, false, true, {200, 130}},
        JoinCase{"beyond_the_picture", 40, 40, 12, {-30, -45}, true, true, {300, 300}}),
    [](const testing::TestParamInfo<JoinCase>& info) { return info.param.name; });

// Joined lines reach the picture as the painter's own pen and transform would
// draw their pieces, whatever those are.
TEST(JoinedLines, PaintThePixelsOfTheirPiecesWhateverThePainter) {
    // A 15 by 11 Prims maze with cell 6 at (3, 5), with the odd lines added, is drawn under each
    // painter setup below.
    const maze::MazeModel maze = GeneratedMaze(15, 11, MazeAlgorithm::Prims);
    std::vector<QLineF> lines = ClosedSides(maze, 6, {3, 5});
    AddOddLines(lines, maze, 6, {3, 5});
    // A pen of width 0 is cosmetic. The other cases vary pen width and cap, transform, device
    // pixel ratio and clip.
    const struct {
        const char* name;
        QPen pen;
        QTransform transform;
        qreal pixelRatio;
        QRect clip = {};
    } cases[] = {
        {"cosmetic pen", QPen(QColor(0, 0, 0), 0), {}, 1},
        {"wide pen", QPen(QColor(0, 0, 0), 2), {}, 1},
        {"wide flat pen", QPen(QBrush(QColor(0, 0, 0)), 3, Qt::SolidLine, Qt::FlatCap), {}, 1},
        {"flat pen", QPen(QBrush(QColor(0, 0, 0)), 1, Qt::SolidLine, Qt::FlatCap), {}, 1},
        {"round pen", QPen(QBrush(QColor(0, 0, 0)), 1, Qt::SolidLine, Qt::RoundCap), {}, 1},
        {"scaled", QPen(QColor(0, 0, 0)), QTransform::fromScale(2, 1.5), 1},
        {"half-pixel origin", QPen(QColor(0, 0, 0)), QTransform::fromTranslate(0.5, 2), 1},
        {"high resolution picture", QPen(QColor(0, 0, 0)), {}, 2},
        {"clipped", QPen(QColor(0, 0, 0)), {}, 1, QRect(10, 13, 41, 29)},
    };
    for (const auto& c : cases) {
        const auto draw = [&](bool joined) {
            QImage image = WhiteImage(220, 180);
            // A device pixel ratio of 2 makes the painter treat coordinates as logical units of
            // two pixels each, while the image stays 220 by 180 pixels.
            image.setDevicePixelRatio(c.pixelRatio);
            QPainter painter(&image);
            painter.setPen(c.pen);
            painter.setTransform(c.transform);
            if (!c.clip.isNull()) painter.setClipRect(c.clip);
            if (joined) {
                // PainterGraphics is given the painter as set up and no colour of its own, so its
                // lines must follow the painter's pen and transform.
                PainterGraphics g(painter);
                for (const QLineF& l : lines) g.DrawLine(l.x1(), l.y1(), l.x2(), l.y2());
            } else {
                for (const QLineF& line : lines) painter.drawLine(line);
            }
            // The painter ends after the PainterGraphics block, so the image is complete when it
            // is returned.
            painter.end();
            return image;
        };
        const QImage pieces = draw(false);
        EXPECT_GT(CountPixels(pieces, QColor(0, 0, 0)), 100) << c.name;
        EXPECT_TRUE(draw(true) == pieces) << c.name;
    }
}

// Pieces that overlap are blended twice when drawn on their own; joining them
// would blend once, so such lines go to the device one by one.
TEST(JoinedLines, StayApartWhereBlendingTwiceShows) {
    // In this 12 by 9 Kruskal maze with cell 6, inner walls come twice from ClosedSides and
    // neighbouring walls share end points, so the pieces overlap.
    const maze::MazeModel maze = GeneratedMaze(12, 9, MazeAlgorithm::Kruskal);
    const std::vector<QLineF> lines = ClosedSides(maze, 6, {4, 4});
    const QColor translucent(0, 0, 255, 100);
    for (const bool antialiased : {false, true}) {
        for (const QColor& color : {translucent, QColor(0, 0, 0)}) {
            // Three combinations run: translucent without and with antialiasing, and opaque black
            // with antialiasing, whose partly covered edge pixels also blend. Opaque black without
            // antialiasing would look the same blended once or twice, so it is skipped.
            if (!antialiased && color == QColor(0, 0, 0)) continue;
            QImage joined = WhiteImage(90, 70);
            {
                QPainter painter(&joined);
                painter.setRenderHint(QPainter::Antialiasing, antialiased);
                PainterGraphics g(painter);
                g.SetDrawingColor(color);
                for (const QLineF& l : lines) g.DrawLine(l.x1(), l.y1(), l.x2(), l.y2());
            }
            QImage pieces = WhiteImage(90, 70);
            {
                QPainter painter(&pieces);
                painter.setRenderHint(QPainter::Antialiasing, antialiased);
                painter.setPen(color);
                for (const QLineF& line : lines) painter.drawLine(line);
            }
            EXPECT_TRUE(joined == pieces)
                << "antialiased " << antialiased << " alpha " << color.alpha();
        }
    }
}

}  // namespace

}  // namespace platform
