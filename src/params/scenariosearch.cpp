#include "scenariosearch.h"

#include "gametext.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <QCoreApplication>

#include "codeline.h"
#include "codetable.h"
#include "paramformat.h"
#include "gamedata.h"
#include "paramwalk.h"
#include "piecesinorder.h"
#include "scenario.h"

bool ReadScopeNumber(const QString &text, SearchScope scope, qint64 &number)
{
    QString t = text.trimmed();
    if (scope == SearchScope::Variable && t.startsWith(QLatin1String("var"), Qt::CaseInsensitive))
        t = t.mid(3).trimmed();
    bool ok = false;
    number = t.toLongLong(&ok);
    return ok;
}

SearchScope EffectiveScope(const SearchQuery &q)
{
    return q.scope == SearchScope::Number && q.family == NumberFamily::Variable ? SearchScope::Variable : q.scope;
}

namespace {

// The number a query of the number or variable scope asks for.
qint64 QueryNumber(const SearchQuery &q, bool &ok)
{
    qint64 n = 0;
    ok = ReadScopeNumber(q.pattern, q.scope, n);
    return n;
}

SearchQuery Effective(SearchQuery q)
{
    q.scope = EffectiveScope(q);
    return q;
}

// What a query compares with: its pattern, or a number.
struct Matcher {
    Matcher(const SearchQuery &q, const GameData &g) : query(q), game(g), pattern(q)
    {
        if (q.scope == SearchScope::Number || q.scope == SearchScope::Variable)
            number = QueryNumber(q, isNumber);
        // A scenario carried to the other edition holds texts of both code
        // pages: a pattern of more than ASCII (read the same in both) is also
        // looked for in each text as the other code page reads it.
        for (const QChar c : q.pattern)
            bothPages = bothPages || c.unicode() >= 0x80;
        if (q.regex)
            bothPages = true;
    }

    std::pair<qsizetype, qsizetype> Find(const QString &text) const { return pattern.Find(text); }
    bool Equals(int64_t value) const { return isNumber && value == number; }

    const SearchQuery &query;
    const GameData &game;
    SearchPattern pattern;
    qint64 number = 0;
    bool isNumber = false;
    bool bothPages = false;
};

bool HasNumber(const Scenario &scn, int record, const Matcher &m, int &param)
{
    const int64_t code = scn.GetCode(record);
    if (code < 0 || code >= CODE_COUNT)
        return false;
    const NumberFamily family = m.query.family;
    return ForEachParamValue(scn, record, code, [&m, &param, family](int p, int kind, const int64_t *v, int n) {
        for (int i = 0; i < n; ++i)
            if ((m.Equals(v[i]) || ((kind == KIND_INT32 || kind == KIND_VAR_INT32) && m.Equals(uint32_t(v[i])))) &&
                KindInFamily(kind, v[i], family)) {
                param = p;
                return true;
            }
        return false;
    });
}

// The variables a record names, compared with the one searched for.
bool NamesVariable(const Scenario &scn, int record, const Matcher &m, int &param)
{
    const int64_t code = scn.GetCode(record);
    if (code == CODE_VAR_CHECK) {
        std::vector<uint16_t> lists[2];
        if (!scn.ReadVarLists(record, lists[0], lists[1]))
            return false;
        for (const auto &list : lists)
            for (uint16_t v : list)
                if (m.Equals(v))
                    return true;
        return false;
    }
    if (code < 0 || code >= CODE_COUNT)
        return false;
    return ForEachVariableUse(scn, record, code, [&](int p, int, qsizetype, int64_t variable, bool) {
        if (!m.Equals(variable))
            return false;
        param = p;
        return true;
    });
}

// Whether a text parameter of record holds what is searched for.
bool HasText(const Scenario &scn, int record, const Matcher &m, int &param)
{
    const int64_t code = scn.GetCode(record);
    ParamReader in;
    if (code < 0 || code >= CODE_COUNT || !scn.ReaderAt(record, 0, in))
        return false;
    // The reader walks every parameter to reach the texts, which it decodes.
    const int count = CodeParamCount(code);
    for (int p = 0; p < count; ++p) {
        const int kind = CodeParamKind(code, p);
        if (kind == KIND_STRING) {
            QByteArrayView bytes;
            if (!in.ReadStringView(bytes))
                return false;
            // Bytes that do not decode read as an empty text.
            const int page = m.game.CodePage();
            QString text;
            if (!DecodeCodePageStrict(page, bytes, text))
                text.clear();
            bool found = m.Find(text).first >= 0;
            if (!found && m.bothPages && DecodeCodePageStrict(page == 950 ? 949 : 950, bytes, text))
                found = m.Find(text).first >= 0;
            if (found) {
                param = p;
                return true;
            }
        } else if (kind == KIND_INT32 || kind == KIND_VAR_INT32) {
            int32_t v = 0;
            if (!in.ReadS32(v))
                return false;
        } else if (kind == KIND_POINT || kind == KIND_RECT) {
            int32_t v[4] = {};
            if (!(kind == KIND_POINT ? in.ReadPoint(v[0], v[1]) : in.ReadRect(v[0], v[1], v[2], v[3])))
                return false;
        } else if (in.ReadU16(kind) < 0) {
            return false;
        }
    }
    return false;
}

// param: the parameter that matched (-1 for the variable lists of code 5).
bool MatchesParameters(const Scenario &scn, int record, const Matcher &m, int &param)
{
    param = -1;
    switch (m.query.scope) {
    case SearchScope::Text:
        return HasText(scn, record, m, param);
    case SearchScope::Number:
        return HasNumber(scn, record, m, param);
    case SearchScope::Variable:
        return NamesVariable(scn, record, m, param);
    case SearchScope::Line:
        break;
    }
    return false;
}

} // namespace

