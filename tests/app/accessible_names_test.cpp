// What a screen reader hears of the fields and pop-ups: each is named by the
// words of the label beside it, and a pop-up's chosen row is still its value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>

#include "app/win_custom_size.h"
#include "app/win_main.h"
#include "app/win_title.h"
#include "support/app/main_window_harness.h"
#include "support/platform/qt_printers.h"

namespace {

struct ReadControl {
    const char* control;
    QAccessible::Role role;
    const char* name;
    // The value read out; null where it is whatever the field holds.
    const char* value;
};

QAccessibleInterface* AccessibleOf(const QWidget& window, const char* control) {
    QWidget* const widget = window.findChild<QWidget*>(control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

void ExpectReadAs(const QWidget& window, const ReadControl& expected) {
    SCOPED_TRACE(expected.control);
    QAccessibleInterface* const accessible = AccessibleOf(window, expected.control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), expected.role);
    EXPECT_EQ(accessible->text(QAccessible::Name), expected.name);
    if (expected.value) {
        EXPECT_EQ(accessible->text(QAccessible::Value), expected.value);
    }
    // The label is announced as what the control is labelled by.
    const auto labels = accessible->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), expected.name);
}

TEST(AccessibleNames, TheCustomSizeFieldsAreNamedByTheirLabels) {
    winCustomSize dialog;
    for (const ReadControl& control :
         {ReadControl{"txtWidth", QAccessible::EditableText, "Width (5-200):", "40"},
          ReadControl{"txtHeight", QAccessible::EditableText, "Height (5-200):", "40"}}) {
        ExpectReadAs(dialog, control);
    }
}

TEST(AccessibleNames, TheTitleFieldIsNamedByItsLabel) {
    winTitle dialog;
    ExpectReadAs(dialog, {"txtTitle", QAccessible::EditableText, "Title", nullptr});
}

TEST(AccessibleNames, ThePopUpsAreNamedByTheirLabelsAndReadTheirRowAsTheValue) {
    MainWindowHarness harness;
    winMain& window = harness.Window();
    for (const ReadControl& control :
         {ReadControl{"popSize", QAccessible::ComboBox, "Maze Size:", "Medium (40x40)"},
          ReadControl{"popAlgorithm", QAccessible::ComboBox,
                      "Algorithm:", "Recursive Backtracking"}}) {
        ExpectReadAs(window, control);
    }
    // A new row is read as the value at once.
    window.popAlgorithm()->setCurrentIndex(2);
    EXPECT_EQ(AccessibleOf(window, "popAlgorithm")->text(QAccessible::Value),
              window.popAlgorithm()->currentText());
    // The list of rows is still there to browse, and the pop-up opens on request.
    QAccessibleInterface* const popup = AccessibleOf(window, "popSize");
    ASSERT_EQ(popup->childCount(), 1);
    EXPECT_EQ(popup->child(0)->childCount(), window.popSize()->count());
    ASSERT_NE(popup->actionInterface(), nullptr);
    EXPECT_TRUE(popup->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

TEST(AccessibleNames, ButtonsAndTheCheckBoxStillReadTheirWords) {
    MainWindowHarness harness;
    const struct {
        const char* control;
        const char* name;
    } controls[] = {{"btnGenerate", "Generate New Maze"},
                    {"btnPrint", "Print Maze"},
                    {"btnSaveJPG", "Save as JPG"},
                    {"chkSolution", "Show Solution"}};
    for (const auto& control : controls) {
        SCOPED_TRACE(control.control);
        QAccessibleInterface* const accessible = AccessibleOf(harness.Window(), control.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), control.name);
    }
}

}  // namespace
