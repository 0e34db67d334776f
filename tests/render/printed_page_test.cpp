// The printed page on the usual papers, upright and on its side, as the
// printer's drawing surface hands them over.
#include <gtest/gtest.h>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "platform/draw/painter_graphics.h"
#include "render/page_layout.h"
#include "render/printed_page.h"
#include "support/platform/draw/layer_graphics.h"
#include "support/platform/draw/test_images.h"
#include "support/render/fake_maze_host.h"
#include "support/render/test_mazes.h"

namespace render {

namespace {

// A paper as the tests name it in traces and case names, with the Qt page size that sets the
// printer's sheet.
struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
};

// Shared by the upright-page test and the clearance cases; the ordinary-paper test keeps its own
// longer list.
const Paper kPapers[] = {{"A4", QPageSize::A4},
                         {"Letter", QPageSize::Letter},
                         {"Legal", QPageSize::Legal},
                         {"A5", QPageSize::A5}};

// The size of the surface a printer hands back for the paper: the whole
// sheet, or the part inside the printer's margins.
QSize PrinterSurface(const Paper& paper, QPageLayout::Orientation orientation, int dotsPerInch,
                     bool wholeSheet) {
    // PDF output means no print device is needed, and the resolution set below replaces the
    // high-resolution default, so the returned size is in dots at exactly that resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(paper.id));
    printer.setPageOrientation(orientation);
    // With a full page, width() and height() span the whole sheet; without one, only the printable
    // area inside the printer's margins.
    printer.setFullPage(wholeSheet);
    printer.setResolution(dotsPerInch);
    return {printer.width(), printer.height()};
}

// Upright pages keep the plain fractions of their width and height.
TEST(PrintedPortraitPage, KeepsItsFractionsOfTheSurface) {
    // Four papers, five resolutions and both surface kinds give 40 surfaces, each checked on its
    // own under a trace naming it.
    for (const Paper& paper : kPapers) {
        for (const int dotsPerInch : {72, 96, 150, 300, 600}) {
            for (const bool wholeSheet : {true, false}) {
                const QSize surface =
                    PrinterSurface(paper, QPageLayout::Portrait, dotsPerInch, wholeSheet);
                const std::int64_t p = surface.width();
                const std::int64_t q = surface.height();
                SCOPED_TRACE(testing::Message()
                             << paper.name << " at " << dotsPerInch << " dpi, " << p << " x " << q);
                // All fractions are integer divisions and truncate. On a 595 x 842 surface, m = 17
                // and band = 32, giving title font 15, maze box at (17, 49) sized 561 x 744,
                // caption font 7 and caption baseline 808.
                const std::int64_t m = p / 34;
                const std::int64_t band = q / 26;
                // Upright sheets are tall enough that q / 26 is always the larger band term, here
                // 32 against 17 + 7 = 24, so this test needs no max and agrees with the next one.
                const TitledPageLayout layout = LayoutPrintedPage(p, q);
                EXPECT_EQ(layout.pageWidth, p);
                EXPECT_EQ(layout.titleFontSize, p / 38);
                EXPECT_EQ(layout.titleBaseline, 2 * m);
                EXPECT_EQ(layout.mazeBox.left, m);
                EXPECT_EQ(layout.mazeBox.top, m + band);
                EXPECT_EQ(layout.mazeBox.width, p - 2 * m);
                // The maze box loses a margin and a band at both the top and the bottom.
                EXPECT_EQ(layout.mazeBox.height, q - 2 * m - 2 * band);
                EXPECT_EQ(layout.captionFontSize, p / 76);
                EXPECT_EQ(layout.captionX, m);
                EXPECT_EQ(layout.captionBaseline, q - 2 * m);
            }
        }
    }
}

// Every ordinary paper, upright or on its side, keeps the layout its
// fractions give: each band a twenty-sixth of the height or, where that is
// less, a margin and a caption's size.
TEST(PrintedPageOnOrdinaryPaper, KeepsItsFractionsOfTheSurface) {
    // Nine papers, both orientations and six resolutions, including 203 dpi, which is not in the
    // upright test.
    const Paper papers[] = {{"A3", QPageSize::A3},          {"A4", QPageSize::A4},
                            {"A5", QPageSize::A5},          {"A6", QPageSize::A6},
                            {"B5", QPageSize::B5},          {"Letter", QPageSize::Letter},
                            {"Legal", QPageSize::Legal},    {"Executive", QPageSize::Executive},
                            {"Tabloid", QPageSize::Tabloid}};
    for (const Paper& paper : papers) {
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            for (const int dotsPerInch : {72, 96, 150, 203, 300, 600}) {
                for (const bool wholeSheet : {true, false}) {
                    const QSize surface =
                        PrinterSurface(paper, orientation, dotsPerInch, wholeSheet);
                    const std::int64_t p = surface.width();
                    const std::int64_t q = surface.height();
                    SCOPED_TRACE(testing::Message() << paper.name << " at " << dotsPerInch
                                                    << " dpi, " << p << " x " << q);
                    const std::int64_t m = p / 34;
                    // On a sheet on its side a twenty-sixth of the height can be too small for the
                    // caption. For 842 x 595, m = 24 and q / 26 = 22, but m + p / 76 = 24 + 11 =
                    // 35, so the band is 35.
                    const std::int64_t band = std::max(q / 26, m + p / 76);
                    const TitledPageLayout layout = LayoutPrintedPage(p, q);
                    EXPECT_EQ(layout.pageWidth, p);
                    // The height is checked here, which the upright test leaves out.
                    EXPECT_EQ(layout.pageHeight, q);
                    EXPECT_EQ(layout.titleFontSize, p / 38);
                    EXPECT_EQ(layout.titleBaseline, 2 * m);
                    EXPECT_EQ(layout.mazeBox.left, m);
                    EXPECT_EQ(layout.mazeBox.top, m + band);
                    EXPECT_EQ(layout.mazeBox.width, p - 2 * m);
                    EXPECT_EQ(layout.mazeBox.height, q - 2 * m - 2 * band);
                    EXPECT_EQ(layout.captionFontSize, p / 76);
                    EXPECT_EQ(layout.captionX, m);
                    EXPECT_EQ(layout.captionBaseline, q - 2 * m);
                }
            }
        }
    }
}

