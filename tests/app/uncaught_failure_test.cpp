#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <stdexcept>

#include "app/app.h"
#include "platform/runtime_exception.h"
#include "support/scripted_desktop_services.h"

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

struct UncaughtFailureCase {
    const char* name;
    std::function<void()> failure;
    const char* message;
};

class AppUncaughtFailureTest : public testing::TestWithParam<UncaughtFailureCase> {};

TEST_P(AppUncaughtFailureTest, IsReportedInAMessageBoxAndTheProgramGoesOn) {
    ScopedScriptedDesktopServices services;
    FailingReceiver receiver(GetParam().failure);
    QEvent event(QEvent::User);

    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));

    EXPECT_EQ(services->Messages(),
              QStringList{QString("An unexpected error occurred: ") + GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AppUncaughtFailureTest,
    testing::Values(UncaughtFailureCase{"PlatformFailure",
                                        [] { throw RuntimeException("The printer is not ready."); },
                                        "The printer is not ready."},
                    UncaughtFailureCase{"StandardFailure", [] { throw std::bad_alloc(); },
                                        "std::bad_alloc"}),
    [](const testing::TestParamInfo<UncaughtFailureCase>& info) { return info.param.name; });

}  // namespace
