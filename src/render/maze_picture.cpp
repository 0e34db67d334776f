#include "render/maze_picture.h"

#include "maze/maze_grid.h"
#include "platform/painter_graphics.h"
#include "platform/runtime_exception.h"
#include "render/maze_output_host.h"
#include "render/maze_renderer.h"
#include "render/titled_page.h"

void DrawMazePicture(Graphics& g, const MazeOutputHost& host, const QString& title) {
    if (!HoldsEveryCell(host.Model())) return;
    g.SetDrawingColor(Qt::white);
    g.FillRectangle(0, 0, kPictureWidth, kPictureHeight);
    DrawTitledMazePage(g, kPictureLayout, host, title, DrawMazeForPDF);
}

std::optional<QImage> RenderMazePicture(const MazeOutputHost& host, const QString& title) {
    if (!HoldsEveryCell(host.Model())) return std::nullopt;
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    if (picture.isNull())
        throw RuntimeException(QStringLiteral("Not enough memory for the picture."));
    {
        PainterGraphics g(picture);
        DrawMazePicture(g, host, title);
    }
    return picture;
}

bool WriteMazePicture(const MazeOutputHost& host, const QString& title, const QString& path,
                      PictureFormat format, int quality) {
    const std::optional<QImage> picture = RenderMazePicture(host, title);
    if (!picture) return false;
    SavePicture(*picture, path, format, quality);
    return true;
}
