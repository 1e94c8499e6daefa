#pragma once
// How a scenario is kept in a file. A document remembers the format it was
// read in and saves in it again; a save under another name takes the format
// that name asks for. The scenario file format lives here; the text form,
// which needs the parameter layer, is another format a layer up. Each program
// makes the formats it knows once (ScenarioFormats) and hands them to its
// documents: nothing here is process-wide.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "scenariowriter.h"

class BackgroundHasher;
class Scenario;
class ScenarioTree;

class ScenarioFormat
{
public:
    virtual ~ScenarioFormat() = default;

    // A short name for messages and tests ("eex", "qmt").
    virtual QString Name() const = 0;
    // Whether a file that starts with head is in this format.
    virtual bool Recognizes(QByteArrayView head) const = 0;
    // Whether saving under path asks for this format (by its extension).
    virtual bool ClaimsPath(const QString &path) const = 0;
    // The text form (offered its own kind first in Save As; journals keep it).
    virtual bool IsText() const { return false; }

    struct ReadOutcome {
        bool read = false;      // false: nothing was read (message says why)
        bool partial = false;   // read, but only part of the file (message says why)
        QString message;        // null when there is nothing to say
        QByteArray hash;        // of the bytes read, when asked for (DiskFileWatch::HashOf)
        // Or that hash in the making on a worker thread (a large file's).
        std::shared_ptr<BackgroundHasher> pendingHash;
    };
    // Reads a regular file this format recognizes into scn, records in the
    // order the tree built from them shows; with hash, also the hash of the
    // bytes it read. scn is left alone when nothing is read.
    virtual ReadOutcome Read(const QString &path, Scenario &scn, bool hash = false) const = 0;
    // The same from bytes in memory (a recovery journal's); false with why.
    virtual bool ReadBytes(const QByteArray &bytes, Scenario &scn, QString &why) const = 0;
    // A save: the checks and the record order of every save, then this
    // format's bytes, written atomically.
    virtual SaveOutcome Save(ScenarioTree &tree, Scenario &scn, const QString &path,
                             const SaveDeviceWrapper &wrap = {}) const = 0;
};

// The game's scenario file (.eex): the format every file is saved in unless
// its name or its reading asks for another.
class ScenarioFileFormat final : public ScenarioFormat
{
public:
    QString Name() const override { return QStringLiteral("eex"); }
    bool Recognizes(QByteArrayView head) const override;
    // None: it is what a name no other format claims gets.
    bool ClaimsPath(const QString &) const override { return false; }
    ReadOutcome Read(const QString &path, Scenario &scn, bool hash = false) const override;
    bool ReadBytes(const QByteArray &bytes, Scenario &scn, QString &why) const override;
    SaveOutcome Save(ScenarioTree &tree, Scenario &scn, const QString &path,
                     const SaveDeviceWrapper &wrap = {}) const override;
};

// The formats a program knows: the scenario file format, then what it adds.
class ScenarioFormats
{
public:
    ScenarioFormats();
    ScenarioFormats(const ScenarioFormats &) = delete;
    ScenarioFormats &operator=(const ScenarioFormats &) = delete;

    void Add(std::unique_ptr<ScenarioFormat> format);

    const ScenarioFormat &FileFormat() const { return *m_formats.front(); }
    // The format whose start head has; null when none recognizes it.
    const ScenarioFormat *ForHead(QByteArrayView head) const;
    // The format saving under path asks for; null when no name claims it.
    const ScenarioFormat *ForPath(const QString &path) const;
    // The text form, when the program knows one (recovery journals keep it).
    const ScenarioFormat *TextForm() const;
    ScenarioFormat *TextForm();

private:
    std::vector<std::unique_ptr<ScenarioFormat>> m_formats;
};
