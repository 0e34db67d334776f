#pragma once

#include <QString>

class Graphics;
class MazeOutputHost;
class PdfDocument;

inline constexpr double kPdfPageWidth = 612;
inline constexpr double kPdfPageHeight = 792;

// Draws the page onto a surface of 612 x 792 points: the title centred at
// the top (an empty one shows nothing), the maze and the caption.
void DrawMazePdfPage(Graphics& g, const MazeOutputHost& host, const QString& title);

// Sets the document's Title and Author and draws the page on it.
void ComposeMazePdf(PdfDocument& document, const MazeOutputHost& host, const QString& title);

// Builds the document with the title and writes it to the path, without any
// dialog. Raises RuntimeException.
void WriteMazePdf(const MazeOutputHost& host, const QString& title, const QString& path);

// The export: save dialog on its own, title dialog, the page, writing,
// reporting on the status line, and the viewer once the file is written.
void SaveMazeToPDF(MazeOutputHost& host);
