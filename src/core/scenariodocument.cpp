#include "scenariodocument.h"

#include <functional>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "codetable.h"
#include "scenarioformat.h"

namespace {

// The reason a file is not opened, and what to do about it, below its name.
QString CannotOpen(const QString &path, const QString &why)
{
    return QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path), why);
}

// Whether path can be opened as a scenario: null when it can, otherwise why
// not. Only a regular file will be read (a pipe or a device could block or
// never end), and one that is no scenario by its first bytes is not read
// further, so opening a film by mistake costs nothing.
QString CheckScenarioFile(const QString &path, bool &notScenario,
                          const std::function<bool(const QByteArray &head)> &recognized)
{
    const QFileInfo fi(path);
    if (!fi.exists()) {
        // Names that are not valid in the system's encoding arrive with U+FFFD
        // in them and can no longer name the file.
        if (path.contains(QChar(QChar::ReplacementCharacter)))
            return CannotOpen(path, QCoreApplication::translate("Core", "파일을 열 수 없습니다. 파일 이름에 이 시스템의 문자 설정으로 "
                                                   "나타낼 수 없는 문자가 있습니다.\n파일 이름을 바꾼 뒤 다시 여십시오."));
        return CannotOpen(path, QCoreApplication::translate("Core", "파일을 열 수 없습니다. 이 이름의 파일이 없습니다.\n"
                                               "지워지거나 옮겨지지 않았는지 확인하십시오."));
    }
    if (fi.isDir())
        return CannotOpen(path, QCoreApplication::translate("Core", "폴더는 열 수 없습니다.\n폴더 안의 극본 파일(*.eex)을 골라 여십시오."));
    if (!fi.isFile())
        return CannotOpen(path, QCoreApplication::translate("Core", "파일을 열 수 없습니다. 보통 파일이 아닌 장치나 파이프입니다.\n"
                                               "극본 파일(*.eex)을 골라 여십시오."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::PermissionsError || !fi.isReadable())
            return CannotOpen(path, QCoreApplication::translate("Core", "파일을 열 수 없습니다. 이 파일을 읽을 권한이 없습니다.\n"
                                                   "파일의 권한을 확인하십시오."));
        return CannotOpen(path, QCoreApplication::translate("Core", "파일을 열 수 없습니다.\n(%1)").arg(file.errorString()));
    }
    const qint64 size = fi.size();
    notScenario = true;
    if (size <= 0)
        return CannotOpen(path, QCoreApplication::translate("Core", "극본 파일이 아닙니다. 빈 파일(0바이트)입니다.\n"
                                               "극본 파일(*.eex)을 골라 여십시오."));
    if (!recognized(file.peek(64)))
        return CannotOpen(path, QCoreApplication::translate("Core", "극본 파일이 아닙니다. 파일 첫머리에 극본 파일 표시(EEX)가 "
                                               "없습니다.\n극본 파일(*.eex)을 골라 여십시오."));
    notScenario = false;
    return QString();
}

}   // namespace

ScenarioDocument::ScenarioDocument(QObject *parent) : QObject(parent)
{
    m_history.SetChangedCallback([this] {
        UpdateModified();
        emit historyChanged();
    });
    // Copies of this document's codes keep jumping to the same codes after
    // its records are renumbered; once they are all replaced, the copies are
    // as from another file.
    m_history.SetRecordsMovedCallback([this](const std::vector<int> *newIndex) {
        if (newIndex)
            m_clipboard->RemapJumps(this, *newIndex);
        else
            m_clipboard->ForgetSource(this);
    });
}

ScenarioDocument::~ScenarioDocument()
{
    m_clipboard->ForgetSource(this);
}

void ScenarioDocument::SetClipboard(CodeClipboard *clipboard)
{
    CodeClipboard *next = clipboard ? clipboard : &m_ownClipboard;
    if (next != m_clipboard)
        m_clipboard->ForgetSource(this);
    m_clipboard = next;
}

