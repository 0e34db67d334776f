/*
 * Builds a one-page PDF in memory and writes it to a file. The constructor points a QPdfWriter at
 * an in-memory buffer, with one unit per point and a page of the requested size. Graphics opens a
 * PainterGraphics on that writer the first time it is asked. Save first finishes the page by
 * destroying that surface, which ends its painter and fills the buffer. It then reloads the bytes
 * with qpdf to set Title and Author, and writes the rewritten document atomically. After the first
 * Save, Graphics returns null, and a later Save writes the same page again.
 */
#include "platform/draw/pdf_document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/draw/painter_graphics.h"
#include "platform/files/atomic_file.h"
#include "platform/runtime_exception.h"

namespace platform {

namespace {

// One unit of the page surface is one point.
constexpr int kPointsPerInch = 72;

// ExactMatch keeps the size as given rather than rounding it to a nearby standard size; zero
// margins put the origin at the page's top-left corner.
QPageLayout PageLayout(double pageWidth, double pageHeight) {
    const QPageSize size(QSizeF(pageWidth, pageHeight), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Returns the trailer's /Info entry when it is a dictionary, otherwise makes an empty indirect
// dictionary and puts it there.
QPDFObjectHandle InfoDictionary(QPDF& pdf) {
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (info.isDictionary()) return info;
    info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    trailer.replaceKey("/Info", info);
    return info;
}

QPDFObjectHandle TextObject(const QString& text) {
    return QPDFObjectHandle::newUnicodeString(text.toStdString());
}

}  // namespace

PdfDocument::PdfDocument(double pageWidth, double pageHeight) {
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    // At 72 dpi one device unit of the writer is one point, matching the page size given in
    // points.
    writer_->setResolution(kPointsPerInch);
    writer_->setPageLayout(PageLayout(pageWidth, pageHeight));
}

PdfDocument::~PdfDocument() = default;

platform::Graphics* PdfDocument::Graphics() {
    if (finished_) return nullptr;
    if (!graphics_) graphics_ = std::make_unique<PainterGraphics>(*writer_);
    return graphics_.get();
}

void PdfDocument::Save(const QString& path) {
    FinishPage();
    WriteFileAtomically(path, WithDocumentInfo(buffer_.data()));
}

void PdfDocument::FinishPage() {
    if (finished_) return;
    // A page nobody drew on still has to be made, blank.
    if (!graphics_) Graphics();
    // Destroying the surface ends its painter, which writes the page into the buffer; an empty
    // buffer then means nothing was produced.
    graphics_.reset();
    finished_ = true;
    if (buffer_.data().isEmpty()) {
        throw RuntimeException(QStringLiteral("The PDF page could not be drawn."));
    }
}

// Qt's writer has no Author field, so both fields are set on the finished
// document.
QByteArray PdfDocument::WithDocumentInfo(const QByteArray& pdf) const {
    try {
        QPDF document;
        document.processMemoryFile("page", pdf.constData(), static_cast<size_t>(pdf.size()));
        QPDFObjectHandle info = InfoDictionary(document);
        info.replaceKey("/Title", TextObject(title_));
        info.replaceKey("/Author", TextObject(author_));
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.write();
        const auto buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                          static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception& failure) {
        // Any qpdf failure while reading or writing becomes a RuntimeException carrying qpdf's
        // message.
        throw RuntimeException(QStringLiteral("The PDF document could not be built: ") +
                               QString::fromUtf8(failure.what()));
    }
}

}  // namespace platform
