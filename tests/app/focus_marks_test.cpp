// A keyboard user sees which kit control Space will press: the focus mark
// stands out from what it covers under every colour scheme, judged from the
// rendered control focused and unfocused, pixel by pixel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "app/win_custom_size.h"
#include "app/win_main.h"
#include "app/win_title.h"
#include "platform/kit/custom_button.h"
#include "platform/kit/custom_check_box.h"
#include "platform/kit/text_contrast.h"
#include "support/app/main_window_harness.h"
#include "support/platform/kit/application_palette.h"

namespace {

struct Scheme {
    const char* name;
    // Nothing for Qt's own default palette, left as it is.
    std::optional<QPalette> palette;
};

void PrintTo(const Scheme& scheme, std::ostream* out) {
    *out << scheme.name;
}

const Scheme kSchemes[] = {
    {"DefaultLight", std::nullopt},
    {"AdwaitaLikeLight", AdwaitaLikePalette()},
    {"BreezeDark", BreezeDarkPalette()},
};

// A control on its open, active window. The holder keeps the window alive.
struct OpenControl {
    std::shared_ptr<void> holder;
    QWidget* control = nullptr;
};

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

template <typename Dialog>
OpenControl OnDialog(QWidget* (*pick)(const Dialog&)) {
    auto dialog = std::make_shared<Dialog>();
    ShowActive(*dialog);
    return {dialog, pick(*dialog)};
}

OpenControl CheckBoxOnMainWindow(bool ticked) {
    auto harness = std::make_shared<MainWindowHarness>();
    harness->Open();
    platform::DesktopCustomCheckBox* const box = harness->Window().chkSolution();
    box->SetValue(ticked);
    return {harness, box};
}

struct ControlCase {
    const char* name;
    std::function<OpenControl()> open;
};

void PrintTo(const ControlCase& control, std::ostream* out) {
    *out << control.name;
}

const ControlCase kControls[] = {
    {"CustomSizeOK",
     [] {
         return OnDialog<winCustomSize>(
             [](const winCustomSize& d) -> QWidget* { return d.btnOK(); });
     }},
    {"CustomSizeCancel",
     [] {
         return OnDialog<winCustomSize>(
             [](const winCustomSize& d) -> QWidget* { return d.btnCancel(); });
     }},
    {"TitleOK",
     [] { return OnDialog<winTitle>([](const winTitle& d) -> QWidget* { return d.btnOK(); }); }},
    {"TitleCancel",
     [] {
         return OnDialog<winTitle>([](const winTitle& d) -> QWidget* { return d.btnCancel(); });
     }},
    {"SolutionBoxClear", [] { return CheckBoxOnMainWindow(false); }},
    {"SolutionBoxTicked", [] { return CheckBoxOnMainWindow(true); }},
};

// Enough presses to go round any of the program's windows.
constexpr int kMostTabs = 12;

// Presses Tab in the control's window, as a keyboard user does, until the
// control holds the focus.
bool TabTo(QWidget& control) {
    for (int press = 0; press < kMostTabs && !control.hasFocus(); ++press) {
        QWidget* const focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : control.window(), Qt::Key_Tab);
    }
    return control.hasFocus();
}

bool TabAwayFrom(QWidget& control) {
    QTest::keyClick(&control, Qt::Key_Tab);
    return !control.hasFocus();
}

// The focus mark as it shows: the pixels that the focus changes and, among
// them, the commonest pair of colours (the mark's own colour, focused, over
// what it covers, unfocused), and the pixels that stand out by 3 : 1.
struct SeenMark {
    QRect changed;
    QRect standingOut;
    QColor mark;
    QColor covered;
    double contrast = 1.0;
};

std::string Describe(const QRect& area) {
    if (area.isEmpty()) return "nothing";
    return std::to_string(area.width()) + " x " + std::to_string(area.height()) + " at " +
           std::to_string(area.x()) + ", " + std::to_string(area.y());
}

