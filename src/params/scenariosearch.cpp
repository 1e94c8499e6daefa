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
        if (q.scope == SearchScope::Number)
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

// Walks a record's parameters in order; false where one cannot be read.
bool MatchesParameters(CScenario &scn, int record, const Matcher &m)
{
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
    if (query.scope == SearchScope::Number) {
        bool ok = false;
        query.pattern.trimmed().toLongLong(&ok);
        return ok ? QString() : QStringLiteral("수가 아닙니다: %1").arg(query.pattern);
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
