#pragma once

#include <QString>
#include <functional>

class QWidget;

// Modal dialogs run their own event loop, so a test answers them from a
// queued call: the action runs on the active modal widget once one shows.
// A dialog that never shows fails the test after a few seconds.
void WhenModalShows(std::function<void(QWidget&)> action);

// Replaces the text of the focused-or-not line edit by typing it key by key,
// the way a user would after selecting everything.
void TypeIntoLineEdit(QWidget& lineEdit, const QString& text);

// Sends one key press and release to the widget, as the keyboard would.
void PressKey(QWidget& widget, int key);
