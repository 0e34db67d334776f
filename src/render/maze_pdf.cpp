/*
 * Draws a maze's titled page with the PDF layout, and sets a PDF document's metadata before
 * drawing onto it.
 */
#include "render/maze_pdf.h"

#include "platform/draw/graphics.h"
#include "platform/draw/pdf_document.h"
#include "render/maze_renderer.h"
#include "render/titled_page.h"

namespace render {

void DrawMazePdfPage(platform::Graphics& g, const MazeOutputHost& host, const QString& title) {
    DrawTitledMazePage(g, kPdfPageLayout, host, title, DrawMazeForPDF);
}

void ComposeMazePdf(platform::PdfDocument& document, const MazeOutputHost& host,
                    const QString& title) {
    document.SetTitle(title);
    document.SetAuthor(QStringLiteral("Vek Software"));
    platform::Graphics* g = document.Graphics();
    // A document without a drawing surface keeps its metadata but gets no page.
    if (!g) return;
    // The title drawn is read back from the document, as SetTitle stored it.
    DrawMazePdfPage(*g, host, document.Title());
}

}  // namespace render
