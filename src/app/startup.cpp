#include "app/startup.h"

#include "app/app.h"
#include "app/win_main.h"
#include "render/file_type_group.h"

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
    app.SetVersionData(1, 3, 0, 0, 3, "Vek Software", "1.3.0.0", "");
}

void MakeDefaultView() {
    // The window shows itself; Qt keeps it while it is open.
    winMain::Instance();
}
