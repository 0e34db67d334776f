#pragma once

#include <QString>

#include "platform/desktop/desktop_services.h"

namespace platform {

// The desktop services of the running system, through Qt's dialogs and openers.
class QtDesktopServices : public DesktopServices {
  public:
    // Message boxes carry the title given, such as the program's name, in
    // their title bar; without one, the application's display name.
    QtDesktopServices() = default;
    explicit QtDesktopServices(QString messageBoxTitle);

    QString ShowSaveFileDialog(const FileType& filter, const QString& suggestedFileName,
                               QWidget* parent) override;
    void ShowMessageBox(const QString& text) override;
    std::unique_ptr<QPrinter> OpenPrinterDialog(const PrinterSetup& setup,
                                                QWidget* parent) override;
    void OpenPdfInViewer(const QString& path) override;
    void GotoURL(const QUrl& url) override;

  private:
    QString messageBoxTitle_;
};

}  // namespace platform
