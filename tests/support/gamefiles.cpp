/*
 * Builds test input files in memory. Name records and a symbol table go into MakeDataFile, which
 * packs a block through BitWriter when asked and stores sizes and offsets big-endian. The PE
 * builder instead writes little-endian fields over a zeroed header and appends the section data.
 * PutStringTable replaces that data and works out pointers from the image's current base and
 * section address, so both must be set before it runs, and it must run before MakePeImage.
 */
#include "gamefiles.h"

#include <algorithm>

#include <QFile>

#include "scenariobuilder.h"

namespace qmtest {

namespace {

QByteArray Be32(uint32_t v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (24 - 8 * i));
    return b;
}

QByteArray Records(const std::vector<QByteArray> &names, int size)
{
    // A name of size bytes or more fills its record with no zero after it; a longer one is cut.
    QByteArray out;
    for (const QByteArray &name : names) {
        QByteArray rec = name.left(size);
        rec.append(QByteArray(size - rec.size(), 0));
        out += rec;
    }
    return out;
}

void Put32(QByteArray &b, int at, uint32_t v)
{
    const QByteArray le = U32(v);
    b.replace(at, 4, le);
}

void Put16(QByteArray &b, int at, uint16_t v)
{
    b.replace(at, 2, U16(v));
}

} // namespace

void BitWriter::Bit(unsigned b)
{
    // Bits fill a byte from the top. Each eighth bit starts a new zero byte, so only 1 bits need
    // storing.
    if (m_bits % 8 == 0)
        m_bytes.append('\0');
    if (b)
        m_bytes[m_bytes.size() - 1] = char(m_bytes.back() | (0x80 >> (m_bits % 8)));
    ++m_bits;
}

void BitWriter::Code(uint32_t value)
{
    // The n-bit group covers 2^n - 2 .. 2^(n+1) - 3.
    int n = 1;
    // For value 5, value + 2 is 7, which gives n = 2: the prefix is 1 0, then 7 - 4 = 3 follows in
    // two bits, so 1 0 1 1 is written.
    while (uint64_t(value) + 2 >= (uint64_t(1) << (n + 1)))
        ++n;
    for (int i = 1; i < n; ++i)
        Bit(1);
    Bit(0);
    const uint64_t v = uint64_t(value) + 2 - (uint64_t(1) << n);
    for (int i = n - 1; i >= 0; --i)
        Bit(unsigned(v >> i) & 1u);
}

QByteArray BitWriter::Bytes() const
{
    return m_bytes;
}

QByteArray TestSymbols()
{
    QByteArray s(256, 0);
    for (int i = 0; i < 256; ++i)
        s[i] = char(i ^ 0x5A);
    return s;
}

QByteArray PackBlock(const QByteArray &plain, const QByteArray &symbols)
{
    int codeOf[256];
    std::fill(std::begin(codeOf), std::end(codeOf), -1);
    // Going down lets the lowest index win when a byte occurs twice in the table, and lower
    // numbers never have longer codes.
    for (int c = 255; c >= 0; --c)
        codeOf[uint8_t(symbols[c])] = c;
    BitWriter w;
    int pos = 0;
    while (pos < plain.size()) {
        // Longest earlier match (overlap allowed), searched within a short window.
        int bestLen = 0, bestDist = 0;
        for (int dist = 1; dist <= qMin(pos, 512); ++dist) {
            int len = 0;
            while (pos + len < plain.size() && plain[pos + len] == plain[pos + len - dist])
                ++len;
            // The strict comparison keeps the nearest of equally long matches, whose distance
            // never takes more bits.
            if (len > bestLen) {
                bestLen = len;
                bestDist = dist;
            }
        }
        // Literals use 0 to 255 and a distance is at least 1, so a first number of 257 or more
        // marks a back reference. "aaaaa" becomes the literal, then 257 and 1: distance 1, length
        // 4, overlapping itself.
        if (bestLen >= 3) {
            w.Code(256 + uint32_t(bestDist));
            w.Code(uint32_t(bestLen - 3));
            pos += bestLen;
        } else {
            w.Code(uint32_t(codeOf[uint8_t(plain[pos])]));
            ++pos;
        }
    }
    return w.Bytes();
}

QByteArray CharRecords(const std::vector<QByteArray> &names)
{
    return Records(names, 32);
}

QByteArray ItemRecords(const std::vector<QByteArray> &names)
{
    return Records(names, 25);
}

QByteArray MakeDataFile(const DataBlock &chars, const DataBlock &items, const QByteArray &symbols)
{
    const QByteArray charBytes = chars.packed ? PackBlock(chars.plain, symbols) : chars.plain;
    const QByteArray itemBytes = items.packed ? PackBlock(items.plain, symbols) : items.plain;
    QByteArray out(16, 'H');
    out += symbols.left(256);
    // 16 leading bytes, 256 symbols and two 12-byte entries make 296; a symbol table shorter than
    // 256 bytes would put both offsets wrong.
    const uint32_t charAt = 296;
    const uint32_t itemAt = charAt + uint32_t(charBytes.size());
    out += Be32(uint32_t(charBytes.size())) + Be32(uint32_t(chars.plain.size())) + Be32(charAt);
    out += Be32(uint32_t(itemBytes.size())) + Be32(uint32_t(items.plain.size())) + Be32(itemAt);
    out += charBytes + itemBytes;
    return out;
}

QByteArray MakePeImage(const PeImage &image)
{
    const int peAt = 0x80;
    // The headers end at 128 + 24 + 224 + 40 = 416, so rawOffset must be at least that.
    QByteArray b(int(image.rawOffset), 0);
    b[0] = 'M';
    b[1] = 'Z';
    Put32(b, 60, peAt);
    b.replace(peAt, 4, QByteArray("PE\0\0", 4));
    const int fileHeader = peAt + 4;
    Put16(b, fileHeader, 0x14C);       // machine
    Put16(b, fileHeader + 2, 1);       // one section
    Put16(b, fileHeader + 16, 224);    // optional header size
    const int optional = fileHeader + 20;
    Put16(b, optional, 0x10B);
    Put32(b, optional + 28, image.imageBase);
    const int section = optional + 224;
    b.replace(section, 5, QByteArray(".data", 5));
    Put32(b, section + 8, uint32_t(image.data.size()));    // virtual size
    Put32(b, section + 12, image.sectionVa);
    Put32(b, section + 16, uint32_t(image.data.size()));   // raw size
    Put32(b, section + 20, image.rawOffset);
    return b + image.data;
}

void PutStringTable(PeImage &image, const std::vector<QByteArray> &texts)
{
    QByteArray table, strings;
    const int tableSize = int(texts.size()) * 4;
    for (const QByteArray &t : texts) {
        if (t.isNull()) {
            table += U32(0);
            continue;
        }
        // Texts start right after the table. With the default addresses, "ab" and "c" get 0x401008
        // and 0x40100B. An empty text that is not null still gets a pointer, to its lone zero
        // byte.
        table += U32(image.Address(tableSize + int(strings.size())));
        strings += t;
        strings += '\0';
    }
    image.data = table + strings;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace qmtest
