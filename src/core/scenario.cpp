/*
 * Keeps a scenario as a list of small records, each with a code, a depth and parameter bytes.
 * Loaded bytes stay in one shared image and a record points into it; the first change to a
 * record's bytes gives it a slot of its own, so a large image is not copied for a few edits.
 * Records refer to each other by index, so a new order also rewrites the targets of the jumps.
 * Parameters are read and written either through the one cursor the object holds, which must be
 * placed first and is shared state, or through separate readers that leave the object unchanged.
 */
#include "scenario.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>


#include "scenariobytes.h"

Scenario::Scenario()
{
    m_records.reserve(3000);
}

void Scenario::Clear()
{
    m_records.clear();
    m_own.clear();
    m_freeSlots.clear();
    // The image goes before its owner, since it may only point at bytes that the owner keeps
    // alive. Raw bytes handed out by ParamsOf do not outlive this.
    m_image.clear();
    m_imageOwner.reset();
    m_lastError = SE_NONE;
    m_couldNotOpen = false;
    m_noMagic = false;
    m_cursorRecord = -1;
}

// The result is 64 bits wide so that -1 for a bad index can't be mistaken for a 32-bit code.
int64_t Scenario::GetCode(int i) const
{
    if (i < 0 || i >= GetCount())
        return -1;
    return m_records[size_t(i)].code();
}

// An own slot comes back as an ordinary shared byte array, but image bytes come back as a raw
// window without a copy. That window is good only while the image lives, so whoever keeps the
// result longer must detach it, as GetRecord does.
QByteArray Scenario::ParamsOf(const Stored &r) const
{
    if (IsOwn(r))
        return m_own[r.where];
    if (SizeOf(r) == 0)
        return QByteArray();
    return QByteArray::fromRawData(m_image.constData() + r.where, SizeOf(r));
}

// Gives writable bytes for a record, moving them out of the image on the first write. The index
// must be valid, as it is not checked. Whoever changes the length must call SyncSize afterwards;
// overwriting bytes in place needs nothing more.
QByteArray &Scenario::OwnParams(int i)
{
    Stored &r = m_records[size_t(i)];
    if (!IsOwn(r)) {
        const QByteArray bytes = ParamView(r).toByteArray();
        SetOwnParams(r, bytes);
    }
    QByteArray &own = m_own[r.where];
    // The slot may still share its data with an array handed out by ParamsOf or given to
    // SetOwnParams. Detaching here keeps a write through the reference from being seen there.
    own.detach();
    return own;
}

// Needs a record that already has its own slot, because where is taken as an index into m_own and
// not as an offset in the image.
void Scenario::SyncSize(int i)
{
    Stored &r = m_records[size_t(i)];
    r.sizeAndOwn = uint32_t(m_own[r.where].size()) | OWN_BIT;
}

bool Scenario::SetOwnParams(Stored &r, const QByteArray &bytes)
{
    // Tested before a slot is taken, so a refusal leaves the record as it was and uses up no slot.
    if (bytes.size() > MAX_PARAM_BYTES)
        return false;
    // A record with a slot keeps it. Otherwise a slot given back by ReleaseOwn is used before
    // m_own grows, and where changes its meaning from image offset to slot index.
    if (!IsOwn(r)) {
        if (m_freeSlots.empty()) {
            m_own.emplace_back();
            r.where = uint32_t(m_own.size() - 1);
        } else {
            r.where = m_freeSlots.back();
            m_freeSlots.pop_back();
        }
    }
    m_own[r.where] = bytes;
    r.sizeAndOwn = uint32_t(bytes.size()) | OWN_BIT;
    return true;
}

// Empties the slot and lists it for reuse instead of erasing it, since erasing would shift the
// slots that other records point to by index. Records still in the image are left alone.
void Scenario::ReleaseOwn(Stored &r)
{
    if (!IsOwn(r))
        return;
    m_own[r.where] = QByteArray();
    m_freeSlots.push_back(r.where);
    r.where = 0;
    r.sizeAndOwn = 0;
}