// One clearance run: a paper and orientation at one resolution, with a comb maze of the given
// cells.
struct ClearanceCase {
    Paper paper;
    QPageLayout::Orientation orientation;
    int dotsPerInch;
    std::int64_t mazeWidth;
    std::int64_t mazeHeight;
};

// gtest uses this overload to print a parameter readably in failure messages instead of as raw
// bytes.
void PrintTo(const ClearanceCase& c, std::ostream* os) {
    *os << c.paper.name << (c.orientation == QPageLayout::Portrait ? " portrait" : " landscape")
        << " at " << c.dotsPerInch << " dpi with a " << c.mazeWidth << " x " << c.mazeHeight
        << " maze";
}

// Two resolutions, four papers, two orientations and three mazes give 48 cases.
std::vector<ClearanceCase> AllClearanceCases() {
    // A square maze, a wide one and a tall one, so the maze box is filled across its width in some
    // cases and down its height in others.
    const std::pair<std::int64_t, std::int64_t> mazes[] = {{20, 20}, {80, 20}, {20, 80}};
    std::vector<ClearanceCase> cases;
    for (const int dotsPerInch : {72, 300}) {
        for (const Paper& paper : kPapers) {
            for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
                for (const auto& [width, height] : mazes) {
                    cases.push_back({paper, orientation, dotsPerInch, width, height});
                }
            }
        }
    }
    return cases;
}

// gtest test names may hold only letters, digits and underscores; the paper names and numbers used
// here keep to that, as in A4PortraitAt72Maze20x20.
std::string ClearanceCaseName(const testing::TestParamInfo<ClearanceCase>& info) {
    const ClearanceCase& c = info.param;
    return std::string(c.paper.name) +
           (c.orientation == QPageLayout::Portrait ? "Portrait" : "Landscape") + "At" +
           std::to_string(c.dotsPerInch) + "Maze" + std::to_string(c.mazeWidth) + "x" +
           std::to_string(c.mazeHeight);
}

// Descenders below the title's baseline and tall letters in the caption.
const QString kTitle = "Quirky jigsaw puzzles for pygmy yaks (Ågjpqy|)";

