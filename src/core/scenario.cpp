#include "scenario.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#if defined(__SSE2__)
#include <emmintrin.h>
#define QUILLMARK_TAG_VECTORS 1
#else
#define QUILLMARK_TAG_VECTORS 0
#endif

#include "gametext.h"

namespace {

constexpr char MAGIC[4] = {'E', 'E', 'X', '\0'};
constexpr int HEADER_SIZE = 10;
constexpr uint16_t VAR_LIST_TAG = 53;
constexpr uint32_t NO_OFFSET = 0xFFFFFFFFu;

inline uint16_t GetU16(const char *p)
{
    return uint16_t(uint8_t(p[0]) | (uint8_t(p[1]) << 8));
}

inline uint32_t GetU32(const char *p)
{
    return uint32_t(uint8_t(p[0])) | (uint32_t(uint8_t(p[1])) << 8) |
           (uint32_t(uint8_t(p[2])) << 16) | (uint32_t(uint8_t(p[3])) << 24);
}

inline void PutU16(char *p, uint16_t v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

inline void PutU32(char *p, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        p[k] = char((v >> (8 * k)) & 0xFF);
}

// Each code's parameters as the loader walks them: runs of fixed-width bytes
// (the tags of 16-bit kinds checked at known offsets), each but the last
// followed by a zero-terminated string whose 2-byte tag ends the run. A code
// is then checked against the file's end once per run instead of once per
// parameter.
struct TagCheck {
    uint16_t offset;
    uint16_t tag;
};
struct ParamRun {
    uint16_t width;
    uint16_t firstParam;   // where the per-parameter walk resumes near the file's end
    uint16_t firstCheck;
    uint16_t checkEnd;
    bool stringAfter;
    // The same checks as 16-byte masks and the bytes they must find, used
    // where the file holds that many bytes from the run on: one compare per
    // 16 bytes instead of one branch per tag.
    uint16_t firstVector;
    uint16_t vectorCount;
};
struct TagVector {
    alignas(16) uint8_t mask[16];
    alignas(16) uint8_t want[16];
};
struct CodeLayout {
    uint16_t firstRun;
    uint16_t runEnd;
    bool isTest;
};

class ParseLayouts
{
public:
    ParseLayouts()
    {
        for (int c = 0; c < CODE_COUNT; ++c) {
            CodeLayout &l = codes[size_t(c)];
            l.isTest = IsTestCode(c);
            l.firstRun = uint16_t(runs.size());
            const int32_t *kinds = CodeParamKinds(c);
            const int count = CodeParamCount(c);
            ParamRun run{0, 0, uint16_t(checks.size()), 0, false, 0, 0};
            for (int i = 0; i < count; ++i) {
                const int k = kinds[i];
                const int w = ParamWidth(k);
                if (w < 0) {   // the string: its tag closes the run, its bytes are measured
                    run.width = uint16_t(run.width + 2);
                    run.checkEnd = uint16_t(checks.size());
                    run.stringAfter = true;
                    runs.push_back(run);
                    run = ParamRun{0, uint16_t(i + 1), uint16_t(checks.size()), 0, false, 0, 0};
                    continue;
                }
                if (k != KIND_INT32 && k != KIND_VAR_INT32 && k != KIND_POINT && k != KIND_RECT)
                    checks.push_back(TagCheck{run.width, KindTag(k)});
                run.width = uint16_t(run.width + w);
            }
            run.checkEnd = uint16_t(checks.size());
            runs.push_back(run);
            l.runEnd = uint16_t(runs.size());
        }
        for (ParamRun &run : runs)
            AddVectors(run);
    }

    std::array<CodeLayout, CODE_COUNT> codes{};
    std::vector<ParamRun> runs;
    std::vector<TagCheck> checks;
    std::vector<TagVector> vectors;

private:
    void AddVectors(ParamRun &run)
    {
        run.firstVector = uint16_t(vectors.size());
        run.vectorCount = 0;
        if (run.firstCheck == run.checkEnd)
            return;
        const TagCheck &last = checks[run.checkEnd - 1u];
        run.vectorCount = uint16_t((last.offset + 2 + 15) / 16);
        vectors.resize(vectors.size() + run.vectorCount, TagVector{});
        for (uint16_t k = run.firstCheck; k < run.checkEnd; ++k) {
            const TagCheck &check = checks[k];
            for (int b = 0; b < 2; ++b) {
                const int at = check.offset + b;
                TagVector &v = vectors[run.firstVector + size_t(at / 16)];
                v.mask[at % 16] = 0xFF;
                v.want[at % 16] = uint8_t(check.tag >> (8 * b));
            }
        }
    }
};

const ParseLayouts &Layouts()
{
    static const ParseLayouts layouts;
    return layouts;
}

} // namespace

// The loader: walks the file image with every read checked against its end.
// Structural faults are thrown as ScenarioErrType and caught by LoadImage.
class Scenario::Parser
{
public:
    Parser(Scenario &scn, const QByteArray &image)
        : m_scn(scn), m_data(image.constData()), m_size(size_t(image.size())), m_layouts(Layouts())
    {
    }

