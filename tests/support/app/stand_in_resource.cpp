/*
 * Builds a binary resource pack in a temporary folder from the test's bytes and registers it so
 * that it wins lookups of one resource name over the program's own. The constructor writes the
 * content and a resource list, runs rcc, then takes the program's resources out, registers the
 * pack and puts them back. The destructor unregisters the pack. If any step fails, nothing is
 * registered and IsActive reports false.
 */
#include "support/app/stand_in_resource.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>

// Qt's resource macros declare the registration functions where they stand,
// so these two stay outside any namespace.
void UnregisterProgramResources() {
    Q_CLEANUP_RESOURCE(resources);
}

void RegisterProgramResources() {
    Q_INIT_RESOURCE(resources);
}

namespace {

bool WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace

StandInResource::StandInResource(const QString& name, const QByteArray& content)
    : packPath_(folder_.filePath(QStringLiteral("stand_in.rcc"))) {
    // A bad folder or a failed pack leaves the program's resources untouched and registered_
    // false.
    if (!folder_.isValid() || !Pack(name, content)) return;
    // Qt finds a resource in the first registered pack that holds it.
    UnregisterProgramResources();
    registered_ = QResource::registerResource(packPath_);
    RegisterProgramResources();
}

StandInResource::~StandInResource() {
    if (registered_) QResource::unregisterResource(packPath_);
}

bool StandInResource::Pack(const QString& name, const QByteArray& content) const {
    const QString list = folder_.filePath(QStringLiteral("stand_in.qrc"));
    const QByteArray entries = "<RCC><qresource prefix=\"/\"><file alias=\"" + name.toUtf8() +
                               "\">content</file></qresource></RCC>\n";
    if (!WriteFile(folder_.filePath(QStringLiteral("content")), content)) return false;
    if (!WriteFile(list, entries)) return false;
    QProcess rcc;
    rcc.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc"),
              {QStringLiteral("--binary"), list, QStringLiteral("-o"), packPath_});
    // If rcc fails to start, waitForFinished also returns false. rcc gets 30 seconds, and only a
    // normal exit with code 0 counts as a pack.
    return rcc.waitForFinished(30000) && rcc.exitStatus() == QProcess::NormalExit &&
           rcc.exitCode() == 0;
}