void ScenarioDocument::UpdateModified()
{
    SetModifiedFlag(!m_history.IsClean() || m_fileGone || m_recovered);
    SetTitle();
}

bool ScenarioDocument::OnNewDocument()
{
    m_scenario = Scenario();
    m_scenario.AppendNewCode(CODE_SCENE, 0);
    CodeRecord section;
    section.code = CODE_SECTION;
    section.depth = 1;
    m_scenario.AppendRecord(section);
    m_scenario.AppendNewCode(CODE_INNER_INFO, 2);
    m_scenario.AppendNewCode(CODE_EVENT_END, 2);
    m_scenario.AppendNewCode(CODE_EVENT_END, 3);
    m_tree.BuildTree(m_scenario);
    m_partial = false;
    m_format = nullptr;
    m_fileGone = false;
    m_recovered = false;
    SetPathName(QString());
    if (m_watch)
        m_watch->Clear();
    m_history.Clear();
    emit treeRebuilt();
    return true;
}

ScenarioDocument::OpenResult ScenarioDocument::ReadScenario(const QString &path, Scenario &scn, bool &partial)
{
    OpenResult result;
    const ScenarioFileFormat format;
    result.message = CheckScenarioFile(path, result.notScenario,
                                       [&format](const QByteArray &head) { return format.Recognizes(head); });
    if (!result.message.isNull())
        return result;
    const ScenarioFormat::ReadOutcome read = format.Read(path, scn);
    result.opened = read.read;
    result.message = read.message;
    partial = read.partial;
    return result;
}

void ScenarioDocument::SetFormats(const ScenarioFormats *formats)
{
    m_formats = formats ? formats : &m_ownFormats;
}

ScenarioDocument::OpenResult ScenarioDocument::OnOpenDocument(const QString &path)
{
    // Read and load aside, so that a file that cannot be read leaves this
    // document as it was. The stamp is taken before reading: a change made
    // while we read shows as a change afterwards.
    const DiskFileWatch::Stat before = m_watch ? DiskFileWatch::Stat::Of(path) : DiskFileWatch::Stat();
    OpenResult result;
    const ScenarioFormat *format = nullptr;
    result.message = CheckFile(path, result.notScenario, format);
    if (!result.message.isNull())
        return result;
    Scenario scn;
    const ScenarioFormat::ReadOutcome read = format->Read(path, scn, m_watch != nullptr);
    result.message = read.message;
    if (!read.read)
        return result;
    result.opened = true;
    m_scenario = std::move(scn);
    m_format = format;
    m_partial = read.partial;
    m_fileGone = false;
    m_recovered = false;
    m_tree.BuildTree(m_scenario);
    SetPathName(path);
    if (m_watch)
        m_watch->SetKnown(m_path, before, read.hash, read.pendingHash);
    m_history.Clear();
    emit treeRebuilt();
    return result;
}

QString ScenarioDocument::CheckFile(const QString &path, bool &notScenario, const ScenarioFormat *&format) const
{
    QString why = CheckScenarioFile(path, notScenario, [&](const QByteArray &head) {
        format = m_formats->ForHead(head);
        return format != nullptr;
    });
    return why;
}

bool ScenarioDocument::OnRecoverDocument(const QByteArray &text, const QString &path, bool textForm,
                                         const DiskFileWatch::Stat &stat, const QByteArray &hash, QString &why)
{
    const ScenarioFormat *form = m_formats->TextForm();
    Scenario scn;
    if (!form) {
        why = QStringLiteral("no text form is known");
        return false;
    }
    if (!form->ReadBytes(text, scn, why))
        return false;
    m_scenario = std::move(scn);
    m_partial = false;
    m_format = textForm && !path.isEmpty() ? form : &m_formats->FileFormat();
    m_fileGone = false;
    m_recovered = true;
    m_tree.BuildTree(m_scenario);
    SetPathName(path);
    if (m_watch) {
        if (path.isEmpty())
            m_watch->Clear();
        else
            m_watch->SetKnown(path, stat, hash);
    }
    m_history.Clear();
    UpdateModified();
    emit treeRebuilt();
    return true;
}

