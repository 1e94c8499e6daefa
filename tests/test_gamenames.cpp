// The game's name tables: the data file's packed blocks, the PE reader and
// the troop name table, and the folder fall-backs.

#include <cstring>
#include <random>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "editorconfig.h"
#include "executableimage.h"
#include "gamedata.h"
#include "gamefiles.h"
#include "gamenames.h"
#include "scenariobuilder.h"

using namespace qmtest;

namespace {

// Game text bytes are written out by hand from the Windows code page tables,
// never made by the converter under test.
QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Each '1' sets a bit and anything else clears one, in reading order. Bytes() fills the last byte
// with zero bits, so the reader can see more bits than the string spells out.
QByteArray Bits(const std::string &bits)
{
    BitWriter w;
    for (char c : bits)
        w.Bit(c == '1');
    return w.Bytes();
}

// The number in each name is its index, so an expected text such as "c1023" also shows which
// record it was read from.
std::vector<QByteArray> Numbered(const char *prefix, int n)
{
    std::vector<QByteArray> names;
    for (int i = 0; i < n; ++i)
        names.push_back(prefix + QByteArray::number(i));
    return names;
}

} // namespace

// ---- ReadCode ----

struct CodeCase {
    std::string bits;
    // When this is false the test ignores value and consumed, so the zeros in the failing cases
    // carry no expectation.
    bool ok;
    uint32_t value;
    // Bits the code itself takes, without the padding after it.
    size_t consumed;
};

class ReadCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ReadCodeTest, Decodes)
{
    const QByteArray bytes = Bits(GetParam().bits);
    // The reader only points into bytes, so the array has to outlive it. The last member is the
    // starting bit position.
    BitReader reader{reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), 0};
    uint32_t value = 0;
    ASSERT_EQ(ReadCode(reader, value), GetParam().ok);
    if (GetParam().ok) {
        EXPECT_EQ(value, GetParam().value);
        EXPECT_EQ(reader.bitPos, GetParam().consumed);
    }
}

// A code is n ones, a zero, then n + 1 value bits, and its number is 2^(n+1) - 2 plus those bits.
// For "110111", n is 2, the base is 6 and the bits 111 add 7, giving 13 from 6 bits. Thirty-one
// leading ones are refused even when the value bits are all zero, and eight ones with nothing
// after them fail for want of the closing zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCodeTest,
    ::testing::Values(CodeCase{"00", true, 0, 2}, CodeCase{"01", true, 1, 2}, CodeCase{"1000", true, 2, 4},
                      CodeCase{"1001", true, 3, 4}, CodeCase{"110111", true, 13, 6},
                      CodeCase{"111111110" "000000000", true, 510, 18},
                      // 30 ones, a 0 and 31 ones: the largest number that fits.
                      CodeCase{std::string(30, '1') + "0" + std::string(31, '1'), true, 0xFFFFFFFDu, 62},
                      CodeCase{std::string(31, '1') + "0" + std::string(32, '0'), false, 0, 0},
                      CodeCase{"1111111111", false, 0, 0},   // 11 value bits wanted, 5 left
                      CodeCase{"11111111", false, 0, 0}));

TEST(BitCodeTest, WriterAndReaderAgree)
{
    // The values sit at the edges where the code grows: 0 and 1 take one value bit, 2 to 5 two, 6
    // to 13 three, and 14 starts the next length. 255, 256 and 257 are the last literal, the end
    // code and the shortest back reference; 510 is the first number with nine value bits.
    const uint32_t values[] = {0, 1, 2, 5, 6, 13, 14, 255, 256, 257, 510, 511, 70000, 0xFFFFFFFDu};
    BitWriter w;
    for (uint32_t v : values)
        w.Code(v);
    const QByteArray bytes = w.Bytes();
    BitReader reader{reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), 0};
    for (uint32_t v : values) {
        uint32_t got = 0;
        // Codes have no marks between them, so after one failed read the later ones would start at
        // the wrong bit; the test stops here instead.
        ASSERT_TRUE(ReadCode(reader, got));
        EXPECT_EQ(got, v);
    }
}

// ---- UnpackBlock ----

class UnpackTest : public ::testing::Test {
protected:
    // Unpacks into a buffer with guard bytes on both sides.
    bool Unpack(const QByteArray &packed, size_t size, const uint8_t *symbols)
    {
        // Eight guard bytes stand before and after the output. The output itself starts with the
        // same 0xEE, so a test can also see where unpacking stopped.
        m_buffer.assign(size + 16, 0xEE);
        m_ok = UnpackBlock(reinterpret_cast<const uint8_t *>(packed.constData()), size_t(packed.size()), symbols,
                           m_buffer.data() + 8, size);
        return m_ok;
    }
    // Skips the eight guard bytes in front.
    QByteArray Out(size_t size) const { return QByteArray(reinterpret_cast<const char *>(m_buffer.data()) + 8, int(size)); }
    // size must be the one given to the last Unpack call, since the position of the rear guard is
    // worked out from it.
    bool GuardsIntact(size_t size) const
    {
        for (size_t i = 0; i < 8; ++i)
            if (m_buffer[i] != 0xEE || m_buffer[8 + size + i] != 0xEE)
                return false;
        return true;
    }
    const uint8_t *Symbols() const { return reinterpret_cast<const uint8_t *>(m_symbols.constData()); }

