// Where the plain windows first appear: inside the screen's available area,
// frame included, and where they always appeared wherever they fit.
#include "platform/kit/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <ostream>

namespace platform {

namespace {

constexpr QSize kMainWindow(900, 719);  // 900 x 700 content below a 19-point menu bar
constexpr QSize kMainMinimum(600, 519);
constexpr QSize kAboutWindow(234, 398);
constexpr QSize kLicenseWindow(600, 576);
constexpr QSize kLicenseMinimum(64, 64);

constexpr QMargins kNoFrame;                    // X11 without a window manager
constexpr QMargins kThinFrame(2, 2, 2, 2);      // the offscreen platform
constexpr QMargins kTitledFrame(4, 30, 4, 4);   // a window manager's title bar and border
constexpr QMargins kOpenboxFrame(1, 20, 1, 5);  // openbox's, known only once it has framed

struct PlacementCase {
    const char* name;
    QRect available;
    QSize size;
    QSize minimum;
    QMargins frame;
    QRect expected;  // the window's geometry, frame excluded
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

// The first position windows always had: the window's own size centred on
// the area, the frame's corner at the centred corner.
QRect CentredAsBefore(const PlacementCase& c) {
    QRect centred(QPoint(0, 0), c.size);
    centred.moveCenter(c.available.center());
    return centred.translated(c.frame.left(), c.frame.top());
}

class FirstWindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(FirstWindowPlacementTest, KeepsTheFrameInsideTheAreaAndTheSizeWhereItFits) {
    const PlacementCase& c = GetParam();
    const QRect placed = FirstWindowPlacement(c.available, c.size, c.minimum, c.frame);
    EXPECT_EQ(placed, c.expected);

