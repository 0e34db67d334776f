// The main window's layout: size, placement, the controls' places while the
// window is resized, the labels' text, the menu items it reaches by name and
// the keyboard order.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/main_menu_bar.h"
#include "app/win_about.h"
#include "app/win_main.h"
#include "platform/draw/desktop_canvas.h"
#include "platform/kit/custom_button.h"
#include "platform/kit/custom_check_box.h"
#include "support/app/main_window_harness.h"

namespace {

// The expected colour of the main window's background.
const QColor kPaleYellow(255, 255, 208);

class MainWindowLayoutTest : public testing::Test {
  protected:
    // The harness owns the window; the fixture only forwards to it.
    winMain& Window() { return harness.Window(); }

    QWidget& Control(const char* name) {
        // findChild searches all descendants by objectName, and the name is reported if the search
        // fails.
        auto* control = Window().findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }

    MainWindowHarness harness;
};

// Where each control stays whatever the window's size.
struct FixedControl {
    const char* name;
    QRect geometry;
};

// Each rectangle is x, y, width, height in content coordinates.
const FixedControl kFixedControls[] = {
    {"popSize", {280, 26, 150, 20}},    {"popAlgorithm", {280, 70, 150, 23}},
    {"btnGenerate", {20, 20, 158, 32}}, {"btnPrint", {450, 20, 120, 32}},
    {"btnSavePDF", {590, 20, 120, 32}}, {"btnSavePNG", {450, 67, 120, 32}},
    {"btnSaveJPG", {590, 67, 120, 32}}, {"chkSolution", {20, 70, 144, 22}},
};

TEST_F(MainWindowLayoutTest, IsTitledVekMazeWithA900By700PaleYellowContent) {
    harness.Open();
    EXPECT_EQ(Window().windowTitle(), "Vek Maze");
    EXPECT_EQ(harness.ContentSize(), QSize(900, 700));
    EXPECT_EQ(Window().centralWidget()->minimumSize(), QSize(600, 500));
    // Between the check box and the canvas nothing covers the background.
    EXPECT_EQ(Window().centralWidget()->grab().toImage().pixelColor(500, 110), kPaleYellow);
}

// The main window and the About window share one placement: centred on the
// main screen, the platform's frame around them aside.
TEST_F(MainWindowLayoutTest, OpensCentredOnTheMainScreenLikeTheAboutWindow) {
    harness.Open();
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // frame is the offset of the client area inside the platform frame. Taking it off the client
    // centre compares the window with the screen centre, within one pixel summed over both axes.
    const QPoint frame = Window().geometry().topLeft() - Window().frameGeometry().topLeft();
    EXPECT_LE((Window().geometry().center() - frame - screenCentre).manhattanLength(), 1);

    // unique_ptr deletes the About window when the test ends. It must be placed already, before it
    // is ever shown.
    std::unique_ptr<winAbout> about(&winAbout::Instance());
    ASSERT_FALSE(about->isVisible());
    EXPECT_LE((about->geometry().center() - screenCentre).manhattanLength(), 1);
}

struct ContentSizeCase {
    QSize content;
};

// Lets gtest print a case as "900x700" in failure messages.
void PrintTo(const ContentSizeCase& c, std::ostream* out) {
    *out << c.content.width() << "x" << c.content.height();
}

class MainWindowResize : public MainWindowLayoutTest,
                         public testing::WithParamInterface<ContentSizeCase> {};

// The canvas keeps 20 to the sides, 120 to the top and 80 to the bottom; the
// status line 20 to the sides and 30 to the bottom; the rest stays put.
TEST_P(MainWindowResize, CanvasAndStatusFollowTheEdgesTheRestStays) {
    const QSize size = GetParam().content;
    harness.Open();
    harness.ResizeContent(size);
    ASSERT_EQ(harness.ContentSize(), size);

    // For example, at 600 by 500 the canvas is (20, 120, 560, 300) and the status line is (20,
    // 450, 560, 20).
    EXPECT_EQ(Control("cnvMaze").geometry(),
              QRect(20, 120, size.width() - 40, size.height() - 200));
    EXPECT_EQ(Control("lblStatus").geometry(),
              QRect(20, size.height() - 50, size.width() - 40, 20));
    for (const FixedControl& fixed : kFixedControls) {
        EXPECT_EQ(Control(fixed.name).geometry(), fixed.geometry) << fixed.name;
    }
    // right() is inclusive, so 269 means the labels end at x 270, ten before the pop-ups at 280.
    EXPECT_EQ(Control("lblSize").geometry().right(), 269);
    EXPECT_EQ(Control("lblDifficulty").geometry().right(), 269);

    // The maze is fitted anew to the canvas it now has.
    QCoreApplication::processEvents();
    // An empty string from CanvasDifference means the shown canvas matches the model's maze.
    EXPECT_EQ(CanvasDifference(harness.CanvasOnScreen(), Window().Model(), false), "");
}

// The sizes are the start, the minimum, a larger one and one a pixel wider than the minimum.
INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowResize,
                         testing::Values(ContentSizeCase{{900, 700}}, ContentSizeCase{{600, 500}},
                                         ContentSizeCase{{1300, 850}},
                                         ContentSizeCase{{601, 777}}));

