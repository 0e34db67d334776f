#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/picture_file.h"

class FileType;
class Graphics;
class MazeOutputHost;

inline constexpr std::int64_t kPictureWidth = 1600;
inline constexpr std::int64_t kPictureHeight = 1820;

// Draws the whole picture onto a surface of kPictureWidth x kPictureHeight:
// white ground, the title centred at the top, the maze and the caption.
// Draws nothing while the maze is empty.
void DrawMazePicture(Graphics& g, const MazeOutputHost& host, const QString& title);

// The finished picture, or nothing while the maze is empty. Raises
// RuntimeException when there is no memory for the picture.
std::optional<QImage> RenderMazePicture(const MazeOutputHost& host, const QString& title);

// Renders the picture with the title and writes it to the path. Returns false,
// having written nothing, while the maze is empty. Raises RuntimeException.
bool WriteMazePicture(const MazeOutputHost& host, const QString& title, const QString& path,
                      PictureFormat format, int quality);

// The export: checks, save dialog attached to the main window, title prompt,
// rendering, writing and reporting on the status line and in message boxes.
void SaveMazeAsImage(MazeOutputHost& host, PictureFormat format, const FileType& fileType,
                     const QString& extension, const QString& formatName, std::int64_t quality);
void SaveMazeAsPNG(MazeOutputHost& host);
void SaveMazeAsJPG(MazeOutputHost& host);
