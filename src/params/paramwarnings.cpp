#include "paramwarnings.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include "codetable.h"
#include "gamedata.h"
#include "paramkinds.h"
#include "paramwalk.h"
#include "scenario.h"
#include "shownwords.h"

namespace {

bool IsWordKind(int kind)
{
    return kind != KIND_STRING && kind != KIND_INT32 && kind != KIND_VAR_INT32 && kind != KIND_POINT &&
           kind != KIND_RECT;
}

bool IsNameKind(int kind)
{
    switch (kind) {
    case 2:
    case 56:
    case 57:   // characters
    case 23:   // items
    case 59:
    case 60:
    case 61:   // weapons, armour, accessories: items counted from a first one
    case 259:  // troop types
        return true;
    default:
        return false;
    }
}

// A list without a default: a value it lacks shows as an empty box.
bool IsStrictList(int kind)
{
    const KindInfo info = KindShape(uint32_t(kind));
    return info.isList && info.defaultIndex == NO_DEFAULT;
}

// A 32-bit parameter the game takes fewer values of than the kind holds.
bool IsBoundedNumber(int code, int param)
{
    const std::optional<NumberRange> r = NumberRangeOf(code, param);
    return r && r->wide && (r->min > INT32_MIN || r->max < INT32_MAX);
}

// Per code, whether any of its parameters can warn. Whether a kind names,
// or is a list without a default, does not change with the tables.
bool MayWarn(int64_t code)
{
    static const std::vector<bool> table = [] {
        std::vector<bool> t(size_t(CODE_COUNT), false);
        for (int c = 0; c < CODE_COUNT; ++c)
            for (int p = 0; p < CodeParamCount(c); ++p) {
                const int kind = CodeParamKind(c, p);
                if (kind >= 0 && IsWordKind(kind) && (IsNameKind(kind) || IsStrictList(kind)))
                    t[size_t(c)] = true;
                if (IsBoundedNumber(c, p))
                    t[size_t(c)] = true;
            }
        return t;
    }();
    return code >= 0 && code < CODE_COUNT && table[size_t(code)];
}

template <size_t N> bool Named(const std::array<QString, N> &names, int count, uint32_t index)
{
    return index < uint32_t(count) && index < N && !names[index].isEmpty();
}

// Whether value of a name kind is a number the tables read should name and
// do not. Special values (none, the groups, variables, no equipment) name
// nothing and are never missing.
bool NameMissing(const GameData &game, int kind, uint32_t value)
{
    const GameNames &n = game.names;
    if (value == VALUE_NONE)
        return false;
    switch (kind) {
    case 2:
    case 56:
    case 57:
        return n.charsRead && value < 1024 && !Named(n.charNames, n.charCount, value);
    case 23:
        return n.itemsRead && !Named(n.itemNames, n.itemCount, value);
    case 59:
    case 60:
    case 61: {
        if (!n.itemsRead || value <= 1)
            return false;
        const EditorConfig &c = game.config;
        const uint32_t base = kind == 59 ? c.ItemWeaponID : kind == 60 ? c.ItemDefenseID : c.ItemAssistID;
        return value >= uint32_t(n.itemCount) || !Named(n.itemNames, n.itemCount, base + value - 2);
    }
    case 259:
        return n.troopsRead && !Named(n.troopNames, int(game.config.TroopNum), value);
    default:
        return false;
    }
}

// What each value of a kind gets: nothing, the name warning or the list
// warning. Word values are below 0x10000.
enum Verdict : uint8_t { FINE, NO_NAME, NOT_LISTED };

class Snapshot
{
public:
    explicit Snapshot(const GameData &game) : m_game(game) {}

    // From any thread: a kind's verdicts are made once, by the first to ask.
    Verdict At(int kind, uint32_t value)
    {
        if (value >= 0x10000 || kind < 0 || size_t(kind) >= KINDS)
            return FINE;
        const uint8_t *v = m_ready[size_t(kind)].load(std::memory_order_acquire);
        if (!v)
            v = MakeOnce(kind);
        return Verdict(v[value >> 2] >> ((value & 3) * 2) & 3);
    }

private:
    // The kinds in use are below 300.
    static constexpr size_t KINDS = 512;
    // A kind's verdicts, four to a byte (two bits each, the lowest first).
    static constexpr size_t PACKED = 0x10000 / 4;

