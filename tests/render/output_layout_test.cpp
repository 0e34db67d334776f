// The page layouts of the picture, the PDF page and the printed page, read
// off the calls each makes on a recording surface.
#include <gtest/gtest.h>

#include <optional>

#include "render/maze_pdf.h"
#include "render/maze_picture.h"
#include "render/page_layout.h"
#include "render/printed_page.h"
#include "support/platform/draw/recording_graphics.h"
#include "support/render/fake_maze_host.h"
#include "support/render/test_mazes.h"

namespace render {

namespace {

// A line of text as drawn, with the font in force at the time.
struct DrawnText {
    QString text;
    double x = 0;
    double y = 0;
    QString fontName;
    double fontSize = 0;
    QColor color;
};

// Walks the calls in order, remembering the latest font name and size, so each text carries the
// font set before it. Before any font call these are empty and 0.
std::vector<DrawnText> TextsDrawn(const RecordingGraphics& g) {
    std::vector<DrawnText> texts;
    QString fontName;
    double fontSize = 0;
    for (const GraphicsCall& call : g.Calls()) {
        if (call.op == "SetFontName") fontName = call.text;
        if (call.op == "SetFontSize") fontSize = call.args[0];
        if (call.op != "DrawText") continue;
        // The third and fourth arguments of DrawText must both be 0 for every title and caption.
        EXPECT_EQ(call.args[2], 0) << "a text is one unwrapped line";
        EXPECT_EQ(call.args[3], 0) << "a text is not condensed";
        texts.push_back({call.text, call.args[0], call.args[1], fontName, fontSize, call.color});
    }
    return texts;
}

// Where the maze went: the origin it was drawn at and the size of its
// white rectangle, which is the cell size times the maze's size.
struct DrawnMaze {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Expects exactly two Translate calls, the second undoing the first, and takes the first fill
// after the first Translate as the maze's white rectangle. Returns nothing if either is missing,
// which is how an unplaced maze shows.
std::optional<DrawnMaze> MazeDrawn(const RecordingGraphics& g) {
    const std::vector<GraphicsCall> moves = g.CallsOf("Translate");
    if (moves.size() != 2) return std::nullopt;
    // The origin goes back to where it was.
    EXPECT_EQ(moves[1].args, (std::vector<double>{-moves[0].args[0], -moves[0].args[1]}));
    const std::vector<GraphicsCall>& calls = g.Calls();
    // std::find compares whole records, so this locates the first Translate itself, and the fill
    // search starts from there.
    const auto translated = std::find(calls.begin(), calls.end(), moves[0]);
    const auto ground = std::find_if(translated, calls.end(), [](const GraphicsCall& call) {
        return call.op == "FillRectangle";
    });
    if (ground == calls.end()) return std::nullopt;
    // After translating, the rectangle starts at the new origin, so its third and fourth arguments
    // are the width and height.
    EXPECT_EQ(ground->args[0], 0);
    EXPECT_EQ(ground->args[1], 0);
    return DrawnMaze{moves[0].args[0], moves[0].args[1], ground->args[2], ground->args[3]};
}

struct LayoutCase {
    // A maze size in cells, and the expected cell size and corner where that maze is placed.
    std::int64_t width;
    std::int64_t height;
    std::int64_t cellSize;
    std::int64_t left;
    std::int64_t top;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

std::string CaseName(const testing::TestParamInfo<LayoutCase>& info) {
    return "Maze" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Checks the translate offset against the case's corner, and the rectangle against cells × cell
// size, for example 40 × 38 = 1520.
void ExpectMazePlaced(const RecordingGraphics& g, const LayoutCase& c) {
    const std::optional<DrawnMaze> maze = MazeDrawn(g);
    ASSERT_TRUE(maze);
    EXPECT_EQ(maze->left, c.left);
    EXPECT_EQ(maze->top, c.top);
    EXPECT_EQ(maze->width, c.cellSize * c.width);
    EXPECT_EQ(maze->height, c.cellSize * c.height);
}

// 17 characters, which the recording surface measures at 10 units each in these tests, so the
// title is 170 wide.
const QString kTyped = "Typed by the user";

class PictureLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PictureLayoutTest, FitsTheMazeInTheBoxBetweenTitleAndCaption) {
    const LayoutCase& c = GetParam();
    const FakeMazeHost host(CombMaze(c.width, c.height), "Kruskal's Algorithm");
    RecordingGraphics g(1600, 1820);
    DrawMazePicture(g, host, kTyped);

