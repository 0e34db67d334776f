#pragma once

#include <QString>

namespace render {
class MazeOutputHost;
}

// Writes the maze's PDF page with the title to the path, as the save flow
// does once its dialogs are answered. Raises platform::RuntimeException.
void WriteMazePdf(const render::MazeOutputHost& host, const QString& title, const QString& path);
