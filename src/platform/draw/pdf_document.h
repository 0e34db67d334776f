#pragma once

#include <QBuffer>
#include <QString>
#include <memory>

class QPdfWriter;

namespace platform {

class Graphics;
class PainterGraphics;

// A PDF document of one page of a given size in points, with the Title and
// Author of its document information. The page is drawn in memory; Save
// writes the whole document to a file.
class PdfDocument {
  public:
    PdfDocument(double pageWidth, double pageHeight);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    QString Author() const { return author_; }
    void SetAuthor(const QString& author) { author_ = author; }

    // The page's drawing surface, in points with the origin at the page's
    // top-left corner; null once the document has been saved.
    platform::Graphics* Graphics();

    // Finishes the page, sets the document information and writes the file
    // atomically. Raises RuntimeException when the document can't be built
    // or the file can't be written.
    void Save(const QString& path);

  private:
    void FinishPage();
    QByteArray WithDocumentInfo(const QByteArray& pdf) const;

    QString title_;
    QString author_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PainterGraphics> graphics_;
    bool finished_ = false;
};

}  // namespace platform
