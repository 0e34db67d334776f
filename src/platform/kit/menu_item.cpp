/*
 * Keeps menu settings Qt lacks as dynamic properties on the action, treats the caption "-" as a
 * separator in both directions, and turns "Cmd+" shortcuts into Qt's Ctrl.
 */
#include "platform/kit/menu_item.h"

#include <QAction>
#include <QCoreApplication>

namespace platform {

namespace {

constexpr char kAutoEnabled[] = "AutoEnabled";
constexpr char kShortcutText[] = "ShortcutText";
constexpr char kSeparatorCaption[] = "-";

}  // namespace

void SetCaption(QAction& item, const QString& caption) {
    // Only an exact "-" makes a separator; "-x" or " -" stays a caption.
    const bool separator = caption == QLatin1String(kSeparatorCaption);
    item.setSeparator(separator);
    // Some styles print a separator's text beside its line.
    item.setText(separator ? QString() : caption);
}

QString Caption(const QAction& item) {
    // The separator's text was cleared, so "-" is rebuilt from the flag.
    return item.isSeparator() ? QString::fromLatin1(kSeparatorCaption) : item.text();
}

void SetAutoEnabled(QAction& item, bool value) {
    item.setProperty(kAutoEnabled, value);
}

bool AutoEnabled(const QAction& item) {
    return item.property(kAutoEnabled).toBool();
}

void SetShortcutText(QAction& item, const QString& text) {
    item.setProperty(kShortcutText, text);
    // The text is kept as given, since the bound sequence reads Ctrl+ where the text said Cmd+.
    item.setShortcut(CommandKeySequence(text));
}

QString ShortcutText(const QAction& item) {
    return item.property(kShortcutText).toString();
}

QKeySequence CommandKeySequence(const QString& text) {
    static const QString kCommand = QStringLiteral("Cmd+");
    // Text not starting with "Cmd+" is parsed as it is, so empty text gives an empty sequence.
    if (!text.startsWith(kCommand)) return QKeySequence(text);
    return QKeySequence(QStringLiteral("Ctrl+") + text.mid(kCommand.size()));
}

void MakeQuitItem(QAction& item) {
    item.setMenuRole(QAction::QuitRole);
    QObject::connect(&item, &QAction::triggered, &item, [] { QCoreApplication::quit(); });
}

}  // namespace platform
