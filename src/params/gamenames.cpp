/*
 * Fills a GameNames from the installed game. LoadGameTables looks for the data file, game folder
 * first, and LoadDataFrom reads its header and hands the two name blocks to ReadNameTable, which
 * unpacks them through DecodeBlock and ReadCode and decodes the names in the given code page.
 * Troop names come from the executable instead. Loading overwrites just the slots it covers, so a
 * clean reload has to start from a newly constructed GameNames.
 */
#include "gamenames.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <vector>

#include "gamedata.h"
#include "executableimage.h"
#include "gametext.h"

namespace {

const char16_t *const kBuiltInTroops[GameNames::BUILTIN_TROOP_COUNT] = {
    u"群雄", u"英雄", u"霸王", u"轻步兵", u"重步兵", u"近卫兵", u"弓兵", u"弩兵", u"连弩兵",
    u"轻骑兵", u"重骑兵", u"亲卫队", u"弓骑兵", u"弩骑兵", u"连弩骑兵", u"轻炮车", u"重炮车",
    u"霹雳车", u"武术家", u"拳士", u"拳圣", u"贼兵", u"义贼", u"豪杰", u"策士", u"参谋",
    u"军师", u"风水士", u"方术士", u"仙术士", u"道士", u"幻术士", u"妖术士", u"骑马策士",
    u"骑马参谋", u"骑马军师", u"舞娘", u"舞姬", u"巫女", u"西凉骑兵", u"黄巾军", u"海盗",
    u"驯熊师", u"驯虎师", u"都督", u"咒术士", u"仙人", u"辎重队", u"粮草队", u"木人",
    u"土偶", u"皇帝", u"百姓",
};

// The header holds 256 symbol bytes at 16 to 271, then two 12-byte entries at 272 and 284, and
// ends at 296. ReadNameTable takes an entry as three big-endian numbers: packed size, unpacked
// size and file offset.
constexpr int SYMBOLS_AT = 16;
constexpr int SYMBOL_COUNT = 256;
constexpr int CHAR_ENTRY_AT = 272;
constexpr int ITEM_ENTRY_AT = 284;
constexpr int HEADER_SIZE = 296;
static_assert(SYMBOLS_AT + SYMBOL_COUNT == CHAR_ENTRY_AT, "the symbol table ends where the entries begin");

uint32_t Be32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return uint32_t(u[0]) << 24 | uint32_t(u[1]) << 16 | uint32_t(u[2]) << 8 | uint32_t(u[3]);
}

// Steps 2 to 4 of unpacking: the bit-coded LZ77 stream, producing outSize bytes.
bool DecodeBlock(const uint8_t *packed, size_t packedSize, const uint8_t *symbols, uint8_t *out,
                 size_t outSize)
{
    // A code below 256 is a literal looked up in symbols. A code above 256 copies from c - 256
    // bytes back, and a second code plus 3 gives the length: 259 followed by 0 copies 3 bytes from
    // 3 back.
    BitReader bits{packed, packedSize, 0};
    size_t produced = 0;
    while (produced < outSize) {
        uint32_t c;
        if (!ReadCode(bits, c) || c == 256)
            return false;
        if (c < 256) {
            out[produced++] = symbols[c];
            continue;
        }
        const size_t distance = c - 256;
        // The length is summed in 64 bits because the largest m, 2^32 - 3, plus 3 would wrap to 0
        // in 32. A copy running past outSize is cut short, so a caller can ask for just the start
        // of a block.
        uint32_t m;
        if (!ReadCode(bits, m) || distance > produced)
            return false;
        // Byte by byte: a source that overlaps the output repeats it.
        const size_t length = std::min<uint64_t>(uint64_t(m) + 3, outSize - produced);
        for (size_t k = 0; k < length; ++k, ++produced)
            out[produced] = out[produced - distance];
    }
    return true;
}

struct TableLayout {
    int entryAt;
    int recordSize;
    int maxCount;
    int nameBytes;
    int nameMax;
};

const TableLayout kCharTable{CHAR_ENTRY_AT, 32, GameNames::CHAR_SLOTS, 12, GameNames::CHAR_NAME_MAX};
const TableLayout kItemTable{ITEM_ENTRY_AT, 25, GameNames::ITEM_SLOTS, 16, GameNames::ITEM_NAME_MAX};

