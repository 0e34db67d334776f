/*
 * Composes the maze and title onto a page-sized PDF document, then saves it to the given path.
 */
#include "support/render/maze_pdf_file.h"

#include "platform/draw/pdf_document.h"
#include "render/maze_pdf.h"

void WriteMazePdf(const render::MazeOutputHost& host, const QString& title, const QString& path) {
    platform::PdfDocument document(render::kPdfPageWidth, render::kPdfPageHeight);
    render::ComposeMazePdf(document, host, title);
    document.Save(path);
}
