/*
 * Makes Qt's save dialog take a name typed with double quotes whole: accept resolves it against
 * the folder, enters it if it is a folder, asks before replacing, and keeps it for ChosenFile;
 * other names take QFileDialog's own path.
 */
#include "platform/desktop/save_file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace platform {

namespace {

// The name field of Qt's own dialog, while it shows; a native dialog has none.
const QLineEdit* ShownNameField(const QFileDialog& dialog) {
    const auto* const field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return field && field->isVisible() ? field : nullptr;
}

// A leading ~ stands for the home folder, as in Qt's dialog.
QString WithHomeExpanded(const QString& name) {
    if (name == QLatin1String("~")) return QDir::homePath();
    if (name.startsWith(QLatin1String("~/"))) return QDir::homePath() + name.mid(1);
    return name;
}

}  // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent) : QFileDialog(parent) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

QString SaveFileDialog::ChosenFile() const {
    if (result() != QDialog::Accepted) return {};
    // typedFile_ is set only on the quoted path, so otherwise the first of Qt's selected files is
    // the answer, and an empty list gives an empty text.
    return typedFile_.isEmpty() ? selectedFiles().value(0) : typedFile_;
}

void SaveFileDialog::accept() {
    const QLineEdit* const nameField = ShownNameField(*this);
    if (!nameField || !nameField->text().contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        return;
    }
    const QFileInfo file(TypedFile(nameField->text()));
    if (file.isDir()) {
        setDirectory(file.absoluteFilePath());
        return;
    }
    if (file.exists() && !testOption(DontConfirmOverwrite) && !ConfirmReplacing(file.fileName())) {
        return;
    }
    typedFile_ = file.filePath();
    // QDialog::accept rather than QFileDialog::accept, so Qt does not split the quoted name again.
    QDialog::accept();
}

QString SaveFileDialog::TypedFile(const QString& typed) const {
    const QDir folder = directory();
    // An existing file of exactly that name wins over expanding a leading ~.
    const QString name =
        QFileInfo::exists(folder.filePath(typed)) ? typed : WithHomeExpanded(typed);
    const QString file = folder.absoluteFilePath(name);
    const QFileInfo info(file);
    // The suffix is added only to a name with no dot, so "a"b with suffix pdf becomes "a"b.pdf,
    // while "a".txt stays as typed.
    if (defaultSuffix().isEmpty() || info.isDir() || info.fileName().contains(QLatin1Char('.'))) {
        return file;
    }
    return file + QLatin1Char('.') + defaultSuffix();
}

// The question Qt's dialog asks, in its words.
bool SaveFileDialog::ConfirmReplacing(const QString& fileName) {
    const QString question =
        QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(fileName);
    return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace platform