int64_t Scenario::GetDepth(int i) const
{
    if (i < 0 || i >= GetCount())
        return -1;
    return m_records[size_t(i)].depth();
}

bool Scenario::SetDepth(int i, uint32_t depth)
{
    if (i < 0 || i >= GetCount())
        return false;
    // Code and depth share one field, so a depth over the limit is refused and the code is packed
    // again with the new depth.
    if (depth > MAX_DEPTH)
        return false;
    Stored &r = m_records[size_t(i)];
    r.codeAndDepth = CodeAndDepth(r.code(), depth);
    return true;
}

int Scenario::GetParamCount(int i) const
{
    if (i < 0 || i >= GetCount())
        return 0;
    return CodeParamCount(m_records[size_t(i)].code());
}

int Scenario::GetParamKind(int i, int p) const
{
    if (i < 0 || i >= GetCount())
        return -1;
    return CodeParamKind(m_records[size_t(i)].code(), p);
}

CodeRecord Scenario::GetRecord(int i) const
{
    if (i < 0 || i >= GetCount()) {
        CodeRecord none;
        none.code = 0xFFFFFFFFu;
        none.depth = 0xFFFFFFFFu;
        return none;
    }
    CodeRecord rec = RecordAt(i);
    // Makes the copy independent of the image, so that it stays valid after Clear or a later
    // change to the record.
    rec.params.detach();
    return rec;
}

// Replaces the parameter bytes only; the code and depth in rec are ignored. Null bytes take the
// parameters away and give back the slot, while empty bytes that are not null still get a slot.
bool Scenario::SetRecord(int i, const CodeRecord &rec)
{
    if (i < 0 || i >= GetCount())
        return false;
    Stored &r = m_records[size_t(i)];
    if (rec.params.isNull()) {
        ReleaseOwn(r);
        // ReleaseOwn does nothing for a record in the image, so its size has to be set to zero
        // here.
        r.sizeAndOwn = 0;
        return true;
    }
    return SetOwnParams(r, rec.params);
}

int Scenario::AppendRecord(const CodeRecord &rec)
{
    if (rec.code > CODE_MASK || rec.depth > MAX_DEPTH || GetCount() >= MAX_RECORDS)
        return -1;
    Stored r;
    r.codeAndDepth = CodeAndDepth(rec.code, rec.depth);
    if (!rec.params.isNull() && !SetOwnParams(r, rec.params))
        return -1;
    m_records.push_back(r);
    return GetCount() - 1;
}

// Replaces the whole content with records that point into block by offset, without copying each
// one's bytes. The old content is cleared first, so a refusal leaves the scenario empty rather
// than as it was.
bool Scenario::TakeRecords(const QByteArray &block, std::span<const RecordInBlock> records,
                            std::shared_ptr<const char> owner)
{
    Clear();
    if (records.size() > size_t(MAX_RECORDS))
        return false;
    m_records.reserve(records.size());
    for (const RecordInBlock &in : records) {
        // The end of the bytes is added up in 64 bits, because where plus size could wrap around
        // in 32 bits and pass as a small number.
        if (in.code > CODE_MASK || in.depth > MAX_DEPTH || in.size > uint32_t(MAX_PARAM_BYTES) ||
            uint64_t(in.where) + in.size > uint64_t(block.size())) {
            Clear();
            return false;
        }
        Stored r;
        r.where = in.where;
        r.sizeAndOwn = in.size;
        r.codeAndDepth = CodeAndDepth(in.code, in.depth);
        m_records.push_back(r);
    }
    m_image = block;
    m_imageOwner = std::move(owner);
    // An array with no data header of its own only points at foreign memory. With an owner, that
    // memory is held by m_imageOwner; without one, nothing would hold it.
    if (!m_imageOwner && !m_image.data_ptr().d_ptr())
        m_image.detach();   // bytes of the caller's, not shared: copied once
    return true;
}

