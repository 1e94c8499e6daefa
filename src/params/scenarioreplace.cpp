/*
 * Turns a search and its replacement into new parameter bytes for the records that match, refusing
 * values that cannot be stored. The query is checked first, then a replacer made for one record
 * edits a private copy of its bytes by text, number or variable. Planning gathers these copies
 * over a list of items and drops them all at the first refusal; only applying a plan changes a
 * document, through the tree commands. For several documents every plan must succeed before the
 * first is applied, so a refusal leaves all of them as they were.
 */
#include "scenarioreplace.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "codeline.h"
#include "codetable.h"
#include "gamedata.h"
#include "gametext.h"
#include "paramkinds.h"
#include "scenario.h"
#include "scenariodocument.h"
#include "treecommands.h"
#include "valueuses.h"

namespace {

// Overwrites two bytes that must already be there, low byte first: 0x1234 is stored as 34 12. The
// length stays the same, so places found earlier still hold.
void PutU16(QByteArray &b, qsizetype at, uint16_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

// A negative number comes in as its two's complement: -2 is 0xFFFFFFFE and is stored as FE FF FF
// FF.
void PutS32(QByteArray &b, qsizetype at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Decides between a four-byte and a two-byte write. A kind wrongly sorted here would overwrite its
// neighbour's bytes or leave half of the old number standing.
bool IsWide(int kind)
{
    return kind == KIND_INT32 || kind == KIND_VAR_INT32 || kind == KIND_POINT || kind == KIND_RECT;
}

// The first character of text the code page cannot hold, as a reader sees it.
QString UnstorableCharacter(const QString &text, int codePage)
{
    // Steps by whole characters: a surrogate pair is tested as one, since neither half can be
    // encoded alone.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString c = text.mid(i, len);
        QByteArray one;
        // A zero character is reported even if the code page could encode it, because a zero byte
        // ends a stored text.
        if (c.at(0).isNull() || !EncodeCodePage(codePage, c, one))
            return c.at(0).isNull() ? QStringLiteral("U+0000")
                                    : QStringLiteral("%1 (U+%2)").arg(c).arg(c.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
        i += len;
    }
    return QString();
}

// Works out the change to one record. The scenario is only the source of the old values; edits go
// to m_params, a deep copy, which may be half changed after a refusal and is to be used only when
// Run returned true. The query is held by reference and must outlive the replacer.
class RecordReplacer
{
public:
    RecordReplacer(const GameData &game, Scenario &scn, int record, const ReplaceQuery &q, Wording words)
        : m_game(game), m_scn(scn), m_record(record), m_query(q), m_scope(EffectiveScope(q.search)), m_words(words),
          m_code(scn.GetCode(record)), m_params(scn.ParamsAt(record).toByteArray())
    {
    }

    // The new bytes in m_params; false when nothing matched or (refusal) a
    // value cannot be stored.
    bool Run(QString &refusal)
    {
        // Kinds are looked up by code, so a code outside the table has no parameters to walk and
        // counts as no match.
        if (m_code < 0 || m_code >= CODE_COUNT)
            return false;
        switch (m_scope) {
        case SearchScope::Text:
            return Texts(refusal);
        case SearchScope::Number:
            return Numbers(refusal);
        case SearchScope::Variable:
            return Variables(refusal);
        case SearchScope::Line:
            break;
        }
        return false;
    }

    const QByteArray &Params() const { return m_params; }

private:
    QString Line() const { return CodeLineText(m_game, m_record, m_scn, m_words); }
    // p counts from 0 but is shown from 1: without a label of its own, parameter 2 reads "인자 3".
    QString Label(int p) const
    {
        const QString l = GetParamLabel(uint32_t(CodeParamKind(m_code, p)), int(m_code), p);
        return l.isEmpty() ? QCoreApplication::translate("Core", "인자 %1").arg(p + 1) : l;
    }
    // Puts the record's line, still with its old values, before the reason. It returns false so
    // that a caller can refuse and leave in one statement.
    bool Refuse(QString &refusal, const QString &why) const
    {
        refusal = QCoreApplication::translate("Core", "%1: %2").arg(Line(), why);
        return false;
    }

    // Collects the places of all texts before changing one, because a replacement may alter a
    // text's length and shift whatever follows it.
    bool Texts(QString &refusal)
    {
        std::vector<qsizetype> texts;
        ForEachParamValueAt(m_scn, m_record, m_code, [&](int, int kind, const int64_t *, const qsizetype *at, int) {
            if (kind == KIND_STRING)
                texts.push_back(at[0]);
            return false;
        });
        const SearchQuery &s = m_query.search;
        const Qt::CaseSensitivity cs = s.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        QRegularExpression re;
        if (s.regex)
            re = QRegularExpression(s.pattern, s.caseSensitive ? QRegularExpression::NoPatternOption
                                                               : QRegularExpression::CaseInsensitiveOption);
        bool changed = false;
        // From the last text back, so that the places of the earlier ones hold.
        for (auto at = texts.rbegin(); at != texts.rend(); ++at) {
            // The text starts two bytes after its place and runs up to a zero byte. With a place
            // of 10 and the zero at 15, bytes 12 to 14 are replaced and the zero itself stays as
            // the end mark.
            const qsizetype begin = *at + 2;
            const qsizetype end = m_params.indexOf('\0', begin);
            if (end < 0)
                continue;
            QString text;
            if (!DecodeCodePageStrict(m_game.CodePage(), QByteArrayView(m_params).sliced(begin, end - begin), text))
                continue;   // bytes that are no text of the code page are left as they are
            QString now = text;
            if (s.regex)
                now.replace(re, m_query.replacement);
            else
                now.replace(s.pattern, m_query.replacement, cs);
            // CRLF pairs in the result, from the replacement or already in the text, become single
            // line feeds before the comparison and the encoding.
            now.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (now == text)
                continue;
            QByteArray bytes;
            // An embedded zero would end the text early and leave its rest to be read as further
            // parameters. Texts further back may already be changed in m_params by now; returning
            // false makes the caller discard them.
            if (now.contains(QChar(0)) || !EncodeCodePage(m_game.CodePage(), now, bytes))
                return Refuse(refusal, QCoreApplication::translate("Core", "바꾼 글의 문자 %1은(는) 게임의 코드 페이지에 없음")
                                           .arg(UnstorableCharacter(now, m_game.CodePage())));
            m_params.replace(begin, end - begin, bytes);
            changed = true;
        }
        return changed;
    }

    // Whether number fits the parameter p of kind; else why not.
    bool Fits(int p, int kind, int64_t number, QString &refusal) const
    {
        // Two-byte kinds take 0 to 65535, wide ones any signed 32-bit number; only the two plain
        // 32-bit kinds may get a range of their own from the code's parameter. So 70000 fits a
        // point but not a two-byte kind.
        NumberRange range{0, 0xFFFF, false, false};
        if (IsWide(kind))
            range = NumberRange{INT32_MIN, INT32_MAX, true, false};
        if (kind == KIND_INT32 || kind == KIND_VAR_INT32)
            range = NumberRangeOf(int(m_code), p).value_or(range);
        if (range.Takes(number))
            return true;
        Refuse(refusal, QCoreApplication::translate("Core", "%1에 %2을(를) 넣을 수 없음 (허용 범위: %3)")
                            .arg(Label(p))
                            .arg(number)
                            .arg(NumberRangeText(range)));
        return false;
    }

    // The results of reading the two numbers are not tested here: ReplaceInRecord has already
    // turned away queries whose pattern or replacement is no number.
    bool Numbers(QString &refusal)
    {
        qint64 from = 0, to = 0;
        ReadScopeNumber(m_query.search.pattern, SearchScope::Number, from);
        ReadScopeNumber(m_query.replacement, SearchScope::Number, to);
        const NumberFamily family = m_query.search.family;
        // A jump's number is the record it goes to: aimed, not replaced.
        if (m_code == CODE_JUMP)
            return false;
        bool changed = false, refused = false;
        // The walk reads the scenario while the writes go to m_params, so a value just written is
        // not matched again. Each write keeps the length, which keeps the later places right.
        ForEachParamValueAt(m_scn, m_record, m_code, [&](int p, int kind, const int64_t *v, const qsizetype *at, int n) {
            for (int i = 0; i < n; ++i) {
                // A 32-bit value also matches by its unsigned reading, as in the search: a stored
                // -1 is found by -1 and by 4294967295.
                const bool equal = v[i] == from || ((kind == KIND_INT32 || kind == KIND_VAR_INT32) && int64_t(uint32_t(v[i])) == from);
                if (!equal || !KindInFamily(kind, v[i], family))
                    continue;
                if (!Fits(p, kind, to, refusal)) {
                    // Returning true ends the walk; the flag is needed because earlier values may
                    // already have set changed, and a refusal must win over them.
                    refused = true;
                    return true;
                }
                if (IsWide(kind))
                    PutS32(m_params, at[i] + 2, uint32_t(int32_t(to)));
                else
                    PutU16(m_params, at[i] + 2, uint16_t(to));
                changed = true;
            }
            return false;
        });
        return !refused && changed;
    }

    bool Variables(QString &refusal)
    {
        qint64 from = 0, to = 0;
        ReadScopeNumber(m_query.search.pattern, SearchScope::Variable, from);
        ReadScopeNumber(m_query.replacement, SearchScope::Variable, to);
        if (m_code == CODE_VAR_CHECK) {
            // This code keeps its variables in two lists of 16-bit numbers rather than in
            // parameters, so it is read and written back as lists.
            std::vector<uint16_t> lists[2];
            if (!m_scn.ReadVarLists(m_record, lists[0], lists[1]))
                return false;
            bool changed = false;
            for (auto &list : lists)
                for (uint16_t &v : list)
                    if (v == from) {
                        // Tested only at a match, so a record that does not name the variable
                        // never refuses a large number.
                        if (to > 0xFFFF)
                            return Refuse(refusal, QCoreApplication::translate("Core", "변량 목록에는 0 ~ 65535의 변량만 넣을 수 있음: %1").arg(to));
                        v = uint16_t(to);
                        changed = true;
                    }
            if (!changed)
                return false;
            // The lists are written into a one-record copy, at index 0, and the finished bytes
            // taken from there; the real scenario stays untouched until the plan is applied.
            Scenario scratch;
            scratch.AppendRecord(m_scn.GetRecord(m_record));
            if (!scratch.WriteVarLists(0, lists[0], lists[1]))
                return false;
            m_params = scratch.RecordAt(0).params;
            return true;
        }
        bool changed = false, refused = false;
        ForEachVariableUse(m_scn, m_record, m_code, [&](int p, int kind, qsizetype at, int64_t variable, bool inCharacter) {
            if (variable != from)
                return false;
            if (inCharacter) {
                // Characters name variables counting down from VAR_CHARACTER_HIGH (0xFFFE):
                // variable 3 is stored as 0xFFFB. A number beyond the limit would leave the values
                // set aside for this, so it is refused.
                if (to > MAX_CHARACTER_VARIABLE) {
                    Refuse(refusal, QCoreApplication::translate("Core", "%1은(는) 변량 0 ~ %2의 인물만 가리킬 수 있음: Var%3")
                                        .arg(Label(p))
                                        .arg(MAX_CHARACTER_VARIABLE)
                                        .arg(to));
                    refused = true;
                    return true;
                }
                PutU16(m_params, at + 2, uint16_t(VAR_CHARACTER_HIGH - to));
            } else {
                if (!Fits(p, kind, to, refusal)) {
                    refused = true;
                    return true;
                }
                PutS32(m_params, at + 2, uint32_t(int32_t(to)));
            }
            changed = true;
            return false;
        });
        return !refused && changed;
    }

    const GameData &m_game;
    Scenario &m_scn;
    int m_record;
    const ReplaceQuery &m_query;
    SearchScope m_scope;
    Wording m_words;
    int64_t m_code;
    QByteArray m_params;
};

} // namespace

QString ReplaceQueryError(const ReplaceQuery &query)
{
    if (const QString e = SearchQueryError(query.search); !e.isEmpty())
        return e;
    // The effective scope is used so that a number search in the variable family follows the
    // variable rules, accepting "var12" and refusing negative numbers.
    const SearchScope scope = EffectiveScope(query.search);
    if (scope == SearchScope::Line)
        return QCoreApplication::translate("Core", "줄 전체로는 바꿀 수 없습니다: 글, 수 또는 변량을 고르십시오");
    // An empty replacement is an error here, as it is no number; in the text scope it passes and
    // deletes what matched.
    if (scope == SearchScope::Number || scope == SearchScope::Variable) {
        qint64 n = 0;
        if (!ReadScopeNumber(query.replacement, scope, n))
            return QCoreApplication::translate("Core", "바꿀 내용이 수가 아닙니다: %1").arg(query.replacement);
        if (scope == SearchScope::Variable && n < 0)
            return QCoreApplication::translate("Core", "변량 번호는 0 이상입니다: %1").arg(query.replacement);
    }
    return QString();
}

bool ReplaceInRecord(const GameData &game, Scenario &scn, int record, const ReplaceQuery &query, ReplaceEdit &edit,
                     QString &refusal, bool lines, Wording words)
{
    refusal.clear();
    // A query that cannot run gives false with an empty refusal, just like no match; callers that
    // need the reason ask ReplaceQueryError.
    if (record < 0 || record >= scn.GetCount() || !ReplaceQueryError(query).isEmpty())
        return false;
    RecordReplacer replacer(game, scn, record, query, words);
    if (!replacer.Run(refusal))
        return false;
    edit.record = record;
    edit.params = replacer.Params();
    if (lines) {
        edit.oldLine = CodeLineText(game, record, scn, words);
        // The new line is read from a scenario holding just the changed record, hence index 0,
        // with the old code and depth carried over.
        Scenario after;
        after.AppendRecord(CodeRecord{edit.params, uint32_t(scn.GetCode(record)), uint32_t(scn.GetDepth(record))});
        edit.newLine = CodeLineText(game, 0, after, words);
    }
    return true;
}

ReplacePlan PlanReplace(const GameData &game, const ScenarioTree &tree, Scenario &scn, const ReplaceQuery &query,
                        const std::vector<TreeItem> &items, bool lines, Wording words)
{
    ReplacePlan plan;
    // The query's own error is reported once, with refusedAt left at NO_ITEM, which tells it from
    // a refusal by an item.
    if (const QString e = ReplaceQueryError(query); !e.isEmpty()) {
        plan.refusal = e;
        return plan;
    }
    for (TreeItem item : items) {
        if (!tree.IsValid(item))
            continue;
        const int record = tree.GetRecordIndex(item);
        if (record < 0)
            continue;
        ReplaceEdit edit;
        QString refusal;
        if (ReplaceInRecord(game, scn, record, query, edit, refusal, lines, words)) {
            edit.item = item;
            plan.edits.push_back(std::move(edit));
        } else if (!refusal.isEmpty()) {
            // Edits planned so far are dropped, so a refused plan can never be applied in part.
            plan.refusal = refusal;
            plan.refusedAt = item;
            plan.edits.clear();
            return plan;
        }
    }
    return plan;
}

// Needs only the items and their new bytes, so plans made without line texts work too.
void ApplyReplace(ScenarioDocument &doc, const ReplacePlan &plan)
{
    std::vector<std::pair<TreeItem, QByteArray>> changes;
    changes.reserve(plan.edits.size());
    for (const ReplaceEdit &e : plan.edits)
        changes.push_back({e.item, e.params});
    TreeCommands(doc).ReplaceParamsOfItems(changes);
}

ReplaceOutcome ReplaceInDocuments(const GameData &game, const ReplaceQuery &query, const std::vector<DocumentItems> &where)
{
    ReplaceOutcome out;
    std::vector<ReplacePlan> plans;
    for (const DocumentItems &d : where) {
        plans.push_back(PlanReplace(game, d.doc->Tree(), d.doc->GetScenario(), query, d.items, false));
        if (plans.back().Refused()) {
            out.refusal = plans.back().refusal;
            out.refusedIn = d.doc;
            out.refusedAt = plans.back().refusedAt;
            return out;
        }
    }
    // Reached only when no plan refused, so plans[i] belongs to where[i] throughout. Documents
    // without edits are skipped and not counted.
    for (size_t i = 0; i < where.size(); ++i) {
        if (plans[i].edits.empty())
            continue;
        ApplyReplace(*where[i].doc, plans[i]);
        out.codes += plans[i].edits.size();
        ++out.documents;
    }
    return out;
}
