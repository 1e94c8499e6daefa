#include "codeclipboard.h"

#include <cstring>

#include <QCoreApplication>

#include "codetable.h"
#include "scenariowriter.h"

namespace {

constexpr char MAGIC[] = "QMCODES1";
constexpr qsizetype MAGIC_SIZE = 8;

void PutU32(QByteArray &out, uint32_t v)
{
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.append(b, 4);
}

void PutI64(QByteArray &out, int64_t v)
{
    const uint64_t u = uint64_t(v);
    PutU32(out, uint32_t(u));
    PutU32(out, uint32_t(u >> 32));
}

// Reads from a buffer it never leaves; every read fails once one has.
class Reader
{
public:
    explicit Reader(const QByteArray &b) : m_b(b) {}
    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_at == m_b.size(); }
    uint32_t U32()
    {
        if (!Take(4))
            return 0;
        const auto *p = reinterpret_cast<const uint8_t *>(m_b.constData() + m_at - 4);
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    int64_t I64()
    {
        const uint64_t lo = U32();
        const uint64_t hi = U32();
        return int64_t(lo | hi << 32);
    }
    QByteArray Bytes(uint32_t n)
    {
        if (!Take(qsizetype(n)))
            return {};
        return m_b.mid(m_at - qsizetype(n), qsizetype(n));
    }
    bool Take(qsizetype n)
    {
        if (!m_ok || n < 0 || n > m_b.size() - m_at) {
            m_ok = false;
            return false;
        }
        m_at += n;
        return true;
    }

private:
    const QByteArray &m_b;
    qsizetype m_at = 0;
    bool m_ok = true;
};

} // namespace

std::vector<size_t> CodeClipboard::ItemStarts() const
{
    std::vector<size_t> out;
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_starts[i])
            out.push_back(i);
    return out;
}

void CodeClipboard::RemapJumps(const void *source, const std::vector<int> &newIndex)
{
    if (source == nullptr || source != m_source)
        return;
    for (CodeRecord &rec : m_records)
        if (rec.code == CODE_JUMP)
            Scenario::RemapJumpParams(rec.params, newIndex, 0xFFFFFFFFu);
}

QByteArray CodeClipboard::ToBytes() const
{
    QByteArray out(MAGIC, MAGIC_SIZE);
    PutU32(out, uint32_t(m_records.size()));
    for (size_t i = 0; i < m_records.size(); ++i) {
        const CodeRecord &r = m_records[i];
        PutU32(out, r.code);
        PutU32(out, r.depth);
        PutU32(out, m_starts[i] ? 1 : 0);
        PutI64(out, m_targetCodes[i]);
        PutI64(out, m_inner[i]);
        PutU32(out, uint32_t(r.params.size()));
        out.append(r.params);
    }
    return out;
}

bool CodeClipboard::FromBytes(const QByteArray &bytes, QString *why)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    const auto damaged = [&refuse] { return refuse(QCoreApplication::translate("Core", "복사한 내용의 형식이 맞지 않음")); };
    if (bytes.size() < MAGIC_SIZE || std::memcmp(bytes.constData(), MAGIC, MAGIC_SIZE) != 0)
        return damaged();
    Reader in(bytes);
    in.Take(MAGIC_SIZE);
    const uint32_t count = in.U32();
    // Each record takes 32 bytes at least: a count the bytes cannot hold is
    // refused before anything is reserved.
    if (!in.Ok() || count == 0 || count > uint32_t(bytes.size() / 32))
        return damaged();
    CodeClipboard read;
    uint32_t topDepth = 0, topCode = 0;   // of the item the records belong to
    for (uint32_t i = 0; i < count; ++i) {
        CodeRecord r;
        r.code = in.U32();
        r.depth = in.U32();
        const uint32_t starts = in.U32();
        const int64_t targetCode = in.I64();
        const int64_t inner = in.I64();
        r.params = in.Bytes(in.U32());
        // A depth the tree could hold, an inner target among the copies.
        if (!in.Ok() || starts > 1 || r.depth > 0xFFFF || inner < -1 || inner >= int64_t(count) || targetCode < -1 ||
            targetCode > 0xFFFFFFFFll)
            return damaged();
        // Bytes from outside are taken only as records the loader would take
        // where they go: a code of the game with its parameters laid out as
        // the code has them, below its item's top; a scene (no parameters)
        // only as an item's top, a section only as a top or under a scene;
        // each at its own depth (scenes 0, sections 1, codes below), which
        // is what decides where a paste may put it.
        const bool top = i == 0 || starts == 1;
        if (top) {
            topDepth = r.depth;
            topCode = r.code;
        } else if (r.depth <= topDepth) {
            return refuse(QCoreApplication::translate("Core", "%1번째 기록이 그 항목 밖의 깊이에 있음").arg(i + 1));
        }
        const uint32_t ownDepth = r.code == CODE_SCENE ? 0 : r.code == CODE_SECTION ? 1 : 2;
        if (r.code == CODE_SCENE || r.code == CODE_SECTION) {
            if (!r.params.isEmpty() || r.depth != ownDepth || (!top && (r.code == CODE_SCENE || topCode != CODE_SCENE)))
                return refuse(QCoreApplication::translate("Core", "%1번째 기록의 Scene이나 Section이 놓일 수 없는 자리에 있음").arg(i + 1));
        } else if (r.depth < ownDepth) {
            return refuse(QCoreApplication::translate("Core", "%1번째 기록이 그 항목 밖의 깊이에 있음").arg(i + 1));
        } else if (r.code >= uint32_t(CODE_COUNT)) {
            return refuse(QCoreApplication::translate("Core", "%1번째 기록의 코드 %2은(는) 게임의 코드가 아님").arg(i + 1).arg(r.code));
        } else if (LoaderParamSize(r.code, r.params) != r.params.size()) {
            return refuse(QCoreApplication::translate("Core", "%1번째 기록의 인자가 그 코드의 인자와 맞지 않음").arg(i + 1));
        }
        read.Append(r, starts == 1, targetCode, inner);
    }
    if (!in.AtEnd())
        return damaged();
    *this = std::move(read);
    m_source = nullptr;
    return true;
}
