/*
 * Reads a written PDF back for tests. libqpdf parses a file, or bytes held in memory, for the page
 * count, the first page's media box, the document's info fields, the first page's inflated drawing
 * commands, the pictures it draws and the fonts it names. The pdftotext and pdftoppm programs,
 * started as child processes, give the text lines and a rendered page. Each call parses the
 * document afresh, so calls share no state and may come in any order.
 */
#include "support/platform/files/pdf_probe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTransform>
#include <array>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {

// Looks the key up in the trailer's /Info dictionary; an absent dictionary or key gives nullopt,
// so a missing field stays apart from an empty one.
std::optional<QString> InfoText(QPDF& pdf, const char* key) {
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary() || !info.hasKey(key)) return std::nullopt;
    return QString::fromStdString(info.getKey(key).getUTF8Value());
}

// The QPDF stays with the caller because the returned page helpers refer to objects it holds; it
// must outlive them.
std::vector<QPDFPageObjectHelper> PagesOf(QPDF& document, const QByteArray& pdf) {
    document.processMemoryFile("page", pdf.constData(), static_cast<size_t>(pdf.size()));
    return QPDFPageDocumentHelper(document).getAllPages();
}

// The image's samples, 8 bits a component in RGB or grey, with its soft mask
// as the alpha channel.
QImage DecodedImage(QPDFObjectHandle image) {
    QPDFObjectHandle dictionary = image.getDict();
    const int width = static_cast<int>(dictionary.getKey("/Width").getIntValue());
    const int height = static_cast<int>(dictionary.getKey("/Height").getIntValue());
    // qpdf_dl_all undoes every stream filter, so the buffer holds raw samples.
    const std::shared_ptr<Buffer> samples = image.getStreamData(qpdf_dl_all);
    const bool grey = dictionary.getKey("/ColorSpace").isNameAndEquals("/DeviceGray");
    // Rows are read as packed with no padding: a 10-pixel RGB row is 30 bytes, a grey one 10.
    const QImage decoded(samples->getBuffer(), width, height, width * (grey ? 1 : 3),
                         grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    // The QImage above only wraps the buffer; converting makes an owned copy before the samples
    // are freed.
    QImage picture = decoded.convertToFormat(QImage::Format_ARGB32);
    QPDFObjectHandle mask = dictionary.getKey("/SMask");
    // A soft mask is itself a grey image stream, decoded by this same function, and its grey
    // levels become the alpha.
    if (mask.isStream()) picture.setAlphaChannel(DecodedImage(mask));
    return picture;
}

// Follows the page's drawing commands with the current transformation, and
// notes where each picture lands.
class PictureFinder : public QPDFObjectHandle::ParserCallbacks {
  public:
    PictureFinder(QPDFObjectHandle xObjects, double pageHeight)
        : xObjects_(std::move(xObjects)), pageHeight_(pageHeight) {}

    // Operands come before their operator in a content stream, so they gather here until an
    // operator arrives.
    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator()) {
            operands_.push_back(object);
            return;
        }
        const std::string op = object.getOperatorValue();
        if (op == "q") {
            saved_.push_back(transform_);
        } else if (op == "Q" && !saved_.empty()) {
            transform_ = saved_.back();
            saved_.pop_back();
        } else if (op == "cm" && operands_.size() == 6) {
            std::array<double, 6> m{};
            for (std::size_t i = 0; i < 6; ++i) m[i] = operands_[i].getNumericValue();
            // The new matrix goes on the left, as PDF concatenates it: after "cm 2 0 0 2 0 0" an
            // earlier 10-point shift becomes 20 points.
            transform_ = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * transform_;
        } else if (op == "Do" && operands_.size() == 1) {
            Draw(operands_.front().getName());
        }
        // Cleared after every operator, handled or not, so operands of other operators never reach
        // the next one.
        operands_.clear();
    }

    void handleEOF() override {}

    std::vector<PdfPicture> pictures;

  private:
    void Draw(const std::string& name) {
        if (!xObjects_.isDictionary() || !xObjects_.hasKey(name)) return;
        QPDFObjectHandle xObject = xObjects_.getKey(name);
        if (!xObject.isStream() || !xObject.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
            return;
        // PDF counts up from the page's bottom edge.
        const QRectF area = transform_.mapRect(QRectF(0, 0, 1, 1));
        // With "100 0 0 50 20 30 cm" on an 842-point page, the area is (20, 30, 100 x 50) from the
        // bottom, and its top becomes 842 - 80 = 762.
        pictures.push_back(
            {QRectF(area.left(), pageHeight_ - area.bottom(), area.width(), area.height()),
             DecodedImage(xObject)});
    }

    QPDFObjectHandle xObjects_;
    double pageHeight_;
    QTransform transform_;
    std::vector<QTransform> saved_;
    std::vector<QPDFObjectHandle> operands_;
};

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // After 30 seconds without an end, the result is empty; only standard output is kept.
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
        // A media box of [0 0 595 842] gives 595 x 842 points.
        facts.pageSize = QSizeF(box.urx - box.llx, box.ury - box.lly);
    }
    facts.title = InfoText(pdf, "/Title");
    facts.author = InfoText(pdf, "/Author");
    return facts;
}

