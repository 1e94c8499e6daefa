#include "paramwarnings.h"

#include <unordered_map>

#include "codetable.h"
#include "paramkinds.h"
#include "paramwalk.h"
#include "scenario.h"

namespace {

// Whether a list of a kind has an entry storing value. The values of each
// kind's list are kept, and made again when the list's length changes (a
// configuration or the game's tables read).
bool InList(uint32_t kind, const KindInfo &info, uint32_t value)
{
    struct Values {
        uint32_t count = 0;
        std::vector<bool> has;
    };
    static std::unordered_map<uint32_t, Values> lists;
    Values &v = lists[kind];
    if (v.has.empty() || v.count != info.count) {
        v.count = info.count;
        v.has.assign(0x10000, false);
        for (uint32_t i = 0; i < info.count; ++i)
            if (const uint32_t stored = ChoiceToValue(i, kind); stored < 0x10000)
                v.has[stored] = true;
    }
    return value < 0x10000 && v.has[value];
}

bool IsWordKind(int kind)
{
    return kind != KIND_STRING && kind != KIND_INT32 && kind != KIND_VAR_INT32 && kind != KIND_POINT &&
           kind != KIND_RECT;
}

// Per code, whether any of its parameters is of a word kind chosen from a
// list without a default: the only ones that can warn. Whether a kind is a
// list, and whether it has a default, does not change with the tables.
bool MayWarn(int64_t code)
{
    static const std::vector<bool> table = [] {
        std::vector<bool> t(size_t(CODE_COUNT), false);
        for (int c = 0; c < CODE_COUNT; ++c)
            for (int p = 0; p < CodeParamCount(c); ++p) {
                const int kind = CodeParamKind(c, p);
                if (kind < 0 || !IsWordKind(kind))
                    continue;
                const KindInfo info = DescribeKind(uint32_t(kind));
                if (info.isList && info.defaultIndex == NO_DEFAULT)
                    t[size_t(c)] = true;
            }
        return t;
    }();
    return code >= 0 && code < CODE_COUNT && table[size_t(code)];
}

} // namespace

void ParamRangeWarnings(CScenario &scn, int record, std::vector<QString> &out)
{
    const int64_t code = scn.GetCode(record);
    if (code == CODE_VAR_CHECK || !MayWarn(code))
        return;
    // One pass over the bytes; the lists asked about only for word kinds.
    ForEachParamValue(scn, record, code, [&](int p, int kind, const int64_t *values, int n) {
        if (n != 1 || !IsWordKind(kind))
            return false;
        const KindInfo info = DescribeKind(uint32_t(kind));
        if (!info.isList || info.defaultIndex != NO_DEFAULT || info.count == 0 ||
            InList(uint32_t(kind), info, uint32_t(values[0])))
            return false;
        QString label = GetParamLabel(uint32_t(kind), int(code), p);
        if (label.isEmpty())
            label = QStringLiteral("인자 %1").arg(p + 1);
        out.push_back(QStringLiteral("%1: 값 %2은(는) 목록에 없어 코드 편집 대화상자에서 빈 칸으로 보임")
                          .arg(label)
                          .arg(values[0]));
        return false;
    });
}