// Numbers are stored little-endian, so a parameter holding the number v
// holds the two bytes of v's low 16 bits (a character parameter naming
// variable k: those of 0xFFFE - k). The blocks of the loaded file that hold
// such a pair are marked in one pass over it; a record whose bytes touch no
// marked block cannot match and is not parsed. Records written since the
// load live elsewhere and are scanned on their own.
class SearchPrefilter
{
public:
    SearchPrefilter(const Scenario &scn, const Matcher &m)
    {
        const int64_t v = m.number;
        m_needles[m_count++] = uint16_t(uint64_t(v));
        if (m.query.scope == SearchScope::Variable && v >= 0 && v <= VAR_CHARACTER_HIGH - VAR_CHARACTER_LOW)
            m_needles[m_count++] = uint16_t(VAR_CHARACTER_HIGH - v);
        const QByteArray &image = scn.Image();
        m_begin = image.constData();
        m_size = image.size();
        m_marked.assign(size_t(m_size / BLOCK + 1), 0);
        for (qsizetype b = 0; b * BLOCK < m_size; ++b) {
            const qsizetype from = b * BLOCK;
            m_marked[size_t(b)] = HasNeedle(m_begin + from, std::min(BLOCK + 1, m_size - from));
        }
    }

    bool Covers(const Scenario &scn) const { return scn.Image().constData() == m_begin && scn.Image().size() == m_size; }

    bool MayHold(QByteArrayView params) const
    {
        if (params.size() < 2)
            return false;
        const qsizetype at = params.data() - m_begin;
        if (params.data() < m_begin || at > m_size - params.size())
            return HasNeedle(params.data(), params.size());
        for (qsizetype b = at / BLOCK, last = (at + params.size() - 1) / BLOCK; b <= last; ++b)
            if (m_marked[size_t(b)])
                return true;
        return false;
    }

private:
    static constexpr qsizetype BLOCK = 64;

