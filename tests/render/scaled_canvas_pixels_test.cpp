// The canvas on a screen at any scale: every wall as thick as every other, the
// pixel ratio rounded, on the device pixels nearest its place, walls meeting
// without gaps and the borders wholly on the canvas, where the maze fills it
// to the edge too; dots and markers the same shape in every cell and inside
// it. At ratios 1 and 2 the canvas stays what the painter draws for each
// shape on its own, but for a border along the canvas's edge.

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/draw/desktop_canvas.h"
#include "platform/draw/graphics.h"
#include "render/maze_renderer.h"
#include "support/platform/draw/test_images.h"
#include "support/render/generated_mazes.h"

namespace render {

namespace {

const QColor kAround(128, 128, 128);

struct CanvasCase {
    const char* name;
    std::int64_t columns;
    std::int64_t rows;
    QSize canvas;
    // Where the canvas lies in the window, in units: a screen at 125 % puts
    // most places between two pixels.
    QPoint position;
    // Where DrawMaze puts the maze on the canvas, in units.
    std::int64_t cellSize;
    QPoint corner;
};

void PrintTo(const CanvasCase& c, std::ostream* os) {
    *os << c.name;
}

const CanvasCase kCanvasCases[] = {
    {"preset_20", 20, 20, {860, 500}, {20, 141}, 24, {190, 10}},
    {"preset_20_small_canvas", 20, 20, {437, 301}, {1, 1}, 15, {68, 0}},
    {"preset_20_fills_the_height", 20, 20, {860, 481}, {1, 3}, 24, {190, 0}},
    {"preset_40", 40, 40, {860, 500}, {0, 0}, 12, {190, 10}},
    {"preset_40_dragged", 40, 40, {633, 417}, {3, 2}, 10, {116, 8}},
    {"preset_60_tall_canvas", 60, 60, {860, 600}, {20, 141}, 9, {160, 30}},
    {"preset_60_small_canvas", 60, 60, {500, 367}, {1, 0}, 6, {70, 3}},
    {"preset_80", 80, 80, {860, 500}, {0, 1}, 6, {190, 10}},
    {"preset_80_large_canvas", 80, 80, {1100, 900}, {2, 3}, 11, {110, 10}},
    {"custom_5x200", 5, 200, {860, 500}, {20, 141}, 2, {425, 50}},
    {"custom_5x200_tall_canvas", 5, 200, {300, 1000}, {1, 1}, 4, {140, 100}},
    {"custom_200x5", 200, 5, {860, 500}, {0, 0}, 4, {30, 240}},
    {"custom_200x5_wide_canvas", 200, 5, {1301, 200}, {3, 1}, 6, {50, 85}},
    {"custom_200x5_fills_the_width", 200, 5, {801, 300}, {3, 1}, 4, {0, 140}},
    {"custom_200x200", 200, 200, {860, 500}, {20, 141}, 2, {230, 50}},
};

using ScaledCase = std::tuple<CanvasCase, double>;

std::string ScaledCaseName(const testing::TestParamInfo<ScaledCase>& info) {
    const auto& [c, ratio] = info.param;
    return std::string(c.name) + "_at_" + std::to_string(std::lround(ratio * 100));
}

// A picture at the pixel ratio of a scaled screen, large enough for the
// canvas at its place, in the colour around it.
QImage ScaledSurroundings(const CanvasCase& c, double ratio) {
    const QSize units = c.canvas + 2 * QSize(c.position.x(), c.position.y());
    QImage image(static_cast<int>(std::ceil(units.width() * ratio)),
                 static_cast<int>(std::ceil(units.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kAround);
    return image;
}

// The canvas's own paint, as the main window's canvas makes it, into a
// picture at the pixel ratio of a scaled screen.
QImage DrawCanvas(const CanvasCase& c, const maze::MazeModel& m, double ratio, bool showSolution) {
    platform::DesktopCanvas canvas;
    canvas.resize(c.canvas);
    canvas.SetPaintHandler([&](platform::Graphics& g) { DrawMaze(g, m, showSolution); });
    QImage image = ScaledSurroundings(c, ratio);
    canvas.render(&image, c.position);
    return image;
}

// The first of the `thickness` device pixels nearest `place`, a device
// coordinate: the run whose middle is closest, a tie going right or down, as
// a one-pixel line at ratio 1 lies right of and below its coordinate.
int NearestRunStart(double place, int thickness) {
    const auto distance = [&](int start) { return std::abs(start + thickness / 2.0 - place); };
    int best = static_cast<int>(std::floor(place)) - thickness - 1;
    for (int start = best + 1; start <= static_cast<int>(std::ceil(place)) + 1; ++start) {
        if (distance(start) <= distance(best)) best = start;
    }
    return best;
}

// The device pixel nearest a device coordinate's edge: where the painter
// starts and ends a widget it clips.
int NearestEdge(double place) {
    return static_cast<int>(std::floor(place + 0.5));
}

// Where the maze's grid lines and the canvas fall on the device's pixels.
class ScaledLayout {
  public:
    ScaledLayout(const CanvasCase& c, double ratio) : c_(c), ratio_(ratio) {}

    // Walls are the ratio rounded thick, one pixel at the least.
    int Thickness() const { return std::max(1, static_cast<int>(std::lround(ratio_))); }
    // The first device column of the wall along the vertical grid line i, and
    // the first row of the one along the horizontal grid line j. A wall whose
    // pixels would begin before the canvas's lies on the canvas's first pixels.
    int WallColumn(std::int64_t i) const {
        return KeptOn(Canvas().left(),
                      NearestRunStart(PlaceX(c_.corner.x() + i * c_.cellSize), Thickness()));
    }
    int WallRow(std::int64_t j) const {
        return KeptOn(Canvas().top(),
                      NearestRunStart(PlaceY(c_.corner.y() + j * c_.cellSize), Thickness()));
    }
    // The device pixels of cell (x, y) with the walls around it.
    QRect CellWithWalls(std::int64_t x, std::int64_t y) const {
        return QRect(QPoint(WallColumn(x), WallRow(y)),
                     QPoint(WallColumn(x + 1) + Thickness() - 1, WallRow(y + 1) + Thickness() - 1));
    }
    // The same between the walls.
    QRect CellInside(std::int64_t x, std::int64_t y) const {
        return CellWithWalls(x, y).adjusted(Thickness(), Thickness(), -Thickness(), -Thickness());
    }
    // The device pixels the painter gives the canvas: from the pixel edge
    // nearest its one edge to the one nearest its other.
    QRect Canvas() const {
        const QPoint first(NearestEdge(PlaceX(0)), NearestEdge(PlaceY(0)));
        const QPoint pastLast(NearestEdge(PlaceX(c_.canvas.width())),
                              NearestEdge(PlaceY(c_.canvas.height())));
        return QRect(first, pastLast - QPoint(1, 1));
    }
    // Device coordinates of a place on the canvas, in units.
    double PlaceX(double x) const { return (c_.position.x() + x) * ratio_; }
    double PlaceY(double y) const { return (c_.position.y() + y) * ratio_; }

  private:
    // Every grid line lies on the canvas.
    static int KeptOn(int firstPixel, int runStart) { return std::max(firstPixel, runStart); }

    const CanvasCase& c_;
    double ratio_;
};

bool IsWall(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] == qRgb(0, 0, 0);
}

// Runs of wall pixels along every row and column of the canvas that are
// neither a crossing of one wall, `thickness` wide, nor a wall followed along
// its length, which spans a cell and more. Runs cut by the canvas's edge are
// left out.
std::vector<std::string> OddRuns(const QImage& image, const QRect& canvas, int thickness) {
    std::vector<std::string> odd;
    const auto scan = [&](bool rows, int line, int first, int last) {
        const auto wall = [&](int at) {
            return rows ? IsWall(image, at, line) : IsWall(image, line, at);
        };
        for (int at = first; at <= last;) {
            if (!wall(at)) {
                ++at;
                continue;
            }
            const int start = at;
            while (at <= last && wall(at)) ++at;
            const int length = at - start;
            const bool cut = start == first || at > last;
            if (cut || length == thickness || length >= thickness + 2) continue;
            std::ostringstream text;
            text << length << " px across " << (rows ? "row " : "column ") << line << " at "
                 << start;
            odd.push_back(text.str());
        }
    };
    for (int y = canvas.top(); y <= canvas.bottom(); ++y)
        scan(true, y, canvas.left(), canvas.right());
    for (int x = canvas.left(); x <= canvas.right(); ++x)
        scan(false, x, canvas.top(), canvas.bottom());
    return odd;
}

// Every closed side of every cell as the device pixels its wall covers, from
// the wall across its one end to the wall across its other.
std::vector<QRect> WallPixels(const maze::MazeModel& m, const ScaledLayout& at) {
    std::vector<QRect> walls;
    const int t = at.Thickness();
    for (std::int64_t y = 0; y < m.mazeHeight; ++y) {
        for (std::int64_t x = 0; x < m.mazeWidth; ++x) {
            const std::int64_t bits = m.maze[x + y * m.mazeWidth];
            const QRect cell = at.CellWithWalls(x, y);
            if (!(bits & maze::PassageNorth))
                walls.emplace_back(cell.left(), cell.top(), cell.width(), t);
            if (!(bits & maze::PassageSouth))
                walls.emplace_back(cell.left(), cell.bottom() - t + 1, cell.width(), t);
            if (!(bits & maze::PassageWest))
                walls.emplace_back(cell.left(), cell.top(), t, cell.height());
            if (!(bits & maze::PassageEast))
                walls.emplace_back(cell.right() - t + 1, cell.top(), t, cell.height());
        }
    }
    return walls;
}

// Pixels of the canvas that are wall where no wall should be, or not wall
// where one should be.
std::vector<std::string> MisplacedWallPixels(const QImage& image, const QRect& canvas,
                                             const std::vector<QRect>& walls) {
    std::vector<char> expected(static_cast<std::size_t>(image.width() * image.height()), 0);
    for (const QRect& wall : walls) {
        const QRect seen = wall & image.rect();
        for (int y = seen.top(); y <= seen.bottom(); ++y) {
            for (int x = seen.left(); x <= seen.right(); ++x) expected[y * image.width() + x] = 1;
        }
    }
    std::vector<std::string> wrong;
    for (int y = canvas.top(); y <= canvas.bottom(); ++y) {
        for (int x = canvas.left(); x <= canvas.right(); ++x) {
            const bool wall = expected[y * image.width() + x] != 0;
            if (IsWall(image, x, y) == wall) continue;
            std::ostringstream text;
            text << (wall ? "gap at " : "stray wall at ") << x << "," << y;
            wrong.push_back(text.str());
        }
    }
    return wrong;
}

// The first run of wall pixels met walking in from a pixel of the canvas's
// edge, a step at a time: the pixel it starts on and its length.
struct WallRun {
    QPoint start;
    int length = 0;
};

WallRun FirstWallRun(const QImage& image, const QRect& canvas, QPoint at, QPoint step) {
    WallRun run;
    for (; canvas.contains(at); at += step) {
        if (IsWall(image, at.x(), at.y())) {
            if (run.length++ == 0) run.start = at;
        } else if (run.length > 0) {
            break;
        }
    }
    return run;
}

// Each border, crossed at its middle cell from the canvas's edge inward, is
// as thick as every wall and lies where the layout puts it, even where the
// maze fills the canvas to its edge.
void ExpectFullBorders(const QImage& image, const ScaledLayout& at, const CanvasCase& c) {
    const QRect canvas = at.Canvas();
    const int t = at.Thickness();
    const QRect middle = at.CellInside(c.columns / 2, c.rows / 2);
    const int x = middle.center().x();
    const int y = middle.center().y();
    const struct {
        const char* border;
        QPoint from;
        QPoint step;
        QPoint firstMet;
    } borders[] = {
        {"top", {x, canvas.top()}, {0, 1}, {x, at.WallRow(0)}},
        {"left", {canvas.left(), y}, {1, 0}, {at.WallColumn(0), y}},
        {"bottom", {x, canvas.bottom()}, {0, -1}, {x, at.WallRow(c.rows) + t - 1}},
        {"right", {canvas.right(), y}, {-1, 0}, {at.WallColumn(c.columns) + t - 1, y}},
    };
    for (const auto& border : borders) {
        const WallRun run = FirstWallRun(image, canvas, border.from, border.step);
        EXPECT_EQ(run.length, t) << border.border << " border";
        EXPECT_EQ(run.start, border.firstMet) << border.border << " border";
    }
}

std::string FirstFew(const std::vector<std::string>& texts) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size() && i < 5; ++i) joined += texts[i] + "; ";
    return joined;
}

class ScaledCanvas : public testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledCanvas, DrawsEveryWallOneThicknessWithoutGapsAndTheBordersOnTheCanvas) {
    const auto& [c, ratio] = GetParam();
    const maze::MazeModel m = GeneratedMaze(c.columns, c.rows, MazeAlgorithm::Prims, 7);
    const QImage image = DrawCanvas(c, m, ratio, false);
    const ScaledLayout at(c, ratio);
    const QRect canvas = at.Canvas();
    // Cells leave room between their walls, so walls never run together.
    ASSERT_GT(at.WallColumn(1) - at.WallColumn(0), at.Thickness());

