// What the program tells Qt's accessibility of its fields and pop-ups: a field
// is named by the words of the label beside it, a pop-up by its chosen row,
// and each is labelled by its label. What reaches a screen reader over the
// bus is tested on the real program in tests/smoke.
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
    // The words of the label that it is labelled by.
    const char* label;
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
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), expected.label);
}

TEST(AccessibleNames, TheCustomSizeFieldsAreNamedByTheirLabels) {
    winCustomSize dialog;
    for (const ReadControl& control : {ReadControl{"txtWidth", QAccessible::EditableText,
                                                   "Width (5-200):", "Width (5-200):", "40"},
                                       ReadControl{"txtHeight", QAccessible::EditableText,
                                                   "Height (5-200):", "Height (5-200):", "40"}}) {
        ExpectReadAs(dialog, control);
    }
}

TEST(AccessibleNames, TheTitleFieldIsNamedByItsLabel) {
    winTitle dialog;
    ExpectReadAs(dialog, {"txtTitle", QAccessible::EditableText, "Title", "Title", nullptr});
}

TEST(AccessibleNames, ThePopUpsReadTheirChosenRowAndAreLabelledByTheirLabels) {
    MainWindowHarness harness;
    winMain& window = harness.Window();
    for (const ReadControl& control :
         {ReadControl{"popSize", QAccessible::ComboBox, "Medium (40x40)",
                      "Maze Size:", "Medium (40x40)"},
          ReadControl{"popAlgorithm", QAccessible::ComboBox, "Recursive Backtracking",
                      "Algorithm:", "Recursive Backtracking"}}) {
        ExpectReadAs(window, control);
    }
    // A new row is read at once.
    window.popAlgorithm()->setCurrentIndex(2);
    EXPECT_EQ(AccessibleOf(window, "popAlgorithm")->text(QAccessible::Name),
              window.popAlgorithm()->currentText());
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