template <size_t N>
void ReadNameTable(QIODevice &dev, const QByteArray &header, const TableLayout &layout,
                   std::array<QString, N> &table, int &count, int codePage)
{
    const char *entry = header.constData() + layout.entryAt;
    const uint32_t packedSize = Be32(entry);
    const uint32_t unpackedSize = Be32(entry + 4);
    const uint32_t offset = Be32(entry + 8);
    // A partial last record is dropped and the count is capped to the table: 40000 bytes of
    // 32-byte records make 1250, kept as 1024.
    count = int(std::min<uint32_t>(unpackedSize / uint32_t(layout.recordSize), uint32_t(layout.maxCount)));
    // Only the records kept are unpacked; the rest of the block is never used.
    const size_t needed = size_t(count) * size_t(layout.recordSize);
    // Zero-filled, so records that a short read or a broken block does not reach come out as empty
    // names, while those unpacked before the break are kept.
    std::vector<uint8_t> records(needed, 0);
    const int64_t available = std::max<int64_t>(dev.size() - int64_t(offset), 0);
    if (needed > 0 && int64_t(offset) < dev.size() && dev.seek(offset)) {
        if (packedSize == unpackedSize) {
            dev.read(reinterpret_cast<char *>(records.data()), int64_t(needed));
        } else {
            const QByteArray packed = dev.read(std::min<int64_t>(packedSize, available));
            DecodeBlock(reinterpret_cast<const uint8_t *>(packed.constData()), size_t(packed.size()),
                        reinterpret_cast<const uint8_t *>(header.constData() + SYMBOLS_AT),
                        records.data(), needed);
        }
    }
    for (int i = 0; i < count; ++i) {
        const char *name = reinterpret_cast<const char *>(records.data()) + size_t(i) * size_t(layout.recordSize);
        // A name that fills its whole field has no terminator; its length is then nameBytes.
        const void *zero = std::memchr(name, 0, size_t(layout.nameBytes));
        const int length = zero ? int(static_cast<const char *>(zero) - name) : layout.nameBytes;
        // A name that does not decode is no name.
        QString text;
        DecodeCodePageStrict(codePage, QByteArray(name, length), text);
        table[size_t(i)] = text.left(layout.nameMax);
    }
}

void LoadDataFrom(QIODevice &dev, GameNames &names, int codePage)
{
    if (!dev.seek(0))
        return;
    const QByteArray header = dev.read(HEADER_SIZE);
    // Too short to hold the two block entries: nothing to read.
    if (header.size() < HEADER_SIZE)
        return;
    ReadNameTable(dev, header, kCharTable, names.charNames, names.charCount, codePage);
    ReadNameTable(dev, header, kItemTable, names.itemNames, names.itemCount, codePage);
    // The test stops at count because slots past it are not written by this load and may still
    // hold older names.
    const auto anyName = [](const auto &table, int count) {
        return std::any_of(table.begin(), table.begin() + count, [](const QString &n) { return !n.isEmpty(); });
    };
    names.charsRead = anyName(names.charNames, names.charCount);
    names.itemsRead = anyName(names.itemNames, names.itemCount);
}

// The executable's path when it was opened, else empty.
QString LoadTroopNames(const QString &gamePath, const EditorConfig &cfg, GameNames &names)
{
    ExecutableFile exe(int32_t(cfg.CharSet));
    const QString path = FindGameFile(gamePath, QStringLiteral("ekd5.exe"));
    if (!exe.OpenImage(path))
        return QString();
    const int troopNum = int(std::min<uint32_t>(cfg.TroopNum, GameNames::TROOP_SLOTS));
    // When the name address lies in no section, the covered slots are emptied, built-in names
    // included, and troopsRead is left as it was. The path is still returned, since the file did
    // open.
    if (!exe.IsInSection(cfg.TroopNameAddr)) {
        for (int i = 0; i < troopNum; ++i)
            names.troopNames[size_t(i)].clear();
        return path;
    }
    StringTableEntry entries[GameNames::TROOP_SLOTS];
    exe.ReadStringTable(cfg.TroopNameAddr, entries, troopNum);
    for (int i = 0; i < troopNum; ++i)
        names.troopNames[size_t(i)] = entries[i].text.left(GameNames::TROOP_NAME_MAX).toString();
    names.troopsRead = troopNum > 0;
    return path;
}

} // namespace

