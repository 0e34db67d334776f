#include "app/startup.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/app.h"
#include "app/win_main.h"
#include "render/file_type_group.h"

void KeepFreedMemoryForReuse() {
    // A repaint of a large maze builds megabytes of line buffers. By default
    // the C library gives blocks that big back to the system when they are
    // freed, and the next repaint faults every page in again, which costs more
    // than the drawing. Kept in the heap, they are reused.
#ifdef __GLIBC__
    constexpr int kMegabyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
#endif
}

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
