#pragma once
// Reading a Windows PE image by virtual address: the troop type names live in
// the game's executable as a table of pointers to zero-terminated texts.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

// One entry of a string table: the raw address read from the image and, when
// a text was read there, that text (a view into the reader's string pool).
struct StringTableEntry {
    uint32_t address = 0;
    QStringView text;   // null when the entry holds no text
};

class ExecutableImage {
public:
    static constexpr int TEXT_BUFFER_CHARS = 1024;
    static constexpr int POOL_CAPACITY = 4096;

    // charsetSelector: the CharSet setting; 0 reads texts in code page 949, 1 in 950.
    explicit ExecutableImage(int32_t charsetSelector);
    virtual ~ExecutableImage();
    ExecutableImage(const ExecutableImage &) = delete;
    ExecutableImage &operator=(const ExecutableImage &) = delete;

    virtual bool IsOpen() const = 0;
    // Turns a virtual address into a file offset in place; an address in no
    // section is left as it is.
    virtual void VaToOffset(uint32_t &address) const = 0;
    // Forgets the image's address range and empties the string pool.
    virtual int Reset();
    virtual void BeginAccess(int64_t offset, int64_t size) = 0;
    virtual void EndAccess(int64_t offset, int64_t size) = 0;
    // Number of bytes transferred (0 on failure).
    virtual int64_t ReadAt(int64_t offset, void *buffer, int64_t size) = 0;
    virtual int64_t WriteAt(int64_t offset, const void *buffer, int64_t size) = 0;

    // Reads the zero-terminated text at address (at most 1024 bytes) into
    // text. Returns its length in characters including the terminator, 0 when
    // it cannot be read or converts to more than 1024 characters.
    int ReadString(uint32_t address, QString &text);
    // Reads count 32-bit little-endian addresses; entries that lie past the
    // end of the file read as 0.
    void ReadPointerTable(uint32_t address, int count, uint32_t *out);
    // Reads count pointers and the texts they point to into the string pool.
    // Returns the characters placed in the pool (terminators included), 0 on
    // failure or when the pool runs out; entries from the one that did not
    // fit onwards then hold no text.
    int ReadStringTable(uint32_t address, StringTableEntry *out, int count);

    uint32_t LowestAddress() const { return m_lowestAddress; }
    uint32_t EndAddress() const { return m_endAddress; }
    int PoolUsed() const { return m_poolUsed; }

protected:
    int32_t m_charsetSelector;
    uint32_t m_lowestAddress = 0;
    uint32_t m_endAddress = 0xFFFFFFFF;
    QString m_text;   // the last ReadString's text
    std::unique_ptr<char16_t[]> m_pool;
    int m_poolCapacity = POOL_CAPACITY;
    int m_poolUsed = 0;
};

// The file-backed reader. The image is opened read-only: nothing here writes
// to the game, and a read-only game folder must still give the names.
class ExecutableFile : public ExecutableImage {
public:
    struct SectionRange {
        uint32_t first;   // image base + virtual address
        uint32_t end;     // first + raw size
        uint32_t delta;   // first - raw data offset
    };

    explicit ExecutableFile(int32_t charsetSelector);
    ~ExecutableFile() override;

    bool IsOpen() const override;
    void VaToOffset(uint32_t &address) const override;
    int Reset() override;
    void BeginAccess(int64_t, int64_t) override {}
    void EndAccess(int64_t, int64_t) override {}
    int64_t ReadAt(int64_t offset, void *buffer, int64_t size) override;
    int64_t WriteAt(int64_t offset, const void *buffer, int64_t size) override;

    // Opens the image and reads its section table. False only when the file
    // cannot be opened; an image without valid signatures has no sections.
    bool OpenImage(const QString &path);
    // The same over bytes in memory.
    bool OpenImageBytes(const QByteArray &bytes);
    void Close();

    bool IsInSection(uint32_t address) const;
    const std::vector<SectionRange> &Sections() const { return m_sections; }

private:
    bool Open(std::unique_ptr<QIODevice> device);
    void ReadSectionTable();

    std::unique_ptr<QIODevice> m_file;
    std::vector<SectionRange> m_sections;
};
