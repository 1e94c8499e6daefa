#pragma once
// The application: start-up in a fixed order (locale, settings with the
// recent-file list, configuration and game tables, character flags, main
// window, command line) and the configuration written back at exit.

#include <memory>

#include <QString>
#include <QStringList>

class CMainFrame;
class CRecentFileList;
class QSettings;

class CPlotwrightApp
{
public:
    static constexpr int RECENT_FILE_COUNT = 5;

    // settingsFile: an INI file for the settings instead of the user's
    // "Quillmark" settings (tests).
    explicit CPlotwrightApp(const QString &settingsFile = {});
    ~CPlotwrightApp();

    // Sets the C and C++ locales to the user's. Runs before the toolkit starts.
    bool InitUserLocale();
    // args: the command line without the program name. False ends the program.
    bool InitInstance(const QStringList &args);
    // Writes the configuration back.
    void ExitInstance();

    CMainFrame *MainFrame() const { return m_frame.get(); }
    CRecentFileList *RecentFiles() const { return m_recent.get(); }
    // Files named on the command line that could not be opened.
    QStringList FailedFiles() const { return m_failed; }

private:
    bool m_bLocaleSet = false;
    QString m_settingsFile;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<CRecentFileList> m_recent;
    std::unique_ptr<CMainFrame> m_frame;
    QStringList m_failed;
};
