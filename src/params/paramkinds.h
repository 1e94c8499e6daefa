#pragma once
// What each parameter kind means to the editor: its label, whether it is
// chosen from a list, how long that list is, what each entry stores, and the
// fixed text lists that name the entries.

#include <cstdint>
#include <optional>

#include <QString>

#include "shownwords.h"

// The stored 16-bit value meaning "none", or the game's default for a kind
// that has a default entry.
constexpr uint32_t VALUE_NONE = 0xFFFF;
// defaultIndex of a kind without a default entry.
constexpr uint32_t NO_DEFAULT = 0x10000;

struct KindInfo {
    uint32_t count = 0;                // number of list entries
    int32_t width = 10;                // list control width, in characters
    uint32_t defaultIndex = NO_DEFAULT;
    bool isList = true;                // false: edited as a number, a text or a check box
    bool optional = false;             // accepts VALUE_NONE
};

struct GameData;

// The descriptor of a kind, its list sized by the game's configuration and
// name tables. Never fails: a kind without a meaning has no list.
KindInfo DescribeKind(const GameData &game, uint32_t kind);

// The same without the length of a list that the game sizes (count 0 then):
// whether a kind is a list, its default and width never depend on the game.
KindInfo KindShape(uint32_t kind);

// The stored value of list entry index of a kind.
uint32_t ChoiceToValue(const GameData &game, uint32_t index, uint32_t kind);

// The value a new parameter of this kind starts with: for an optional kind
// its default entry (VALUE_NONE when it has none), for every other kind 0.
uint32_t InitialKindValue(uint32_t kind);

// Label of parameter paramIndex (from 0) of code number code, as the window
// shows it: "Para<kind>" where the parameter has no caption.
QString GetParamLabel(uint32_t kind, int code, int paramIndex);
// The caption's word in the source texts (a SHOWN_WORD literal); nullptr
// where there is none.
const char16_t *ParamLabelWord(uint32_t kind, int code, int paramIndex);

// The fixed text list that names the entries of a kind, in the source texts
// (SHOWN_WORD literals); count 0 for a kind whose entries are named by rule
// (characters, items, files and the rest).
struct ChoiceList {
    const char16_t *const *texts = nullptr;
    uint32_t count = 0;

    QString At(uint32_t i) const { return i < count ? QString::fromUtf16(texts[i]) : QString(); }
};
ChoiceList ChoiceTexts(uint32_t kind);

// What a parameter edited in a number box of the code edit dialog takes: the
// dialog's box and the problems list's warnings read the same range.
struct NumberRange {
    int64_t min = 0;
    int64_t max = 0;          // the highest value taken
    bool wide = false;        // stored in 32 bits (else 16)
    bool allowNone = false;   // VALUE_NONE too, shown as "無"
    bool Takes(int64_t v) const { return (v >= min && v <= max) || (allowNone && v == VALUE_NONE); }
};

// The range of parameter param of code when it is edited as a number (or as
// a coordinate of a point or an area): the 16-bit kinds without a list
// 0..65535 with none; the 32-bit kinds, points and areas every signed 32-bit
// number; the few 32-bit indices and limits the game bounds (a battle field
// index, the unit limit of codes 6 and 74) only their values. Empty for a
// parameter shown otherwise (a list, a text, a check box) or one the code
// does not have.
std::optional<NumberRange> NumberRangeOf(int code, int param);
// "min ~ max", with ", 無" when none is taken.
QString NumberRangeText(const NumberRange &range);
