/*
 * Takes the texts of a scenario out as a PO file for translators and puts the translated entries
 * back. CollectPoTexts walks the tree and notes each text with its context and byte range;
 * PoExportText prints that list, and PlanPoImport matches parsed entries against the same kind of
 * list by context and source text. The plan changes nothing itself: ApplyPoImport hands its new
 * parameter bytes to the tree commands, and only when it is not refused. The byte ranges hold only
 * while the scenario stays as it was when the texts were collected. TranslationWarnings then
 * remembers the records that kept a source text and warns until their bytes change.
 */
#include "potranslation.h"

#include <deque>
#include <map>
#include <set>

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include "codetable.h"
#include "gamedata.h"
#include "gametext.h"
#include "paramformat.h"
#include "paramkinds.h"
#include "paramwalk.h"
#include "scenario.h"
#include "scenariosearch.h"
#include "shownwords.h"
#include "treecommands.h"
#include "valueuses.h"

namespace {

constexpr int CODE_TALK = 20;        // "14:대화"
constexpr int CODE_TALK_TWO = 21;    // "15:대화2"

// The game's control characters in a text: its line breaks and whatever
// else lies below the space.
int ControlCount(const QString &text)
{
    // PlanPoImport counts both sides of an entry with this; a CR LF pair counts as two.
    int n = 0;
    for (const QChar c : text)
        n += c.unicode() < 0x20 ? 1 : 0;
    return n;
}

// A text as a PO string: C escapes for quotes, backslashes and control
// characters, everything else as it is (the file is UTF-8).
QByteArray PoQuoted(const QString &text)
{
    QByteArray out = "\"";
    const QByteArray utf8 = text.toUtf8();
    for (const char ch : utf8) {
        // Bytes of multi-byte UTF-8 characters are 0x80 and up; as a signed char they would be
        // negative and pass for control characters below.
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\v': out += "\\v"; break;
        default:
            // Always three octal digits, the most a C octal escape takes, so a digit that follows
            // in the text is not read as part of it: byte 1 before "2" gives \0012.
            if (c < 0x20 || c == 0x7F)
                out += QByteArray("\\") + QByteArray::number(c, 8).rightJustified(3, '0');
            else
                out += ch;
        }
    }
    return out + "\"";
}

// A comment line's text: on one line.
QByteArray CommentText(const QString &text)
{
    // A line break left in would end the comment, and the rest of the text would stand in the PO
    // file as a line of its own.
    QString t = text;
    for (QChar &c : t)
        if (c.unicode() < 0x20)
            c = u' ';
    return t.toUtf8();
}

