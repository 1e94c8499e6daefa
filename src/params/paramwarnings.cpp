#include "paramwarnings.h"

#include <unordered_map>

#include "codetable.h"
#include "paramkinds.h"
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

} // namespace

void ParamRangeWarnings(CScenario &scn, int record, std::vector<QString> &out)
{
    const int64_t code = scn.GetCode(record);
    if (code < 0 || code >= CODE_COUNT || code == CODE_VAR_CHECK)
        return;
    const int count = CodeParamCount(code);
    for (int p = 0; p < count; ++p) {
        const int kind = CodeParamKind(code, p);
        if (kind < 0 || !IsWordKind(kind))
            continue;
        const KindInfo info = DescribeKind(uint32_t(kind));
        if (!info.isList || info.defaultIndex != NO_DEFAULT || info.count == 0)
            continue;
        const int value = scn.ReadParamU16(record, p);
        if (value < 0 || InList(uint32_t(kind), info, uint32_t(value)))
            continue;
        QString label = GetParamLabel(uint32_t(kind), int(code), p);
        if (label.isEmpty())
            label = QStringLiteral("인자 %1").arg(p + 1);
        out.push_back(QStringLiteral("%1: 값 %2은(는) 목록에 없어 코드 편집 대화상자에서 빈 칸으로 보임")
                          .arg(label)
                          .arg(value));
    }
}
