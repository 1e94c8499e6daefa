#include "scenariosearch.h"

#include "codeline.h"
#include "codetable.h"
#include "paramformat.h"
#include "scenario.h"

namespace {

// What a query compares with: a compiled pattern or a plain text, or a number.
struct Matcher {
    explicit Matcher(const SearchQuery &q) : query(q)
    {
        if (q.regex)
            re = QRegularExpression(q.pattern, q.caseSensitive ? QRegularExpression::NoPatternOption
                                                               : QRegularExpression::CaseInsensitiveOption);
        if (q.scope == SearchScope::Number || q.scope == SearchScope::Variable)
            number = q.pattern.trimmed().toLongLong(&isNumber);
    }

    // The first match in text: its start and length, or start -1.
    std::pair<qsizetype, qsizetype> Find(const QString &text) const
    {
        if (query.regex) {
            const QRegularExpressionMatch m = re.match(text);
            return m.hasMatch() ? std::pair{m.capturedStart(), m.capturedLength()} : std::pair{qsizetype(-1), qsizetype(0)};
        }
        const qsizetype at = text.indexOf(query.pattern, 0, query.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
        return {at, at < 0 ? 0 : query.pattern.size()};
    }

    bool Equals(int64_t value) const { return isNumber && value == number; }

    const SearchQuery &query;
    QRegularExpression re;
    qint64 number = 0;
    bool isNumber = false;
};

// The character kinds store the character held in variable k as 0xFFFE - k.
constexpr int VAR_CHARACTER_LOW = 0xEFFF;
constexpr int VAR_CHARACTER_HIGH = 0xFFFE;

bool IsCharacterKind(int kind)
{
    return kind == 2 || kind == 56 || kind == 57;
}

// Code 120 names its integer variable with its first parameter.
constexpr int64_t CODE_VAR_ASSIGN = 120;

// Whether the kind 4 number at parameter p names a variable: after a kind 81
// selector always (pointer or integer variable), after a kind 82 selector
// unless it says constant (entry 0), and code 120's first parameter.
bool NumberIsVariable(int64_t code, int p, int prevKind, int prevValue)
{
    return (code == CODE_VAR_ASSIGN && p == 0) || prevKind == 81 || (prevKind == 82 && prevValue != 0);
}

// Walks the parameter bytes of record (as the loader checked them) and calls
// f(p, kind, values, n) with each parameter's stored numbers: none for a
// text, two for a point, four for an area, else one. Stops, returning true,
// when f does; false at the end or where the bytes run short.
template <class F> bool ForEachParamValue(const CScenario &scn, int record, int64_t code, F &&f)
{
    const QByteArrayView b = scn.ParamsAt(record);
    const auto u16 = [&b](qsizetype at) { return int64_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)); };
    const auto s32 = [&b](qsizetype at) {
        return int64_t(int32_t(uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) |
                               (uint32_t(uint8_t(b[at + 2])) << 16) | (uint32_t(uint8_t(b[at + 3])) << 24)));
    };
    qsizetype pos = 0;
    const int count = CodeParamCount(code);
    int64_t values[4];
    for (int p = 0; p < count; ++p) {
        const int kind = CodeParamKind(code, p);
        int n = 1;
        if (kind == KIND_STRING) {
            if (b.size() - pos < 2)
                return false;
            const qsizetype end = b.indexOf('\0', pos + 2);
            if (end < 0)
                return false;
            pos = end + 1;
            n = 0;
        } else if (kind == KIND_INT32 || kind == KIND_VAR_INT32 || kind == KIND_POINT || kind == KIND_RECT) {
            n = kind == KIND_POINT ? 2 : kind == KIND_RECT ? 4 : 1;
            if (b.size() - pos < 6 * n)
                return false;
            for (int i = 0; i < n; ++i, pos += 6)
                values[i] = s32(pos + 2);
        } else {
            if (b.size() - pos < 4)
                return false;
            values[0] = u16(pos + 2);
            pos += 4;
        }
        if (f(p, kind, values, n))
            return true;
    }
    return false;
}

bool HasNumber(const CScenario &scn, int record, const Matcher &m)
{
    const int64_t code = scn.GetCode(record);
    if (code < 0 || code >= CODE_COUNT)
        return false;
    return ForEachParamValue(scn, record, code, [&m](int, int kind, const int64_t *v, int n) {
        for (int i = 0; i < n; ++i)
            if (m.Equals(v[i]) || ((kind == KIND_INT32 || kind == KIND_VAR_INT32) && m.Equals(uint32_t(v[i]))))
                return true;
        return false;
    });
}

