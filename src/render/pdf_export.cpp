/*
 * Exports the maze as a one-page PDF of 612 x 792 points. SaveMazeToPDF runs its steps in order:
 * the save dialog, a document whose title starts as the default maze title, the title dialog
 * prefilled from it, composing the page, writing, and the viewer. WriteMazePdf builds and writes
 * the same document with a given title and no dialogs. A failed write is reported on the status
 * line, while a RuntimeException from the other steps becomes a message box.
 */
#include "render/pdf_export.h"

#include "platform/desktop_services.h"
#include "platform/graphics.h"
#include "platform/pdf_document.h"
#include "platform/runtime_exception.h"
#include "render/file_type_group.h"
#include "render/maze_output_host.h"
#include "render/maze_renderer.h"
#include "render/maze_titles.h"
#include "render/page_layout.h"
#include "render/titled_page.h"
#include "render/win_title.h"

void DrawMazePdfPage(Graphics& g, const MazeOutputHost& host, const QString& title) {
    DrawTitledMazePage(g, kPdfPageLayout, host, title, DrawMazeForPDF);
}

void ComposeMazePdf(PdfDocument& document, const MazeOutputHost& host, const QString& title) {
    document.SetTitle(title);
    document.SetAuthor(QStringLiteral("Vek Software"));
    Graphics* g = document.Graphics();
    if (!g) return;
    DrawMazePdfPage(*g, host, document.Title());
}

void WriteMazePdf(const MazeOutputHost& host, const QString& title, const QString& path) {
    PdfDocument document(kPdfPageWidth, kPdfPageHeight);
    ComposeMazePdf(document, host, title);
    document.Save(path);
}

void SaveMazeToPDF(MazeOutputHost& host) {
    DesktopServices& desktop = DesktopServices::Current();
    const QString path = desktop.ShowSaveFileDialog(
        *FileTypeGroup1::Pdf(), SuggestedMazeFileName(host.Model(), QStringLiteral("pdf")),
        nullptr);
    // An empty path means the save dialog was left, and no document is built.
    if (path.isEmpty()) return;
    try {
        PdfDocument document(kPdfPageWidth, kPdfPageHeight);
        // The default title goes into the document first so the dialog can be prefilled from the
        // document's title.
        document.SetTitle(DefaultMazeTitle(host));
        winTitle dialog;
        dialog.ShowModal(document.Title());
        // Leaving the title dialog writes nothing and reports nothing.
        if (dialog.Cancelled()) return;
        ComposeMazePdf(document, host, dialog.customTitle());
        try {
            // Any exception from Save, RuntimeException included, is caught just below and only
            // changes the status line, so the outer message box never sees a failed write.
            document.Save(path);
            host.SetStatusText(QStringLiteral("Maze saved as PDF successfully!"));
        } catch (...) {
            host.SetStatusText(QStringLiteral("Maze save as PDF Failed!"));
            // A failed write leaves no file of ours to show: the viewer would
            // present a missing or an older file as the result.
            return;
        }
        // Reached only after Save returned normally.
        desktop.OpenPdfInViewer(path);
    } catch (const RuntimeException& failure) {
        // Reached by a RuntimeException from building the document, the title dialog or composing
        // the page.
        desktop.ShowMessageBox(QStringLiteral("Error saving PDF: ") + failure.Message());
    }
}
