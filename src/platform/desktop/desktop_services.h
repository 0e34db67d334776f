#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {

class FileType;

// Print settings handed to the print dialog; a resolution of 0 means no cap.
struct PrinterSetup {
    int MaxHorizontalResolution = 0;
    int MaxVerticalResolution = 0;
};

// Everything the program asks the desktop to show or open. The real one uses
// Qt's dialogs and the system's openers; tests install a scripted one.
class DesktopServices {
  public:
    virtual ~DesktopServices() = default;

    // Asks for a file to save. With a null parent the dialog stands alone,
    // otherwise it is attached to the parent window. Returns the chosen path,
    // or an empty text when the user cancelled.
    virtual QString ShowSaveFileDialog(const FileType& filter, const QString& suggestedFileName,
                                       QWidget* parent) = 0;

    // Shows the text in a modal message box and returns when it is dismissed.
    virtual void ShowMessageBox(const QString& text) = 0;

    // Shows the print dialog for the settings. Returns the printer to draw the
    // one page on, or nothing when the user cancelled. No job starts until a
    // painter begins on the printer.
    virtual std::unique_ptr<QPrinter> OpenPrinterDialog(const PrinterSetup& setup,
                                                        QWidget* parent) = 0;

    // Asks the system to open a written PDF in its PDF viewer, the path handed
    // over as one argument; returns without waiting for the viewer.
    virtual void OpenPdfInViewer(const QString& path) = 0;

    // Hands a URL to the system's URL opener.
    virtual void GotoURL(const QUrl& url) = 0;

    // The services in use: the Qt ones unless a test installed others.
    static DesktopServices& Current();
    // Installs new services and returns the ones they replace.
    static std::unique_ptr<DesktopServices> Install(std::unique_ptr<DesktopServices> services);
};

}  // namespace platform