    ExpectMazePlaced(g, c);
    const std::vector<GraphicsCall> fills = g.CallsOf("FillRectangle");
    ASSERT_FALSE(fills.empty());
    // Unlike the PDF and printed pages, the picture first paints its whole 1600 × 1820 surface
    // white.
    EXPECT_EQ(fills[0].args, (std::vector<double>{0, 0, 1600, 1820}));
    EXPECT_EQ(fills[0].color, QColor(Qt::white));
    const std::vector<DrawnText> texts = TextsDrawn(g);
    ASSERT_EQ(texts.size(), 2u);
    const QString caption = QString("Vek Maze - %1x%2 (Kruskal's Algorithm) - By: Vek Software")
                                .arg(c.width)
                                .arg(c.height);
    // Ten units a character: the typed title is 170 wide.
    EXPECT_EQ(texts[0].text, kTyped);
    // (1600 − 170) / 2 = 715: the title is centred on the surface.
    EXPECT_EQ(texts[0].x, (1600 - 170) / 2);
    EXPECT_EQ(texts[0].y, 68);
    EXPECT_EQ(texts[0].fontName, "Arial");
    EXPECT_EQ(texts[0].fontSize, 28);
    EXPECT_EQ(texts[0].color, QColor(Qt::black));
    EXPECT_EQ(texts[1].text, caption);
    // The caption is left-aligned, not centred.
    EXPECT_EQ(texts[1].x, 40);
    EXPECT_EQ(texts[1].y, 1780);
    EXPECT_EQ(texts[1].fontName, "Arial");
    EXPECT_EQ(texts[1].fontSize, 12);
    EXPECT_EQ(texts[1].color, QColor(Qt::black));
}

// Every case centres the maze on the same point, left + width / 2 = 800 and top + height / 2 =
// 925. For example, 40 × 40 at 38 gives 40 + 760 and 165 + 760. 200 × 5 at 7 is 35 tall, and 925 −
// 17.5 truncates to a top of 907.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureLayoutTest,
    testing::Values(LayoutCase{40, 40, 38, 40, 165}, LayoutCase{200, 200, 7, 100, 225},
                    LayoutCase{200, 5, 7, 100, 907}, LayoutCase{5, 200, 8, 780, 125},
                    LayoutCase{20, 20, 76, 40, 165}, LayoutCase{60, 60, 25, 50, 175}),
    CaseName);

class PdfLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PdfLayoutTest, FitsTheMazeInTheBoxBetweenTitleAndCaption) {
    const LayoutCase& c = GetParam();
    const FakeMazeHost host(CombMaze(c.width, c.height), "Prim's Algorithm");
    RecordingGraphics g(612, 792);
    DrawMazePdfPage(g, host, kTyped);

