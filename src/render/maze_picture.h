#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/draw/picture_file.h"
#include "render/page_layout.h"

namespace platform {
class Graphics;
}  // namespace platform

namespace render {

class MazeOutputHost;

inline constexpr std::int64_t kPictureWidth = kPictureLayout.pageWidth;
inline constexpr std::int64_t kPictureHeight = kPictureLayout.pageHeight;

// Draws the whole picture onto a surface of kPictureWidth x kPictureHeight:
// white ground, the title centred at the top, the maze and the caption.
// Draws nothing while the maze is empty.
void DrawMazePicture(platform::Graphics& g, const MazeOutputHost& host, const QString& title);

// The finished picture, or nothing while the maze is empty. Raises
// RuntimeException when there is no memory for the picture.
std::optional<QImage> RenderMazePicture(const MazeOutputHost& host, const QString& title);

// Renders the picture with the title and writes it to the path. Returns false,
// having written nothing, while the maze is empty. Raises RuntimeException.
bool WriteMazePicture(const MazeOutputHost& host, const QString& title, const QString& path,
                      platform::PictureFormat format, int quality);

}  // namespace render