    // The table turns code c into c ^ 0x5A, which is why the tests write a wanted character as 'x'
    // ^ 0x5A. Symbols() points into this array, so it has to stay unchanged while in use.
    QByteArray m_symbols = TestSymbols();
    std::vector<uint8_t> m_buffer;
    bool m_ok = false;
};

TEST_F(UnpackTest, LiteralsGoThroughTheSymbolTable)
{
    BitWriter w;
    // 0x10 ^ 0x5A is 0x4A and 0xFF ^ 0x5A is 0xA5. The two codes take 8 and 16 bits, so the three
    // packed bytes differ from the two unpacked ones and the block really is decoded.
    w.Code(0x10);
    w.Code(0xFF);
    ASSERT_TRUE(Unpack(w.Bytes(), 2, Symbols()));
    EXPECT_EQ(Out(2), QByteArray("\x4A\xA5", 2));
}

TEST_F(UnpackTest, DistanceOneRepeatsTheLastByte)
{
    BitWriter w;
    w.Code(uint32_t('A' ^ 0x5A));
    // Codes above 256 are back references with a distance of code - 256, so 257 means one byte
    // back. The source overlaps the bytes being written, so the copy has to go byte by byte, each
    // new 'A' feeding the next.
    w.Code(257);
    w.Code(1);   // 4 bytes; 5 in all, so the block is not taken as stored plainly
    ASSERT_TRUE(Unpack(w.Bytes(), 5, Symbols()));
    EXPECT_EQ(Out(5), QByteArray("AAAAA"));
}

TEST_F(UnpackTest, EqualSizesAreCopiedWithoutDecoding)
{
    // Read as codes, the 24 ones would ask for 25 value bits where only 7 are left.
    const QByteArray plain("\xFF\xFF\xFF\x00", 4);   // not a valid bit stream
    // Packed and unpacked size are both 4, which marks the block as stored plainly. The null table
    // shows that no symbol is looked up on this path.
    ASSERT_TRUE(Unpack(plain, 4, nullptr));
    EXPECT_EQ(Out(4), plain);
}

TEST_F(UnpackTest, EndCodeFailsAndKeepsWhatWasProduced)
{
    BitWriter w;
    w.Code(uint32_t('x' ^ 0x5A));
    // 256 ends the stream. Reaching it before the declared size is filled counts as failure, but
    // the bytes already written stay.
    w.Code(256);
    // This literal follows the end code and must not reach the output.
    w.Code(uint32_t('y' ^ 0x5A));
    EXPECT_FALSE(Unpack(w.Bytes(), 3, Symbols()));
    EXPECT_EQ(Out(3), QByteArray("x\xEE\xEE"));
}

TEST_F(UnpackTest, ReferenceBeforeTheStartStops)
{
    BitWriter w;
    w.Code(uint32_t('x' ^ 0x5A));
    w.Code(258);   // two back, only one produced
    w.Code(0);
    EXPECT_FALSE(Unpack(w.Bytes(), 5, Symbols()));
    // The reference is refused before anything is copied, so only the literal is there and the
    // other four bytes keep their fill.
    EXPECT_EQ(Out(5), QByteArray("x\xEE\xEE\xEE\xEE"));
    EXPECT_TRUE(GuardsIntact(5));
}

TEST_F(UnpackTest, LongCopyStopsAtTheUnpackedSize)
{
    BitWriter w;
    w.Code(uint32_t('z' ^ 0x5A));
    w.Code(257);
    // The length asks for far more than the nine bytes still free. The copy is cut to that space,
    // and because the output is then full the call succeeds.
    w.Code(1000000);
    ASSERT_TRUE(Unpack(w.Bytes(), 10, Symbols()));
    EXPECT_EQ(Out(10), QByteArray(10, 'z'));
    EXPECT_TRUE(GuardsIntact(10));
}

TEST_F(UnpackTest, PackedBytesRunningOutFail)
{
    BitWriter w;
    w.Code(0);
    w.Code(1);   // one byte: codes 0, 1 and the padding's two codes 0
    EXPECT_FALSE(Unpack(w.Bytes(), 5, Symbols()));
    // Codes 0 and 1 become 0x5A 'Z' and 0x5B '['. The padding decodes as two more zeros, so four
    // of the five bytes are written before the bits run out.
    EXPECT_EQ(Out(5), QByteArray("Z[ZZ\xEE"));
    EXPECT_TRUE(GuardsIntact(5));
}

TEST_F(UnpackTest, MissingOrSharedBuffersFail)
{
    uint8_t buf[8] = {};
    const uint8_t *sym = Symbols();
    EXPECT_FALSE(UnpackBlock(nullptr, 4, sym, buf, 8));
    EXPECT_FALSE(UnpackBlock(buf, 4, sym, nullptr, 8));
    // The sizes are equal, so this would be a plain copy, yet the same buffer for input and output
    // is still refused.
    EXPECT_FALSE(UnpackBlock(buf, 8, sym, buf, 8));
    // A null table is accepted only for equal sizes; here 4 bytes unpack to 2, so symbols would be
    // needed.
    EXPECT_FALSE(UnpackBlock(buf + 0, 4, nullptr, buf + 4, 2));
}