QString SpeakerOf(const GameData &game, Scenario &scn, int record, int code, const QString &text)
{
    // A character named by the code itself speaks; else a line of talk says
    // "who: what".
    QString speaker;
    // The first character parameter that is not none wins; returning true ends the walk there.
    ForEachParamValueAt(scn, record, code, [&](int p, int kind, const int64_t *v, const qsizetype *, int n) {
        if (n == 1 && IsCharacterKind(kind) && v[0] != 0xFFFF) {
            speaker = FormatParamValue(game, p, code, uint32_t(kind), uint32_t(v[0]));
            return true;
        }
        return false;
    });
    if (!speaker.isEmpty() || (code != CODE_TALK && code != CODE_TALK_TWO))
        return speaker;
    // The name is 1 to 16 characters at the very start, without a colon or line feed, and white
    // space must follow the colon: "Ann: Hello" gives "Ann", "12:30" gives nobody.
    static const QRegularExpression who(QStringLiteral("^([^\\n:]{1,16}):\\s"));
    const QRegularExpressionMatch m = who.match(text);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace

bool PoCanHold(const QString &text)
{
    return !text.contains(QChar(4));
}

const char *PoLanguageOf(int codePage)
{
    // Every code page other than 950 counts as Korean.
    return codePage == 950 ? "zh_TW" : "ko";
}

std::vector<PoText> CollectPoTexts(const GameData &game, const ScenarioTree &tree, Scenario &scn, int codePage,
                                   bool notes)
{
    std::vector<PoText> out;
    std::map<std::pair<int, int>, QString> contexts;
    tree.ForEachInTreeOrder([&](TreeItem item) {
        // Tree items without a record of their own in the scenario have no parameters to read.
        const int r = tree.GetRecordIndex(item);
        if (r < 0 || r >= scn.GetCount())
            return;
        const int64_t code = scn.GetCode(r);
        if (code < 0 || code >= CODE_COUNT)
            return;
        const QByteArrayView params = scn.ParamsAt(r);
        const char16_t *name = GetCodeName(code);
        ForEachParamValueAt(scn, r, code, [&](int p, int kind, const int64_t *, const qsizetype *offsets, int) {
            if (kind != KIND_STRING)
                return false;
            const QByteArrayView bytes = TextBytesAt(params, offsets[0]);
            QString text;
            // A text that is empty or does not decode never enters the list, so an import leaves
            // its bytes alone.
            if (bytes.isEmpty() || !DecodeCodePageStrict(codePage, bytes, text) || text.isEmpty())
                return false;
            PoText t;
            t.item = item;
            t.record = r;
            t.param = p;
            // One string per code and parameter, shared by all its texts.
            QString &context = contexts[{int(code), p}];
            // Empty only at the first use: a finished context holds at least the space between its
            // two parts.
            if (context.isEmpty()) {
                // The label's source word, not its shown wording, so that an entry exported under
                // one wording is still found under another.
                const char16_t *label = ParamLabelWord(uint32_t(kind), int(code), p);
                context = QString::fromUtf16(name) + u' ' +
                          (label ? QString::fromUtf16(label) : QStringLiteral("Para%1").arg(kind));
            }
            t.context = context;
            t.text = text;
            // Byte offsets in the record's parameters, after the tag and up to but not including
            // the zero byte: replacing this range keeps both.
            t.start = bytes.data() - params.data();
            t.end = t.start + bytes.size();
            // Only the comments of an exported entry use these two; matching on import does
            // without them.
            if (notes) {
                t.place = SearchPlaceText(tree, item);
                t.speaker = SpeakerOf(game, scn, r, int(code), text);
            }
            out.push_back(std::move(t));
            return false;
        });
    });
    return out;
}

QByteArray PoExportText(const std::vector<PoText> &texts, const QString &fileName, int codePage)
{
    // One entry per context and text, in the order of their first places.
    // gettext keeps a message's context apart from its text with U+0004 and
    // refuses a text holding one: such texts cannot travel in a PO file.
    std::map<std::pair<QString, QString>, size_t> index;
    std::vector<std::vector<const PoText *>> entries;
    size_t unfit = 0;
    for (const PoText &t : texts) {
        if (!PoCanHold(t.text)) {
            ++unfit;
            continue;
        }
        // The entry number is the size before the new entry is added. Texts A, B, A of one context
        // get 0, 1 and again 0, so entry 0 lists two places.
        const auto [at, added] = index.emplace(std::pair{t.context, t.text}, entries.size());
        if (added)
            entries.emplace_back();
        entries[at->second].push_back(&t);
    }

    QByteArray po;
    po += "# The texts of " + CommentText(fileName) + ", code page " + QByteArray::number(codePage) + ".\n";
    po += "# Translate each msgstr; keep every \\n where the source has one.\n";
    if (unfit > 0)
        po += "# " + QByteArray::number(qulonglong(unfit)) +
              " text(s) hold U+0004, which a PO file cannot carry, and are left out.\n";
    // The entry with the empty msgid is the PO header; the import skips it by that empty id.
    po += "msgid \"\"\nmsgstr \"\"\n";
    // PoQuoted's own quotes are cut off, since the name stands inside a longer quoted string.
    po += "\"Project-Id-Version: " + PoQuoted(fileName).mid(1).chopped(1) + "\\n\"\n";
    po += "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n";
    po += "\"Last-Translator: \\n\"\n";
    po += "\"Language-Team: \\n\"\n";
    po += "\"Language: \\n\"\n";
    po += "\"MIME-Version: 1.0\\n\"\n";
    po += "\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    po += "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    po += QByteArray("\"X-Source-Language: ") + PoLanguageOf(codePage) + "\\n\"\n";
    po += "\"X-Source-Code-Page: " + QByteArray::number(codePage) + "\\n\"\n";
    for (const std::vector<const PoText *> &places : entries) {
        po += '\n';
        for (const PoText *t : places)
            po += "#. " + CommentText(t->place + (t->speaker.isEmpty() ? QString() : QStringLiteral(": ") + t->speaker)) + '\n';
        for (const PoText *t : places)
            po += "#: " + CommentText(fileName) + ':' + QByteArray::number(t->record) + '\n';
        po += "msgctxt " + PoQuoted(places.front()->context) + '\n';
        po += "msgid " + PoQuoted(places.front()->text) + '\n';
        po += "msgstr \"\"\n";
    }
    return po;
}

PoImportPlan PlanPoImport(const std::vector<PoText> &texts, Scenario &scn, const std::vector<PoEntry> &entries,
                          int codePage)
{
    PoImportPlan plan;
    // The texts by context and text; most are there once, so the first
    // place is kept in the table and the rest beside it.
    QHash<std::pair<QString, QString>, size_t> first;
    first.reserve(qsizetype(texts.size()));
    std::vector<size_t> next(texts.size(), SIZE_MAX);   // the next place of the same text
    std::vector<size_t> last(texts.size(), SIZE_MAX);
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::pair<QString, QString> key{texts[i].context, texts[i].text};
        const auto at = first.constFind(key);
        if (at == first.cend()) {
            first.insert(key, i);
        } else {
            const size_t head = *at;
            // Adds i at the end of the chain that starts at head. For one text at 0, 3 and 5:
            // next[0] = 3 and last[0] = 3, then next[3] = 5 and last[0] = 5. Only the head's last
            // is kept up to date.
            next[last[head] == SIZE_MAX ? head : last[head]] = i;
            last[head] = i;
        }
    }
    // One slot for each text; null means that no usable entry was found and the source stays.
    std::vector<const QByteArray *> translation(texts.size(), nullptr);
    std::deque<QByteArray> encoded;   // stays where it is as it grows
    for (const PoEntry &e : entries) {
        if (e.obsolete || e.id.isEmpty())
            continue;   // the header, and entries the translator's tool retired
        // Tested before the empty translation, so a fuzzy entry without a translation counts as
        // fuzzy only.
        if (e.fuzzy) {
            ++plan.fuzzy;
            continue;
        }
        if (e.str.isEmpty()) {
            ++plan.untranslated;
            continue;
        }
        const auto found = first.constFind({e.context, e.id});
        if (found == first.cend()) {
            ++plan.unmatched;
            continue;
        }
        // One entry that fails here or in the encoding below refuses the whole import. The changes
        // are filled only after this loop, so a refused plan has none.
        if (ControlCount(e.str) != ControlCount(e.id)) {
            plan.refusal = QCoreApplication::translate("Core", "번역의 줄바꿈과 제어 문자가 %1개로, 원문의 %2개와 다릅니다")
                               .arg(ControlCount(e.str))
                               .arg(ControlCount(e.id));
            plan.refusalLine = e.line;
            return plan;
        }
        QByteArray bytes;
        if (!EncodeCodePage(codePage, e.str, bytes)) {
            plan.refusal = QCoreApplication::translate("Core", "번역을 코드 페이지 %1(으)로 쓸 수 없습니다").arg(codePage);
            plan.refusalLine = e.line;
            return plan;
        }
        encoded.push_back(std::move(bytes));
        // One entry serves every place of its text; a later entry with the same context and id
        // overwrites an earlier one.
        for (size_t i = *found; i != SIZE_MAX; i = next[i])
            translation[i] = &encoded.back();
    }
    // Each record's texts put in from its last to its first, so that the
    // places of those before stay where they were.
    std::set<int> left;
    for (size_t i = 0; i < texts.size();) {
        const int record = texts[i].record;
        // Relies on the texts of a record standing next to each other and in rising byte order, as
        // CollectPoTexts adds them.
        size_t j = i;
        while (j < texts.size() && texts[j].record == record)
            ++j;
        QByteArray params = scn.ParamsAt(record).toByteArray();
        // The test comes before the decrement takes effect, so the unsigned k stops at i without
        // wrapping: i = 3, j = 5 visits 4, then 3.
        for (size_t k = j; k-- > i;) {
            if (!translation[k]) {
                left.insert(record);
                continue;
            }
            // With texts at bytes 2 to 6 and 9 to 12, a longer text put in at 9 leaves 2 to 6
            // valid; the other order would shift the second range.
            params.replace(texts[k].start, texts[k].end - texts[k].start, *translation[k]);
            ++plan.translated;
        }
        // A translation equal to its source counts as translated but makes no change.
        if (params != scn.ParamsAt(record))
            plan.changes.emplace_back(texts[i].item, params);
        i = j;
    }
    plan.leftAsSource.assign(left.begin(), left.end());
    return plan;
}

