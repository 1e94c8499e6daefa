// The loader: reads a scenario file's bytes into records, checking the
// structure as it goes, as the game reads them.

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

#include "scenariobytes.h"

namespace {

constexpr char MAGIC[4] = {'E', 'E', 'X', '\0'};
constexpr int HEADER_SIZE = 10;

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
        if (m_pos > NO_OFFSET || m_pos - where > size_t(MAX_PARAM_BYTES) ||
            m_scn.m_records.size() >= size_t(MAX_RECORDS))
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
    // Fewer records than reserved for: the room left is given back.
    bigarray::ReleaseUnused(m_records);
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

