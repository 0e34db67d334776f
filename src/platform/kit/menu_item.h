#pragma once

#include <QKeySequence>
#include <QString>

class QAction;

namespace platform {

// A menu entry is a QAction that carries its item name as objectName; a
// top-level menu is its QMenu's own menuAction, which is what lets the
// entries' shortcuts act in the window that holds the bar. The settings a
// QAction has no field for ride along on the action as properties.

// The caption, with "&" before the access key. The caption "-" makes the item
// a separator, which shows as a line.
void SetCaption(QAction& item, const QString& caption);
// The caption as set. The program never reads it back; only tests do.
QString Caption(const QAction& item);

// The setting is kept on the action and nothing acts on it: Qt has no
// automatic enabling, and the entries stay enabled.
void SetAutoEnabled(QAction& item, bool value);
// The program never reads the setting back; only tests do.
bool AutoEnabled(const QAction& item);

// The shortcut as given, "Cmd+S" or empty, bound to the platform's command key.
void SetShortcutText(QAction& item, const QString& text);
// The program never reads the text back; only tests do.
QString ShortcutText(const QAction& item);

// "Cmd+S" as a key sequence: Qt's Ctrl is Command on macOS, Control elsewhere.
QKeySequence CommandKeySequence(const QString& text);

// Makes the item the platform's quit entry: on macOS it moves to the
// application menu, and choosing it quits the application with exit code 0.
void MakeQuitItem(QAction& item);

}  // namespace platform
