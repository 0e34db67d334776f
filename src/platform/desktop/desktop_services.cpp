/*
 * Holds one process-wide DesktopServices, made lazily as the Qt one unless Install placed another
 * first.
 */
#include "platform/desktop/desktop_services.h"

#include "platform/desktop/qt_desktop_services.h"

namespace platform {

namespace {

std::unique_ptr<DesktopServices>& CurrentServices() {
    static std::unique_ptr<DesktopServices> services;
    return services;
}

}  // namespace

DesktopServices& DesktopServices::Current() {
    auto& services = CurrentServices();
    if (!services) services = std::make_unique<QtDesktopServices>();
    return *services;
}

std::unique_ptr<DesktopServices> DesktopServices::Install(
    std::unique_ptr<DesktopServices> services) {
    // Hands back the previous instance, null if none was made yet, so a test can put it back
    // afterwards.
    return std::exchange(CurrentServices(), std::move(services));
}

}  // namespace platform
