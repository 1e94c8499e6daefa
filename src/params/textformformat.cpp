/*
 * Reads .qmt text into a Scenario and writes one back, as one of the formats a ScenarioFormats
 * holds. Both readers parse into a fresh Scenario and move it to the caller's on success alone, so
 * a failed read leaves the caller's as it was. A save prepares tree and scenario first and then
 * writes the text through WriteFileSafely. One code page, replaceable through SetTextFormCodePage,
 * serves reads and saves alike.
 */
#include "textformformat.h"

#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "diskfilewatch.h"
#include "scenario.h"
#include "scenariowriter.h"

bool TextFormFormat::ClaimsPath(const QString &path) const
{
    return path.endsWith(QLatin1String(".qmt"), Qt::CaseInsensitive);
}

ScenarioFormat::ReadOutcome TextFormFormat::Read(const QString &path, Scenario &scn, bool hash) const
{
    ReadOutcome result;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        result.message = QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path),
                                                      QCoreApplication::translate("Core", "파일을 읽지 못했습니다."));
        return result;
    }
    // In pieces; the disk watch gets the hash of exactly the bytes read.
    HashingReader hashed(f);
    // The cast gives both arms the type QIODevice, so the reference binds to the device itself.
    // With no hash asked for, the parser reads the file directly.
    QIODevice &in = hash ? static_cast<QIODevice &>(hashed) : f;
    Scenario read;
    ScenarioTree tree;
    TextFormError error;
    if (!FromText(in, read, tree, error, m_codePage)) {
        result.message = QCoreApplication::translate("Core", "%1\n텍스트 극본을 읽지 못했습니다: %2")
                             .arg(QDir::toNativeSeparators(path), error.ToString());
        return result;
    }
    scn = std::move(read);
    result.read = true;
    if (hash)
        result.hash = hashed.Result();
    return result;
}

bool TextFormFormat::ReadBytes(const QByteArray &bytes, Scenario &scn, QString &why) const
{
    Scenario read;
    ScenarioTree tree;
    TextFormError error;
    if (!FromText(bytes, read, tree, error, m_codePage)) {
        why = error.ToString();
        return false;
    }
    scn = std::move(read);
    return true;
}

SaveOutcome TextFormFormat::Save(ScenarioTree &tree, Scenario &scn, const QString &path,
                                 const SaveDeviceWrapper &wrap) const
{
    // The checks and order of every save, then the text straight into the file.
    SaveOutcome out = PrepareScenarioSave(tree, scn);
    // A refusal returns before the path is used, so the file on disk stays as it is.
    if (!out.ok)
        return out;
    const FileProducer produce = [&](ByteSink &sink, QString &) { return WriteText(tree, scn, sink, m_codePage); };
    out.ok = WriteFileSafely(path, produce, -1, out.message, wrap);
    return out;
}

void AddTextForm(ScenarioFormats &formats, int codePage)
{
    formats.Add(std::make_unique<TextFormFormat>(codePage));
}

void SetTextFormCodePage(ScenarioFormats &formats, int codePage)
{
    // The cast gives null when there is no text form or it is of another class; then nothing
    // changes.
    if (auto *form = dynamic_cast<TextFormFormat *>(formats.TextForm()))
        form->SetCodePage(codePage);
}
