/*
 * Turns a broken tree rule into the sentence that names it for the user. The switch holds one
 * literal per TreeRule, and translate() looks it up on each call, so the text follows the
 * translation installed at that moment. Nothing is cached here: a caller that keeps the string
 * keeps the old language.
 */
#include "treerules.h"

#include <QCoreApplication>

QString TreeRuleText(TreeRule rule)
{
    // There is no default case, so a compiler that checks enum switches can point at a new
    // TreeRule left without a text. At run time such a value falls out to the empty string.
    switch (rule) {
    case TreeRule::NoRecord:
        return QCoreApplication::translate("Core", "항목이 가리키는 명령 기록이 없음");
    case TreeRule::SharedRecord:
        return QCoreApplication::translate("Core", "두 항목이 같은 명령 기록을 가리킴");
    case TreeRule::NotScene:
        return QCoreApplication::translate("Core", "Scene 자리에 Scene이 아닌 항목이 있음");
    case TreeRule::SceneWithoutSection:
        return QCoreApplication::translate("Core", "Scene에 Section이 없음: Section을 하나 이상 넣어야 함");
    case TreeRule::TooManySections:
        return QCoreApplication::translate("Core", "한 Scene의 Section이 65535개를 넘음");
    case TreeRule::NotSection:
        return QCoreApplication::translate("Core", "Section 자리에 Section이 아닌 항목이 있음");
    case TreeRule::SectionTooLong:
        return QCoreApplication::translate("Core", "Section의 내용이 65535바이트를 넘음: Section을 나누어야 함");
    case TreeRule::SingleSection:
        return QCoreApplication::translate(
            "Core", "Section이 하나뿐인 Scene에서는 Section 아래에 Code2와, 그 다음에 하위 블록을 가진 Code0만 있어야 함");
    case TreeRule::SceneOrSectionAsCode:
        return QCoreApplication::translate("Core", "코드 자리에 Scene이나 Section이 있음");
    case TreeRule::BadCodeNumber:
        return QCoreApplication::translate("Core", "코드 번호가 잘못됨");
    case TreeRule::BrokenParams:
        return QCoreApplication::translate("Core", "코드의 인자 데이터가 손상됨");
    case TreeRule::BlockTooLong:
        return QCoreApplication::translate("Core", "하위 블록이 65535바이트를 넘음: 블록을 나누어야 함");
    case TreeRule::TooDeep:
        return QCoreApplication::translate("Core", "블록이 너무 깊게 중첩됨");
    case TreeRule::NoBlockAllowed:
        return QCoreApplication::translate("Core", "이 코드는 하위 블록을 가질 수 없음");
    case TreeRule::ChainEnd:
        return QCoreApplication::translate("Core", "조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함");
    case TreeRule::Code0WithoutTest:
        return QCoreApplication::translate("Core", "하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함");
    // CheckBlockRules reports this at the code after the Code1. A Code1 that is itself the last in
    // its block gets BlockEnd instead.
    case TreeRule::SubEventWithoutBlock:
        return QCoreApplication::translate("Core", "자사건(Code1) 다음 코드에는 하위 블록이 있어야 함");
    case TreeRule::BlockEnd:
        return QCoreApplication::translate("Core", "블록의 마지막 코드는 Code0이어야 함");
    case TreeRule::FileTooLarge:
        return QCoreApplication::translate("Core", "파일이 너무 커서 저장할 수 없음");
    case TreeRule::InvalidJump:
        // Same context and source text as BAD_JUMP in treefind.cpp, so both share one translation
        // entry.
        return QCoreApplication::translate("Core", "무효인도전");
    case TreeRule::JumpToSceneOrSection:
        return QCoreApplication::translate("Core", "직접도전 불능Section혹은Scene");
    }
    return QString();
}