    const QRect frame = placed.marginsAdded(c.frame);
    const QSize room = c.available.size().shrunkBy(c.frame);
    EXPECT_TRUE(placed.width() >= c.minimum.width() && placed.height() >= c.minimum.height());
    if (c.minimum.width() <= room.width() && c.minimum.height() <= room.height()) {
        EXPECT_TRUE(c.available.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " "
                                                 << frame.width() << "x" << frame.height();
    } else {
        // Too big even at its minimum: title bar and menu bar stay on the screen.
        EXPECT_EQ(frame.topLeft(), c.available.topLeft());
    }
    if (c.size.width() <= room.width() && c.size.height() <= room.height()) {
        EXPECT_EQ(placed.size(), c.size);
    }
    if (c.available.contains(CentredAsBefore(c).marginsAdded(c.frame))) {
        EXPECT_EQ(placed, CentredAsBefore(c));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstWindowPlacementTest,
    testing::Values(
        // The main window on the screens users have.
        PlacementCase{
            "Main800x600", {0, 0, 800, 600}, kMainWindow, kMainMinimum, kNoFrame, {0, 0, 800, 600}},
        PlacementCase{"Main800x600Titled",
                      {0, 0, 800, 600},
                      kMainWindow,
                      kMainMinimum,
                      kTitledFrame,
                      {4, 30, 792, 566}},
        PlacementCase{"Main1024x600",
                      {0, 0, 1024, 600},
                      kMainWindow,
                      kMainMinimum,
                      kNoFrame,
                      {62, 0, 900, 600}},
        PlacementCase{"Main1024x600Titled",
                      {0, 0, 1024, 600},
                      kMainWindow,
                      kMainMinimum,
                      kTitledFrame,
                      {66, 30, 900, 566}},
        PlacementCase{"Main1024x768",
                      {0, 0, 1024, 768},
                      kMainWindow,
                      kMainMinimum,
                      kNoFrame,
                      {62, 24, 900, 719}},
        PlacementCase{"Main1024x768Thin",
                      {0, 0, 1024, 768},
                      kMainWindow,
                      kMainMinimum,
                      kThinFrame,
                      {64, 26, 900, 719}},
        // Centred as before, the title bar's frame would reach 10 below the screen.
        PlacementCase{"Main1024x768Titled",
                      {0, 0, 1024, 768},
                      kMainWindow,
                      kMainMinimum,
                      kTitledFrame,
                      {66, 45, 900, 719}},
        PlacementCase{"Main1280x1024Titled",
                      {0, 0, 1280, 1024},
                      kMainWindow,
                      kMainMinimum,
                      kTitledFrame,
                      {194, 182, 900, 719}},
        // Panels leave part of the screen out of the available area.
        PlacementCase{"Main1024x768TopPanel",
                      {0, 32, 1024, 736},
                      kMainWindow,
                      kMainMinimum,
                      kTitledFrame,
                      {66, 62, 900, 702}},
        PlacementCase{"Main1280x1024BottomPanel",
                      {0, 0, 1280, 984},
                      kMainWindow,
                      kMainMinimum,
                      kNoFrame,
                      {190, 132, 900, 719}},
        PlacementCase{"Main1024x600BottomPanel",
                      {0, 0, 1024, 560},
                      kMainWindow,
                      kMainMinimum,
                      kTitledFrame,
                      {66, 30, 900, 526}},
        // The main screen right of another one.
        PlacementCase{"Main1024x600Second",
                      {1920, 0, 1024, 600},
                      kMainWindow,
                      kMainMinimum,
                      kNoFrame,
                      {1982, 0, 900, 600}},
        PlacementCase{"Main1280x1024SecondPanel",
                      {1920, 24, 1280, 1000},
                      kMainWindow,
                      kMainMinimum,
                      kTitledFrame,
                      {2114, 194, 900, 719}},
        // Smaller than the window's minimum: the corner stays on the screen.
        PlacementCase{"Main640x480Titled",
                      {0, 0, 640, 480},
                      kMainWindow,
                      kMainMinimum,
                      kTitledFrame,
                      {4, 30, 632, 519}},
        PlacementCase{"Main640x480SecondTitled",
                      {1920, 200, 640, 480},
                      kMainWindow,
                      kMainMinimum,
                      kTitledFrame,
                      {1924, 230, 632, 519}},
        // The About window, fixed at its size, fits everywhere.
        PlacementCase{"About800x600",
                      {0, 0, 800, 600},
                      kAboutWindow,
                      kAboutWindow,
                      kNoFrame,
                      {283, 101, 234, 398}},
        PlacementCase{"About800x600Titled",
                      {0, 0, 800, 600},
                      kAboutWindow,
                      kAboutWindow,
                      kTitledFrame,
                      {287, 131, 234, 398}},
        // The licence window loses height only where its frame would not fit.
        PlacementCase{"License800x600",
                      {0, 0, 800, 600},
                      kLicenseWindow,
                      kLicenseMinimum,
                      kNoFrame,
                      {100, 12, 600, 576}},
        PlacementCase{"License800x600Titled",
                      {0, 0, 800, 600},
                      kLicenseWindow,
                      kLicenseMinimum,
                      kTitledFrame,
                      {104, 30, 600, 566}},
        PlacementCase{"License1024x768Titled",
                      {0, 0, 1024, 768},
                      kLicenseWindow,
                      kLicenseMinimum,
                      kTitledFrame,
                      {216, 126, 600, 576}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FramedCase {
    const char* name;
    QRect available;
    QRect geometry;  // where the window is when its frame becomes known
    QSize minimum;
    QMargins frame;
    QRect expected;
};

void PrintTo(const FramedCase& c, std::ostream* out) {
    *out << c.name;
}

class PlacementOnceFramedTest : public testing::TestWithParam<FramedCase> {};

TEST_P(PlacementOnceFramedTest, MovesOnlyAWindowWhoseFrameCrossesTheArea) {
    const FramedCase& c = GetParam();
    const QRect placed = PlacementOnceFramed(c.available, c.geometry, c.minimum, c.frame);
    EXPECT_EQ(placed, c.expected);
    if (c.available.contains(c.geometry.marginsAdded(c.frame))) {
        EXPECT_EQ(placed, c.geometry) << "a window whose frame fits moved";
    } else {
        EXPECT_EQ(placed, FirstWindowPlacement(c.available, c.geometry.size(), c.minimum, c.frame))
            << "not placed again by the rule of the first placement";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PlacementOnceFramedTest,
    testing::Values(
        // Placed for no frame, then framed by openbox.
        FramedCase{"Main800x600",
                   {0, 0, 800, 600},
                   {1, 20, 800, 600},
                   kMainMinimum,
                   kOpenboxFrame,
                   {1, 20, 798, 575}},
        FramedCase{"Main1024x600",
                   {0, 0, 1024, 600},
                   {63, 20, 900, 600},
                   kMainMinimum,
                   kOpenboxFrame,
                   {63, 20, 900, 575}},
        FramedCase{"Main1280x1024Fits",
                   {0, 0, 1280, 1024},
                   {191, 172, 900, 719},
                   kMainMinimum,
                   kOpenboxFrame,
                   {191, 172, 900, 719}},
        FramedCase{"License800x600",
                   {0, 0, 800, 600},
                   {101, 32, 600, 576},
                   kLicenseMinimum,
                   kOpenboxFrame,
                   {101, 20, 600, 575}},
        // Where a frame fits, off centre or touching every edge, nothing moves.
        FramedCase{"OffCentreFits",
                   {0, 0, 1280, 1024},
                   {5, 40, 900, 719},
                   kMainMinimum,
                   kTitledFrame,
                   {5, 40, 900, 719}},
        FramedCase{"FillsTheAreaExactly",
                   {0, 0, 800, 600},
                   {1, 20, 798, 575},
                   kMainMinimum,
                   kOpenboxFrame,
                   {1, 20, 798, 575}},
        // A frame over one edge only is still a frame off the screen.
        FramedCase{"OverTheLeftEdge",
                   {0, 0, 1280, 1024},
                   {2, 172, 900, 719},
                   kMainMinimum,
                   kTitledFrame,
                   {194, 182, 900, 719}},
        FramedCase{"UnderATopPanel",
                   {0, 32, 1024, 736},
                   {66, 32, 900, 702},
                   kMainMinimum,
                   kTitledFrame,
                   {66, 62, 900, 702}},
        FramedCase{"SecondScreen",
                   {1920, 0, 1024, 600},
                   {1982, 0, 900, 600},
                   kMainMinimum,
                   kOpenboxFrame,
                   {1983, 20, 900, 575}},
        // Too big even at its minimum: title bar and menu bar on the screen.
        FramedCase{"Main640x480",
                   {0, 0, 640, 480},
                   {0, 0, 640, 519},
                   kMainMinimum,
                   kOpenboxFrame,
                   {1, 20, 638, 519}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window shown where its frame, once the platform knows it, crosses the
// screen's available area, as a window placed before a window manager framed
// it: it is placed again inside; a window whose frame fits is left alone,
// and so is a window moved after its frame was first known.
class PlacementWhenShownTest : public testing::Test {
  protected:
    void SetUp() override {
        available_ = QGuiApplication::primaryScreen()->availableGeometry();
        window_.setMinimumSize(300, 200);
        window_.resize(640, 480);
        PlaceOnMainScreen(window_);
    }

    void Show() {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        QCoreApplication::processEvents();
    }

    QRect FrameOnScreen() const {
        return window_.geometry().marginsAdded(window_.windowHandle()->frameMargins());
    }

    QRect available_;
    QWidget window_;
};

TEST_F(PlacementWhenShownTest, PlacesAgainAWindowWhoseFrameCrossesTheArea) {
    window_.move(available_.right() - 100, available_.bottom() - 100);
    Show();
    EXPECT_TRUE(available_.contains(FrameOnScreen()))
        << "frame at " << FrameOnScreen().x() << "," << FrameOnScreen().y();
    EXPECT_EQ(window_.size(), QSize(640, 480));
}

TEST_F(PlacementWhenShownTest, LeavesAWindowWhoseFrameFitsWhereItIs) {
    const QPoint corner = available_.topLeft() + QPoint(10, 20);
    window_.move(corner);
    Show();
    EXPECT_EQ(window_.pos(), corner);  // the frame's corner
    EXPECT_EQ(window_.size(), QSize(640, 480));
}

TEST_F(PlacementWhenShownTest, LeavesAWindowMovedAfterItsFrameWasKnown) {
    Show();
    window_.move(available_.right() - 100, available_.bottom() - 100);
    QCoreApplication::processEvents();
    const QRect moved = window_.geometry();
    window_.hide();
    Show();
    EXPECT_EQ(window_.geometry(), moved);
    EXPECT_FALSE(available_.contains(FrameOnScreen()));
}

// A window bigger than the screen, placed the way the program places its
// windows: the platform's own frame, whatever it is, stays inside the
// screen's available area, and the window no smaller than its minimum.
TEST(PlaceOnMainScreen, KeepsTheWholeFrameOfAnOversizedWindowOnTheScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setMinimumSize(300, 200);
    window.resize(available.size() + QSize(200, 150));

    PlaceOnMainScreen(window);
    window.show();

    const QMargins frame = window.windowHandle()->frameMargins();
    EXPECT_TRUE(available.contains(window.geometry().marginsAdded(frame)));
    EXPECT_EQ(window.size(), available.size().shrunkBy(frame));
}

}  // namespace

}  // namespace platform
