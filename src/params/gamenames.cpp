#include "gamenames.h"

namespace {

const char16_t *const kBuiltInTroops[GameNames::BUILTIN_TROOP_COUNT] = {
    u"群雄", u"英雄", u"霸王", u"轻步兵", u"重步兵", u"近卫兵", u"弓兵", u"弩兵", u"连弩兵",
    u"轻骑兵", u"重骑兵", u"亲卫队", u"弓骑兵", u"弩骑兵", u"连弩骑兵", u"轻炮车", u"重炮车",
    u"霹雳车", u"武术家", u"拳士", u"拳圣", u"贼兵", u"义贼", u"豪杰", u"策士", u"参谋",
    u"军师", u"风水士", u"方术士", u"仙术士", u"道士", u"幻术士", u"妖术士", u"骑马策士",
    u"骑马参谋", u"骑马军师", u"舞娘", u"舞姬", u"巫女", u"西凉骑兵", u"黄巾军", u"海盗",
    u"驯熊师", u"驯虎师", u"都督", u"咒术士", u"仙人", u"辎重队", u"粮草队", u"木人",
    u"土偶", u"皇帝", u"百姓",
};

} // namespace

GameNames::GameNames()
{
    for (int i = 0; i < BUILTIN_TROOP_COUNT; ++i)
        troopNames[i] = QString::fromUtf16(kBuiltInTroops[i]);
}

GameNames &Names()
{
    static GameNames names;
    return names;
}

QString BuiltInTroopName(int i)
{
    if (i < 0 || i >= GameNames::BUILTIN_TROOP_COUNT)
        return QString();
    return QString::fromUtf16(kBuiltInTroops[i]);
}