    void Run();
    bool ResolveJumps();

private:
    [[noreturn]] static void Raise(ScenarioErrType e) { throw e; }

    void Need(size_t n) const
    {
        if (m_pos > m_size || m_size - m_pos < n)
            Raise(SE_OUT_OF_BOUNDS);
    }
    uint16_t ReadU16()
    {
        Need(2);
        const uint16_t v = GetU16(m_data + m_pos);
        m_pos += 2;
        return v;
    }
    void Skip(size_t n)
    {
        Need(n);
        m_pos += n;
    }
    // A record whose bytes (parameters; none for scenes and sections) start
    // at where and end at the current position.
    void Append(uint32_t code, size_t where)
    {
        // Records refer to the image by 32-bit offsets, as the file itself
        // does; no code's bytes come near a gigabyte (a string that long
        // cannot fit its block anyway).
        if (m_pos > NO_OFFSET || m_pos - where > size_t(MAX_PARAM_BYTES))
            Raise(SE_OUT_OF_BOUNDS);
        if (where < m_lastWhere)
            m_inFileOrder = false;
        m_lastWhere = where;
        const int index = int(m_scn.m_records.size());
        m_scn.m_records.push_back(Stored{uint32_t(where), uint32_t(m_pos - where) | LOADED_BIT, CodeAndDepth(code, m_depth)});
        if (code == CODE_JUMP)
            m_jumps.push_back(index);
    }

    void ParseBlock(size_t length);
    void ParseCode(uint32_t c);
    void ParseParamsFrom(uint32_t c, int first);
    void SkipString()
    {
        Need(0);
        const void *zero = std::memchr(m_data + m_pos, 0, m_size - m_pos);
        if (!zero)
            Raise(SE_OUT_OF_BOUNDS);
        m_pos = size_t(static_cast<const char *>(zero) - m_data) + 1;
    }

