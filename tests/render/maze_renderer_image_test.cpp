// The renderer on real pictures through PainterGraphics: walls, passages,
// dots and markers at the pixels where the model puts them.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/draw/painter_graphics.h"
#include "render/maze_renderer.h"
#include "support/platform/draw/test_images.h"
#include "support/platform/qt_printers.h"
#include "support/render/generated_mazes.h"

namespace render {

namespace {

struct ImageCase {
    const char* name;
    std::int64_t columns;
    std::int64_t rows;
    MazeAlgorithm algorithm;
    QSize image;
    // A cell size of 0 draws with DrawMaze; otherwise the picture's way:
    // Translate to the corner, DrawMazeForPDF, Translate back.
    std::int64_t fixedCellSize;
    // Where the maze must land.
    std::int64_t cellSize;
    QPoint corner;
};

void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.name;
}

// The surface is filled grey first, so pixels the renderer leaves alone stay grey and can be told
// from the ground. Flush is called while the PainterGraphics is still alive, before the image is
// copied out.
QImage Render(const ImageCase& c, const maze::MazeModel& m, bool showSolution) {
    QImage image = WhiteImage(c.image.width(), c.image.height());
    image.fill(QColor(128, 128, 128));
    platform::PainterGraphics g(image);
    // With a cell size of 0, DrawMaze places the maze itself. Otherwise the maze is drawn at the
    // fixed size from the case's corner, and the translation is undone afterwards.
    if (c.fixedCellSize == 0) {
        DrawMaze(g, m, showSolution);
    } else {
        g.Translate(c.corner.x(), c.corner.y());
        DrawMazeForPDF(g, m, showSolution, c.fixedCellSize);
        g.Translate(-c.corner.x(), -c.corner.y());
    }
    g.Flush();
    return image;
}

class MazeOnImage : public testing::TestWithParam<ImageCase> {
  protected:
    // CellCorner steps from the corner by cellSize per cell. In picture_60x60, cell (2, 3) starts
    // at (50 + 50, 175 + 75) = (100, 250), and CellCentre adds half of 25, which is 12, to give
    // (112, 262).
    QPoint CellCorner(std::int64_t x, std::int64_t y) const {
        const ImageCase& c = GetParam();
        return c.corner + QPoint(int(x * c.cellSize), int(y * c.cellSize));
    }
    QPoint CellCentre(std::int64_t x, std::int64_t y) const {
        const int half = int(GetParam().cellSize / 2);
        return CellCorner(x, y) + QPoint(half, half);
    }
};

// A line along a cell's side lights the row or column of pixels that starts at
// the side's coordinate; its middle pixel tells a wall from a passage.
TEST_P(MazeOnImage, EveryWallIsBlackAndEveryPassageIsNot) {
    const ImageCase& c = GetParam();
    const maze::MazeModel m = GeneratedMaze(c.columns, c.rows, c.algorithm, 11);
    const QImage image = Render(c, m, false);
    // Each side's middle is half a cell along it. The east and south sides lie a full cell away,
    // on the first column or row of the next cell.
    const int half = int(c.cellSize / 2);
    int walls = 0;
    for (std::int64_t y = 0; y < m.mazeHeight; ++y) {
        for (std::int64_t x = 0; x < m.mazeWidth; ++x) {
            const std::int64_t bits = m.maze[x + y * m.mazeWidth];
            const QPoint at = CellCorner(x, y);
            const int side = int(c.cellSize);
            const struct {
                std::int64_t passage;
                QPoint middle;
            } sides[] = {{maze::PassageNorth, at + QPoint(half, 0)},
                         {maze::PassageEast, at + QPoint(side, half)},
                         {maze::PassageSouth, at + QPoint(half, side)},
                         {maze::PassageWest, at + QPoint(0, half)}};
            for (const auto& s : sides) {
                const bool open = (bits & s.passage) != 0;
                const QColor pixel = PixelColor(image, s.middle.x(), s.middle.y());
                walls += open ? 0 : 1;
                if (open) {
                    ASSERT_NE(pixel, kMazeWall)
                        << "passage " << s.passage << " of " << x << "," << y;
                } else {
                    ASSERT_EQ(pixel, kMazeWall) << "wall " << s.passage << " of " << x << "," << y;
                }
            }
        }
    }
    // The border alone gives exactly 2 * (columns + rows) closed sides, each counted once, so a
    // larger count shows that inner walls were checked too.
    EXPECT_GT(walls, 2 * (c.columns + c.rows));
}

TEST_P(MazeOnImage, RedDotsLieExactlyOnThePathAndOnlyWhenAskedFor) {
    const ImageCase& c = GetParam();
    const maze::MazeModel m = GeneratedMaze(c.columns, c.rows, c.algorithm, 11);
    const QImage withDots = Render(c, m, true);
    const QImage withoutDots = Render(c, m, false);
    // The first and last cells, which lie under the start and end markers, are skipped. Cell
    // indices are row-major, so cell % width is x and cell / width is y.
    const std::int64_t last = m.mazeWidth * m.mazeHeight - 1;
    for (std::int64_t cell = 1; cell < last; ++cell) {
        const QPoint centre = CellCentre(cell % m.mazeWidth, cell / m.mazeWidth);
        // A path cell must show a red dot at its centre and any other cell the ground; without the
        // solution, every centre is ground.
        const QColor expected = m.solution[cell] ? kSolutionDot : kMazeGround;
        ASSERT_EQ(PixelColor(withDots, centre.x(), centre.y()), expected) << "cell " << cell;
        ASSERT_EQ(PixelColor(withoutDots, centre.x(), centre.y()), kMazeGround) << "cell " << cell;
    }
    // No red may appear anywhere when the solution is not asked for, and some must appear when it
    // is.
    EXPECT_EQ(CountPixels(withoutDots, kSolutionDot), 0);
    EXPECT_GT(CountPixels(withDots, kSolutionDot), 0);
}

TEST_P(MazeOnImage, MarkerCentresAreGreenAndBlue) {
    const ImageCase& c = GetParam();
    const maze::MazeModel m = GeneratedMaze(c.columns, c.rows, c.algorithm, 11);
    for (const bool showSolution : {false, true}) {
        const QImage image = Render(c, m, showSolution);
        const QPoint start = CellCentre(0, 0);
        // The end marker is expected in the bottom-right cell.
        const QPoint end = CellCentre(c.columns - 1, c.rows - 1);
        EXPECT_EQ(PixelColor(image, start.x(), start.y()), kStartMarker);
        EXPECT_EQ(PixelColor(image, end.x(), end.y()), kEndMarker);
    }
}

TEST_P(MazeOnImage, GroundCoversTheSurfaceOrOnlyTheMaze) {
    const ImageCase& c = GetParam();
    const maze::MazeModel m = GeneratedMaze(c.columns, c.rows, c.algorithm, 11);
    const QImage image = Render(c, m, true);
    const QRect maze(c.corner, QSize(int(c.cellSize * c.columns), int(c.cellSize * c.rows)));
    // DrawMaze covers the whole surface with ground, while the fixed-size way must leave the grey
    // fill outside the maze.
    const QColor outside = c.fixedCellSize == 0 ? kMazeGround : QColor(128, 128, 128);
    // One unit beyond the maze's right and bottom edges, where its border lies.
    const QRect painted = maze.adjusted(0, 0, 1, 1);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (painted.contains(x, y)) continue;
            wrong += PixelColor(image, x, y) == outside ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
    // One pixel in from the maze's top-left corner, inside its border, the ground must show.
    EXPECT_EQ(PixelColor(image, maze.left() + 1, maze.top() + 1), kMazeGround);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, MazeOnImage,
    testing::Values(
        ImageCase{"canvas_5x5", 5, 5, MazeAlgorithm::Recursive, {101, 101}, 0, 20, {0, 0}},
        ImageCase{"canvas_20x20_prims", 20, 20, MazeAlgorithm::Prims, {860, 500}, 0, 24, {190, 10}},
        ImageCase{
            "canvas_40x40_kruskal", 40, 40, MazeAlgorithm::Kruskal, {860, 500}, 0, 12, {190, 10}},
        ImageCase{"canvas_31x17_aldous_broder",
                  31,
                  17,
                  MazeAlgorithm::AldousBroder,
                  {401, 300},
                  0,
                  12,
                  {14, 48}},
        ImageCase{"canvas_80x80", 80, 80, MazeAlgorithm::Recursive, {860, 500}, 0, 6, {190, 10}},
        ImageCase{"picture_60x60", 60, 60, MazeAlgorithm::Prims, {1600, 1820}, 25, 25, {50, 175}},
        ImageCase{
            "picture_200x200", 200, 200, MazeAlgorithm::Recursive, {1600, 1820}, 7, 7, {100, 225}},
        ImageCase{"picture_5x200", 5, 200, MazeAlgorithm::Kruskal, {1600, 1820}, 8, 8, {780, 125}},
        ImageCase{
            "print_page_40x40", 40, 40, MazeAlgorithm::Recursive, {2550, 3300}, 60, 60, {75, 450}}),
    [](const testing::TestParamInfo<ImageCase>& info) { return info.param.name; });

// Mazes whose cells would fill the canvas exactly keep all four borders on it,
// unbroken, so the bottom and right walls are seen like the top and left.
struct BorderCase {
    const char* name;
    std::int64_t columns;
    std::int64_t rows;
};

void PrintTo(const BorderCase& c, std::ostream* os) {
    *os << c.name;
}

class MazeBorderOnCanvas : public testing::TestWithParam<BorderCase> {};

TEST_P(MazeBorderOnCanvas, IsBlackAllRound) {
    const BorderCase& c = GetParam();
    const maze::MazeModel m = GeneratedMaze(c.columns, c.rows, MazeAlgorithm::Recursive, 5);
    QImage image = WhiteImage(860, 500);
    {
        platform::PainterGraphics g(image);
        DrawMaze(g, m, false);
    }
    // The border is the outermost black in every direction.
    QRect border;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelColor(image, x, y) == kMazeWall) border |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(border.isEmpty());
    // The right and bottom borders must fall short of the last column and row, so the canvas edge
    // cuts off neither of them.
    EXPECT_LT(border.right(), image.width() - 1);
    EXPECT_LT(border.bottom(), image.height() - 1);
    // Every cell is as wide as every other, walls included.
    EXPECT_EQ(border.width() % c.columns, 1);
    EXPECT_EQ(border.height() % c.rows, 1);
    // Every pixel along all four edges of the box must be wall, so that no border is broken.
    for (int x = border.left(); x <= border.right(); ++x) {
        ASSERT_EQ(PixelColor(image, x, border.top()), kMazeWall) << "top, x " << x;
        ASSERT_EQ(PixelColor(image, x, border.bottom()), kMazeWall) << "bottom, x " << x;
    }
    for (int y = border.top(); y <= border.bottom(); ++y) {
        ASSERT_EQ(PixelColor(image, border.left(), y), kMazeWall) << "left, y " << y;
        ASSERT_EQ(PixelColor(image, border.right(), y), kMazeWall) << "right, y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(ExactFits, MazeBorderOnCanvas,
                         testing::Values(BorderCase{"fills_the_height_20x20", 20, 20},
                                         BorderCase{"fills_the_height_5x5", 5, 5},
                                         BorderCase{"fills_both_ways_172x100", 172, 100},
                                         BorderCase{"fills_the_width_43x10", 43, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// At cell sizes of 4 and less the markers have no size and leave no trace.
TEST(MazeOnImage, MarkersOfNoSizeDrawNothing) {
    // 200 rows on a 500-pixel-high canvas leave each cell at most 2 pixels. More wall pixels than
    // cells shows that the maze itself was still drawn.
    const maze::MazeModel m = GeneratedMaze(200, 200);
    QImage image = WhiteImage(860, 500);
    {
        platform::PainterGraphics g(image);
        DrawMaze(g, m, false);
    }
    EXPECT_EQ(CountPixels(image, kStartMarker), 0);
    EXPECT_EQ(CountPixels(image, kEndMarker), 0);
    EXPECT_GT(CountPixels(image, kMazeWall), 200 * 200);
}

// Joined walls keep the page of the largest maze small.
TEST(MazeOnPdf, LargestMazeMakesASmallPage) {
    // 200 cells of 2 points make 400 points. On a 612 by 792 point Letter page at 72 dpi with no
    // margins, translating by (106, 196) centres the maze: (612 - 400) / 2 = 106 and (792 - 400) /
    // 2 = 196.
    maze::MazeModel m = GeneratedMaze(200, 200, MazeAlgorithm::Recursive, 3);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and the PainterGraphics are scoped to this block, so both are gone before the
        // buffer's size is read.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(72);
        platform::PainterGraphics g(pdf);
        g.Translate(106, 196);
        DrawMazeForPDF(g, m, false, 2);
    }
    EXPECT_LT(buffer.size(), 150 * 1024);
}

}  // namespace

}  // namespace render
