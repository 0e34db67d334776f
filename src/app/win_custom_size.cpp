#include "app/win_custom_size.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "platform/desktop/desktop_services.h"
#include "platform/draw/control_font.h"
#include "platform/kit/custom_button.h"
#include "platform/kit/label_fit.h"
#include "platform/kit/label_for_control.h"
#include "platform/kit/window_look.h"
#include "platform/text_to_number.h"

namespace {

constexpr double kMinSize = 5.0;
constexpr double kMaxSize = 200.0;

bool InSizeRange(double value) {
    return value >= kMinSize && value <= kMaxSize;
}

// The text a key types. Backspace and Delete count by their character codes,
// 8 and 127, whatever text the platform sends with them.
QString KeyText(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace) return QString(QChar(8));
    if (event.key() == Qt::Key_Delete) return QString(QChar(127));
    return event.text();
}

// Only digits, Backspace and Delete reach a size field from the keyboard.
bool DropsSizeKey(const QString& key) {
    if (key >= QStringLiteral("0") && key <= QStringLiteral("9")) return false;
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    return code != 8 && code != 127;
}

// Copy, cut, paste, select all, undo and redo edit the field as commands.
// Other combinations, Ctrl+Alt and AltGr among them, type characters and go
// through the filter like any other key.
bool IsEditingShortcut(const QKeyEvent& event) {
    static constexpr QKeySequence::StandardKey kEditingKeys[] = {
        QKeySequence::Copy,      QKeySequence::Cut,  QKeySequence::Paste,
        QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo};
    for (const QKeySequence::StandardKey editingKey : kEditingKeys) {
        if (event.matches(editingKey)) return true;
    }
    return false;
}

// Tab and Shift+Tab move the focus, as anywhere else; with Ctrl or Alt they
// are keys like any other.
bool MovesFocus(const QKeyEvent& event) {
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return tab && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

// Wide enough for the note and both buttons, and never resized.
winCustomSize::winCustomSize(QWidget* parent)
    : ModalDialog("Vek Maze - Custom Maze Size", QSize(452, 200), parent) {
    CreateControls();
}

void winCustomSize::CreateControls() {
    lblWidth_ = AddSizeLabel("lblWidth", "Width (5-200):", 30);
    txtWidth_ = AddSizeField("txtWidth", 28);
    lblHeight_ = AddSizeLabel("lblHeight", "Height (5-200):", 70);
    txtHeight_ = AddSizeField("txtHeight", 68);
    platform::NameAfterLabel(*lblWidth_, *txtWidth_);
    platform::NameAfterLabel(*lblHeight_, *txtHeight_);

    lblInfo_ = new QLabel(
        "Note: Larger mazes take more time to generate and may require more memory.", this);
    lblInfo_->setObjectName("lblInfo");
    lblInfo_->setGeometry(0, 102, 452, 40);
    lblInfo_->setFont(platform::ControlFont(platform::SystemFontName, 12, true, true));
    lblInfo_->setAlignment(Qt::AlignCenter);
    lblInfo_->setWordWrap(true);
    platform::SetPaletteColor(*lblInfo_, QPalette::WindowText, QColor(255, 0, 0));

    btnOK_ = AddButton("btnOK", "OK", {282, 148});
    btnCancel_ = AddButton("btnCancel", "Cancel", {362, 148});
    connect(btnOK_, &platform::DesktopCustomButton::Pressed, this, &winCustomSize::btnOK_Pressed);
    connect(btnCancel_, &platform::DesktopCustomButton::Pressed, this,
            &winCustomSize::btnCancel_Pressed);
    setTabOrder(txtWidth_, txtHeight_);
    setTabOrder(txtHeight_, btnOK_);
    setTabOrder(btnOK_, btnCancel_);
}

QLabel* winCustomSize::AddSizeLabel(const QString& name, const QString& text, int top) {
    auto* const label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(platform::ControlFont(platform::SystemFontName, 12, true));
    label->setGeometry(20, top, 100, 20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned against its field: where the system font runs wider than
    // the label, it grows to the left rather than clip its first letters.
    platform::WidenLeftToFit(*label, 0);
    platform::SetPaletteColor(*label, QPalette::WindowText, Qt::black);
    return label;
}

QLineEdit* winCustomSize::AddSizeField(const QString& name, int top) {
    auto* const field = new QLineEdit("40", this);
    field->setObjectName(name);
    field->setGeometry(130, top, 80, 22);
    field->setFont(platform::ControlFont(platform::SystemFontName, 12, false));
    // A tab stop, so that the keyboard reaches both fields and leaves them.
    field->setFocusPolicy(Qt::StrongFocus);
    platform::SetPaletteColor(*field, QPalette::Base, Qt::white);
    platform::SetPaletteColor(*field, QPalette::Text, Qt::black);
    field->installEventFilter(this);
    return field;
}

void winCustomSize::ShowModal(qint64 width, qint64 height) {
    txtWidth_->setText(QString::number(width));
    txtHeight_->setText(QString::number(height));
    cancelled_ = true;
    // Typing starts in the width field.
    txtWidth_->setFocus();
    exec();
}

bool winCustomSize::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsEditingShortcut(key) || MovesFocus(key)) return false;
    if (watched == txtWidth_) return txtWidth_KeyDown(KeyText(key));
    if (watched == txtHeight_) return txtHeight_KeyDown(KeyText(key));
    return QDialog::eventFilter(watched, event);
}

bool winCustomSize::txtWidth_KeyDown(const QString& key) {
    return DropsSizeKey(key);
}

bool winCustomSize::txtHeight_KeyDown(const QString& key) {
    return DropsSizeKey(key);
}

void winCustomSize::btnOK_Pressed() {
    const double width = platform::Val(txtWidth_->text());
    const double height = platform::Val(txtHeight_->text());
    if (!InSizeRange(width) || !InSizeRange(height)) {
        platform::DesktopServices::Current().ShowMessageBox(
            "Please enter values between 5 and 200 for both width and height.");
        return;
    }
    // Truncated toward zero: 12.7 gives 12.
    customWidth_ = static_cast<qint64>(width);
    customHeight_ = static_cast<qint64>(height);
    cancelled_ = false;
    accept();
}

void winCustomSize::btnCancel_Pressed() {
    cancelled_ = true;
    reject();
}
