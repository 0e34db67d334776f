/*
 * Renders the current maze into a fixed-size raster picture and saves it as PNG or JPEG.
 * SaveMazeAsImage runs the export: it checks that the maze holds every cell and that the format
 * can be written, asks for a path and then a title, and passes them to WriteMazePicture.
 * WriteMazePicture renders through RenderMazePicture, which paints on a QImage through
 * DrawMazePicture, and then hands the image to SavePicture. Each step returns quietly on an empty
 * maze, and a RuntimeException is caught only in SaveMazeAsImage.
 */
#include "render/picture_export.h"

#include "maze/maze_grid.h"
#include "platform/desktop_services.h"
#include "platform/painter_graphics.h"
#include "platform/runtime_exception.h"
#include "render/file_type_group.h"
#include "render/maze_output_host.h"
#include "render/maze_renderer.h"
#include "render/maze_titles.h"
#include "render/page_layout.h"
#include "render/titled_page.h"
#include "render/win_title.h"

void DrawMazePicture(Graphics& g, const MazeOutputHost& host, const QString& title) {
    // Each entry point repeats the empty-maze check, so it can be called on its own without
    // dividing by a zero maze size further down.
    if (!HoldsEveryCell(host.Model())) return;
    g.SetDrawingColor(Qt::white);
    // DrawTitledMazePage paints only the title, the maze and the caption, so the whole surface is
    // whitened first.
    g.FillRectangle(0, 0, kPictureWidth, kPictureHeight);
    DrawTitledMazePage(g, kPictureLayout, host, title, DrawMazeForPDF);
}

std::optional<QImage> RenderMazePicture(const MazeOutputHost& host, const QString& title) {
    if (!HoldsEveryCell(host.Model())) return std::nullopt;
    // RGB32 has no alpha, and the white fill decides every pixel that the page does not draw.
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    // A null QImage here means the pixel buffer could not be allocated.
    if (picture.isNull())
        throw RuntimeException(QStringLiteral("Not enough memory for the picture."));
    {
        // The inner scope destroys the painter graphics before the picture is returned, so drawing
        // has finished by then.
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

void SaveMazeAsImage(MazeOutputHost& host, PictureFormat format, const FileType& fileType,
                     const QString& extension, const QString& formatName, std::int64_t quality) {
    // With an empty maze, no dialog opens at all.
    if (!HoldsEveryCell(host.Model())) return;
    DesktopServices& desktop = DesktopServices::Current();
    // An unsupported format is reported before the user is asked for a path.
    if (!IsExportFormatSupported(format)) {
        desktop.ShowMessageBox(QStringLiteral("This system does not support exporting ") +
                               formatName + QStringLiteral(" images."));
        return;
    }
    const QString path = desktop.ShowSaveFileDialog(
        fileType, SuggestedMazeFileName(host.Model(), extension), host.DialogParent());
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty()) return;
    try {
        const QString title = PromptForMazeTitle(DefaultMazeTitle(host));
        // An empty title ends the export with nothing written and nothing reported.
        if (title.isEmpty()) return;
        if (!WriteMazePicture(host, title, path, format, static_cast<int>(quality))) return;
        host.SetStatusText(QStringLiteral("Maze saved as ") + formatName +
                           QStringLiteral(" successfully!"));
    } catch (const RuntimeException& failure) {
        // A failure from rendering or saving is shown both on the status line and in a message
        // box.
        host.SetStatusText(QStringLiteral("Maze save as ") + formatName +
                           QStringLiteral(" failed!"));
        desktop.ShowMessageBox(QStringLiteral("Error saving ") + formatName + QStringLiteral(": ") +
                               failure.Message());
    }
}

void SaveMazeAsPNG(MazeOutputHost& host) {
    // PNG passes -1 as its quality, and JPEG passes 80.
    SaveMazeAsImage(host, PictureFormat::PNG, *FileTypeGroup1::Png(), QStringLiteral("png"),
                    QStringLiteral("PNG"), -1);
}

void SaveMazeAsJPG(MazeOutputHost& host) {
    SaveMazeAsImage(host, PictureFormat::JPEG, *FileTypeGroup1::Jpeg(), QStringLiteral("jpg"),
                    QStringLiteral("JPG"), 80);
}
