#include "treerules.h"

QString TreeRuleText(TreeRule rule)
{
    switch (rule) {
    case TreeRule::NoRecord:
        return QStringLiteral("항목이 가리키는 명령 기록이 없음");
    case TreeRule::SharedRecord:
        return QStringLiteral("두 항목이 같은 명령 기록을 가리킴");
    case TreeRule::NotScene:
        return QStringLiteral("Scene 자리에 Scene이 아닌 항목이 있음");
    case TreeRule::SceneWithoutSection:
        return QStringLiteral("Scene에 Section이 없음: Section을 하나 이상 넣어야 함");
    case TreeRule::TooManySections:
        return QStringLiteral("한 Scene의 Section이 65535개를 넘음");
    case TreeRule::NotSection:
        return QStringLiteral("Section 자리에 Section이 아닌 항목이 있음");
    case TreeRule::SectionTooLong:
        return QStringLiteral("Section의 내용이 65535바이트를 넘음: Section을 나누어야 함");
    case TreeRule::SingleSection:
        return QStringLiteral(
            "Section이 하나뿐인 Scene에서는 Section 아래에 Code2와, 그 다음에 하위 블록을 가진 Code0만 있어야 함");
    case TreeRule::SceneOrSectionAsCode:
        return QStringLiteral("코드 자리에 Scene이나 Section이 있음");
    case TreeRule::BadCodeNumber:
        return QStringLiteral("코드 번호가 잘못됨");
    case TreeRule::BrokenParams:
        return QStringLiteral("코드의 인자 데이터가 손상됨");
    case TreeRule::BlockTooLong:
        return QStringLiteral("하위 블록이 65535바이트를 넘음: 블록을 나누어야 함");
    case TreeRule::TooDeep:
        return QStringLiteral("블록이 너무 깊게 중첩됨");
    case TreeRule::NoBlockAllowed:
        return QStringLiteral("이 코드는 하위 블록을 가질 수 없음");
    case TreeRule::ChainEnd:
        return QStringLiteral("조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함");
    case TreeRule::Code0WithoutTest:
        return QStringLiteral("하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함");
    case TreeRule::SubEventWithoutBlock:
        return QStringLiteral("자사건(Code1) 다음 코드에는 하위 블록이 있어야 함");
    case TreeRule::BlockEnd:
        return QStringLiteral("블록의 마지막 코드는 Code0이어야 함");
    case TreeRule::FileTooLarge:
        return QStringLiteral("파일이 너무 커서 저장할 수 없음");
    case TreeRule::InvalidJump:
        return QStringLiteral("무효인도전");
    case TreeRule::JumpToSceneOrSection:
        return QStringLiteral("직접도전 불능Section혹은Scene");
    }
    return QString();
}
