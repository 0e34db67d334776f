/*
 * Checks pictures of the maze canvas against the model and drives a fresh main window for tests.
 * CanvasCells repeats the renderer's fitting of cells into the canvas, and CanvasDifference walks
 * the cells row by row, testing the middle pixel of each side and then the centre pixel, stopping
 * at the first mismatch. The harness builds the window with scripted services already in place,
 * counts its canvas paints from the start, and reads the canvas either from the screen or by
 * painting it afresh.
 */
#include "support/app/main_window_harness.h"

#include <gtest/gtest.h>
#include <QEvent>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <optional>

#include "app/win_main.h"
#include "platform/draw/desktop_canvas.h"
#include "support/platform/draw/test_images.h"

namespace {

// Markers are drawn 2 pixels inside their cell.
constexpr std::int64_t kSmallestWholeMarkerCell = 8;

QString Describe(const char* what, std::int64_t x, std::int64_t y, QColor found) {
    return QString("%1 of cell %2,%3 is %4").arg(what).arg(x).arg(y).arg(found.name());
}

// The middle pixel of each side of a cell: black where the side is a wall.
QString SideDifference(const QImage& canvas, const maze::MazeModel& model, const CanvasCells& cells,
                       std::int64_t x, std::int64_t y) {
    // A set passage bit means an opening, so a side is a wall exactly where its bit is clear.
    const std::int64_t bits = model.maze[x + y * model.mazeWidth];
    const int side = static_cast<int>(cells.cellSize);
    // East and south middles lie at side, not side minus one, on the line shared with the next
    // cell; with a 30-pixel cell half is 15, so the east middle is the corner plus 30,15.
    const int half = side / 2;
    const QPoint at = cells.Corner(x, y);
    const struct {
        std::int64_t passage;
        QPoint middle;
        const char* name;
    } sides[] = {{maze::PassageNorth, at + QPoint(half, 0), "north side"},
                 {maze::PassageEast, at + QPoint(side, half), "east side"},
                 {maze::PassageSouth, at + QPoint(half, side), "south side"},
                 {maze::PassageWest, at + QPoint(0, half), "west side"}};
    for (const auto& s : sides) {
        const QColor found = canvas.pixelColor(s.middle);
        const bool wall = (bits & s.passage) == 0;
        if (wall != (found == kMazeWall)) return Describe(s.name, x, y, found);
    }
    return {};
}

// The colour at a cell's centre; nothing where a marker too small to cover
// the centre pixel in full leaves it mixed.
std::optional<QColor> ExpectedCentre(const maze::MazeModel& model, const CanvasCells& cells,
                                     bool solutionShown, std::int64_t x, std::int64_t y) {
    const bool start = x == 0 && y == 0;
    const bool end = x == model.mazeWidth - 1 && y == model.mazeHeight - 1;
    // Only the start cell 0,0 and the end cell in the far corner carry markers; below 8 pixels per
    // cell their centre is skipped rather than compared.
    if ((start || end) && cells.cellSize < kSmallestWholeMarkerCell) return std::nullopt;
    if (start) return kStartMarker;
    if (end) return kEndMarker;
    // Path cells expect a dot only when the solution is shown; otherwise they must show ground
    // like any other cell.
    return solutionShown && model.solution[x + y * model.mazeWidth] ? kSolutionDot : kMazeGround;
}

}  // namespace

// Subtracting 1 before dividing keeps room for the far border: a 401x301 canvas with a 10x10 maze
// gives cellSize min(40, 30) = 30 and origin (50, 0), centring the 300-pixel maze across 401
// pixels.
CanvasCells::CanvasCells(QSize canvas, const maze::MazeModel& model)
    // The far border lies one pixel beyond the last cells and stays on the canvas.
    : cellSize(std::min((canvas.width() - 1) / model.mazeWidth,
                        (canvas.height() - 1) / model.mazeHeight)),
      origin(static_cast<int>((canvas.width() - cellSize * model.mazeWidth) / 2),
             static_cast<int>((canvas.height() - cellSize * model.mazeHeight) / 2)) {}

QPoint CanvasCells::Corner(std::int64_t x, std::int64_t y) const {
    return origin + QPoint(static_cast<int>(x * cellSize), static_cast<int>(y * cellSize));
}

QPoint CanvasCells::Centre(std::int64_t x, std::int64_t y) const {
    const int half = static_cast<int>(cellSize / 2);
    return Corner(x, y) + QPoint(half, half);
}

QString CanvasDifference(const QImage& canvas, const maze::MazeModel& model, bool solutionShown) {
    // Tested before CanvasCells, which divides by the maze's width and height.
    if (model.maze.empty()) return "the maze is empty";
    const CanvasCells cells(canvas.size(), model);
    for (std::int64_t y = 0; y < model.mazeHeight; ++y) {
        for (std::int64_t x = 0; x < model.mazeWidth; ++x) {
            const QString side = SideDifference(canvas, model, cells, x, y);
            if (!side.isEmpty()) return side;
            const std::optional<QColor> expected =
                ExpectedCentre(model, cells, solutionShown, x, y);
            const QColor found = canvas.pixelColor(cells.Centre(x, y));
            // A cell with no expected centre still had its sides checked above.
            if (expected && found != *expected) {
                return Describe("centre", x, y, found);
            }
        }
    }
    return {};
}

PaintCounter::PaintCounter(QWidget& widget) {
    widget.installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) ++count_;
    // The base filter returns false, so every paint still reaches the widget; the counter only
    // watches.
    return QObject::eventFilter(watched, event);
}

// Members are built in declaration order: the scripted services are in place before the window is
// made, and the counter watches the canvas from before its first paint.
MainWindowHarness::MainWindowHarness()
    : window_(std::make_unique<winMain>()),
      paints_(std::make_unique<PaintCounter>(*window_->cnvMaze())) {}

// Defined here, where winMain is complete; destruction runs backwards, so the counter goes first
// and the services outlive the window.
MainWindowHarness::~MainWindowHarness() = default;

void MainWindowHarness::Open() {
    window_->show();
    // EXPECT rather than ASSERT: a window never exposed fails the test but lets the caller go on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

QImage MainWindowHarness::CanvasOnScreen() {
    const platform::DesktopCanvas& canvas = *window_->cnvMaze();
    // The canvas's top-left in window coordinates gives the rectangle to grab; converting to RGB32
    // drops alpha so pixels compare with opaque colours.
    const QPoint at = canvas.mapTo(window_.get(), QPoint(0, 0));
    const QPixmap shown = window_->screen()->grabWindow(window_->winId(), at.x(), at.y(),
                                                        canvas.width(), canvas.height());
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage MainWindowHarness::CanvasRendered() {
    platform::DesktopCanvas& canvas = *window_->cnvMaze();
    QImage picture(canvas.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // No window background: only what the canvas paints itself.
    canvas.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return picture;
}

QSize MainWindowHarness::ContentSize() const {
    return window_->centralWidget()->size();
}

void MainWindowHarness::ResizeContent(QSize size) {
    // The frame is everything around the content: an 800x630 window with 800x600 content has a
    // 0x30 frame, so asking for 400x300 resizes the window to 400x330.
    const QSize frame = window_->size() - ContentSize();
    window_->resize(size + frame);
    // The layout places the content on the next turn of the event loop.
    QTest::qWait(0);
    QCoreApplication::processEvents();
}
