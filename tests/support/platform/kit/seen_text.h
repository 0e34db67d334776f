#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

// A text as it shows in a rendered picture: the colour behind it, the
// commonest along the edge of an area that holds the text with room to
// spare, and its ink, the colour in the area that stands out most from it.
struct SeenText {
    QColor background;
    QColor ink;
    double contrast = 1.0;
};

SeenText SeeText(const QImage& picture, const QRect& area);

// Where a widget lies in the picture of one of its ancestors.
QRect AreaIn(const QWidget& ancestor, const QWidget& widget, const QRect& area);
QRect AreaIn(const QWidget& ancestor, const QWidget& widget);

// Where a caption drawn centred on the widget in its own font lies, with a
// pixel to spare around it, kept clear of the widget's frame.
QRect CentredCaptionArea(const QWidget& widget, const QString& caption);
