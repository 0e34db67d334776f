#pragma once

#include <QString>

class QImage;

namespace platform {

// The picture formats the program exports.
enum class PictureFormat { PNG, JPEG };

// Whether this system can write pictures in the format.
bool IsExportFormatSupported(PictureFormat format);

// Writes the picture to the file, atomically. A quality of -1 asks for the
// encoder's default, 0 to 100 for that quality. Raises RuntimeException.
void SavePicture(const QImage& picture, const QString& path, PictureFormat format, int quality);

}  // namespace platform
