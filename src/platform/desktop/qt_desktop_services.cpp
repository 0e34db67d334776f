#include "platform/desktop/qt_desktop_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <algorithm>
#include <utility>

#include "platform/desktop/save_file_dialog.h"
#include "platform/files/file_type.h"

namespace platform {

namespace {

void CapResolution(QPrinter& printer, const PrinterSetup& setup) {
    const int cap = std::max(setup.MaxHorizontalResolution, setup.MaxVerticalResolution);
    if (cap > 0 && printer.resolution() > cap) printer.setResolution(cap);
}

}  // namespace

QtDesktopServices::QtDesktopServices(QString messageBoxTitle)
    : messageBoxTitle_(std::move(messageBoxTitle)) {}

QString QtDesktopServices::ShowSaveFileDialog(const FileType& filter,
                                              const QString& suggestedFileName, QWidget* parent) {
    SaveFileDialog dialog(parent);
    dialog.setMimeTypeFilters({filter.ToString()});
    const QStringList extensions = filter.ExtensionList();
    if (!extensions.isEmpty()) dialog.setDefaultSuffix(extensions.first());
    dialog.selectFile(suggestedFileName);
    dialog.exec();
    return dialog.ChosenFile();
}

void QtDesktopServices::ShowMessageBox(const QString& text) {
    const QString title =
        messageBoxTitle_.isEmpty() ? QApplication::applicationDisplayName() : messageBoxTitle_;
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

std::unique_ptr<QPrinter> QtDesktopServices::OpenPrinterDialog(const PrinterSetup& setup,
                                                               QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    CapResolution(*printer, setup);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    // The dialog may have chosen a printer with a finer resolution.
    CapResolution(*printer, setup);
    return printer;
}

void QtDesktopServices::OpenPdfInViewer(const QString& path) {
#ifdef Q_OS_MACOS
    // The path travels as its own argument; no shell ever sees it.
    QProcess::startDetached(QStringLiteral("open"),
                            {QStringLiteral("-a"), QStringLiteral("Preview"), path});
#else
    const QUrl url = QUrl::fromLocalFile(path);
#ifdef Q_OS_LINUX
    // The opener Qt's desktop services run on a Linux desktop, with the same
    // one argument, the file's encoded URL; started here so that it runs
    // under every Qt platform plugin. Without it, Qt tries its other openers.
    if (QProcess::startDetached(QStringLiteral("xdg-open"),
                                {QString::fromLatin1(url.toEncoded())})) {
        return;
    }
#endif
    QDesktopServices::openUrl(url);
#endif
}

void QtDesktopServices::GotoURL(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

}  // namespace platform
