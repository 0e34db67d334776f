#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

// What a written PDF holds, read back with libqpdf.
struct PdfFacts {
    int pageCount = 0;
    // The first page's media box, in points.
    QSizeF pageSize;
    // The document information fields; nothing when the field is absent.
    std::optional<QString> title;
    std::optional<QString> author;
};

PdfFacts ReadPdfFacts(const QString& path);

// The first page's drawing commands, inflated: what the page shows, without
// the creation time and other document details that differ between writes.
QByteArray PdfPageContent(const QByteArray& pdf);

// A picture drawn on a page: where it lies, in points from the page's top-left
// corner, and its pixels, with the transparency of its soft mask.
struct PdfPicture {
    QRectF area;
    QImage image;
};

// Every picture the first page draws, in the order it draws them.
std::vector<PdfPicture> PdfPictures(const QByteArray& pdf);

// The base names of the fonts the first page's resources hold.
QStringList PdfFontNames(const QByteArray& pdf);

// The text of the document as pdftotext extracts it, lines trimmed, empty
// lines dropped.
QStringList PdfTextLines(const QString& path);

// The first page rendered by pdftoppm at the given resolution.
QImage RenderPdfPage(const QString& path, int dotsPerInch);
