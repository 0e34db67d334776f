#pragma once

#include <QStringList>

// The licence agreement, one entry per line, empty entries for blank lines.
QStringList LicenseAgreementLines();
