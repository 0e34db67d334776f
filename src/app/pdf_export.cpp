#include "app/pdf_export.h"

#include "app/file_type_group.h"
#include "app/maze_output_window.h"
#include "app/win_title.h"
#include "platform/desktop_services.h"
#include "platform/pdf_document.h"
#include "platform/runtime_exception.h"
#include "render/maze_pdf.h"
#include "render/maze_titles.h"

namespace output {

void SaveMazeToPDF(MazeOutputWindow& window) {
    DesktopServices& desktop = DesktopServices::Current();
    const QString path = desktop.ShowSaveFileDialog(
        *FileTypeGroup1::Pdf(), SuggestedMazeFileName(window.Model(), QStringLiteral("pdf")),
        nullptr);
    if (path.isEmpty()) return;
    try {
        PdfDocument document(kPdfPageWidth, kPdfPageHeight);
        document.SetTitle(DefaultMazeTitle(window));
        winTitle dialog;
        dialog.ShowModal(document.Title());
        if (dialog.Cancelled()) return;
        ComposeMazePdf(document, window, dialog.customTitle());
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
    } catch (const RuntimeException& failure) {
        desktop.ShowMessageBox(QStringLiteral("Error saving PDF: ") + failure.Message());
    }
}

}  // namespace output