int Scenario::AppendNewCode(int64_t code, uint32_t depth)
{
    CodeRecord rec;
    // Scenes and sections are handled before the range check, and their depth is fixed at 0 and 1
    // whatever the caller passes.
    if (code == CODE_SCENE) {
        rec.code = CODE_SCENE;
        rec.depth = 0;
        return AppendRecord(rec);
    }
    if (code == CODE_SECTION) {
        rec.code = CODE_SECTION;
        rec.depth = 1;
        return AppendRecord(rec);
    }
    if (code < 0 || code >= CODE_COUNT)
        return -1;
    rec.code = uint32_t(code);
    rec.depth = depth;
    if (code == CODE_VAR_CHECK) {
        // Two lists laid out as WriteVarLists does it: tag, count, values. The first has count 1
        // and the value 0 (6 bytes), the second has count 0 (4 bytes). The size is passed along
        // because the bytes contain zeros.
        static const char lists[10] = {0x35, 0, 1, 0, 0, 0, 0x35, 0, 0, 0};
        rec.params = QByteArray(lists, sizeof lists);
        return AppendRecord(rec);
    }
    // Starts with zeros, so the loop below writes only tags and the values that aren't zero. Each
    // case must move off by the full width of its parameter, or the following tags land in the
    // wrong place.
    rec.params = QByteArray(MinParamSize(code), '\0');
    char *p = rec.params.data();
    int off = 0;
    for (int i = 0; i < CodeParamCount(code); ++i) {
        const int k = CodeParamKind(code, i);
        switch (k) {
        // A point is two tagged 32-bit numbers of 2 + 4 bytes each, so the second tag is at 6 and
        // the next parameter at 12. A rectangle has four of them, 24 bytes.
        case KIND_POINT:
            PutU16(p + off, 4);
            PutU16(p + off + 6, 4);
            off += 12;
            break;
        case KIND_RECT:
            for (int q = 0; q < 4; ++q)
                PutU16(p + off + 6 * q, 4);
            off += 24;
            break;
        case KIND_INT32:
        case KIND_VAR_INT32:
            PutU16(p + off, 4);
            off += 6;
            break;
        // An empty string is its 2-byte tag and the closing zero, which is already there.
        case KIND_STRING:
            PutU16(p + off, KIND_STRING);
            off += 3;
            break;
        default: {
            PutU16(p + off, KindTag(k));
            uint16_t v = 0;
            switch (k) {
            case 3:
                v = 6;
                break;
            case 7:
            case 34:
            case 39:
                v = 1;
                break;
            case 69:
                v = 2;
                break;
            case 2: case 12: case 13: case 21: case 23: case 24: case 26:
            case 28: case 43: case 47: case 48: case 56: case 57: case 70:
                v = 0xFFFF;
                break;
            default:
                break;
            }
            PutU16(p + off + 2, v);
            off += 4;
            break;
        }
        }
    }
    return AppendRecord(rec);
}

// order[n] is the old index of the record that is to stand at n; records not named in it are
// dropped. An index out of range or named twice is refused with nothing changed.
bool Scenario::ApplyOrder(const std::vector<int> &order)
{
    const size_t count = m_records.size();
    if (order.size() > count)
        return false;
    // The order every record already has (as after opening and saving) needs
    // no table and no swap.
    size_t same = 0;
    while (same < order.size() && size_t(order[same]) == same)
        ++same;
    // True only when order names every record in its place. A shorter order that merely starts
    // this way goes on below, since its tail must be dropped.
    if (same == count) {
        KeepOrder();
        return true;
    }
    // Refuse a malformed order before touching anything.
    std::vector<int> newIndex(count, -1);
    for (size_t i = 0; i < order.size(); ++i) {
        const int old = order[i];
        if (old < 0 || size_t(old) >= count || newIndex[size_t(old)] != -1)
            return false;
        newIndex[size_t(old)] = int(i);
    }

    // Swap records into place; at[p] is the old index of the record now at
    // position p, where[o] the position of the record that was at old index o.
    std::vector<int> at(count), where(count);
    for (size_t k = 0; k < count; ++k)
        at[k] = where[k] = int(k);
    // With order {2, 0, 1}, step 0 swaps positions 0 and 2, giving 2, 1, 0. Step 1 finds old
    // record 0 at position 2 and swaps it to 1, giving 2, 0, 1, and step 2 has nothing to do. No
    // index occurs twice, so a position already filled is never disturbed.
    for (size_t i = same; i < order.size(); ++i) {
        const size_t j = size_t(where[size_t(order[i])]);
        if (j != i) {
            std::swap(m_records[i], m_records[j]);
            const int oi = at[i], oj = at[j];
            at[i] = oj;
            at[j] = oi;
            where[size_t(oj)] = int(i);
            where[size_t(oi)] = int(j);
        }
    }
    // The swaps have left the dropped records at the end. Their slots must be given back before
    // the resize forgets which ones they were.
    for (size_t i = order.size(); i < count; ++i)
        ReleaseOwn(m_records[i]);
    m_records.resize(order.size());
    RetargetJumps(&newIndex);
    return true;
}

