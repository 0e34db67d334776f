#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

namespace platform {

class DesktopCustomButton;

// The program's modal dialogs: a fixed size with a title bar and a close box,
// no minimise or maximise buttons, on the pale-yellow background; kit buttons
// in the dialogs' style; and no key bound to OK or Cancel.
class ModalDialog : public QDialog {
    Q_OBJECT

  public:
    ModalDialog(const QString& title, QSize size, QWidget* parent = nullptr);

  protected:
    // A named dialog button, 70 x 32, its top-left corner at `at`.
    DesktopCustomButton* AddButton(const QString& name, const QString& caption, QPoint at);

    // Skips QDialog's Return and Escape handling.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
