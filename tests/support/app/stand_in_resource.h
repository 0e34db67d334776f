#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The program's own compiled-in resources, taken out of Qt's resource system
// and put back. Registering them again puts them behind any registered since.
void UnregisterProgramResources();
void RegisterProgramResources();

// Puts content of the test's own in place of one of the program's resources
// for as long as it lives. Qt's rcc packs the content under the resource's
// name, and the pack is registered ahead of the program's resources, so a
// lookup of that name finds the stand-in first.
class StandInResource {
  public:
    StandInResource(const QString& name, const QByteArray& content);
    ~StandInResource();
    StandInResource(const StandInResource&) = delete;
    StandInResource& operator=(const StandInResource&) = delete;

    // Whether the pack was made and registered.
    bool IsActive() const { return registered_; }

  private:
    bool Pack(const QString& name, const QByteArray& content) const;

    QTemporaryDir folder_;
    QString packPath_;
    bool registered_ = false;
};
