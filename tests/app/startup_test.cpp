// Start-up: what early start-up leaves behind before any window (the test
// program runs the same early start-up as the real one), the title of the
// message boxes, the default view,
// the canvas's buffers kept for repaints, and quitting when the main window closes.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/app.h"
#include "app/file_type_group.h"
#include "app/win_about.h"
#include "app/win_license.h"
#include "app/win_main.h"
#include "platform/desktop/desktop_services.h"
#include "platform/draw/desktop_canvas.h"
#include "platform/draw/painter_graphics.h"
#include "platform/files/file_type.h"
#include "platform/kit/custom_check_box.h"
#include "support/app/main_window_harness.h"
#include "support/platform/files/file_type_registry_probe.h"
#include "support/platform/kit/modal_driver.h"
#include "support/platform/top_level_windows.h"

namespace {

TEST(StartUp, SetsTheVersionData) {
    const App* const app = App::Current();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->MajorVersion(), 1);
    EXPECT_EQ(app->MinorVersion(), 3);
    EXPECT_EQ(app->BugVersion(), 0);
    EXPECT_EQ(app->NonReleaseVersion(), 0);
    EXPECT_EQ(app->StageCode(), 3);
    EXPECT_EQ(app->LongVersion(), "Vek Software");
    EXPECT_EQ(app->ShortVersion(), "1.3.0.0");
    EXPECT_EQ(app->PackageInfo(), "");
}

TEST(StartUp, RegistersTheFileTypesFirst) {
    for (const platform::FileType* type :
         {FileTypeGroup1::Jpeg(), FileTypeGroup1::Png(), FileTypeGroup1::Pdf()}) {
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(platform::FileTypeRegistryProbe::IsRegistered(*type))
            << type->Name().toStdString();
    }
    const QStringList registered = platform::FileTypeRegistryProbe::Names();
    ASSERT_GE(registered.size(), 3);
    EXPECT_EQ(registered.mid(0, 3),
              QStringList({FileTypeGroup1::Jpeg()->Name(), FileTypeGroup1::Png()->Name(),
                           FileTypeGroup1::Pdf()->Name()}));
}

// A message box is titled with the program's name, as the main window's title
// shows it, not with the executable's name.
TEST(StartUp, MessageBoxesCarryTheProgramsName) {
    winMain window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Vek Maze");
    QString boxTitle;
    QString boxText;
    WhenModalShows([&](QWidget& shown) {
        boxTitle = shown.windowTitle();
        if (auto* const box = qobject_cast<QMessageBox*>(&shown)) {
            boxText = box->text();
            box->button(QMessageBox::Ok)->click();
        }
        shown.close();
    });
    platform::DesktopServices::Current().ShowMessageBox("Error saving PNG: No room");
    EXPECT_EQ(boxText.toStdString(), "Error saving PNG: No room");
    EXPECT_EQ(boxTitle.toStdString(), window.windowTitle().toStdString());
}

TEST(StartUp, DefaultViewOpensTheOneMainWindowWithItsFirstMaze) {
    MakeDefaultView();
    std::unique_ptr<winMain> window(winMain::Instance());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Model().maze.size(), 40u * 40u);
    // Asking again finds the open window.
    MakeDefaultView();
    EXPECT_EQ(winMain::Instance(), window.get());
    EXPECT_EQ(OpenWindows<winMain>().size(), 1);
}

// The maze as a canvas with buffers of its own would paint it, on a
// see-through picture of the canvas's size.
QImage PaintedAfresh(const winMain& window) {
    QImage picture(window.cnvMaze()->size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        platform::PainterGraphics g(picture);
        window.DrawMaze(g);
    }
    return picture;
}

// The canvas keeps its line and dot buffers from one repaint to the next, so
// a large maze's repaints reuse their memory. Nothing they held may reach a
// later picture: repaints of a large maze stay as they were, and a smaller
// maze painted after it, its path shown or not, shows only its own walls and
// dots.
TEST(CanvasRepaint, ReusedBuffersShowOnlyTheMazeOfTheMoment) {
    MainWindowHarness harness;
    harness.Open();
    winMain& window = harness.Window();
    window.chkSolution()->click();
    ASSERT_TRUE(window.chkSolution()->Value());
    window.Model().mazeWidth = 200;
    window.Model().mazeHeight = 200;
    window.GenerateMaze();
    window.cnvMaze()->Refresh(true);
    const QImage large = harness.CanvasOnScreen();
    EXPECT_EQ(harness.CanvasRendered(), PaintedAfresh(window));
    for (int i = 0; i < 3; ++i) {
        const int paints = harness.CanvasPaints();
        window.cnvMaze()->Refresh(true);
        ASSERT_EQ(harness.CanvasPaints(), paints + 1);
        EXPECT_EQ(harness.CanvasOnScreen(), large) << "repaint " << i;
    }

    // Cells of 71 pixels: the smaller maze lies where the large one's walls
    // and dots were.
    window.Model().mazeWidth = 9;
    window.Model().mazeHeight = 7;
    window.GenerateMaze();
    for (const bool solutionShown : {true, false}) {
        SCOPED_TRACE(solutionShown ? "solution shown" : "solution hidden");
        if (window.chkSolution()->Value() != solutionShown) window.chkSolution()->click();
        window.cnvMaze()->Refresh(true);
        EXPECT_EQ(CanvasDifference(harness.CanvasOnScreen(), window.Model(), solutionShown), "");
        EXPECT_EQ(harness.CanvasRendered(), PaintedAfresh(window));
    }
}

// Closing the main window ends the event loop with exit code 0, whether or
// not the About or licence window is open.
class ClosingTheMainWindow : public testing::TestWithParam<const char*> {};

TEST_P(ClosingTheMainWindow, QuitsWithExitCodeZero) {
    MainWindowHarness harness;
    harness.Open();
    if (GetParam() != QString("nothing else")) {
        harness.Window().MenuItem(GetParam())->trigger();
        int otherWindows = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != &harness.Window() && widget->isVisible()) ++otherWindows;
        }
        ASSERT_EQ(otherWindows, 1);
    }
    QTimer::singleShot(0, &harness.Window(), [&harness] { harness.Window().close(); });
    // Ends the loop with another code should closing not quit.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

INSTANTIATE_TEST_SUITE_P(WithOtherWindows, ClosingTheMainWindow,
                         testing::Values("nothing else", "HelpAbout", "HelpLicenseAgreement"));

}  // namespace