    // Whether a pair of bytes p[i], p[i + 1] (i + 1 < n) may be a needle:
    // eight pairs at a time, each byte's equality found without branches
    // (a zero byte test that may also flag a byte after a true zero: more
    // records parsed, never one missed), the rest one by one.
    bool HasNeedle(const char *p, qsizetype n) const
    {
        constexpr uint64_t ONES = 0x0101010101010101ull, HIGHS = 0x8080808080808080ull;
        const auto zeroBytes = [](uint64_t v) { return (v - ONES) & ~v & HIGHS; };
        const auto *u = reinterpret_cast<const uint8_t *>(p);
        // One needle searched for twice when there is only one.
        const uint8_t lo0 = uint8_t(m_needles[0]), hi0 = uint8_t(m_needles[0] >> 8);
        const uint16_t second = m_needles[m_count - 1];
        const uint8_t lo1 = uint8_t(second), hi1 = uint8_t(second >> 8);
        qsizetype i = 0;
        for (; i + 9 <= n; i += 8) {
            uint64_t a, b;
            std::memcpy(&a, u + i, 8);
            std::memcpy(&b, u + i + 1, 8);
            if ((zeroBytes(a ^ (ONES * lo0)) & zeroBytes(b ^ (ONES * hi0))) |
                (zeroBytes(a ^ (ONES * lo1)) & zeroBytes(b ^ (ONES * hi1))))
                return true;
        }
        for (; i + 1 < n; ++i)
            if ((u[i] == lo0 && u[i + 1] == hi0) || (u[i] == lo1 && u[i + 1] == hi1))
                return true;
        return false;
    }

    uint16_t m_needles[2] = {};
    int m_count = 0;
    const char *m_begin = nullptr;
    qsizetype m_size = 0;
    std::vector<uint8_t> m_marked;
};

namespace {

// Tests one item: a match goes to out.
void MatchItem(const ScenarioTree &tree, const Scenario &scn, const Matcher &m, const SearchPrefilter *filter,
               TreeItem item, std::vector<SearchMatch> &out)
{
    const int record = tree.GetRecordIndex(item);
    if (record < 0)
        return;
    if (m.query.scope == SearchScope::Line) {
        const QString line = CodeLineText(m.game, record, scn, m.query.wording);
        if (line.isNull())
            return;
        const auto [start, length] = m.Find(line);
        if (start >= 0)
            out.push_back({item, record, line, start, length});
        return;
    }
    if (filter && !filter->MayHold(scn.ParamsAt(record)))
        return;
    int param = -1;
    if (MatchesParameters(scn, record, m, param))
        out.push_back({item, record, CodeLineText(m.game, record, scn, m.query.wording), -1, 0, param});
}

bool UsesPrefilter(const SearchQuery &q)
{
    return q.scope == SearchScope::Number || q.scope == SearchScope::Variable;
}

} // namespace

SearchPattern::SearchPattern(const SearchQuery &query) : m_query(Effective(query))
{
    if (query.regex)
        m_re = QRegularExpression(query.pattern, query.caseSensitive ? QRegularExpression::NoPatternOption
                                                                     : QRegularExpression::CaseInsensitiveOption);
}

