// A failure that no handler catches is shown in a message box and then ends
// the program with a non-zero exit status, wherever it happens.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "app/app.h"
#include "platform/runtime_exception.h"
#include "support/platform/desktop/scripted_desktop_services.h"

namespace {

// An object whose event handler fails the way a handler of the program can.
class FailingReceiver : public QObject {
  public:
    explicit FailingReceiver(std::function<void()> failure) : failure_(std::move(failure)) {}

  protected:
    bool event(QEvent*) override {
        failure_();
        return true;
    }

  private:
    std::function<void()> failure_;
};

void FailWithPlatformFailure() {
    throw platform::RuntimeException("The printer is not ready.");
}

// Ends the event loop with another code should the failure not end it.
void StartWatchdog(QTimer& watchdog) {
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(5000);
}

struct UncaughtFailureCase {
    const char* name;
    std::function<void()> failure;
    const char* message;
};

void PrintTo(const UncaughtFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class AppUncaughtFailureTest : public testing::TestWithParam<UncaughtFailureCase> {};

TEST_P(AppUncaughtFailureTest, IsReportedThenEndsTheEventLoopWithAFailureStatus) {
    ScopedScriptedDesktopServices services;
    FailingReceiver receiver(GetParam().failure);
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTimer watchdog;
    StartWatchdog(watchdog);

    EXPECT_EQ(QCoreApplication::exec(), App::kUncaughtFailureExitCode);

    EXPECT_EQ(services->Messages(),
              QStringList{QString("An unexpected error occurred: ") + GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AppUncaughtFailureTest,
    testing::Values(UncaughtFailureCase{"PlatformFailure", FailWithPlatformFailure,
                                        "The printer is not ready."},
                    UncaughtFailureCase{"StandardFailure", [] { throw std::bad_alloc(); },
                                        "std::bad_alloc"}),
    [](const testing::TestParamInfo<UncaughtFailureCase>& info) { return info.param.name; });

// A failure while a modal dialog runs closes the dialog too, and no later
// dialog of the interrupted command waits for the user.
TEST(AppUncaughtFailure, InsideAModalDialogEndsTheDialogAndEveryLaterOne) {
    ScopedScriptedDesktopServices services;
    FailingReceiver receiver(FailWithPlatformFailure);
    int laterDialogResult = 0;
    QTimer::singleShot(0, [&] {
        QDialog dialog;
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        dialog.exec();
        QEventLoop later;
        QTimer::singleShot(2000, &later, [&later] { later.exit(5); });
        laterDialogResult = later.exec();
    });
    QTimer watchdog;
    StartWatchdog(watchdog);

    EXPECT_EQ(QCoreApplication::exec(), App::kUncaughtFailureExitCode);

    EXPECT_EQ(laterDialogResult, -1) << "a later modal loop waited";
    EXPECT_EQ(services->Messages().size(), 1);
}

// Before the event loop starts, as when the main window's first maze fails,
// the program ends without entering the loop at all.
TEST(AppUncaughtFailureDeathTest, BeforeTheEventLoopEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ScopedScriptedDesktopServices services;
            services->OnMessageBox(
                [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
            FailingReceiver receiver(FailWithPlatformFailure);
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&receiver, &event);
            QTimer watchdog;
            StartWatchdog(watchdog);
            std::_Exit(App::Current()->Run());
        },
        testing::ExitedWithCode(App::kUncaughtFailureExitCode),
        "An unexpected error occurred: The printer is not ready\\.");
}

}  // namespace
