/*
 * Drives Qt widgets from tests as a user would. Modal dialogs are answered through timers that run
 * inside the dialog's own event loop. Keys are sent as press and release events, either to a named
 * widget or to wherever the keyboard currently goes. ModalSentry polls on the same 5 ms timer step
 * and closes any modal dialog it finds.
 */
#include "support/platform/kit/modal_driver.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// 1000 polls of 5 ms wait about five seconds before giving up.
constexpr int kPollMs = 5;
constexpr int kGiveUpAfterPolls = 1000;

void Poll(const std::function<void(QWidget&)>& action, int pollsLeft) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        action(*modal);
        return;
    }
    if (pollsLeft == 0) {
        ADD_FAILURE() << "no modal dialog showed";
        return;
    }
    // Each attempt queues the next rather than blocking, so the event loop stays free to show the
    // dialog.
    QTimer::singleShot(kPollMs, [action, pollsLeft] { Poll(action, pollsLeft - 1); });
}

void SendKey(QWidget& widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

}  // namespace

void WhenModalShows(std::function<void(QWidget&)> action) {
    QTimer::singleShot(0, [action = std::move(action)] { Poll(action, kGiveUpAfterPolls); });
}

void TypeIntoLineEdit(QWidget& lineEdit, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(&lineEdit);
    ASSERT_NE(edit, nullptr) << "not a line edit";
    edit->selectAll();
    // With everything selected, one backspace clears the field.
    if (text.isEmpty()) {
        SendKey(lineEdit, Qt::Key_Backspace, {});
        return;
    }
    // One key per character: the two halves of an emoji arrive together.
    for (qsizetype at = 0; at < text.size();) {
        // A high surrogate takes its low half along, so an emoji is sent as one event with two
        // code units.
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString typed = text.mid(at, length);
        // Only the space has its own key code; every other character goes as Key_unknown carrying
        // its text.
        SendKey(lineEdit, typed == " " ? Qt::Key_Space : Qt::Key_unknown, typed);
        at += length;
    }
}

void PressKey(QWidget& widget, int key) {
    SendKey(widget, key, {});
}

void TypeOnKeyboard(const std::vector<KeyStroke>& keys) {
    for (const KeyStroke& stroke : keys) {
        // The first key that finds neither a pop-up nor a focused widget fails the test, and no
        // later key is sent.
        if (!QApplication::activePopupWidget() && !QApplication::focusWidget()) {
            ADD_FAILURE() << "nothing holds the keyboard focus for key " << stroke.key;
            return;
        }
        // No widget named: the key goes where the keyboard's keys go.
        QTest::keyClick(static_cast<QWidget*>(nullptr), stroke.key, stroke.modifiers);
    }
}

ModalSentry::ModalSentry() {
    // The timer is a member, so its polling stops when the sentry is destroyed.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        seen_.append(modal->windowTitle());
        modal->close();
    });
    timer_.start(kPollMs);
}
