// The renderer's calls on a recording surface: layout, order, colours and
// exact coordinates.

#include "render/maze_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/platform/draw/recording_graphics.h"
#include "support/platform/draw/test_images.h"
#include "support/platform/qt_printers.h"
#include "support/render/generated_mazes.h"

namespace render {

namespace {

// Builds the expected record of one surface call: the operation name, its numeric arguments in
// order, an empty third field, and the colour in force when the call was made. Two records match
// only if the colours match too.
GraphicsCall Call(const char* op, std::vector<double> args, const QColor& color) {
    return {op, std::move(args), {}, color};
}

// A colour change is recorded with no arguments; the new colour sits in the record's colour field.
GraphicsCall SetColor(const QColor& color) {
    return Call("SetDrawingColor", {}, color);
}

// 2 × 2 cells joined (0, 0) – (1, 0) – (1, 1) – (0, 1); the path runs over
// the top row and down to the end cell.
maze::MazeModel HandMadeMaze() {
    maze::MazeModel m;
    m.mazeWidth = 2;
    m.mazeHeight = 2;
    // Cells go row by row at index x + y × width, so the four flags belong to (0, 0), (1, 0), (0,
    // 1) and (1, 1). Each joined pair sets the matching flag on both of its cells, for example (1,
    // 0) south with (1, 1) north.
    m.maze = {maze::PassageEast, maze::PassageWest | maze::PassageSouth, maze::PassageEast,
              maze::PassageNorth | maze::PassageWest};
    // Indices 0, 1 and 3 are on the path, that is (0, 0), (1, 0) and (1, 1); (0, 1) gets no dot.
    m.solution = {true, true, false, true};
    return m;
}

// Every side of every cell closed, and every cell marked as on the path.
maze::MazeModel ClosedMaze(std::int64_t width, std::int64_t height) {
    maze::MazeModel m;
    m.mazeWidth = width;
    m.mazeHeight = height;
    // A zero cell has no passage flag, so all four of its sides are drawn. Width × height entries
    // keep both arrays matching the size.
    m.maze.assign(width * height, 0);
    m.solution.assign(width * height, true);
    return m;
}

using Renderer = std::function<void(platform::Graphics&, const maze::MazeModel&, bool)>;

// Pairs a drawing entry point with its name for failure messages, so a test can loop over all
// three.
struct Method {
    const char* name;
    Renderer draw;
};

// The two fixed-size entry points take an extra cell size, pinned here at 12. DrawMaze takes none
// and fits the cell to the surface.
const Method kMethods[] = {
    {"DrawMaze",
     [](platform::Graphics& g, const maze::MazeModel& m, bool s) { DrawMaze(g, m, s); }},
    {"DrawMazeForPDF",
     [](platform::Graphics& g, const maze::MazeModel& m, bool s) { DrawMazeForPDF(g, m, s, 12); }},
    {"DrawMazeForPrint", [](platform::Graphics& g, const maze::MazeModel& m,
                            bool s) { DrawMazeForPrint(g, m, s, 12); }},
};

// ---- nothing to draw -------------------------------------------------------

TEST(MazeRenderer, EmptyMazeDrawsNothingNotEvenTheGround) {
    // A default model with a one-entry solution: the empty size must win over the solution array.
    maze::MazeModel empty;
    empty.solution = {true};
    for (const Method& method : kMethods) {
        for (const bool showSolution : {false, true}) {
            RecordingGraphics g(860, 500);
            method.draw(g, empty, showSolution);
            // This checks Calls(), not DrawingCalls(), so not even a colour change may be
            // recorded.
            EXPECT_TRUE(g.Calls().empty()) << method.name;
        }
    }
}

// A model whose arrays don't match its size would be read out of range.
TEST(MazeRenderer, InconsistentModelDrawsNoMoreThanItHolds) {
    maze::MazeModel truncated = ClosedMaze(4, 4);
    // 16 cells are claimed but only 15 are stored.
    truncated.maze.resize(15);
    maze::MazeModel noWidth = ClosedMaze(4, 4);
    // The width is zero while both arrays still hold 16 entries.
    noWidth.mazeWidth = 0;
    for (const Method& method : kMethods) {
        for (const maze::MazeModel* m : {&truncated, &noWidth}) {
            RecordingGraphics g(860, 500);
            method.draw(g, *m, true);
            // Unlike the empty-model test, this checks DrawingCalls(). Elsewhere its first entry
            // is the ground fill rather than the colour change before it.
            EXPECT_TRUE(g.DrawingCalls().empty()) << method.name;
        }
        maze::MazeModel shortSolution = ClosedMaze(4, 4);
        shortSolution.solution.resize(15);
        RecordingGraphics g(860, 500);
        method.draw(g, shortSolution, true);
        // A solution one entry short only loses the dots. The two markers stay, and all 16 × 4 =
        // 64 closed sides are still drawn.
        EXPECT_EQ(g.CallsOf("FillOval").size(), 2u) << method.name;
        EXPECT_EQ(g.CallsOf("DrawLine").size(), 64u) << method.name;
    }
}

// ---- the whole drawing of a small maze ---------------------------------------

TEST(MazeRenderer, DrawsGroundWallsDotsAndMarkersInOrder) {
    // Cell size 10 on a 500 × 500 surface: the fixed-size method ignores the spare room, so the
    // ground is exactly 2 × 10 square from the origin.
    RecordingGraphics g(500, 500);
    DrawMazeForPDF(g, HandMadeMaze(), true, 10);
    // Each group is preceded by exactly one colour change. Walls go cell by cell in row-major
    // order, and a side shared by two closed cells is drawn twice, as (0, 0) south and (0, 1)
    // north both are. Dots of diameter 4 sit at the cell corner + 3. Markers are 10 − 4 = 6 wide
    // at the corner + 2, and the end marker goes on the last cell, at 12.
    const std::vector<GraphicsCall> expected{
        SetColor(kMazeGround),
        Call("FillRectangle", {0, 0, 20, 20}, kMazeGround),
        SetColor(kMazeWall),
        // (0, 0): north, south, west; east is open.
        Call("DrawLine", {0, 0, 10, 0}, kMazeWall),
        Call("DrawLine", {0, 10, 10, 10}, kMazeWall),
        Call("DrawLine", {0, 0, 0, 10}, kMazeWall),
        // (1, 0): north, east.
        Call("DrawLine", {10, 0, 20, 0}, kMazeWall),
        Call("DrawLine", {20, 0, 20, 10}, kMazeWall),
        // (0, 1): north, south, west.
        Call("DrawLine", {0, 10, 10, 10}, kMazeWall),
        Call("DrawLine", {0, 20, 10, 20}, kMazeWall),
        Call("DrawLine", {0, 10, 0, 20}, kMazeWall),
        // (1, 1): east, south.
        Call("DrawLine", {20, 10, 20, 20}, kMazeWall),
        Call("DrawLine", {10, 20, 20, 20}, kMazeWall),
        SetColor(kSolutionDot),
        Call("FillOval", {3, 3, 4, 4}, kSolutionDot),
        Call("FillOval", {13, 3, 4, 4}, kSolutionDot),
        Call("FillOval", {13, 13, 4, 4}, kSolutionDot),
        SetColor(kStartMarker),
        Call("FillOval", {2, 2, 6, 6}, kStartMarker),
        SetColor(kEndMarker),
        Call("FillOval", {12, 12, 6, 6}, kEndMarker),
    };
    // Comparing the whole list also fixes the order: ground, walls, dots, start marker, end
    // marker.
    EXPECT_EQ(g.Calls(), expected);
}

TEST(MazeRenderer, DrawsEveryClosedSideInNorthEastSouthWestOrder) {
    // One cell of each of the 16 kinds in a row, drawn at cell size 5 into a
    // surface that fits 16 × 1 cells with one spare unit on each side.
    maze::MazeModel m = ClosedMaze(16, 1);
    // Cell k's flags are k's own bits, so the row holds each of the 16 combinations once, from all
    // closed (0) to all open (15).
    for (std::int64_t bits = 0; bits < 16; ++bits) m.maze[bits] = bits;
    // 5 is the largest whole size at which 16 cells are strictly narrower than 82 and one cell is
    // strictly shorter than 7. The leftover 82 − 80 = 2 and 7 − 5 = 2 are halved into a corner at
    // (1, 1).
    RecordingGraphics g(82, 7);
    DrawMaze(g, m, false);
    std::vector<GraphicsCall> expected;
    for (int bits = 0; bits < 16; ++bits) {
        const double x0 = 1 + 5 * bits;
        const double y0 = 1;
        // Bit 1 is north, 2 east, 4 south and 8 west. A wall is expected only where its bit is
        // clear, as a line from its top or left end.
        if (!(bits & 1)) expected.push_back(Call("DrawLine", {x0, y0, x0 + 5, y0}, kMazeWall));
        if (!(bits & 2))
            expected.push_back(Call("DrawLine", {x0 + 5, y0, x0 + 5, y0 + 5}, kMazeWall));
        if (!(bits & 4))
            expected.push_back(Call("DrawLine", {x0, y0 + 5, x0 + 5, y0 + 5}, kMazeWall));
        if (!(bits & 8)) expected.push_back(Call("DrawLine", {x0, y0, x0, y0 + 5}, kMazeWall));
    }
    // Only lines are compared, because the markers are still drawn as ovals when the solution is
    // off.
    EXPECT_EQ(g.CallsOf("DrawLine"), expected);
}

// ---- fitting the maze to the surface -----------------------------------------

struct FitCase {
    // The surface size as reported, fractions allowed, then the maze size in cells, then the
    // expected whole-unit cell size and top-left corner.
    const char* name;
    double surfaceWidth;
    double surfaceHeight;
    std::int64_t columns;
    std::int64_t rows;
    std::int64_t cellSize;
    std::int64_t left;
    std::int64_t top;
};

// Names the case in failure output instead of dumping its bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class MazeRendererFit : public testing::TestWithParam<FitCase> {};

TEST_P(MazeRendererFit, ChoosesCellSizeAndCornerInWholeUnits) {
    const FitCase& c = GetParam();
    RecordingGraphics g(c.surfaceWidth, c.surfaceHeight);
    const maze::MazeModel m = GeneratedMaze(c.columns, c.rows);
    DrawMaze(g, m, true);

    // The ground covers the surface at the size that it reports.
    const std::vector<GraphicsCall> drawing = g.DrawingCalls();
    ASSERT_FALSE(drawing.empty());
    // The ground uses the reported size unchanged, 860.7 × 500.9 in the fractional case, while the
    // layout works in whole units.
    EXPECT_EQ(drawing.front(),
              Call("FillRectangle", {0, 0, c.surfaceWidth, c.surfaceHeight}, kMazeGround));

    // The walls span the maze's rectangle, each exactly one cell long.
    const double right = c.left + c.cellSize * c.columns;
    const double bottom = c.top + c.cellSize * c.rows;
    // The extremes over all endpoints give the walls' bounding box, which must be exactly the maze
    // rectangle. For 40 × 40 at 12 that is 190 to 670 across and 10 to 490 down.
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const GraphicsCall& line : g.CallsOf("DrawLine")) {
        // The lines are axis-parallel, so the sum of the two differences is the length.
        const double length =
            std::abs(line.args[2] - line.args[0]) + std::abs(line.args[3] - line.args[1]);
        ASSERT_EQ(length, c.cellSize);
        minX = std::min({minX, line.args[0], line.args[2]});
        maxX = std::max({maxX, line.args[0], line.args[2]});
        minY = std::min({minY, line.args[1], line.args[3]});
        maxY = std::max({maxY, line.args[1], line.args[3]});
    }
    EXPECT_EQ(minX, c.left);
    EXPECT_EQ(minY, c.top);
    EXPECT_EQ(maxX, right);
    EXPECT_EQ(maxY, bottom);

