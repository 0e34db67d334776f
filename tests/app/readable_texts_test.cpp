// Every text of every window reads under the desktop's colour scheme, light
// or dark, judged from the rendered pixels: the ink against what lies behind.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/win_about.h"
#include "app/win_custom_size.h"
#include "app/win_license.h"
#include "app/win_main.h"
#include "app/win_title.h"
#include "platform/kit/clickable_label.h"
#include "platform/kit/custom_button.h"
#include "platform/kit/custom_check_box.h"
#include "platform/kit/text_contrast.h"
#include "platform/kit/window_look.h"
#include "support/app/main_window_harness.h"
#include "support/platform/kit/application_palette.h"
#include "support/platform/kit/seen_text.h"
#include "support/platform/top_level_windows.h"

namespace {

struct Scheme {
    const char* name;
    // Nothing for Qt's own default palette, left as it is.
    std::optional<QPalette> palette;
};

// The order matters: LightSchemeLookTest takes kSchemes[0] and kSchemes[1] by index as its light
// schemes, so the dark scheme must stay third.
const Scheme kSchemes[] = {
    {"DefaultLight", std::nullopt},
    {"AdwaitaLikeLight", AdwaitaLikePalette()},
    {"BreezeDark", BreezeDarkPalette()},
};

// One text of a rendered window, and the least contrast it must show.
struct Text {
    std::string name;
    // In the coordinates of the rendered picture, which AreaIn gives by mapping a control's
    // rectangle into the grabbed window.
    QRect area;
    // Cases whose colours the design fixes, not the scheme, lower this after building the Text.
    double minimum = platform::kReadableContrast;
};

// One grabbed picture and the texts to check in it; a window case may give several, as Menus gives
// one per menu.
struct Rendered {
    QImage picture;
    std::vector<Text> texts;
};

// Named after the label's object name, with the label's whole rectangle mapped into the window.
Text LabelText(const QWidget& window, const QLabel& label) {
    return {label.objectName().toStdString(), AreaIn(window, label)};
}

// Narrows the area to where CentredCaptionArea puts the caption inside the control, then maps it
// into the window, so the control's frame is not what is measured.
Text CaptionText(const QWidget& window, const QWidget& control, const QString& caption) {
    return {control.objectName().toStdString() + " caption",
            AreaIn(window, control, CentredCaptionArea(control, caption))};
}

// The field's inside, clear of its frame.
Text FieldText(const QWidget& window, const QWidget& field) {
    // Three pixels off each side: a 100x24 field gives a 94x18 area starting at (3, 3) in the
    // field.
    return {field.objectName().toStdString(),
            AreaIn(window, field, field.rect().adjusted(3, 3, -3, -3))};
}

Text CheckBoxCaption(const QWidget& window, const platform::DesktopCustomCheckBox& box) {
    // The caption runs from one pixel right of the indicator to the box's right edge, at full
    // height: an indicator ending at x 15 in a box 120 wide gives left 16 and width 104.
    const int left = box.IndicatorRect().right() + 1;
    return {"chkSolution caption",
            AreaIn(window, box, QRect(left, 0, box.width() - left, box.height()))};
}

Text PopupText(const QWidget& window, const QComboBox& popup) {
    // The option is filled from the popup, with its current text, so the style computes the edit
    // field as it does when drawing it; the field excludes the arrow button.
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.currentText = popup.currentText();
    const QRect field = popup.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &popup);
    return {popup.objectName().toStdString(), AreaIn(window, popup, field)};
}

std::vector<Text> MenuTitles(const QWidget& window, const QMenuBar& bar) {
    std::vector<Text> texts;
    for (QAction* item : bar.actions()) {
        // A hidden action draws no title, so it has nothing to measure.
        if (!item->isVisible()) continue;
        texts.push_back(
            {"menu " + item->text().toStdString(), AreaIn(window, bar, bar.actionGeometry(item))});
    }
    return texts;
}