SeenMark SeeFocusMark(const QImage& focused, const QImage& unfocused) {
    SeenMark seen;
    std::map<std::pair<QRgb, QRgb>, int> pairs;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QRgb on = focused.pixel(x, y);
            const QRgb off = unfocused.pixel(x, y);
            if (on == off) continue;
            seen.changed |= QRect(x, y, 1, 1);
            ++pairs[{on, off}];
            if (platform::ContrastRatio(QColor(on), QColor(off)) >= platform::kNonTextContrast) {
                seen.standingOut |= QRect(x, y, 1, 1);
            }
        }
    }
    if (pairs.empty()) return seen;
    const auto commonest = std::max_element(pairs.begin(), pairs.end(),
                                            [](auto& a, auto& b) { return a.second < b.second; });
    seen.mark = QColor(commonest->first.first);
    seen.covered = QColor(commonest->first.second);
    seen.contrast = platform::ContrastRatio(seen.mark, seen.covered);
    return seen;
}

// The control as it shows before it takes the focus, while it holds it and
// once it has left again, the focus moved by Tab as a keyboard user moves it.
struct FocusPictures {
    QImage unfocused;
    QImage focused;
    QImage left;
};

void TabOnAndOff(QWidget& control, FocusPictures& pictures) {
    if (control.hasFocus()) {
        ASSERT_TRUE(TabAwayFrom(control));
    }
    pictures.unfocused = control.grab().toImage();
    ASSERT_TRUE(TabTo(control));
    pictures.focused = control.grab().toImage();
    ASSERT_TRUE(TabAwayFrom(control));
    pictures.left = control.grab().toImage();
}

class FocusMarkTest : public testing::TestWithParam<std::tuple<ControlCase, Scheme>> {
  protected:
    void SetUp() override {
        const Scheme& scheme = std::get<1>(GetParam());
        if (scheme.palette) palette_.emplace(*scheme.palette);
    }

  private:
    std::optional<ScopedApplicationPalette> palette_;
};

TEST_P(FocusMarkTest, StandsOutFromWhatItCoversAndLeavesNothingBehind) {
    const OpenControl open = std::get<0>(GetParam()).open();
    ASSERT_NE(open.control, nullptr);
    FocusPictures pictures;
    ASSERT_NO_FATAL_FAILURE(TabOnAndOff(*open.control, pictures));

    const SeenMark seen = SeeFocusMark(pictures.focused, pictures.unfocused);
    ASSERT_FALSE(seen.changed.isEmpty()) << "the focus shows nothing";
    EXPECT_GE(seen.contrast, platform::kNonTextContrast)
        << "mark " << seen.mark.name().toStdString() << " over "
        << seen.covered.name().toStdString();
    // The whole mark stands out, not just a part of it.
    EXPECT_EQ(Describe(seen.standingOut), Describe(seen.changed));
    EXPECT_EQ(pictures.left, pictures.unfocused) << "the mark stays once the focus has left";
}

INSTANTIATE_TEST_SUITE_P(ControlsAndSchemes, FocusMarkTest,
                         testing::Combine(testing::ValuesIn(kControls),
                                          testing::ValuesIn(kSchemes)),
                         [](const testing::TestParamInfo<std::tuple<ControlCase, Scheme>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// A scheme whose focus colour stands out from every kit face, as a
// high-contrast scheme's yellow does.
QPalette YellowFocusPalette() {
    QPalette palette;
    palette.setColor(QPalette::Highlight, Qt::yellow);
    return palette;
}

class SchemeFocusColourTest : public testing::TestWithParam<ControlCase> {
  protected:
    ScopedApplicationPalette palette_{YellowFocusPalette()};
};

TEST_P(SchemeFocusColourTest, IsKeptWhereItStandsOut) {
    const OpenControl open = GetParam().open();
    ASSERT_NE(open.control, nullptr);
    FocusPictures pictures;
    ASSERT_NO_FATAL_FAILURE(TabOnAndOff(*open.control, pictures));

    EXPECT_EQ(SeeFocusMark(pictures.focused, pictures.unfocused).mark, QColor(Qt::yellow));
}

INSTANTIATE_TEST_SUITE_P(Controls, SchemeFocusColourTest, testing::ValuesIn(kControls),
                         [](const testing::TestParamInfo<ControlCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
