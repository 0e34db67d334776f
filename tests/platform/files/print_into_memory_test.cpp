/*
 * Checks that PrintIntoMemory hands back the PDF the printer would have written, while the
 * printer's output file is never created and its output file name is left as it was. The fixture
 * aims a high-resolution PDF printer at page.pdf inside a fresh temporary folder. After each call,
 * the tests check that the folder holds no entries and that the printer still names page.pdf. One
 * test also prints the same drawing straight to the file and compares page content. The other
 * throws from the drawing callback and expects the exception to come out of PrintIntoMemory
 * unchanged.
 */
#include "platform/files/print_into_memory.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/runtime_exception.h"
#include "support/platform/files/pdf_probe.h"
#include "support/platform/qt_printers.h"

namespace platform {

namespace {

class PrintIntoMemoryTest : public testing::Test {
  protected:
    PrintIntoMemoryTest() {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(PathOf("page.pdf"));
    }
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    // Set to PDF output and to a path in dir_ by the constructor, so every test starts from a
    // printer aimed at a file that does not exist yet.
    QPrinter printer_{QPrinter::HighResolution};
};

// Enough drawing that the document outgrows what a pipe holds at once.
void DrawManyLines(QPrinter& printer) {
    QPainter painter(&printer);
    for (int i = 0; i < 20000; ++i) painter.drawLine(i % 2000, i / 10, i % 1500, i / 7);
}

TEST_F(PrintIntoMemoryTest, CatchesTheDocumentThePrinterWritesAndLeavesItsFileAlone) {
    // Only the caught bytes should come out of this call; the folder listing below proves nothing
    // reached page.pdf or any file beside it.
    const QByteArray caught = PrintIntoMemory(printer_, DrawManyLines);

    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(", ").toStdString();
    EXPECT_EQ(printer_.outputFileName(), PathOf("page.pdf"));
    // Requiring more than 65536 bytes makes sure DrawManyLines really produced a large document,
    // so a capture that kept only the first part would fail here.
    EXPECT_GT(caught.size(), 65536);
    ASSERT_TRUE(caught.startsWith("%PDF-"));
    EXPECT_TRUE(caught.trimmed().endsWith("%%EOF"));
    // Printed straight to the file, the page is the same.
    DrawManyLines(printer_);
    // Only the page content extracted by PdfPageContent is compared, not the two whole files.
    QFile printed(PathOf("page.pdf"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPageContent(caught), PdfPageContent(printed.readAll()));
}

TEST_F(PrintIntoMemoryTest, AFailureWhilePrintingPassesThroughAndLeavesThePrinterAsItWas) {
    EXPECT_THROW(PrintIntoMemory(printer_,
                                 [](QPrinter& printer) {
                                     QPainter painter(&printer);
                                     painter.drawLine(0, 0, 100, 100);
                                     throw RuntimeException("the page gave up");
                                 }),
                 RuntimeException);
    // Even when the callback throws, the printer must come back aimed at page.pdf with nothing
    // written there.
    EXPECT_EQ(printer_.outputFileName(), PathOf("page.pdf"));
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(", ").toStdString();
}

}  // namespace

}  // namespace platform