    // Kinds are made side by side; those who ask for one being made wait.
    const uint8_t *MakeOnce(int kind)
    {
        std::call_once(m_making[size_t(kind)], [&] {
            // Most kinds warn of nothing: they share one table of FINE.
            static const std::array<uint8_t, PACKED> allFine{};
            m_verdicts[size_t(kind)] = Make(m_game, kind);
            const std::vector<uint8_t> &made = m_verdicts[size_t(kind)];
            m_ready[size_t(kind)].store(made.empty() ? allFine.data() : made.data(), std::memory_order_release);
        });
        return m_ready[size_t(kind)].load(std::memory_order_acquire);
    }

    // Packed; empty when every value is FINE.
    static std::vector<uint8_t> Make(const GameData &game, int kind)
    {
        std::vector<uint8_t> v(0x10000, FINE);
        const KindInfo info = DescribeKind(game, uint32_t(kind));
        if (info.isList && info.defaultIndex == NO_DEFAULT && info.count > 0) {
            std::vector<bool> listed(0x10000, false);
            for (uint32_t i = 0; i < info.count; ++i)
                if (const uint32_t stored = ChoiceToValue(game, i, uint32_t(kind)); stored < 0x10000)
                    listed[stored] = true;
            for (uint32_t value = 0; value < 0x10000; ++value)
                if (!listed[value])
                    v[value] = NOT_LISTED;
        }
        if (IsNameKind(kind))
            for (uint32_t value = 0; value < 0x10000; ++value)
                if (NameMissing(game, kind, value))
                    v[value] = NO_NAME;
        if (std::all_of(v.begin(), v.end(), [](uint8_t x) { return x == FINE; }))
            return {};
        std::vector<uint8_t> packed(PACKED, 0);
        for (uint32_t value = 0; value < 0x10000; ++value)
            packed[value >> 2] = uint8_t(packed[value >> 2] | v[value] << ((value & 3) * 2));
        return packed;
    }

    const GameData m_game;   // as it was when the rule was made
    // By kind, made at a kind's first use; a kind's bytes never move once
    // made (the outer vector is never resized).
    std::vector<std::vector<uint8_t>> m_verdicts = std::vector<std::vector<uint8_t>>(KINDS);
    std::array<std::atomic<const uint8_t *>, KINDS> m_ready{};
    std::array<std::once_flag, KINDS> m_making;
};

int Warnings(Snapshot &snap, Scenario &scn, int record, std::vector<QString> *texts)
{
    const int64_t code = scn.GetCode(record);
    if (code == CODE_VAR_CHECK || !MayWarn(code))
        return 0;
    int count = 0;
    // One pass over the bytes; a verdict looked up for each word.
    ForEachParamValue(scn, record, code, [&](int p, int kind, const int64_t *values, int n) {
        if (n != 1)
            return false;
        const auto label = [&] {
            const QString l = GetParamLabel(uint32_t(kind), int(code), p);
            return l.isEmpty() ? ShownText("Core", QT_TRANSLATE_NOOP("Core", "인자 %1")).arg(p + 1) : l;
        };
        if (kind == KIND_INT32 || kind == KIND_VAR_INT32) {
            // The number box takes what the game takes: the dialog's range.
            const std::optional<NumberRange> range = IsBoundedNumber(int(code), p) ? NumberRangeOf(int(code), p) : std::nullopt;
            if (!range || range->Takes(values[0]))
                return false;
            ++count;
            if (texts)
                texts->push_back(ShownText("Core", QT_TRANSLATE_NOOP("Core", "%1: 값 %2은(는) 허용 범위(%3) 밖임"))
                                     .arg(label(), QString::number(values[0]), NumberRangeText(*range)));
            return false;
        }
        if (!IsWordKind(kind))
            return false;
        const Verdict verdict = snap.At(kind, uint32_t(values[0]));
        if (verdict == FINE)
            return false;
        ++count;
        if (!texts)
            return false;
        texts->push_back(verdict == NO_NAME
                             ? ShownText("Core", QT_TRANSLATE_NOOP("Core", "%1: 게임의 표에 %2번 이름이 없음")).arg(label(), QString::number(values[0]))
                             : ShownText("Core", QT_TRANSLATE_NOOP("Core", "%1: 값 %2은(는) 목록에 없음")).arg(label(), QString::number(values[0])));
        return false;
    });
    return count;
}

} // namespace

ParamWarningRule MakeParamWarningRule(const GameData &game)
{
    auto snap = std::make_shared<Snapshot>(game);
    return [snap](Scenario &scn, int record, std::vector<QString> *texts) {
        return Warnings(*snap, scn, record, texts);
    };
}
