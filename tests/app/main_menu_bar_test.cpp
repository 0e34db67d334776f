/*
 * Tests MainMenuBar, the program's shared menu bar. The kEntries table lists every named entry in
 * order, with its caption, its shown shortcut text, the Qt key sequence it binds to here and the
 * menu that holds it. Parameterised tests check that each row is found by Lookup with those
 * settings and sits in its menu. Other tests cover the menu order and the hidden Edit menu, Lookup
 * and Require on unknown names, and Instance building one bar and then a fresh one after the
 * window holding it is destroyed. They also check that Quit ends the event loop with code 0 and
 * that shortcuts trigger their entries.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/main_menu_bar.h"
#include "platform/kit/menu_item.h"

namespace {

// The shown text reads "Cmd+…" while the binding is "Ctrl+…". An empty string means no shortcut,
// and only separators hold null.
struct ExpectedEntry {
    const char* name;
    const char* caption;
    const char* shortcutText;  // null for a separator
    const char* keySequence;   // what the shortcut text binds to here
    const char* menu;          // the menu holding it; null for a top-level menu
};

// Every named entry of the bar, in order: each menu, then its entries.
const ExpectedEntry kEntries[] = {
    {"FileMenu", "&File", "", "", nullptr},
    {"FileNew", "&New Maze", "Cmd+N", "Ctrl+N", "FileMenu"},
    {"FileSeparator1", "-", nullptr, "", "FileMenu"},
    {"FileSavePDF", "&Save as PDF...", "Cmd+S", "Ctrl+S", "FileMenu"},
    {"FileSavePNG", "Save as P&NG...", "", "", "FileMenu"},
    {"FileSaveJPG", "Save as &JPG...", "", "", "FileMenu"},
    {"FilePrint", "&Print...", "Cmd+P", "Ctrl+P", "FileMenu"},
    {"FileSeparator2", "-", nullptr, "", "FileMenu"},
    {"FileQuit", "&Quit", "Cmd+Q", "Ctrl+Q", "FileMenu"},
    {"EditMenu", "&Edit", "", "", nullptr},
    {"EditUndo", "&Undo", "Cmd+Z", "Ctrl+Z", "EditMenu"},
    {"EditSeparator1", "-", nullptr, "", "EditMenu"},
    {"EditCut", "Cu&t", "Cmd+X", "Ctrl+X", "EditMenu"},
    {"EditCopy", "&Copy", "Cmd+C", "Ctrl+C", "EditMenu"},
    {"EditPaste", "&Paste", "Cmd+V", "Ctrl+V", "EditMenu"},
    {"EditClear", "&Delete", "", "", "EditMenu"},
    {"EditSeparator2", "-", nullptr, "", "EditMenu"},
    {"EditSelectAll", "Select &All", "Cmd+A", "Ctrl+A", "EditMenu"},
    {"MazeMenu", "&Maze", "", "", nullptr},
    {"MazeGenerate", "&Generate New Maze", "Cmd+G", "Ctrl+G", "MazeMenu"},
    {"MazeSeparator1", "-", nullptr, "", "MazeMenu"},
    {"MazeShowSolution", "Show &Solution", "Cmd+L", "Ctrl+L", "MazeMenu"},
    {"MazeSeparator2", "-", nullptr, "", "MazeMenu"},
    {"MazeSizeSmall", "&Small (20x20)", "", "", "MazeMenu"},
    {"MazeSizeMedium", "&Medium (40x40)", "", "", "MazeMenu"},
    {"MazeSizeLarge", "&Large (60x60)", "", "", "MazeMenu"},
    {"MazeSizeXLarge", "&Extra Large (80x80)", "", "", "MazeMenu"},
    {"MazeSizeCustom", "&Custom Size...", "", "", "MazeMenu"},
    {"MazeSeparator3", "-", nullptr, "", "MazeMenu"},
    {"MazeAlgorithmRecursive", "&Recursive Backtracking", "", "", "MazeMenu"},
    {"MazeAlgorithmPrims", "&Prim's Algorithm", "", "", "MazeMenu"},
    {"MazeAlgorithmKruskal", "&Kruskal's Algorithm", "", "", "MazeMenu"},
    {"MazeAlgorithmAldous", "&Aldous-Broder", "", "", "MazeMenu"},
    {"HelpMenu", "&Help", "", "", nullptr},
    {"HelpUserGuide", "User Guide", "", "", "HelpMenu"},
    {"UntitledSeparator", "-", nullptr, "", "HelpMenu"},
    {"HelpAbout", "About", "", "", "HelpMenu"},
    {"HelpLicenseAgreement", "License Agreement", "", "", "HelpMenu"},
};

void PrintTo(const ExpectedEntry& entry, std::ostream* os) {
    *os << entry.name;
}

// Separators are told apart by their null shortcut text alone.
bool IsSeparator(const ExpectedEntry& entry) {
    return entry.shortcutText == nullptr;
}
bool IsTopLevel(const ExpectedEntry& entry) {
    return entry.menu == nullptr;
}

// Keeps the actions' order, so comparing these lists checks the order of entries too.
QStringList Names(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* action : actions) names.append(action->objectName());
    return names;
}

// Top-level menus have a null menu and so are never returned. The names come out in table order.
QStringList ExpectedEntriesOf(const char* menu) {
    QStringList names;
    for (const ExpectedEntry& entry : kEntries) {
        if (entry.menu != nullptr && QString(entry.menu) == menu) names.append(entry.name);
    }
    return names;
}

// Every menu bar alive in the application.
QSet<const MainMenuBar*> LiveBars() {
    QSet<const MainMenuBar*> bars;
    // qobject_cast passes only MainMenuBar widgets, so other widgets are skipped.
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (const auto* bar = qobject_cast<const MainMenuBar*>(widget)) bars.insert(bar);
    }
    return bars;
}

// Every action beneath the bar that carries a name.
QList<QAction*> NamedActions(const MainMenuBar& bar) {
    QList<QAction*> named;
    // findChildren searches the whole tree, so entries inside the menus are included, and unnamed
    // helper actions are left out.
    for (QAction* action : bar.findChildren<QAction*>()) {
        if (!action->objectName().isEmpty()) named.append(action);
    }
    return named;
}

class MenuEntry : public testing::TestWithParam<ExpectedEntry> {};

TEST_P(MenuEntry, IsFoundByNameWithItsCaptionShortcutAndSettings) {
    const ExpectedEntry& expected = GetParam();
    const QAction* const item = MainMenuBar::Instance()->Lookup(expected.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectName(), expected.name);
    EXPECT_EQ(platform::Caption(*item), expected.caption);
    EXPECT_EQ(item->isSeparator(), IsSeparator(expected));
    if (IsSeparator(expected)) {
        EXPECT_TRUE(item->text().isEmpty()) << "a separator shows its line and no text";
    }
    // The table holds null for separators, which show an empty shortcut text.
    EXPECT_EQ(platform::ShortcutText(*item), IsSeparator(expected) ? "" : expected.shortcutText);
    // An empty key-sequence string gives an empty QKeySequence for entries without a shortcut.
    EXPECT_EQ(item->shortcut(), QKeySequence(expected.keySequence));
    EXPECT_TRUE(platform::AutoEnabled(*item));
    // EditMenu is the only entry that is expected to be hidden.
    const bool visible = QString(expected.name) != "EditMenu";
    EXPECT_EQ(item->isVisible(), visible);
    // Qt keeps a hidden action disabled; every shown one stays enabled.
    if (visible) {
        EXPECT_TRUE(item->isEnabled());
    }
    // Only the quit entry takes the platform's quit role.
    EXPECT_EQ(item->menuRole() == QAction::QuitRole, QString(expected.name) == "FileQuit");
}

TEST_P(MenuEntry, SitsInItsMenu) {
    const ExpectedEntry& expected = GetParam();
    MainMenuBar* const bar = MainMenuBar::Instance();
    QAction* const item = bar->Lookup(expected.name);
    ASSERT_NE(item, nullptr);
    if (IsTopLevel(expected)) {
        // A top-level entry hangs directly on the bar and must carry its own QMenu.
        EXPECT_TRUE(bar->actions().contains(item));
        ASSERT_NE(item->menu<QMenu*>(), nullptr);
        return;
    }
    const QAction* const menu = bar->Lookup(expected.menu);
    ASSERT_NE(menu, nullptr);
    // Any other entry must be among the actions of its parent menu's QMenu.
    EXPECT_TRUE(menu->menu<QMenu*>()->actions().contains(item));
}

INSTANTIATE_TEST_SUITE_P(AllEntries, MenuEntry, testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenuBar, HoldsFileEditMazeAndHelpWithEditHidden) {
    MainMenuBar* const bar = MainMenuBar::Instance();
    EXPECT_EQ(Names(bar->actions()), QStringList({"FileMenu", "EditMenu", "MazeMenu", "HelpMenu"}));
    QStringList visible;
    for (const QAction* menu : bar->actions()) {
        // Captions are compared with their "&" mnemonic marks still in place.
        if (menu->isVisible()) visible.append(menu->text());
    }
    EXPECT_EQ(visible, QStringList({"&File", "&Maze", "&Help"}));
}

TEST(MainMenuBar, EachMenuHoldsItsEntriesInOrder) {
    MainMenuBar* const bar = MainMenuBar::Instance();
    for (const char* menuName : {"FileMenu", "EditMenu", "MazeMenu", "HelpMenu"}) {
        SCOPED_TRACE(menuName);
        const QAction* const menu = bar->Lookup(menuName);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Names(menu->menu<QMenu*>()->actions()), ExpectedEntriesOf(menuName));
    }
    // Guards the table itself: the Edit menu has eight rows.
    EXPECT_EQ(ExpectedEntriesOf("EditMenu").size(), 8);
}

TEST(MainMenuBar, HoldsExactlyTheThirtyEightDistinctNames) {
    QStringList expected;
    for (const ExpectedEntry& entry : kEntries) expected.append(entry.name);
    QStringList actual = Names(NamedActions(*MainMenuBar::Instance()));
    actual.sort();
    expected.sort();
    EXPECT_EQ(actual, expected);
    // A duplicate name would make the set smaller than 38.
    EXPECT_EQ(QSet<QString>(actual.begin(), actual.end()).size(), 38);
}

TEST(MainMenuBar, LookupOfAnUnknownNameFindsNothing) {
    const MainMenuBar* const bar = MainMenuBar::Instance();
    EXPECT_EQ(bar->Lookup("FileOpen"), nullptr);
    EXPECT_EQ(bar->Lookup(""), nullptr);
    // Lookup matches names exactly and with case, so "filenew" does not find "FileNew".
    EXPECT_EQ(bar->Lookup("filenew"), nullptr);
}

TEST(MainMenuBar, SharedInstanceIsBuiltOnceAndThenReturned) {
    MainMenuBar* const first = MainMenuBar::Instance();
    // The bars, menus and actions are recorded before the second request, so anything it adds
    // would show.
    const QSet<const MainMenuBar*> bars = LiveBars();
    const QList<QAction*> menus = first->actions();
    const QList<QAction*> actions = first->findChildren<QAction*>();
    const QList<QMenu*> menuWidgets = first->findChildren<QMenu*>();

    MainMenuBar* const second = MainMenuBar::Instance();

    EXPECT_EQ(second, first);
    EXPECT_EQ(LiveBars(), bars) << "a second request built another bar";
    // Building the menus again would add a second set beside the first.
    EXPECT_EQ(second->actions(), menus);
    EXPECT_EQ(second->findChildren<QAction*>(), actions);
    EXPECT_EQ(second->findChildren<QMenu*>(), menuWidgets);
    // One QMenu exists for each of the four top-level menus.
    EXPECT_EQ(menuWidgets.size(), 4);
}

// A handler is connected to its entry by name; a name the bar lacks must stop
// the program as it starts instead of leaving a command that does nothing.
TEST(MainMenuBar, RequireFindsEveryEntryAndThrowsOnAnUnknownName) {
    const MainMenuBar* const bar = MainMenuBar::Instance();
    for (const ExpectedEntry& entry : kEntries) {
        // Require returns a reference to the same action that Lookup finds.
        EXPECT_EQ(&bar->Require(entry.name), bar->Lookup(entry.name)) << entry.name;
    }
    for (const char* unknown : {"FileOpen", "", "filenew", "MazeSizeHuge"}) {
        // Every unknown name, the empty one included, makes Require throw std::logic_error.
        EXPECT_THROW(bar->Require(unknown), std::logic_error) << unknown;
    }
}

TEST(MainMenuBar, QuitEntryQuitsWithExitCodeZero) {
    MainMenuBar* const bar = MainMenuBar::Instance();
    // The zero-delay timer fires only once exec below has started the event loop.
    QTimer::singleShot(0, bar, [bar] { bar->Lookup("FileQuit")->trigger(); });
    // Ends the loop with another code should quitting fail.
    QTimer::singleShot(5000, bar, [] { QCoreApplication::exit(7); });
    // exec returns the code the loop was ended with, so 0 shows that the quit entry ended it.
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(MainMenuBar, ShortcutsChooseTheirEntriesInTheWindowHoldingTheBar) {
    QMainWindow window;
    // This bar is built directly rather than through Instance, and the window owns it once set as
    // its menu bar.
    auto* const bar = new MainMenuBar();
    window.setMenuBar(bar);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList chosen;
    for (QAction* item : bar->findChildren<QAction*>()) {
        // Records the name of each entry as it is triggered, in order.
        QObject::connect(item, &QAction::triggered, &window,
                         [&chosen, item] { chosen.append(item->objectName()); });
    }
    // The key clicks use the Control modifier to match the Ctrl bindings in the table.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(chosen, QStringList({"FileSavePDF", "MazeShowSolution", "MazeGenerate"}));
}

TEST(MainMenuBar, AfterItsWindowIsGoneTheAccessorBuildsAFreshBar) {
    // QPointer becomes null once the bar is deleted.
    QPointer<MainMenuBar> installed = MainMenuBar::Instance();
    {
        QMainWindow window;
        // The window takes ownership of the shared bar, so leaving this scope deletes it.
        window.setMenuBar(installed);
        EXPECT_EQ(MainMenuBar::Instance(), installed.data());
    }
    ASSERT_TRUE(installed.isNull());
    const qsizetype barsBefore = LiveBars().size();

    MainMenuBar* const fresh = MainMenuBar::Instance();

    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(LiveBars().contains(fresh)) << "the accessor returned a destroyed bar";
    // Exactly one new bar appears, built afresh with the full set of menus.
    EXPECT_EQ(LiveBars().size(), barsBefore + 1);
    EXPECT_EQ(Names(fresh->actions()),
              QStringList({"FileMenu", "EditMenu", "MazeMenu", "HelpMenu"}));
    EXPECT_NE(fresh->Lookup("FileQuit"), nullptr);
    // Once rebuilt, the fresh bar is the one that later requests return.
    EXPECT_EQ(MainMenuBar::Instance(), fresh);
}

}  // namespace
