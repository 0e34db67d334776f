// Start-up: what early start-up leaves behind before any window (the test
// program runs the same early start-up as the real one), the default view,
// the heap kept for repaints, and quitting when the main window closes.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QApplication>
#include <QTimer>

#include "app/app.h"
#include "app/win_about.h"
#include "app/win_license.h"
#include "app/win_main.h"
#include "platform/desktop_canvas.h"
#include "platform/file_type.h"
#include "render/file_type_group.h"
#include "support/main_window_harness.h"
#include "support/top_level_windows.h"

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
    for (const FileType* type :
         {FileTypeGroup1::Jpeg(), FileTypeGroup1::Png(), FileTypeGroup1::Pdf()}) {
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->IsRegistered()) << type->Name().toStdString();
    }
    const QStringList registered = RegisteredFileTypeNames();
    ASSERT_GE(registered.size(), 3);
    EXPECT_EQ(registered.mid(0, 3),
              QStringList({FileTypeGroup1::Jpeg()->Name(), FileTypeGroup1::Png()->Name(),
                           FileTypeGroup1::Pdf()->Name()}));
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

long MinorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Each repaint of a 200 x 200 maze fills megabytes of line buffers; the
// canvas keeps them for the next repaint, so later repaints fault in next to
// no fresh pages from the system.
TEST(CanvasRepaint, RepaintsOfALargeMazeReuseTheMemoryOfTheLastOne) {
    MainWindowHarness harness;
    harness.Open();
    harness.Window().Model().mazeWidth = 200;
    harness.Window().Model().mazeHeight = 200;
    harness.Window().GenerateMaze();
    harness.Window().cnvMaze()->Refresh(true);

    const int paints = harness.CanvasPaints();
    const long before = MinorPageFaults();
    constexpr int kRepaints = 5;
    for (int i = 0; i < kRepaints; ++i) harness.Window().cnvMaze()->Refresh(true);
    const long faults = MinorPageFaults() - before;
    ASSERT_EQ(harness.CanvasPaints(), paints + kRepaints);
    // Given back to the system each time, it takes some two thousand a repaint.
    EXPECT_LT(faults, kRepaints * 50);
}

// Closing the main window ends the event loop with exit code 0, whether or
// not the About or licence window is open.
class ClosingTheMainWindow : public testing::TestWithParam<const char*> {};

TEST_P(ClosingTheMainWindow, QuitsWithExitCodeZero) {
    MainWindowHarness harness;
    harness.Open();
    if (GetParam() != QString("nothing else")) {
        ASSERT_TRUE(harness.Window().RunMenuHandler(GetParam()));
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