void ApplyPoImport(ScenarioDocument &doc, const PoImportPlan &plan)
{
    if (!plan.Refused() && !plan.changes.empty())
        TreeCommands(doc).ReplaceParamsOfItems(plan.changes, QT_TRANSLATE_NOOP("Core", "번역 가져오기"));
}

void TranslationWarnings::Remember(const Scenario &scn, const PoImportPlan &plan)
{
    // Takes the bytes as they are now, so scn must already hold the import: a record with one text
    // translated and another left gets new bytes from it, and its old ones would never match in
    // Warn.
    m_left.clear();
    for (int record : plan.leftAsSource)
        if (record >= 0 && record < scn.GetCount())
            m_left.emplace(record, scn.ParamsAt(record).toByteArray());
}

int TranslationWarnings::Warn(const Scenario &scn, int record, std::vector<QString> *texts) const
{
    if (!m_enabled)
        return 0;
    // Any edit of the record's parameters ends its warning, even one that leaves the untranslated
    // text alone. The comparison also keeps quiet when the number has come to stand for a record
    // with other bytes.
    const auto found = m_left.find(record);
    if (found == m_left.end() || record >= scn.GetCount() || scn.ParamsAt(record) != found->second)
        return 0;
    if (texts)
        texts->push_back(TranslationMissingText());
    return 1;
}

QString TranslationMissingText()
{
    return QCoreApplication::translate("Core", "translation missing");
}

QString PoSummaryText(const PoImportPlan &plan)
{
    // The first number counts places in the scenario, the other three count PO entries: one entry
    // used at three places adds 3 to the first.
    return QCoreApplication::translate("Core", "번역 %1, 퍼지 건너뜀 %2, 번역 없음 %3, 맞는 문장 없음 %4")
        .arg(plan.translated)
        .arg(plan.fuzzy)
        .arg(plan.untranslated)
        .arg(plan.unmatched);
}
