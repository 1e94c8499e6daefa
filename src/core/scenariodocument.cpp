#include "scenariodocument.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "codetable.h"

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
QString CheckScenarioFile(const QString &path, bool &notScenario)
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
    Scenario probe;
    if (!probe.LoadFromBytes(file.peek(4)) && probe.LastLoadHadNoMagic())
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
    result.message = CheckScenarioFile(path, result.notScenario);
    if (!result.message.isNull())
        return result;
    Scenario loaded;
    const bool ok = loaded.Load(path);
    if (loaded.LastLoadCouldNotOpen()) {
        result.message = CannotOpen(path, QCoreApplication::translate("Core", "파일을 읽지 못했습니다."));
        return result;
    }
    scn = std::move(loaded);
    result.opened = true;
    result.message = scn.GetErrorText();
    partial = !ok;
    return result;
}

namespace {

ScenarioDocument::TextForm &InstalledTextForm()
{
    static ScenarioDocument::TextForm form;
    return form;
}

constexpr char TEXT_FORM_START[] = "#quillmark-text";

} // namespace

void ScenarioDocument::InstallTextForm(TextForm form)
{
    InstalledTextForm() = std::move(form);
}

bool ScenarioDocument::IsTextFormPath(const QString &path)
{
    return path.endsWith(QLatin1String(".qmt"), Qt::CaseInsensitive);
}

ScenarioDocument::OpenResult ScenarioDocument::OnOpenDocument(const QString &path)
{
    // Read and load aside, so that a file that cannot be read leaves this
    // document as it was. The stamp is taken before reading: a change made
    // while we read shows as a change afterwards.
    const DiskFileWatch::Stat before = m_watch ? DiskFileWatch::Stat::Of(path) : DiskFileWatch::Stat();
    // Only a regular file is looked into: a pipe or a device could block.
    if (const TextForm &form = InstalledTextForm(); form.read && QFileInfo(path).isFile()) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.peek(qsizetype(sizeof TEXT_FORM_START) - 1) == TEXT_FORM_START) {
            OpenResult result;
            const QByteArray text = f.readAll();
            Scenario scn;
            ScenarioTree tree;
            QString why;
            if (!form.read(text, scn, tree, why)) {
                result.message = QCoreApplication::translate("Core", "%1\n텍스트 극본을 읽지 못했습니다: %2")
                                     .arg(QDir::toNativeSeparators(path), why);
                return result;
            }
            m_scenario = std::move(scn);
            m_partial = false;
            m_textForm = true;
            m_fileGone = false;
            m_recovered = false;
            m_tree.BuildTree(m_scenario);
            SetPathName(path);
            if (m_watch)
                m_watch->SetRead(m_path, before, text);
            m_history.Clear();
            emit treeRebuilt();
            result.opened = true;
            return result;
        }
    }
    const OpenResult result = ReadScenario(path, m_scenario, m_partial);
    if (!result.opened)
        return result;
    m_textForm = false;
    m_fileGone = false;
    m_recovered = false;
    m_tree.BuildTree(m_scenario);
    SetPathName(path);
    if (m_watch)
        m_watch->SetRead(m_path, before, m_scenario.Image());
    m_history.Clear();
    emit treeRebuilt();
    return result;
}

bool ScenarioDocument::OnRecoverDocument(const QByteArray &text, const QString &path, bool textForm,
                                       const DiskFileWatch::Stat &stat, const QByteArray &hash, QString &why)
{
    const TextForm &form = InstalledTextForm();
    Scenario scn;
    ScenarioTree tree;
    if (!form.read) {
        why = QStringLiteral("no text form is installed");
        return false;
    }
    if (!form.read(text, scn, tree, why))
        return false;
    m_scenario = std::move(scn);
    m_partial = false;
    m_textForm = textForm && !path.isEmpty();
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

SaveOutcome ScenarioDocument::OnSaveDocument(const QString &path, const SaveDeviceWrapper &wrap)
{
    const TextForm &form = InstalledTextForm();
    // A text form saves as one to its own path, whatever its name.
    const bool asText = form.write && (IsTextFormPath(path) || (m_textForm && path == m_path));
    SaveOutcome out;
    if (asText) {
        // The save's own checks and order, then the text of the tree.
        QByteArray image;
        out = SaveScenarioToBytes(m_tree, m_scenario, image);
        if (out.ok) {
            const QByteArray text = form.write(m_tree, m_scenario);
            const FileProducer produce = [&text](ByteSink &sink, QString &) {
                return sink.Put(text.constData(), text.size());
            };
            QString error;
            if (!WriteFileSafely(path, produce, text.size(), error)) {
                out.ok = false;
                out.message = error;
            }
        }
    } else {
        out = SaveScenario(m_tree, m_scenario, path, wrap);
    }
    if (out.renumbered)
        emit recordsRenumbered();
    if (!out.ok)
        return out;
    m_partial = false;
    m_textForm = asText;
    m_fileGone = false;
    m_recovered = false;
    SetPathName(path);
    if (m_watch)
        m_watch->SetWritten(m_path);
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