    ExpectMazePlaced(g, c);
    // Only the maze's rectangle is filled, so the PDF page has no background fill of its own.
    EXPECT_EQ(g.CallsOf("FillRectangle").size(), 1u) << "only the maze's own rectangle is filled";
    const std::vector<DrawnText> texts = TextsDrawn(g);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, kTyped);
    // (612 − 170) / 2 = 221.
    EXPECT_EQ(texts[0].x, (612 - 170) / 2);
    EXPECT_EQ(texts[0].y, 36);
    EXPECT_EQ(texts[0].fontName, "Arial");
    EXPECT_EQ(texts[0].fontSize, 16);
    EXPECT_EQ(texts[0].color, QColor(Qt::black));
    EXPECT_EQ(texts[1].text, QString("Vek Maze - %1x%2 (Prim's Algorithm) - By: Vek Software")
                                 .arg(c.width)
                                 .arg(c.height));
    EXPECT_EQ(texts[1].x, 54);
    EXPECT_EQ(texts[1].y, 756);
    EXPECT_EQ(texts[1].fontName, "Arial");
    EXPECT_EQ(texts[1].fontSize, 8);
    EXPECT_EQ(texts[1].color, QColor(Qt::black));
}

// The cases centre on (306, 396), the middle of the 612 × 792 page. 144 columns still fit at 4
// units (576 wide, corner 18), while 145 drop to 3, so 145 × 3 = 435 sits at 306 − 217.5,
// truncated to 88.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PdfLayoutTest,
    testing::Values(LayoutCase{40, 40, 14, 26, 116}, LayoutCase{20, 20, 28, 26, 116},
                    LayoutCase{80, 80, 7, 26, 116}, LayoutCase{60, 60, 9, 36, 126},
                    LayoutCase{200, 200, 2, 106, 196}, LayoutCase{5, 200, 3, 298, 96},
                    LayoutCase{200, 5, 2, 106, 391}, LayoutCase{5, 5, 115, 18, 108},
                    LayoutCase{144, 174, 4, 18, 48}, LayoutCase{145, 174, 3, 88, 135}),
    CaseName);

// A printed page: the surface's size, what it makes of the layout, and a
// maze placed on it.
struct PrintCase {
    std::int64_t pageWidth;
    std::int64_t pageHeight;
    TitledPageLayout layout;
    LayoutCase maze;
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.pageWidth << "x" << c.pageHeight << " page, ";
    PrintTo(c.maze, os);
}

// Builds the layout expected for a page, with margin as the caption's x, and checks on the way
// that the maze box starts just below the title band.
TitledPageLayout Layout(std::int64_t margin, std::int64_t band, std::int64_t titleFont,
                        std::int64_t titleBaseline, std::int64_t captionFont,
                        std::int64_t captionBaseline, std::int64_t pageWidth, PageBox box) {
    TitledPageLayout layout;
    layout.titleFontSize = titleFont;
    layout.titleBaseline = titleBaseline;
    layout.captionFontSize = captionFont;
    layout.captionBaseline = captionBaseline;
    layout.pageWidth = pageWidth;
    layout.mazeBox = box;
    layout.captionX = margin;
    EXPECT_EQ(box.top, margin + band) << "the title band lies between the margin and the box";
    return layout;
}

// Several values scale with the surface by 2550 / 612, such as margin 18 → 75 and caption baseline
// 756 → 3150. Others, like band 30 → 126, are not exact multiples.
const TitledPageLayout kLetterAt72 = Layout(18, 30, 16, 36, 8, 756, 612, {18, 48, 576, 696});
const TitledPageLayout kLetterAt300 =
    Layout(75, 126, 67, 150, 33, 3150, 2550, {75, 201, 2400, 2898});

class PrintLayoutTest : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintLayoutTest, ScalesWithThePageSurface) {
    const PrintCase& c = GetParam();
    // The layout is computed from the page size alone and checked field by field before any
    // drawing.
    const TitledPageLayout layout = LayoutPrintedPage(c.pageWidth, c.pageHeight);
    EXPECT_EQ(layout.captionX, c.layout.captionX);
    EXPECT_EQ(layout.titleFontSize, c.layout.titleFontSize);
    EXPECT_EQ(layout.titleBaseline, c.layout.titleBaseline);
    EXPECT_EQ(layout.captionFontSize, c.layout.captionFontSize);
    EXPECT_EQ(layout.captionBaseline, c.layout.captionBaseline);
    EXPECT_EQ(layout.pageWidth, c.layout.pageWidth);
    EXPECT_EQ(layout.mazeBox.left, c.layout.mazeBox.left);
    EXPECT_EQ(layout.mazeBox.top, c.layout.mazeBox.top);
    EXPECT_EQ(layout.mazeBox.width, c.layout.mazeBox.width);
    EXPECT_EQ(layout.mazeBox.height, c.layout.mazeBox.height);