    Scenario &m_scn;
    const char *m_data;
    size_t m_size;
    size_t m_pos = 0;
    const ParseLayouts &m_layouts;
    uint32_t m_depth = 0;
    int m_nesting = 0;
    // Jump records, and whether records were read in the order of their
    // offsets (then jump targets are found in the records themselves).
    std::vector<int> m_jumps;
    size_t m_lastWhere = 0;
    bool m_inFileOrder = true;
};

void Scenario::Parser::Run()
{
    // A file of the bare header is a scenario without scenes.
    if (m_size == HEADER_SIZE)
        return;
    m_pos = HEADER_SIZE;
    Need(4);
    const uint32_t first = GetU32(m_data + m_pos);
    if (first < HEADER_SIZE)
        Raise(SE_OUT_OF_BOUNDS);
    const uint32_t sceneCount = (first - HEADER_SIZE) / 4;

    // Scenes may share bytes; a file that makes the same bytes be read over
    // and over only to blow up memory is refused.
    const uint64_t parseBudget = uint64_t(m_size) * 4 + 65536;
    uint64_t parsed = 0;

    for (uint32_t s = 0; s < sceneCount; ++s) {
        m_depth = 0;
        m_pos = HEADER_SIZE + size_t(s) * 4;
        Need(4);
        m_pos = GetU32(m_data + m_pos);
        const size_t sceneStart = m_pos;
        Append(CODE_SCENE, m_pos);
        const uint16_t sectionCount = ReadU16();
        for (uint32_t sec = 0; sec < sectionCount; ++sec) {
            m_depth = 1;
            const uint16_t sectionLength = ReadU16();
            Append(CODE_SECTION, m_pos);
            size_t bodyLength = sectionLength;
            if (sectionCount == 1) {
                if (ReadU16() != CODE_INNER_INFO)
                    Raise(SE_SINGLE_SECTION);
                m_depth = 2;
                ParseCode(CODE_INNER_INFO);
                if (ReadU16() != CODE_EVENT_END)
                    Raise(SE_SINGLE_SECTION);
                ParseCode(CODE_EVENT_END);
                bodyLength = ReadU16();
            }
            ParseBlock(bodyLength);
            if (sectionCount == 1)
                m_depth = 1;
        }
        parsed += m_pos - sceneStart;
        if (parsed > parseBudget)
            Raise(SE_TOO_MUCH_SHARING);
    }
}

void Scenario::Parser::ParseBlock(size_t length)
{
    // The length is not checked against the file here: a fault inside the
    // block that comes first is the one to report, and every read is checked.
    if (++m_nesting > MAX_BLOCK_NESTING)
        Raise(SE_TOO_DEEP);
    const size_t end = m_pos + length;
    m_depth += 1;
    uint32_t previous = 0;
    uint32_t last = 0;
    bool any = false;
    while (m_pos < end) {
        any = true;
        const uint32_t c = ReadU16();
        if (c >= uint32_t(CODE_COUNT))
            Raise(SE_BAD_CODE);
        ParseCode(c);
        if (previous == CODE_SUBEVENT) {
            const uint16_t len = ReadU16();
            if (len == 0)
                Raise(SE_BAD_LENGTH);
            ParseBlock(len);
            last = c;
        } else if (m_layouts.codes[c].isTest) {
            uint32_t t;
            for (;;) {
                t = ReadU16();
                if (t == CODE_EVENT_END || t >= uint32_t(CODE_COUNT) || !m_layouts.codes[t].isTest)
                    break;
                ParseCode(t);
            }
            ParseCode(CODE_EVENT_END);
            const uint16_t len = ReadU16();
            if (len == 0)
                Raise(SE_BAD_LENGTH);
            ParseBlock(len);
            last = t;
        } else {
            last = c;
        }
        previous = last;
    }
    if ((any && last != CODE_EVENT_END) || m_pos != end)
        Raise(SE_BAD_END);
    m_depth -= 1;
    --m_nesting;
}

void Scenario::Parser::ParseCode(uint32_t c)
{
    const size_t mark = m_pos;
    const CodeLayout &layout = m_layouts.codes[c];
    for (uint16_t r = layout.firstRun; r < layout.runEnd; ++r) {
        const ParamRun &run = m_layouts.runs[r];
        if (m_size - m_pos < run.width) {
            // Near the file's end: parameter by parameter, so that the fault
            // reported is the first one in the bytes.
            ParseParamsFrom(c, run.firstParam);
            break;
        }
        const char *p = m_data + m_pos;
#if QUILLMARK_TAG_VECTORS
        if (m_size - m_pos >= size_t(run.vectorCount) * 16) {
            const TagVector *v = m_layouts.vectors.data() + run.firstVector;
            for (uint16_t k = 0; k < run.vectorCount; ++k, ++v) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
                const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i *>(v->mask));
                const __m128i want = _mm_load_si128(reinterpret_cast<const __m128i *>(v->want));
                if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(bytes, mask), want)) != 0xFFFF)
                    Raise(SE_BAD_NUMBER);
            }
        } else
#endif
        for (uint16_t k = run.firstCheck; k < run.checkEnd; ++k) {
            const TagCheck &check = m_layouts.checks[k];
            if (GetU16(p + check.offset) != check.tag)
                Raise(SE_BAD_NUMBER);
        }
        m_pos += run.width;
        if (run.stringAfter)
            SkipString();
    }
    if (c == CODE_VAR_CHECK) {
        for (int list = 0; list < 2; ++list) {
            if (ReadU16() != VAR_LIST_TAG)
                Raise(SE_BAD_NUMBER);
            const uint16_t n = ReadU16();
            Skip(size_t(n) * 2);
        }
    }
    Append(c, mark);
}

