/*
 * Builds the menu bar from four static tables, one per top-level menu. Each entry becomes an
 * action whose object name is the key that Lookup and Require search for. Instance keeps a guarded
 * pointer to the bar it built, so a destroyed bar is rebuilt on the next request.
 */
#include "app/main_menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <stdexcept>

#include "platform/kit/menu_item.h"

namespace {

// A QPointer turns null when its bar is deleted, which is how Instance tells a live bar from a
// destroyed one.
QPointer<MainMenuBar>& SharedBar() {
    static QPointer<MainMenuBar> bar;
    return bar;
}

}  // namespace

// Each call appends its menu with addMenu, so this order, File, Edit, Maze, Help, is the order of
// the menus on the bar.
MainMenuBar::MainMenuBar() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

MainMenuBar* MainMenuBar::Instance() {
    if (SharedBar()) return SharedBar();
    // Built in full before it is stored: a bar that fails while building is
    // never handed out. The window that installs it becomes its owner.
    auto* const bar = new MainMenuBar();
    SharedBar() = bar;
    return bar;
}

QAction* MainMenuBar::Lookup(const QString& name) const {
    // An empty name returns null at once, because findChild with an empty name matches any action
    // and would hand back whichever it met first.
    if (name.isEmpty()) return nullptr;
    // The search is recursive. It finds entries owned by the menus, and each menu's own action,
    // whose object name AddTopLevelMenu sets.
    return findChild<QAction*>(name);
}

QAction& MainMenuBar::Require(const QString& name) const {
    QAction* const item = Lookup(name);
    if (!item)
        throw std::logic_error("The menu bar has no item named \"" + name.toStdString() + '"');
    return *item;
}

void MainMenuBar::Untitled0() {
    // Separators are the entries captioned "-" with a null shortcut. Every entry keeps the default
    // Command kind except the quit entry.
    static constexpr Entry kEntries[] = {
        {"FileNew", "&New Maze", "Cmd+N"},
        {"FileSeparator1", "-", nullptr},
        {"FileSavePDF", "&Save as PDF...", "Cmd+S"},
        {"FileSavePNG", "Save as P&NG...", ""},
        {"FileSaveJPG", "Save as &JPG...", ""},
        {"FilePrint", "&Print...", "Cmd+P"},
        {"FileSeparator2", "-", nullptr},
        {"FileQuit", "&Quit", "Cmd+Q", Entry::Kind::Quit},
    };
    AddEntries(*AddTopLevelMenu("FileMenu", "&File", true), kEntries);
}

void MainMenuBar::Untitled1() {
    static constexpr Entry kEntries[] = {
        {"EditUndo", "&Undo", "Cmd+Z"},   {"EditSeparator1", "-", nullptr},
        {"EditCut", "Cu&t", "Cmd+X"},     {"EditCopy", "&Copy", "Cmd+C"},
        {"EditPaste", "&Paste", "Cmd+V"}, {"EditClear", "&Delete", ""},
        {"EditSeparator2", "-", nullptr}, {"EditSelectAll", "Select &All", "Cmd+A"},
    };
    // Edit is added hidden; its entries still exist, so Lookup and Require find them.
    AddEntries(*AddTopLevelMenu("EditMenu", "&Edit", false), kEntries);
}

void MainMenuBar::Untitled2() {
    static constexpr Entry kEntries[] = {
        {"MazeGenerate", "&Generate New Maze", "Cmd+G"},
        {"MazeSeparator1", "-", nullptr},
        {"MazeShowSolution", "Show &Solution", "Cmd+L"},
        {"MazeSeparator2", "-", nullptr},
        {"MazeSizeSmall", "&Small (20x20)", ""},
        {"MazeSizeMedium", "&Medium (40x40)", ""},
        {"MazeSizeLarge", "&Large (60x60)", ""},
        {"MazeSizeXLarge", "&Extra Large (80x80)", ""},
        {"MazeSizeCustom", "&Custom Size...", ""},
        {"MazeSeparator3", "-", nullptr},
        {"MazeAlgorithmRecursive", "&Recursive Backtracking", ""},
        {"MazeAlgorithmPrims", "&Prim's Algorithm", ""},
        {"MazeAlgorithmKruskal", "&Kruskal's Algorithm", ""},
        {"MazeAlgorithmAldous", "&Aldous-Broder", ""},
    };
    AddEntries(*AddTopLevelMenu("MazeMenu", "&Maze", true), kEntries);
}

void MainMenuBar::Untitled3() {
    static constexpr Entry kEntries[] = {
        {"HelpUserGuide", "User Guide", ""},
        {"UntitledSeparator", "-", nullptr},
        {"HelpAbout", "About", ""},
        {"HelpLicenseAgreement", "License Agreement", ""},
    };
    AddEntries(*AddTopLevelMenu("HelpMenu", "&Help", true), kEntries);
}

// The menu's parent is the bar, which owns it. Naming its menu action makes the top-level menu
// itself findable by Lookup. Its shortcut text is cleared so the menu title carries none.
QMenu* MainMenuBar::AddTopLevelMenu(const QString& name, const QString& caption, bool visible) {
    auto* const menu = new QMenu(caption, this);
    QAction* const item = menu->menuAction();
    item->setObjectName(name);
    platform::SetAutoEnabled(*item, true);
    item->setVisible(visible);
    platform::SetShortcutText(*item, QString());
    addMenu(menu);
    return menu;
}

void MainMenuBar::AddEntries(QMenu& menu, std::span<const Entry> entries) {
    for (const Entry& entry : entries) AddEntry(menu, entry);
}

void MainMenuBar::AddEntry(QMenu& menu, const Entry& entry) {
    const QString name = QString::fromUtf8(entry.name);
    // Parented to its menu, which owns and deletes it. The caption is set before the action is
    // added to the menu.
    auto* const item = new QAction(&menu);
    item->setObjectName(name);
    platform::SetAutoEnabled(*item, true);
    platform::SetCaption(*item, QString::fromUtf8(entry.caption));
    item->setVisible(true);
    menu.addAction(item);
    // Stops here when the action has become a separator, so separators never receive shortcut text
    // or the quit role.
    if (item->isSeparator()) return;
    // An empty shortcut string passes through as empty shortcut text, as it does for the top-level
    // menus.
    platform::SetShortcutText(*item, QString::fromUtf8(entry.shortcut));
    // The framework's own entry: it quits, and no window handles it.
    if (entry.kind == Entry::Kind::Quit) platform::MakeQuitItem(*item);
}
