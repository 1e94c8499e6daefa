#pragma once
// The list of copied records behind Cut, Copy and Paste. Whoever makes the
// documents owns one and hands it to each of them, so that they share it (the
// editor's window: one for all its documents). Its byte form (ToBytes,
// FromBytes) is what the window puts on the system clipboard, for another
// running editor.

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

#include "scenario.h"

class CodeClipboard
{
public:
    CodeClipboard() = default;

    bool IsEmpty() const { return m_records.empty(); }
    void Clear()
    {
        m_records.clear();
        m_targetCodes.clear();
        m_targetParams.clear();
        m_inner.clear();
        m_starts.clear();
        m_source = nullptr;
        m_sourceName.clear();
    }
    // The copy gets bytes of its own: the clipboard outlives the documents.
    // startsItem: the record is the top of a copied item (the records of a
    // copied item follow its top in tree order). targetCode: for a jump, the
    // code it jumped to where it was copied (-1 for none), so that a paste
    // elsewhere can say what it jumped to; targetParams: that code's
    // parameter bytes (empty when unknown), so that it can say whether the
    // code it finds there reads the same. innerTarget: for a jump to one of
    // the copied records, that record's position in the copy (-1 for none).
    void Append(const CodeRecord &rec, bool startsItem, int64_t targetCode = -1, int64_t innerTarget = -1,
                const QByteArray &targetParams = {})
    {
        m_records.push_back(rec);
        m_records.back().params.detach();
        m_targetCodes.push_back(targetCode);
        m_targetParams.push_back(targetParams);
        m_inner.push_back(innerTarget);
        m_starts.push_back(startsItem || m_records.size() == 1);
    }
    const std::vector<CodeRecord> &Records() const { return m_records; }
    int64_t TargetCode(size_t i) const { return i < m_targetCodes.size() ? m_targetCodes[i] : -1; }
    QByteArray TargetParams(size_t i) const { return i < m_targetParams.size() ? m_targetParams[i] : QByteArray(); }
    int64_t InnerTarget(size_t i) const { return i < m_inner.size() ? m_inner[i] : -1; }
    bool StartsItem(size_t i) const { return i < m_starts.size() && m_starts[i]; }
    // The positions where the copied items start, the first at 0.
    std::vector<size_t> ItemStarts() const;

    // Who the copies came from. Jumps in the copies hold record indices of
    // that document; when it renumbers its records (save, export) it calls
    // RemapJumps with its old-to-new map (a document tells the clipboard it
    // was handed), so a later paste there still jumps
    // to the same codes. A target that was dropped becomes an invalid one,
    // which the jump check before a save reports.
    const void *Source() const { return m_source; }
    // name: the source's title, for messages about what came from it.
    void SetSource(const void *source, const QString &name = {})
    {
        m_source = source;
        m_sourceName = name;
    }
    const QString &SourceName() const { return m_sourceName; }
    // The source's records are gone (closed, another file opened): the
    // copies keep their indices as they are, like copies from another file.
    void ForgetSource(const void *source)
    {
        if (m_source == source)
            m_source = nullptr;
    }
    void RemapJumps(const void *source, const std::vector<int> &newIndex);

    // The copies as bytes: "QMCODES1", the record count, then per record its
    // code, depth, whether it starts an item, the jump's target code and its
    // target among the copies, and its parameter bytes (little-endian,
    // lengths before bytes).
    QByteArray ToBytes() const;
    // Takes copies from bytes ToBytes made, maybe in another process: false,
    // and the clipboard as it was, for anything else (why, when given, says
    // what). Each record must be one the loader would take where it goes: a
    // code of the game with its parameters, deeper than its item's top; a
    // scene only as a top, a section as a top or under a scene. The copies
    // come from no document here.
    bool FromBytes(const QByteArray &bytes, QString *why = nullptr);

private:
    std::vector<CodeRecord> m_records;
    std::vector<int64_t> m_targetCodes;
    std::vector<QByteArray> m_targetParams;
    std::vector<int64_t> m_inner;
    std::vector<char> m_starts;
    const void *m_source = nullptr;
    QString m_sourceName;
};
