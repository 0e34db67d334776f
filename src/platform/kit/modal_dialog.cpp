/*
 * Sets up fixed-size dialogs that subclasses fill through AddButton; each button is owned by the
 * dialog as its Qt parent and can be found again by its object name.
 */
#include "platform/kit/modal_dialog.h"

#include "platform/kit/custom_button.h"
#include "platform/kit/window_look.h"

namespace platform {

ModalDialog::ModalDialog(const QString& title, QSize size, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);
    // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
    // button listed here appear.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size);
    SetBackgroundColor(*this, kPaleYellowBackground);
}

DesktopCustomButton* ModalDialog::AddButton(const QString& name, const QString& caption,
                                            QPoint at) {
    auto* const button = new DesktopCustomButton(caption, CustomButtonStyle::Dialog(), this);
    button->setObjectName(name);
    button->setGeometry(QRect(at, QSize(70, 32)));
    return button;
}

void ModalDialog::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

}  // namespace platform