TEST_F(UnpackTest, PackerRoundTrip)
{
    // The fixed seed gives the same data on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int size : {1, 3, 40, 1000, 6400}) {
        QByteArray plain(size, 0);
        // About one byte in four is random and the others repeat the byte at half their index,
        // with 1 as the usual start.
        for (int i = 0; i < size; ++i)   // repetitive enough for back references
            plain[i] = char(rng() % 4 == 0 ? rng() : (i ? int(plain[i / 2]) : 1));
        const QByteArray packed = PackBlock(plain, m_symbols);
        // If the packed size happened to equal the plain size, UnpackBlock would copy the packed
        // bytes as they are and the comparison below would fail for the wrong reason.
        ASSERT_NE(packed.size(), size);
        ASSERT_TRUE(Unpack(packed, size_t(size), Symbols())) << size;
        EXPECT_EQ(Out(size_t(size)), plain) << size;
    }
}

// ---- data file ----

class GameTablesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without its
    // folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Creates the folder below the temporary one. The path ends in a slash because the tests
    // append file names directly to it.
    QString Folder(const QString &name)
    {
        QDir(m_dir.path()).mkpath(name);
        return m_dir.filePath(name) + QLatin1Char('/');
    }

    // Removes the folder and everything written into it when the test ends.
    QTemporaryDir m_dir;
    GameData data;   // what the tests load the tables into
};

TEST_F(GameTablesTest, PlainAndPackedBlocksGiveTheSameNames)
{
    const QByteArray korean = Hex("b0a1b3aab4d9b6f3b8b6b9d9");   // 가나다라마바, 12 bytes
    // fromHex skips characters that are not hex digits, so a slip in the text above would shorten
    // it unnoticed. The case needs exactly 12 bytes.
    ASSERT_EQ(korean.size(), 12);
    std::vector<QByteArray> chars = {"Liu", korean, "ABCDEFGHIJKL", ""};
    std::vector<QByteArray> items = {"Sword", "0123456789abcdef"};
    // Both storage forms must give the same result, and names is new in each pass so that nothing
    // carries over from the first.
    for (bool packed : {false, true}) {
        GameNames names;
        LoadDataBytes(MakeDataFile({CharRecords(chars), packed}, {ItemRecords(items), packed}), names, 949);
        SCOPED_TRACE(packed ? "packed" : "plain");
        EXPECT_EQ(names.charCount, 4);
        EXPECT_EQ(names.itemCount, 2);
        EXPECT_EQ(names.charNames[0], QStringLiteral("Liu"));
        // 12 bytes but only 6 characters: the limit counts decoded characters, so this name stays
        // whole while the 12 letters of the next one lose their last.
        EXPECT_EQ(names.charNames[1], QString::fromUtf8("가나다라마바"));
        // 12 one-byte characters do not fit the 12 characters with terminator.
        EXPECT_EQ(names.charNames[2], QStringLiteral("ABCDEFGHIJK"));
        EXPECT_EQ(names.charNames[3], QString());
        EXPECT_EQ(names.itemNames[0], QStringLiteral("Sword"));
        // An item name keeps 15 characters and a terminator, so the sixteenth is dropped.
        EXPECT_EQ(names.itemNames[1], QStringLiteral("0123456789abcde"));
    }
}

TEST_F(GameTablesTest, CountsAreCappedAndRoundedDown)
{
    GameNames names;
    const QByteArray chars = CharRecords(Numbered("c", 1250));
    // An item record has 25 bytes, so 1000 bytes make 40 records. None has a terminator, so each
    // name is cut at 15 characters.
    const QByteArray items = QByteArray(1000, 'i');
    LoadDataBytes(MakeDataFile({chars, true}, {items, false}), names, 949);
    EXPECT_EQ(names.charCount, 1024);
    EXPECT_EQ(names.charNames[1023], QStringLiteral("c1023"));
    EXPECT_EQ(names.itemCount, 40);
    EXPECT_EQ(names.itemNames[39], QString(15, QLatin1Char('i')));

    // 32 + 31 bytes hold one whole character record of 32, and 24 bytes hold no item record of 25.
    // Loading into the same names shows that the earlier counts are replaced, even by zero.
    LoadDataBytes(MakeDataFile({CharRecords({"a"}) + QByteArray(31, 'x'), false}, {QByteArray(24, 'y'), false}), names, 949);
    EXPECT_EQ(names.charCount, 1);
    EXPECT_EQ(names.itemCount, 0);
}

TEST_F(GameTablesTest, TraditionalEditionNames)
{
    GameNames names;
    // The second bytes 43, 73 and 4d of the item name are ASCII letters on their own, so the text
    // must be decoded in pairs.
    LoadDataBytes(MakeDataFile({CharRecords({Hex("c3f6a6d0")}), true},
                               {ItemRecords({Hex("ab43c073a44d")}), false}),
                  names, 950);
    EXPECT_EQ(names.charNames[0], QString::fromUtf8("關羽"));
    EXPECT_EQ(names.itemNames[0], QString::fromUtf8("青龍刀"));
}

