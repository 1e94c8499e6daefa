/*
 * Brings the editor up and takes it down. InitInstance creates settings, recent files, game data,
 * document manager and window in that order, because later ones are handed plain pointers to
 * earlier ones. Documents come last: first those recovered through OfferRecovery, then the ones on
 * the command line, or an empty one when there are neither. ExitInstance saves the configuration
 * and drops the window while the objects it was given still exist.
 */
#include "application.h"

#include <algorithm>
#include <clocale>
#include <locale>
#include <stdexcept>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>

#include "documentframe.h"
#include "documentmanager.h"
#include "gamedata.h"
#include "language.h"
#include "mainwindow.h"
#include "messages.h"
#include "recentfilelist.h"
#include "recoverydialog.h"
#include "recoveryjournal.h"
#include "scenarioview.h"

QuillmarkApplication::QuillmarkApplication(const QString &settingsFile) : m_settingsFile(settingsFile) {}

// Defined here, where the member types are complete: the header only declares them, and unique_ptr
// needs the full type to delete its object.
QuillmarkApplication::~QuillmarkApplication() = default;

bool QuillmarkApplication::InitUserLocale()
{
    // Only full success sets the flag, so a call after a tolerated failure tries again.
    if (m_localeSet)
        return true;
    try {
        std::setlocale(LC_CTYPE, "");
        // Unlike setlocale, which returns null, this throws when the environment names an unknown
        // locale. The two messages matched below are tolerated; any other one returns false.
        std::locale::global(std::locale(""));
    } catch (const std::runtime_error &e) {
        // An unknown LANG is no reason not to start.
        return std::string(e.what()) == "bad locale name" ||
               std::string(e.what()).find("name not valid") != std::string::npos;
    }
    m_localeSet = true;
    return true;
}

bool QuillmarkApplication::InitInstance(const QStringList &args)
{
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillmark.svg")));
    // Theme icons come from the desktop's theme; without a desktop, from Adwaita.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));

    // The command line: "--config FILE" names the configuration, the rest are files.
    QStringList files;
    QString configPath;
    // Cleared by "--", after which even "--config" is taken as a file name.
    bool options = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (options && a == QStringLiteral("--")) {
            options = false;
        } else if (options && a == QStringLiteral("--config") && i + 1 < args.size()) {
            // Takes the next argument as the value and steps over it; a "--config" at the very end
            // has none and lands among the files.
            configPath = args[++i];
        } else if (options && a.startsWith(QStringLiteral("--config="))) {
            configPath = a.mid(9);
        } else {
            files.append(a);
        }
    }

    // Settings with the recent-file list.
    m_settings = m_settingsFile.isEmpty()
                     ? std::make_unique<QSettings>(QStringLiteral("Quillmark"), QStringLiteral("Quillmark"))
                     : std::make_unique<QSettings>(m_settingsFile, QSettings::IniFormat);
    m_recent = std::make_unique<RecentFileList>(RECENT_FILE_COUNT);
    m_recent->Attach(m_settings.get());

    // The configuration and the game's name tables.
    if (!configPath.isEmpty())
        SetConfigFilePath(configPath);
    m_game = std::make_unique<GameData>(LoadGameData());

    // The language: the one chosen in the menu before, else the system's.
    const QString language = Language::Saved(m_settings.get());
    // Applied before the window is built, so texts translated during its construction are in this
    // language. CheckLanguage below gets the saved value, not the resolved one.
    Language::Apply(Language::Resolve(language));

    m_documents = std::make_unique<DocumentManager>(m_game.get(), m_recent.get());
    m_frame = std::make_unique<MainWindow>(m_recent.get(), m_documents.get());
    m_frame->SetSettings(m_settings.get());
    m_frame->CheckLanguage(language);

    // Recovery first, before anything else opens: the edits left unsaved by
    // editors that are no longer running; then a journal for every document.
    int recovered = 0;
    m_journals = std::make_unique<RecoveryJournals>(RecoveryJournals::DefaultFolder(), m_game->CodePage());
    QString why;
    if (m_journals->Start(why)) {
        m_documents->SetJournals(m_journals.get());
        // Comes after SetJournals, so the manager already has the journals when recovered
        // documents are opened.
        recovered = OfferRecovery();
    } else {
        m_journals.reset();
        ShowMessage(nullptr, QMessageBox::Warning,
                    QCoreApplication::translate("QuillmarkApplication", "%1\n저장하지 않은 수정은 이번에는 복구 파일에 남지 않습니다.").arg(why));
    }

    // Files named on the command line; one that cannot be opened is reported
    // and the others still open.
    if (files.isEmpty()) {
        if (recovered == 0)
            m_documents->NewDocument();
    } else {
        for (const QString &f : files)
            if (!OpenArgument(f))
                m_failed.append(f);
    }
    m_frame->show();
    return true;
}

bool QuillmarkApplication::SplitRecordSuffix(const QString &arg, QString &path, int64_t &record)
{
    const qsizetype colon = arg.lastIndexOf(u':');
    // Rejects a missing, leading or trailing colon, and an argument whose whole name exists. In
    // "R_01.eex:27" the colon is at index 8, leaving "R_01.eex" and 27.
    if (colon <= 0 || colon + 1 == arg.size() || QFileInfo::exists(arg))
        return false;
    const QString digits = arg.mid(colon + 1);
    // Ten digits at most keep the number within 9999999999, which int64_t holds without overflow.
    if (digits.size() > 10 || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    const QString base = arg.left(colon);
    if (!QFileInfo(base).isFile())
        return false;
    path = base;
    record = digits.toLongLong();
    return true;
}

bool QuillmarkApplication::OpenArgument(const QString &arg)
{
    QString path = arg;
    int64_t record = -1;
    const bool at = SplitRecordSuffix(arg, path, record);
    DocumentFrame *child = m_documents->OpenDocumentFile(path);
    if (!child)
        return false;
    if (at)
        child->GetView()->GoToRecord(record);
    return true;
}

int QuillmarkApplication::OfferRecovery()
{
    const std::vector<RecoveryJournals::Found> found = m_journals->FindOrphans();
    int recovered = 0;
    if (!found.empty()) {
        RecoveryDialog dlg(found);
        dlg.exec();
        // Choices are matched to the found entries by index, and are carried out whatever way the
        // dialog was closed.
        for (size_t i = 0; i < found.size(); ++i) {
            switch (dlg.Choices()[i]) {
            case RecoveryDialog::Recover:
                recovered += m_documents->RecoverDocument(found[i]) != nullptr;
                break;
            case RecoveryDialog::Discard:
                m_journals->Discard(found[i]);
                break;
            case RecoveryDialog::Later:
                break;
            }
        }
    }
    // Runs even when nothing was found, and only after the choices have been carried out.
    m_journals->FinishFound();
    return recovered;
}

void QuillmarkApplication::ExitInstance()
{
    // m_game is null when InitInstance has not run, and then there is no configuration to save.
    if (m_game && !SaveConfig(m_game->config))
        ShowMessage(nullptr, QMessageBox::Warning,
                    QCoreApplication::translate("QuillmarkApplication", "%1\n설정을 저장하지 못했습니다. 이번에 바꾼 설정은 다음 실행에 남지 않습니다.")
                        .arg(QDir::toNativeSeparators(ConfigFilePath())));
    m_frame.reset();
}
