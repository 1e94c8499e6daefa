#include "codeclipboard.h"

CodeClipboard &CodeClipboard::Instance()
{
    static CodeClipboard clipboard;
    return clipboard;
}
