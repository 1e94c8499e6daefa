/*
 * Turns the raw value of a scenario parameter into the text shown for it, with the parameter's
 * kind deciding how. PutParamValue is the centre: its switch sends a kind to a word list, to the
 * game's name tables or to a numbered file or picture name, and values with no such text end as
 * "?:value" or "Para<kind>-<value>". The helpers append to a caller's TextOut, so a text is built
 * piece by piece in one buffer; FormatParamValue and ChoiceText supply that buffer and return a
 * QString. Limits and names come from the GameData passed in and are read at each call. The last
 * functions read a string parameter from a scenario and convert lists of variable numbers to and
 * from comma-separated text.
 */
#include "paramformat.h"

#include <QStringDecoder>

#include "codetable.h"
#include "gamedata.h"
#include "paramkinds.h"
#include "scenario.h"

namespace {

// The word for VALUE_NONE wherever a kind has no word of its own; YesNoText also uses it as the
// "not set" text of code 115.
const char16_t *const NONE_TEXT = SHOWN_WORD("Words", "無");

void PutListFallback(TextOut &out, uint32_t value)
{
    // The cast prints values from 0x80000000 up as negative numbers: 0xFFFFFFFF gives "?:-1".
    out.Put(u"?:");
    out.PutNumber(int32_t(value));
}

void PutChoice(TextOut &out, uint32_t value, const char16_t *noneText, const char16_t *const *texts, uint32_t n)
{
    // VALUE_NONE is tested before the bound, so it gets its word even for a kind without a list.
    // With three texts, value 2 gives the third one and value 3 gives "?:3"; a null texts sends
    // every other value to the fallback.
    if (value == VALUE_NONE)
        out.PutWord(noneText ? noneText : NONE_TEXT);
    else if (value < n && texts)
        out.PutWord(texts[value]);
    else
        PutListFallback(out, value);
}

void FromChoices(TextOut &out, uint32_t kind, uint32_t value, const char16_t *noneText)
{
    const ChoiceList list = ChoiceTexts(kind);
    PutChoice(out, value, noneText, list.texts, list.count);
}

// A value picked by a plain bound: the text at its position or "?:value",
// VALUE_NONE included.
void BoundedChoice(TextOut &out, uint32_t kind, uint32_t value)
{
    // There is no null test here as in PutChoice, so a kind without texts must come with a count
    // of 0.
    const ChoiceList list = ChoiceTexts(kind);
    if (value < list.count)
        out.PutWord(list.texts[value]);
    else
        PutListFallback(out, value);
}

// The text at a fixed position of the kind's list (nothing past its end).
void ListEntry(TextOut &out, uint32_t kind, uint32_t value)
{
    const ChoiceList list = ChoiceTexts(kind);
    if (value < list.count)
        out.PutWord(list.texts[value]);
}

// prefix, the value as printf's "%0<width>d" writes it, suffix.
void Numbered(TextOut &out, const char16_t *prefix, uint32_t value, int width = 0, const char16_t *suffix = u"")
{
    // The value is unsigned but printed as signed 32 bits, so a caller's subtraction that wraps
    // below zero shows as a negative number. Width 0 adds no leading zeros; a wider number is not
    // cut.
    out.Put(prefix);
    out.PutNumber(int32_t(value), width);
    out.Put(suffix);
}

void CharacterText(TextOut &out, const GameNames &names, uint32_t kind, uint32_t value)
{
    if (value == VALUE_NONE) {
        out.PutWord(NONE_TEXT);
        return;
    }
    // charCount is the number of records read; the second test keeps the index inside the array
    // whatever the count says. The number is shown before the name, so a slot without a name still
    // shows as "12:".
    if (value < uint32_t(names.charCount) && value < uint32_t(GameNames::CHAR_SLOTS)) {
        out.PutNumber(int32_t(value));
        out.Put(u':');
        out.Put(names.charNames[value]);
        return;
    }
    // These four values start right after the last possible name slot (CHAR_SLOTS is 1024), so
    // they can't hide a character.
    switch (value) {
    case 1024: out.PutWord(SHOWN_WORD("Words", "해당부대")); return;
    case 1025: out.PutWord(SHOWN_WORD("Words", "아군과우군")); return;
    case 1026: out.PutWord(SHOWN_WORD("Words", "적군")); return;
    case 1027: out.PutWord(SHOWN_WORD("Words", "아군직면인물")); return;
    default: break;
    }
    // Variables count down from 0xFFFE: 0xFFFE is Var0, 0xFFFD is Var1 and 0x8000 is Var32766. The
    // test comes after the name lookup and the four group values, which all lie below 0x8000.
    if (value & 0x8000)
        Numbered(out, u"Var", 0xFFFE - value);   // the character held in a variable
    else
        PutGeneralFallback(out, kind, value);
}

void EquipmentText(TextOut &out, const GameNames &names, uint32_t kind, uint32_t value, uint32_t base)
{
    if (value == 0 || value == VALUE_NONE) {
        out.PutWord(SHOWN_WORD("Words", "묵인장비"));
        return;
    }
    if (value == 1) {
        out.PutWord(SHOWN_WORD("Words", "장비없음"));
        return;
    }
    // Stored values 0 and 1 are taken by the two words above, so 2 means the first item of the
    // group. With base 38, value 2 is item 38 and value 5 is item 41.
    const uint32_t item = base + value - 2;
    // The range test is on the stored value; an item index past the name
    // slots has no name to show.
    if (value >= uint32_t(names.itemCount) || item >= uint32_t(GameNames::ITEM_SLOTS))
        PutGeneralFallback(out, kind, value);
    else
        out.Put(names.itemNames[item]);
}

// "취소" for bit 7, then the states of bits 1 to 4 joined by '+'.
void StatusFlagsText(TextOut &out, uint32_t value)
{
    if (value == VALUE_NONE) {
        out.PutWord(NONE_TEXT);
        return;
    }
    // 0 and 1 hold none of the listed bits and anything over 255 does not fit in the byte, so
    // these show as "Para48-<value>".
    if (value < 2 || value > 255) {
        PutGeneralFallback(out, 48, value);
        return;
    }
    // Nothing separates this word from the states after it: 0x86 (0x80, 0x04 and 0x02) gives
    // "취소부동+금책".
    if (value & 0x80)
        out.PutWord(SHOWN_WORD("Words", "취소"));
    static const struct {
        uint32_t bit;
        const char16_t *text;
    } kStates[] = {{0x02, SHOWN_WORD("Words", "부동")}, {0x04, SHOWN_WORD("Words", "금책")}, {0x08, SHOWN_WORD("Words", "혼란")}, {0x10, SHOWN_WORD("Words", "중독")}};
    bool first = true;
    for (const auto &st : kStates) {
        if (!(value & st.bit))
            continue;
        if (!first)
            out.Put(u'+');
        out.PutWord(st.text);
        first = false;
    }
}

void FaceStateText(TextOut &out, uint32_t value)
{
    // The values are compared whole, not as bits: 5 is not a mix of 4 and 1 but shows as
    // "Para74-5".
    switch (value) {
    case 0: out.PutWord(SHOWN_WORD("Words", "톨미라-보통")); return;
    case 1: out.PutWord(SHOWN_WORD("Words", "톨미라-경악")); return;
    case 2: out.PutWord(SHOWN_WORD("Words", "톨미라-분노")); return;
    case 3: out.PutWord(SHOWN_WORD("Words", "톨미라-환희")); return;
    case 4: out.PutWord(SHOWN_WORD("Words", "카무델-맹안")); return;
    case 16: out.PutWord(SHOWN_WORD("Words", "세리온-사악")); return;
    case 32: out.PutWord(SHOWN_WORD("Words", "파넬-칭제")); return;
    case 128: out.PutWord(SHOWN_WORD("Words", "카무델-독안")); return;
    case 255: out.PutWord(SHOWN_WORD("Words", "세리온-정상")); return;
    default: PutGeneralFallback(out, 74, value); return;
    }
}

// Kind 38, a yes/no value whose meaning depends on the code and the
// parameter: the first text is for 1, the second for every other value.
// Null where the pair has no meaning (the general fallback is shown).
const char16_t *YesNoText(int paramIndex, int code, uint32_t value)
{
    const auto pick = [value](const char16_t *yes, const char16_t *no) { return value == 1 ? yes : no; };
    const int p = paramIndex;
    switch (code) {
    case 4: return pick(SHOWN_WORD("Words", "옳음"), SHOWN_WORD("Words", "그름"));
    case 33:
        if (p == 2 || p == 3)
            return pick(SHOWN_WORD("Words", "미지1"), SHOWN_WORD("Words", "미지0"));
        break;
    case 44:
        if (p == 1) return pick(SHOWN_WORD("Words", "환엽X"), SHOWN_WORD("Words", "환엽"));
        if (p == 2) return pick(SHOWN_WORD("Words", "환행"), SHOWN_WORD("Words", "환행X"));
        if (p == 3) return pick(SHOWN_WORD("Words", "대기"), SHOWN_WORD("Words", "대기X"));
        break;
    // The test here is against 0, unlike pick's test against 1, so every value except 0 gives the
    // second text.
    case 46: return value == 0 ? SHOWN_WORD("Words", "인접(공격O)") : SHOWN_WORD("Words", "인접");
    case 61: return pick(SHOWN_WORD("Words", "시점변화"), SHOWN_WORD("Words", "시점변화X"));
    case 69:
        if (p == 0 || p == 1)
            return pick(SHOWN_WORD("Words", "미지1"), SHOWN_WORD("Words", "미지0"));
        break;
    case 70:
    case 75: return pick(SHOWN_WORD("Words", "은신"), SHOWN_WORD("Words", "은신X"));
    case 71:
        if (p == 1) return pick(SHOWN_WORD("Words", "원군"), SHOWN_WORD("Words", "적군"));
        if (p == 2) return pick(SHOWN_WORD("Words", "은신"), SHOWN_WORD("Words", "은신X"));
        break;
    case 79:
        if (p == 3) return pick(SHOWN_WORD("Words", "방향X"), SHOWN_WORD("Words", "방향"));
        if (p == 4) return pick(SHOWN_WORD("Words", "동작전지연"), SHOWN_WORD("Words", "지연X"));
        if (p == 5) return pick(SHOWN_WORD("Words", "동작후지연"), SHOWN_WORD("Words", "지연X"));
        break;
    case 80:
        if (p == 2) return pick(SHOWN_WORD("Words", "동작전지연"), SHOWN_WORD("Words", "지연X"));
        if (p == 3) return pick(SHOWN_WORD("Words", "동작후지연"), SHOWN_WORD("Words", "지연X"));
        break;
    case 83: return pick(SHOWN_WORD("Words", "사망"), SHOWN_WORD("Words", "퇴각"));
    case 88:
        if (p == 4 || p == 5)
            return pick(SHOWN_WORD("Words", "미지1"), SHOWN_WORD("Words", "미지0"));
        break;
    case 89: return pick(SHOWN_WORD("Words", "결과"), SHOWN_WORD("Words", "평시"));
    case 91: return pick(SHOWN_WORD("Words", "전투중"), SHOWN_WORD("Words", "승리조건"));
    case 96:
    case 100:
        if (p == 0)
            return pick(SHOWN_WORD("Words", "아군무장"), SHOWN_WORD("Words", "적군무장"));
        break;
    case 98: return pick(SHOWN_WORD("Words", "적군무장"), SHOWN_WORD("Words", "아군무장"));
    case 99:
        // Parameter 0 chooses the side; any other index of this code gets the delay texts. Codes
        // 101 and 102 split in the same way.
        return p == 0 ? pick(SHOWN_WORD("Words", "아군무장"), SHOWN_WORD("Words", "적군무장")) : pick(SHOWN_WORD("Words", "지연"), SHOWN_WORD("Words", "지연X"));
    case 101:
        return p == 0 ? pick(SHOWN_WORD("Words", "아군무장"), SHOWN_WORD("Words", "적군무장")) : pick(SHOWN_WORD("Words", "치명일격"), SHOWN_WORD("Words", "보통공격"));
    case 102:
        return p == 0 ? pick(SHOWN_WORD("Words", "아군무장"), SHOWN_WORD("Words", "적군무장")) : pick(SHOWN_WORD("Words", "빗나감"), SHOWN_WORD("Words", "명중"));
    case 107: return pick(SHOWN_WORD("Words", "미지1"), SHOWN_WORD("Words", "미지0"));
    case 109: return pick(SHOWN_WORD("Words", "부활"), SHOWN_WORD("Words", "이동"));
    case 115: {
        static const char16_t *const kAttr[5] = {SHOWN_WORD("Words", "무력"), SHOWN_WORD("Words", "지력"), SHOWN_WORD("Words", "통솔"), SHOWN_WORD("Words", "민첩"), SHOWN_WORD("Words", "행운")};
        // Parameters 3 to 7 stand for the five attributes in the order of kAttr, so parameter 5 is
        // kAttr[2]. The range test keeps the index inside the array.
        if (p >= 3 && p <= 7)
            return pick(kAttr[p - 3], NONE_TEXT);
        break;
    }
    case 116: return pick(SHOWN_WORD("Words", "가능"), SHOWN_WORD("Words", "불가능"));
    // A code that is not listed gets this word and not null. Null is left for listed codes asked
    // about a parameter they do not list, which break out of the switch.
    default: return SHOWN_WORD("Words", "미지");
    }
    return nullptr;
}

QString Collected(const std::u16string &b)
{
    // The size is passed explicitly and the characters are copied, so the result outlives the
    // caller's buffer.
    return QString::fromUtf16(b.data(), qsizetype(b.size()));
}

// Writes u in decimal backwards, ending at end (20 characters hold any u);
// returns where it begins.
char16_t *DigitsBefore(char16_t *end, uint64_t u)
{
    // The test is at the end so that 0 still writes one digit.
    do {
        *--end = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    return end;
}

} // namespace

void TextOut::PutNumber(int64_t n, int width)
{
    char16_t digits[20];
    // Negating after the cast to unsigned also works for the smallest int64_t, where -n would
    // overflow.
    const char16_t *begin = DigitsBefore(digits + 20, n < 0 ? 0 - uint64_t(n) : uint64_t(n));
    const size_t len = size_t(digits + 20 - begin);
    if (n < 0) {
        m_b.push_back(u'-');
        --width;   // the sign counts towards the width
    }
    // A width of 0 becomes -1 for a negative number, so the sign of width must be tested before
    // the cast to size_t, which would make it huge. Width 4 gives "-005" for -5; width 2 gives
    // "07" for 7 and leaves 123 as it is.
    if (width > 0 && len < size_t(width))
        m_b.append(size_t(width) - len, u'0');
    m_b.append(begin, len);
}

QString ScenarioFileName(const EditorConfig &config, uint32_t value)
{
    // Each scenario has two values, a story and a battle. With SceMax 58, 0 is "S_00.eex", 1 is
    // "R_01.eex", 115 is "R_58.eex", and 116 gives the empty string that callers take as "no such
    // file".
    if (value >= 2 * config.SceMax)
        return QString();
    // Odd values are the battles, from R_01; even ones the stories, from S_00.
    return value % 2 ? QStringLiteral("R_%1.eex").arg(value / 2 + 1, 2, 10, QLatin1Char('0'))
                     : QStringLiteral("S_%1.eex").arg(value / 2, 2, 10, QLatin1Char('0'));
}

void PutGeneralFallback(TextOut &out, uint32_t kind, uint32_t value)
{
    // Kind and value are both shown, so the raw data can still be read: kind 48 with value 1 gives
    // "Para48-1".
    out.Put(u"Para");
    out.PutNumber(int32_t(kind));
    out.Put(u'-');
    out.PutNumber(int32_t(value));
}

QString ChoiceText(uint32_t value, const char16_t *noneText, const char16_t *const *texts, uint32_t n)
{
    // Follows PutChoice's rules for a list supplied by the caller, but with Wording::Source, where
    // FormatParamValue uses Wording::Shown.
    std::u16string b;
    TextOut out(b, Wording::Source);
    PutChoice(out, value, noneText, texts, n);
    return Collected(b);
}

QString FormatParamValue(const GameData &game, int paramIndex, int code, uint32_t kind, uint32_t value)
{
    std::u16string b;
    TextOut out(b, Wording::Shown);
    PutParamValue(game, out, paramIndex, code, kind, value);
    return Collected(b);
}

void PutParamValue(const GameData &game, TextOut &out, int paramIndex, int code, uint32_t kind, uint32_t value)
{
    const EditorConfig &c = game.config;
    const GameNames &names = game.names;
    const bool none = value == VALUE_NONE;
    // paramIndex and code matter only for kind 38; the text of every other kind depends on the
    // kind, the value and the game data alone.
    switch (kind) {
    case 2:
    case 56:
    case 57:
        return CharacterText(out, names, kind, value);

    case 23:
        if (none)
            return out.PutWord(NONE_TEXT);
        // The value is the item's index itself, with no group base and no reserved values, unlike
        // the equipment kinds 59 to 61.
        if (value < uint32_t(names.itemCount) && value < uint32_t(GameNames::ITEM_SLOTS))
            return out.Put(names.itemNames[value]);
        return PutGeneralFallback(out, kind, value);
    case 59: return EquipmentText(out, names, kind, value, c.ItemWeaponID);
    case 60: return EquipmentText(out, names, kind, value, c.ItemDefenseID);
    case 61: return EquipmentText(out, names, kind, value, c.ItemAssistID);
    case 259:
        if (value < c.TroopNum && value < uint32_t(GameNames::TROOP_SLOTS))
            return out.Put(names.troopNames[value]);
        return PutListFallback(out, value);

    case 256: {
        const char16_t *name = GetCodeName(value);
        return out.PutWord(name ? name : NONE_TEXT);
    }

    // The kinds in this group differ only in the word they show for VALUE_NONE; their other values
    // come from the kind's list.
    case 3: return FromChoices(out, kind, value, SHOWN_WORD("Words", "소유부대"));
    case 34: return FromChoices(out, kind, value, SHOWN_WORD("Words", "해/해/음/해/음"));
    case 39: return FromChoices(out, kind, value, u"true");
    case 43: return FromChoices(out, kind, value, SHOWN_WORD("Words", "묵인방향"));
    case 44: return FromChoices(out, kind, value, SHOWN_WORD("Words", "단신"));
    case 64: return FromChoices(out, kind, value, u"CharIndex");
    case 65: return FromChoices(out, kind, value, SHOWN_WORD("Words", "구역"));
    case 69: return FromChoices(out, kind, value, SHOWN_WORD("Words", "고급"));
    case 71: return FromChoices(out, kind, value, SHOWN_WORD("Words", "보통"));

    case 13:
    case 24:
    case 47:
    case 70:
        return FromChoices(out, kind, value, nullptr);
    case 7: case 16: case 18: case 35: case 36: case 40: case 45: case 46:
    case 52: case 58: case 63: case 67: case 68: case 72: case 76: case 77:
    case 78: case 81: case 82: case 83: case 84: case 85: case 86:
        return BoundedChoice(out, kind, value);

    case 9:
        // Here 255 is the value for "none". Track numbers start at 2: with TrackMax 21, value 0 is
        // "Track2", 20 is "Track22" and 21 falls back.
        if (value == 255)
            return out.PutWord(NONE_TEXT);
        return value < c.TrackMax ? Numbered(out, u"Track", value + 2) : PutGeneralFallback(out, kind, value);
    case 12:
        if (none)
            return out.PutWord(NONE_TEXT);
        return value < c.MMap1Max ? Numbered(out, u"MMap-", value + 1) : PutGeneralFallback(out, kind, value);
    case 19:
        return value < c.PMapObjMax ? Numbered(out, u"PMapObj-", 2 * value + 1) : PutGeneralFallback(out, kind, value);
    case 21:
        if (none)
            return out.PutWord(NONE_TEXT);
        return value < c.SceMax ? Numbered(out, u"HM", value, 2) : PutGeneralFallback(out, kind, value);
    case 26:
        if (none)
            return out.PutWord(NONE_TEXT);
        return value == 0 ? out.PutWord(SHOWN_WORD("Words", "중국지도")) : PutGeneralFallback(out, kind, value);
    case 27:
        // The first four values have words of their own, and the numbered files start after them:
        // 4 is "movie0001.WMV". The numbering below takes any value, so VALUE_NONE must be caught
        // before it.
        if (value <= 3)
            return ListEntry(out, kind, value);
        if (none)
            return out.PutWord(NONE_TEXT);
        return Numbered(out, u"movie", value - 3, 4, u".WMV");
    case 28:
        if (none)
            return out.PutWord(NONE_TEXT);
        // Indoor backgrounds are numbered on from the outdoor ones of kind 12. With MMap1Max 40,
        // value 0 is "MMap-41", so changing MMap1Max shifts every name here.
        return value < c.MMap2Max ? Numbered(out, u"MMap-", c.MMap1Max + value + 1) : PutGeneralFallback(out, kind, value);
    case 30:
        // Three sound groups share one number range, a hundred values apart: 5 is "SE05.WAV", 105
        // is "SE_M_05.WAV" and 205 is "SE_E_05.WAV".
        if (value < 100)
            return Numbered(out, u"SE", value, 2, u".WAV");
        if (value < 200)
            return Numbered(out, u"SE_M_", value - 100, 2, u".WAV");
        return Numbered(out, u"SE_E_", value - 200, 2, u".WAV");
    case 55: {
        const QString file = ScenarioFileName(c, value);
        if (file.isEmpty())
            return PutGeneralFallback(out, kind, value);
        return out.Put(QStringView(file));
    }
    case 66:
        // After the four listed words, the pictures take the odd numbers: 4 is "Gate-1" and 5 is
        // "Gate-3".
        if (value <= 3)
            return ListEntry(out, kind, value);
        return Numbered(out, u"Gate-", 2 * value - 7);
    case 75:
        if (none)
            return out.PutWord(NONE_TEXT);
        // The effects come first and the "MCall" files start at 100, so MEffMax must not exceed
        // 100 or it would cover them. With MEffMax 58 and MCallMax 9, 57 is "MEff-58", 58 to 99
        // fall back, 100 to 108 are "MCall00.e5" to "MCall08.e5", and 109 gets the word below.
        if (value < c.MEffMax)
            return Numbered(out, u"MEff-", value + 1);
        if (value >= 100 && value - 100 < c.MCallMax)
            return Numbered(out, u"MCall", value - 100, 2, u".e5");
        if (value == 100 + c.MCallMax)
            return out.PutWord(SHOWN_WORD("Words", "미지"));
        return PutGeneralFallback(out, kind, value);
    case 79:
        return value < c.LogoMax ? Numbered(out, u"Logo-", value + 1) : PutGeneralFallback(out, kind, value);
    case 80:
        out.PutWord(ParamLabelWord(80, -1, -1));
        return Numbered(out, u"-", value);

    case 62:
        if (value == 0 || none)
            return out.PutWord(SHOWN_WORD("Words", "묵인등급"));
        // Values past the highest level count as negative offsets: with CharLvMax 50, 50 is "+50"
        // and 51 is "-1". A change of CharLvMax therefore changes the meaning of stored values.
        if (value <= c.CharLvMax)
            Numbered(out, u"+", value);
        else
            Numbered(out, u"-", value - c.CharLvMax);
        return out.PutWord(SHOWN_WORD("Words", "级"));
    case 73:
        if (value == 0 || none)
            return out.Put(u"DefLv");
        return Numbered(out, u"Lv", value);

    case 14:
        switch (value) {
        case 0: return out.PutWord(SHOWN_WORD("Words", "Data가입"));
        case 1: return out.PutWord(SHOWN_WORD("Words", "저장가입"));
        case 255: return out.PutWord(SHOWN_WORD("Words", "이별"));
        default: return PutGeneralFallback(out, kind, value);
        }
    case 74: return FaceStateText(out, value);
    case 48: return StatusFlagsText(out, value);
    case 38: {
        const char16_t *text = YesNoText(paramIndex, code, value);
        return text ? out.PutWord(text) : PutGeneralFallback(out, 38, value);
    }

    default:
        // Numbers, texts, points, areas and variables are formatted by the
        // code line itself; here they and kinds without a meaning fall back.
        return none ? out.PutWord(NONE_TEXT) : PutGeneralFallback(out, kind, value);
    }
}

QString ReadParamText(Scenario &scenario, int codePage, bool *ok)
{
    QByteArray bytes;
    const bool read = scenario.ReadStringAtCursor(bytes);
    // ok reports only whether a string was read at the cursor. An empty result with ok true can
    // also mean that codePage was 0 or that the bytes did not decode.
    if (ok)
        *ok = read;
    if (!read || codePage == 0)
        return QString();
    QString text;
    if (!DecodeCodePageStrict(codePage, bytes, text))
        return QString();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// ---- variable lists ----

QString VarListText(const std::vector<uint16_t> &list)
{
    QString t;
    // The commas have no blanks around them, so strict ParseVarList reads the text back to the
    // same list; an empty list gives an empty text.
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            t += QLatin1Char(',');
        t += QString::number(list[i]);
    }
    return t;
}

bool ParseVarList(const QString &text, bool lenient, std::vector<uint16_t> &out, std::vector<qint64> *dropped)
{
    // The result tells whether the text is well formed, not whether every number fits: "5,70000,8"
    // returns true with 5 and 8 in out and 70000 in dropped. On false, out keeps the numbers read
    // before the error.
    out.clear();
    if (dropped)
        dropped->clear();
    const int n = int(text.size());
    int i = 0;
    // Reads one number at i, with blanks and a sign allowed before the digits. i moves only on
    // success. Blanks after the digits are not skipped, so "5 ,6" is rejected in both modes.
    auto number = [&](qint64 &value) -> bool {
        int j = i;
        while (j < n && (text[j] == QLatin1Char(' ') || text[j] == QLatin1Char('\t')))
            ++j;
        bool negative = false;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            negative = text[j] == QLatin1Char('-');
            ++j;
        }
        const int digits = j;
        qint64 v = 0;
        while (j < n && text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9')) {
            // Further digits are skipped once v reaches this bound, so a long run cannot overflow.
            // v is by then far above 65535, so the number is still dropped, though dropped then
            // holds only its leading digits.
            if (v < 100000000000LL)
                v = v * 10 + (text[j].unicode() - '0');
            ++j;
        }
        if (j == digits)
            return false;
        value = negative ? -v : v;
        i = j;
        return true;
    };
    auto keep = [&](qint64 v) {
        if (v >= 0 && v < 65536)
            out.push_back(uint16_t(v));
        else if (dropped)
            dropped->push_back(v);
    };
    // An empty text is a valid empty list; without this test the strict loop would fail for want
    // of a number.
    if (n == 0)
        return true;
    if (lenient) {
        // Leading and repeated commas are skipped, so ",5,,6" gives 5 and 6, but a comma at the
        // very end ("5,") is an error.
        while (i < n) {
            if (text[i] == QLatin1Char(',')) {
                ++i;
                if (i == n)
                    return false;   // ends in a comma
                continue;
            }
            qint64 v = 0;
            if (!number(v))
                return false;
            keep(v);
            if (i < n && text[i] != QLatin1Char(','))
                return false;
        }
        return true;
    }
    // Strict form: exactly one comma between numbers. After a comma the loop asks for a number
    // again, so "5,,6" and "5," both fail there.
    for (;;) {
        qint64 v = 0;
        if (!number(v))
            return false;
        keep(v);
        if (i == n)
            return true;
        if (text[i] != QLatin1Char(','))
            return false;
        ++i;
    }
}
