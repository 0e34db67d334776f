#pragma once

#include <QImage>

// The donation picture of the About window: loaded from the application's
// resources on first use and kept for the whole process. Returns a null image
// while the resource yields no picture; every such call tries again.
QImage DonatePayPal();
