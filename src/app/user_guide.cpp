/*
 * Builds the user guide's file URL from the executable's folder and hands it to the desktop
 * services' URL opener.
 */
#include "app/user_guide.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/desktop/desktop_services.h"

QUrl UserGuideUrl() {
    const QDir folder(QCoreApplication::applicationDirPath());
    return QUrl::fromLocalFile(folder.filePath(QStringLiteral("User.html")));
}

void OpenUserGuide() {
    platform::DesktopServices::Current().GotoURL(UserGuideUrl());
}
