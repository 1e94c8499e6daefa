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
        m_source = nullptr;
    }
    // The copy gets bytes of its own: the clipboard outlives the documents.
    void Append(const CodeRecord &rec)
    {
        m_records.push_back(rec);
        m_records.back().params.detach();
    }
    const std::vector<CodeRecord> &Records() const { return m_records; }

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
    const void *m_source = nullptr;
};