// Even with the order unchanged, jumps without a target or with one past the end are pointed at
// the record after them, and the cursor is taken away.
void Scenario::KeepOrder()
{
    RetargetJumps(nullptr);
}

// Gives the new index of a jump's old target, or fallback if there is none, it is out of range or
// it was dropped. When records 0 and 2 of three are kept, newIndex is {0, -1, 1}: target 2 becomes
// 1 and target 1 becomes the fallback.
uint32_t Scenario::JumpTargetAfter(uint32_t old, const std::vector<int> *newIndex, size_t count,
                                    uint32_t fallback)
{
    if (old == NO_OFFSET)
        return fallback;
    if (!newIndex)
        return old < count ? old : fallback;
    return old < newIndex->size() && (*newIndex)[old] >= 0 ? uint32_t((*newIndex)[old]) : fallback;
}

void Scenario::RetargetJumps(const std::vector<int> *newIndex)
{
    // The cursor holds a record index, which may now mean another record.
    m_cursorRecord = -1;
    const size_t count = m_records.size();
    for (size_t i = 0; i < count; ++i) {
        const Stored &r = m_records[i];
        if (r.code() != CODE_JUMP || SizeOf(r) < 6)
            continue;
        // Only a jump whose target changes gets bytes of its own.
        const uint32_t old = GetU32(ParamView(r).data() + 2);
        // The fallback is the next record in the new order; for the last record that is the record
        // count, one past the end.
        const uint32_t target = JumpTargetAfter(old, newIndex, count, uint32_t(i + 1));
        if (target != old)
            PutU32(OwnParams(int(i)).data() + 2, target);
    }
}

// Writes the target, low byte first, after the 2-byte tag of loose parameter bytes that belong to
// no record here. Bytes too short to hold a target are left as they are.
void Scenario::SetJumpTargetParams(QByteArray &params, uint32_t target)
{
    if (params.size() < 6)
        return;
    for (int b = 0; b < 4; ++b)
        params[2 + b] = char(target >> (8 * b));
}

void Scenario::RemapJumpParams(QByteArray &params, const std::vector<int> &newIndex, uint32_t fallback)
{
    if (params.size() < 6)
        return;
    PutU32(params.data() + 2, JumpTargetAfter(GetU32(params.constData() + 2), &newIndex, newIndex.size(), fallback));
}

// ---- parameter cursor ----

QByteArrayView Scenario::CursorBytes() const
{
    if (m_cursorRecord < 0 || m_cursorRecord >= GetCount())
        return QByteArrayView();
    return ParamView(m_records[size_t(m_cursorRecord)]);
}

bool Scenario::HaveBytes(int n) const
{
    if (m_cursorRecord < 0 || m_cursorRecord >= GetCount())
        return false;
    const QByteArrayView b = CursorBytes();
    return m_cursorPos >= 0 && m_cursorPos <= b.size() && b.size() - m_cursorPos >= n;
}

