#include "app/startup.h"

#include "app/app.h"
#include "app/file_type_group.h"
#include "app/version.h"
#include "app/win_main.h"

void EnableHighResolutionDrawing() {
    // Qt 6 always draws at the screen's full resolution; rounding off keeps
    // fractional scale factors exact instead of snapping them.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void EarlyStartup(App& app) {
    // The dark appearance needs no switch: Qt follows the platform's theme.
    // The file types exist before the application's version data and any window.
    FileTypeGroup1::Initialize();
    constexpr int kStageCode = 3;
    app.SetVersionData(version::kMajor, version::kMinor, version::kBug, version::kNonRelease,
                       kStageCode, "Vek Software", version::kText, "");
}

void MakeDefaultView() {
    // The window shows itself; Qt keeps it while it is open.
    winMain::Instance();
}
