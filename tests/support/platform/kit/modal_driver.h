#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <Qt>
#include <functional>
#include <vector>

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

// One key as the keyboard sends it, with the modifiers held down.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Types the keys in turn as a user does: each goes to the open pop-up menu,
// or else to the widget that holds the keyboard focus at that moment.
void TypeOnKeyboard(const std::vector<KeyStroke>& keys);

// For roads where no dialog may show: while it lives, any modal dialog that
// shows is recorded by its window title and closed at once.
class ModalSentry {
  public:
    ModalSentry();
    ModalSentry(const ModalSentry&) = delete;
    ModalSentry& operator=(const ModalSentry&) = delete;

    const QStringList& Seen() const { return seen_; }

  private:
    QTimer timer_;
    QStringList seen_;
};