// Where parameter p of record i starts in its bytes; -1 where the record has
// no such parameter or its bytes end first.
int Scenario::ParamOffset(int i, int p) const
{
    if (i < 0 || i >= GetCount())
        return -1;
    const Stored &r = m_records[size_t(i)];
    const QByteArrayView params = ParamView(r);
    const uint32_t code = r.code();
    if (code >= uint32_t(CODE_COUNT) || p < 0 || p >= CodeParamCount(code) || params.isEmpty())
        return -1;
    // Some codes have a known offset for the parameter. A negative answer means the parameters
    // before it must be walked, because a width among them depends on the bytes.
    int pos = FixedParamOffset(code, p);
    if (pos < 0) {
        pos = 0;
        for (int k = 0; k < p; ++k) {
            const int kind = CodeParamKind(code, k);
            int w = ParamWidth(kind);
            if (w < 0) {
                // Keeps the length given to memchr from going below zero when the bytes end inside
                // the tag.
                if (pos + 2 > params.size())
                    return -1;
                const void *zero = std::memchr(params.data() + pos + 2, 0, size_t(params.size() - pos - 2));
                if (!zero)
                    return -1;
                w = int(static_cast<const char *>(zero) - (params.data() + pos)) + 1;
            }
            pos += w;
        }
    }
    // An offset equal to the size is allowed: the parameter would start where the bytes end, and a
    // read there fails for want of bytes.
    return pos > params.size() ? -1 : pos;
}

bool Scenario::SeekParam(int i, int p)
{
    const int pos = ParamOffset(i, p);
    // A failed seek leaves the cursor on no record, so a later read or write fails instead of
    // going on at the old place.
    m_cursorRecord = pos < 0 ? -1 : i;
    m_cursorPos = std::max(pos, 0);
    return pos >= 0;
}

// Makes a reader for one parameter without touching the cursor, so reads through it don't disturb
// each other.
bool Scenario::ReaderAt(int i, int p, ParamReader &reader) const
{
    const int pos = ParamOffset(i, p);
    if (pos < 0)
        return false;
    reader = ParamReader(ParamsAt(i), pos);
    return true;
}

// The cursor's reads are a reader's, made where the cursor stands.
template <class Read> auto Scenario::AtCursor(Read &&read)
{
    const bool placed = m_cursorRecord >= 0 && m_cursorRecord < GetCount();
    ParamReader reader = placed ? ParamReader(CursorBytes(), m_cursorPos) : ParamReader();
    const auto result = read(reader);
    // The position is taken back even when the read failed; the reader's own methods advance only
    // when they succeed.
    if (placed)
        m_cursorPos = reader.Pos();
    return result;
}

int Scenario::ParamWidthAtCursor(int kind) const
{
    const bool placed = m_cursorRecord >= 0 && m_cursorRecord < GetCount();
    return (placed ? ParamReader(CursorBytes(), m_cursorPos) : ParamReader()).Width(kind);
}

int Scenario::ReadU16AtCursor(int kind)
{
    return AtCursor([kind](ParamReader &r) { return r.ReadU16(kind); });
}

bool Scenario::ReadS32AtCursor(int32_t &value)
{
    return AtCursor([&value](ParamReader &r) { return r.ReadS32(value); });
}

bool Scenario::ReadPointAtCursor(int32_t &x, int32_t &y)
{
    return AtCursor([&](ParamReader &r) { return r.ReadPoint(x, y); });
}

bool Scenario::ReadRectAtCursor(int32_t &x1, int32_t &y1, int32_t &x2, int32_t &y2)
{
    return AtCursor([&](ParamReader &r) { return r.ReadRect(x1, y1, x2, y2); });
}

bool Scenario::ReadStringAtCursor(QByteArray &bytes)
{
    QByteArrayView view;
    if (!ReadStringViewAtCursor(view))
        return false;
    bytes = view.toByteArray();
    return true;
}

// The view points into the record's bytes and must not be used after they change;
// ReadStringAtCursor makes a copy instead.
bool Scenario::ReadStringViewAtCursor(QByteArrayView &bytes)
{
    return AtCursor([&bytes](ParamReader &r) { return r.ReadStringView(bytes); });
}

