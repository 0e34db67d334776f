#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

// The open top-level windows of one class.
template <typename Window>
QList<Window*> OpenWindows() {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) found.append(window);
    }
    return found;
}

// Closes every window of the class and lets those that delete themselves go.
template <typename Window>
void CloseAll() {
    for (Window* window : OpenWindows<Window>()) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