    const std::vector<std::string> odd = OddRuns(image, canvas, at.Thickness());
    EXPECT_TRUE(odd.empty()) << odd.size() << " runs of another width: " << FirstFew(odd);

    const std::vector<std::string> wrong = MisplacedWallPixels(image, canvas, WallPixels(m, at));
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " pixels: " << FirstFew(wrong);

    // The right and bottom borders lie wholly on the canvas, unbroken.
    const int right = at.WallColumn(c.columns);
    const int bottom = at.WallRow(c.rows);
    ASSERT_LE(right + at.Thickness() - 1, canvas.right());
    ASSERT_LE(bottom + at.Thickness() - 1, canvas.bottom());
    int broken = 0;
    for (int y = std::max(at.WallRow(0), canvas.top()); y < bottom + at.Thickness(); ++y) {
        for (int x = right; x < right + at.Thickness(); ++x) broken += IsWall(image, x, y) ? 0 : 1;
    }
    for (int x = std::max(at.WallColumn(0), canvas.left()); x < right + at.Thickness(); ++x) {
        for (int y = bottom; y < bottom + at.Thickness(); ++y)
            broken += IsWall(image, x, y) ? 0 : 1;
    }
    EXPECT_EQ(broken, 0);
    ExpectFullBorders(image, at, c);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledCanvas,
                         testing::Combine(testing::ValuesIn(kCanvasCases),
                                          testing::Values(1.25, 1.5, 1.75, 2.0, 3.0)),
                         ScaledCaseName);