// The variables a record names, compared with the one searched for.
bool NamesVariable(const CScenario &scn, int record, const Matcher &m)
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
    int prevKind = -1;
    int64_t prevValue = -1;
    return ForEachParamValue(scn, record, code, [&](int p, int kind, const int64_t *v, int n) {
        bool found = false;
        if (kind == KIND_VAR_INT32 || (kind == KIND_INT32 && NumberIsVariable(code, p, prevKind, int(prevValue))))
            found = m.Equals(v[0]);
        else if (IsCharacterKind(kind))
            found = v[0] >= VAR_CHARACTER_LOW && v[0] <= VAR_CHARACTER_HIGH && m.Equals(VAR_CHARACTER_HIGH - v[0]);
        prevKind = kind;
        prevValue = n == 1 ? v[0] : -1;
        return found;
    });
}

// Whether a text parameter of record holds what is searched for.
bool HasText(CScenario &scn, int record, const Matcher &m)
{
    const int64_t code = scn.GetCode(record);
    if (code < 0 || code >= CODE_COUNT || !scn.SeekParam(record, 0))
        return false;
    // The cursor walks every parameter to reach the texts, which it decodes.
    const int count = CodeParamCount(code);
    for (int p = 0; p < count; ++p) {
        const int kind = CodeParamKind(code, p);
        if (kind == KIND_STRING) {
            bool ok = false;
            QString text = ReadParamText(scn, true, &ok);
            if (!ok)
                return false;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (m.Find(text).first >= 0)
                return true;
        } else if (kind == KIND_INT32 || kind == KIND_VAR_INT32) {
            int32_t v = 0;
            if (!scn.ReadS32AtCursor(v))
                return false;
        } else if (kind == KIND_POINT || kind == KIND_RECT) {
            int32_t v[4] = {};
            if (!(kind == KIND_POINT ? scn.ReadPointAtCursor(v[0], v[1]) : scn.ReadRectAtCursor(v[0], v[1], v[2], v[3])))
                return false;
        } else if (scn.ReadU16AtCursor(kind) < 0) {
            return false;
        }
    }
    return false;
}

bool MatchesParameters(CScenario &scn, int record, const Matcher &m)
{
    switch (m.query.scope) {
    case SearchScope::Text:
        return HasText(scn, record, m);
    case SearchScope::Number:
        return HasNumber(scn, record, m);
    case SearchScope::Variable:
        return NamesVariable(scn, record, m);
    case SearchScope::Line:
        break;
    }
    return false;
}

} // namespace

QString SearchQueryError(const SearchQuery &query)
{
    if (query.pattern.isEmpty())
        return QStringLiteral("찾을 내용이 없습니다");
    if (query.scope == SearchScope::Number || query.scope == SearchScope::Variable) {
        bool ok = false;
        const qint64 n = query.pattern.trimmed().toLongLong(&ok);
        if (!ok)
            return QStringLiteral("수가 아닙니다: %1").arg(query.pattern);
        if (query.scope == SearchScope::Variable && n < 0)
            return QStringLiteral("변량 번호는 0 이상입니다: %1").arg(query.pattern);
    }
    if (query.regex) {
        const QRegularExpression re(query.pattern);
        if (!re.isValid())
            return QStringLiteral("정규식 오류 (%1번째 글자): %2")
                .arg(re.patternErrorOffset() + 1)
                .arg(re.errorString());
    }
    return QString();
}

std::vector<SearchMatch> JumpsTo(const ScenarioTree &tree, CScenario &scn, TreeItem target)
{
    std::vector<SearchMatch> out;
    const int wanted = tree.IsValid(target) ? tree.GetRecordIndex(target) : -1;
    if (wanted < 0)
        return out;
    tree.ForEachInTreeOrder([&](TreeItem item) {
        const int record = tree.GetRecordIndex(item);
        int32_t to = -1;
        if (record >= 0 && scn.GetCode(record) == CODE_JUMP && scn.GetJumpTarget(record, to) && to == wanted)
            out.push_back({item, record, CodeLineText(record, scn), -1, 0});
    });
    return out;
}

std::vector<SearchMatch> SearchScenario(const ScenarioTree &tree, CScenario &scn, const SearchQuery &query)
{
    std::vector<SearchMatch> out;
    if (!SearchQueryError(query).isEmpty() || tree.Root() == NO_ITEM)
        return out;
    const Matcher m(query);
    tree.ForEachInTreeOrder([&](TreeItem item) {
        const int record = tree.GetRecordIndex(item);
        if (record < 0)
            return;
        if (query.scope == SearchScope::Line) {
            const QString line = CodeLineText(record, scn);
            if (line.isNull())
                return;
            const auto [start, length] = m.Find(line);
            if (start >= 0)
                out.push_back({item, record, line, start, length});
            return;
        }
        if (MatchesParameters(scn, record, m))
            out.push_back({item, record, CodeLineText(record, scn), -1, 0});
    });
    return out;
}
