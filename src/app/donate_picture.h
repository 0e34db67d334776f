#pragma once

#include <QImage>
#include <QString>

// The donation picture of the About window: loaded from the application's
// resources on first use and kept for the whole process. Returns a null image
// while the resource yields no picture; every such call tries again.
QImage DonatePayPal();

// Points the cache at another resource and empties it; returns the name it
// used before. Lets tests stand in a missing or odd-sized picture.
QString ReplaceDonatePictureResource(const QString& resourceName);