// The pixels of one colour within an area, as text relative to their bounds:
// two shapes are the same when their texts are.
struct Shape {
    QRect bounds;
    std::string pixels;
};

Shape ShapeOf(const QImage& image, const QRect& area, const QColor& color) {
    const QRgb wanted = color.rgb();
    const QRect within = area & image.rect();
    Shape shape;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixel(x, y) == wanted) shape.bounds |= QRect(x, y, 1, 1);
        }
    }
    for (int y = shape.bounds.top(); y <= shape.bounds.bottom(); ++y) {
        for (int x = shape.bounds.left(); x <= shape.bounds.right(); ++x) {
            shape.pixels += image.pixel(x, y) == wanted ? '#' : '.';
        }
        shape.pixels += '\n';
    }
    return shape;
}

class ScaledCanvasDots : public testing::TestWithParam<ScaledCase> {
  protected:
    // A dot or marker lies inside its cell, between the walls, with its middle
    // near where the scaled unit places put it: rounding its corner and size
    // moves it by up to three quarters of a pixel, and the painter's fill of
    // an oval leaves out the oval's top row.
    static void ExpectInCell(const Shape& shape, const QRect& inside, QPointF middle,
                             const std::string& what) {
        ASSERT_FALSE(shape.bounds.isEmpty()) << what;
        EXPECT_TRUE(inside.contains(shape.bounds)) << what;
        const QPointF seen(shape.bounds.left() + shape.bounds.width() / 2.0,
                           shape.bounds.top() + shape.bounds.height() / 2.0);
        EXPECT_LE(std::abs(seen.x() - middle.x()), 0.75) << what;
        EXPECT_LE(std::abs(seen.y() - middle.y()), 1.25) << what;
    }
};

