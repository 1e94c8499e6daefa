#pragma once
// One scenario file in memory: a flat list of records in file order, the
// loader that checks the structure while reading, record operations and a
// parameter cursor for reading and writing single parameters.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "bigarray.h"
#include "codetable.h"

struct CodeRecord {
    // Parameter bytes as in the file; a jump holds a record index. A loaded
    // record's bytes stay in the file image it was read from (no copy per
    // record); the first write gives the record bytes of its own.
    QByteArray params;
    uint32_t code = 0;   // 0..121, CODE_SCENE or CODE_SECTION
    uint32_t depth = 0;  // scene 0, section 1, codes 2 and deeper
};

// A read cursor over one record's parameter bytes, held by whoever reads:
// many threads may read one scenario at once, each through readers of its
// own (the scenario's own cursor is one object for everyone). Reads that
// cannot be done (a tag that does not match, bytes missing) return a
// failure and leave the place alone. Valid until the record is next written.
class ParamReader
{
public:
    ParamReader() = default;
    ParamReader(QByteArrayView params, int pos) : m_b(params), m_pos(pos), m_valid(true) {}

    int Pos() const { return m_pos; }
    QByteArrayView Bytes() const { return m_b; }
    // 16-bit value after a tag that must match the kind; -1 on failure.
    int ReadU16(int kind);
    bool ReadS32(int32_t &value);
    bool ReadPoint(int32_t &x, int32_t &y);
    bool ReadRect(int32_t &x1, int32_t &y1, int32_t &x2, int32_t &y2);
    // The string's bytes up to its zero byte (in the game's code page).
    bool ReadStringView(QByteArrayView &bytes);
    // Byte width of the parameter of this kind here (measures strings).
    int Width(int kind) const;

private:
    bool Have(int n) const { return m_valid && m_pos >= 0 && m_pos <= m_b.size() && m_b.size() - m_pos >= n; }

    QByteArrayView m_b;
    int m_pos = 0;
    bool m_valid = false;
};

class Scenario
{
public:
    enum ScenarioErrType {
        SE_NONE = 0,
        SE_SINGLE_SECTION = 1,
        SE_BAD_CODE = 2,
        SE_SUBEVENT = 3,
        SE_BAD_NUMBER = 4,
        SE_BAD_LENGTH = 5,
        SE_BAD_END = 6,
        SE_SECTION_PARSE = 7,
        SE_BAD_JUMP = 8,
        // Our own additions: the file's fields point outside the file,
        // blocks nest deeper than any real scenario does, or the scene table
        // names the same bytes so often that reading them would exhaust memory.
        SE_OUT_OF_BOUNDS = 9,
        SE_TOO_DEEP = 10,
        SE_TOO_MUCH_SHARING = 11,
    };

    // Nested blocks deeper than this are refused (a guard against hostile files).
    static constexpr int MAX_BLOCK_NESTING = 256;

    Scenario();

    // Reads a scenario file. False when the file cannot be read, lacks the
    // magic (both with SE_NONE) or has a structural fault (lastError says which).
    bool Load(const QString &path);
    // The same from bytes already in memory.
    bool LoadFromBytes(const QByteArray &image);

    ScenarioErrType GetLastError() const { return m_lastError; }
    // The message of the last load error; a null string for SE_NONE.
    QString GetErrorText() const;
    static QString ErrorText(int err);

    // What the last Load(path) could not do before parsing began.
    bool LastLoadCouldNotOpen() const { return m_couldNotOpen; }
    bool LastLoadHadNoMagic() const { return m_noMagic; }
    // The bytes of the file last loaded, as they were read.
    const QByteArray &Image() const { return m_image; }
    // What keeps the image's bytes (a file's block; null for bytes handed in,
    // which Image() shares): a worker reading them holds it.
    std::shared_ptr<const char> ImageOwner() const { return m_imageOwner; }

