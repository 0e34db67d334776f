/*
 * Prints a one-page PDF showing the words "A maze", taking the page's bytes back from
 * PrintIntoMemory. The bytes are then written to path with WriteFileAtomically. The printer's
 * output file name is set to that same path.
 */
#include "support/platform/files/page_printed_to_file.h"

#include <QPainter>
#include <QPrinter>

#include "platform/files/atomic_file.h"
#include "platform/files/print_into_memory.h"

void PrintPageToFile(const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const QByteArray page = platform::PrintIntoMemory(printer, [](QPrinter& device) {
        QPainter painter(&device);
        painter.drawText(100, 100, "A maze");
    });
    platform::WriteFileAtomically(path, page);
}
