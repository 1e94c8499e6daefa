/*
 * Answers what a parameter kind looks like in the editor: whether it is picked from a list, how
 * many entries that list has, which stored value an entry stands for, and what label and number
 * range go with it. Static tables indexed by kind number hold the fixed part, and the game's
 * configuration and name counts supply the rest. KindShape() reads only the tables, so it works
 * without a loaded game, while DescribeKind() adds the computed counts and ChoiceToValue() builds
 * on that to turn a list index into a stored value. Index and value are often equal, but not for
 * every kind, so a caller has to convert before storing. Nothing here keeps state between calls.
 */
#include "paramkinds.h"

#include <iterator>

#include "codetable.h"
#include "gamedata.h"

namespace {

// One row per kind with a meaning. Counts of 0 are computed from the
// configuration and the game tables in ListCount().
struct KindRow {
    // Must be unique in the table, since FindRow() stops at the first match and a second row with
    // the same number would never be reached.
    uint32_t kind;
    const char16_t *label;   // nullptr: the label is "Para<kind>" or by code
    // When false, KindShape() returns before it reads the count, width, default and optional
    // columns, so the values in those columns have no effect for such a row.
    bool isList;
    // For an optional kind with NO_DEFAULT the count includes one extra last entry that means
    // "none". Kind 13 has 19 texts and a count of 20, and kind 24 has 3 texts and a count of 4. A
    // new text for such a kind needs the count raised with it, or the last text turns into the
    // "none" entry.
    uint32_t fixedCount;
    int32_t width;
    // An index into the list, which InitialKindValue() also returns as the stored value. That
    // holds because no optional kind with a default is remapped in ChoiceToValue(). NO_DEFAULT on
    // an optional kind makes the last entry "none".
    uint32_t defaultIndex;
    bool optional;
};

// The rows are in rising kind order for reading only, as the lookup does not depend on it. A list
// row with a count of 0 also needs a case in ListCount(), otherwise its list stays empty.
const KindRow kKindRows[] = {
    {2, nullptr, true, 0, 17, NO_DEFAULT, true},
    {3, SHOWN_WORD("Words", "전투측"), true, 7, 10, 6, true},
    {4, nullptr, false, 0, 10, NO_DEFAULT, false},
    {5, nullptr, false, 0, 10, NO_DEFAULT, false},
    {7, u"AI", true, 7, 10, 1, true},
    {9, SHOWN_WORD("Words", "음악"), true, 0, 7, NO_DEFAULT, false},
    {12, SHOWN_WORD("Words", "외배경"), true, 0, 7, NO_DEFAULT, true},
    {13, SHOWN_WORD("Words", "동작"), true, 20, 8, NO_DEFAULT, true},
    {14, SHOWN_WORD("Words", "가입상태"), true, 3, 8, NO_DEFAULT, false},
    {16, nullptr, true, 2, 4, NO_DEFAULT, false},
    {18, SHOWN_WORD("Words", "결과"), true, 3, 8, NO_DEFAULT, false},
    {19, SHOWN_WORD("Words", "지도형상"), true, 0, 11, NO_DEFAULT, false},
    {21, SHOWN_WORD("Words", "전장지도"), true, 0, 4, NO_DEFAULT, true},
    {23, SHOWN_WORD("Words", "물품"), true, 0, 16, NO_DEFAULT, true},
    {24, SHOWN_WORD("Words", "변화"), true, 4, 4, NO_DEFAULT, true},
    {26, SHOWN_WORD("Words", "중국지도"), true, 2, 8, NO_DEFAULT, true},
    {27, SHOWN_WORD("Words", "동화"), true, 0, 13, NO_DEFAULT, false},
    {28, SHOWN_WORD("Words", "내배경"), true, 0, 8, NO_DEFAULT, true},
    {30, SHOWN_WORD("Words", "음향"), true, 0, 11, NO_DEFAULT, false},
    {34, SHOWN_WORD("Words", "초기날씨"), true, 6, 18, 1, true},
    {35, SHOWN_WORD("Words", "속성"), true, 16, 5, NO_DEFAULT, false},
    {36, SHOWN_WORD("Words", "관계"), true, 3, 2, NO_DEFAULT, false},
    {38, nullptr, false, 0, 10, NO_DEFAULT, false},
    {39, SHOWN_WORD("Words", "대입"), true, 2, 6, 1, true},
    {40, nullptr, true, 3, 8, NO_DEFAULT, false},
    {43, SHOWN_WORD("Words", "방향"), true, 5, 8, NO_DEFAULT, true},
    {44, SHOWN_WORD("Words", "범위"), true, 2, 4, 0, true},
    {45, SHOWN_WORD("Words", "배경유형"), true, 4, 8, NO_DEFAULT, false},
    {46, u"TF", true, 2, 5, NO_DEFAULT, false},
    {47, SHOWN_WORD("Words", "속성"), true, 7, 5, NO_DEFAULT, true},
    {48, SHOWN_WORD("Words", "상태"), true, 31, 24, NO_DEFAULT, true},
    {50, SHOWN_WORD("Words", "무용"), false, 0, 10, NO_DEFAULT, false},
    {52, SHOWN_WORD("Words", "계산"), true, 3, 1, NO_DEFAULT, false},
    {54, nullptr, false, 0, 10, NO_DEFAULT, false},
    {55, SHOWN_WORD("Words", "극본"), true, 0, 8, NO_DEFAULT, false},
    {56, SHOWN_WORD("Words", "강제출전"), true, 0, 12, NO_DEFAULT, true},
    {57, SHOWN_WORD("Words", "출전불가능"), true, 0, 12, NO_DEFAULT, true},
    {58, SHOWN_WORD("Words", "관계"), true, 2, 2, NO_DEFAULT, false},
    {59, SHOWN_WORD("Words", "무기"), true, 0, 16, 0, true},
    {60, SHOWN_WORD("Words", "의복"), true, 0, 16, 0, true},
    {61, SHOWN_WORD("Words", "보조"), true, 0, 16, 0, true},
    {62, SHOWN_WORD("Words", "등급계산"), true, 0, 8, 0, true},
    {63, SHOWN_WORD("Words", "구역"), true, 2, 8, NO_DEFAULT, false},
    {64, u"CharOrBF", true, 2, 9, 0, true},
    {65, SHOWN_WORD("Words", "무장"), true, 3, 9, 2, false},
    {66, SHOWN_WORD("Words", "물체"), true, 97, 8, NO_DEFAULT, false},
    {67, SHOWN_WORD("Words", "표시여부"), true, 2, 4, NO_DEFAULT, false},
    {68, SHOWN_WORD("Words", "지형"), true, 30, 6, NO_DEFAULT, false},
    {69, SHOWN_WORD("Words", "병종등급제한"), true, 3, 4, 2, true},
    {70, SHOWN_WORD("Words", "전장동작"), true, 14, 8, NO_DEFAULT, true},
    {71, SHOWN_WORD("Words", "날씨유형"), true, 5, 4, 0, true},
    {72, SHOWN_WORD("Words", "횟수단계"), true, 3, 8, NO_DEFAULT, false},
    {73, SHOWN_WORD("Words", "등급"), true, 0, 5, 0, true},
    {74, SHOWN_WORD("Words", "얼굴상태"), true, 9, 11, NO_DEFAULT, false},
    {75, SHOWN_WORD("Words", "법술"), true, 0, 10, NO_DEFAULT, false},
    {76, SHOWN_WORD("Words", "일기동작"), true, 16, 8, NO_DEFAULT, false},
    {77, SHOWN_WORD("Words", "일기공격1"), true, 5, 8, NO_DEFAULT, false},
    {78, SHOWN_WORD("Words", "일기공격2"), true, 3, 8, NO_DEFAULT, false},
    {79, SHOWN_WORD("Words", "일기배경"), true, 0, 9, NO_DEFAULT, false},
    {80, SHOWN_WORD("Words", "S형상"), false, 0, 10, NO_DEFAULT, false},
    {81, SHOWN_WORD("Words", "변량유형"), true, 3, 12, NO_DEFAULT, false},
    {82, SHOWN_WORD("Words", "변량유형"), true, 6, 12, NO_DEFAULT, false},
    {83, SHOWN_WORD("Words", "조작"), true, 6, 3, NO_DEFAULT, false},
    {84, SHOWN_WORD("Words", "조작"), true, 2, 8, NO_DEFAULT, false},
    {85, SHOWN_WORD("Words", "속성"), true, 42, 17, NO_DEFAULT, false},
    {86, SHOWN_WORD("Words", "관계"), true, 3, 2, NO_DEFAULT, false},
    {256, SHOWN_WORD("Words", "좌표"), true, 122, 25, NO_DEFAULT, false},
    {257, SHOWN_WORD("Words", "구역"), false, 0, 10, NO_DEFAULT, false},
    {258, SHOWN_WORD("Words", "변량"), false, 0, 10, NO_DEFAULT, false},
    {259, SHOWN_WORD("Words", "병종"), true, 0, 8, NO_DEFAULT, false},
};

// Gives a pointer into the static table, or null for a kind without a row. Callers treat null as
// "not a list, no fixed label" and do not report an error.
const KindRow *FindRow(uint32_t kind)
{
    for (const KindRow &r : kKindRows)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

// In this and the following tables the position of a text is the stored value, because
// ChoiceToValue() passes the index of these kinds through unchanged. Inserting or reordering texts
// would change what existing scenario values are shown as, so new ones can only go at the end.
const char16_t *const kTexts3[] = {SHOWN_WORD("Words", "아군"), SHOWN_WORD("Words", "우군"), SHOWN_WORD("Words", "적군"), SHOWN_WORD("Words", "원군"), SHOWN_WORD("Words", "아군과우군"), SHOWN_WORD("Words", "적군과원군"), SHOWN_WORD("Words", "소유부대")};
const char16_t *const kTexts7[] = {SHOWN_WORD("Words", "피동출격"), SHOWN_WORD("Words", "주동출격"), SHOWN_WORD("Words", "위치사수"), SHOWN_WORD("Words", "공격무장"), SHOWN_WORD("Words", "지점도착"), SHOWN_WORD("Words", "동행무장"), SHOWN_WORD("Words", "지정점도주")};
const char16_t *const kTexts13[] = {SHOWN_WORD("Words", "보통"), SHOWN_WORD("Words", "앉기"), SHOWN_WORD("Words", "검홍"), SHOWN_WORD("Words", "거수"), SHOWN_WORD("Words", "곡"), SHOWN_WORD("Words", "신수"), SHOWN_WORD("Words", "작읍"), SHOWN_WORD("Words", "반좌검홍"), SHOWN_WORD("Words", "반좌거수"), SHOWN_WORD("Words", "반좌곡"), SHOWN_WORD("Words", "도하"), SHOWN_WORD("Words", "단슬궤지"), SHOWN_WORD("Words", "포박"), SHOWN_WORD("Words", "칼올려듬"), SHOWN_WORD("Words", "칼내려침"), SHOWN_WORD("Words", "함정"), SHOWN_WORD("Words", "기신"), SHOWN_WORD("Words", "한손들기"), SHOWN_WORD("Words", "미지")};
const char16_t *const kTexts16[] = {SHOWN_WORD("Words", "방화"), SHOWN_WORD("Words", "회복")};
const char16_t *const kTexts18[] = {SHOWN_WORD("Words", "톨미라통일"), SHOWN_WORD("Words", "파넬칭제"), SHOWN_WORD("Words", "마왕세리온")};
const char16_t *const kTexts24[] = {SHOWN_WORD("Words", "하락"), SHOWN_WORD("Words", "정상"), SHOWN_WORD("Words", "상승")};
const char16_t *const kTexts27[] = {u"LOGO.AVI", u"OPEN.AVI", u"END.AVI", u"PRESS.AVI"};
const char16_t *const kTexts34[] = {SHOWN_WORD("Words", "해"), SHOWN_WORD("Words", "해/해/음/해/음"), SHOWN_WORD("Words", "해/해/비/음/눈"), SHOWN_WORD("Words", "음/해/비/음/눈"), SHOWN_WORD("Words", "비/음/호우/눈/눈"), SHOWN_WORD("Words", "호우/비/호우/눈/눈")};
const char16_t *const kTexts35[] = {u"Att", u"Def", u"Spr", u"Cri", u"Mor", u"HP", u"MP", u"HPCur", u"MPCur", u"Lv", SHOWN_WORD("Words", "무력"), SHOWN_WORD("Words", "통솔"), SHOWN_WORD("Words", "지력"), SHOWN_WORD("Words", "민첩"), SHOWN_WORD("Words", "행운"), SHOWN_WORD("Words", "얼굴")};
// The three kinds labelled as a relation number their operators differently: "=" is value 2 here,
// value 1 in kind 58, and "==" is value 0 in kind 86. The tables cannot be shared or swapped.
const char16_t *const kTexts36[] = {u">=", u"<", u"="};
const char16_t *const kTexts39[] = {u"false", u"true"};
const char16_t *const kTexts40[] = {SHOWN_WORD("Words", "돈"), u"SceIndex", SHOWN_WORD("Words", "야심")};
const char16_t *const kTexts43[] = {SHOWN_WORD("Words", "북쪽"), SHOWN_WORD("Words", "동쪽"), SHOWN_WORD("Words", "남쪽"), SHOWN_WORD("Words", "서쪽")};
const char16_t *const kTexts44[] = {SHOWN_WORD("Words", "단신"), SHOWN_WORD("Words", "구역")};
const char16_t *const kTexts45[] = {SHOWN_WORD("Words", "외배경"), SHOWN_WORD("Words", "중국지도"), SHOWN_WORD("Words", "내배경"), SHOWN_WORD("Words", "전장지도")};
const char16_t *const kTexts46[] = {u"false", u"true"};
const char16_t *const kTexts47[] = {u"Att", u"Def", u"Spr", u"Cri", u"Mor", u"Speed"};
const char16_t *const kTexts52[] = {u"=", u"+", u"-"};
const char16_t *const kTexts58[] = {u"!=", u"="};
const char16_t *const kTexts63[] = {SHOWN_WORD("Words", "전체전장"), SHOWN_WORD("Words", "지정구역")};
const char16_t *const kTexts64[] = {u"CharIndex", u"BFIndex"};
const char16_t *const kTexts65[] = {u"CharIndex", u"BFIndex", SHOWN_WORD("Words", "구역")};
// Shorter than the 97 entries the kind's row counts, so an index that is valid for the list can
// lie past the end of this table. Readers have to bound by the count stored with the texts, not by
// the list count.
const char16_t *const kTexts66[] = {SHOWN_WORD("Words", "불"), SHOWN_WORD("Words", "배"), SHOWN_WORD("Words", "배불냄"), SHOWN_WORD("Words", "미지")};
const char16_t *const kTexts67[] = {SHOWN_WORD("Words", "등장"), SHOWN_WORD("Words", "소실")};
const char16_t *const kTexts68[] = {SHOWN_WORD("Words", "평지"), SHOWN_WORD("Words", "초원"), SHOWN_WORD("Words", "삼림"), SHOWN_WORD("Words", "황야"), SHOWN_WORD("Words", "산지"), SHOWN_WORD("Words", "돌산"), SHOWN_WORD("Words", "벼랑"), SHOWN_WORD("Words", "설원"), SHOWN_WORD("Words", "다리"), SHOWN_WORD("Words", "여울"), SHOWN_WORD("Words", "습지"), SHOWN_WORD("Words", "연못"), SHOWN_WORD("Words", "소하"), SHOWN_WORD("Words", "대하"), SHOWN_WORD("Words", "울짱"), SHOWN_WORD("Words", "성벽"), SHOWN_WORD("Words", "성내"), SHOWN_WORD("Words", "성문"), SHOWN_WORD("Words", "성지"), SHOWN_WORD("Words", "관문"), SHOWN_WORD("Words", "요새"), SHOWN_WORD("Words", "마을"), SHOWN_WORD("Words", "병영"), SHOWN_WORD("Words", "가옥"), SHOWN_WORD("Words", "보물고"), SHOWN_WORD("Words", "도랑"), SHOWN_WORD("Words", "불"), SHOWN_WORD("Words", "배"), SHOWN_WORD("Words", "제단"), SHOWN_WORD("Words", "지하")};
const char16_t *const kTexts69[] = {SHOWN_WORD("Words", "초급"), SHOWN_WORD("Words", "중급"), SHOWN_WORD("Words", "고급")};
// The first text is an ordinary entry with value 0 that happens to read as "none". The optional
// kind also has a real "none" entry behind the 13 texts, at index 13, which is stored as
// VALUE_NONE.
const char16_t *const kTexts70[] = {SHOWN_WORD("Words", "無"), SHOWN_WORD("Words", "무기들기"), SHOWN_WORD("Words", "방어"), SHOWN_WORD("Words", "피격됨"), SHOWN_WORD("Words", "허약"), SHOWN_WORD("Words", "공격준비"), SHOWN_WORD("Words", "공격"), SHOWN_WORD("Words", "이차공격"), SHOWN_WORD("Words", "느린회전"), SHOWN_WORD("Words", "빈사"), SHOWN_WORD("Words", "졸도"), SHOWN_WORD("Words", "빠른회전"), SHOWN_WORD("Words", "보통회전")};
const char16_t *const kTexts71[] = {SHOWN_WORD("Words", "보통"), SHOWN_WORD("Words", "청명"), SHOWN_WORD("Words", "호우"), SHOWN_WORD("Words", "소설"), SHOWN_WORD("Words", "대설")};
const char16_t *const kTexts72[] = {SHOWN_WORD("Words", "아군단계"), SHOWN_WORD("Words", "우군단계"), SHOWN_WORD("Words", "적군단계")};
const char16_t *const kTexts76[] = {SHOWN_WORD("Words", "無"), SHOWN_WORD("Words", "전환"), SHOWN_WORD("Words", "전진"), SHOWN_WORD("Words", "소보전진"), SHOWN_WORD("Words", "소보후퇴"), SHOWN_WORD("Words", "무기들기"), SHOWN_WORD("Words", "방어"), SHOWN_WORD("Words", "피격됨"), SHOWN_WORD("Words", "공격준비"), SHOWN_WORD("Words", "공격"), SHOWN_WORD("Words", "이차공격"), SHOWN_WORD("Words", "졸도"), SHOWN_WORD("Words", "빈사"), SHOWN_WORD("Words", "퇴각"), SHOWN_WORD("Words", "무도1"), SHOWN_WORD("Words", "무도2")};
const char16_t *const kTexts77[] = {SHOWN_WORD("Words", "명중"), SHOWN_WORD("Words", "막기"), SHOWN_WORD("Words", "밀려나기"), SHOWN_WORD("Words", "후퇴"), SHOWN_WORD("Words", "치명일격")};
const char16_t *const kTexts78[] = {SHOWN_WORD("Words", "일반공격"), SHOWN_WORD("Words", "이동공격"), SHOWN_WORD("Words", "서로돌진")};
const char16_t *const kTexts81[] = {SHOWN_WORD("Words", "지침변량(*p)"), SHOWN_WORD("Words", "지침변량(p)"), SHOWN_WORD("Words", "정형변량")};
// The pointer texts also appear in kind 81, but one position lower: "(*p)" is 1 here and 0 there,
// since a constant takes value 0 in this kind.
const char16_t *const kTexts82[] = {SHOWN_WORD("Words", "상수"), SHOWN_WORD("Words", "지침변량(*p)"), SHOWN_WORD("Words", "지침변량(p)"), SHOWN_WORD("Words", "지침변량(&p)"), SHOWN_WORD("Words", "정형변량(a)"), SHOWN_WORD("Words", "정형변량(&a)")};
const char16_t *const kTexts83[] = {u"+=", u"-=", u"=", u"*=", u"/=", u"%="};
const char16_t *const kTexts84[] = {u"<==", u"==>"};
const char16_t *const kTexts85[] = {SHOWN_WORD("Words", "R형상"), SHOWN_WORD("Words", "얼굴"), SHOWN_WORD("Words", "공"), SHOWN_WORD("Words", "방"), SHOWN_WORD("Words", "정"), SHOWN_WORD("Words", "민"), SHOWN_WORD("Words", "사"), u"HP", u"MP", SHOWN_WORD("Words", "무"), SHOWN_WORD("Words", "통"), SHOWN_WORD("Words", "지"), SHOWN_WORD("Words", "순"), SHOWN_WORD("Words", "운"), SHOWN_WORD("Words", "출전횟수"), SHOWN_WORD("Words", "퇴각횟수"), SHOWN_WORD("Words", "아군표식"), SHOWN_WORD("Words", "병종"), SHOWN_WORD("Words", "인물등급"), SHOWN_WORD("Words", "인물경험치"), SHOWN_WORD("Words", "무기"), SHOWN_WORD("Words", "무기등급"), SHOWN_WORD("Words", "무기경험치"), SHOWN_WORD("Words", "의복"), SHOWN_WORD("Words", "의복등급"), SHOWN_WORD("Words", "의복경험치"), SHOWN_WORD("Words", "보조"), SHOWN_WORD("Words", "전장특수형상"), SHOWN_WORD("Words", "전장번호"), SHOWN_WORD("Words", "전장횡좌표"), SHOWN_WORD("Words", "전장종좌표"), SHOWN_WORD("Words", "전장행동표식"), SHOWN_WORD("Words", "전장인물방향"), u"HpCur", u"MpCur", SHOWN_WORD("Words", "전장인물공격상태"), SHOWN_WORD("Words", "전장인물방어상태"), SHOWN_WORD("Words", "전장인물정신상태"), SHOWN_WORD("Words", "전장인물민첩상태"), SHOWN_WORD("Words", "전장인물사기상태"), SHOWN_WORD("Words", "전장인물이동상태"), SHOWN_WORD("Words", "전장인물건강상태")};
const char16_t *const kTexts86[] = {u"==", u">=", u"<="};

// Ties a text table to its kind together with its real length, taken by std::size so that it
// follows the table when texts are added. The count in the kind's row is separate and has to be
// changed by hand.
struct KindTexts { uint32_t kind; const char16_t *const *texts; uint32_t count; };
// Holds only kinds whose texts are fixed. A list kind that is missing here, such as 2 or 23, gets
// an empty result from ChoiceTexts().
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
    // Adding 2 before comparing keeps the two extra entries for an empty group: first 100 and next
    // 100 give 2, and first 100 and next 130 give 32. With next 90 the sum 92 is below first, and
    // the unsigned subtraction would wrap to about four billion entries.
    return next + 2 >= first ? next + 2 - first : 0;
}

// Reached only from DescribeKind(), for list rows whose fixed count is 0. The sums have to agree
// with the index ranges that ChoiceToValue() takes apart, so a change to one needs the same change
// in the other.
uint32_t ListCount(const GameData &game, uint32_t kind)
{
    const EditorConfig &c = game.config;
    const GameNames &n = game.names;
    const uint32_t chars = uint32_t(n.charCount);
    switch (kind) {
    // Characters, then 4 special subjects, then 4096 variables, then "none". With 1000 characters
    // that makes 5101 entries, the last at index 5100. Kinds 56 and 57 have the same layout
    // without the special subjects.
    case 2: return chars + 4 + 4096 + 1;
    case 56:
    case 57: return chars + 4096 + 1;
    // The extra entry at index TrackMax is not VALUE_NONE, as the kind is not optional;
    // ChoiceToValue() stores it as 255.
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
    // The bits of j choose the flags, and j = 16 would be 0x80 alone, so the numbering jumps over
    // it. Entry 0 gives j = 1 and 0x02, entry 14 gives j = 15 and 0x1E, entry 15 gives j = 17 and
    // 0x82, and entry 29 gives j = 31 and 0x9E.
    const uint32_t j = i < 15 ? i + 1 : i + 2;
    static const uint32_t kFlag[5] = {0x02, 0x04, 0x08, 0x10, 0x80};
    uint32_t v = 0;
    for (int b = 0; b < 5; ++b)
        if (j & (1u << b))
            v |= kFlag[b];
    return v;
}

} // namespace

// The part of the description that needs no game data. A list whose length depends on the game
// comes back with a count of 0, so that count means "not computed here" and not "empty"; use
// DescribeKind() for the real length. Unknown kinds count as plain numbers.
KindInfo KindShape(uint32_t kind)
{
    KindInfo info;
    const KindRow *r = FindRow(kind);
    if (!r || !r->isList) {
        info.isList = false;
        return info;
    }
    info.count = r->fixedCount;
    info.width = r->width;
    info.defaultIndex = r->defaultIndex;
    info.optional = r->optional;
    return info;
}

KindInfo DescribeKind(const GameData &game, uint32_t kind)
{
    KindInfo info = KindShape(kind);
    // Only lists with a count of 0 are computed, so a fixed count always wins over the
    // configuration. The result can still be 0 when the configuration gives no entries.
    if (info.isList && info.count == 0)
        info.count = ListCount(game, kind);
    return info;
}

// Turns the position chosen in a list into the number to store. Indexes past the end are not
// rejected: the kinds without a mapping return them unchanged, so the caller has to keep the index
// within DescribeKind()'s count.
uint32_t ChoiceToValue(const GameData &game, uint32_t index, uint32_t kind)
{
    const KindInfo info = DescribeKind(game, kind);
    // Tested before the switch so that the last entry is not taken for an ordinary one: index 30
    // of kind 48 becomes VALUE_NONE here. The count check matters because count - 1 of an empty
    // list would wrap to the largest index and match it.
    if (info.isList && info.optional && info.defaultIndex == NO_DEFAULT && info.count > 0
        && index == info.count - 1)
        return VALUE_NONE;

    const EditorConfig &c = game.config;
    switch (kind) {
    case 2:
    case 56:
    case 57: {
        const uint32_t chars = uint32_t(game.names.charCount);
        if (index < chars)
            return index;
        // From here k counts from the first entry after the characters. With 1000 characters in
        // kind 2, index 1000 gives 1024, index 1004 is variable 0 and gives 0xFFFE, and index 5099
        // is variable 4095 and gives 0xEFFF. In kinds 56 and 57 the variables already start at
        // index 1000.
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
        // Three sound groups follow each other in the list but start at 0, 100 and 200 as values.
        // With SEMax 50 and SEMMax 20, index 49 gives 49, index 50 gives 100 and index 70 gives
        // 200. The values stay distinct only while the first two groups have at most 100 entries
        // each.
        if (index < c.SEMax)
            return index;
        if (index < c.SEMax + c.SEMMax)
            return 100 + (index - c.SEMax);
        return 200 + (index - c.SEMax - c.SEMMax);
    case 48:
        return index < 30 ? StatusFlagsOfEntry(index) : index;
    case 74: {
        // Entries 0 to 4 are stored as they are, and the four after them take these values, so
        // index 5 gives 16 and index 8 gives 255.
        static const uint32_t kHigh[4] = {16, 32, 128, 255};
        return index >= 5 && index <= 8 ? kHigh[index - 5] : index;
    }
    case 75:
        // The second group starts at value 100 whatever the size of the first: with MEffMax 30,
        // index 29 gives 29 and index 30 gives 100.
        return index >= c.MEffMax ? 100 + (index - c.MEffMax) : index;
    default:
        return index;
    }
}

// The value a new parameter starts with, found without game data. Only optional lists use their
// default, so kind 3 starts at 6 and kind 13 at VALUE_NONE, while kind 65 starts at 0 although its
// row names index 2.
uint32_t InitialKindValue(uint32_t kind)
{
    const KindInfo info = KindShape(kind);
    if (!info.isList || !info.optional)
        return 0;
    return info.defaultIndex == NO_DEFAULT ? VALUE_NONE : info.defaultIndex;
}

// Returns the vocabulary word itself, not yet in the shown wording, or null when there is none. A
// label in the kind's row wins; kinds 2, 4 and 5 have none there because their meaning depends on
// the code, and for code 69 also on the parameter's position.
const char16_t *ParamLabelWord(uint32_t kind, int code, int paramIndex)
{
    if (const KindRow *r = FindRow(kind); r && r->label)
        return r->label;

    const char16_t *label = nullptr;
    if (kind == 2) {
        if (code != 69)
            label = SHOWN_WORD("Words", "무장");
        else if (paramIndex == 5)
            label = SHOWN_WORD("Words", "적군주장");
        else if (paramIndex == 7)
            label = SHOWN_WORD("Words", "아군주장");
    } else if (kind == 4) {
        switch (code) {
        case 57: label = SHOWN_WORD("Words", "승급급수"); break;
        case 69: label = SHOWN_WORD("Words", "최대회합수"); break;
        case 89: label = SHOWN_WORD("Words", "추가획득금액"); break;
        case 103: label = SHOWN_WORD("Words", "장수"); break;
        case 110: label = SHOWN_WORD("Words", "확률"); break;
        case 113: label = SHOWN_WORD("Words", "특정수"); break;
        case 114: label = SHOWN_WORD("Words", "숫자정보"); break;
        case 118: label = SHOWN_WORD("Words", "명령ID"); break;
        case 120: label = SHOWN_WORD("Words", "정형변량"); break;
        default: break;
        }
    } else if (kind == 5) {
        // Kind 5 ends in a general word, so unlike kinds 2 and 4 it has a label for every code.
        label = code == 103 ? SHOWN_WORD("Words", "장명") : code == 114 ? SHOWN_WORD("Words", "문자소식") : SHOWN_WORD("Words", "문자");
    }
    return label;
}

QString GetParamLabel(uint32_t kind, int code, int paramIndex)
{
    // The word is converted at each call, so the label follows the wording that ShownWord() gives
    // at that moment. Without a word the kind number is shown, as in "Para16".
    if (const char16_t *label = ParamLabelWord(kind, code, paramIndex))
        return QString::fromUtf16(ShownWord(label));
    return QStringLiteral("Para%1").arg(kind);
}

// The result points into the static tables and copies nothing, so it stays valid for the whole run
// and must not be freed. It leaves out the "none" entry, which callers have to add themselves.
ChoiceList ChoiceTexts(uint32_t kind)
{
    for (const KindTexts &t : kChoiceTexts)
        if (t.kind == kind)
            return {t.texts, t.count};
    return {};
}

namespace {

// The 32-bit parameters the game takes fewer values of than the kind holds.
struct BoundedNumber {
    // An initializer_list does not own its numbers. The array behind it lives as long as
    // kBoundedNumbers only because the entries are brace-initialised in place; giving this struct
    // a constructor or filling it at run time would leave the list dangling.
    std::initializer_list<int> codes;
    int param;
    // The largest accepted number itself, not one past it; the smallest is always 0.
    int64_t max;
};
const BoundedNumber kBoundedNumbers[] = {
    {{6}, 1, 15},                    // the unit limit, before the units
    {{74}, 0, 15},
    {{50, 76, 85, 109}, 2, 0x72},    // the battle field index of the selector codes
    {{75}, 0, 14},
    {{77}, 2, 0x72},
};

} // namespace

// Gives the limits for a typed number, or nothing when the parameter does not exist or is not
// entered as a plain number, as with texts and lists.
std::optional<NumberRange> NumberRangeOf(int code, int param)
{
    if (param < 0 || param >= CodeParamCount(code))
        return std::nullopt;
    // Searched before the kind is looked at, so a narrower limit replaces the full 32-bit range:
    // parameter 1 of code 6 gets 0 to 15. The entry's range carries the same flags as the 32-bit
    // kinds below.
    for (const BoundedNumber &b : kBoundedNumbers)
        for (int c : b.codes)
            if (c == code && b.param == param)
                return NumberRange{0, b.max, true, false};
    const int kind = CodeParamKind(code, param);
    switch (kind) {
    case KIND_INT32:
    case KIND_VAR_INT32:
    case KIND_POINT:
    case KIND_RECT:
        return NumberRange{INT32_MIN, INT32_MAX, true, false};
    case KIND_STRING:
    case 38:
        return std::nullopt;
    default:
        // The sign is tested before the cast. A kind of -1 would become 4294967295, find no row,
        // pass as a plain number and get a range it should not have.
        if (kind < 0 || KindShape(uint32_t(kind)).isList)
            return std::nullopt;
        return NumberRange{0, 0xFFFF, false, true};
    }
}

// Both ends are part of the range, so a limit of 15 reads "0 ~ 15". The suffix tells the user that
// "none" is accepted besides the numbers.
QString NumberRangeText(const NumberRange &range)
{
    QString t = QStringLiteral("%1 ~ %2").arg(range.min).arg(range.max);
    if (range.allowNone)
        t += QStringLiteral(", \u7121");
    return t;
}
