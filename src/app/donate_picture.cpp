#include "app/donate_picture.h"

#include <QString>

// The resources are compiled into a static library; nothing else refers to
// them, so without this the linker would leave them out of the program.
static void RegisterResources() {
    Q_INIT_RESOURCE(resources);
}

namespace {

QImage& DonatePictureCache() {
    static QImage picture = [] {
        RegisterResources();
        return QImage();
    }();
    return picture;
}

}  // namespace

QImage DonatePayPal() {
    QImage& picture = DonatePictureCache();
    if (picture.isNull()) picture = QImage(QStringLiteral(":/DonatePayPal"));
    return picture;
}
