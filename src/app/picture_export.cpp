/*
 * Saves the maze as a PNG or JPEG picture. SaveMazeAsImage works in a fixed order: it checks the
 * grid, checks the format, asks for a path with a dialog attached to the main window, and prompts
 * for a title. It then has render::WriteMazePicture draw and write the file. The PNG and JPG entry
 * points only supply the format, file type, extension, display name and quality.
 */
#include "app/picture_export.h"

#include "app/file_type_group.h"
#include "app/maze_output_window.h"
#include "app/win_title.h"
#include "maze/maze_grid.h"
#include "platform/desktop/desktop_services.h"
#include "platform/runtime_exception.h"
#include "render/maze_picture.h"
#include "render/maze_titles.h"

namespace output {

void SaveMazeAsImage(MazeOutputWindow& window, platform::PictureFormat format,
                     const platform::FileType& fileType, const QString& extension,
                     const QString& formatName, std::int64_t quality) {
    // A model that does not hold every cell ends the export silently, before any message or
    // dialog.
    if (!maze::HoldsEveryCell(window.Model())) return;
    platform::DesktopServices& desktop = platform::DesktopServices::Current();
    // An unsupported format is reported before the save dialog, so no path is ever asked for a
    // picture that cannot be written.
    if (!platform::IsExportFormatSupported(format)) {
        desktop.ShowMessageBox(QStringLiteral("This system does not support exporting ") +
                               formatName + QStringLiteral(" images."));
        return;
    }
    const QString path = desktop.ShowSaveFileDialog(
        fileType, render::SuggestedMazeFileName(window.Model(), extension), window.DialogParent());
    if (path.isEmpty()) return;
    try {
        const QString title = PromptForMazeTitle(render::DefaultMazeTitle(window));
        // Unlike the PDF and the printed page, a picture is never made without
        // a title: an empty one, cancelled or typed, ends the export.
        if (title.isEmpty()) return;
        // Quality is narrowed to int here. A false result ends the export with the status line
        // left as it was.
        if (!render::WriteMazePicture(window, title, path, format, static_cast<int>(quality)))
            return;
        window.SetStatusText(QStringLiteral("Maze saved as ") + formatName +
                             QStringLiteral(" successfully!"));
    } catch (const platform::RuntimeException& failure) {
        // A RuntimeException is reported in two places: a short failure on the status line and the
        // exception's message in a message box.
        window.SetStatusText(QStringLiteral("Maze save as ") + formatName +
                             QStringLiteral(" failed!"));
        desktop.ShowMessageBox(QStringLiteral("Error saving ") + formatName + QStringLiteral(": ") +
                               failure.Message());
    }
}

void SaveMazeAsPNG(MazeOutputWindow& window) {
    SaveMazeAsImage(window, platform::PictureFormat::PNG, *FileTypeGroup1::Png(),
                    QStringLiteral("png"), QStringLiteral("PNG"), -1);
}

void SaveMazeAsJPG(MazeOutputWindow& window) {
    SaveMazeAsImage(window, platform::PictureFormat::JPEG, *FileTypeGroup1::Jpeg(),
                    QStringLiteral("jpg"), QStringLiteral("JPG"), 80);
}

}  // namespace output