    const FakeMazeHost host(CombMaze(c.maze.width, c.maze.height), "Aldous-Broder");
    // The recording surface gets the same page size the layout was computed for.
    RecordingGraphics g(static_cast<double>(c.pageWidth), static_cast<double>(c.pageHeight));
    DrawPrintedMazePage(g, layout, host, kTyped);

    ExpectMazePlaced(g, c.maze);
    EXPECT_EQ(g.CallsOf("FillRectangle").size(), 1u) << "only the maze's own rectangle is filled";
    const std::vector<DrawnText> texts = TextsDrawn(g);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, kTyped);
    EXPECT_EQ(texts[0].x, (c.pageWidth - 170) / 2);
    EXPECT_EQ(texts[0].y, c.layout.titleBaseline);
    EXPECT_EQ(texts[0].fontName, "Arial");
    EXPECT_EQ(texts[0].fontSize, c.layout.titleFontSize);
    EXPECT_EQ(texts[0].color, QColor(Qt::black));
    EXPECT_EQ(texts[1].text, QString("Vek Maze - %1x%2 (Aldous-Broder) - By: Vek Software")
                                 .arg(c.maze.width)
                                 .arg(c.maze.height));
    EXPECT_EQ(texts[1].x, c.layout.captionX);
    EXPECT_EQ(texts[1].y, c.layout.captionBaseline);
    EXPECT_EQ(texts[1].fontName, "Arial");
    EXPECT_EQ(texts[1].fontSize, c.layout.captionFontSize);
    EXPECT_EQ(texts[1].color, QColor(Qt::black));
}

// At 2550 × 3300 each maze here fills the 2400-unit box width exactly, and the expected cell keeps
// it: 2400 / 40 = 60, with no unit given up. The top is 201 + (2898 − 2400) / 2 = 450.
INSTANTIATE_TEST_SUITE_P(
    Pages, PrintLayoutTest,
    testing::Values(PrintCase{612, 792, kLetterAt72, {40, 40, 14, 26, 116}},
                    PrintCase{2550, 3300, kLetterAt300, {40, 40, 60, 75, 450}},
                    PrintCase{2550, 3300, kLetterAt300, {20, 20, 120, 75, 450}},
                    PrintCase{2550, 3300, kLetterAt300, {200, 200, 12, 75, 450}}),
    [](const testing::TestParamInfo<PrintCase>& info) {
        // The page size joins the maze name so that cases on different pages stay distinct.
        // CaseName gets a param info built from the maze and the index.
        return std::to_string(info.param.pageWidth) + "x" + std::to_string(info.param.pageHeight) +
               "With" + CaseName({info.param.maze, info.index});
    });

// The margins keep every maze's far walls, one unit beyond its last cells,
// on the page, even where the cells fill the maze box exactly.
struct PageCase {
    const char* name;
    TitledPageLayout layout;
    // Layouts keep only the page width, so the height comes with the case.
    std::int64_t pageHeight;
};

class FarWallsOnThePage : public testing::TestWithParam<PageCase> {};