QByteArray PdfPageContent(const QByteArray& pdf) {
    QPDF document;
    std::vector<QPDFPageObjectHelper> pages = PagesOf(document, pdf);
    if (pages.empty()) return {};
    std::string content;
    Pl_String sink("content", nullptr, content);
    // The page's content streams come out decoded and joined into one string.
    pages.front().pipeContents(&sink);
    return QByteArray::fromStdString(content);
}

std::vector<PdfPicture> PdfPictures(const QByteArray& pdf) {
    QPDF document;
    std::vector<QPDFPageObjectHelper> pages = PagesOf(document, pdf);
    if (pages.empty()) return {};
    QPDFPageObjectHelper page = pages.front();
    const QPDFObjectHandle::Rectangle box =
        page.getAttribute("/MediaBox", false).getArrayAsRectangle();
    // A page without /XObject resources gives a handle that is no dictionary, and Draw then finds
    // no picture.
    PictureFinder finder(page.getAttribute("/Resources", false).getKey("/XObject"),
                         box.ury - box.lly);
    page.parseContents(&finder);
    return finder.pictures;
}

QStringList PdfFontNames(const QByteArray& pdf) {
    QPDF document;
    std::vector<QPDFPageObjectHelper> pages = PagesOf(document, pdf);
    if (pages.empty()) return {};
    QPDFObjectHandle fonts = pages.front().getAttribute("/Resources", false).getKey("/Font");
    QStringList names;
    if (!fonts.isDictionary()) return names;
    for (const std::string& key : fonts.getKeys()) {
        QPDFObjectHandle name = fonts.getKey(key).getKey("/BaseFont");
        // The leading slash of the name goes: "/Helvetica" becomes "Helvetica".
        if (name.isName()) names.append(QString::fromStdString(name.getName()).mid(1));
    }
    return names;
}

QStringList PdfTextLines(const QString& path) {
    // The "-" sends the text to standard output, where Run reads it.
    const QString text = QString::fromUtf8(Run("pdftotext", {"-enc", "UTF-8", path, "-"}));
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        // Form feeds mark page breaks; removing them keeps a page's first line from carrying one.
        const QString trimmed = line.trimmed().remove(QChar('\f'));
        if (!trimmed.isEmpty()) lines.append(trimmed);
    }
    return lines;
}

QImage RenderPdfPage(const QString& path, int dotsPerInch) {
    QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    // With -singlefile, pdftoppm writes stem.png with no page number; the directory is removed
    // only after the image has loaded.
    Run("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dotsPerInch), path, stem});
    return QImage(stem + ".png");
}
