#include "app/startup.h"

#include <csignal>

#include "app/app.h"
#include "app/file_type_group.h"
#include "app/version.h"
#include "app/win_main.h"
#include "platform/desktop/qt_desktop_services.h"

namespace {

// A write past the process's file-size limit, or into a pipe whose reader has
// gone, then fails with an error that the save flows report, instead of
// ending the program without a word.
void KeepRunningWhenAWriteIsRefused() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

}  // namespace

void EnableHighResolutionDrawing() {
    // Qt 6 always draws at the screen's full resolution; rounding off keeps
    // fractional scale factors exact instead of snapping them.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void EarlyStartup(App& app) {
    KeepRunningWhenAWriteIsRefused();
    // The dark appearance needs no switch: Qt follows the platform's theme.
    // The file types exist before the application's version data and any window.
    FileTypeGroup1::Initialize();
    // Message boxes carry the program's name, as the main window's title
    // does. Qt's display name would do it too, but adds itself to every
    // window title on some desktops.
    platform::DesktopServices::Install(
        std::make_unique<platform::QtDesktopServices>(winMain::kTitle));
    constexpr int kStageCode = 3;
    app.SetVersionData(version::kMajor, version::kMinor, version::kBug, version::kNonRelease,
                       kStageCode, "Vek Software", version::kText, "");
}

void MakeDefaultView() {
    // The window shows itself; Qt keeps it while it is open.
    winMain::Instance();
}
