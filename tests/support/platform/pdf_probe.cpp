/*
 * Reads a written PDF back for tests: libqpdf gives the page count, the first page's media box,
 * the info title and author, and the first page's inflated content, while pdftotext and pdftoppm,
 * started as child processes, give text lines and a rendered page. Each call parses anew and
 * shares no state with the others.
 */
#include "support/platform/pdf_probe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {

std::optional<QString> InfoText(QPDF& pdf, const char* key) {
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary() || !info.hasKey(key)) return std::nullopt;
    // getUTF8Value turns the PDF string into UTF-8 whatever encoding it is stored in.
    return QString::fromStdString(info.getKey(key).getUTF8Value());
}

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // After 30 seconds without an end, the output is empty; standard error is never read.
    if (!process.waitForFinished(30000)) return {};
    return process.readAllStandardOutput();
}

}  // namespace

PdfFacts ReadPdfFacts(const QString& path) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    PdfFacts facts;
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    facts.pageCount = static_cast<int>(pages.size());
    if (!pages.empty()) {
        const QPDFObjectHandle::Rectangle box =
            pages.front().getAttribute("/MediaBox", false).getArrayAsRectangle();
        facts.pageSize = QSizeF(box.urx - box.llx, box.ury - box.lly);
    }
    facts.title = InfoText(pdf, "/Title");
    facts.author = InfoText(pdf, "/Author");
    return facts;
}

QByteArray PdfPageContent(const QByteArray& pdf) {
    QPDF document;
    // The page helpers below refer into this QPDF, so it lives until the content has been piped.
    document.processMemoryFile("page", pdf.constData(), static_cast<size_t>(pdf.size()));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
    if (pages.empty()) return {};
    std::string content;
    Pl_String sink("content", nullptr, content);
    pages.front().pipeContents(&sink);
    return QByteArray::fromStdString(content);
}

QStringList PdfTextLines(const QString& path) {
    const QString text = QString::fromUtf8(Run("pdftotext", {"-enc", "UTF-8", path, "-"}));
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        // Form feeds separate pages in pdftotext's output and are removed here.
        const QString trimmed = line.trimmed().remove(QChar('\f'));
        if (!trimmed.isEmpty()) lines.append(trimmed);
    }
    return lines;
}

QImage RenderPdfPage(const QString& path, int dotsPerInch) {
    QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    // -singlefile names the output stem.png, without a page number.
    Run("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dotsPerInch), path, stem});
    return QImage(stem + ".png");
}
