#include "paramformat.h"

#include <algorithm>
#include <string_view>

#include <QStringDecoder>

#include "codetable.h"
#include "editorconfig.h"
#include "gamenames.h"
#include "paramkinds.h"
#include "scenario.h"

namespace {

const char16_t *const NONE_TEXT = u"無";

// The texts are static: shown without a copy.
QString Text(const char16_t *s)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(s), qsizetype(std::char_traits<char16_t>::length(s)));
}

// Values are shown as the signed numbers they were always printed as.
QString Num(uint32_t v)
{
    return QString::number(int32_t(v));
}

QString Fmt(const char *format, uint32_t v)
{
    return QString::asprintf(format, int(int32_t(v)));
}

QString FromChoices(uint32_t kind, uint32_t value, const char16_t *noneText)
{
    const ChoiceList list = ChoiceTexts(kind);
    return ChoiceText(value, noneText, list.texts, list.count);
}

// A value picked by a plain bound: the text at its position or "?:value",
// VALUE_NONE included.
QString BoundedChoice(uint32_t kind, uint32_t value)
{
    const ChoiceList list = ChoiceTexts(kind);
    return value < list.count ? list.At(value) : ListFallback(value);
}

QString CharacterText(uint32_t kind, uint32_t value)
{
    const GameNames &names = Names();
    if (value == VALUE_NONE)
        return Text(NONE_TEXT);
    if (value < uint32_t(names.charCount) && value < uint32_t(GameNames::CHAR_SLOTS)) {
        const QString &name = names.charNames[value];
        QString s;
        s.reserve(12 + name.size());
        AppendNumber(s, int32_t(value));
        s += u':';
        s += name;
        return s;
    }
    switch (value) {
    case 1024: return Text(u"해당부대");
    case 1025: return Text(u"아군과우군");
    case 1026: return Text(u"적군");
    case 1027: return Text(u"아군직면인물");
    default: break;
    }
    if (value & 0x8000)
        return Text(u"Var") + Num(0xFFFE - value);   // the character held in a variable
    return GeneralFallback(kind, value);
}

QString EquipmentText(uint32_t kind, uint32_t value, uint32_t base)
{
    if (value == 0 || value == VALUE_NONE)
        return Text(u"묵인장비");
    if (value == 1)
        return Text(u"장비없음");
    const GameNames &names = Names();
    const uint32_t item = base + value - 2;
    // The range test is on the stored value; an item index past the name
    // slots has no name to show.
    if (value >= uint32_t(names.itemCount) || item >= uint32_t(GameNames::ITEM_SLOTS))
        return GeneralFallback(kind, value);
    return names.itemNames[item];
}

QString StatusFlagsText(uint32_t value)
{
    if (value == VALUE_NONE)
        return Text(NONE_TEXT);
    if (value < 2 || value > 255)
        return GeneralFallback(48, value);
    QString s;
    if (value & 0x02) s += u"부동+";
    if (value & 0x04) s += u"금책+";
    if (value & 0x08) s += u"혼란+";
    if (value & 0x10) s += u"중독+";
    if (value & 0x80) {
        if (s.isEmpty())
            s = QStringLiteral("+");
        s.prepend(u"취소");
    }
    s.chop(1);
    return s;
}

QString FaceStateText(uint32_t value)
{
    switch (value) {
    case 0: return Text(u"톨미라-보통");
    case 1: return Text(u"톨미라-경악");
    case 2: return Text(u"톨미라-분노");
    case 3: return Text(u"톨미라-환희");
    case 4: return Text(u"카무델-맹안");
    case 16: return Text(u"세리온-사악");
    case 32: return Text(u"파넬-칭제");
    case 128: return Text(u"카무델-독안");
    case 255: return Text(u"세리온-정상");
    default: return GeneralFallback(74, value);
    }
}

