/*
 * Wraps the framework's application so that an exception escaping an event handler is shown to the
 * user and ends the program with exit status 1, rather than leaving the event loop. The version
 * setter only stores values that the accessors return unchanged.
 */
#include "app/app.h"

#include <exception>

#include "platform/desktop/desktop_services.h"
#include "platform/runtime_exception.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

void App::SetVersionData(int majorVersion, int minorVersion, int bugVersion, int nonReleaseVersion,
                         int stageCode, const QString& longVersion, const QString& shortVersion,
                         const QString& packageInfo) {
    majorVersion_ = majorVersion;
    minorVersion_ = minorVersion;
    bugVersion_ = bugVersion;
    nonReleaseVersion_ = nonReleaseVersion;
    stageCode_ = stageCode;
    longVersion_ = longVersion;
    shortVersion_ = shortVersion;
    packageInfo_ = packageInfo;
}

App* App::Current() {
    return qobject_cast<App*>(QCoreApplication::instance());
}

bool App::notify(QObject* receiver, QEvent* event) {
    try {
        // Only these two exception kinds are caught; any other passes on. After a caught one, the
        // event is reported as unhandled.
        return QApplication::notify(receiver, event);
    } catch (const platform::RuntimeException& failure) {
        EndAfterUncaughtFailure(failure.Message());
    } catch (const std::exception& failure) {
        EndAfterUncaughtFailure(QString::fromLocal8Bit(failure.what()));
    }
    return false;
}

int App::Run() {
    // Returns 1 when a failure was caught while start-up events were being delivered, before any
    // loop ran.
    if (endedByFailure_) return kUncaughtFailureExitCode;
    return exec();
}

void App::EndAfterUncaughtFailure(const QString& message) {
    // The box is shown first, so the user reads the reason before any loop is left.
    platform::DesktopServices::Current().ShowMessageBox("An unexpected error occurred: " + message);
    endedByFailure_ = true;
    // Leaves every running event loop, modal ones included, and keeps new
    // ones from waiting for the user; before the loop starts, Run sees the flag.
    QCoreApplication::exit(kUncaughtFailureExitCode);
}
