#include "app/startup.h"

#include "app/app.h"

void EnableHighResolutionDrawing() {
    // Qt 6 always draws at the screen's full resolution; rounding off keeps
    // fractional scale factors exact instead of snapping them.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void EarlyStartup(App& app) {
    // File types are registered here once the file-type set exists.
    app.SetVersionData(1, 3, 0, 0, 3, "Vek Software", "1.3.0.0", "");
}

void MakeDefaultView() {
    // The main window is created here once it exists.
}
