#include "app/app.h"

#include <exception>

#include "platform/desktop_services.h"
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
        return QApplication::notify(receiver, event);
    } catch (const RuntimeException& failure) {
        ReportUncaughtFailure(failure.Message());
    } catch (const std::exception& failure) {
        ReportUncaughtFailure(QString::fromLocal8Bit(failure.what()));
    }
    return false;
}

void App::ReportUncaughtFailure(const QString& message) {
    DesktopServices::Current().ShowMessageBox("An unexpected error occurred: " + message);
}
