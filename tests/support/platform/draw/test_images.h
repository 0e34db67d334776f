#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>

// A white picture of the given size in the format the program draws on.
QImage WhiteImage(int width, int height);

// The colours a maze is drawn in.
inline const QColor kMazeGround(255, 255, 255);
inline const QColor kMazeWall(0, 0, 0);
inline const QColor kSolutionDot(255, 0, 0);
inline const QColor kStartMarker(0, 255, 0);
inline const QColor kEndMarker(0, 0, 255);

// The opaque colour of one pixel.
QColor PixelColor(const QImage& image, int x, int y);

// The smallest rectangle that holds every pixel that is not white; a null
// rectangle on a white picture.
QRect InkBounds(const QImage& image);
// The same within one area of the picture.
QRect InkBounds(const QImage& image, const QRect& area);

// How many pixels have exactly this colour.
int CountPixels(const QImage& image, const QColor& color);

// The bytes the image encoder writes for the picture in that format.
QByteArray EncodedImage(const QImage& image, const char* format, int quality);
