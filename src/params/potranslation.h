#pragma once
// A scenario's texts out to a gettext PO file and translations back in, so
// that translators work in their own tools and the structure is never
// touched: one entry per distinct text of the text parameters, told apart by
// the code and parameter it stands in (msgctxt), with every place it stands
// as a reference. Reading a PO file is the gettext layer's (its own parser);
// what a translation changes, and whether it may, is decided here.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "scenariotree.h"

class Scenario;
class ScenarioDocument;
struct GameData;

// One text parameter of a shown code.
struct PoText {
    TreeItem item = NO_ITEM;
    int record = -1;
    int param = -1;
    QString context;   // "14:대화 문자": the code's source name and the parameter's caption
    QString text;      // decoded, line breaks as LF
    QString place;     // "Scene 1 / Section 2"
    QString speaker;   // for dialogue: who speaks, when the code or the text says
    qsizetype start = 0;   // where the text's bytes lie in the record's parameter bytes
    qsizetype end = 0;
};

// Every text parameter of the tree's codes, in tree order; texts that do not
// decode in codePage, and empty ones, are left out. notes: with the place
// and the speaker (what an export writes; an import needs neither).
std::vector<PoText> CollectPoTexts(const GameData &game, const ScenarioTree &tree, Scenario &scn, int codePage,
                                   bool notes = true);

// Whether a PO file can carry the text (gettext refuses U+0004 in one).
bool PoCanHold(const QString &text);

// The PO file of the texts (those it can carry; a comment counts the rest): the header (UTF-8, the source language from
// codePage, Language left for the translator), then one entry per distinct
// context and text in tree order of its first place, with a reference
// "fileName:RECORD" per place and a comment saying where and who speaks.
QByteArray PoExportText(const std::vector<PoText> &texts, const QString &fileName, int codePage);

// A PO file's message as the gettext layer reads it.
struct PoEntry {
    QString context;
    QString id;
    QString str;
    bool fuzzy = false;
    bool obsolete = false;
    int line = 0;   // of its msgid in the file, from 1
};

struct PoImportPlan {
    std::vector<std::pair<TreeItem, QByteArray>> changes;   // new parameter bytes per code
    int translated = 0;     // texts (places) given a translation
    int fuzzy = 0;          // entries skipped as fuzzy
    int untranslated = 0;   // entries with an empty translation
    int unmatched = 0;      // entries that name no text of the scenario (it changed since)
    std::vector<int> leftAsSource;   // records of texts no translation reached (sorted, each once)
    QString refusal;        // why nothing may be written; empty when all is well
    int refusalLine = 0;
    bool Refused() const { return !refusal.isEmpty(); }
};

// What the entries change: each text whose context and text match an entry
// with a translation gets it, encoded in codePage (949 or 950). Refused as a
// whole when a translation cannot be encoded there, or has another count of
// the game's control characters (line breaks) than its source.
PoImportPlan PlanPoImport(const std::vector<PoText> &texts, Scenario &scn, const std::vector<PoEntry> &entries,
                          int codePage);

// Puts a plan's changes into its document as one step "번역 가져오기" (none
// when nothing changes). The plan was made on that document as it is now.
void ApplyPoImport(ScenarioDocument &doc, const PoImportPlan &plan);

// The warning "translation missing" on the codes whose texts an import left
// as they were, for as long as their bytes stay those (an edit of the text,
// or undoing the import, ends it). Off until asked for.
class TranslationWarnings
{
public:
    void SetEnabled(bool on) { m_enabled = on; }
    bool Enabled() const { return m_enabled; }
    // After plan was applied to scn: its untranslated texts as they stand now.
    void Remember(const Scenario &scn, const PoImportPlan &plan);
    int Warn(const Scenario &scn, int record, std::vector<QString> *texts) const;

private:
    bool m_enabled = false;
    std::map<int, QByteArray> m_left;   // record -> its parameter bytes after the import
};
QString TranslationMissingText();

// "번역 N, 퍼지 건너뜀 N, 번역 없음 N, 맞는 문장 없음 N".
QString PoSummaryText(const PoImportPlan &plan);
// The language a code page's texts are in, as PO headers name it.
const char *PoLanguageOf(int codePage);