// ---- a reader of one's own ----

int ParamReader::Width(int kind) const
{
    const int w = ParamWidth(kind);
    if (w >= 0)
        return w;
    if (!Have(2))
        return -1;
    const void *zero = std::memchr(m_b.data() + m_pos + 2, 0, size_t(m_b.size() - m_pos - 2));
    if (!zero)
        return -1;
    // Counts the tag, the text and the closing zero: for the text ab the zero is 4 bytes from the
    // start, so the width is 5.
    return int(static_cast<const char *>(zero) - (m_b.data() + m_pos)) + 1;
}

// Returns the value, 0 to 65535, or -1 when the bytes run out or the tag isn't the one for kind.
// The reader then stays where it was.
int ParamReader::ReadU16(int kind)
{
    if (!Have(4))
        return -1;
    const char *p = m_b.data() + m_pos;
    if (GetU16(p) != KindTag(kind))
        return -1;
    m_pos += 4;
    return GetU16(p + 2);
}

bool ParamReader::ReadS32(int32_t &value)
{
    if (!Have(6))
        return false;
    value = int32_t(GetU32(m_b.data() + m_pos + 2));
    m_pos += 6;
    return true;
}

bool ParamReader::ReadPoint(int32_t &x, int32_t &y)
{
    // All 12 bytes are asked for first, so a point cut short moves nothing and sets neither x nor
    // y.
    if (!Have(12))
        return false;
    return ReadS32(x) && ReadS32(y);
}

bool ParamReader::ReadRect(int32_t &x1, int32_t &y1, int32_t &x2, int32_t &y2)
{
    if (!Have(24))
        return false;
    return ReadS32(x1) && ReadS32(y1) && ReadS32(x2) && ReadS32(y2);
}

bool ParamReader::ReadStringView(QByteArrayView &bytes)
{
    const int w = Width(KIND_STRING);
    if (w < 3)
        return false;
    // Leaves out the 2-byte tag and the closing zero, hence 3 less than the width: a width of 5
    // gives 2 bytes of text.
    bytes = m_b.sliced(m_pos + 2, w - 3);
    m_pos += w;
    return true;
}

int Scenario::ReadParamU16(int i, int p) const
{
    ParamReader reader;
    if (!ReaderAt(i, p, reader))
        return -1;
    return reader.ReadU16(GetParamKind(i, p));
}

bool Scenario::WriteParamU16(int i, int p, uint16_t value)
{
    if (!SeekParam(i, p) || !HaveBytes(4))
        return false;
    // The tag is compared before OwnParams is called, so a refused write doesn't copy the record's
    // bytes out of the image.
    if (GetU16(CursorBytes().data() + m_cursorPos) != KindTag(GetParamKind(i, p)))
        return false;
    PutU16(OwnParams(i).data() + m_cursorPos + 2, value);
    m_cursorPos += 4;
    return true;
}

// With fewer than 2 bytes left the cursor stays. With another tag or a number cut short nothing is
// written, but the cursor still moves past the tag.
bool Scenario::WriteU32AtCursor(uint32_t value)
{
    if (!HaveBytes(2))
        return false;
    const bool tagOk = GetU16(CursorBytes().data() + m_cursorPos) == 4;
    if (!tagOk || !HaveBytes(6)) {
        m_cursorPos += 2;
        return false;
    }
    PutU32(OwnParams(m_cursorRecord).data() + m_cursorPos + 2, value);
    m_cursorPos += 6;
    return true;
}

// Each number is handled by itself: one with another tag is stepped over and the rest are still
// written. False can therefore mean that part of the rectangle has changed.
bool Scenario::WriteRectAtCursor(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t v[4] = {x1, y1, x2, y2};
    bool all = true;
    for (int32_t x : v) {
        if (!HaveBytes(6))
            return false;
        if (GetU16(CursorBytes().data() + m_cursorPos) == 4)
            PutU32(OwnParams(m_cursorRecord).data() + m_cursorPos + 2, uint32_t(x));
        else
            all = false;
        m_cursorPos += 6;
    }
    return all;
}