// Kind 38, a yes/no value whose meaning depends on the code and the
// parameter: the first text is for 1, the second for every other value.
QString YesNoText(int paramIndex, int code, uint32_t value)
{
    const auto pick = [value](const char16_t *yes, const char16_t *no) {
        return Text(value == 1 ? yes : no);
    };
    const int p = paramIndex;
    switch (code) {
    case 4: return pick(u"옳음", u"그름");
    case 33:
        if (p == 2 || p == 3)
            return pick(u"미지1", u"미지0");
        break;
    case 44:
        if (p == 1) return pick(u"환엽X", u"환엽");
        if (p == 2) return pick(u"환행", u"환행X");
        if (p == 3) return pick(u"대기", u"대기X");
        break;
    case 46: return Text(value == 0 ? u"인접(공격O)" : u"인접");
    case 61: return pick(u"시점변화", u"시점변화X");
    case 69:
        if (p == 0 || p == 1)
            return pick(u"미지1", u"미지0");
        break;
    case 70:
    case 75: return pick(u"은신", u"은신X");
    case 71:
        if (p == 1) return pick(u"원군", u"적군");
        if (p == 2) return pick(u"은신", u"은신X");
        break;
    case 79:
        if (p == 3) return pick(u"방향X", u"방향");
        if (p == 4) return pick(u"동작전지연", u"지연X");
        if (p == 5) return pick(u"동작후지연", u"지연X");
        break;
    case 80:
        if (p == 2) return pick(u"동작전지연", u"지연X");
        if (p == 3) return pick(u"동작후지연", u"지연X");
        break;
    case 83: return pick(u"사망", u"퇴각");
    case 88:
        if (p == 4 || p == 5)
            return pick(u"미지1", u"미지0");
        break;
    case 89: return pick(u"결과", u"평시");
    case 91: return pick(u"전투중", u"승리조건");
    case 96:
    case 100:
        if (p == 0)
            return pick(u"아군무장", u"적군무장");
        break;
    case 98: return pick(u"적군무장", u"아군무장");
    case 99:
        return p == 0 ? pick(u"아군무장", u"적군무장") : pick(u"지연", u"지연X");
    case 101:
        return p == 0 ? pick(u"아군무장", u"적군무장") : pick(u"치명일격", u"보통공격");
    case 102:
        return p == 0 ? pick(u"아군무장", u"적군무장") : pick(u"빗나감", u"명중");
    case 107: return pick(u"미지1", u"미지0");
    case 109: return pick(u"부활", u"이동");
    case 115: {
        static const char16_t *const kAttr[5] = {u"무력", u"지력", u"통솔", u"민첩", u"행운"};
        if (p >= 3 && p <= 7)
            return pick(kAttr[p - 3], NONE_TEXT);
        break;
    }
    case 116: return pick(u"가능", u"불가능");
    default: return Text(u"미지");
    }
    return GeneralFallback(38, value);
}

char16_t *TextBefore(char16_t *end, std::u16string_view text)
{
    end -= text.size();
    std::copy(text.begin(), text.end(), end);
    return end;
}

QString FromRange(const char16_t *begin, const char16_t *end)
{
    return QString(reinterpret_cast<const QChar *>(begin), qsizetype(end - begin));
}

} // namespace

