#include "app/app.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

void App::SetVersionData(int majorVersion, int minorVersion, int bugVersion,
                         int nonReleaseVersion, int stageCode, const QString& longVersion,
                         const QString& shortVersion, const QString& packageInfo) {
    majorVersion_ = majorVersion;
    minorVersion_ = minorVersion;
    bugVersion_ = bugVersion;
    nonReleaseVersion_ = nonReleaseVersion;
    stageCode_ = stageCode;
    longVersion_ = longVersion;
    shortVersion_ = shortVersion;
    packageInfo_ = packageInfo;
}

App* App::Current() { return qobject_cast<App*>(QCoreApplication::instance()); }