TEST_P(FarWallsOnThePage, ForEverySizeTheProgramMakes) {
    const PageCase& c = GetParam();
    // Covers every size from 5 to 200 each way, 196 × 196 mazes, through FitMazeInBox alone
    // without drawing.
    for (std::int64_t width = 5; width <= 200; ++width) {
        for (std::int64_t height = 5; height <= 200; ++height) {
            const MazePlacement at = FitMazeInBox(c.layout.mazeBox, width, height);
            // The far wall is drawn at left + cellSize × width, which must be a coordinate on the
            // page, below its width.
            ASSERT_LT(at.left + at.cellSize * width, c.layout.pageWidth) << width << "x" << height;
            ASSERT_LT(at.top + at.cellSize * height, c.pageHeight) << width << "x" << height;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FarWallsOnThePage,
    testing::Values(PageCase{"Picture", kPictureLayout, 1820},
                    PageCase{"PdfPage", kPdfPageLayout, 792},
                    PageCase{"PrintedLetterAt72", LayoutPrintedPage(612, 792), 792},
                    PageCase{"PrintedLetterAt300", LayoutPrintedPage(2550, 3300), 3300},
                    PageCase{"PrintedA4At300", LayoutPrintedPage(2480, 3508), 3508}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// However short, narrow or wide the surface, the printed page's sizes stay
// positive and its three strips keep their order: the title's baseline a
// caption's size above the maze box, the caption's a caption's size below.
TEST(PrintLayoutOnAnyPage, KeepsEverySizePositiveAndTheStripsInOrder) {
    const std::int64_t sizes[] = {20,  33,  34,  75,  76,   100,  150,  200,  219,  220,  236,
                                  300, 354, 590, 612, 1000, 2362, 2550, 3543, 4000, 11811};
    for (const std::int64_t p : sizes) {
        for (const std::int64_t q : sizes) {
            SCOPED_TRACE(testing::Message() << p << " x " << q);
            // Each pair is tried as width × height, and SCOPED_TRACE tags every failure with the
            // pair.
            const TitledPageLayout layout = LayoutPrintedPage(p, q);
            const PageBox& box = layout.mazeBox;
            EXPECT_GE(layout.titleFontSize, 1);
            EXPECT_GE(layout.captionFontSize, 1);
            EXPECT_GE(layout.captionX, 1);
            EXPECT_GE(box.left, 1) << "the near walls lie on the page";
            EXPECT_GE(box.width, 0);
            EXPECT_GE(box.height, 0);
            // Strictly less than the page width, so the right-hand far wall at box.left +
            // box.width is still drawn on the page.
            EXPECT_LT(box.left + box.width, p) << "the far walls lie on the page";
            EXPECT_LE(layout.titleBaseline + layout.captionFontSize, box.top);
            EXPECT_LE(box.top + box.height + layout.captionFontSize, layout.captionBaseline);
            EXPECT_LT(layout.captionBaseline, q);
            // From 20 mm at 300 dpi up, the box holds the largest maze's
            // height at a unit a cell.
            if (q >= 236) {
                EXPECT_GE(box.height, 200);
            }
        }
    }
}

// A maze the page cannot hold at one unit a cell is left off whole; the
// title and caption are drawn as ever.
TEST(PrintLayoutOnAnyPage, LeavesOffAMazeItCannotHold) {
    struct TooBig {
        std::int64_t pageWidth;
        std::int64_t pageHeight;
        std::int64_t mazeWidth;
        std::int64_t mazeHeight;
    };
    // Each page is 150 units one way, and each maze has 200 cells along that side, more than the
    // box holds at one unit a cell.
    for (const TooBig c : {TooBig{3543, 150, 200, 200}, TooBig{3543, 150, 5, 200},
                           TooBig{150, 3543, 200, 200}, TooBig{150, 3543, 200, 5}}) {
        SCOPED_TRACE(testing::Message() << c.mazeWidth << " x " << c.mazeHeight << " maze on "
                                        << c.pageWidth << " x " << c.pageHeight);
        const FakeMazeHost host(CombMaze(c.mazeWidth, c.mazeHeight));
        RecordingGraphics g(static_cast<double>(c.pageWidth), static_cast<double>(c.pageHeight));
        DrawPrintedMazePage(g, LayoutPrintedPage(c.pageWidth, c.pageHeight), host, kTyped);
        // No Translate and no painting at all: the maze is dropped whole, not clipped or shrunk
        // below one unit.
        EXPECT_FALSE(g.Called("Translate"));
        EXPECT_TRUE(g.CallsOf("FillRectangle").empty());
        EXPECT_TRUE(g.CallsOf("DrawLine").empty());
        EXPECT_TRUE(g.CallsOf("FillOval").empty());
        EXPECT_EQ(TextsDrawn(g).size(), 2u) << "title and caption stay";
    }
}

// Each output centres its title on its own width, truncating the measured
// width first and the half toward zero, so a title wider than the page
// starts left of it.
struct TitleCase {
    const char* name;
    // Any of the three page drawers, each taking a surface, a host and a title.
    void (*draw)(platform::Graphics&, const MazeOutputHost&, const QString&);
    double surfaceWidth;
    double characterWidth;
    int characters;
    double x;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

// Adapts the printed page to the same signature as the other two, using a 612 × 792 layout.
void DrawPrintedLetterPage(platform::Graphics& g, const MazeOutputHost& host,
                           const QString& title) {
    DrawPrintedMazePage(g, LayoutPrintedPage(612, 792), host, title);
}

class TitlePlacementTest : public testing::TestWithParam<TitleCase> {};

TEST_P(TitlePlacementTest, CentresTheMeasuredWidth) {
    const TitleCase& c = GetParam();
    // The maze does not matter here; only the first text, the title, is checked.
    const FakeMazeHost host(CombMaze(40, 40));
    RecordingGraphics g(c.surfaceWidth, 1000);
    // The cases treat the measured title width as characters × this per-character width.
    g.SetCharacterWidth(c.characterWidth);
    // QString(n, 'W') is n copies of W.
    c.draw(g, host, QString(c.characters, 'W'));
    const std::vector<DrawnText> texts = TextsDrawn(g);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].x, c.x);
}

// 1600 with 170 × 10 = 1700 gives −100 / 2 = −50. 1701 × 1 gives −101 / 2 = −50.5, truncated
// toward zero to −50 rather than −51. 2 × 16.3 = 32.6 is cut to 32 first, so (612 − 32) / 2 = 290
// rather than 289. An empty title sits at the middle, 306.
INSTANTIATE_TEST_SUITE_P(
    Outputs, TitlePlacementTest,
    testing::Values(TitleCase{"PictureWiderThanThePage", DrawMazePicture, 1600, 10, 170, -50},
                    TitleCase{"PictureOddOverhang", DrawMazePicture, 1600, 1, 1701, -50},
                    TitleCase{"PdfWiderThanThePage", DrawMazePdfPage, 612, 10, 70, -44},
                    TitleCase{"PdfFractionalWidth", DrawMazePdfPage, 612, 16.3, 2, 290},
                    TitleCase{"PdfEmptyTitle", DrawMazePdfPage, 612, 10, 0, 306},
                    TitleCase{"PrintWiderThanThePage", DrawPrintedLetterPage, 612, 7, 101, -47}),
    [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST(OutputLayout, AnEmptyMazeLeavesThePageWithoutAMaze) {
    FakeMazeHost host(CombMaze(40, 40));
    // Clearing only the cell array leaves the size at 40 × 40 and the rest of the host untouched.
    host.MutableModel().maze.clear();
    RecordingGraphics picture(1600, 1820);
    DrawMazePicture(picture, host, kTyped);
    // The picture draws nothing at all for an empty maze, not even its white ground, title or
    // caption, while the two pages below keep their texts.
    EXPECT_TRUE(picture.DrawingCalls().empty());

    RecordingGraphics pdf(612, 792);
    DrawMazePdfPage(pdf, host, kTyped);
    EXPECT_FALSE(pdf.Called("Translate"));
    EXPECT_EQ(TextsDrawn(pdf).size(), 2u) << "title and caption stay";

    RecordingGraphics printed(612, 792);
    DrawPrintedMazePage(printed, LayoutPrintedPage(612, 792), host, kTyped);
    EXPECT_FALSE(printed.Called("Translate"));
    EXPECT_EQ(TextsDrawn(printed).size(), 2u) << "title and caption stay";
}

}  // namespace

}  // namespace render