char16_t *DecimalBefore(char16_t *end, int64_t n)
{
    uint64_t u = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    do {
        *--end = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    if (n < 0)
        *--end = u'-';
    return end;
}

void AppendNumber(QString &s, int64_t n)
{
    char16_t digits[24];
    const char16_t *begin = DecimalBefore(digits + 24, n);
    s.append(reinterpret_cast<const QChar *>(begin), qsizetype(digits + 24 - begin));
}

// Fallbacks are common in damaged or unusual files: each is written backwards
// into a small array and made a string at once.
QString GeneralFallback(uint32_t kind, uint32_t value)
{
    char16_t buf[32];
    char16_t *p = DecimalBefore(buf + 32, int32_t(value));
    *--p = u'-';
    p = DecimalBefore(p, int32_t(kind));
    p = TextBefore(p, u"Para");
    return FromRange(p, buf + 32);
}

QString ListFallback(uint32_t value)
{
    char16_t buf[16];
    char16_t *p = DecimalBefore(buf + 16, int32_t(value));
    p = TextBefore(p, u"?:");
    return FromRange(p, buf + 16);
}

QString ChoiceText(uint32_t value, const char16_t *noneText, const char16_t *const *texts, uint32_t n)
{
    if (value == VALUE_NONE)
        return Text(noneText ? noneText : NONE_TEXT);
    if (value < n && texts)
        return Text(texts[value]);
    return ListFallback(value);
}

QString FormatParamValue(int paramIndex, int code, uint32_t kind, uint32_t value)
{
    const EditorConfig &c = Config();
    const bool none = value == VALUE_NONE;
    switch (kind) {
    case 2:
    case 56:
    case 57:
        return CharacterText(kind, value);

    case 23:
        if (none)
            return Text(NONE_TEXT);
        if (value < uint32_t(Names().itemCount) && value < uint32_t(GameNames::ITEM_SLOTS))
            return Names().itemNames[value];
        return GeneralFallback(kind, value);
    case 59: return EquipmentText(kind, value, c.ItemWeaponID);
    case 60: return EquipmentText(kind, value, c.ItemDefenseID);
    case 61: return EquipmentText(kind, value, c.ItemAssistID);
    case 259:
        if (value < c.TroopNum && value < uint32_t(GameNames::TROOP_SLOTS))
            return Names().troopNames[value];
        return ListFallback(value);

    case 256: {
        const char16_t *name = GetCodeName(value);
        return Text(name ? name : NONE_TEXT);
    }

    case 3: return FromChoices(kind, value, u"소유부대");
    case 34: return FromChoices(kind, value, u"해/해/음/해/음");
    case 39: return FromChoices(kind, value, u"true");
    case 43: return FromChoices(kind, value, u"묵인방향");
    case 44: return FromChoices(kind, value, u"단신");
    case 64: return FromChoices(kind, value, u"CharIndex");
    case 65: return FromChoices(kind, value, u"구역");
    case 69: return FromChoices(kind, value, u"고급");
    case 71: return FromChoices(kind, value, u"보통");

    case 13:
    case 24:
    case 47:
    case 70:
        return FromChoices(kind, value, nullptr);
    case 7: case 16: case 18: case 35: case 36: case 40: case 45: case 46:
    case 52: case 58: case 63: case 67: case 68: case 72: case 76: case 77:
    case 78: case 81: case 82: case 83: case 84: case 85: case 86:
        return BoundedChoice(kind, value);

    case 9:
        if (value == 255)
            return Text(NONE_TEXT);
        return value < c.TrackMax ? Fmt("Track%d", value + 2) : GeneralFallback(kind, value);
    case 12:
        if (none)
            return Text(NONE_TEXT);
        return value < c.MMap1Max ? Fmt("MMap-%d", value + 1) : GeneralFallback(kind, value);
    case 19:
        return value < c.PMapObjMax ? Fmt("PMapObj-%d", 2 * value + 1) : GeneralFallback(kind, value);
    case 21:
        if (none)
            return Text(NONE_TEXT);
        return value < c.SceMax ? Fmt("HM%02d", value) : GeneralFallback(kind, value);
    case 26:
        if (none)
            return Text(NONE_TEXT);
        return value == 0 ? Text(u"중국지도") : GeneralFallback(kind, value);
    case 27:
        if (value <= 3)
            return ChoiceTexts(kind).At(value);
        if (none)
            return Text(NONE_TEXT);
        return Fmt("movie%04d.WMV", value - 3);
    case 28:
        if (none)
            return Text(NONE_TEXT);
        return value < c.MMap2Max ? Fmt("MMap-%d", c.MMap1Max + value + 1) : GeneralFallback(kind, value);
    case 30:
        if (value < 100)
            return Fmt("SE%02d.WAV", value);
        if (value < 200)
            return Fmt("SE_M_%02d.WAV", value - 100);
        return Fmt("SE_E_%02d.WAV", value - 200);
    case 55:
        if (value >= 2 * c.SceMax)
            return GeneralFallback(kind, value);
        return value % 2 ? Fmt("R_%02d.eex", value / 2 + 1) : Fmt("S_%02d.eex", value / 2);
    case 66:
        if (value <= 3)
            return ChoiceTexts(kind).At(value);
        return Fmt("Gate-%d", 2 * value - 7);
    case 75:
        if (none)
            return Text(NONE_TEXT);
        if (value < c.MEffMax)
            return Fmt("MEff-%d", value + 1);
        if (value >= 100 && value - 100 < c.MCallMax)
            return Fmt("MCall%02d.e5", value - 100);
        if (value == 100 + c.MCallMax)
            return Text(u"미지");
        return GeneralFallback(kind, value);
    case 79:
        return value < c.LogoMax ? Fmt("Logo-%d", value + 1) : GeneralFallback(kind, value);
    case 80:
        return GetParamLabel(80, -1, -1) + u'-' + Num(value);

    case 62:
        if (value == 0 || none)
            return Text(u"묵인등급");
        if (value <= c.CharLvMax)
            return QLatin1Char('+') + Num(value) + Text(u"级");
        return QLatin1Char('-') + Num(value - c.CharLvMax) + Text(u"级");
    case 73:
        if (value == 0 || none)
            return Text(u"DefLv");
        return Text(u"Lv") + Num(value);

    case 14:
        switch (value) {
        case 0: return Text(u"Data가입");
        case 1: return Text(u"저장가입");
        case 255: return Text(u"이별");
        default: return GeneralFallback(kind, value);
        }
    case 74: return FaceStateText(value);
    case 48: return StatusFlagsText(value);
    case 38: return YesNoText(paramIndex, code, value);

    default:
        // Numbers, texts, points, areas and variables are formatted by the
        // code line itself; here they and kinds without a meaning fall back.
        return none ? Text(NONE_TEXT) : GeneralFallback(kind, value);
    }
}

QString ReadParamText(CScenario &scenario, bool convert, bool *ok)
{
    QByteArray bytes;
    const bool read = scenario.ReadStringAtCursor(bytes);
    if (ok)
        *ok = read;
    if (!read || !convert)
        return QString();
    QString text;
    if (!DecodeGameTextStrict(bytes, text))
        return QString();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}
