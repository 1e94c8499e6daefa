/*
 * Reads pointer tables and zero-terminated texts out of a PE image by virtual address. Opening a
 * device clears the earlier state and then loads the section table, which supplies both the ranges
 * that turn addresses into file offsets and the address span that decides which pointers are
 * followed. The text and table logic sits in the base class and reaches the bytes through virtual
 * calls that the file-backed class answers from a QIODevice. Texts found through a table are
 * copied into one fixed pool that the entries point into, so their views must not be used after a
 * reset, a reopening or the reader's destruction.
 */
#include "executableimage.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <cstring>

#include "gametext.h"

namespace {

// Widening each byte before its shift keeps a top byte of 0x80 or more out of the sign bit of an
// int. Bytes 78 56 34 12 give 0x12345678 on any host.
uint32_t Le32(const unsigned char *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Le16(const unsigned char *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

constexpr int STRING_BYTES = 1024;
constexpr int READ_CHUNK = 16;
// Sizes of the headers as stored in a 32-bit PE file.
constexpr int DOS_HEADER = 64;
constexpr int FILE_HEADER = 20;
constexpr int OPTIONAL_HEADER = 224;
constexpr int SECTION_HEADER = 40;

} // namespace

ExecutableImage::ExecutableImage(int32_t charsetSelector)
    : m_charsetSelector(charsetSelector), m_pool(new char16_t[POOL_CAPACITY])
{
}

ExecutableImage::~ExecutableImage() = default;

// The full range lets ReadStringTable follow any pointer but 0xFFFFFFFF until a section table
// narrows it. The pool's memory stays allocated and later texts overwrite it.
int ExecutableImage::Reset()
{
    m_lowestAddress = 0;
    m_endAddress = 0xFFFFFFFF;
    m_poolUsed = 0;
    return 0;
}

// On a result of 0 text keeps its old value. An empty text gives 1 for its terminator, so it
// differs from a failure.
int ExecutableImage::ReadString(uint32_t address, QString &text)
{
    uint32_t offset = address;
    VaToOffset(offset);
    BeginAccess(offset, STRING_BYTES);
    char bytes[STRING_BYTES];
    int length = 0;   // bytes before the terminator
    int got = 0;
    bool terminated = false;
    while (got < STRING_BYTES) {
        const int64_t n = ReadAt(int64_t(offset) + got, bytes + got, READ_CHUNK);
        if (n <= 0)
            break;
        // Searched before the short-read test below, so a text ending in the file's last few bytes
        // is still found.
        const void *zero = std::memchr(bytes + got, 0, size_t(n));
        if (zero) {
            length = int(static_cast<const char *>(zero) - bytes);
            terminated = true;
            break;
        }
        got += int(n);
        if (n < READ_CHUNK)
            break;
    }
    int result = 0;
    if (!terminated && got == STRING_BYTES) {
        // No terminator in 1024 bytes: the last byte becomes one.
        length = STRING_BYTES - 1;
        terminated = true;
    }
    // A text cut off by the end of the file, or one that does not decode in
    // the edition's code page, is no text.
    QString converted;
    if (terminated && DecodeCodePageStrict(m_charsetSelector == 1 ? 950 : 949,
                                           QByteArrayView(bytes, length), converted)) {
        if (converted.size() + 1 <= TEXT_BUFFER_CHARS) {
            text = converted;
            result = int(converted.size()) + 1;
        }
    }
    EndAccess(offset, STRING_BYTES);
    return result;
}

void ExecutableImage::ReadPointerTable(uint32_t address, int count, uint32_t *out)
{
    if (!IsOpen() || !out || count <= 0)
        return;
    uint32_t offset = address;
    VaToOffset(offset);
    const int64_t size = int64_t(count) * 4;
    // Zero-filled because ReadAt may deliver fewer bytes than asked; the rest then reads as 0.
    std::vector<unsigned char> raw(size_t(size), 0);
    BeginAccess(offset, size);
    ReadAt(offset, raw.data(), size);
    EndAccess(offset, size);
    for (int i = 0; i < count; ++i)
        out[i] = Le32(raw.data() + 4 * i);
}

int ExecutableImage::ReadStringTable(uint32_t address, StringTableEntry *out, int count)
{
    if (!IsOpen() || !out)
        return 0;
    count = std::max(count, 0);
    const int usedBefore = m_poolUsed;
    std::vector<uint32_t> pointers(size_t(count), 0);
    ReadPointerTable(address, count, pointers.data());
    for (int i = 0; i < count; ++i)
        out[i] = StringTableEntry{pointers[size_t(i)], QStringView()};
    int total = 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t a = pointers[size_t(i)];
        int n = 0;
        if (a >= m_lowestAddress && a < m_endAddress)
            n = ReadString(a, m_text);
        if (n <= 0)
            continue;
        // n includes the terminator: with 4090 characters used, a text of n = 6 just fits and one
        // of 7 does not.
        if (m_poolUsed + n > m_poolCapacity) {
            // The entries from here on keep no text: their raw addresses are
            // no texts to use.
            m_poolUsed = usedBefore;
            return 0;
        }
        // Copied because the next ReadString replaces m_text.
        char16_t *slot = m_pool.get() + m_poolUsed;
        std::copy_n(reinterpret_cast<const char16_t *>(m_text.utf16()), n - 1, slot);
        slot[n - 1] = 0;
        out[i].text = QStringView(slot, n - 1);
        m_poolUsed += n;
        total += n;
    }
    return total;
}

ExecutableFile::ExecutableFile(int32_t charsetSelector) : ExecutableImage(charsetSelector) {}

ExecutableFile::~ExecutableFile()
{
    Close();
}

bool ExecutableFile::IsOpen() const
{
    return m_file && m_file->isOpen();
}

// The first section holding the address wins. With first 0x401000 and raw data at 0x400, delta is
// 0x400C00 and address 0x401010 becomes offset 0x410.
void ExecutableFile::VaToOffset(uint32_t &address) const
{
    for (const SectionRange &s : m_sections) {
        if (s.first <= address && address < s.end) {
            address -= s.delta;
            return;
        }
    }
}

int ExecutableFile::Reset()
{
    ExecutableImage::Reset();
    m_sections.clear();
    return 0;
}

int64_t ExecutableFile::ReadAt(int64_t offset, void *buffer, int64_t size)
{
    // The size test is needed because seeking past the end of a file can succeed.
    if (!IsOpen() || offset < 0 || size <= 0 || offset >= m_file->size() || !m_file->seek(offset))
        return 0;
    return std::max<int64_t>(m_file->read(static_cast<char *>(buffer), size), 0);
}

// Open opens its device read-only, so the write is refused and the result is 0.
int64_t ExecutableFile::WriteAt(int64_t offset, const void *buffer, int64_t size)
{
    if (!IsOpen() || offset < 0 || size <= 0 || !m_file->seek(offset))
        return 0;
    return std::max<int64_t>(m_file->write(static_cast<const char *>(buffer), size), 0);
}

void ExecutableFile::Close()
{
    if (m_file)
        m_file->close();
    m_file.reset();
}

// Clearing comes first, so a failed open leaves no device and no sections behind.
bool ExecutableFile::Open(std::unique_ptr<QIODevice> device)
{
    Close();
    Reset();
    if (!device->open(QIODevice::ReadOnly))
        return false;
    // Must precede ReadSectionTable, whose reads go through m_file.
    m_file = std::move(device);
    ReadSectionTable();
    return true;
}

bool ExecutableFile::OpenImage(const QString &path)
{
    return Open(std::make_unique<QFile>(path));
}

bool ExecutableFile::OpenImageBytes(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    return Open(std::move(buffer));
}

// A failed signature or header read returns early, leaving no sections and the full address range
// from Reset.
void ExecutableFile::ReadSectionTable()
{
    unsigned char dos[DOS_HEADER];
    if (ReadAt(0, dos, DOS_HEADER) != DOS_HEADER || dos[0] != 'M' || dos[1] != 'Z')
        return;
    const int64_t pe = Le32(dos + 60);
    unsigned char sig[4];
    if (ReadAt(pe, sig, 4) != 4 || std::memcmp(sig, "PE\0\0", 4) != 0)
        return;
    unsigned char fileHeader[FILE_HEADER];
    unsigned char optional[OPTIONAL_HEADER];
    if (ReadAt(pe + 4, fileHeader, FILE_HEADER) != FILE_HEADER
        || ReadAt(pe + 4 + FILE_HEADER, optional, OPTIONAL_HEADER) != OPTIONAL_HEADER)
        return;
    const int count = Le16(fileHeader + 2);
    const uint32_t imageBase = Le32(optional + 28);
    // The section headers follow the 224 bytes of optional header, whatever
    // size the file header declares for it.
    int64_t at = pe + 4 + FILE_HEADER + OPTIONAL_HEADER;
    for (int i = 0; i < count; ++i, at += SECTION_HEADER) {
        unsigned char h[SECTION_HEADER];
        // A table cut short keeps the sections read so far.
        if (ReadAt(at, h, SECTION_HEADER) != SECTION_HEADER)
            break;
        const uint32_t first = imageBase + Le32(h + 12);
        // The end comes from the raw size, so addresses with no bytes stored in the file lie
        // outside the section.
        m_sections.push_back({first, first + Le32(h + 16), first - Le32(h + 20)});
    }
    if (m_sections.empty())
        return;
    // Starts from a real section because the defaults, 0 and 0xFFFFFFFF, would win every min and
    // max.
    m_lowestAddress = m_sections.front().first;
    m_endAddress = m_sections.front().end;
    for (const SectionRange &s : m_sections) {
        m_lowestAddress = std::min(m_lowestAddress, s.first);
        m_endAddress = std::max(m_endAddress, s.end);
    }
}

// True exactly where VaToOffset finds a section; an address in a gap between sections gives false
// even though it lies within the lowest and end addresses.
bool ExecutableFile::IsInSection(uint32_t address) const
{
    return std::any_of(m_sections.begin(), m_sections.end(),
                       [address](const SectionRange &s) { return s.first <= address && address < s.end; });
}
