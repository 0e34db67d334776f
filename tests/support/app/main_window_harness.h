#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <memory>

#include "maze/maze_model.h"
#include "support/platform/desktop/scripted_desktop_services.h"

class winMain;

// Where a canvas of the given size puts each cell of a maze, as the renderer
// fits and centres it.
struct CanvasCells {
    CanvasCells(QSize canvas, const maze::MazeModel& model);
    QPoint Corner(std::int64_t x, std::int64_t y) const;
    QPoint Centre(std::int64_t x, std::int64_t y) const;

    std::int64_t cellSize;
    QPoint origin;
};

// Compares a picture of the canvas with the maze it should show: every wall
// black and every passage not, the green start and blue end markers, and red
// dots on exactly the path cells when the solution is shown, white cell
// centres elsewhere. Returns the first difference found, or an empty text.
QString CanvasDifference(const QImage& canvas, const maze::MazeModel& model, bool solutionShown);

// Counts the paint events that reach one widget.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget);
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int count_ = 0;
};

// A main window of the test's own, made as the program makes it but not
// through the single-instance accessor, so that every test starts from a
// fresh window. Scripted desktop services stand in for the real dialogs and
// openers while it lives. The window is never closed, only destroyed:
// closing it quits the application.
class MainWindowHarness {
  public:
    MainWindowHarness();
    ~MainWindowHarness();
    MainWindowHarness(const MainWindowHarness&) = delete;
    MainWindowHarness& operator=(const MainWindowHarness&) = delete;

    winMain& Window() { return *window_; }
    ScriptedDesktopServices& Services() { return *services_; }

    // Shows the window, as start-up does, and waits until it is on screen.
    void Open();

    // What the canvas shows on screen right now, read from the window's
    // backing store: no paint is asked for, so only what was already
    // painted shows.
    QImage CanvasOnScreen();
    // The canvas painted afresh into a see-through picture, without the
    // window's background behind it.
    QImage CanvasRendered();
    // Paints of the canvas since the window was made.
    int CanvasPaints() const { return paints_->Count(); }

    // The size of the window's content, below its menu bar.
    QSize ContentSize() const;
    // Resizes the window so that its content has this size.
    void ResizeContent(QSize size);

  private:
    ScopedScriptedDesktopServices services_;
    std::unique_ptr<winMain> window_;
    std::unique_ptr<PaintCounter> paints_;
};
