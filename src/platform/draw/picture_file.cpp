/*
 * Saves a QImage as PNG or JPEG through QImageWriter into a file written atomically, and tells
 * whether the running Qt can write the chosen format.
 */
#include "platform/draw/picture_file.h"

#include <QImage>
#include <QImageWriter>

#include "platform/files/atomic_file.h"
#include "platform/runtime_exception.h"

namespace platform {

namespace {

// Every format other than PNG is written as JPEG.
QByteArray WriterFormat(PictureFormat format) {
    return format == PictureFormat::PNG ? QByteArrayLiteral("png") : QByteArrayLiteral("jpeg");
}

}  // namespace

bool IsExportFormatSupported(PictureFormat format) {
    return QImageWriter::supportedImageFormats().contains(WriterFormat(format));
}

void SavePicture(const QImage& picture, const QString& path, PictureFormat format, int quality) {
    WriteFileAtomically(path, [&](QIODevice& device) {
        QImageWriter writer(&device, WriterFormat(format));
        writer.setQuality(quality);
        // Thrown from inside the write callback, with the writer's own message.
        if (!writer.write(picture)) throw RuntimeException(writer.errorString());
    });
}

}  // namespace platform