GameNames::GameNames()
{
    for (int i = 0; i < BUILTIN_TROOP_COUNT; ++i)
        troopNames[i] = QString::fromUtf16(kBuiltInTroops[i]);
}

QString BuiltInTroopName(int i)
{
    if (i < 0 || i >= GameNames::BUILTIN_TROOP_COUNT)
        return QString();
    return QString::fromUtf16(kBuiltInTroops[i]);
}

// The ones and the closing 0 are counted into n, so n is at least 1. Bits 10 11 give n = 2 and v =
// 3, hence 3 + 4 - 2 = 5; the shortest codes, 00 and 01, give 0 and 1. On failure value is
// untouched, but the bits read so far stay consumed.
bool ReadCode(BitReader &bits, uint32_t &value)
{
    auto nextBit = [&bits](unsigned &bit) {
        if (bits.bitPos >= bits.size * 8)
            return false;
        bit = (bits.data[bits.bitPos / 8] >> (7 - bits.bitPos % 8)) & 1u;
        ++bits.bitPos;
        return true;
    };
    unsigned bit = 1;
    int n = 0;
    while (bit) {
        if (!nextBit(bit))
            return false;
        // n bits of 2^n - 2 + v no longer fit in 32 bits.
        if (++n > 31)
            return false;
    }
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) {
        if (!nextBit(bit))
            return false;
        v = v << 1 | bit;
    }
    value = uint32_t(v + (uint64_t(1) << n) - 2);
    return true;
}

bool UnpackBlock(const uint8_t *packed, size_t packedSize, const uint8_t *symbols, uint8_t *out,
                 size_t unpackedSize)
{
    if (!packed || !out || static_cast<const void *>(packed) == static_cast<const void *>(out))
        return false;
    // Equal sizes mark a block stored as it is, the same rule ReadNameTable applies; symbols may
    // be null in this case.
    if (packedSize == unpackedSize) {
        std::memcpy(out, packed, packedSize);
        return true;
    }
    if (!symbols)
        return false;
    return DecodeBlock(packed, packedSize, symbols, out, unpackedSize);
}

QString FindGameFile(const QString &folder, const QString &name)
{
    QString dir = folder;
    // A folder given in Windows style still names a folder here.
    if (QDir::separator() == QLatin1Char('/'))
        dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    const QString exact = d.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    // The folder is listed only after the exact name failed, so an exact match wins over one that
    // differs in case.
    const QStringList entries = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(entry);
    }
    return exact;
}

void LoadDataBytes(const QByteArray &bytes, GameNames &names, int codePage)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LoadDataFrom(buffer, names, codePage);
}

bool LoadDataFile(const QString &path, GameNames &names, int codePage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    LoadDataFrom(file, names, codePage);
    return true;
}

GameTablesFound LoadGameTables(GameData &game, const QString &gamePath, const QString &ownFolder)
{
    const QString dataFile = QStringLiteral("data.e5");
    GameNames &names = game.names;
    GameTablesFound found;
    // Success means the file could be opened, not that it held names: an unusable data file in the
    // game folder still keeps ownFolder from being tried.
    const auto tryData = [&](const QString &folder) {
        const QString path = FindGameFile(folder, dataFile);
        if (LoadDataFile(path, names, game.CodePage()))
            found.dataFile = path;
        return !found.dataFile.isEmpty();
    };
    // An empty folder must not reach FindGameFile, which would search the current directory.
    // Without a game folder the built-in troop names stay, as the executable is not looked for.
    if (gamePath.isEmpty()) {
        if (!ownFolder.isEmpty())
            tryData(ownFolder);
        return found;
    }
    if (!tryData(gamePath) && !ownFolder.isEmpty())
        tryData(ownFolder);
    found.executable = LoadTroopNames(gamePath, game.config, names);
    return found;
}
