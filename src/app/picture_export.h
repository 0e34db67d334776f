#pragma once

#include <QString>
#include <cstdint>

#include "platform/draw/picture_file.h"

namespace platform {
class FileType;
}  // namespace platform

namespace output {

class MazeOutputWindow;

// The export: checks, save dialog attached to the main window, title prompt,
// rendering, writing and reporting on the status line and in message boxes.
void SaveMazeAsImage(MazeOutputWindow& window, platform::PictureFormat format,
                     const platform::FileType& fileType, const QString& extension,
                     const QString& formatName, std::int64_t quality);
void SaveMazeAsPNG(MazeOutputWindow& window);
void SaveMazeAsJPG(MazeOutputWindow& window);

}  // namespace output