const ScenarioFormat &ScenarioDocument::FormatForSave(const QString &path) const
{
    // A name that asks for a format gets it; the document's own path keeps
    // the format it was read in; any other name is a scenario file.
    if (const ScenarioFormat *claimed = m_formats->ForPath(path))
        return *claimed;
    if (m_format && !m_path.isEmpty() && path == m_path)
        return *m_format;
    return m_formats->FileFormat();
}

SaveOutcome ScenarioDocument::OnSaveDocument(const QString &path, const SaveDeviceWrapper &wrap)
{
    const ScenarioFormat &format = FormatForSave(path);
    // A watched file: its bytes are hashed on a worker thread as they are
    // written, so that the watch knows them without reading the file back.
    std::shared_ptr<BackgroundHasher> hasher;
    SaveDeviceWrapper through = wrap;
    if (m_watch) {
        hasher = std::make_shared<BackgroundHasher>();
        through = [wrap, hasher](QIODevice *file) -> QIODevice * {
            std::unique_ptr<QIODevice> inner(wrap ? wrap(file) : nullptr);
            QIODevice *target = inner ? inner.get() : file;
            return new HashingWriter(target, *hasher, std::move(inner));
        };
    }
    const SaveOutcome out = format.Save(m_tree, m_scenario, path, through);
    if (out.renumbered)
        emit recordsRenumbered();
    if (!out.ok)
        return out;
    m_partial = false;
    m_format = &format;
    m_fileGone = false;
    m_recovered = false;
    SetPathName(path);
    if (m_watch)
        m_watch->SetWritten(m_path, std::move(hasher));
    m_history.SetClean();
    return out;
}

void ScenarioDocument::SetWatchDiskFile(bool on)
{
    if (on == (m_watch != nullptr))
        return;
    if (!on) {
        delete std::exchange(m_watch, nullptr);
        return;
    }
    m_watch = new DiskFileWatch(this);
    connect(m_watch, &DiskFileWatch::stateChanged, this, &ScenarioDocument::OnDiskState);
    if (!m_path.isEmpty())
        m_watch->SetWritten(m_path);   // as it is now
}

DiskFileWatch::State ScenarioDocument::CheckDiskFile()
{
    return m_watch ? m_watch->Check() : DiskFileWatch::Unchanged;
}

void ScenarioDocument::PollDiskFile()
{
    if (m_watch && !m_watch->IsSettling())
        m_watch->Poll();
}

void ScenarioDocument::OnDiskState(DiskFileWatch::State state)
{
    // Removed, the file no longer holds the document: it is modified, so
    // that closing asks and Save writes it again. Back again, the edits
    // alone decide.
    const bool gone = state == DiskFileWatch::Removed;
    if (gone != m_fileGone) {
        m_fileGone = gone;
        UpdateModified();
    }
    emit diskFileChanged(state);
}

bool ScenarioDocument::SaveWouldOverwritePartialSource(const QString &path) const
{
    if (!m_partial || m_path.isEmpty())
        return false;
    const QFileInfo a(path), b(m_path);
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return a.absoluteFilePath() == b.absoluteFilePath();
}

void ScenarioDocument::SetPathName(const QString &path)
{
    // Absolute, so the title shows where the file is and a later Save does not
    // depend on the working folder.
    m_path = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void ScenarioDocument::SetTitle()
{
    QString t = m_path.isEmpty() ? QStringLiteral("Scenario") : m_path;
    if (m_modified)
        t += QStringLiteral(" *");
    if (t == m_title)
        return;
    m_title = t;
    emit titleChanged(m_title);
}

void ScenarioDocument::SetModifiedFlag(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

void ScenarioDocument::MarkModified()
{
    SetModifiedFlag(true);
    SetTitle();
}
