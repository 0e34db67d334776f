/*
 * Sets the platform to offscreen, using the screen file named by VEKMAZE_OFFSCREEN_SCREENS.
 */
#include "support/platform/offscreen_screen.h"

#include <QByteArray>
#include <QtGlobal>

void UseDesktopSizedOffscreenScreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VEKMAZE_OFFSCREEN_SCREENS);
}