TEST_F(GameTablesTest, DamagedDataFiles)
{
    const QByteArray good = MakeDataFile({CharRecords({"a", "b", "c"}), true}, {ItemRecords({"i"}), true});
    {
        SCOPED_TRACE("header cut short: nothing read");
        GameNames names;
        // The header ends at 296, after two 12-byte block entries at 272 and 284. One byte less
        // and the whole file is ignored, leaving the counts a new GameNames starts with.
        LoadDataBytes(good.left(295), names, 949);
        EXPECT_EQ(names.charCount, 512);
        EXPECT_EQ(names.itemCount, 104);
    }
    {
        SCOPED_TRACE("blocks cut off: sizes as declared, names as far as present");
        GameNames names;
        QByteArray cut = MakeDataFile({CharRecords({"a", "b", "c"}), false}, {ItemRecords({"i"}), false});
        // Leaves the first 32-byte record and eight bytes of the second, enough for the name "b".
        // The third record and the item block are gone, but the counts still follow the declared
        // sizes.
        cut.truncate(296 + 40);
        LoadDataBytes(cut, names, 949);
        EXPECT_EQ(names.charCount, 3);
        EXPECT_EQ(names.charNames[1], QStringLiteral("b"));
        EXPECT_EQ(names.charNames[2], QString());
        EXPECT_EQ(names.itemCount, 1);
        EXPECT_EQ(names.itemNames[0], QString());
    }
    {
        SCOPED_TRACE("end code in the middle of a block: the records before it stay");
        QByteArray symbols = TestSymbols();
        BitWriter w;
        const QByteArray first = CharRecords({"ab"});
        for (char c : first)
            w.Code(uint32_t(uint8_t(c) ^ 0x5A));
        // The codes so far give one 32-byte record, while the block declares 0x40 bytes, two
        // records. The end code thus falls exactly between them.
        w.Code(256);
        QByteArray file = MakeDataFile({CharRecords({"ab", "cd"}), true}, {ItemRecords({"i"}), false});
        const QByteArray packed = w.Bytes();
        const QByteArray items = ItemRecords({"i"});
        file.truncate(296);
        // An entry is packed size, unpacked size and file offset, each four bytes with the high
        // byte first. 0x128 is 296, directly after the header; the packed size is filled in below.
        file.replace(272, 12, QByteArray::fromHex("00000000" "00000040" "00000128"));
        // One byte is enough for the size: 32 literals and the end code take at most 16 bits each,
        // so at most 66 bytes.
        file[272 + 3] = char(packed.size());
        // Both sizes are 0x19, one 25-byte item record, which marks the block as stored plainly.
        file.replace(284, 12, QByteArray::fromHex("00000019" "00000019" "00000000"));
        // The items follow the packed characters. The offset is above 255, so its two low bytes
        // are both written.
        const int itemAt = 296 + packed.size();
        file[284 + 10] = char(itemAt >> 8);
        file[284 + 11] = char(itemAt);
        file += packed + items;
        GameNames names;
        LoadDataBytes(file, names, 949);
        EXPECT_EQ(names.charCount, 2);
        EXPECT_EQ(names.charNames[0], QStringLiteral("ab"));
        EXPECT_EQ(names.charNames[1], QString());
        EXPECT_EQ(names.itemNames[0], QStringLiteral("i"));
    }
    {
        SCOPED_TRACE("huge declared sizes and offsets");
        QByteArray file = good;
        // In 32 bits the offset plus the packed size would wrap round to 0x7FFFFFEF. The count is
        // still capped at 1024, the names stay empty, and the intact item block is read as usual.
        file.replace(272, 12, QByteArray::fromHex("7FFFFFFF" "FFFFFFFF" "FFFFFFF0"));
        GameNames names;
        LoadDataBytes(file, names, 949);
        EXPECT_EQ(names.charCount, 1024);
        EXPECT_EQ(names.charNames[0], QString());
        EXPECT_EQ(names.itemNames[0], QStringLiteral("i"));
    }
}

// ---- executable ----

class ExecutableTest : public GameTablesTest {
protected:
    // Troop table at the section start, texts after it.
    QString WriteExe(const QString &folder, const std::vector<QByteArray> &texts,
                     const QString &name = QStringLiteral("ekd5.exe"))
    {
        // Starts from an empty image, so a second call does not add to the first. The call also
        // sets TroopNameAddr, so a test that wants another address must change it afterwards.
        m_image = PeImage();
        PutStringTable(m_image, texts);
        data.config.TroopNameAddr = m_image.Address(0);
        const QString path = folder + name;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(WriteFile(path, MakePeImage(m_image)));
        return path;
    }
    // Kept after WriteExe so that tests can work out addresses and file offsets, or build the same
    // file again with changes.
    PeImage m_image;
};

TEST_F(ExecutableTest, SectionsAndAddresses)
{
    PeImage img;
    img.data = QByteArray(0x100, 'd');
    ExecutableFile exe(0);
    ASSERT_TRUE(exe.OpenImageBytes(MakePeImage(img)));
    ASSERT_EQ(exe.Sections().size(), 1u);
    const uint32_t first = img.Address(0);
    EXPECT_EQ(exe.LowestAddress(), first);
    // The end address is the first one past the section: first + 0xFF is inside and first + 0x100
    // is not.
    EXPECT_EQ(exe.EndAddress(), first + 0x100);
    EXPECT_TRUE(exe.IsInSection(first));
    EXPECT_TRUE(exe.IsInSection(first + 0xFF));
    EXPECT_FALSE(exe.IsInSection(first + 0x100));
    EXPECT_FALSE(exe.IsInSection(first - 1));
    uint32_t a = first + 0x10;
    // The address is replaced in place by its file offset. One that lies in no section is left as
    // it was, so the result alone does not tell whether it was found.
    exe.VaToOffset(a);
    EXPECT_EQ(a, img.rawOffset + 0x10);
    uint32_t outside = 0x1234;
    exe.VaToOffset(outside);
    EXPECT_EQ(outside, 0x1234u);
}