// Draws one layer of the printed page of the case's comb maze, on an image
// of the page's surface.
template <typename Case>
class PrintedPageLayers : public testing::TestWithParam<Case> {
  protected:
    // Each call draws the whole page afresh through a LayerGraphics set to one PageLayer, so the
    // text and the shapes land on separate white images and their ink can be measured apart.
    QImage DrawLayer(const TitledPageLayout& layout, const QSize& surface, PageLayer kept) const {
        QImage image = WhiteImage(surface.width(), surface.height());
        platform::PainterGraphics painter(image);
        LayerGraphics layer(painter, kept);
        DrawPrintedMazePage(layer, layout, host_, kTitle);
        return image;
    }

    // GetParam is already valid in the fixture's constructor. The `this->` is needed because the
    // base depends on the template parameter.
    FakeMazeHost host_{CombMaze(this->GetParam().mazeWidth, this->GetParam().mazeHeight),
                       "Kruskal's Algorithm"};
};

using PrintedPageClearance = PrintedPageLayers<ClearanceCase>;

// The title is the text in the top half of the page, the caption the text
// in the bottom half; the maze's walls mark its rectangle.
TEST_P(PrintedPageClearance, TitleLiesWhollyAboveTheMazeAndCaptionWhollyBelowIt) {
    const ClearanceCase& c = GetParam();
    // Clearance is measured on the whole sheet, whose surface size is the one the layout is
    // computed for.
    const QSize surface = PrinterSurface(c.paper, c.orientation, c.dotsPerInch, true);
    const TitledPageLayout layout = LayoutPrintedPage(surface.width(), surface.height());
    const QImage text = DrawLayer(layout, surface, PageLayer::Text);
    const QImage shapes = DrawLayer(layout, surface, PageLayer::Shapes);

    const QRect maze = InkBounds(shapes);
    // Splitting at half the height assumes the maze spans the middle row, so the title's ink lies
    // only in the upper half and the caption's only in the lower.
    const int half = surface.height() / 2;
    const QRect title = InkBounds(text, QRect(0, 0, surface.width(), half));
    const QRect caption = InkBounds(text, QRect(0, half, surface.width(), surface.height() - half));
    // These asserts stop the test before comparing edges of an empty rectangle, whose coordinates
    // mean nothing.
    ASSERT_FALSE(maze.isNull());
    ASSERT_FALSE(title.isNull());
    ASSERT_FALSE(caption.isNull());
    // QRect bottom() is the last row of ink, so a strict comparison leaves no shared row between
    // title and maze.
    EXPECT_LT(title.bottom(), maze.top()) << "the title's lowest ink runs into the maze";
    EXPECT_GT(caption.top(), maze.bottom()) << "the caption's highest ink runs into the maze";
}

INSTANTIATE_TEST_SUITE_P(Papers, PrintedPageClearance, testing::ValuesIn(AllClearanceCases()),
                         ClearanceCaseName);

// Paper of the user's own size, as the print dialog lets one set it.
QSize CustomPaperSurface(const QSizeF& millimetres, int dotsPerInch) {
    // Unlike PrinterSurface, no orientation is set: the millimetre width and height give the sheet
    // as it stands, so the 20 x 300 ribbon is tall. The result is always the whole sheet.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
    printer.setFullPage(true);
    printer.setResolution(dotsPerInch);
    return {printer.width(), printer.height()};
}

// The name is used only to build the test's name.
struct OddPaperCase {
    const char* name;
    QSizeF millimetres;
    std::int64_t mazeWidth;
    std::int64_t mazeHeight;
};

void PrintTo(const OddPaperCase& c, std::ostream* os) {
    *os << c.millimetres.width() << " x " << c.millimetres.height() << " mm with a " << c.mazeWidth
        << " x " << c.mazeHeight << " maze";
}

