/*
 * Tests the custom maze size dialog. Cases cover its fixed size, colour, control rectangles, label
 * fonts and texts, focus policies and tab cycle, and which keys the size fields and buttons let
 * through. Others check what ShowModal, OK and Cancel leave in Cancelled(), CustomWidth() and
 * CustomHeight(). WinCustomSizeTest installs a recorder for message boxes and puts the previous
 * services back afterwards. RunModal drives the dialog from inside its modal loop and rejects it
 * after five seconds if the case leaves it open. Each side is accepted from 5 to 200, and any
 * fraction is cut off.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/win_custom_size.h"
#include "platform/desktop/desktop_services.h"
#include "platform/kit/custom_button.h"

namespace {

// Compared whole, so any refused size must show exactly this text and nothing else.
const QString kRangeMessage = "Please enter values between 5 and 200 for both width and height.";

// Records the message boxes shown; everything else is cancelled.
class RecordingServices : public platform::DesktopServices {
  public:
    // Keeps a reference to the fixture's list, so messages stay readable after the dialog is gone.
    // The list must outlive these services.
    explicit RecordingServices(QStringList& messages) : messages_(messages) {}

    // An empty name and a null printer stand for cancelled dialogs, and the viewer and URL
    // requests do nothing.
    QString ShowSaveFileDialog(const platform::FileType&, const QString&, QWidget*) override {
        return {};
    }
    void ShowMessageBox(const QString& text) override { messages_.append(text); }
    std::unique_ptr<QPrinter> OpenPrinterDialog(const platform::PrinterSetup&, QWidget*) override {
        return nullptr;
    }
    void OpenPdfInViewer(const QString&) override {}
    void GotoURL(const QUrl&) override {}

  private:
    QStringList& messages_;
};

class WinCustomSizeTest : public testing::Test {
  protected:
    void SetUp() override {
        // Installs the recorder for this case and keeps the previous services, which TearDown
        // restores.
        previous_ =
            platform::DesktopServices::Install(std::make_unique<RecordingServices>(messages));
    }
    void TearDown() override { platform::DesktopServices::Install(std::move(previous_)); }

    // Runs the dialog modally; `whileOpen` runs inside the modal loop and must
    // close the dialog. A dialog left open is closed after a while and fails.
    void RunModal(winCustomSize& dialog, qint64 width, qint64 height,
                  const std::function<void()>& whileOpen) {
        bool ran = false;
        // Queued with zero delay, so it runs once ShowModal's loop starts. The dialog as context
        // drops the call if the dialog is destroyed first.
        QTimer::singleShot(0, &dialog, [&] {
            ran = true;
            EXPECT_TRUE(dialog.isVisible());
            whileOpen();
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Rejecting the dialog ends the modal loop, so a case that forgets to close the dialog
        // fails instead of hanging.
        QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] {
            ADD_FAILURE() << "the dialog stayed open";
            dialog.reject();
        });
        watchdog.start(5000);
        // Blocks until the dialog closes, which the queued lambda or the watchdog must bring
        // about.
        dialog.ShowModal(width, height);
        // ran shows the lambda really ran inside the loop, and the dialog must be hidden once
        // ShowModal returns.
        EXPECT_TRUE(ran);
        EXPECT_FALSE(dialog.isVisible());
    }

    // Fills the fields as pasted text does, then presses OK.
    static void EnterAndPressOK(winCustomSize& dialog, const QString& width,
                                const QString& height) {
        // setText bypasses the key filtering tested further down, as pasted text does.
        dialog.txtWidth()->setText(width);
        dialog.txtHeight()->setText(height);
        QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
    }

    QStringList messages;

  private:
    std::unique_ptr<platform::DesktopServices> previous_;
};

TEST_F(WinCustomSizeTest, StartsCancelledWithFortyByForty) {
    // The state before any ShowModal is cancelled, at 40 × 40 in both the values and the fields.
    const winCustomSize dialog;
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(dialog.CustomWidth(), 40);
    EXPECT_EQ(dialog.CustomHeight(), 40);
    EXPECT_EQ(dialog.txtWidth()->text(), "40");
    EXPECT_EQ(dialog.txtHeight()->text(), "40");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(WinCustomSizeTest, IsAFixedSizePaleYellowDialogWithTitleAndCloseBoxOnly) {
    winCustomSize dialog;
    EXPECT_EQ(dialog.windowTitle(), "Vek Maze - Custom Maze Size");
    EXPECT_EQ(dialog.size(), QSize(452, 200));
    EXPECT_EQ(dialog.minimumSize(), QSize(452, 200));
    EXPECT_EQ(dialog.maximumSize(), QSize(452, 200));
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
    // A spot that no control covers.
    EXPECT_EQ(dialog.grab().toImage().pixelColor(440, 10), QColor(255, 255, 208));
}

TEST_F(WinCustomSizeTest, ControlsSitWhereTheyBelong) {
    const winCustomSize dialog;
    struct Case {
        const char* name;
        QRect geometry;
    };
    // Rectangles are x, y, width, height, and each must lie inside the dialog.
    const Case cases[] = {
        {"txtWidth", {130, 28, 80, 22}},   {"txtHeight", {130, 68, 80, 22}},
        {"lblInfo", {0, 102, 452, 40}},    {"btnOK", {282, 148, 70, 32}},
        {"btnCancel", {362, 148, 70, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QWidget* const control = dialog.findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.geometry);
        EXPECT_TRUE(dialog.rect().contains(control->geometry()));
    }
}

// The labels end 10 points before their fields; a system font too wide for
// 100 points widens them to the left instead of clipping the text.
TEST_F(WinCustomSizeTest, SizeLabelsEndBeforeTheirFieldsAndShowTheirWholeText) {
    const winCustomSize dialog;
    struct Case {
        const QLabel* label;
        int top;
    };
    for (const Case& c : {Case{dialog.lblWidth(), 30}, Case{dialog.lblHeight(), 70}}) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        const QRect geometry = c.label->geometry();
        // right() + 1 is the first pixel after the label, so each label ends at x 120, ten pixels
        // before the fields at x 130.
        EXPECT_EQ(geometry.right() + 1, 120);
        EXPECT_EQ(geometry.top(), c.top);
        EXPECT_EQ(geometry.height(), 20);
        // At least 100 wide, never past the dialog's left edge, and wide enough for its text in
        // its own font.
        EXPECT_GE(geometry.width(), 100);
        EXPECT_GE(geometry.left(), 0);
        EXPECT_LE(QFontMetrics(c.label->font()).horizontalAdvance(c.label->text()),
                  geometry.width());
    }
}

TEST_F(WinCustomSizeTest, LabelsAndNoteReadAndLookAsGiven) {
    const winCustomSize dialog;
    EXPECT_EQ(dialog.lblWidth()->text(), "Width (5-200):");
    EXPECT_EQ(dialog.lblHeight()->text(), "Height (5-200):");
    for (const QLabel* label : {dialog.lblWidth(), dialog.lblHeight()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 12);
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignRight));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    const QLabel* const note = dialog.lblInfo();
    EXPECT_EQ(note->text(),
              "Note: Larger mazes take more time to generate and may require more memory.");
    EXPECT_TRUE(note->font().bold());
    EXPECT_TRUE(note->font().italic());
    EXPECT_TRUE(note->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(note->wordWrap());
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(dialog.btnOK()->text(), "OK");
    EXPECT_EQ(dialog.btnCancel()->text(), "Cancel");
}

TEST_F(WinCustomSizeTest, FieldsTakeTheFocusEitherWayButtonsFromTheKeyboardOnly) {
    const winCustomSize dialog;
    // StrongFocus lets the fields take focus by Tab or click. TabFocus lets the buttons take it by
    // keyboard only, so a click on a button leaves the focus where it was.
    EXPECT_EQ(dialog.txtWidth()->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(dialog.txtHeight()->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(dialog.btnOK()->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(dialog.btnCancel()->focusPolicy(), Qt::TabFocus);
}

// The key and modifiers pressed again and again, and the names the focus reaches. The list's
// length sets how many presses are made.
struct TabCase {
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<QString> visited;  // where the focus goes, key by key, from the width field
};

void PrintTo(const TabCase& tab, std::ostream* os) {
    *os << tab.label;
}

class DialogTabOrder : public testing::TestWithParam<TabCase> {};

// The keyboard reaches both fields and both buttons and leaves each again,
// round and round; the fields it passes keep their text.
TEST_P(DialogTabOrder, GoesRoundWidthHeightOKCancel) {
    const TabCase& c = GetParam();
    winCustomSize dialog;
    dialog.show();
    dialog.activateWindow();
    // Key clicks move focus only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.txtWidth()->setFocus();

    std::vector<QString> visited;
    for (std::size_t i = 0; i < c.visited.size(); ++i) {
        // Each press goes to whichever widget holds the focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, c.visited);
    // The text is unchanged at "40", so passing through a field neither inserted a Tab nor
    // replaced its selected text.
    EXPECT_EQ(dialog.txtWidth()->text(), "40");
    EXPECT_EQ(dialog.txtHeight()->text(), "40");
    EXPECT_TRUE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogTabOrder,
    testing::Values(TabCase{"Tab",
                            Qt::Key_Tab,
                            Qt::NoModifier,
                            {"txtHeight", "btnOK", "btnCancel", "txtWidth", "txtHeight"}},
                    TabCase{"ShiftTab",
                            Qt::Key_Tab,
                            Qt::ShiftModifier,
                            {"btnCancel", "btnOK", "txtHeight", "txtWidth", "btnCancel"}},
                    // What X11 sends for Shift+Tab.
                    TabCase{"Backtab",
                            Qt::Key_Backtab,
                            Qt::ShiftModifier,
                            {"btnCancel", "btnOK", "txtHeight", "txtWidth", "btnCancel"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WinCustomSizeTest, SpaceOnAFocusedButtonPressesIt) {
    struct Case {
        const char* button;
        bool cancelled;
    };
    // Space on a focused OK accepts the dialog, while on Cancel it leaves the dialog cancelled.
    // Both presses close the dialog, which RunModal requires.
    for (const Case& c : {Case{"btnOK", false}, Case{"btnCancel", true}}) {
        SCOPED_TRACE(c.button);
        winCustomSize dialog;
        RunModal(dialog, 60, 25, [&] {
            dialog.findChild<QWidget*>(c.button)->setFocus();
            QTest::keyClick(dialog.findChild<QWidget*>(c.button), Qt::Key_Space);
        });
        EXPECT_EQ(dialog.Cancelled(), c.cancelled);
    }
}

// One key pressed in a field holding "40", with the cursor at the start or the end.
struct KeyCase {
    const char* label;
    Qt::Key key;
    bool cursorAtStart;
    const char* expected;  // the field's text after the key, starting from "40"
};

void PrintTo(const KeyCase& key, std::ostream* os) {
    *os << key.label;
}

class SizeFieldKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(SizeFieldKeys, LetOnlyDigitsBackspaceAndDeleteThrough) {
    const KeyCase& c = GetParam();
    winCustomSize dialog;
    dialog.show();
    for (QLineEdit* field : {dialog.txtWidth(), dialog.txtHeight()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setText("40");
        // Position 0 is before the "4" and position 2 is after the "0".
        field->setCursorPosition(c.cursorAtStart ? 0 : 2);
        QTest::keyClick(field, c.key);
        EXPECT_EQ(field->text(), c.expected);
        // No key in a field ends the dialog.
        EXPECT_TRUE(dialog.isVisible());
        // Cancelled() stays true because the dialog was only shown, never run through ShowModal
        // and OK.
        EXPECT_TRUE(dialog.Cancelled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SizeFieldKeys,
    testing::Values(
        KeyCase{"Digit0", Qt::Key_0, false, "400"}, KeyCase{"Digit7", Qt::Key_7, false, "407"},
        KeyCase{"Digit9", Qt::Key_9, true, "940"},
        KeyCase{"Backspace", Qt::Key_Backspace, false, "4"},
        KeyCase{"Delete", Qt::Key_Delete, true, "0"}, KeyCase{"LetterA", Qt::Key_A, false, "40"},
        KeyCase{"LetterE", Qt::Key_E, false, "40"}, KeyCase{"Minus", Qt::Key_Minus, true, "40"},
        KeyCase{"Plus", Qt::Key_Plus, true, "40"}, KeyCase{"Period", Qt::Key_Period, false, "40"},
        KeyCase{"Comma", Qt::Key_Comma, false, "40"}, KeyCase{"Space", Qt::Key_Space, false, "40"},
        KeyCase{"Tab", Qt::Key_Tab, false, "40"}, KeyCase{"Backtab", Qt::Key_Backtab, false, "40"},
        KeyCase{"Return", Qt::Key_Return, false, "40"},
        KeyCase{"Enter", Qt::Key_Enter, false, "40"},
        KeyCase{"Escape", Qt::Key_Escape, false, "40"}),
    [](const auto& info) { return std::string(info.param.label); });

// One key press: a key with modifiers, or the platform's binding of a
// standard shortcut.
struct Stroke {
    // standard left at UnknownKey means key and modifiers are pressed. Otherwise those two fields
    // are ignored.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
};

Stroke Shortcut(QKeySequence::StandardKey standard) {
    return {Qt::Key_unknown, Qt::NoModifier, standard};
}

// Presses a raw key directly. For a standard shortcut, it presses the first key of the platform's
// first binding.
void Press(QLineEdit* field, const Stroke& stroke) {
    if (stroke.standard == QKeySequence::UnknownKey) {
        QTest::keyClick(field, stroke.key, stroke.modifiers);
        return;
    }
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(stroke.standard);
    // Fails the case, rather than pressing nothing, where the platform has no binding for the
    // shortcut.
    ASSERT_FALSE(bindings.isEmpty()) << "no binding for " << stroke.standard;
    const QKeyCombination combination = bindings.first()[0];
    QTest::keyClick(field, combination.key(), combination.keyboardModifiers());
}

struct ChordCase {
    const char* label;
    std::vector<Stroke> strokes;
    const char* expected;  // the field's text afterwards, starting from "40"
};

void PrintTo(const ChordCase& chord, std::ostream* os) {
    *os << chord.label;
}

class SizeFieldChords : public testing::TestWithParam<ChordCase> {};

TEST_P(SizeFieldChords, TypeNothingButLetEditingShortcutsThrough) {
    const ChordCase& c = GetParam();
    winCustomSize dialog;
    dialog.show();
    for (QLineEdit* field : {dialog.txtWidth(), dialog.txtHeight()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setText("40");
        // With the cursor at the end, inserted digits append.
        field->setCursorPosition(2);
        for (const Stroke& stroke : c.strokes) Press(field, stroke);
        EXPECT_EQ(field->text(), c.expected);
    }
}

constexpr Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

INSTANTIATE_TEST_SUITE_P(
    Chords, SizeFieldChords,
    testing::Values(
        ChordCase{"CtrlAltMinus", {{Qt::Key_Minus, kCtrlAlt}}, "40"},
        ChordCase{"CtrlAltPeriod", {{Qt::Key_Period, kCtrlAlt}}, "40"},
        ChordCase{"CtrlAltLetter", {{Qt::Key_E, kCtrlAlt}}, "40"},
        ChordCase{"AltGrMinus", {{Qt::Key_Minus, Qt::GroupSwitchModifier}}, "40"},
        ChordCase{"AltGrLetter", {{Qt::Key_Q, Qt::GroupSwitchModifier}}, "40"},
        ChordCase{"ShiftLetter", {{Qt::Key_A, Qt::ShiftModifier}}, "40"},
        ChordCase{"CtrlAltDigit", {{Qt::Key_7, kCtrlAlt}}, "407"},
        ChordCase{"SelectAllThenDigit", {Shortcut(QKeySequence::SelectAll), {Qt::Key_7}}, "7"},
        ChordCase{"CutAll", {Shortcut(QKeySequence::SelectAll), Shortcut(QKeySequence::Cut)}, ""},
        ChordCase{"UndoTyping", {{Qt::Key_7}, Shortcut(QKeySequence::Undo)}, "40"},
        ChordCase{"RedoAfterUndo",
                  {{Qt::Key_7}, Shortcut(QKeySequence::Undo), Shortcut(QKeySequence::Redo)},
                  "407"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WinCustomSizeTest, ReturnAndEscapeOnAButtonDoNotCloseTheDialog) {
    winCustomSize dialog;
    dialog.show();
    // Each key goes to both buttons in turn. None of them may close or accept the dialog.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QTest::keyClick(dialog.btnOK(), key);
        QTest::keyClick(dialog.btnCancel(), key);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_TRUE(dialog.Cancelled());
}

TEST_F(WinCustomSizeTest, CommandKeyPasteStillReachesAField) {
    winCustomSize dialog;
    dialog.show();
    QGuiApplication::clipboard()->setText("125");
    // Skipped where the clipboard does not keep the text set, since then the paste proves nothing.
    if (QGuiApplication::clipboard()->text() != "125") GTEST_SKIP() << "no clipboard here";
    dialog.txtWidth()->clear();
    // Sent as a raw Ctrl+V chord rather than the platform's Paste binding.
    QTest::keyClick(dialog.txtWidth(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.txtWidth()->text(), "125");
}

TEST_F(WinCustomSizeTest, ShowModalFillsTheFieldsWithTheGivenSize) {
    winCustomSize dialog;
    RunModal(dialog, 60, 25, [&] {
        EXPECT_EQ(dialog.txtWidth()->text(), "60");
        EXPECT_EQ(dialog.txtHeight()->text(), "25");
        QTest::mouseClick(dialog.btnCancel(), Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.Cancelled());
}

TEST_F(WinCustomSizeTest, TypingStartsInTheWidthField) {
    winCustomSize dialog;
    RunModal(dialog, 60, 25, [&] {
        // ShowModal leaves the focus in the width field.
        EXPECT_EQ(dialog.focusWidget(), dialog.txtWidth());
        dialog.reject();
    });
}

TEST_F(WinCustomSizeTest, OKAcceptsSizesFromFiveToTwoHundred) {
    struct Case {
        const char* width;
        const char* height;
        qint64 expectedWidth;
        qint64 expectedHeight;
    };
    // "007" gives 7. "12.7" gives 12 and "199.99" gives 199, so fractions are cut off, not
    // rounded. "5.0" and "080" give 5 and 80.
    const Case cases[] = {
        {"5", "200", 5, 200},   {"200", "5", 200, 5},      {"007", "40", 7, 40},
        {"12.7", "40", 12, 40}, {"60", "199.99", 60, 199}, {"5.0", "080", 5, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        winCustomSize dialog;
        RunModal(dialog, 40, 40, [&] { EnterAndPressOK(dialog, c.width, c.height); });
        EXPECT_FALSE(dialog.Cancelled());
        EXPECT_EQ(dialog.CustomWidth(), c.expectedWidth);
        EXPECT_EQ(dialog.CustomHeight(), c.expectedHeight);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(WinCustomSizeTest, OKRefusesSizesOutsideTheRangeAndStaysOpen) {
    struct Case {
        const char* width;
        const char* height;
    };
    // Refused: 0, 4 and 201, an empty field on either side, "abc" and "-50". "4.9" and "200.5" are
    // refused too, and 200.5 has a whole part of 200, so the range is checked before the fraction
    // is dropped.
    const Case cases[] = {
        {"0", "40"},   {"4", "40"},   {"201", "40"},   {"", "40"},    {"40", ""},    {"60", "4"},
        {"60", "201"}, {"4.9", "60"}, {"200.5", "60"}, {"abc", "60"}, {"-50", "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.width << "' x '" << c.height << "'");
        // Cleared for each case, so each refusal must add exactly one message.
        messages.clear();
        winCustomSize dialog;
        RunModal(dialog, 40, 40, [&] {
            EnterAndPressOK(dialog, c.width, c.height);
            EXPECT_EQ(messages, QStringList{kRangeMessage});
            EXPECT_TRUE(dialog.isVisible());
            QTest::mouseClick(dialog.btnCancel(), Qt::LeftButton);
        });
        EXPECT_TRUE(dialog.Cancelled());
        EXPECT_EQ(dialog.CustomWidth(), 40);
        EXPECT_EQ(dialog.CustomHeight(), 40);
    }
}

TEST_F(WinCustomSizeTest, CorrectedSizeIsAcceptedAfterARefusal) {
    winCustomSize dialog;
    RunModal(dialog, 40, 40, [&] {
        // 300 is refused with one message and the dialog stays open. Pressing OK again with 150
        // then accepts, so a refusal leaves nothing that blocks a later OK.
        EnterAndPressOK(dialog, "300", "30");
        EXPECT_TRUE(dialog.isVisible());
        EnterAndPressOK(dialog, "150", "30");
    });
    EXPECT_EQ(messages, QStringList{kRangeMessage});
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_EQ(dialog.CustomWidth(), 150);
    EXPECT_EQ(dialog.CustomHeight(), 30);
}

TEST_F(WinCustomSizeTest, CancelAndTheCloseBoxLeaveTheDialogCancelled) {
    // The Cancel button and close(), the path the close box takes.
    const std::function<void(winCustomSize&)> endings[] = {
        [](winCustomSize& dialog) { QTest::mouseClick(dialog.btnCancel(), Qt::LeftButton); },
        [](winCustomSize& dialog) { dialog.close(); },
    };
    for (const auto& end : endings) {
        winCustomSize dialog;
        RunModal(dialog, 60, 25, [&] {
            // The edited text must not reach CustomWidth, which stays 40, the constructor's value.
            // ShowModal only fills the fields with 60 and 25, and only OK writes the size.
            dialog.txtWidth()->setText("100");
            end(dialog);
        });
        EXPECT_TRUE(dialog.Cancelled());
        EXPECT_EQ(dialog.CustomWidth(), 40);
        EXPECT_EQ(dialog.CustomHeight(), 40);
    }
}

TEST_F(WinCustomSizeTest, EachUseStartsFromTheSizeItIsGiven) {
    winCustomSize first;
    RunModal(first, 60, 25, [&] {
        EXPECT_EQ(first.txtWidth()->text(), "60");
        first.txtWidth()->setCursorPosition(2);
        // "60" with the cursor at the end: Backspace leaves "6" and 7 makes "67".
        QTest::keyClick(first.txtWidth(), Qt::Key_Backspace);
        QTest::keyClick(first.txtWidth(), Qt::Key_7);
        QTest::mouseClick(first.btnOK(), Qt::LeftButton);
    });
    EXPECT_EQ(first.CustomWidth(), 67);

    winCustomSize second;
    RunModal(second, 80, 30, [&] {
        EXPECT_EQ(second.txtWidth()->text(), "80");
        EXPECT_EQ(second.txtHeight()->text(), "30");
        QTest::mouseClick(second.btnCancel(), Qt::LeftButton);
    });
    // A dialog used again starts afresh as well, cancelled until OK.
    RunModal(first, 20, 20, [&] {
        EXPECT_EQ(first.txtWidth()->text(), "20");
        EXPECT_TRUE(first.Cancelled());
        QTest::mouseClick(first.btnCancel(), Qt::LeftButton);
    });
    EXPECT_TRUE(first.Cancelled());
}

}  // namespace
