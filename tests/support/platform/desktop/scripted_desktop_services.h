#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/desktop_services.h"

// One request the program made of the desktop, in the order it was made.
struct DesktopServiceCall {
    enum class Kind { SaveFileDialog, MessageBox, PrinterDialog, OpenPdfInViewer, GotoURL };

    Kind kind;
    // The save dialog's filter (the type's text form), the message, the
    // viewer's path or the URL.
    QString text;
    // The save dialog's suggested file name.
    QString suggestedFileName;
    // The window a dialog was attached to, or null when it stood alone.
    QWidget* parent = nullptr;
    // The print dialog's settings.
    platform::PrinterSetup printerSetup;
};

// Desktop services that answer as a test tells them and record every call.
// Message boxes return at once; save dialogs take their answers from a
// queue (an empty answer is Cancel), and with the queue empty they cancel.
class ScriptedDesktopServices : public platform::DesktopServices {
  public:
    void QueueSaveFileAnswer(const QString& path) { saveAnswers_.push_back(path); }
    // The print dialog answers with a US Letter printer of whole-page surface
    // that writes a PDF to the path, or with nothing after CancelPrinterDialog.
    void AnswerPrinterDialogWithPdf(const QString& path) { printerPdfPath_ = path; }
    void CancelPrinterDialog() { printerPdfPath_.reset(); }
    // Runs inside every message box, so a test can see what stood around it.
    void OnMessageBox(std::function<void(const QString&)> hook) { messageHook_ = std::move(hook); }

    const std::vector<DesktopServiceCall>& Calls() const { return calls_; }
    std::vector<DesktopServiceCall> CallsOf(DesktopServiceCall::Kind kind) const;
    QStringList Messages() const;
    // The URLs handed to the system's URL opener, in order.
    std::vector<QUrl> Urls() const;

    QString ShowSaveFileDialog(const platform::FileType& filter, const QString& suggestedFileName,
                               QWidget* parent) override;
    void ShowMessageBox(const QString& text) override;
    std::unique_ptr<QPrinter> OpenPrinterDialog(const platform::PrinterSetup& setup,
                                                QWidget* parent) override;
    void OpenPdfInViewer(const QString& path) override;
    void GotoURL(const QUrl& url) override;

  private:
    std::vector<DesktopServiceCall> calls_;
    std::deque<QString> saveAnswers_;
    std::optional<QString> printerPdfPath_;
    std::function<void(const QString&)> messageHook_;
};

// Installs scripted services for its lifetime and puts back the ones it
// replaced when it goes.
class ScopedScriptedDesktopServices {
  public:
    ScopedScriptedDesktopServices();
    ~ScopedScriptedDesktopServices();
    ScopedScriptedDesktopServices(const ScopedScriptedDesktopServices&) = delete;
    ScopedScriptedDesktopServices& operator=(const ScopedScriptedDesktopServices&) = delete;

    ScriptedDesktopServices& operator*() const { return *services_; }
    ScriptedDesktopServices* operator->() const { return services_; }

  private:
    ScriptedDesktopServices* services_;
    std::unique_ptr<platform::DesktopServices> previous_;
};