std::pair<qsizetype, qsizetype> SearchPattern::Find(const QString &text) const
{
    if (m_query.pattern.isEmpty())
        return {-1, 0};
    if (m_query.regex) {
        if (!m_re.isValid())
            return {-1, 0};
        const QRegularExpressionMatch m = m_re.match(text);
        return m.hasMatch() ? std::pair{m.capturedStart(), m.capturedLength()} : std::pair{qsizetype(-1), qsizetype(0)};
    }
    const qsizetype at =
        text.indexOf(m_query.pattern, 0, m_query.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return {at, at < 0 ? 0 : m_query.pattern.size()};
}

std::pair<qsizetype, qsizetype> SearchPattern::PartOfLine(const QString &line) const
{
    if (m_query.scope != SearchScope::Line && m_query.scope != SearchScope::Text)
        return {-1, 0};
    return Find(line);
}

QString SearchQueryError(const SearchQuery &given)
{
    const SearchQuery query = Effective(given);
    if (query.pattern.isEmpty())
        return QCoreApplication::translate("Core", "찾을 내용이 없습니다");
    if (query.scope == SearchScope::Number || query.scope == SearchScope::Variable) {
        bool ok = false;
        const qint64 n = QueryNumber(query, ok);
        if (!ok)
            return QCoreApplication::translate("Core", "수가 아닙니다: %1").arg(query.pattern);
        if (query.scope == SearchScope::Variable && n < 0)
            return QCoreApplication::translate("Core", "변량 번호는 0 이상입니다: %1").arg(query.pattern);
    }
    if (query.regex) {
        const QRegularExpression re(query.pattern);
        if (!re.isValid())
            return QCoreApplication::translate("Core", "정규식 오류 (%1번째 글자): %2")
                .arg(re.patternErrorOffset() + 1)
                .arg(re.errorString());
    }
    return QString();
}

QString SearchPlaceText(const ScenarioTree &tree, TreeItem item)
{
    if (!tree.IsValid(item))
        return QString();
    // The scene and the section are the first two items below the root.
    TreeItem scene = NO_ITEM, section = NO_ITEM;
    for (TreeItem x = item; x != NO_ITEM && x != tree.Root(); x = tree.Parent(x)) {
        section = scene;
        scene = x;
    }
    QString place;
    if (scene != NO_ITEM)
        place = QStringLiteral("Scene %1").arg(tree.ChildRow(scene) + 1);
    if (section != NO_ITEM)
        place += QStringLiteral(" / Section %1").arg(tree.ChildRow(section) + 1);
    return place;
}

std::vector<SearchMatch> JumpsTo(const GameData &game, const ScenarioTree &tree, Scenario &scn, TreeItem target)
{
    std::vector<SearchMatch> out;
    const int wanted = tree.IsValid(target) ? tree.GetRecordIndex(target) : -1;
    if (wanted < 0)
        return out;
    tree.ForEachInTreeOrder([&](TreeItem item) {
        const int record = tree.GetRecordIndex(item);
        int32_t to = -1;
        if (record >= 0 && scn.GetCode(record) == CODE_JUMP && scn.GetJumpTarget(record, to) && to == wanted)
            out.push_back({item, record, CodeLineText(game, record, scn, Wording::Shown), -1, 0});
    });
    return out;
}

std::vector<SearchMatch> SearchScenario(const GameData &game, const ScenarioTree &tree, Scenario &scn,
                                        const SearchQuery &given)
{
    // One step of every item: tested on every core.
    std::vector<SearchMatch> out;
    IncrementalSearch search(game, tree, scn, given);
    search.Continue(tree, scn, SIZE_MAX, out);
    return out;
}

IncrementalSearch::IncrementalSearch(const GameData &game, const ScenarioTree &tree, const Scenario &scn,
                                     const SearchQuery &query)
    : m_game(&game), m_query(Effective(query)), m_canRun(SearchQueryError(query).isEmpty())
{
    if (!m_canRun)
        return;
    m_items = tree.InTreeOrder();
    if (UsesPrefilter(m_query))
        m_filter = std::make_shared<SearchPrefilter>(scn, Matcher(m_query, *m_game));
}

bool IncrementalSearch::Continue(const ScenarioTree &tree, Scenario &scn, size_t count, std::vector<SearchMatch> &out)
{
    if (!m_canRun) {
        m_next = m_items.size();
        return false;
    }
    const Matcher m(m_query, *m_game);
    // Kept from step to step: one pass over the file per search.
    if (UsesPrefilter(m_query) && (!m_filter || !m_filter->Covers(scn)))
        m_filter = std::make_shared<SearchPrefilter>(scn, m);
    const size_t end = std::min(m_items.size(), m_next + count);
    // A long step is cut into pieces tested on every core, their matches
    // put in in order; each piece has a matcher of its own.
    constexpr size_t PIECE = 1024;
    const size_t first = m_next;
    MakePiecesInOrder<std::vector<SearchMatch>>(
        (end - first + PIECE - 1) / PIECE,
        [&](size_t piece, std::vector<SearchMatch> &found) {
            const Matcher own(m_query, *m_game);
            const size_t stop = std::min(end, first + (piece + 1) * PIECE);
            for (size_t i = first + piece * PIECE; i < stop; ++i)
                if (tree.IsValid(m_items[i]))
                    MatchItem(tree, scn, own, m_filter.get(), m_items[i], found);
        },
        [&out](std::vector<SearchMatch> &found) {
            out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
            return true;
        });
    m_next = end;
    return m_next < m_items.size();
}