TEST_F(MainWindowLayoutTest, ShrinkingTo600By500AndBackRestoresEveryPlace) {
    harness.Open();
    harness.ResizeContent({600, 500});
    const QRect canvas = Control("cnvMaze").geometry();
    // 600 - 40 by 500 - 200 gives 560 by 300; the status line's top is the height less 30 of
    // margin and 20 of height.
    EXPECT_EQ(canvas.size(), QSize(560, 300));
    EXPECT_EQ(Control("lblStatus").geometry().top(), 500 - 30 - 20);
    EXPECT_EQ(Control("lblStatus").width(), 560);

    harness.ResizeContent({900, 700});
    EXPECT_EQ(Control("cnvMaze").geometry(), QRect(20, 120, 860, 500));
    EXPECT_EQ(Control("lblStatus").geometry(), QRect(20, 650, 860, 20));
}

TEST_F(MainWindowLayoutTest, CannotShrinkBelow600By500) {
    harness.Open();
    // The request for 400 by 300 is clamped to the 600 by 500 minimum, and the canvas takes its
    // size at that minimum.
    harness.ResizeContent({400, 300});
    EXPECT_EQ(harness.ContentSize(), QSize(600, 500));
    EXPECT_EQ(Control("cnvMaze").size(), QSize(560, 300));
}

// The two labels end 10 points before their pop-ups. A system font too wide
// for 70 points widens them to the left, never under the Generate button or
// the check box, instead of clipping their first letter.
TEST_F(MainWindowLayoutTest, SizeAndAlgorithmLabelsShowTheirWholeTextRightAligned) {
    // Each case holds the label's name, its expected text and the top it shares with its pop-up.
    struct Case {
        const char* name;
        const char* text;
        int top;
    };
    for (const Case& c :
         {Case{"lblSize", "Maze Size:", 26}, Case{"lblDifficulty", "Algorithm:", 70}}) {
        SCOPED_TRACE(c.name);
        const auto& label = static_cast<const QLabel&>(Control(c.name));
        EXPECT_EQ(label.text(), c.text);
        EXPECT_TRUE(label.font().bold());
        EXPECT_TRUE(label.alignment().testFlag(Qt::AlignRight));
        const QRect geometry = label.geometry();
        EXPECT_EQ(geometry.right() + 1, 270);
        EXPECT_EQ(geometry.top(), c.top);
        EXPECT_EQ(geometry.height(), 20);
        EXPECT_GE(geometry.width(), 70);
        // The left edge must clear the Generate button (right 177) and the check box (right 163).
        EXPECT_GT(geometry.left(), Control("btnGenerate").geometry().right());
        EXPECT_GT(geometry.left(), Control("chkSolution").geometry().right());
        // The text's advance must fit the label's width, so no letter is clipped.
        EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), geometry.width());
    }
}

TEST_F(MainWindowLayoutTest, StatusLineIsLeftAlignedBold) {
    // This test never opens the window, so the status line keeps its place for the 900 by 700
    // content.
    const auto& status = static_cast<const QLabel&>(Control("lblStatus"));
    EXPECT_TRUE(status.alignment().testFlag(Qt::AlignLeft));
    EXPECT_TRUE(status.font().bold());
    EXPECT_EQ(status.geometry(), QRect(20, 650, 860, 20));
}

