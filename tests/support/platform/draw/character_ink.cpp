/*
 * Splits a line of text into the characters a reader sees, records where each character's advance
 * ends as a Graphics surface measures it, and then checks a rendered picture, advance by advance,
 * for dark and for colourful pixels. LayOutText comes first: InkOfCharacters scales its edges and
 * baseline, which are in surface units, by pixelsPerUnit to find each character's pixel box. A
 * character counts as inked or coloured when at least 3% of its box's area passes the test.
 */
#include "support/platform/draw/character_ink.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/draw/graphics.h"

namespace {

// Grapheme boundaries keep a letter with its combining marks, or a multi-part emoji, as one entry.
// Each entry runs from the previous boundary to the next one, so empty text yields no entries.
QStringList Characters(const QString& text) {
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() > 0) {
        characters.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return characters;
}

// Anything clearly darker than the white ground: black text, and the light
// colours of an emoji too.
bool IsInk(QRgb pixel) {
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 200;
}

// A pixel is colourful when its strongest and weakest channels differ by more than 80. Pure red
// (255, 0, 0) gives 255 and passes, while grey (120, 120, 120) gives 0 and fails.
bool IsColour(QRgb pixel) {
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low > 80;
}

// A glyph shows when at least this share of its advance box carries it.
constexpr double kShownShare = 0.03;

// Pixels are counted only where the box lies on the picture, but the needed count uses the whole
// box's area. For example, a 10 by 20 box needs 0.03 * 200 = 6 pixels.
CharacterInk InkWithin(const QImage& picture, const QRect& box) {
    const QRect inside = box & picture.rect();
    int ink = 0;
    int colour = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            ink += IsInk(pixel) ? 1 : 0;
            colour += IsColour(pixel) ? 1 : 0;
        }
    }
    const double needed = kShownShare * box.width() * box.height();
    return {QString(), ink >= needed, colour >= needed};
}

}  // namespace

LaidOutText LayOutText(const platform::Graphics& g, const QString& text, double x,
                       double baseline) {
    // Edges starts at x and adds x plus the width of the whole prefix so far, giving one more edge
    // than there are characters. Measuring prefixes rather than summing single widths keeps
    // spacing between neighbours: with "a" 6 wide and "ab" 13 wide at x=10, the edges are 10, 16,
    // 23.
    LaidOutText laidOut{Characters(text), {x}, baseline, g.FontSize()};
    QString prefix;
    for (const QString& character : laidOut.characters) {
        prefix += character;
        laidOut.edges.push_back(x + g.TextWidth(prefix));
    }
    return laidOut;
}

std::vector<CharacterInk> InkOfCharacters(const QImage& picture, const LaidOutText& text,
                                          double pixelsPerUnit) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // The rows run from one font size above the baseline to a third of it below: baseline 20, size
    // 12 and 2 pixels per unit give top 16 and bottom 48.
    const int top = qRound((text.baseline - text.fontSize) * pixelsPerUnit);
    const int bottom = qRound((text.baseline + text.fontSize / 3) * pixelsPerUnit);
    std::vector<CharacterInk> shown;
    for (qsizetype i = 0; i < text.characters.size(); ++i) {
        const int left = qRound(text.edges[i] * pixelsPerUnit);
        const int right = qRound(text.edges[i + 1] * pixelsPerUnit);
        // QRect corners are inclusive, so right and bottom step back by one to keep the next
        // character's first column and the row at bottom out of this box.
        CharacterInk ink = InkWithin(rgb, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
        ink.character = text.characters[i];
        shown.push_back(ink);
    }
    return shown;
}