TEST_F(ExecutableTest, BrokenHeadersGiveNoSections)
{
    PeImage img;
    img.data = QByteArray(0x40, 'd');
    const QByteArray good = MakePeImage(img);
    std::vector<QByteArray> broken;
    // The broken copies each fail at a different step: the "MZ" mark, the PE signature, the offset
    // to it, the length of the optional header, and an empty file.
    broken.push_back(QByteArray("ZM") + good.mid(2));
    QByteArray badPe = good;
    badPe[0x80 + 2] = 'x';
    broken.push_back(badPe);
    QByteArray farPe = good;
    // Bytes 60 to 63 hold the offset of the PE header, low byte first. 0x7FFFFFF0 is so large that
    // adding the header size would overflow a signed 32-bit number.
    farPe.replace(60, 4, QByteArray("\xF0\xFF\xFF\x7F", 4));
    broken.push_back(farPe);
    broken.push_back(good.left(0x80 + 4 + 20 + 100));   // optional header cut
    broken.push_back(QByteArray());
    for (const QByteArray &bytes : broken) {
        ExecutableFile exe(0);
        // Opening succeeds even for bytes that are no executable; an empty section list is what
        // shows it.
        EXPECT_TRUE(exe.OpenImageBytes(bytes));
        EXPECT_TRUE(exe.Sections().empty());
        EXPECT_FALSE(exe.IsInSection(img.Address(0)));
    }
    // A section count beyond the file: the headers that are there count.
    QByteArray many = good;
    // The section count is the two bytes after the signature and the machine field, here set to
    // 65535.
    many[0x80 + 4 + 2] = char(0xFF);
    many[0x80 + 4 + 3] = char(0xFF);
    ExecutableFile exe(0);
    ASSERT_TRUE(exe.OpenImageBytes(many));
    // The section headers start after the 4-byte signature, the 20-byte file header and the
    // 224-byte optional header. The expected count is the number of whole 40-byte headers that fit
    // in the rest of the file.
    EXPECT_EQ(exe.Sections().size(), size_t(many.size() - (0x80 + 4 + 20 + 224)) / 40);
}

TEST_F(ExecutableTest, ReadStringLimits)
{
    PeImage img;
    img.data = QByteArray("short") + '\0' + QByteArray(2000, 'L') + '\0';
    ExecutableFile exe(0);
    ASSERT_TRUE(exe.OpenImageBytes(MakePeImage(img)));
    QString text;
    // The result counts the terminator too: five letters and a zero byte make 6, which is also
    // where the next text starts.
    EXPECT_EQ(exe.ReadString(img.Address(0), text), 6);
    EXPECT_EQ(text, QStringLiteral("short"));
    // No terminator within 1024 bytes: the last byte becomes one.
    EXPECT_EQ(exe.ReadString(img.Address(6), text), 1024);
    EXPECT_EQ(text, QString(1023, QLatin1Char('L')));
    // A text that runs into the end of the file is no text.
    PeImage cut;
    cut.data = QByteArray(20, 'c');
    ExecutableFile exe2(0);
    ASSERT_TRUE(exe2.OpenImageBytes(MakePeImage(cut)));
    EXPECT_EQ(exe2.ReadString(cut.Address(0), text), 0);
    EXPECT_EQ(exe2.ReadString(0xFFFFFFF0u, text), 0);
}

TEST_F(ExecutableTest, StringTableWithoutFileOrOutput)
{
    ExecutableFile exe(0);
    StringTableEntry out[2];
    // With no image open the table gives 0, and so does an open image with a null output array
    // below.
    EXPECT_EQ(exe.ReadStringTable(0, out, 2), 0);
    ASSERT_TRUE(exe.OpenImageBytes(MakePeImage(PeImage())));
    EXPECT_EQ(exe.ReadStringTable(0, nullptr, 2), 0);
}

TEST_F(ExecutableTest, TroopNamesFromTheGameFolder)
{
    const QString game = Folder(QStringLiteral("game"));
    std::vector<QByteArray> texts = Numbered("T", 53);
    texts[1] = Hex("b1e2bab4");   // 기병
    // Longer than the 20 characters a troop name keeps.
    texts[2] = QByteArray(25, 'x');
    texts[3] = QByteArray();   // null pointer
    // Written in mixed case, as the data file below is in capitals, so loading also has to find
    // both names whatever their case.
    WriteExe(game, texts, QStringLiteral("Ekd5.EXE"));
    ASSERT_TRUE(WriteFile(game + QStringLiteral("DATA.E5"),
                          MakeDataFile({CharRecords({"c0", "c1"}), true}, {ItemRecords({"i0"}), true})));
    // Entry 60 lies past the troops in use, and loading must leave it alone.
    data.names.troopNames[60] = QStringLiteral("beyond");
    LoadGameTables(data, game, QString());
    const GameNames &n = data.names;
    EXPECT_EQ(n.charCount, 2);
    EXPECT_EQ(n.charNames[1], QStringLiteral("c1"));
    EXPECT_EQ(n.itemNames[0], QStringLiteral("i0"));
    EXPECT_EQ(n.troopNames[0], QStringLiteral("T0"));
    EXPECT_EQ(n.troopNames[1], QString::fromUtf8("기병"));
    EXPECT_EQ(n.troopNames[2], QString(20, QLatin1Char('x')));
    EXPECT_EQ(n.troopNames[3], QString());
    EXPECT_EQ(n.troopNames[52], QStringLiteral("T52"));
    EXPECT_EQ(n.troopNames[60], QStringLiteral("beyond"));
}

