#pragma once

#include <QApplication>
#include <QString>

// The application object: the framework's application with the program's
// version data, readable by any window through App::Current().
class App : public QApplication {
    Q_OBJECT

  public:
    App(int& argc, char** argv);

    // Sets the version data in the framework's order.
    void SetVersionData(int majorVersion, int minorVersion, int bugVersion, int nonReleaseVersion,
                        int stageCode, const QString& longVersion, const QString& shortVersion,
                        const QString& packageInfo);

    int MajorVersion() const { return majorVersion_; }
    int MinorVersion() const { return minorVersion_; }
    int BugVersion() const { return bugVersion_; }
    // The program never reads the rest; the About window shows the first three.
    int NonReleaseVersion() const { return nonReleaseVersion_; }
    int StageCode() const { return stageCode_; }
    QString LongVersion() const { return longVersion_; }
    QString ShortVersion() const { return shortVersion_; }
    QString PackageInfo() const { return packageInfo_; }

    // The running application object, or null when none is an App.
    static App* Current();

    // The exit status of a program ended by a failure that nothing caught.
    static constexpr int kUncaughtFailureExitCode = 1;

    // Delivers an event. A failure that no handler caught is reported to the
    // user, then ends the program: going on could leave a maze half made.
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the event loop until the application quits and returns its exit
    // code; returns at once when a failure ended the program before the loop.
    int Run();

  private:
    void EndAfterUncaughtFailure(const QString& message);

    bool endedByFailure_ = false;

    int majorVersion_ = 0;
    int minorVersion_ = 0;
    int bugVersion_ = 0;
    int nonReleaseVersion_ = 0;
    int stageCode_ = 0;
    QString longVersion_;
    QString shortVersion_;
    QString packageInfo_;
};