TEST_P(ScaledCanvasDots, SitOneShapeInTheirCells) {
    const auto& [c, ratio] = GetParam();
    const maze::MazeModel m = GeneratedMaze(c.columns, c.rows, MazeAlgorithm::Kruskal, 3);
    const QImage image = DrawCanvas(c, m, ratio, true);
    const ScaledLayout at(c, ratio);
    const std::int64_t cell = c.cellSize;
    const std::int64_t d = std::max<std::int64_t>(4, cell / 6);
    const auto middleOf = [&](std::int64_t x, std::int64_t y, double from, double size) {
        return QPointF(at.PlaceX(c.corner.x() + x * cell + from + size / 2),
                       at.PlaceY(c.corner.y() + y * cell + from + size / 2));
    };

    std::string firstDot;
    int dots = 0;
    const std::int64_t last = m.mazeWidth * m.mazeHeight - 1;
    for (std::int64_t index = 1; index < last; ++index) {
        if (!m.solution[index]) continue;
        const std::int64_t x = index % m.mazeWidth;
        const std::int64_t y = index / m.mazeWidth;
        const Shape dot = ShapeOf(image, at.CellWithWalls(x, y), kSolutionDot);
        const std::string what = "dot of cell " + std::to_string(x) + "," + std::to_string(y);
        ExpectInCell(dot, at.CellInside(x, y), middleOf(x, y, cell / 2 - d / 2, d), what);
        if (dots++ == 0) firstDot = dot.pixels;
        ASSERT_EQ(dot.pixels, firstDot) << what;
    }
    EXPECT_GT(dots, 0);

    const Shape start = ShapeOf(image, at.CellWithWalls(0, 0), kStartMarker);
    const Shape end = ShapeOf(image, at.CellWithWalls(c.columns - 1, c.rows - 1), kEndMarker);
    ExpectInCell(start, at.CellInside(0, 0), middleOf(0, 0, 2, cell - 4), "start marker");
    ExpectInCell(end, at.CellInside(c.columns - 1, c.rows - 1),
                 middleOf(c.columns - 1, c.rows - 1, 2, cell - 4), "end marker");
    EXPECT_EQ(start.pixels, end.pixels);
}