void Scenario::Parser::ParseParamsFrom(uint32_t c, int first)
{
    const int count = CodeParamCount(c);
    const int32_t *kinds = CodeParamKinds(c);
    for (int i = first; i < count; ++i) {
        const int k = kinds[i];
        switch (k) {
        case KIND_INT32:
        case KIND_VAR_INT32:
            Skip(6);
            break;
        case KIND_STRING:
            Skip(2);
            SkipString();
            break;
        case KIND_POINT:
            Skip(12);
            break;
        case KIND_RECT:
            Skip(24);
            break;
        default:
            if (ReadU16() != KindTag(k))
                Raise(SE_BAD_NUMBER);
            Skip(2);
            break;
        }
    }
}

bool Scenario::Parser::ResolveJumps()
{
    auto &recs = m_scn.m_records;
    if (m_jumps.empty())
        return true;
    // A code starting at offset o has its bytes at o + 2. Records read in
    // file order are searched directly; otherwise (scenes stored out of
    // order or sharing bytes) a sorted table of the codes is made.
    std::vector<std::pair<uint32_t, int>> byOffset;
    if (!m_inFileOrder) {
        for (size_t i = 0; i < recs.size(); ++i) {
            if (recs[i].code() < uint32_t(CODE_COUNT))
                byOffset.emplace_back(recs[i].where - 2, int(i));
        }
        std::sort(byOffset.begin(), byOffset.end());
    }
    // The first code record starting at offset want, -1 for none.
    const auto codeAt = [&](int64_t want) -> int64_t {
        if (want < 0 || want > int64_t(NO_OFFSET) - 2)
            return -1;
        if (!m_inFileOrder) {
            const auto it = std::lower_bound(byOffset.begin(), byOffset.end(), std::make_pair(uint32_t(want), 0));
            return it != byOffset.end() && int64_t(it->first) == want ? it->second : -1;
        }
        const uint32_t where = uint32_t(want + 2);
        auto it = std::lower_bound(recs.begin(), recs.end(), where,
                                   [](const Stored &r, uint32_t w) { return r.where < w; });
        for (; it != recs.end() && it->where == where; ++it) {
            if (it->code() < uint32_t(CODE_COUNT))
                return int64_t(it - recs.begin());
        }
        return -1;
    };

    // Every target is found before any jump gets bytes of its own: a record
    // with bytes of its own no longer tells its offset.
    m_scn.m_own.reserve(m_scn.m_own.size() + m_jumps.size());
    bool ok = true;
    std::vector<uint32_t> targets(m_jumps.size());
    for (size_t j = 0; j < m_jumps.size(); ++j) {
        const int i = m_jumps[j];
        const Stored &r = recs[size_t(i)];
        const int64_t target = SizeOf(r) >= 6 ? int32_t(GetU32(m_data + r.where + 2)) : -1;
        const int64_t end = int64_t(r.where) + SizeOf(r);
        int64_t newIndex = codeAt(end + target);
        if (newIndex < 0) {
            ok = false;
            newIndex = int64_t(i) + 1;
        }
        targets[j] = uint32_t(newIndex);
    }
    for (size_t j = 0; j < m_jumps.size(); ++j) {
        const int i = m_jumps[j];
        if (SizeOf(recs[size_t(i)]) >= 6)
            PutU32(m_scn.OwnParams(i).data() + 2, targets[j]);
    }
    return ok;
}

Scenario::Scenario()
{
    InitCodeTables();
    m_records.reserve(3000);
}

void Scenario::Clear()
{
    m_records.clear();
    m_own.clear();
    m_freeSlots.clear();
    m_image.clear();
    m_imageOwner.reset();
    m_lastError = SE_NONE;
    m_couldNotOpen = false;
    m_noMagic = false;
    m_cursorRecord = -1;
}

