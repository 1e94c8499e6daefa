/*
 * Feeds arbitrary bytes to the game-file readers and tests what they leave behind against their
 * limits. There are four independent entry points: for the name data, for packed blocks, for
 * executable images and for the editor's settings. Each one builds fresh objects, runs the reader
 * on the input and returns a text naming the first broken rule, or an empty string when none
 * broke. Input that a reader turns down is mostly no failure; what counts is that counts, lengths
 * and positions stay in bounds and agree with each other.
 */
#include "gamechecks.h"

#include <memory>
#include <vector>

#include "editorconfig.h"
#include "executableimage.h"
#include "gamenames.h"

namespace qmtest {

namespace {

// Assembles the value low byte first, so 78 56 34 12 gives 0x12345678. An offset that doesn't
// leave four bytes gives 0, which lets callers pass size - 4 even for a shorter input.
uint32_t Le32At(const QByteArray &b, int at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    // Through unsigned char, because a plain char of 0x80 or more may be negative and would spread
    // ones over the upper bytes.
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Both ends belong to the range. Callers cast signed counts to uint32_t, so -1 becomes 0xFFFFFFFF
// and fails the upper bound.
bool InRange(uint32_t v, uint32_t lo, uint32_t hi)
{
    return v >= lo && v <= hi;
}

} // namespace

std::string CheckDataFileInput(const QByteArray &bytes)
{
    // A fresh table each time: leftovers of an earlier input would hide faults.
    auto names = std::make_unique<GameNames>();
    LoadDataBytes(bytes, *names, 949);
    if (!InRange(uint32_t(names->charCount), 0, GameNames::CHAR_SLOTS))
        return "charCount out of range";
    if (!InRange(uint32_t(names->itemCount), 0, GameNames::ITEM_SLOTS))
        return "itemCount out of range";
    for (const QString &n : names->charNames)
        if (n.size() > GameNames::CHAR_NAME_MAX)
            return "character name too long";
    for (const QString &n : names->itemNames)
        if (n.size() > GameNames::ITEM_NAME_MAX)
            return "item name too long";
    // Below 296 bytes the counts must still be 512 and 104.
    if (bytes.size() < 296 && (names->charCount != 512 || names->itemCount != 104))
        return "short file changed the counts";
    return {};
}

std::string CheckUnpackInput(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return {};
    // The first two bytes, high byte first, give the output size, cut to 12 bits: 12 34 gives
    // 0x234, or 564, and the largest is 4095.
    const size_t size = (uint8_t(bytes[0]) << 8 | uint8_t(bytes[1])) & 0x0FFF;
    // Exactly sized copies, so the sanitizer sees any step outside them.
    std::vector<uint8_t> packed(bytes.begin() + 2, bytes.end());
    std::unique_ptr<uint8_t[]> out(new uint8_t[size ? size : 1]);
    std::unique_ptr<uint8_t[]> symbols(new uint8_t[256]);
    for (int i = 0; i < 256; ++i)
        symbols[size_t(i)] = uint8_t(255 - i);
    const bool ok = UnpackBlock(packed.empty() ? nullptr : packed.data(), packed.size(), symbols.get(), out.get(), size);
    // A block as long as its output must be accepted. Other lengths may succeed or fail.
    if (packed.size() == size && !packed.empty() && !ok)
        return "plain block not copied";

    BitReader bits{packed.data(), packed.size(), 0};
    uint32_t value;
    size_t last = 0;
    // Reads the same bytes again from bit 0. The position must grow with every code, which also
    // bounds the loop by the number of bits.
    while (ReadCode(bits, value)) {
        if (bits.bitPos <= last || bits.bitPos > packed.size() * 8)
            return "bit reader did not advance within the block";
        last = bits.bitPos;
    }
    return {};
}

std::string CheckPeInput(const QByteArray &bytes)
{
    ExecutableFile exe(bytes.size() % 2);
    if (!exe.OpenImageBytes(bytes))
        return "in-memory image did not open";
    const auto &sections = exe.Sections();
    if (!sections.empty()) {
        // Seeded from the first section, since starting the minimum at 0 would hide the real
        // lowest address.
        uint32_t lowest = sections[0].first, end = sections[0].end;
        for (const auto &s : sections) {
            lowest = std::min(lowest, s.first);
            end = std::max(end, s.end);
        }
        if (exe.LowestAddress() != lowest || exe.EndAddress() != end)
            return "address range does not match the sections";
    }
    // Addresses from the input itself, the section starts and a few fixed ones.
    std::vector<uint32_t> addresses = {0, 0x48BEA8, 0x489E98, 0xFFFFFFFF, Le32At(bytes, bytes.size() - 4)};
    for (size_t i = 0; i < sections.size() && i < 8; ++i) {
        addresses.push_back(sections[i].first);
        // Sections are half-open, so end - 1 is the last address inside.
        addresses.push_back(sections[i].end - 1);
    }
    StringTableEntry entries[GameNames::TROOP_SLOTS];
    for (uint32_t a : addresses) {
        bool inside = false;
        for (const auto &s : sections)
            inside = inside || (s.first <= a && a < s.end);
        if (exe.IsInSection(a) != inside)
            return "IsInSection disagrees with the section list";
        QString text;
        const int n = exe.ReadString(a, text);
        // A nonzero count includes the terminator: a text of 5 characters must return 6.
        if (n < 0 || n > ExecutableImage::TEXT_BUFFER_CHARS || (n > 0 && text.size() != n - 1))
            return "ReadString count does not match its text";
        // The middle byte picks 0 to 255, so up to 256 entries are requested and the array must
        // hold that many.
        const int count = bytes.isEmpty() ? 0 : uint8_t(bytes[bytes.size() / 2]);
        const int total = exe.ReadStringTable(a, entries, count + 1);
        if (total < 0 || total > ExecutableImage::POOL_CAPACITY || exe.PoolUsed() > ExecutableImage::POOL_CAPACITY)
            return "string pool overrun";
        int sum = 0;
        // A null text adds nothing, while an empty one that isn't null still adds 1 for its
        // terminator.
        for (int i = 0; i <= count; ++i)
            sum += entries[i].text.isNull() ? 0 : int(entries[i].text.size()) + 1;
        if (total != 0 && sum != total)
            return "string table total does not match its entries";
    }
    return {};
}

std::string CheckIniInput(const QByteArray &bytes)
{
    EditorConfig cfg;
    ReadConfigBytes(bytes, cfg);
    const EditorConfig def;
    struct Range { uint32_t EditorConfig::*field; uint32_t lo, hi; };
    const Range ranges[] = {
        {&EditorConfig::SceMax, 58, 99},     {&EditorConfig::TrackMax, 21, 255},  {&EditorConfig::MEffMax, 58, 100},
        {&EditorConfig::SEMax, 43, 100},     {&EditorConfig::SEMMax, 37, 100},    {&EditorConfig::SEEMax, 9, 100},
        {&EditorConfig::AVIMax, 4, 128},     {&EditorConfig::MMap1Max, 40, 256},  {&EditorConfig::MMap2Max, 74, 256},
        {&EditorConfig::PMapObjMax, 206, 256}, {&EditorConfig::CharLvMax, 50, 127}, {&EditorConfig::ItemLvMax, 9, 16},
        {&EditorConfig::MCallMax, 9, 100},   {&EditorConfig::LogoMax, 13, 1024},  {&EditorConfig::ItemWeaponID, 0, 255},
        {&EditorConfig::ItemDefenseID, 0, 255}, {&EditorConfig::ItemAssistID, 0, 255}, {&EditorConfig::ItemOtherID, 0, 255},
        {&EditorConfig::TroopNum, 53, 256},  {&EditorConfig::CharSet, 0, 1},
    };
    for (const Range &r : ranges)
        if (!InRange(cfg.*r.field, r.lo, r.hi))
            return "value out of its range";
    // A group base is either read in order or the default.
    if (cfg.ItemDefenseID != def.ItemDefenseID && cfg.ItemDefenseID < cfg.ItemWeaponID)
        return "armour group before the weapons";
    // Compared with the base before it, unless it equals the default, which may stand out of
    // order.
    if (cfg.ItemAssistID != def.ItemAssistID && cfg.ItemAssistID < cfg.ItemDefenseID)
        return "accessory group before the armour";
    if (cfg.ItemOtherID != def.ItemOtherID && cfg.ItemOtherID < cfg.ItemAssistID)
        return "consumable group before the accessories";
    if (cfg.TolmiraPath.size() > 260)
        return "game folder text too long";
    if (!cfg.TolmiraPath.isEmpty() && !cfg.TolmiraPath.endsWith(QLatin1Char('/'))
        && !cfg.TolmiraPath.endsWith(QLatin1Char('\\')))
        return "game folder without a trailing separator";

    EditorConfig again;
    // The writer gets the original input along with the parsed values, so its result must read
    // back equal whatever else that input held.
    ReadConfigBytes(WriteConfigBytes(bytes, cfg), again);
    if (!(again == cfg))
        return "values changed when written and read again";
    return {};
}

} // namespace qmtest
