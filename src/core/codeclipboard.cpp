#include "codeclipboard.h"

CodeClipboard &CodeClipboard::Instance()
{
    static CodeClipboard clipboard;
    return clipboard;
}

void CodeClipboard::RemapJumps(const void *source, const std::vector<int> &newIndex)
{
    if (source == nullptr || source != m_source)
        return;
    for (CodeRecord &rec : m_records)
        if (rec.code == CODE_JUMP)
            CScenario::RemapJumpParams(rec.params, newIndex, 0xFFFFFFFFu);
}
