/*
 * Reads and writes the scenario file format and keeps the list from which a format is picked by a
 * file's first bytes or by its path. Both ways of reading fill a fresh Scenario and move it into
 * the caller's only on success or, for a file, once it could be opened. The scenario file format
 * stands first in the list, so its magic is tested before that of added formats.
 */
#include "scenarioformat.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>

#include "diskfilewatch.h"
#include "scenario.h"

bool ScenarioFileFormat::Recognizes(QByteArrayView head) const
{
    // The loader's own test of the magic, on as much as there is of it.
    Scenario probe;
    // Four bytes can hold the magic but not the ten-byte header, so this load fails either way;
    // what counts is whether the magic was the reason.
    return probe.LoadFromBytes(head.first(std::min<qsizetype>(head.size(), 4)).toByteArray()) ||
           !probe.LastLoadHadNoMagic();
}

ScenarioFormat::ReadOutcome ScenarioFileFormat::Read(const QString &path, Scenario &scn, bool hash) const
{
    ReadOutcome result;
    Scenario loaded;
    const bool ok = loaded.Load(path);
    if (loaded.LastLoadCouldNotOpen()) {
        result.message = QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path),
                                                      QCoreApplication::translate("Core", "파일을 읽지 못했습니다."));
        return result;
    }
    scn = std::move(loaded);
    result.read = true;
    result.partial = !ok;
    result.message = scn.GetErrorText();
    // The bytes stay in memory with the scenario: they are hashed on a worker
    // thread, so that the window shows the file without waiting for it.
    if (hash) {
        result.pendingHash = std::make_shared<BackgroundHasher>();
        const QByteArray &image = scn.Image();
        // The image only points into this block, so the owner goes along to keep the bytes alive
        // for the worker.
        if (const std::shared_ptr<const char> owner = scn.ImageOwner())
            result.pendingHash->AddShared(owner, image.constData(), image.size());
        else
            result.pendingHash->Add(image.constData(), image.size());
    }
    return result;
}

bool ScenarioFileFormat::ReadBytes(const QByteArray &bytes, Scenario &scn, QString &why) const
{
    Scenario loaded;
    // Unlike Read, a load that stops part-way counts as nothing read.
    if (!loaded.LoadFromBytes(bytes)) {
        why = loaded.GetErrorText();
        // A missing magic sets no error code, so it has no text of its own.
        if (why.isEmpty())
            why = QCoreApplication::translate("Core", "파일을 읽지 못했습니다.");
        return false;
    }
    scn = std::move(loaded);
    return true;
}

SaveOutcome ScenarioFileFormat::Save(ScenarioTree &tree, Scenario &scn, const QString &path,
                                     const SaveDeviceWrapper &wrap) const
{
    return SaveScenario(tree, scn, path, wrap);
}

ScenarioFormats::ScenarioFormats()
{
    m_formats.push_back(std::make_unique<ScenarioFileFormat>());
}

void ScenarioFormats::Add(std::unique_ptr<ScenarioFormat> format)
{
    if (format)
        m_formats.push_back(std::move(format));
}

const ScenarioFormat *ScenarioFormats::ForHead(QByteArrayView head) const
{
    for (const auto &f : m_formats)
        if (f->Recognizes(head))
            return f.get();
    return nullptr;
}

const ScenarioFormat *ScenarioFormats::ForPath(const QString &path) const
{
    for (const auto &f : m_formats)
        if (f->ClaimsPath(path))
            return f.get();
    return nullptr;
}

ScenarioFormat *ScenarioFormats::TextForm()
{
    // as_const picks the const overload; without it this would call itself forever.
    return const_cast<ScenarioFormat *>(std::as_const(*this).TextForm());
}

const ScenarioFormat *ScenarioFormats::TextForm() const
{
    for (const auto &f : m_formats)
        if (f->IsText())
            return f.get();
    return nullptr;
}