// The harness is opened before the texts are gathered and the window is grabbed, so the areas
// match the laid-out window in the single picture returned.
std::vector<Rendered> MainWindow() {
    MainWindowHarness harness;
    harness.Open();
    winMain& window = harness.Window();
    std::vector<Text> texts = {
        LabelText(window, *window.lblSize()),      LabelText(window, *window.lblDifficulty()),
        LabelText(window, *window.lblStatus()),    PopupText(window, *window.popSize()),
        PopupText(window, *window.popAlgorithm()), CheckBoxCaption(window, *window.chkSolution()),
    };
    for (const Text& title : MenuTitles(window, *window.menuBar())) texts.push_back(title);
    return {{harness.Window().grab().toImage(), texts}};
}

// The menus are grabbed as widgets without being popped up, one picture per visible top-level item
// that has a menu.
std::vector<Rendered> Menus() {
    MainWindowHarness harness;
    std::vector<Rendered> rendered;
    for (QAction* top : harness.Window().menuBar()->actions()) {
        QMenu* const menu = top->menu();
        if (!top->isVisible() || menu == nullptr) continue;
        // Lays the menu out so actionGeometry and the grab both have its real size.
        menu->adjustSize();
        std::vector<Text> texts;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible()) continue;
            // Clear of the frame drawn around the menu, over its rows' edges.
            texts.push_back(
                {item->text().toStdString(), menu->actionGeometry(item).adjusted(1, 1, -1, -1)});
        }
        rendered.push_back({menu->grab().toImage(), texts});
    }
    return rendered;
}

// The open list of rows. The current row is drawn in the scheme's own
// selection colours, which are the platform's business.
Rendered OpenPopupList(QComboBox& popup) {
    // The list is shown in a top-level window of its own; that window is grabbed, and each row's
    // area is mapped from the list's viewport into it.
    popup.showPopup();
    QAbstractItemView& list = *popup.view();
    QWidget& shown = *list.window();
    std::vector<Text> texts;
    for (int row = 0; row < popup.count(); ++row) {
        if (row == popup.currentIndex()) continue;
        const QRect area = list.visualRect(popup.model()->index(row, 0));
        texts.push_back({popup.itemText(row).toStdString(), AreaIn(shown, *list.viewport(), area)});
    }
    Rendered rendered{shown.grab().toImage(), texts};
    // The list is hidden only after the grab, so the next popup opens from its closed state.
    popup.hidePopup();
    return rendered;
}

std::vector<Rendered> PopupLists() {
    MainWindowHarness harness;
    harness.Open();
    // Two pictures, one for each popup's open list.
    return {OpenPopupList(*harness.Window().popSize()),
            OpenPopupList(*harness.Window().popAlgorithm())};
}

std::vector<Rendered> CustomSizeDialog() {
    winCustomSize dialog;
    // Built apart from the other texts so its minimum can be lowered before it joins them.
    Text note = LabelText(dialog, *dialog.lblInfo());
    // The note's red on the dialog's pale yellow is the design's own, the
    // same under every scheme: about 3.9 : 1, which no scheme can change.
    note.minimum = 3.5;
    return {{dialog.grab().toImage(),
             {LabelText(dialog, *dialog.lblWidth()), FieldText(dialog, *dialog.txtWidth()),
              LabelText(dialog, *dialog.lblHeight()), FieldText(dialog, *dialog.txtHeight()), note,
              CaptionText(dialog, *dialog.btnOK(), dialog.btnOK()->text()),
              CaptionText(dialog, *dialog.btnCancel(), dialog.btnCancel()->text())}}};
}

std::vector<Rendered> TitleDialog() {
    winTitle dialog;
    // Gives the field text to measure; an empty field shows no ink.
    dialog.txtTitle()->setText("Vek Maze - 40x40 (Recursive Backtracking)");
    return {{dialog.grab().toImage(),
             {LabelText(dialog, *dialog.lblWidth()), FieldText(dialog, *dialog.txtTitle()),
              CaptionText(dialog, *dialog.btnOK(), dialog.btnOK()->text()),
              CaptionText(dialog, *dialog.btnCancel(), dialog.btnCancel()->text())}}};
}

