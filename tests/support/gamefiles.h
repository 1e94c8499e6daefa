#pragma once
// Builders of the game's files for tests and fuzz seeds: the data file with
// plain or packed name blocks, a packer for its bit code, and a minimal PE
// image with one section.

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

namespace qmtest {

// Writes numbers in the packed blocks' variable-length code.
class BitWriter {
public:
    void Bit(unsigned b);
    void Code(uint32_t value);   // value + 2 must stay below 2^32
    QByteArray Bytes() const;    // the last byte padded with 0 bits
private:
    QByteArray m_bytes;
    int m_bits = 0;
};

// A symbol table that is not the identity, so a decoder that skips it shows.
QByteArray TestSymbols();

// Packs plain bytes for the given symbol table (every byte of plain must
// occur in it): literals and back references of length 3 or more.
QByteArray PackBlock(const QByteArray &plain, const QByteArray &symbols);

// Records of the data file's tables: name bytes at the start, zero-filled.
QByteArray CharRecords(const std::vector<QByteArray> &names);   // 32 bytes each
QByteArray ItemRecords(const std::vector<QByteArray> &names);   // 25 bytes each

struct DataBlock {
    QByteArray plain;      // the unpacked bytes
    bool packed = false;   // store packed (else packed size == unpacked size)
};
// "data.e5": 16 bytes, the symbol table, the two block entries, the blocks.
QByteArray MakeDataFile(const DataBlock &chars, const DataBlock &items,
                        const QByteArray &symbols = TestSymbols());

// A PE image with one section. The section starts at file offset rawOffset,
// is mapped at imageBase + sectionVa and holds data.
struct PeImage {
    uint32_t imageBase = 0x400000;
    uint32_t sectionVa = 0x1000;
    uint32_t rawOffset = 0x200;
    QByteArray data;
    uint32_t Address(int offsetInSection) const { return imageBase + sectionVa + uint32_t(offsetInSection); }
};
QByteArray MakePeImage(const PeImage &image);

// Section data with a pointer table at offset 0 (count entries) followed by
// the texts, into image.data. A null text gives a 0
// pointer.
void PutStringTable(PeImage &image, const std::vector<QByteArray> &texts);

bool WriteFile(const QString &path, const QByteArray &bytes);

} // namespace qmtest