// Dots fit between the walls from a cell size of 6 up.
std::vector<CanvasCase> CasesWithRoomForDots() {
    std::vector<CanvasCase> cases;
    for (const CanvasCase& c : kCanvasCases) {
        if (c.cellSize >= 6) cases.push_back(c);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledCanvasDots,
                         testing::Combine(testing::ValuesIn(CasesWithRoomForDots()),
                                          testing::Values(1.25, 1.5, 1.75, 2.0, 3.0)),
                         ScaledCaseName);

// Every shape of the maze drawn on its own by a plain painter, as the canvas
// drew before it kept walls on whole pixels.
QImage DrawnShapeByShape(const CanvasCase& c, const maze::MazeModel& m, double ratio) {
    QImage image = ScaledSurroundings(c, ratio);
    QPainter painter(&image);
    painter.translate(c.position);
    painter.setClipRect(QRect(QPoint(), c.canvas));
    painter.fillRect(QRect(QPoint(), c.canvas), kMazeGround);
    const std::int64_t cell = c.cellSize;
    for (std::int64_t y = 0; y < m.mazeHeight; ++y) {
        for (std::int64_t x = 0; x < m.mazeWidth; ++x) {
            const std::int64_t bits = m.maze[x + y * m.mazeWidth];
            const double x0 = c.corner.x() + x * cell;
            const double y0 = c.corner.y() + y * cell;
            const double x1 = x0 + cell;
            const double y1 = y0 + cell;
            if (!(bits & maze::PassageNorth)) painter.drawLine(QLineF(x0, y0, x1, y0));
            if (!(bits & maze::PassageEast)) painter.drawLine(QLineF(x1, y0, x1, y1));
            if (!(bits & maze::PassageSouth)) painter.drawLine(QLineF(x0, y1, x1, y1));
            if (!(bits & maze::PassageWest)) painter.drawLine(QLineF(x0, y0, x0, y1));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSolutionDot);
    const std::int64_t d = std::max<std::int64_t>(4, cell / 6);
    for (std::int64_t index = 0; index < m.mazeWidth * m.mazeHeight; ++index) {
        if (!m.solution[index]) continue;
        const std::int64_t cx = c.corner.x() + index % m.mazeWidth * cell + cell / 2;
        const std::int64_t cy = c.corner.y() + index / m.mazeWidth * cell + cell / 2;
        painter.drawEllipse(QRectF(cx - d / 2, cy - d / 2, d, d));
    }
    if (cell > 4) {
        painter.setBrush(kStartMarker);
        painter.drawEllipse(QRectF(c.corner.x() + 2, c.corner.y() + 2, cell - 4, cell - 4));
        painter.setBrush(kEndMarker);
        painter.drawEllipse(QRectF(c.corner.x() + (m.mazeWidth - 1) * cell + 2,
                                   c.corner.y() + (m.mazeHeight - 1) * cell + 2, cell - 4,
                                   cell - 4));
    }
    return image;
}

class UnscaledCanvas : public testing::TestWithParam<ScaledCase> {};

TEST_P(UnscaledCanvas, IsWhatThePainterDrawsShapeByShape) {
    const auto& [c, ratio] = GetParam();
    const maze::MazeModel m = GeneratedMaze(c.columns, c.rows, MazeAlgorithm::AldousBroder, 5);
    const QImage expected = DrawnShapeByShape(c, m, ratio);
    EXPECT_GT(CountPixels(expected, kMazeWall), c.columns * c.rows);
    EXPECT_GT(CountPixels(expected, kSolutionDot), 0);
    const QImage canvas = DrawCanvas(c, m, ratio, true);
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            differing += canvas.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// At ratio 2 the painter puts half of a border along the canvas's edge off
// the canvas, where the canvas keeps it whole; the scaled canvas's own test
// checks those.
std::vector<ScaledCase> CasesThePainterDrawsWhole() {
    std::vector<ScaledCase> cases;
    for (const CanvasCase& c : kCanvasCases) {
        cases.emplace_back(c, 1.0);
        if (c.corner.x() > 0 && c.corner.y() > 0) cases.emplace_back(c, 2.0);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(WholeRatios, UnscaledCanvas,
                         testing::ValuesIn(CasesThePainterDrawsWhole()), ScaledCaseName);

}  // namespace

}  // namespace render