    const std::vector<GraphicsCall> ovals = g.CallsOf("FillOval");
    ASSERT_GE(ovals.size(), 2u);
    // Markers are 4 units smaller than the cell and inset 2 from its corner: a 12-unit cell gives
    // an 8-unit marker at (192, 12) in the first case. The start goes in the first cell and the
    // end in the last, and they are the final two ovals.
    const double marker = c.cellSize - 4;
    EXPECT_EQ(ovals[ovals.size() - 2],
              Call("FillOval", {c.left + 2.0, c.top + 2.0, marker, marker}, kStartMarker));
    EXPECT_EQ(ovals.back(),
              Call("FillOval", {right - c.cellSize + 2, bottom - c.cellSize + 2, marker, marker},
                   kEndMarker));
}

// Expected cell sizes are the largest whole size that keeps the far border strictly inside the
// surface, with the leftover halved and truncated. For 40 × 40 on 860 × 500: 500 / 40 = 12.5 → 12,
// and the corner is ((860 − 480) / 2, (500 − 480) / 2) = (190, 10). For 3 × 7 on 100 × 50: 7 × 7 =
// 49 < 50, and (100 − 21) / 2 = 39.5 → 39, leaving the odd unit on the right. For 20 × 20: 500 /
// 20 = 25 exactly, so the cell drops to 24.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, MazeRendererFit,
    testing::Values(FitCase{"canvas_40x40", 860, 500, 40, 40, 12, 190, 10},
                    FitCase{"fractional_canvas_40x40", 860.7, 500.9, 40, 40, 12, 190, 10},
                    FitCase{"spare_unit_right_and_bottom_5x5", 101, 101, 5, 5, 20, 0, 0},
                    FitCase{"odd_margins_go_right_3x7", 100, 50, 3, 7, 7, 39, 0},
                    FitCase{"fraction_truncated_before_halving_7x3", 50.9, 100.2, 7, 3, 7, 0, 39},
                    FitCase{"canvas_200x200", 860, 500, 200, 200, 2, 230, 50},
                    FitCase{"wide_200x5", 860, 500, 200, 5, 4, 30, 240},
                    // Cells that would fill the surface exactly shrink by one
                    // unit, so the far border stays on it.
                    FitCase{"exact_fit_20x20", 860, 500, 20, 20, 24, 190, 10},
                    FitCase{"exact_fit_5x5", 860, 500, 5, 5, 99, 182, 2},
                    FitCase{"exact_fit_both_ways_172x100", 860, 500, 172, 100, 4, 86, 50},
                    FitCase{"exact_width_only_43x10", 860, 500, 43, 10, 19, 21, 155},
                    FitCase{"single_cell", 10, 10, 1, 1, 9, 0, 0}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// All 1600 cells are on the path, so the dots come first in row-major order and the two markers
// follow.
TEST(MazeRenderer, CanvasLayoutOfThe40By40Maze) {
    RecordingGraphics g(860, 500);
    DrawMaze(g, ClosedMaze(40, 40), true);
    const std::vector<GraphicsCall> ovals = g.CallsOf("FillOval");
    ASSERT_EQ(ovals.size(), 40u * 40u + 2u);
    // Dots 4 across, their squares 4 in from the cell's corner.
    EXPECT_EQ(ovals.front(), Call("FillOval", {194, 14, 4, 4}, kSolutionDot));
    // The last cell, (39, 39), is 39 × 12 further on each axis: (662, 482).
    EXPECT_EQ(ovals[40 * 40 - 1],
              Call("FillOval", {194 + 39 * 12, 14 + 39 * 12, 4, 4}, kSolutionDot));
    // The start marker is 12 − 4 = 8 wide at the corner + 2. The end marker sits at 190 + 468 + 2
    // = 660 and 10 + 468 + 2 = 480.
    EXPECT_EQ(ovals[40 * 40], Call("FillOval", {192, 12, 8, 8}, kStartMarker));
    EXPECT_EQ(ovals.back(), Call("FillOval", {660, 480, 8, 8}, kEndMarker));
}

// ---- the fixed-size methods --------------------------------------------------

TEST(MazeRenderer, FixedSizeMethodsPaintOnlyTheMazeAndNeverReadTheSurfaceSize) {
    const maze::MazeModel m = GeneratedMaze(40, 40);
    // A 1 × 1 surface, far smaller than the 40 × 38 = 1520-unit maze, shows that placement does
    // not depend on it.
    RecordingGraphics forPdf(1, 1);
    RecordingGraphics forPrint(1, 1);
    DrawMazeForPDF(forPdf, m, true, 38);
    DrawMazeForPrint(forPrint, m, true, 38);

    // Both fixed-size methods must make the same calls, call for call.
    EXPECT_EQ(forPdf.Calls(), forPrint.Calls());
    EXPECT_FALSE(forPdf.Called("Width"));
    EXPECT_FALSE(forPdf.Called("Height"));
    EXPECT_FALSE(forPdf.Called("Translate"));
    // There is exactly one fill, 1520 square at the origin: no page ground and no centring.
    EXPECT_EQ(forPdf.CallsOf("FillRectangle"),
              std::vector{Call("FillRectangle", {0, 0, 1520, 1520}, kMazeGround)});
    const std::vector<GraphicsCall> ovals = forPdf.CallsOf("FillOval");
    // The marker is 38 − 4 = 34 wide. The end marker sits at 39 × 38 + 2 = 1484.
    EXPECT_EQ(ovals[ovals.size() - 2], Call("FillOval", {2, 2, 34, 34}, kStartMarker));
    EXPECT_EQ(ovals.back(), Call("FillOval", {1484, 1484, 34, 34}, kEndMarker));
    // Nothing reaches outside the maze's rectangle.
    for (const GraphicsCall& call : forPdf.DrawingCalls()) {
        // Lines give two corners, while fills give a corner plus a size, so a fill's far edge is x
        // + width.
        const bool isLine = call.op == "DrawLine";
        const double right =
            isLine ? std::max(call.args[0], call.args[2]) : call.args[0] + call.args[2];
        const double bottom =
            isLine ? std::max(call.args[1], call.args[3]) : call.args[1] + call.args[3];
        EXPECT_GE(std::min(call.args[0], call.args[1]), 0);
        EXPECT_LE(right, 1520);
        EXPECT_LE(bottom, 1520);
    }
}

TEST(MazeRenderer, FixedSizeMethodsUseTheCellSizeUnchanged) {
    // Cell size 12 comes from kMethods. Two cells give a 24-unit ground and an 8-unit end marker
    // at 12 + 2 = 14, however large the 2000-unit surface is.
    for (const Method& method : {kMethods[1], kMethods[2]}) {
        RecordingGraphics g(2000, 2000);
        method.draw(g, HandMadeMaze(), false);
        EXPECT_EQ(g.CallsOf("FillRectangle").front().args, (std::vector<double>{0, 0, 24, 24}))
            << method.name;
        EXPECT_EQ(g.CallsOf("FillOval").back().args, (std::vector<double>{14, 14, 8, 8}))
            << method.name;
    }
}

// ---- solution dots -----------------------------------------------------------

TEST(MazeRenderer, DotDiameterGrowsWithTheCellFromAMinimumOfFour) {
    // The cases fit a diameter of cellSize / 6, truncated but at least 4, placed at cellSize / 2 −
    // diameter / 2 with each half truncated. So 30 gives 5 at 15 − 2 = 13, 38 gives 6 at 19 − 3 =
    // 16, and 3 gives 4 at 1 − 2 = −1, overhanging the cell.
    const struct {
        std::int64_t cellSize;
        double corner;
        double diameter;
    } cases[] = {{3, -1, 4}, {12, 4, 4}, {24, 10, 4}, {30, 13, 5}, {38, 16, 6}, {304, 127, 50}};
    for (const auto& c : cases) {
        RecordingGraphics g(1, 1);
        DrawMazeForPDF(g, ClosedMaze(1, 1), true, c.cellSize);
        EXPECT_EQ(g.CallsOf("FillOval").front(),
                  Call("FillOval", {c.corner, c.corner, c.diameter, c.diameter}, kSolutionDot))
            << "cell size " << c.cellSize;
    }
}

TEST(MazeRenderer, DotsOnlyWhenAskedForAndThereIsASolution) {
    maze::MazeModel withPath = GeneratedMaze(9, 6);
    maze::MazeModel noPath = withPath;
    // The copy is cleared but otherwise identical, to isolate the empty-solution case.
    noPath.solution.clear();
    maze::MazeModel wrongPath = withPath;
    wrongPath.solution.assign(3, true);  // never looked at while the flag is off

    const struct {
        const char* name;
        const maze::MazeModel* model;
        bool showSolution;
        bool dots;
    } cases[] = {{"flag off", &withPath, false, false},
                 {"flag off, solution not read", &wrongPath, false, false},
                 {"flag on, empty solution", &noPath, true, false},
                 {"flag on", &withPath, true, true}};
    for (const auto& c : cases) {
        for (const Method& method : kMethods) {
            RecordingGraphics g(300, 200);
            method.draw(g, *c.model, c.showSolution);
            const std::vector<GraphicsCall> ovals = g.CallsOf("FillOval");
            const auto red = std::count_if(ovals.begin(), ovals.end(), [](const GraphicsCall& o) {
                return o.color == kSolutionDot;
            });
            // The expected dot count comes from withPath in every case; only withPath's own cases
            // may show dots.
            const auto path = std::count(withPath.solution.begin(), withPath.solution.end(), true);
            EXPECT_EQ(red, c.dots ? path : 0) << c.name << ", " << method.name;
            ASSERT_GE(ovals.size(), 2u);
            // Markers are drawn whether or not dots are, always last and with the start before the
            // end.
            EXPECT_EQ(ovals[ovals.size() - 2].color, kStartMarker) << c.name;
            EXPECT_EQ(ovals.back().color, kEndMarker) << c.name;
            // The surface is left holding the end marker's colour, the last one set.
            EXPECT_EQ(g.Calls().back().color, kEndMarker) << "colour left at the end";
        }
    }
}

TEST(MazeRenderer, OneDotPerPathCellRowByRow) {
    const maze::MazeModel m = GeneratedMaze(17, 11, MazeAlgorithm::Prims, 5);
    RecordingGraphics g(1, 1);
    DrawMazeForPDF(g, m, true, 30);
    std::vector<GraphicsCall> expected;
    for (std::int64_t y = 0; y < m.mazeHeight; ++y) {
        for (std::int64_t x = 0; x < m.mazeWidth; ++x) {
            if (!m.solution[x + y * m.mazeWidth]) continue;
            // At cell 30 the dot is 30 / 6 = 5 wide, at 15 − 2 = 13 from the cell's corner, with
            // the maze at the origin.
            expected.push_back(
                Call("FillOval", {x * 30 + 13.0, y * 30 + 13.0, 5, 5}, kSolutionDot));
        }
    }
    std::vector<GraphicsCall> dots = g.CallsOf("FillOval");
    // Dropping the last two ovals, the markers, leaves only the dots.
    dots.resize(dots.size() - 2);
    EXPECT_EQ(dots, expected);
    // 17 + 10 is the fewest cells a path of neighbouring cells between opposite corners of a 17 ×
    // 11 grid can visit. A shorter expectation would mean the loop matched next to nothing.
    EXPECT_GE(expected.size(), 17u + 10u);
}

// ---- markers -----------------------------------------------------------------

TEST(MazeRenderer, SingleCellGetsBlueOverGreen) {
    RecordingGraphics g(50, 30);
    DrawMaze(g, ClosedMaze(1, 1), false);
    // A 29-unit cell leaves 50 − 29 = 21 across, halved to 10, so the 25-unit markers sit at (12,
    // 2). The end marker is painted over the start.
    const std::vector<GraphicsCall> ovals = g.CallsOf("FillOval");
    // The cell would fill the height exactly, so it is 29 units, not 30.
    EXPECT_EQ(ovals, (std::vector{Call("FillOval", {12, 2, 25, 25}, kStartMarker),
                                  Call("FillOval", {12, 2, 25, 25}, kEndMarker)}));
    // These are the four sides of the one closed cell.
    EXPECT_EQ(g.CallsOf("DrawLine").size(), 4u);
}

// The renderer hands markers of no size on unchanged; the surface decides.
TEST(MazeRenderer, MarkersOfSmallCellsKeepTheirSize) {
    RecordingGraphics g(860, 500);
    // 200 × 200 on 860 × 500 fits cells of 2, so the markers come out at 2 − 4 = −2. Their corners
    // are (232, 52) and (230 + 199 × 2 + 2, 50 + 199 × 2 + 2) = (630, 450).
    DrawMaze(g, ClosedMaze(200, 200), false);
    const std::vector<GraphicsCall> ovals = g.CallsOf("FillOval");
    EXPECT_EQ(ovals, (std::vector{Call("FillOval", {232, 52, -2, -2}, kStartMarker),
                                  Call("FillOval", {630, 450, -2, -2}, kEndMarker)}));
}

}  // namespace

}  // namespace render