TEST_F(MainWindowLayoutTest, PopUpsHoldTheirRows) {
    const QStringList sizes = {"Small (20x20)", "Medium (40x40)", "Large (60x60)",
                               "Extra Large (80x80)", "Custom..."};
    const QStringList algorithms = {"Recursive Backtracking", "Prim's Algorithm",
                                    "Kruskal's Algorithm", "Aldous-Broder"};
    QStringList shownSizes;
    // Rows are read through itemText in order, so the comparison covers both text and order.
    for (int row = 0; row < Window().popSize()->count(); ++row) {
        shownSizes.append(Window().popSize()->itemText(row));
    }
    QStringList shownAlgorithms;
    for (int row = 0; row < Window().popAlgorithm()->count(); ++row) {
        shownAlgorithms.append(Window().popAlgorithm()->itemText(row));
    }
    EXPECT_EQ(shownSizes, sizes);
    EXPECT_EQ(shownAlgorithms, algorithms);
}

// The smallest rectangle that holds the dark pixels of a picture left of x.
QRect DarkPixelsLeftOf(const QImage& image, int x) {
    // Lightness below 100 counts as dark. Uniting 1 by 1 rectangles grows the bounding box, which
    // stays empty if no pixel is dark. Columns are capped at both x and the image's width.
    QRect dark;
    for (int y = 0; y < image.height(); ++y) {
        for (int left = 0; left < std::min(x, image.width()); ++left) {
            if (image.pixelColor(left, y).lightness() < 100) dark |= QRect(left, y, 1, 1);
        }
    }
    return dark;
}

// Whatever the platform's font, every row reads whole in its pop-up, which
// keeps its place and its gap to the buttons: drawn at its own width, a row
// shows the same pixels as in a pop-up wide enough for anything. Both pop-ups
// keep one font.
TEST_F(MainWindowLayoutTest, EveryRowOfThePopUpsShowsWhole) {
    harness.Open();
    EXPECT_EQ(Window().popSize()->font(), Window().popAlgorithm()->font());
    for (QComboBox* popup : {Window().popSize(), Window().popAlgorithm()}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        const QRect place = popup->geometry();
        // The pop-ups end 20 before the buttons: 280 + 150 = 430, and 430 + 20 = 450 is the Print
        // button's left.
        EXPECT_EQ(place.right() + 1 + 20, 450) << "the gap to the buttons";
        for (int row = 0; row < popup->count(); ++row) {
            // For each row, the pop-up is grabbed at its own width and at three times that width,
            // then put back.
            popup->setCurrentIndex(row);
            const QImage shown = popup->grab().toImage();
            popup->resize(place.width() * 3, place.height());
            const QImage whole = popup->grab().toImage();
            // Restoring the geometry keeps later rows and checks at the real place.
            popup->setGeometry(place);

            // Scanning stops at twice the width, which keeps the wide grab's drop-down arrow out
            // of the box. With a width of 150, the grab is 450 wide and the scan stops at 300.
            const QRect text = DarkPixelsLeftOf(whole, place.width() * 2);
            ASSERT_FALSE(text.isEmpty());
            int differing = 0;
            for (int y = text.top(); y <= text.bottom(); ++y) {
                for (int x = text.left(); x <= text.right(); ++x) {
                    // A clipped or elided row draws different pixels inside the box, and so does
                    // any text past the normal grab's width.
                    differing += shown.pixelColor(x, y) == whole.pixelColor(x, y) ? 0 : 1;
                }
            }
            EXPECT_EQ(differing, 0) << popup->currentText().toStdString();
        }
    }
}

// --- Menu items ------------------------------------------------------------------------

