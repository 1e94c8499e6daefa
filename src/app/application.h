#pragma once
// The application: start-up in a fixed order (locale, settings with the
// recent-file list, configuration and game tables, character flags, main
// window, command line) and the configuration written back at exit.

#include <cstdint>
#include <memory>

#include <QString>
#include <QStringList>

class DocumentManager;
struct GameData;
class MainWindow;
class RecentFileList;
class QSettings;
class RecoveryJournals;

class QuillmarkApplication
{
public:
    static constexpr int RECENT_FILE_COUNT = 5;

    // settingsFile: an INI file for the settings instead of the user's
    // "Quillmark" settings (tests).
    explicit QuillmarkApplication(const QString &settingsFile = {});
    ~QuillmarkApplication();

    // Sets the C and C++ locales to the user's. Runs before the toolkit starts.
    bool InitUserLocale();
    // args: the command line without the program name. False ends the program.
    bool InitInstance(const QStringList &args);
    // Writes the configuration back.
    void ExitInstance();

    MainWindow *Window() const { return m_frame.get(); }
    DocumentManager *Documents() const { return m_documents.get(); }
    RecentFileList *RecentFiles() const { return m_recent.get(); }
    // The configuration and the game's name tables, read at start-up.
    GameData *Game() const { return m_game.get(); }
    // Files named on the command line that could not be opened.
    QStringList FailedFiles() const { return m_failed; }

    // A file named with a record after it, as quillmark-cli prints its
    // results ("R_01.eex:27"): the path and the record, when no file of the
    // whole name exists and one of the name before the last colon does.
    static bool SplitRecordSuffix(const QString &arg, QString &path, int64_t &record);
    // Opens a file of the command line (or brings it forward when it is open
    // already); "FILE:N" selects record N in it. False when it did not open.
    bool OpenArgument(const QString &arg);
    // The recovery journals of this editor's documents (null when the state
    // folder cannot be used).
    RecoveryJournals *Journals() const { return m_journals.get(); }

private:
    // Offers what editors that are no longer running left unsaved; returns
    // how many documents were recovered.
    int OfferRecovery();

    bool m_localeSet = false;
    QString m_settingsFile;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<RecentFileList> m_recent;
    std::unique_ptr<GameData> m_game;               // outlives the documents
    std::unique_ptr<RecoveryJournals> m_journals;   // outlives the documents
    std::unique_ptr<DocumentManager> m_documents;    // outlives the window
    std::unique_ptr<MainWindow> m_frame;
    QStringList m_failed;
};
