#include "platform/draw/colour_emoji.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

namespace {

constexpr char16_t kEmojiPresentation = 0xFE0F;
constexpr char32_t kFirstPictograph = 0x1F000;

char32_t CodePointAt(const QString& text, qsizetype at) {
    const QChar first = text[at];
    if (first.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(first, text[at + 1]);
    }
    return first.unicode();
}

qsizetype CodeUnits(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

// The number of UTF-16 units of the emoji starting at `at`, or 0 when none
// starts there: a pictograph, or any symbol asked for in its colour form,
// together with the presentation selector that follows it.
qsizetype EmojiLength(const QString& text, qsizetype at) {
    const char32_t symbol = CodePointAt(text, at);
    const qsizetype length = CodeUnits(symbol);
    const bool selected = at + length < text.size() && text[at + length] == kEmojiPresentation;
    if (selected) return length + 1;
    return symbol >= kFirstPictograph ? length : 0;
}

}  // namespace

void ShowEmojiInColour(QTextDocument& document) {
    const QString text = document.toPlainText();
    QTextCharFormat colour;
    colour.setFontFamilies(
        QStringList{QStringLiteral("Noto Color Emoji"), QStringLiteral("emoji")});
    QTextCursor cursor(&document);
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = EmojiLength(text, at);
        if (length == 0) {
            at += CodeUnits(CodePointAt(text, at));
            continue;
        }
        cursor.setPosition(static_cast<int>(at));
        cursor.setPosition(static_cast<int>(at + length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(colour);
        at += length;
    }
}

}  // namespace platform