TEST_F(ExecutableTest, TraditionalEditionTroopNames)
{
    const QString game = Folder(QStringLiteral("game"));
    std::vector<QByteArray> texts = Numbered("T", 53);
    texts[0] = Hex("c34da74c");   // 騎兵
    WriteExe(game, texts);
    data.config.CharSet = 1;
    LoadGameTables(data, game, QString());
    EXPECT_EQ(data.names.troopNames[0], QString::fromUtf8("騎兵"));
}

TEST_F(ExecutableTest, AddressOutsideTheImageClearsTheTroopsInUse)
{
    const QString game = Folder(QStringLiteral("game"));
    WriteExe(game, Numbered("T", 60));
    // Must come after WriteExe, which sets the real address. The executable is valid, so only the
    // address makes the names empty.
    data.config.TroopNameAddr = 0;
    data.config.TroopNum = 55;
    LoadGameTables(data, game, QString());
    for (int i = 0; i < 55; ++i)
        EXPECT_EQ(data.names.troopNames[size_t(i)], QString()) << i;
    EXPECT_EQ(data.names.troopNames[55], QString());   // was empty before
}

TEST_F(ExecutableTest, InvalidExecutableClearsAndMissingOneKeepsBuiltIns)
{
    const QString game = Folder(QStringLiteral("game"));
    // No executable is in the folder yet, so the built-in names stay. The second load uses the
    // same data, which shows that a file that is there but unusable clears them.
    LoadGameTables(data, game, QString());
    EXPECT_EQ(data.names.troopNames[0], BuiltInTroopName(0));
    EXPECT_EQ(data.names.troopNames[52], BuiltInTroopName(52));
    ASSERT_TRUE(WriteFile(game + QStringLiteral("ekd5.exe"), QByteArray(512, 'x')));
    LoadGameTables(data, game, QString());
    EXPECT_EQ(data.names.troopNames[0], QString());
    EXPECT_EQ(data.names.troopNames[52], QString());
}

TEST_F(ExecutableTest, PointersOutsideTheImageAndPastTheFileAreEmpty)
{
    const QString game = Folder(QStringLiteral("game"));
    std::vector<QByteArray> texts = Numbered("T", 53);
    // Called for the image and table address it leaves behind; the file itself is overwritten
    // below.
    WriteExe(game, texts);
    // Point entry 5 outside the image; ask for more troops than the table holds.
    QByteArray bytes = MakePeImage(m_image);
    // Each pointer takes four bytes, so entry 5 starts 20 bytes into the table. Its neighbours
    // must still be read.
    bytes.replace(int(m_image.rawOffset) + 5 * 4, 4, U32(0x10));
    const int tableEnd = int(m_image.rawOffset) + 53 * 4;
    // The file ends right behind the 53 pointers: they can be read, but the texts they point to
    // are gone.
    ASSERT_TRUE(WriteFile(game + QStringLiteral("ekd5.exe"), bytes.left(tableEnd)));
    data.config.TroopNum = 256;
    LoadGameTables(data, game, QString());
    // The texts were cut away with the file's tail: every entry is empty.
    for (int i : {0, 5, 52, 53, 255})
        EXPECT_EQ(data.names.troopNames[size_t(i)], QString()) << i;

    ASSERT_TRUE(WriteFile(game + QStringLiteral("ekd5.exe"), bytes));
    // Starts again with fresh names so that nothing left by the cut file affects the second half.
    data.names = GameNames();
    LoadGameTables(data, game, QString());
    EXPECT_EQ(data.names.troopNames[4], QStringLiteral("T4"));
    EXPECT_EQ(data.names.troopNames[5], QString());
    EXPECT_EQ(data.names.troopNames[52], QStringLiteral("T52"));
    EXPECT_EQ(data.names.troopNames[53], QString());   // texts, not pointers, lie beyond
}