std::vector<Rendered> AboutWindow() {
    // The About window is a single shared instance; the fixture's TearDown closes it so the next
    // test makes it afresh under its own scheme.
    winAbout& about = winAbout::Instance();
    return {
        {about.grab().toImage(),
         {LabelText(about, *about.lblProgramName()), LabelText(about, *about.lblVersionNumber()),
          LabelText(about, *about.lblCopywrite()), LabelText(about, *about.lblLink()),
          CaptionText(about, *about.btnLicense(), about.btnLicense()->text()),
          CaptionText(about, *about.Button1(), about.Button1()->text())}}};
}

std::vector<Rendered> LicenceWindow() {
    winLicense& licence = winLicense::Instance();
    // The licence text is measured on the text edit's viewport, inset 2 pixels each side.
    const QWidget& page = *licence.txtLicense()->viewport();
    Rendered rendered{licence.grab().toImage(),
                      {{"txtLicense", AreaIn(licence, page, page.rect().adjusted(2, 2, -2, -2))},
                       CaptionText(licence, *licence.btnOK(), licence.btnOK()->text())}};
    // The picture is already taken, so closing the window here does not change what is checked.
    CloseAll<winLicense>();
    return {rendered};
}

// A named way to render one window's pictures; the name gives the test names and PrintTo output.
struct WindowCase {
    const char* name;
    std::function<std::vector<Rendered>()> render;
};

// Lets gtest print a parameter by its name rather than its bytes.
void PrintTo(const WindowCase& window, std::ostream* out) {
    *out << window.name;
}

void PrintTo(const Scheme& scheme, std::ostream* out) {
    *out << scheme.name;
}

const WindowCase kWindows[] = {
    {"MainWindow", MainWindow},       {"Menus", Menus},
    {"PopupLists", PopupLists},       {"CustomSizeDialog", CustomSizeDialog},
    {"TitleDialog", TitleDialog},     {"AboutWindow", AboutWindow},
    {"LicenceWindow", LicenceWindow},
};

// Each window case runs under each scheme: 7 cases by 3 schemes give 21 tests.
class ReadableTextsTest : public testing::TestWithParam<std::tuple<WindowCase, Scheme>> {
  protected:
    void SetUp() override {
        const Scheme& scheme = std::get<1>(GetParam());
        // DefaultLight has no palette, so nothing is applied; otherwise the palette is held in
        // palette_ for as long as the fixture lives.
        if (scheme.palette) palette_.emplace(*scheme.palette);
    }
    void TearDown() override {
        // Both shared windows are closed so no test sees one built under an earlier scheme.
        CloseAll<winAbout>();
        CloseAll<winLicense>();
    }

  private:
    std::optional<ScopedApplicationPalette> palette_;
};

TEST_P(ReadableTextsTest, EveryTextStandsOutFromWhatLiesBehindIt) {
    const std::vector<Rendered> pictures = std::get<0>(GetParam()).render();
    // Both asserts keep a case that renders nothing, or gathers no texts, from passing with no
    // check made.
    ASSERT_FALSE(pictures.empty());
    for (const Rendered& rendered : pictures) {
        ASSERT_FALSE(rendered.texts.empty());
        for (const Text& text : rendered.texts) {
            const SeenText seen = SeeText(rendered.picture, text.area);
            // On failure the message names the text and the ink and background colours SeeText
            // found in it.
            EXPECT_GE(seen.contrast, text.minimum)
                << text.name << ": ink " << seen.ink.name().toStdString() << " on "
                << seen.background.name().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowsAndSchemes, ReadableTextsTest,
                         testing::Combine(testing::ValuesIn(kWindows), testing::ValuesIn(kSchemes)),
                         [](const testing::TestParamInfo<std::tuple<WindowCase, Scheme>>& info) {
                             // Test names such as MainWindow_BreezeDark.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// --- What the mends leave and what they change -----------------------------

// Pixels of the window, outside its controls, that are not of the colour.
int PixelsOutsideControlsNotOf(const QImage& picture, const QWidget& window, const QColor& color) {
    QRegion outside(window.rect());
    // Only direct children are cut out: their rectangles already cover whatever lies inside them.
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        outside -= control->geometry();
    }
    int differing = 0;
    // Iterating a QRegion yields rectangles that do not overlap, so no pixel is counted twice.
    for (const QRect& area : outside) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (picture.pixelColor(x, y) != color) ++differing;
            }
        }
    }
    return differing;
}

