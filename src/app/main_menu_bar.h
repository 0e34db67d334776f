#pragma once

#include <QMenuBar>
#include <QString>
#include <span>

class QAction;
class QMenu;

// The application's menu bar: File, Edit (built but hidden), Maze and Help,
// with every entry named, captioned and given its shortcut once, at creation.
// The bar does nothing with a choice itself: the main window connects its
// handlers to the entries by name. The quit entry is the platform's own and
// quits the application.
class MainMenuBar : public QMenuBar {
    Q_OBJECT

  public:
    MainMenuBar();

    // The shared bar, built on the first request and stored once built.
    //
    // A window that installs it with QMainWindow::setMenuBar owns it from then
    // on. The accessor only watches the bar, so should that window be
    // destroyed, the next request builds a fresh bar instead of returning a
    // dangling one. In the program the main window lives until the
    // application quits, so the bar is built once.
    static MainMenuBar* Instance();

    // The entry of that name anywhere beneath the bar, a top-level menu
    // included; null when there is none.
    QAction* Lookup(const QString& name) const;

    // The entry of that name; throws std::logic_error when there is none, so
    // that a misspelt name stops the program as it starts.
    QAction& Require(const QString& name) const;

  private:
    struct Entry {
        enum class Kind { Command, Quit };
        const char* name;
        const char* caption;
        const char* shortcut;  // null for a separator, which gets no shortcut
        Kind kind = Kind::Command;
    };

    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    QMenu* AddTopLevelMenu(const QString& name, const QString& caption, bool visible);
    void AddEntries(QMenu& menu, std::span<const Entry> entries);
    void AddEntry(QMenu& menu, const Entry& entry);
};
