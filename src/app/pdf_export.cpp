/*
 * Exports the maze as a one-page PDF. A save dialog picks the path first, then a title dialog
 * edits a title seeded from the maze's default, and render::ComposeMazePdf fills the page. The
 * file is then written, the result is reported on the status line, and the viewer opens it. Any
 * RuntimeException raised while building the page goes to a message box.
 */
#include "app/pdf_export.h"

#include "app/file_type_group.h"
#include "app/maze_output_window.h"
#include "app/win_title.h"
#include "platform/desktop/desktop_services.h"
#include "platform/draw/pdf_document.h"
#include "platform/runtime_exception.h"
#include "render/maze_pdf.h"
#include "render/maze_titles.h"

namespace output {

void SaveMazeToPDF(MazeOutputWindow& window) {
    platform::DesktopServices& desktop = platform::DesktopServices::Current();
    const QString path = desktop.ShowSaveFileDialog(
        *FileTypeGroup1::Pdf(),
        render::SuggestedMazeFileName(window.Model(), QStringLiteral("pdf")), nullptr);
    // An empty path ends the export before any document or title dialog exists.
    if (path.isEmpty()) return;
    try {
        platform::PdfDocument document(render::kPdfPageWidth, render::kPdfPageHeight);
        document.SetTitle(render::DefaultMazeTitle(window));
        winTitle dialog;
        // The dialog starts from the document's own title, so the default set just above is what
        // the user edits.
        dialog.ShowModal(document.Title());
        if (dialog.Cancelled()) return;
        render::ComposeMazePdf(document, window, dialog.customTitle());
        // Any failure of the write, of whatever type, goes only to the status line and skips the
        // viewer; the outer handler sees only RuntimeExceptions from building the page.
        try {
            document.Save(path);
            window.SetStatusText(QStringLiteral("Maze saved as PDF successfully!"));
        } catch (...) {
            window.SetStatusText(QStringLiteral("Maze save as PDF Failed!"));
            // A failed write leaves no file of ours to show: the viewer would
            // present a missing or an older file as the result.
            return;
        }
        desktop.OpenPdfInViewer(path);
    } catch (const platform::RuntimeException& failure) {
        desktop.ShowMessageBox(QStringLiteral("Error saving PDF: ") + failure.Message());
    }
}

}  // namespace output
