#include "platform/label_for_control.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace platform {

namespace {

// Qt's own pop-up interface gives its chosen row as its name on Linux, so a
// screen reader would never hear what the pop-up chooses. This one keeps the
// row as the value, names the pop-up by its accessible name, and offers the
// list and the actions that open it, as Qt's does.
class NamedPopupAccessible : public QAccessibleWidget {
  public:
    explicit NamedPopupAccessible(QComboBox* popup)
        : QAccessibleWidget(popup, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Popup()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Popup()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Popup()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) Popup()->showPopup();
    }

  private:
    QComboBox* Popup() const { return static_cast<QComboBox*>(widget()); }
};

// Serves the pop-ups that were given a name; every other control keeps Qt's.
QAccessibleInterface* NamedPopupFactory(const QString& className, QObject* object) {
    auto* const popup = qobject_cast<QComboBox*>(object);
    if (className != QLatin1String("QComboBox") || !popup || popup->isEditable() ||
        popup->accessibleName().isEmpty()) {
        return nullptr;
    }
    return new NamedPopupAccessible(popup);
}

}  // namespace

void NameAfterLabel(QLabel& label, QWidget& control) {
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(NamedPopupFactory);
        return true;
    }();
    label.setBuddy(&control);
    control.setAccessibleName(label.text());
}

}  // namespace platform
