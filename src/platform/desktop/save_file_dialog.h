#pragma once

#include <QFileDialog>
#include <QString>

namespace platform {

// Qt's file dialog for saving. Where the desktop offers no native dialog, Qt's
// own reads double quotes in the typed name as a list of several names; a save
// takes one name, so here the name typed is the name, quotes and all: taken
// from the dialog's folder, with the default suffix added as the dialog adds
// it. A native dialog, and a name without quotes, go as Qt takes them.
class SaveFileDialog : public QFileDialog {
  public:
    explicit SaveFileDialog(QWidget* parent);

    // The file the user chose; empty until the dialog was accepted.
    QString ChosenFile() const;

    void accept() override;

  private:
    QString TypedFile(const QString& typed) const;
    bool ConfirmReplacing(const QString& fileName);

    QString typedFile_;
};

}  // namespace platform