TEST_F(ExecutableTest, ExhaustedPoolLeavesTheRestEmpty)
{
    const QString game = Folder(QStringLiteral("game"));
    // 20 characters each: 21 pool characters, so 195 fit in 4096.
    std::vector<QByteArray> texts;
    // Zeros on the left bring every number to 20 characters, the longest a troop name can be, so
    // each entry takes the same share of the pool.
    for (int i = 0; i < 256; ++i)
        texts.push_back(QByteArray::number(i).rightJustified(20, '0'));
    WriteExe(game, texts);
    data.config.TroopNum = 256;
    LoadGameTables(data, game, QString());
    EXPECT_EQ(data.names.troopNames[0], QByteArray::number(0).rightJustified(20, '0'));
    EXPECT_EQ(data.names.troopNames[194], QByteArray::number(194).rightJustified(20, '0'));
    for (int i : {195, 196, 255})
        EXPECT_EQ(data.names.troopNames[size_t(i)], QString()) << i;

    ExecutableFile exe(0);
    ASSERT_TRUE(exe.OpenImage(game + QStringLiteral("ekd5.exe")));
    StringTableEntry out[256];
    // 195 entries use 4095 of the 4096 places and the next one does not fit. The call then returns
    // 0 and reports an empty pool, although the first 195 entries keep their texts.
    EXPECT_EQ(exe.ReadStringTable(m_image.Address(0), out, 256), 0);
    EXPECT_EQ(exe.PoolUsed(), 0);
    EXPECT_FALSE(out[194].text.isNull());
    EXPECT_TRUE(out[195].text.isNull());
    EXPECT_TRUE(out[196].text.isNull());
    // The result is the number of pool characters used: 100 names of 21 with their terminators.
    // The failed call before it takes nothing away from this one.
    EXPECT_EQ(exe.ReadStringTable(m_image.Address(0), out, 100), 2100);
}