class LightSchemeLookTest : public testing::TestWithParam<Scheme> {
  protected:
    void SetUp() override {
        // As in ReadableTextsTest, Qt's default palette is left as it is when the scheme has none.
        if (GetParam().palette) palette_.emplace(*GetParam().palette);
    }
    void TearDown() override { CloseAll<winAbout>(); }

  private:
    std::optional<ScopedApplicationPalette> palette_;
};

// Drawn exactly as a box whose own text colour is the scheme's.
TEST_P(LightSchemeLookTest, TheCheckBoxCaptionKeepsTheSchemesTextColour) {
    MainWindowHarness harness;
    harness.Open();
    platform::DesktopCustomCheckBox& box = *harness.Window().chkSolution();
    platform::CustomCheckBoxStyle ownColour = platform::CustomCheckBoxStyle::MainWindow();
    ownColour.HasTextColor = true;
    ownColour.TextColor = QApplication::palette().color(QPalette::WindowText);
    // A second box with the same text, parent and MainWindow style, but with an explicit text
    // colour equal to the palette's WindowText, placed at the same geometry; pixel-equal grabs
    // show the real box draws its caption in the scheme's colour.
    platform::DesktopCustomCheckBox reference(box.text(), ownColour, box.parentWidget());
    reference.setGeometry(box.geometry());

    EXPECT_EQ(box.grab().toImage(), reference.grab().toImage());
}

TEST_P(LightSchemeLookTest, TheAboutWindowShowsTheSchemesBackground) {
    winAbout& about = winAbout::Instance();
    const QColor background = QApplication::palette().color(QPalette::Window);

    // Under a light scheme, every pixel of the About window outside its controls must be the
    // palette's Window colour.
    EXPECT_EQ(PixelsOutsideControlsNotOf(about.grab().toImage(), about, background), 0);
}

INSTANTIATE_TEST_SUITE_P(LightSchemes, LightSchemeLookTest,
                         testing::Values(kSchemes[0], kSchemes[1]),
                         [](const testing::TestParamInfo<Scheme>& info) {
                             return std::string(info.param.name);
                         });

class DarkSchemeLookTest : public testing::Test {
  protected:
    void TearDown() override { CloseAll<winAbout>(); }

    // Every test of this fixture runs under the dark palette, applied as the fixture is built.
    ScopedApplicationPalette palette_{BreezeDarkPalette()};
};

TEST_F(DarkSchemeLookTest, TheCheckBoxCaptionTurnsBlackOnThePaleYellow) {
    MainWindowHarness harness;
    harness.Open();
    winMain& window = harness.Window();

    const SeenText caption =
        SeeText(window.grab().toImage(), CheckBoxCaption(window, *window.chkSolution()).area);
    // Under the dark scheme the caption keeps the pale yellow behind it and is drawn in black.
    EXPECT_EQ(caption.background, platform::kPaleYellowBackground);
    EXPECT_EQ(caption.ink, QColor(Qt::black));
}

TEST_F(DarkSchemeLookTest, TheAboutWindowKeepsItsWhiteBehindItsBlackAndBlueLabels) {
    winAbout& about = winAbout::Instance();
    const QImage picture = about.grab().toImage();

    // Under the dark scheme the About window keeps white outside its controls, its program name in
    // black and its link in pure blue.
    EXPECT_EQ(PixelsOutsideControlsNotOf(picture, about, Qt::white), 0);
    EXPECT_EQ(SeeText(picture, AreaIn(about, *about.lblProgramName())).ink, QColor(Qt::black));
    EXPECT_EQ(SeeText(picture, AreaIn(about, *about.lblLink())).ink, QColor(0, 0, 255));
}

}  // namespace