    // Record operations; index i counts from 0 in file order.
    int GetCount() const { return int(m_records.size()); }
    // The most records a scenario holds (a file of more, each at least a
    // code's two bytes, is over half a gigabyte): what a tree of them can
    // number with room to spare.
    static constexpr int MAX_RECORDS = (1 << 28) - 16;
    int64_t GetCode(int i) const;
    int64_t GetDepth(int i) const;
    bool SetDepth(int i, uint32_t depth);
    int GetParamCount(int i) const;
    int GetParamKind(int i, int p) const;
    // A copy with bytes of its own, safe to keep after this scenario is
    // reloaded or gone; out of range: code and depth all bits set.
    CodeRecord GetRecord(int i) const;
    bool SetRecord(int i, const CodeRecord &rec);
    // -1 for a code above 1023 or a depth above 4,194,303, which no record
    // has, and when MAX_RECORDS are there already.
    int AppendRecord(const CodeRecord &rec);
    // Records made elsewhere whose parameter bytes lie one after another in
    // one block, each after its code's two bytes, as in a file (the text
    // form's reader builds them so): the scenario becomes exactly these
    // records, pointing into the block (shared, not copied) as a loaded
    // file's records point into the file. False, and the scenario empty,
    // when an entry lies outside the block or holds an impossible code,
    // depth or size. owner, when given, holds the bytes block shows without
    // owning them (fromRawData).
    struct RecordInBlock {
        uint32_t where;   // offset of the parameters in the block
        uint32_t size;
        uint32_t code;
        uint32_t depth;
    };
    bool TakeRecords(const QByteArray &block, std::span<const RecordInBlock> records,
                     std::shared_ptr<const char> owner = {});
    int AppendNewCode(int64_t code, uint32_t depth);
    // Puts the records in order (order[new] = old index; records left out are
    // dropped) and retargets the jumps. False, with nothing changed, when order
    // is not a list of distinct record indices.
    bool ApplyOrder(const std::vector<int> &order);
    // ApplyOrder of the order the records already have, without building it.
    void KeepOrder();
    // The target of a jump's parameter bytes after a reordering: newIndex maps
    // old record indices to new ones (-1: dropped); a dropped target becomes
    // fallback. Bytes that hold no record index are left alone.
    static void RemapJumpParams(QByteArray &params, const std::vector<int> &newIndex, uint32_t fallback);
    // Points a jump's parameter bytes at a record index (the 32-bit number
    // after the tag); bytes too short to hold one are left alone.
    static void SetJumpTargetParams(QByteArray &params, uint32_t target);

    // Direct read access for walks that must not copy (the writer, export);
    // i must be in range. A loaded record's bytes are a view of the file
    // image: keep them beyond this scenario's life or its next change only
    // through GetRecord.
    CodeRecord RecordAt(int i) const
    {
        const Stored &r = m_records[size_t(i)];
        return CodeRecord{ParamsOf(r), r.code(), r.depth()};
    }
    QByteArrayView ParamsAt(int i) const { return ParamView(m_records[size_t(i)]); }
    uint32_t CodeAt(int i) const { return m_records[size_t(i)].code(); }
    uint32_t DepthAt(int i) const { return m_records[size_t(i)].depth(); }
    // Whether record i still holds the bytes the loader read for its code
    // (and so needs no second look before they are written back).
    bool ParamsAsLoaded(int i) const { return (m_records[size_t(i)].sizeAndOwn & LOADED_BIT) != 0; }
    // Record i as it lies in the file image, when it still does: its code's
    // two bytes there, followed by its parameters (ParamsAt). Null when the
    // record has bytes of its own or a code other than the image's.
    const char *InImage(int i) const
    {
        const Stored &r = m_records[size_t(i)];
        if (IsOwn(r) || r.where < 2)
            return nullptr;
        const char *p = m_image.constData() + r.where - 2;
        return (uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8) == r.code() ? p : nullptr;
    }

    // Parameter cursor. Every use starts with SeekParam; reads and writes move
    // it past what they touched. Reads that cannot be done (a tag that does
    // not match, bytes missing) return a failure and leave the bytes alone.
    bool SeekParam(int i, int p);
    // A cursor of the caller's own where SeekParam(i, p) would put this one;
    // false (and reader left alone) where it would fail.
    bool ReaderAt(int i, int p, ParamReader &reader) const;
    int CursorPos() const { return m_cursorPos; }
    // 16-bit value after a tag that must match the kind; -1 on failure.
    int ReadU16AtCursor(int kind);
    bool ReadS32AtCursor(int32_t &value);
    bool ReadPointAtCursor(int32_t &x, int32_t &y);
    bool ReadRectAtCursor(int32_t &x1, int32_t &y1, int32_t &x2, int32_t &y2);
    // The string's bytes up to its zero byte (in the game's code page).
    bool ReadStringAtCursor(QByteArray &bytes);
    // The same without a copy: valid until this record is next written.
    bool ReadStringViewAtCursor(QByteArrayView &bytes);
    // Byte width of the parameter of this kind at the cursor (measures strings).
    int ParamWidthAtCursor(int kind) const;