TEST_F(ExecutableTest, ReadOnlyExecutableStillGivesNames)
{
    const QString game = Folder(QStringLiteral("game"));
    const QString exe = WriteExe(game, Numbered("R", 53));
    // Leaves only read permission, so the executable has to be opened without write access.
    ASSERT_TRUE(QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray before = [&] { QFile f(exe); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    LoadGameTables(data, game, QString());
    EXPECT_EQ(data.names.troopNames[7], QStringLiteral("R7"));
    ExecutableFile op(0);
    ASSERT_TRUE(op.OpenImage(exe));
    // OpenImage still succeeds on such a file, so a caller learns only from the 0 returned here
    // that nothing was written.
    EXPECT_EQ(op.WriteAt(0, "XX", 2), 0);   // opened for reading only
    op.Close();
    QFile f(exe);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// ---- folders ----

TEST_F(ExecutableTest, DataFileFallsBackToTheOwnFolder)
{
    const QString game = Folder(QStringLiteral("game"));
    const QString own = Folder(QStringLiteral("own"));
    WriteExe(game, Numbered("G", 53));
    ASSERT_TRUE(WriteFile(own + QStringLiteral("data.e5"),
                          MakeDataFile({CharRecords({"own"}), false}, {ItemRecords({"o"}), false})));
    // The two files are looked for separately: the executable comes from the game folder while the
    // data file, missing there, comes from the own folder.
    LoadGameTables(data, game, own);
    EXPECT_EQ(data.names.charNames[0], QStringLiteral("own"));
    EXPECT_EQ(data.names.troopNames[0], QStringLiteral("G0"));
}

TEST_F(ExecutableTest, WithoutGameFolderTroopNamesStayBuiltIn)
{
    const QString own = Folder(QStringLiteral("own"));
    WriteExe(own, Numbered("O", 53));
    ASSERT_TRUE(WriteFile(own + QStringLiteral("data.e5"),
                          MakeDataFile({CharRecords({"own"}), false}, {ItemRecords({"o"}), false})));
    // The own folder stands in for the data file only. The executable in it is not read, or entry
    // 0 would be "O0".
    LoadGameTables(data, QString(), own);
    EXPECT_EQ(data.names.charNames[0], QStringLiteral("own"));
    EXPECT_EQ(data.names.troopNames[0], BuiltInTroopName(0));
}

TEST_F(ExecutableTest, NoDataFileAnywhereKeepsTheBuiltInCounts)
{
    // Both folders exist but are empty.
    LoadGameTables(data, Folder(QStringLiteral("game")), Folder(QStringLiteral("own")));
    EXPECT_EQ(data.names.charCount, 512);
    EXPECT_EQ(data.names.itemCount, 104);
    EXPECT_EQ(data.names.charNames[0], QString());
}

TEST_F(ExecutableTest, BackslashFolderAndLoadConfig)
{
    const QString game = Folder(QStringLiteral("game"));
    WriteExe(game, Numbered("B", 53));
    ASSERT_TRUE(WriteFile(game + QStringLiteral("Data.E5"),
                          MakeDataFile({CharRecords({"b"}), true}, {ItemRecords({"b"}), true})));
    // The folder as a Windows user would write it: backslash at the end.
    QString windowsStyle = game;
    // Takes off the slash that Folder() added, so the path ends in a single backslash.
    windowsStyle.chop(1);
    windowsStyle += QLatin1Char('\\');
    const QString ini = m_dir.filePath(QStringLiteral("Quillmark.ini"));
    // The address WriteExe stored in data has to go into the file, because data is replaced as a
    // whole by the load below.
    ASSERT_TRUE(WriteFile(ini, "[Config]\r\nTolmiraPath=" + windowsStyle.toUtf8() +
                                   "\r\nTroopNameAddr=" + QByteArray::number(data.config.TroopNameAddr) + "\r\n"));
    data = LoadGameData(ini);
    // The setting keeps the backslash as written, yet the files below are found through it.
    EXPECT_EQ(data.config.TolmiraPath, windowsStyle);
    EXPECT_EQ(data.names.charCount, 1);
    EXPECT_EQ(data.names.charNames[0], QStringLiteral("b"));
    EXPECT_EQ(data.names.troopNames[9], QStringLiteral("B9"));
}

TEST_F(ExecutableTest, FindGameFileIgnoresCase)
{
    const QString game = Folder(QStringLiteral("game"));
    ASSERT_TRUE(WriteFile(game + QStringLiteral("DATA.E5"), "x"));
    EXPECT_EQ(FindGameFile(game, QStringLiteral("data.e5")), game + QStringLiteral("DATA.E5"));
    // For a missing file the result is the folder plus the name asked for, so a path returned here
    // does not mean the file exists.
    EXPECT_EQ(FindGameFile(game, QStringLiteral("ekd5.exe")), game + QStringLiteral("ekd5.exe"));
}

// ---- texts in the game's code pages ----

// Every text read from the configuration file (when it is not UTF-8), the data
// file and the executable is decoded with the Windows tables: 0x5C stays a
// backslash and the extended syllables of 949 (0x8C63 "똠") decode. Game text
// that does not decode is no text.
enum class TextSource { Ini, DataFile, Executable };

struct DecodeCase {
    const char *name;
    TextSource source;
    uint32_t charSet;   // the edition: 0 code page 949, 1 code page 950
    QByteArray bytes;
    // Empty means the bytes do not decode; from the executable such a text must also be null.
    QString expected;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of DecodeCase. A failing
// case then shows its name and bytes in hex.
void PrintTo(const DecodeCase &c, std::ostream *os)
{
    *os << c.name << " " << c.bytes.toHex().constData();
}

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, Text)
{
    const DecodeCase &c = GetParam();
    const int codePage = c.charSet == 1 ? 950 : 949;
    switch (c.source) {
    case TextSource::Ini: {
        EditorConfig cfg;
        // No edition is passed: the configuration file is read without one, so charSet has no
        // effect on these cases.
        ReadConfigBytes("[Config]\r\nTolmiraPath=" + c.bytes + "\r\n", cfg);
        EXPECT_EQ(cfg.TolmiraPath, c.expected);
        break;
    }
    case TextSource::DataFile: {
        GameNames names;
        // One text goes through both name tables, the characters packed and the items plain.
        LoadDataBytes(MakeDataFile({CharRecords({c.bytes}), true}, {ItemRecords({c.bytes}), false}), names, codePage);
        EXPECT_EQ(names.charNames[0], c.expected);
        EXPECT_EQ(names.itemNames[0], c.expected);
        break;
    }
    case TextSource::Executable: {
        PeImage image;
        PutStringTable(image, {c.bytes});
        // The executable reader takes the edition number itself, where LoadDataBytes takes the
        // code page.
        ExecutableFile exe(int32_t(c.charSet));
        ASSERT_TRUE(exe.OpenImageBytes(MakePeImage(image)));
        StringTableEntry entry[1];
        exe.ReadStringTable(image.Address(0), entry, 1);
        EXPECT_EQ(entry[0].text.toString(), c.expected);
        EXPECT_EQ(entry[0].text.isNull(), c.expected.isEmpty());
        break;
    }
    }
}

// The undecodable cases start with 41, a plain 'A', and still expect an empty text: one bad or
// half character drops the whole text, not just the part after it. The folder without a closing
// backslash is given one when read.
const DecodeCase kDecodeCases[] = {
    // An INI written by the Windows version: "C:\게임\" and "D:\게임", "똠병\".
    {"IniBackslashFolder", TextSource::Ini, 0, Hex("433a5c" "b0d4c0d3" "5c"), QString::fromUtf8("C:\\게임\\")},
    {"IniFolderGetsABackslash", TextSource::Ini, 0, Hex("443a5c" "b0d4c0d3"), QString::fromUtf8("D:\\게임\\")},
    {"IniExtendedSyllables", TextSource::Ini, 0, Hex("8c63" "bab4" "5c"), QString::fromUtf8("똠병\\")},
    {"DataExtendedSyllables", TextSource::DataFile, 0, Hex("8c63bab4"), QString::fromUtf8("똠병")},
    {"DataBackslash", TextSource::DataFile, 0, Hex("615c62"), QStringLiteral("a\\b")},
    {"DataUndecodable949", TextSource::DataFile, 0, Hex("41c941"), QString()},
    {"DataHalfACharacter949", TextSource::DataFile, 0, Hex("41b0"), QString()},
    {"DataTraditional", TextSource::DataFile, 1, Hex("a3e1" "c3f6a6d0"), QString::fromUtf8("€關羽")},
    {"DataUndecodable950", TextSource::DataFile, 1, Hex("41c6ff"), QString()},
    {"ExeExtendedSyllables", TextSource::Executable, 0, Hex("8c63bab4"), QString::fromUtf8("똠병")},
    {"ExeBackslash", TextSource::Executable, 0, Hex("615c62"), QStringLiteral("a\\b")},
    {"ExeUndecodable949", TextSource::Executable, 0, Hex("418120"), QString()},
    {"ExeEuroSign950", TextSource::Executable, 1, Hex("a3e1"), QString::fromUtf8("€")},
    {"ExeUndecodable950", TextSource::Executable, 1, Hex("418120"), QString()},
    {"ExeHalfACharacter950", TextSource::Executable, 1, Hex("41a3"), QString()},
};

// Names each case after its name field. gtest requires these to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeTest, ::testing::ValuesIn(kDecodeCases),
                         [](const auto &info) { return std::string(info.param.name); });
