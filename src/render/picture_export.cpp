#include "render/picture_export.h"

#include "platform/desktop_services.h"
#include "platform/painter_graphics.h"
#include "platform/runtime_exception.h"
#include "render/file_type_group.h"
#include "render/maze_output_host.h"
#include "render/maze_renderer.h"
#include "render/maze_titles.h"
#include "render/page_layout.h"
#include "render/win_title.h"

namespace {

constexpr PageBox kMazeBox{40, 110, 1520, 1630};
constexpr std::int64_t kTitleBaseline = 68;
constexpr std::int64_t kCaptionX = 40;
constexpr std::int64_t kCaptionBaseline = 1780;

bool HasMaze(const MazeModel& model) {
    return !model.maze.empty() && model.mazeWidth > 0 && model.mazeHeight > 0;
}

void DrawTitle(Graphics& g, const QString& title) {
    g.SetFontName(QStringLiteral("Arial"));
    g.SetFontSize(28);
    g.SetDrawingColor(Qt::black);
    const double width = g.TextWidth(title);
    g.DrawText(title, CentredTextX(kPictureWidth, width), kTitleBaseline, 0, false);
}

void DrawMaze(Graphics& g, const MazeOutputHost& host) {
    const MazeModel& model = host.Model();
    const MazePlacement place = FitMazeInBox(kMazeBox, model.mazeWidth, model.mazeHeight);
    g.Translate(place.left, place.top);
    DrawMazeForPDF(g, model, host.ShowSolution(), place.cellSize);
    g.Translate(-place.left, -place.top);
}

void DrawCaption(Graphics& g, const MazeOutputHost& host) {
    g.SetFontName(QStringLiteral("Arial"));
    g.SetFontSize(12);
    g.SetDrawingColor(Qt::black);
    g.DrawText(PageCaption(host), kCaptionX, kCaptionBaseline, 0, false);
}

}  // namespace

void DrawMazePicture(Graphics& g, const MazeOutputHost& host, const QString& title) {
    if (!HasMaze(host.Model())) return;
    g.SetDrawingColor(Qt::white);
    g.FillRectangle(0, 0, kPictureWidth, kPictureHeight);
    DrawTitle(g, title);
    DrawMaze(g, host);
    DrawCaption(g, host);
}

std::optional<QImage> RenderMazePicture(const MazeOutputHost& host, const QString& title) {
    if (!HasMaze(host.Model())) return std::nullopt;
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

void SaveMazeAsImage(MazeOutputHost& host, PictureFormat format, const FileType& fileType,
                     const QString& extension, const QString& formatName, std::int64_t quality) {
    if (!HasMaze(host.Model())) return;
    DesktopServices& desktop = DesktopServices::Current();
    if (!IsExportFormatSupported(format)) {
        desktop.ShowMessageBox(QStringLiteral("This system does not support exporting ") +
                               formatName + QStringLiteral(" images."));
        return;
    }
    const QString path = desktop.ShowSaveFileDialog(
        fileType, SuggestedMazeFileName(host.Model(), extension), host.DialogParent());
    if (path.isEmpty()) return;
    try {
        const QString title = PromptForMazeTitle(DefaultMazeTitle(host));
        if (title.isEmpty()) return;
        if (!WriteMazePicture(host, title, path, format, static_cast<int>(quality))) return;
        host.SetStatusText(QStringLiteral("Maze saved as ") + formatName +
                           QStringLiteral(" successfully!"));
    } catch (const RuntimeException& failure) {
        host.SetStatusText(QStringLiteral("Maze save as ") + formatName +
                           QStringLiteral(" failed!"));
        desktop.ShowMessageBox(QStringLiteral("Error saving ") + formatName + QStringLiteral(": ") +
                               failure.Message());
    }
}

void SaveMazeAsPNG(MazeOutputHost& host) {
    SaveMazeAsImage(host, PictureFormat::PNG, *FileTypeGroup1::Png(), QStringLiteral("png"),
                    QStringLiteral("PNG"), -1);
}

void SaveMazeAsJPG(MazeOutputHost& host) {
    SaveMazeAsImage(host, PictureFormat::JPEG, *FileTypeGroup1::Jpeg(), QStringLiteral("jpg"),
                    QStringLiteral("JPG"), 80);
}
