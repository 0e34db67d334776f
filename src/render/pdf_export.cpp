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
#include "render/win_title.h"

namespace {

constexpr PageBox kMazeBox{18, 48, 576, 696};
constexpr std::int64_t kTitleBaseline = 36;
constexpr std::int64_t kCaptionX = 54;
constexpr std::int64_t kCaptionBaseline = 756;

void DrawTitle(Graphics& g, const QString& title) {
    g.SetFontName(QStringLiteral("Arial"));
    g.SetFontSize(16);
    g.SetDrawingColor(Qt::black);
    const double width = g.TextWidth(title);
    g.DrawText(title, CentredTextX(static_cast<std::int64_t>(kPdfPageWidth), width), kTitleBaseline,
               0, false);
}

void DrawMaze(Graphics& g, const MazeOutputHost& host) {
    const MazeModel& model = host.Model();
    // An empty maze draws nothing; its size must not be divided by.
    if (model.maze.empty() || model.mazeWidth <= 0 || model.mazeHeight <= 0) return;
    const MazePlacement place = FitMazeInBox(kMazeBox, model.mazeWidth, model.mazeHeight);
    g.Translate(place.left, place.top);
    DrawMazeForPDF(g, model, host.ShowSolution(), place.cellSize);
    g.Translate(-place.left, -place.top);
}

void DrawCaption(Graphics& g, const MazeOutputHost& host) {
    g.SetFontName(QStringLiteral("Arial"));
    g.SetFontSize(8);
    g.SetDrawingColor(Qt::black);
    g.DrawText(PageCaption(host), kCaptionX, kCaptionBaseline, 0, false);
}

}  // namespace

void DrawMazePdfPage(Graphics& g, const MazeOutputHost& host, const QString& title) {
    DrawTitle(g, title);
    DrawMaze(g, host);
    DrawCaption(g, host);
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
    if (path.isEmpty()) return;
    try {
        PdfDocument document(kPdfPageWidth, kPdfPageHeight);
        document.SetTitle(DefaultMazeTitle(host));
        winTitle dialog;
        dialog.ShowModal(document.Title());
        if (dialog.Cancelled()) return;
        ComposeMazePdf(document, host, dialog.customTitle());
        try {
            document.Save(path);
            host.SetStatusText(QStringLiteral("Maze saved as PDF successfully!"));
        } catch (...) {
            host.SetStatusText(QStringLiteral("Maze save as PDF Failed!"));
            // A failed write leaves no file of ours to show: the viewer would
            // present a missing or an older file as the result.
            return;
        }
        desktop.OpenPdfInViewer(path);
    } catch (const RuntimeException& failure) {
        desktop.ShowMessageBox(QStringLiteral("Error saving PDF: ") + failure.Message());
    }
}
