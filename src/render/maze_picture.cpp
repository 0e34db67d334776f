/*
 * Produces the exported maze picture: a fixed-size RGB image is painted white, then the shared
 * titled-page drawing places title, maze and caption with the picture layout. The image can be
 * handed back or saved in a chosen format and quality. An incomplete maze gives no image at all,
 * rather than a blank one.
 */
#include "render/maze_picture.h"

#include "maze/maze_grid.h"
#include "platform/draw/painter_graphics.h"
#include "platform/runtime_exception.h"
#include "render/maze_output_host.h"
#include "render/maze_renderer.h"
#include "render/titled_page.h"

namespace render {

void DrawMazePicture(platform::Graphics& g, const MazeOutputHost& host, const QString& title) {
    // The check comes before the white fill, so an incomplete maze leaves the surface untouched.
    if (!maze::HoldsEveryCell(host.Model())) return;
    g.SetDrawingColor(Qt::white);
    g.FillRectangle(0, 0, kPictureWidth, kPictureHeight);
    DrawTitledMazePage(g, kPictureLayout, host, title, DrawMazeForPDF);
}

std::optional<QImage> RenderMazePicture(const MazeOutputHost& host, const QString& title) {
    if (!maze::HoldsEveryCell(host.Model())) return std::nullopt;
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    // A null image means room for kPictureWidth x kPictureHeight pixels could not be had.
    if (picture.isNull())
        throw platform::RuntimeException(QStringLiteral("Not enough memory for the picture."));
    {
        // The surrounding block ends the graphics' life before the image leaves the function.
        platform::PainterGraphics g(picture);
        DrawMazePicture(g, host, title);
    }
    return picture;
}

bool WriteMazePicture(const MazeOutputHost& host, const QString& title, const QString& path,
                      platform::PictureFormat format, int quality) {
    const std::optional<QImage> picture = RenderMazePicture(host, title);
    // An incomplete maze returns false before any file is touched.
    if (!picture) return false;
    platform::SavePicture(*picture, path, format, quality);
    return true;
}

}  // namespace render
