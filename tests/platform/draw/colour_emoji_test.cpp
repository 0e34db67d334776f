/*
 * Checks that ShowEmojiInColour gives the "Noto Color Emoji" family only to emoji characters in a
 * QTextDocument. Each case sets plain text, applies the function, then compares a per-position map
 * of fragments that carry that family against the case's expected ranges. It also checks that the
 * text itself is left unchanged.
 */
#include "platform/draw/colour_emoji.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <utility>
#include <vector>

namespace platform {

namespace {

// For every position of the document's text, whether it asks for the colour
// emoji font.
std::vector<bool> ColouredPositions(const QTextDocument& document) {
    // Indexed by UTF-16 position. Block separators belong to no fragment, so their positions stay
    // false. Each "\n" in a case is one such position.
    std::vector<bool> coloured(document.toPlainText().size(), false);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const bool colour =
                part.charFormat().fontFamilies().toStringList().contains("Noto Color Emoji");
            for (int at = part.position(); at < part.position() + part.length(); ++at) {
                coloured[at] = colour;
            }
        }
    }
    return coloured;
}

struct EmojiCase {
    const char* name;
    QString text;
    // A pictograph outside the BMP is a surrogate pair. So "x\U0001F310y" expects {1, 2}, and a
    // following U+FE0F selector widens the range to 3 units.
    std::vector<std::pair<int, int>> emoji;  // start and length in UTF-16 units
};

void PrintTo(const EmojiCase& emojiCase, std::ostream* out) {
    *out << emojiCase.name;
}

class ColourEmoji : public testing::TestWithParam<EmojiCase> {};

TEST_P(ColourEmoji, GivesTheColourFontToEmojiOnly) {
    const EmojiCase& c = GetParam();
    QTextDocument document;
    document.setPlainText(c.text);

    ShowEmojiInColour(document);

    // Positions outside every listed range are expected uncoloured. That is how text-style symbols
    // and lone selectors are checked.
    std::vector<bool> expected(c.text.size(), false);
    for (const auto& [start, length] : c.emoji) {
        for (int at = start; at < start + length; ++at) expected[at] = true;
    }
    EXPECT_EQ(ColouredPositions(document), expected);
    // Only character formats may change. Inserting or dropping characters would fail here even if
    // the colours matched.
    EXPECT_EQ(document.toPlainText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ColourEmoji,
    testing::Values(
        EmojiCase{"plain_text", QStringLiteral("Terms of Use"), {}},
        EmojiCase{"symbol_asked_for_in_colour", QStringLiteral("a\u26A0\uFE0Fb"), {{1, 2}}},
        EmojiCase{"symbol_without_the_selector_stays_text", QStringLiteral("\u2709 mail"), {}},
        EmojiCase{"pictograph", QStringLiteral("x\U0001F310y"), {{1, 2}}},
        EmojiCase{"pictograph_with_the_selector", QStringLiteral("\U0001F310\uFE0F."), {{0, 3}}},
        EmojiCase{"two_in_a_row", QStringLiteral("\U0001F4A1\U0001F4AC"), {{0, 4}}},
        EmojiCase{
            "on_several_lines", QStringLiteral("\U0001F4C4 a\n\n\u2709\uFE0F b"), {{0, 2}, {6, 2}}},
        EmojiCase{"a_lone_selector_is_no_emoji", QStringLiteral("\uFE0Fa"), {}},
        EmojiCase{"a_symbol_at_the_very_end", QStringLiteral("end \u2696\uFE0F"), {{4, 2}}}),
    [](const testing::TestParamInfo<EmojiCase>& info) { return info.param.name; });

}  // namespace

}  // namespace platform
