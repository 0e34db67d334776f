#include "app/donate_picture.h"

#include <utility>

// The resources are compiled into a static library; nothing else refers to
// them, so without this the linker would leave them out of the program.
static void RegisterResources() {
    Q_INIT_RESOURCE(resources);
}

namespace {

struct PictureCache {
    QString resourceName = QStringLiteral(":/DonatePayPal");
    QImage picture;
};

PictureCache& DonatePictureCache() {
    static PictureCache cache = [] {
        RegisterResources();
        return PictureCache();
    }();
    return cache;
}

}  // namespace

QImage DonatePayPal() {
    PictureCache& cache = DonatePictureCache();
    if (cache.picture.isNull()) cache.picture = QImage(cache.resourceName);
    return cache.picture;
}

QString ReplaceDonatePictureResource(const QString& resourceName) {
    PictureCache& cache = DonatePictureCache();
    cache.picture = QImage();
    return std::exchange(cache.resourceName, resourceName);
}