// Replaces the string at the cursor, which must already stand on record i. The bytes are taken by
// value because line ends are changed and the closing zero is added before they are stored.
bool Scenario::WriteStringBytes(int i, QByteArray bytes)
{
    if (i != m_cursorRecord || !HaveBytes(2))
        return false;
    if (GetU16(CursorBytes().data() + m_cursorPos) != KIND_STRING)
        return false;
    const int w = ParamWidthAtCursor(KIND_STRING);
    if (w < 3)
        return false;
    // A zero byte would end the string early and the rest would be read as
    // the bytes of the parameters after it.
    if (bytes.contains('\0'))
        return false;
    bytes.replace("\r\n", "\n");
    bytes.append('\0');
    // The old text and its zero take w - 2 bytes. Putting xyz in place of ab swaps 3 bytes for 4,
    // so the record grows by one; the limit is tested on that new size before anything changes.
    if (ParamView(m_records[size_t(i)]).size() - (w - 2) + bytes.size() > MAX_PARAM_BYTES)
        return false;
    OwnParams(i).replace(m_cursorPos + 2, w - 2, bytes);
    // The length may have changed, and the size kept in the record must follow it.
    SyncSize(i);
    m_cursorPos += 2 + int(bytes.size());
    return true;
}

// Reads two lists one after the other, each a tag, a count and that many 16-bit values. If the
// second is malformed the result is false, but a has already been replaced.
bool Scenario::ReadVarLists(int i, std::vector<uint16_t> &a, std::vector<uint16_t> &b) const
{
    if (i < 0 || i >= GetCount())
        return false;
    const QByteArrayView bytes = ParamsAt(i);
    if (bytes.isEmpty())
        return false;
    qsizetype pos = 0;
    for (std::vector<uint16_t> *list : {&a, &b}) {
        if (bytes.size() - pos < 4 || GetU16(bytes.data() + pos) != VAR_LIST_TAG)
            return false;
        const uint16_t n = GetU16(bytes.data() + pos + 2);
        pos += 4;
        if (bytes.size() - pos < qsizetype(n) * 2)
            return false;
        list->clear();
        list->reserve(n);
        for (uint16_t k = 0; k < n; ++k, pos += 2)
            list->push_back(GetU16(bytes.data() + pos));
    }
    return true;
}

bool Scenario::WriteVarLists(int i, const std::vector<uint16_t> &a, const std::vector<uint16_t> &b)
{
    if (i < 0 || i >= GetCount() || a.size() > 0xFFFF || b.size() > 0xFFFF)
        return false;
    // 8 bytes for the two tags and counts, and 2 for each value: one value in a and none in b make
    // 10 bytes.
    QByteArray bytes(qsizetype(8 + 2 * (a.size() + b.size())), '\0');
    char *p = bytes.data();
    for (const std::vector<uint16_t> *list : {&a, &b}) {
        PutU16(p, VAR_LIST_TAG);
        PutU16(p + 2, uint16_t(list->size()));
        p += 4;
        for (uint16_t v : *list) {
            PutU16(p, v);
            p += 2;
        }
    }
    return SetOwnParams(m_records[size_t(i)], bytes);
}

bool Scenario::IsTranslatedJump(int i) const
{
    // GetCode also checks the index, answering -1 outside the list, so the record is looked up
    // only when it exists.
    if (GetCode(i) != CODE_JUMP)
        return false;
    return SizeOf(m_records[size_t(i)]) >= 6;
}

bool Scenario::GetJumpTarget(int i, int32_t &target) const
{
    // The target is the first parameter, a 32-bit number after its tag;
    // read in place (not through the cursor), so any thread may ask.
    if (!IsTranslatedJump(i))
        return false;
    // The number is handed on as stored and isn't compared with the record count, so the caller
    // has to check its range before using it as an index.
    target = int32_t(GetU32(ParamView(m_records[size_t(i)]).data() + 2));
    return true;
}
