// Drives one save in the real program, started by its own main: once the
// event loop runs, it presses the main window's save button named on the
// command line, chooses the path given there in the save dialog, confirms the
// title, and answers each of the program's message boxes with OK. It reports
// every box and, once the save is over, the status line on standard output,
// then closes the main window, which quits the program.
//
//   one_save_program <btnSavePNG|btnSaveJPG|btnSavePDF> <path>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/win_main.h"
#include "platform/desktop/desktop_services.h"
#include "support/app/title_dialog_driver.h"
#include "support/platform/kit/modal_driver.h"

namespace {

void Report(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The save dialog answers with the path. Message boxes are the ones the
// program's start-up set up, each pressed OK once reported. Nothing is handed
// to another program.
class OneSaveServices : public platform::DesktopServices {
  public:
    OneSaveServices(QString path, std::unique_ptr<platform::DesktopServices> program)
        : path_(std::move(path)), program_(std::move(program)) {}

    QString ShowSaveFileDialog(const platform::FileType&, const QString&, QWidget*) override {
        return path_;
    }
    void ShowMessageBox(const QString& text) override {
        WhenModalShows([](QWidget& shown) {
            auto* const box = qobject_cast<QMessageBox*>(&shown);
            if (!box) {
                Report("a dialog other than a message box: " + shown.windowTitle());
                shown.close();
                return;
            }
            Report("message box \"" + box->windowTitle() + "\": " + box->text());
            box->button(QMessageBox::Ok)->click();
        });
        program_->ShowMessageBox(text);
    }
    std::unique_ptr<QPrinter> OpenPrinterDialog(const platform::PrinterSetup&, QWidget*) override {
        Report("print dialog");
        return nullptr;
    }
    void OpenPdfInViewer(const QString& path) override { Report("viewer: " + path); }
    void GotoURL(const QUrl& url) override { Report("web page: " + url.toString()); }

  private:
    QString path_;
    std::unique_ptr<platform::DesktopServices> program_;
};

void SaveOnce() {
    const QStringList arguments = QCoreApplication::arguments();
    winMain* const window = winMain::Instance();
    auto* const button =
        arguments.size() == 3 ? window->findChild<QAbstractButton*>(arguments[1]) : nullptr;
    if (!button) {
        Report("usage: one_save_program <save button> <path>");
        QCoreApplication::exit(2);
        return;
    }
    // The services in use, made now should start-up have made none.
    platform::DesktopServices::Current();
    std::unique_ptr<platform::DesktopServices> program = platform::DesktopServices::Install({});
    platform::DesktopServices::Install(
        std::make_unique<OneSaveServices>(arguments[2], std::move(program)));
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    button->click();
    Report("status line: " + window->lblStatus()->text());
    window->close();
}

// Runs as the application object is made, before main goes on to the rest
// of the start-up; the save waits for the event loop.
void QueueTheSave() {
    QTimer::singleShot(0, SaveOnce);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(QueueTheSave)