// Five papers and five mazes give 25 cases.
std::vector<OddPaperCase> AllOddPaperCases() {
    // Strips far wider than tall, a tall ribbon and a small square, where the fractions of one
    // side leave little room along the other.
    const std::pair<const char*, QSizeF> papers[] = {{"Strip300x20", {300, 20}},
                                                     {"Strip1000x30", {1000, 30}},
                                                     {"Strip200x30", {200, 30}},
                                                     {"Ribbon20x300", {20, 300}},
                                                     {"Square50", {50, 50}}};
    const std::pair<std::int64_t, std::int64_t> mazes[] = {
        {5, 5}, {40, 40}, {200, 200}, {200, 5}, {5, 200}};
    std::vector<OddPaperCase> cases;
    for (const auto& [name, millimetres] : papers) {
        for (const auto& [width, height] : mazes) {
            cases.push_back({name, millimetres, width, height});
        }
    }
    return cases;
}

// SetUp runs after the fixture and its host_ are built and before each test body, so every case
// draws the solution.
class PrintedPageOnOddPaper : public PrintedPageLayers<OddPaperCase> {
  protected:
    // The solution's dots keep a size of their own on small cells and reach
    // furthest beyond the maze's rectangle.
    void SetUp() override { host_.SetShowSolution(true); }
};

// Title, maze and caption each keep a strip of the page of their own, the
// maze whole and upright at one dot a cell or more.
TEST_P(PrintedPageOnOddPaper, KeepsTheMazeWholeBetweenTitleAndCaption) {
    const OddPaperCase& c = GetParam();
    // At 300 dpi a 20 mm side is only about 236 dots.
    const QSize surface = CustomPaperSurface(c.millimetres, 300);
    const TitledPageLayout layout = LayoutPrintedPage(surface.width(), surface.height());
    // A cell size of zero would collapse the rectangle below, so the test stops there before any
    // drawing.
    const MazePlacement at = FitMazeInBox(layout.mazeBox, c.mazeWidth, c.mazeHeight);
    ASSERT_GE(at.cellSize, 1) << "surface " << surface.width() << " x " << surface.height();
    EXPECT_GE(layout.titleFontSize, 1);
    EXPECT_GE(layout.captionFontSize, 1);

    // The walls run from the first cell's corner to one dot beyond the last.
    const QRect placed(QPoint(at.left, at.top), QPoint(at.left + at.cellSize * c.mazeWidth,
                                                       at.top + at.cellSize * c.mazeHeight));
    // QRect from a point and a size covers exactly the surface's pixels.
    const QRect page(QPoint(0, 0), surface);
    const QImage shapes = DrawLayer(layout, surface, PageLayer::Shapes);
    const QRect maze = InkBounds(shapes);
    EXPECT_TRUE(page.contains(placed)) << "the maze's rectangle runs off the page";
    // The ink may reach past the placed rectangle, for example with solution dots, but must hold
    // all of it and stay on the page.
    EXPECT_TRUE(maze.contains(placed)) << "the maze is not drawn whole where it was placed";
    EXPECT_TRUE(page.contains(maze)) << "the maze's ink runs off the page";

    const QImage text = DrawLayer(layout, surface, PageLayer::Text);
    // A full-width band over every row of maze ink: text there would mean title or caption shares
    // rows with the maze.
    const QRect mazeRows(0, maze.top(), surface.width(), maze.height());
    EXPECT_TRUE(InkBounds(text, mazeRows).isNull()) << "text ink in the maze's strip";
    EXPECT_LT(layout.titleBaseline, maze.top());
    EXPECT_FALSE(InkBounds(text, QRect(0, 0, surface.width(), maze.top())).isNull())
        << "no title above the maze";
    EXPECT_GT(layout.captionBaseline, maze.bottom());
    // The search starts on the first row under the maze's lowest ink.
    const QRect belowMaze(0, maze.bottom() + 1, surface.width(), surface.height() - maze.bottom());
    EXPECT_FALSE(InkBounds(text, belowMaze).isNull()) << "no caption below the maze";
}

// The millimetre size is not part of the name, so each paper's name must stay distinct for gtest's
// names to be unique.
INSTANTIATE_TEST_SUITE_P(Papers, PrintedPageOnOddPaper, testing::ValuesIn(AllOddPaperCases()),
                         [](const testing::TestParamInfo<OddPaperCase>& info) {
                             return std::string(info.param.name) + "Maze" +
                                    std::to_string(info.param.mazeWidth) + "x" +
                                    std::to_string(info.param.mazeHeight);
                         });

}  // namespace

}  // namespace render
