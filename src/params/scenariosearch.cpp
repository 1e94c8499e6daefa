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

// The variables a record names, compared with the one searched for.
bool NamesVariable(CScenario &scn, int record, const Matcher &m)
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
    if (code < 0 || code >= CODE_COUNT || !scn.SeekParam(record, 0))
        return false;
    int prevKind = -1, prevValue = -1;
    const int count = CodeParamCount(code);
    for (int p = 0; p < count; ++p) {
        const int kind = CodeParamKind(code, p);
        int value = -1;
        if (kind == KIND_STRING) {
            bool ok = false;
            ReadParamText(scn, false, &ok);
            if (!ok)
                return false;
        } else if (kind == KIND_INT32 || kind == KIND_VAR_INT32) {
            int32_t v = 0;
            if (!scn.ReadS32AtCursor(v))
                return false;
            if ((kind == KIND_VAR_INT32 || NumberIsVariable(code, p, prevKind, prevValue)) && m.Equals(v))
                return true;
        } else if (kind == KIND_POINT || kind == KIND_RECT) {
            int32_t v[4] = {};
            if (!(kind == KIND_POINT ? scn.ReadPointAtCursor(v[0], v[1]) : scn.ReadRectAtCursor(v[0], v[1], v[2], v[3])))
                return false;
        } else {
            value = scn.ReadU16AtCursor(kind);
            if (value < 0)
                return false;
            if (IsCharacterKind(kind) && value >= VAR_CHARACTER_LOW && value <= VAR_CHARACTER_HIGH &&
                m.Equals(VAR_CHARACTER_HIGH - value))
                return true;
        }
        prevKind = kind;
        prevValue = value;
    }
    return false;
}

// Walks a record's parameters in order; false where one cannot be read.
bool MatchesParameters(CScenario &scn, int record, const Matcher &m)
{
    if (m.query.scope == SearchScope::Variable)
        return NamesVariable(scn, record, m);
    const int64_t code = scn.GetCode(record);
    if (code < 0 || code >= CODE_COUNT || !scn.SeekParam(record, 0))
        return false;
    const int count = CodeParamCount(code);
    for (int p = 0; p < count; ++p) {
        const int kind = CodeParamKind(code, p);
        if (kind == KIND_STRING) {
            bool ok = false;
            QString text = ReadParamText(scn, m.query.scope == SearchScope::Text, &ok);
            if (!ok)
                return false;
            if (m.query.scope == SearchScope::Text) {
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                if (m.Find(text).first >= 0)
                    return true;
            }
            continue;
        }
        if (kind == KIND_INT32 || kind == KIND_VAR_INT32) {
            int32_t v = 0;
            if (!scn.ReadS32AtCursor(v))
                return false;
            if (m.Equals(v) || m.Equals(uint32_t(v)))
                return true;
        } else if (kind == KIND_POINT || kind == KIND_RECT) {
            int32_t v[4] = {};
            const bool read = kind == KIND_POINT ? scn.ReadPointAtCursor(v[0], v[1])
                                                 : scn.ReadRectAtCursor(v[0], v[1], v[2], v[3]);
            if (!read)
                return false;
            for (int i = 0; i < (kind == KIND_POINT ? 2 : 4); ++i)
                if (m.Equals(v[i]))
                    return true;
        } else {
            const int v = scn.ReadU16AtCursor(kind);
            if (v < 0)
                return false;
            if (m.Equals(v))
                return true;
        }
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
