#pragma once
// The text form (textform.h) as a format of documents, beside the scenario
// file format: what the editor and quillmark-cli open and save as .qmt.

#include "scenarioformat.h"
#include "textform.h"

// The text form as a format of documents (.qmt): read and written in pieces,
// straight from and into the file, its texts in the game's code page.
class TextFormFormat final : public ScenarioFormat
{
public:
    explicit TextFormFormat(int codePage) : m_codePage(codePage) {}
    void SetCodePage(int codePage) { m_codePage = codePage; }

    QString Name() const override { return QStringLiteral("qmt"); }
    bool Recognizes(QByteArrayView head) const override { return LooksLikeTextForm(head); }
    bool ClaimsPath(const QString &path) const override;
    bool IsText() const override { return true; }
    ReadOutcome Read(const QString &path, Scenario &scn, bool hash = false) const override;
    bool ReadBytes(const QByteArray &bytes, Scenario &scn, QString &why) const override;
    SaveOutcome Save(ScenarioTree &tree, Scenario &scn, const QString &path,
                     const SaveDeviceWrapper &wrap = {}) const override;

private:
    int m_codePage;
};

// The formats of the editor and the command-line tool: the scenario file and
// its text form, whose texts are in codePage (GameData::CodePage()).
void AddTextForm(ScenarioFormats &formats, int codePage);
// The text form of formats reads and writes texts in codePage from now on
// (a configuration read after the formats were made).
void SetTextFormCodePage(ScenarioFormats &formats, int codePage);
