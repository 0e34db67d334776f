/*
 * Checks that EdgeAnchors, after Lock has recorded a control's distances from its layout rectangle
 * to the locked edges of its window, places that control again on each Apply for a new window
 * size. Apply rebuilds the geometry from the stored distances rather than from the control's
 * current geometry. Edges that are not locked keep the layout's position. Locking two opposite
 * edges stretches the control in that direction.
 */
#include "platform/kit/edge_anchors.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

namespace platform {

namespace {

using Edges = EdgeAnchors::Edges;
constexpr Edges kAll =
    EdgeAnchors::Left | EdgeAnchors::Top | EdgeAnchors::Right | EdgeAnchors::Bottom;

// A window laid out at 600 x 576 with one control in it.
struct AnchoredWindow {
    QWidget window;
    QWidget* control = nullptr;
    EdgeAnchors anchors;

    // The window gets its 600 x 576 size before Lock, so the distances are measured against it;
    // the control is a child of the window, which deletes it.
    AnchoredWindow(QRect layout, Edges edges) {
        window.resize(600, 576);
        control = new QWidget(&window);
        control->setGeometry(layout);
        anchors.Lock(*control, edges);
    }
};

// Gives the edges to lock, the control's layout in the 600 x 576 window, the size passed to Apply,
// and the geometry expected afterwards.
struct AnchorCase {
    const char* name;
    Edges edges;
    QRect layout;
    QSize window;
    QRect expected;
};

// Lets gtest show a failing case by its name rather than its bytes.
void PrintTo(const AnchorCase& anchorCase, std::ostream* out) {
    *out << anchorCase.name;
}

class EdgeAnchorsPlacement : public testing::TestWithParam<AnchorCase> {};

// In right_bottom_moves_with_the_corner the right gap is 600 - 505 - 84 = 11 and the bottom gap is
// 576 - 543 - 24 = 9, so at 900 x 700 the control lands at x = 900 - 11 - 84 = 805 and y = 700 - 9
// - 24 = 667.
TEST_P(EdgeAnchorsPlacement, KeepsTheDistancesToTheLockedEdges) {
    const AnchorCase& c = GetParam();
    AnchoredWindow fixture(c.layout, c.edges);
    fixture.anchors.Apply(c.window);
    EXPECT_EQ(fixture.control->geometry(), c.expected);
}

// The stretch cases also lock Bottom, so their controls move down as well. With a gap of 10 on
// each side, a 15-point window would leave 15 - 20 = -5, which comes out as 0. A control that only
// moves keeps its size and can get a negative x (64 - 11 - 84 = -31).
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeAnchorsPlacement,
    testing::Values(
        AnchorCase{"left_top_stays",
                   EdgeAnchors::Left | EdgeAnchors::Top,
                   {10, 20, 100, 30},
                   {900, 700},
                   {10, 20, 100, 30}},
        AnchorCase{"no_edges_stays", Edges(), {10, 20, 100, 30}, {900, 700}, {10, 20, 100, 30}},
        AnchorCase{"right_bottom_moves_with_the_corner",
                   EdgeAnchors::Right | EdgeAnchors::Bottom,
                   {505, 543, 84, 24},
                   {900, 700},
                   {805, 667, 84, 24}},
        AnchorCase{"right_bottom_follows_a_shrinking_corner",
                   EdgeAnchors::Right | EdgeAnchors::Bottom,
                   {505, 543, 84, 24},
                   {300, 200},
                   {205, 167, 84, 24}},
        AnchorCase{"right_top_moves_sideways_only",
                   EdgeAnchors::Right | EdgeAnchors::Top,
                   {505, 40, 84, 24},
                   {900, 700},
                   {805, 40, 84, 24}},
        AnchorCase{"left_bottom_moves_down_only",
                   EdgeAnchors::Left | EdgeAnchors::Bottom,
                   {20, 543, 84, 24},
                   {900, 700},
                   {20, 667, 84, 24}},
        AnchorCase{"left_right_stretches_the_width_only",
                   EdgeAnchors::Left | EdgeAnchors::Right | EdgeAnchors::Bottom,
                   {20, 550, 560, 20},
                   {900, 700},
                   {20, 674, 860, 20}},
        AnchorCase{"top_bottom_stretches_the_height_only",
                   EdgeAnchors::Left | EdgeAnchors::Top | EdgeAnchors::Bottom,
                   {20, 30, 100, 500},
                   {900, 700},
                   {20, 30, 100, 624}},
        AnchorCase{
            "all_four_grow_with_the_window", kAll, {0, 0, 600, 537}, {900, 700}, {0, 0, 900, 661}},
        AnchorCase{"all_four_shrink_with_the_window",
                   kAll,
                   {0, 0, 600, 537},
                   {300, 200},
                   {0, 0, 300, 161}},
        AnchorCase{"a_stretched_control_never_gets_a_negative_size",
                   kAll,
                   {10, 10, 580, 556},
                   {15, 15},
                   {10, 10, 0, 0}},
        AnchorCase{"a_moved_control_may_leave_a_tiny_window",
                   EdgeAnchors::Right | EdgeAnchors::Bottom,
                   {505, 543, 84, 24},
                   {64, 64},
                   {-31, 31, 84, 24}}),
    [](const testing::TestParamInfo<AnchorCase>& info) { return info.param.name; });

// Working from the previous geometry would start from 805; working from the layout gives 700 - 11
// - 84 = 605, and 600 x 576 gives back the layout exactly.
TEST(EdgeAnchors, PlacesFromTheLayoutNotFromThePreviousSize) {
    AnchoredWindow fixture({505, 543, 84, 24}, EdgeAnchors::Right | EdgeAnchors::Bottom);
    fixture.anchors.Apply({900, 700});
    fixture.anchors.Apply({700, 600});
    EXPECT_EQ(fixture.control->geometry(), QRect(605, 567, 84, 24));
    fixture.anchors.Apply({600, 576});
    EXPECT_EQ(fixture.control->geometry(), QRect(505, 543, 84, 24));
}

// One Apply places both locked controls: the text keeps its bottom gap of 39 (600 - 39 = 561), and
// the button keeps its gaps of 11 and 9.
TEST(EdgeAnchors, PlacesEveryLockedControl) {
    QWidget window;
    window.resize(600, 576);
    auto* text = new QWidget(&window);
    text->setGeometry(0, 0, 600, 537);
    auto* button = new QWidget(&window);
    button->setGeometry(505, 543, 84, 24);
    EdgeAnchors anchors;
    anchors.Lock(*text, kAll);
    anchors.Lock(*button, EdgeAnchors::Right | EdgeAnchors::Bottom);

    anchors.Apply({800, 600});

    EXPECT_EQ(text->geometry(), QRect(0, 0, 800, 561));
    EXPECT_EQ(button->geometry(), QRect(705, 567, 84, 24));
}

// The first control is deleted after Lock, and Apply must still place the second one.
TEST(EdgeAnchors, SkipsControlsThatAreGone) {
    QWidget window;
    window.resize(600, 576);
    auto gone = std::make_unique<QWidget>(&window);
    gone->setGeometry(505, 543, 84, 24);
    auto* kept = new QWidget(&window);
    kept->setGeometry(505, 543, 84, 24);
    EdgeAnchors anchors;
    anchors.Lock(*gone, EdgeAnchors::Right | EdgeAnchors::Bottom);
    anchors.Lock(*kept, EdgeAnchors::Right | EdgeAnchors::Bottom);
    gone.reset();

    anchors.Apply({700, 600});

    EXPECT_EQ(kept->geometry(), QRect(605, 567, 84, 24));
}

}  // namespace

}  // namespace platform
