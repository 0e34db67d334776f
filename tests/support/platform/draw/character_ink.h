#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class Graphics;
}  // namespace platform

// A line of text as a surface lays it out, in the surface's units: the
// advance edges of its characters (one more than there are characters), its
// baseline and its font size.
struct LaidOutText {
    QStringList characters;
    std::vector<double> edges;
    double baseline = 0;
    double fontSize = 0;
};

// Measures the text in the surface's current font, its left end at x.
LaidOutText LayOutText(const platform::Graphics& g, const QString& text, double x, double baseline);

// What a picture of the text shows within one character's advance.
struct CharacterInk {
    QString character;
    bool inked = false;
    bool coloured = false;
};

// Looks at every character's advance, from a font size above the baseline
// to a third of it below, on a picture drawn at pixelsPerUnit pixels per
// unit of the surface that laid the text out.
std::vector<CharacterInk> InkOfCharacters(const QImage& picture, const LaidOutText& text,
                                          double pixelsPerUnit);
