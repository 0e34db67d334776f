#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <optional>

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

// The text of the document as pdftotext extracts it, lines trimmed, empty
// lines dropped.
QStringList PdfTextLines(const QString& path);

// The first page rendered by pdftoppm at the given resolution.
QImage RenderPdfPage(const QString& path, int dotsPerInch);
