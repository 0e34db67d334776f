#pragma once

#include <QUrl>

// The file URL of the user guide "User.html" in the executable's folder. The
// file is not checked: opening a missing one is left to the system.
QUrl UserGuideUrl();

// Hands the user guide's URL to the system's URL opener.
void OpenUserGuide();
