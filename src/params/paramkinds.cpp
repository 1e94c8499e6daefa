#include "paramkinds.h"

#include <iterator>

#include "editorconfig.h"
#include "gamenames.h"

namespace {

// One row per kind with a meaning. Counts of 0 are computed from the
// configuration and the game tables in ListCount().
struct KindRow {
    uint32_t kind;
    const char16_t *label;   // nullptr: the label is "Para<kind>" or by code
    bool isList;
    uint32_t fixedCount;
    int32_t width;
    uint32_t defaultIndex;
    bool optional;
};

const KindRow kKindRows[] = {
    {2, nullptr, true, 0, 17, NO_DEFAULT, true},
    {3, u"전투측", true, 7, 10, 6, true},
    {4, nullptr, false, 0, 10, NO_DEFAULT, false},
    {5, nullptr, false, 0, 10, NO_DEFAULT, false},
    {7, u"AI", true, 7, 10, 1, true},
    {9, u"음악", true, 0, 7, NO_DEFAULT, false},
    {12, u"외배경", true, 0, 7, NO_DEFAULT, true},
    {13, u"동작", true, 20, 8, NO_DEFAULT, true},
    {14, u"가입상태", true, 3, 8, NO_DEFAULT, false},
    {16, nullptr, true, 2, 4, NO_DEFAULT, false},
    {18, u"결과", true, 3, 8, NO_DEFAULT, false},
    {19, u"지도형상", true, 0, 11, NO_DEFAULT, false},
    {21, u"전장지도", true, 0, 4, NO_DEFAULT, true},
    {23, u"물품", true, 0, 16, NO_DEFAULT, true},
    {24, u"변화", true, 4, 4, NO_DEFAULT, true},
    {26, u"중국지도", true, 2, 8, NO_DEFAULT, true},
    {27, u"동화", true, 0, 13, NO_DEFAULT, false},
    {28, u"내배경", true, 0, 8, NO_DEFAULT, true},
    {30, u"음향", true, 0, 11, NO_DEFAULT, false},
    {34, u"초기날씨", true, 6, 18, 1, true},
    {35, u"속성", true, 16, 5, NO_DEFAULT, false},
    {36, u"관계", true, 3, 2, NO_DEFAULT, false},
    {38, nullptr, false, 0, 10, NO_DEFAULT, false},
    {39, u"대입", true, 2, 6, 1, true},
    {40, nullptr, true, 3, 8, NO_DEFAULT, false},
    {43, u"방향", true, 5, 8, NO_DEFAULT, true},
    {44, u"범위", true, 2, 4, 0, true},
    {45, u"배경유형", true, 4, 8, NO_DEFAULT, false},
    {46, u"TF", true, 2, 5, NO_DEFAULT, false},
    {47, u"속성", true, 7, 5, NO_DEFAULT, true},
    {48, u"상태", true, 31, 24, NO_DEFAULT, true},
    {50, u"무용", false, 0, 10, NO_DEFAULT, false},
    {52, u"계산", true, 3, 1, NO_DEFAULT, false},
    {54, nullptr, false, 0, 10, NO_DEFAULT, false},
    {55, u"극본", true, 0, 8, NO_DEFAULT, false},
    {56, u"강제출전", true, 0, 12, NO_DEFAULT, true},
    {57, u"출전불가능", true, 0, 12, NO_DEFAULT, true},
    {58, u"관계", true, 2, 2, NO_DEFAULT, false},
    {59, u"무기", true, 0, 16, 0, true},
    {60, u"의복", true, 0, 16, 0, true},
    {61, u"보조", true, 0, 16, 0, true},
    {62, u"등급계산", true, 0, 8, 0, true},
    {63, u"구역", true, 2, 8, NO_DEFAULT, false},
    {64, u"CharOrBF", true, 2, 9, 0, true},
    {65, u"무장", true, 3, 9, 2, false},
    {66, u"물체", true, 97, 8, NO_DEFAULT, false},
    {67, u"표시여부", true, 2, 4, NO_DEFAULT, false},
    {68, u"지형", true, 30, 6, NO_DEFAULT, false},
    {69, u"병종등급제한", true, 3, 4, 2, true},
    {70, u"전장동작", true, 14, 8, NO_DEFAULT, true},
    {71, u"날씨유형", true, 5, 4, 0, true},
    {72, u"횟수단계", true, 3, 8, NO_DEFAULT, false},
    {73, u"등급", true, 0, 5, 0, true},
    {74, u"얼굴상태", true, 9, 11, NO_DEFAULT, false},
    {75, u"법술", true, 0, 10, NO_DEFAULT, false},
    {76, u"일기동작", true, 16, 8, NO_DEFAULT, false},
    {77, u"일기공격1", true, 5, 8, NO_DEFAULT, false},
    {78, u"일기공격2", true, 3, 8, NO_DEFAULT, false},
    {79, u"일기배경", true, 0, 9, NO_DEFAULT, false},
    {80, u"S형상", false, 0, 10, NO_DEFAULT, false},
    {81, u"변량유형", true, 3, 12, NO_DEFAULT, false},
    {82, u"변량유형", true, 6, 12, NO_DEFAULT, false},
    {83, u"조작", true, 6, 3, NO_DEFAULT, false},
    {84, u"조작", true, 2, 8, NO_DEFAULT, false},
    {85, u"속성", true, 42, 17, NO_DEFAULT, false},
    {86, u"관계", true, 3, 2, NO_DEFAULT, false},
    {256, u"좌표", true, 122, 25, NO_DEFAULT, false},
    {257, u"구역", false, 0, 10, NO_DEFAULT, false},
    {258, u"변량", false, 0, 10, NO_DEFAULT, false},
    {259, u"병종", true, 0, 8, NO_DEFAULT, false},
};

const KindRow *FindRow(uint32_t kind)
{
    for (const KindRow &r : kKindRows)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

const char16_t *const kTexts3[] = {u"아군", u"우군", u"적군", u"원군", u"아군과우군", u"적군과원군", u"소유부대"};
const char16_t *const kTexts7[] = {u"피동출격", u"주동출격", u"위치사수", u"공격무장", u"지점도착", u"동행무장", u"지정점도주"};
const char16_t *const kTexts13[] = {u"보통", u"앉기", u"검홍", u"거수", u"곡", u"신수", u"작읍", u"반좌검홍", u"반좌거수", u"반좌곡", u"도하", u"단슬궤지", u"포박", u"칼올려듬", u"칼내려침", u"함정", u"기신", u"한손들기", u"미지"};
const char16_t *const kTexts16[] = {u"방화", u"회복"};
const char16_t *const kTexts18[] = {u"톨미라통일", u"파넬칭제", u"마왕세리온"};
const char16_t *const kTexts24[] = {u"하락", u"정상", u"상승"};
const char16_t *const kTexts27[] = {u"LOGO.AVI", u"OPEN.AVI", u"END.AVI", u"PRESS.AVI"};
const char16_t *const kTexts34[] = {u"해", u"해/해/음/해/음", u"해/해/비/음/눈", u"음/해/비/음/눈", u"비/음/호우/눈/눈", u"호우/비/호우/눈/눈"};
const char16_t *const kTexts35[] = {u"Att", u"Def", u"Spr", u"Cri", u"Mor", u"HP", u"MP", u"HPCur", u"MPCur", u"Lv", u"무력", u"통솔", u"지력", u"민첩", u"행운", u"얼굴"};
const char16_t *const kTexts36[] = {u">=", u"<", u"="};
const char16_t *const kTexts39[] = {u"false", u"true"};
const char16_t *const kTexts40[] = {u"돈", u"SceIndex", u"야심"};
const char16_t *const kTexts43[] = {u"북쪽", u"동쪽", u"남쪽", u"서쪽"};
const char16_t *const kTexts44[] = {u"단신", u"구역"};
const char16_t *const kTexts45[] = {u"외배경", u"중국지도", u"내배경", u"전장지도"};
const char16_t *const kTexts46[] = {u"false", u"true"};
const char16_t *const kTexts47[] = {u"Att", u"Def", u"Spr", u"Cri", u"Mor", u"Speed"};
const char16_t *const kTexts52[] = {u"=", u"+", u"-"};
const char16_t *const kTexts58[] = {u"!=", u"="};
const char16_t *const kTexts63[] = {u"전체전장", u"지정구역"};
const char16_t *const kTexts64[] = {u"CharIndex", u"BFIndex"};
const char16_t *const kTexts65[] = {u"CharIndex", u"BFIndex", u"구역"};
const char16_t *const kTexts66[] = {u"불", u"배", u"배불냄", u"미지"};
const char16_t *const kTexts67[] = {u"등장", u"소실"};
const char16_t *const kTexts68[] = {u"평지", u"초원", u"삼림", u"황야", u"산지", u"돌산", u"벼랑", u"설원", u"다리", u"여울", u"습지", u"연못", u"소하", u"대하", u"울짱", u"성벽", u"성내", u"성문", u"성지", u"관문", u"요새", u"마을", u"병영", u"가옥", u"보물고", u"도랑", u"불", u"배", u"제단", u"지하"};
const char16_t *const kTexts69[] = {u"초급", u"중급", u"고급"};
const char16_t *const kTexts70[] = {u"無", u"무기들기", u"방어", u"피격됨", u"허약", u"공격준비", u"공격", u"이차공격", u"느린회전", u"빈사", u"졸도", u"빠른회전", u"보통회전"};
const char16_t *const kTexts71[] = {u"보통", u"청명", u"호우", u"소설", u"대설"};
const char16_t *const kTexts72[] = {u"아군단계", u"우군단계", u"적군단계"};
const char16_t *const kTexts76[] = {u"無", u"전환", u"전진", u"소보전진", u"소보후퇴", u"무기들기", u"방어", u"피격됨", u"공격준비", u"공격", u"이차공격", u"졸도", u"빈사", u"퇴각", u"무도1", u"무도2"};
const char16_t *const kTexts77[] = {u"명중", u"막기", u"밀려나기", u"후퇴", u"치명일격"};
const char16_t *const kTexts78[] = {u"일반공격", u"이동공격", u"서로돌진"};
const char16_t *const kTexts81[] = {u"지침변량(*p)", u"지침변량(p)", u"정형변량"};
const char16_t *const kTexts82[] = {u"상수", u"지침변량(*p)", u"지침변량(p)", u"지침변량(&p)", u"정형변량(a)", u"정형변량(&a)"};
const char16_t *const kTexts83[] = {u"+=", u"-=", u"=", u"*=", u"/=", u"%="};
const char16_t *const kTexts84[] = {u"<==", u"==>"};
const char16_t *const kTexts85[] = {u"R형상", u"얼굴", u"공", u"방", u"정", u"민", u"사", u"HP", u"MP", u"무", u"통", u"지", u"순", u"운", u"출전횟수", u"퇴각횟수", u"아군표식", u"병종", u"인물등급", u"인물경험치", u"무기", u"무기등급", u"무기경험치", u"의복", u"의복등급", u"의복경험치", u"보조", u"전장특수형상", u"전장번호", u"전장횡좌표", u"전장종좌표", u"전장행동표식", u"전장인물방향", u"HpCur", u"MpCur", u"전장인물공격상태", u"전장인물방어상태", u"전장인물정신상태", u"전장인물민첩상태", u"전장인물사기상태", u"전장인물이동상태", u"전장인물건강상태"};
const char16_t *const kTexts86[] = {u"==", u">=", u"<="};

struct KindTexts { uint32_t kind; const char16_t *const *texts; uint32_t count; };
const KindTexts kChoiceTexts[] = {
    {3, kTexts3, std::size(kTexts3)},
    {7, kTexts7, std::size(kTexts7)},
    {13, kTexts13, std::size(kTexts13)},
    {16, kTexts16, std::size(kTexts16)},
    {18, kTexts18, std::size(kTexts18)},
    {24, kTexts24, std::size(kTexts24)},
    {27, kTexts27, std::size(kTexts27)},
    {34, kTexts34, std::size(kTexts34)},
    {35, kTexts35, std::size(kTexts35)},
    {36, kTexts36, std::size(kTexts36)},
    {39, kTexts39, std::size(kTexts39)},
    {40, kTexts40, std::size(kTexts40)},
    {43, kTexts43, std::size(kTexts43)},
    {44, kTexts44, std::size(kTexts44)},
    {45, kTexts45, std::size(kTexts45)},
    {46, kTexts46, std::size(kTexts46)},
    {47, kTexts47, std::size(kTexts47)},
    {52, kTexts52, std::size(kTexts52)},
    {58, kTexts58, std::size(kTexts58)},
    {63, kTexts63, std::size(kTexts63)},
    {64, kTexts64, std::size(kTexts64)},
    {65, kTexts65, std::size(kTexts65)},
    {66, kTexts66, std::size(kTexts66)},
    {67, kTexts67, std::size(kTexts67)},
    {68, kTexts68, std::size(kTexts68)},
    {69, kTexts69, std::size(kTexts69)},
    {70, kTexts70, std::size(kTexts70)},
    {71, kTexts71, std::size(kTexts71)},
    {72, kTexts72, std::size(kTexts72)},
    {76, kTexts76, std::size(kTexts76)},
    {77, kTexts77, std::size(kTexts77)},
    {78, kTexts78, std::size(kTexts78)},
    {81, kTexts81, std::size(kTexts81)},
    {82, kTexts82, std::size(kTexts82)},
    {83, kTexts83, std::size(kTexts83)},
    {84, kTexts84, std::size(kTexts84)},
    {85, kTexts85, std::size(kTexts85)},
    {86, kTexts86, std::size(kTexts86)},
};

// Item group lists: the group's items plus "default" and "no equipment".
// Bases out of order (the configuration keeps defaults it could not verify)
// give an empty list rather than a wrapped-around count.
uint32_t ItemGroupCount(uint32_t first, uint32_t next)
{
    return next + 2 >= first ? next + 2 - first : 0;
}

uint32_t ListCount(uint32_t kind)
{
    const EditorConfig &c = Config();
    const GameNames &n = Names();
    const uint32_t chars = uint32_t(n.charCount);
    switch (kind) {
    case 2: return chars + 4 + 4096 + 1;
    case 56:
    case 57: return chars + 4096 + 1;
    case 9: return c.TrackMax + 1;
    case 12: return c.MMap1Max + 1;
    case 19: return c.PMapObjMax;
    case 21: return c.SceMax + 1;
    case 23: return uint32_t(n.itemCount) + 1;
    case 27: return c.AVIMax;
    case 28: return c.MMap2Max + 1;
    case 30: return c.SEMax + c.SEMMax + c.SEEMax;
    case 55: return 2 * c.SceMax;
    case 59: return ItemGroupCount(c.ItemWeaponID, c.ItemDefenseID);
    case 60: return ItemGroupCount(c.ItemDefenseID, c.ItemAssistID);
    case 61: return ItemGroupCount(c.ItemAssistID, c.ItemOtherID);
    case 62: return 2 * c.CharLvMax + 1;
    case 73: return c.ItemLvMax + 1;
    case 75: return c.MEffMax + c.MCallMax + 1;
    case 79: return c.LogoMax;
    case 259: return c.TroopNum;
    default: return 0;
    }
}

// Kind 48 entry i: the i-th non-empty combination of the five flags, the
// lone "cancel" flag (0x80) left out.
uint32_t StatusFlagsOfEntry(uint32_t i)
{
    const uint32_t j = i < 15 ? i + 1 : i + 2;
    static const uint32_t kFlag[5] = {0x02, 0x04, 0x08, 0x10, 0x80};
    uint32_t v = 0;
    for (int b = 0; b < 5; ++b)
        if (j & (1u << b))
            v |= kFlag[b];
    return v;
}

} // namespace

KindInfo DescribeKind(uint32_t kind)
{
    KindInfo info;
    const KindRow *r = FindRow(kind);
    if (!r || !r->isList) {
        info.isList = false;
        return info;
    }
    info.count = r->fixedCount ? r->fixedCount : ListCount(kind);
    info.width = r->width;
    info.defaultIndex = r->defaultIndex;
    info.optional = r->optional;
    return info;
}

uint32_t ChoiceToValue(uint32_t index, uint32_t kind)
{
    const KindInfo info = DescribeKind(kind);
    if (info.isList && info.optional && info.defaultIndex == NO_DEFAULT && info.count > 0
        && index == info.count - 1)
        return VALUE_NONE;

    const EditorConfig &c = Config();
    switch (kind) {
    case 2:
    case 56:
    case 57: {
        const uint32_t chars = uint32_t(Names().charCount);
        if (index < chars)
            return index;
        uint32_t k = index - chars;
        if (kind == 2) {
            if (k < 4)
                return 1024 + k;   // the special subjects
            k -= 4;
        }
        if (k < 4096)
            return 0xFFFE - k;     // the character held in variable k
        return index;
    }
    case 9:
        return index == c.TrackMax ? 255 : index;
    case 14:
        return index == 2 ? 255 : index;
    case 30:
        if (index < c.SEMax)
            return index;
        if (index < c.SEMax + c.SEMMax)
            return 100 + (index - c.SEMax);
        return 200 + (index - c.SEMax - c.SEMMax);
    case 48:
        return index < 30 ? StatusFlagsOfEntry(index) : index;
    case 74: {
        static const uint32_t kHigh[4] = {16, 32, 128, 255};
        return index >= 5 && index <= 8 ? kHigh[index - 5] : index;
    }
    case 75:
        return index >= c.MEffMax ? 100 + (index - c.MEffMax) : index;
    default:
        return index;
    }
}

uint32_t InitialKindValue(uint32_t kind)
{
    const KindInfo info = DescribeKind(kind);
    if (!info.isList || !info.optional)
        return 0;
    return info.defaultIndex == NO_DEFAULT ? VALUE_NONE : info.defaultIndex;
}

QString GetParamLabel(uint32_t kind, int code, int paramIndex)
{
    if (const KindRow *r = FindRow(kind); r && r->label)
        return QString::fromUtf16(r->label);

    const char16_t *label = nullptr;
    if (kind == 2) {
        if (code != 69)
            label = u"무장";
        else if (paramIndex == 5)
            label = u"적군주장";
        else if (paramIndex == 7)
            label = u"아군주장";
    } else if (kind == 4) {
        switch (code) {
        case 57: label = u"승급급수"; break;
        case 69: label = u"최대회합수"; break;
        case 89: label = u"추가획득금액"; break;
        case 103: label = u"장수"; break;
        case 110: label = u"확률"; break;
        case 113: label = u"특정수"; break;
        case 114: label = u"숫자정보"; break;
        case 118: label = u"명령ID"; break;
        case 120: label = u"정형변량"; break;
        default: break;
        }
    } else if (kind == 5) {
        label = code == 103 ? u"장명" : code == 114 ? u"문자소식" : u"문자";
    }
    if (label)
        return QString::fromUtf16(label);
    return QStringLiteral("Para%1").arg(kind);
}

ChoiceList ChoiceTexts(uint32_t kind)
{
    for (const KindTexts &t : kChoiceTexts)
        if (t.kind == kind)
            return {t.texts, t.count};
    return {};
}
