/*
 * A test double for the desktop. Each request is appended to calls_ in order, and the answer comes
 * from what the test scripted: a queued save path, a PDF path for the printer, or nothing. The
 * queries filter calls_ by kind. ScopedScriptedDesktopServices installs one through
 * DesktopServices::Install and hands the replaced services back when it goes.
 */
#include "support/platform/desktop/scripted_desktop_services.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>

#include "platform/files/file_type.h"

namespace {

std::unique_ptr<QPrinter> PdfPrinter(const QString& path, const platform::PrinterSetup& setup) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    // The larger of the two limits caps the resolution, and 0 or less leaves it alone. With limits
    // 300 and 600, a printer at 1200 drops to 600.
    const int cap = std::max(setup.MaxHorizontalResolution, setup.MaxVerticalResolution);
    if (cap > 0 && printer->resolution() > cap) printer->setResolution(cap);
    return printer;
}

}  // namespace

std::vector<DesktopServiceCall> ScriptedDesktopServices::CallsOf(
    DesktopServiceCall::Kind kind) const {
    std::vector<DesktopServiceCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [kind](const DesktopServiceCall& call) { return call.kind == kind; });
    return found;
}

QStringList ScriptedDesktopServices::Messages() const {
    QStringList messages;
    for (const DesktopServiceCall& call : CallsOf(DesktopServiceCall::Kind::MessageBox)) {
        messages.append(call.text);
    }
    return messages;
}

std::vector<QUrl> ScriptedDesktopServices::Urls() const {
    std::vector<QUrl> urls;
    for (const DesktopServiceCall& call : CallsOf(DesktopServiceCall::Kind::GotoURL)) {
        // Each URL is rebuilt from the text it was stored as.
        urls.emplace_back(call.text);
    }
    return urls;
}

QString ScriptedDesktopServices::ShowSaveFileDialog(const platform::FileType& filter,
                                                    const QString& suggestedFileName,
                                                    QWidget* parent) {
    calls_.push_back({DesktopServiceCall::Kind::SaveFileDialog,
                      filter.ToString(),
                      suggestedFileName,
                      parent,
                      {}});
    // An empty queue gives an empty path, which stands for Cancel.
    if (saveAnswers_.empty()) return {};
    const QString answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    return answer;
}

void ScriptedDesktopServices::ShowMessageBox(const QString& text) {
    calls_.push_back({DesktopServiceCall::Kind::MessageBox, text, {}, nullptr, {}});
    // The hook runs after the call is recorded, while the program is still inside its message box
    // call.
    if (messageHook_) messageHook_(text);
}

std::unique_ptr<QPrinter> ScriptedDesktopServices::OpenPrinterDialog(
    const platform::PrinterSetup& setup, QWidget* parent) {
    calls_.push_back({DesktopServiceCall::Kind::PrinterDialog, {}, {}, parent, setup});
    if (!printerPdfPath_) return nullptr;
    // Each dialog gets a new printer.
    return PdfPrinter(*printerPdfPath_, setup);
}

void ScriptedDesktopServices::OpenPdfInViewer(const QString& path) {
    calls_.push_back({DesktopServiceCall::Kind::OpenPdfInViewer, path, {}, nullptr, {}});
}

void ScriptedDesktopServices::GotoURL(const QUrl& url) {
    calls_.push_back({DesktopServiceCall::Kind::GotoURL, url.toString(), {}, nullptr, {}});
}

ScopedScriptedDesktopServices::ScopedScriptedDesktopServices() {
    auto services = std::make_unique<ScriptedDesktopServices>();
    // The raw pointer is kept before ownership moves to Install.
    services_ = services.get();
    previous_ = platform::DesktopServices::Install(std::move(services));
}

ScopedScriptedDesktopServices::~ScopedScriptedDesktopServices() {
    // Whatever Install returns here is discarded.
    platform::DesktopServices::Install(std::move(previous_));
}
