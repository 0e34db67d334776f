#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/maze_output_window.h"
#include "support/render/fake_maze_host.h"

// The main window as the outputs see it: what the pages read, a status line
// that keeps every text it was given, and a window to attach dialogs to.
class FakeOutputHost : public FakeMazeHostOf<output::MazeOutputWindow> {
  public:
    using FakeMazeHostOf::FakeMazeHostOf;

    const QStringList& StatusHistory() const { return statusHistory_; }
    QString Status() const { return status_; }
    QWidget& Window() { return window_; }

    void SetStatusText(const QString& text) override {
        status_ = text;
        statusHistory_.append(text);
    }
    QWidget* DialogParent() override { return &window_; }

  private:
    QString status_ = "Ready to generate maze...";
    QStringList statusHistory_;
    QWidget window_;
};