    // Parameter p of record i as a 16-bit value (through a reader of its
    // own: the cursor stays where it was); -1 when it is none.
    int ReadParamU16(int i, int p) const;
    bool WriteParamU16(int i, int p, uint16_t value);
    bool WriteU32AtCursor(uint32_t value);
    bool WriteRectAtCursor(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Replaces the string at the cursor of record i with bytes already in the
    // game's code page (line breaks as CR LF or LF; stored as LF). False when
    // the tag is not the string tag or the bytes hold a zero, which would end
    // the string. WriteGameString (gametext.h) encodes a text first.
    bool WriteStringBytes(int i, QByteArray bytes);

    bool ReadVarLists(int i, std::vector<uint16_t> &a, std::vector<uint16_t> &b) const;
    bool WriteVarLists(int i, const std::vector<uint16_t> &a, const std::vector<uint16_t> &b);

    // Target record index of a jump record; false when it has none.
    bool GetJumpTarget(int i, int32_t &target) const;
    // Whether record i is a jump whose parameter holds a target record index.
    // Every jump with a whole parameter does, whatever its tag says: the game
    // follows the distance by position, so the writer must recompute it for
    // any tag, and the tag bytes themselves are written back unchanged.
    bool IsTranslatedJump(int i) const;

private:
    class Parser;
    friend class Parser;

    // A record as kept: 12 bytes, no allocation. Loaded bytes stay in the
    // file image; a record whose bytes are written gets bytes of its own in
    // m_own (OWN_BIT says so, and where is the slot). LOADED_BIT marks bytes
    // the loader read and nothing changed since. Codes (at most 512) take the
    // low bits of codeAndDepth, depths the rest.
    static constexpr uint32_t CODE_BITS = 10;
    static constexpr uint32_t CODE_MASK = (1u << CODE_BITS) - 1;
    static constexpr uint32_t MAX_DEPTH = UINT32_MAX >> CODE_BITS;
    struct Stored {
        uint32_t where = 0;         // offset in m_image, or slot in m_own
        uint32_t sizeAndOwn = 0;    // byte count | OWN_BIT | LOADED_BIT
        uint32_t codeAndDepth = 0;  // code | depth << CODE_BITS
        uint32_t code() const { return codeAndDepth & CODE_MASK; }
        uint32_t depth() const { return codeAndDepth >> CODE_BITS; }
    };
    static uint32_t CodeAndDepth(uint32_t code, uint32_t depth) { return code | depth << CODE_BITS; }
    static constexpr uint32_t OWN_BIT = 0x80000000u;
    static constexpr uint32_t LOADED_BIT = 0x40000000u;
    static constexpr qsizetype MAX_PARAM_BYTES = 0x3FFFFFFF;

    static bool IsOwn(const Stored &r) { return (r.sizeAndOwn & OWN_BIT) != 0; }
    static qsizetype SizeOf(const Stored &r) { return qsizetype(r.sizeAndOwn & ~(OWN_BIT | LOADED_BIT)); }
    QByteArrayView ParamView(const Stored &r) const
    {
        const char *base = IsOwn(r) ? m_own[r.where].constData() : m_image.constData() + r.where;
        return QByteArrayView(base, SizeOf(r));
    }
    QByteArray ParamsOf(const Stored &r) const;
    // The bytes of record i, made its own first; a caller that changes their
    // size calls SyncSize afterwards.
    QByteArray &OwnParams(int i);
    // After a reordering (newIndex: old index to new, -1 dropped; null: none
    // moved): every jump names its target's index, or the next record when
    // its target is gone.
    void RetargetJumps(const std::vector<int> *newIndex);
    // Where a jump that named old points after a reordering (newIndex as
    // above; null: none of count records moved): fallback when its target is
    // gone or was never a record.
    static uint32_t JumpTargetAfter(uint32_t old, const std::vector<int> *newIndex, size_t count, uint32_t fallback);
    void SyncSize(int i);
    // Gives the record these bytes (shared, not copied); false, and nothing
    // changed, when they are too many.
    bool SetOwnParams(Stored &r, const QByteArray &bytes);
    void ReleaseOwn(Stored &r);

    QByteArrayView CursorBytes() const;
    bool HaveBytes(int n) const;
    int ParamOffset(int i, int p) const;
    template <class Read> auto AtCursor(Read &&read);
    void PointJumpsAfterThemselves(size_t count);
    void Clear();
    bool LoadImage(const QByteArray &image);   // keeps image as it is

    std::vector<Stored, BigArrayAllocator<Stored>> m_records;
    std::vector<QByteArray> m_own;       // bytes of records that were written
    std::vector<uint32_t> m_freeSlots;   // unused entries of m_own
    QByteArray m_image;   // the loaded file, which loaded records' bytes point into
    // The block a file was read into, which m_image shows.
    std::shared_ptr<const char> m_imageOwner;
    int m_cursorRecord = -1;   // record whose params the cursor reads, -1 for none
    int m_cursorPos = 0;
    ScenarioErrType m_lastError = SE_NONE;
    bool m_couldNotOpen = false;
    bool m_noMagic = false;
};
