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
    void Clear()
    {
        m_records.clear();
        m_targetCodes.clear();
        m_source = nullptr;
    }
    // The copy gets bytes of its own: the clipboard outlives the documents.
    // targetCode: for a jump, the code it jumped to where it was copied (-1
    // for none), so that a paste elsewhere can say what it jumped to.
    void Append(const CodeRecord &rec, int64_t targetCode = -1)
    {
        m_records.push_back(rec);
        m_records.back().params.detach();
        m_targetCodes.push_back(targetCode);
    }
    const std::vector<CodeRecord> &Records() const { return m_records; }
    int64_t TargetCode(size_t i) const { return i < m_targetCodes.size() ? m_targetCodes[i] : -1; }

    // Who the copies came from. Jumps in the copies hold record indices of
    // that document; when it renumbers its records (save, export) it calls
    // RemapJumps with its old-to-new map, so a later paste there still jumps
    // to the same codes. A target that was dropped becomes an invalid one,
    // which the jump check before a save reports.
    const void *Source() const { return m_source; }
    void SetSource(const void *source) { m_source = source; }
    // The source's records are gone (closed, another file opened): the
    // copies keep their indices as they are, like copies from another file.
    void ForgetSource(const void *source)
    {
        if (m_source == source)
            m_source = nullptr;
    }
    void RemapJumps(const void *source, const std::vector<int> &newIndex);

private:
    CodeClipboard() = default;
    std::vector<CodeRecord> m_records;
    std::vector<int64_t> m_targetCodes;
    const void *m_source = nullptr;
};