bool Scenario::Load(const QString &path)
{
    Clear();
    // Only regular files: a device or a pipe named by mistake could feed bytes forever.
    if (!QFileInfo(path).isFile()) {
        m_couldNotOpen = true;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_couldNotOpen = true;
        return false;
    }
    // The whole file in a block of its own, in large pages where the system
    // has them (a file read into the heap costs a page fault every 4 KiB),
    // shared by this scenario and its copies.
    qint64 got = 0;
    std::shared_ptr<char> block = bigarray::ReadRest(file, got);
    if (!block) {
        m_couldNotOpen = true;
        return false;
    }
    // A file that shrank while it was read is what was read of it.
    m_imageOwner = std::move(block);
    return LoadImage(QByteArray::fromRawData(m_imageOwner.get(), qsizetype(got)));
}

bool Scenario::LoadFromBytes(const QByteArray &image)
{
    Clear();
    // Records point into the image: keep it (shared, not copied). A caller's
    // image made with fromRawData is copied once, since its bytes are not ours.
    QByteArray own = image;
    if (!own.data_ptr().d_ptr())
        own.detach();
    return LoadImage(own);
}

bool Scenario::LoadImage(const QByteArray &image)
{
    m_image = image;
    if (image.size() < 4 || std::memcmp(image.constData(), MAGIC, 4) != 0) {
        m_noMagic = true;
        return false;
    }
    if (image.size() < HEADER_SIZE) {
        m_lastError = SE_OUT_OF_BOUNDS;
        return false;
    }
    // About one record per 60 bytes in real scenarios.
    m_records.reserve(size_t(image.size() / 56) + 16);
    Parser parser(*this, m_image);
    try {
        parser.Run();
    } catch (ScenarioErrType err) {
        PointJumpsAfterThemselves(m_records.size());
        m_lastError = err;
        return false;
    }
    if (!parser.ResolveJumps()) {
        m_lastError = SE_BAD_JUMP;
        return false;
    }
    return true;
}

void Scenario::PointJumpsAfterThemselves(size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Stored &r = m_records[i];
        if (r.code() == CODE_JUMP && SizeOf(r) >= 6)
            PutU32(OwnParams(int(i)).data() + 2, uint32_t(i + 1));
    }
}

QString Scenario::ErrorText(int err)
{
    switch (err) {
    case SE_NONE:
        return QString();
    case SE_SINGLE_SECTION:
        return QCoreApplication::translate("Core", "如果Scene下只有一个Section，那么这个Section下只能跟Code2와Code0");
    case SE_BAD_CODE:
        return QCoreApplication::translate("Core", "무효인대입");
    case SE_SUBEVENT:
        return QCoreApplication::translate("Core", "자사건은 다음을 포함함、Code2와Code12");
    case SE_BAD_NUMBER:
        return QCoreApplication::translate("Core", "무효인숫자");
    case SE_BAD_LENGTH:
        return QCoreApplication::translate("Core", "무효인길이");
    case SE_BAD_END:
        return QCoreApplication::translate("Core", "무효인결속");
    case SE_SECTION_PARSE:
        return QCoreApplication::translate("Core", "해석Section실패");
    case SE_BAD_JUMP:
        return QCoreApplication::translate("Core", "무효인도전");
    case SE_OUT_OF_BOUNDS:
        return QCoreApplication::translate("Core", "파일이 잘렸거나 위치·길이가 파일 밖을 가리킴");
    case SE_TOO_DEEP:
        return QCoreApplication::translate("Core", "중첩된 블록이 너무 깊음");
    case SE_TOO_MUCH_SHARING:
        return QCoreApplication::translate("Core", "장면 목록이 같은 데이터를 너무 여러 번 가리킴");
    default:
        return QCoreApplication::translate("Core", "미지인착오");
    }
}

QString Scenario::GetErrorText() const
{
    return ErrorText(m_lastError);
}

int64_t Scenario::GetCode(int i) const
{
    if (i < 0 || i >= GetCount())
        return -1;
    return m_records[size_t(i)].code();
}

QByteArray Scenario::ParamsOf(const Stored &r) const
{
    if (IsOwn(r))
        return m_own[r.where];
    if (SizeOf(r) == 0)
        return QByteArray();
    return QByteArray::fromRawData(m_image.constData() + r.where, SizeOf(r));
}

QByteArray &Scenario::OwnParams(int i)
{
    Stored &r = m_records[size_t(i)];
    if (!IsOwn(r)) {
        const QByteArray bytes = ParamView(r).toByteArray();
        SetOwnParams(r, bytes);
    }
    QByteArray &own = m_own[r.where];
    own.detach();
    return own;
}