const char* const kMenuNames[] = {
    "FileMenu",
    "FileNew",
    "FileSeparator1",
    "FileSavePDF",
    "FileSavePNG",
    "FileSaveJPG",
    "FilePrint",
    "FileSeparator2",
    "FileQuit",
    "EditMenu",
    "EditUndo",
    "EditSeparator1",
    "EditCut",
    "EditCopy",
    "EditPaste",
    "EditClear",
    "EditSeparator2",
    "EditSelectAll",
    "MazeMenu",
    "MazeGenerate",
    "MazeSeparator1",
    "MazeShowSolution",
    "MazeSeparator2",
    "MazeSizeSmall",
    "MazeSizeMedium",
    "MazeSizeLarge",
    "MazeSizeXLarge",
    "MazeSizeCustom",
    "MazeSeparator3",
    "MazeAlgorithmRecursive",
    "MazeAlgorithmPrims",
    "MazeAlgorithmKruskal",
    "MazeAlgorithmAldous",
    "HelpMenu",
    "HelpUserGuide",
    "UntitledSeparator",
    "HelpAbout",
    "HelpLicenseAgreement",
};

TEST_F(MainWindowLayoutTest, ReachesEveryMenuItemOfItsOwnBarByName) {
    // Guards the table's length so the distinct count below means 38 different actions.
    ASSERT_EQ(std::size(kMenuNames), 38u);
    // qobject_cast gives null unless the menu bar is a MainMenuBar.
    auto* const bar = qobject_cast<MainMenuBar*>(Window().menuBar());
    ASSERT_NE(bar, nullptr);
    QSet<const QAction*> found;
    for (const char* name : kMenuNames) {
        const QAction* item = Window().MenuItem(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->objectName(), name);
        EXPECT_EQ(bar->Lookup(name), item) << name;
        found.insert(item);
    }
    // 38 distinct pointers show that no two names resolve to the same action.
    EXPECT_EQ(found.size(), 38);
    EXPECT_EQ(Window().MenuItem("FileQuit")->menuRole(), QAction::QuitRole);
    // Unknown and empty names both give null.
    EXPECT_EQ(Window().MenuItem("NoSuchItem"), nullptr);
    EXPECT_EQ(Window().MenuItem(""), nullptr);
}

TEST_F(MainWindowLayoutTest, ShowsFileMazeAndHelpWhileEditIsHiddenWithItsEntries) {
    QStringList visible;
    for (const QAction* menu : Window().menuBar()->actions()) {
        if (menu->isVisible()) visible.append(menu->objectName());
    }
    // Only the three top-level menus are visible, in this order.
    EXPECT_EQ(visible, QStringList({"FileMenu", "MazeMenu", "HelpMenu"}));
    ASSERT_NE(Window().MenuItem("EditMenu"), nullptr);
    EXPECT_FALSE(Window().MenuItem("EditMenu")->isVisible());
    for (const char* name :
         {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
        // The hidden Edit menu's items still resolve by name.
        ASSERT_NE(Window().MenuItem(name), nullptr) << name;
    }
}

// --- Keyboard order ----------------------------------------------------------------------

TEST_F(MainWindowLayoutTest, TabGoesFromSizeToAlgorithmToShowSolutionAndRoundAgain) {
    harness.Open();
    // Keyboard focus moves only in an active window, hence the wait.
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    Window().popSize()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Window().popSize());

    // Tab must visit the two pop-ups and the check box and then wrap, skipping the buttons and the
    // canvas.
    const QWidget* const expected[] = {Window().popAlgorithm(), Window().chkSolution(),
                                       Window().popSize()};
    for (const QWidget* next : expected) {
        // Each key goes to whatever holds focus now, so a wrong step shows up in the message.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << "focus on " << QApplication::focusWidget()->objectName().toStdString();
    }
}

TEST_F(MainWindowLayoutTest, ButtonsAndCanvasAreNoTabStops) {
    for (const char* name :
         {"btnGenerate", "btnPrint", "btnSavePDF", "btnSavePNG", "btnSaveJPG", "cnvMaze"}) {
        // Checking only the TabFocus bit lets these controls still take focus in other ways while
        // Tab skips them.
        EXPECT_FALSE(Control(name).focusPolicy() & Qt::TabFocus) << name;
    }
    for (const char* name : {"popSize", "popAlgorithm", "chkSolution"}) {
        EXPECT_TRUE(Control(name).focusPolicy() & Qt::TabFocus) << name;
    }
}

}  // namespace
