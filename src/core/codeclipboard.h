#pragma once
// The process-wide list of copied records behind Cut, Copy and Paste. Shared
// by every open document; it never touches the system clipboard.

#include <vector>

#include "scenario.h"

class CodeClipboard
{
public:
    static CodeClipboard &Instance();

    bool IsEmpty() const { return m_records.empty(); }
    void Clear() { m_records.clear(); }
    void Append(const CodeRecord &rec) { m_records.push_back(rec); }
    const std::vector<CodeRecord> &Records() const { return m_records; }

private:
    CodeClipboard() = default;
    std::vector<CodeRecord> m_records;
};