void Scenario::SyncSize(int i)
{
    Stored &r = m_records[size_t(i)];
    r.sizeAndOwn = uint32_t(m_own[r.where].size()) | OWN_BIT;
}

bool Scenario::SetOwnParams(Stored &r, const QByteArray &bytes)
{
    if (bytes.size() > MAX_PARAM_BYTES)
        return false;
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
    rec.params.detach();
    return rec;
}

bool Scenario::SetRecord(int i, const CodeRecord &rec)
{
    if (i < 0 || i >= GetCount())
        return false;
    Stored &r = m_records[size_t(i)];
    if (rec.params.isNull()) {
        ReleaseOwn(r);
        r.sizeAndOwn = 0;
        return true;
    }
    return SetOwnParams(r, rec.params);
}

int Scenario::AppendRecord(const CodeRecord &rec)
{
    if (rec.code > CODE_MASK || rec.depth > MAX_DEPTH)
        return -1;
    Stored r;
    r.codeAndDepth = CodeAndDepth(rec.code, rec.depth);
    if (!rec.params.isNull() && !SetOwnParams(r, rec.params))
        return -1;
    m_records.push_back(r);
    return GetCount() - 1;
}

bool Scenario::TakeRecords(const QByteArray &block, std::span<const RecordInBlock> records,
                            std::shared_ptr<const char> owner)
{
    Clear();
    m_records.reserve(records.size());
    for (const RecordInBlock &in : records) {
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
    if (!m_imageOwner && !m_image.data_ptr().d_ptr())
        m_image.detach();   // bytes of the caller's, not shared: copied once
    return true;
}

int Scenario::AppendNewCode(int64_t code, uint32_t depth)
{
    CodeRecord rec;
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
        static const char lists[10] = {0x35, 0, 1, 0, 0, 0, 0x35, 0, 0, 0};
        rec.params = QByteArray(lists, sizeof lists);
        return AppendRecord(rec);
    }
    rec.params = QByteArray(MinParamSize(code), '\0');
    char *p = rec.params.data();
    int off = 0;
    for (int i = 0; i < CodeParamCount(code); ++i) {
        const int k = CodeParamKind(code, i);
        switch (k) {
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
    for (size_t i = order.size(); i < count; ++i)
        ReleaseOwn(m_records[i]);
    m_records.resize(order.size());
    RetargetJumps(&newIndex);
    return true;
}

void Scenario::KeepOrder()
{
    RetargetJumps(nullptr);
}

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
    m_cursorRecord = -1;
    const size_t count = m_records.size();
    for (size_t i = 0; i < count; ++i) {
        const Stored &r = m_records[i];
        if (r.code() != CODE_JUMP || SizeOf(r) < 6)
            continue;
        // Only a jump whose target changes gets bytes of its own.
        const uint32_t old = GetU32(ParamView(r).data() + 2);
        const uint32_t target = JumpTargetAfter(old, newIndex, count, uint32_t(i + 1));
        if (target != old)
            PutU32(OwnParams(int(i)).data() + 2, target);
    }
}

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

bool Scenario::SeekParam(int i, int p)
{
    m_cursorRecord = -1;
    m_cursorPos = 0;
    if (i < 0 || i >= GetCount())
        return false;
    const Stored &r = m_records[size_t(i)];
    const QByteArrayView params = ParamView(r);
    const uint32_t code = r.code();
    if (code >= uint32_t(CODE_COUNT) || p < 0 || p >= CodeParamCount(code) || params.isEmpty())
        return false;
    int pos = FixedParamOffset(code, p);
    if (pos < 0) {
        pos = 0;
        for (int k = 0; k < p; ++k) {
            const int kind = CodeParamKind(code, k);
            int w = ParamWidth(kind);
            if (w < 0) {
                if (pos + 2 > params.size())
                    return false;
                const void *zero = std::memchr(params.data() + pos + 2, 0, size_t(params.size() - pos - 2));
                if (!zero)
                    return false;
                w = int(static_cast<const char *>(zero) - (params.data() + pos)) + 1;
            }
            pos += w;
        }
    }
    if (pos > params.size())
        return false;
    m_cursorRecord = i;
    m_cursorPos = pos;
    return true;
}

int Scenario::ParamWidthAtCursor(int kind) const
{
    const int w = ParamWidth(kind);
    if (w >= 0)
        return w;
    if (!HaveBytes(2))
        return -1;
    const QByteArrayView b = CursorBytes();
    const void *zero = std::memchr(b.data() + m_cursorPos + 2, 0, size_t(b.size() - m_cursorPos - 2));
    if (!zero)
        return -1;
    return int(static_cast<const char *>(zero) - (b.data() + m_cursorPos)) + 1;
}

int Scenario::ReadU16AtCursor(int kind)
{
    if (!HaveBytes(4))
        return -1;
    const char *p = CursorBytes().data() + m_cursorPos;
    if (GetU16(p) != KindTag(kind))
        return -1;
    m_cursorPos += 4;
    return GetU16(p + 2);
}

bool Scenario::ReadS32AtCursor(int32_t &value)
{
    if (!HaveBytes(6))
        return false;
    value = int32_t(GetU32(CursorBytes().data() + m_cursorPos + 2));
    m_cursorPos += 6;
    return true;
}

bool Scenario::ReadPointAtCursor(int32_t &x, int32_t &y)
{
    if (!HaveBytes(12))
        return false;
    return ReadS32AtCursor(x) && ReadS32AtCursor(y);
}

bool Scenario::ReadRectAtCursor(int32_t &x1, int32_t &y1, int32_t &x2, int32_t &y2)
{
    if (!HaveBytes(24))
        return false;
    return ReadS32AtCursor(x1) && ReadS32AtCursor(y1) && ReadS32AtCursor(x2) && ReadS32AtCursor(y2);
}

bool Scenario::ReadStringAtCursor(QByteArray &bytes)
{
    QByteArrayView view;
    if (!ReadStringViewAtCursor(view))
        return false;
    bytes = view.toByteArray();
    return true;
}

bool Scenario::ReadStringViewAtCursor(QByteArrayView &bytes)
{
    const int w = ParamWidthAtCursor(KIND_STRING);
    if (w < 3)
        return false;
    bytes = CursorBytes().sliced(m_cursorPos + 2, w - 3);
    m_cursorPos += w;
    return true;
}

int Scenario::ReadParamU16(int i, int p)
{
    if (!SeekParam(i, p))
        return -1;
    return ReadU16AtCursor(GetParamKind(i, p));
}

bool Scenario::WriteParamU16(int i, int p, uint16_t value)
{
    if (!SeekParam(i, p) || !HaveBytes(4))
        return false;
    if (GetU16(CursorBytes().data() + m_cursorPos) != KindTag(GetParamKind(i, p)))
        return false;
    PutU16(OwnParams(i).data() + m_cursorPos + 2, value);
    m_cursorPos += 4;
    return true;
}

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

bool Scenario::WriteString(int i, const QString &text)
{
    if (i != m_cursorRecord || !HaveBytes(2))
        return false;
    if (GetU16(CursorBytes().data() + m_cursorPos) != KIND_STRING)
        return false;
    const int w = ParamWidthAtCursor(KIND_STRING);
    if (w < 3)
        return false;
    QByteArray bytes;
    if (!EncodeGameText(text, bytes))
        return false;
    // A zero byte would end the string early and the rest would be read as
    // the bytes of the parameters after it.
    if (bytes.contains('\0'))
        return false;
    bytes.replace("\r\n", "\n");
    bytes.append('\0');
    if (ParamView(m_records[size_t(i)]).size() - (w - 2) + bytes.size() > MAX_PARAM_BYTES)
        return false;
    OwnParams(i).replace(m_cursorPos + 2, w - 2, bytes);
    SyncSize(i);
    m_cursorPos += 2 + int(bytes.size());
    return true;
}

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
    if (GetCode(i) != CODE_JUMP)
        return false;
    return SizeOf(m_records[size_t(i)]) >= 6;
}

bool Scenario::GetJumpTarget(int i, int32_t &target)
{
    if (!IsTranslatedJump(i) || !SeekParam(i, 0))
        return false;
    return ReadS32AtCursor(target);
}
