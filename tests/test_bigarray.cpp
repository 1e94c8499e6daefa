// The allocator of the arrays that grow with the file.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "bigarray.h"

namespace {

// Every byte of a block can be written and read back, and large blocks start
// on a large-page boundary (the heap's small ones need not).
TEST(BigArray, BlocksOfEverySizeAreWholeAndLargeOnesAligned)
{
    const std::size_t L = bigarray::LARGE;
    for (const std::size_t bytes : {std::size_t(0), std::size_t(1), L - 1, L, L + 1, 5 * L + 123}) {
        SCOPED_TRACE(bytes);
        const std::size_t mappedBefore = bigarray::MappedBytes();
        auto *p = static_cast<unsigned char *>(bigarray::Allocate(bytes));
        ASSERT_NE(p, nullptr);
        // Mapped blocks are counted as asked for; heap blocks are the heap's.
        const std::size_t mapped = bigarray::MAPS_LARGE && bytes >= L ? bytes : 0;
        EXPECT_EQ(bigarray::MappedBytes() - mappedBefore, mapped);
        for (std::size_t i = 0; i < bytes; ++i)
            p[i] = static_cast<unsigned char>(i * 7 + 3);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            wrong += p[i] != static_cast<unsigned char>(i * 7 + 3);
        EXPECT_EQ(wrong, 0u);
        if (bigarray::MAPS_LARGE && bytes >= L) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % L, 0u);
        }
        bigarray::Free(p, bytes);
        EXPECT_EQ(bigarray::MappedBytes(), mappedBefore);
    }
    bigarray::Free(nullptr, L);   // like free(nullptr)
}

// A vector moves from the heap to mapped blocks and back as it grows and
// shrinks, and keeps its elements on the way.
TEST(BigArray, VectorKeepsItsElementsAcrossTheThreshold)
{
    struct Item {
        int a;
        int b;
        int c;
    };
    std::vector<Item, BigArrayAllocator<Item>> v;
    const int n = int(3 * bigarray::LARGE / sizeof(Item));
    for (int i = 0; i < n; ++i)
        v.push_back(Item{i, -i, i ^ 0x5A5A});
    ASSERT_GE(v.capacity() * sizeof(Item), 3 * bigarray::LARGE);
    v.erase(v.begin() + 10, v.end() - 10);
    v.shrink_to_fit();
    ASSERT_EQ(v.size(), 20u);
    for (int k = 0; k < 20; ++k) {
        const int i = k < 10 ? k : n - 20 + k;
        EXPECT_EQ(v[size_t(k)].a, i);
        EXPECT_EQ(v[size_t(k)].b, -i);
        EXPECT_EQ(v[size_t(k)].c, i ^ 0x5A5A);
    }
    std::vector<Item, BigArrayAllocator<Item>> w(v);   // copies use the allocator too
    EXPECT_EQ(std::memcmp(w.data(), v.data(), v.size() * sizeof(Item)), 0);
}

// Whether the mapping that holds address carries the advice for large pages
// (the "hg" flag of /proc/self/smaps); nullopt when no mapping holds it.
std::optional<bool> AdvisedForLargePages(std::uintptr_t address)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inBlock = false;
    std::optional<bool> advised;
    while (std::getline(smaps, line)) {
        std::uintmax_t from = 0, to = 0;
        char dash = 0;
        // A mapping's first line: "from-to perms ...", both in hex.
        if (std::sscanf(line.c_str(), "%jx%c%jx", &from, &dash, &to) == 3 && dash == '-') {
            inBlock = from <= address && address < to;
            continue;
        }
        if (inBlock && line.rfind("VmFlags:", 0) == 0)
            advised = (line + ' ').find(" hg ") != std::string::npos;
    }
    return advised;
}

// The system is asked for large pages for a large block's whole large
// pages, whether or not large pages are free right now; the last, which the
// block fills only in part, is left in small pages, so that only what is
// touched of it is taken.
TEST(BigArray, LargeBlocksAreAdvisedForLargePages)
{
    if (!bigarray::MAPS_LARGE)
        GTEST_SKIP() << "this build takes every block from the heap";
    if (!QDir(QStringLiteral("/sys/kernel/mm/transparent_hugepage")).exists())
        GTEST_SKIP() << "this system has no large pages for programs";
    const std::size_t bytes = 3 * bigarray::LARGE + 100000;
    void *p = bigarray::Allocate(bytes);
    ASSERT_NE(p, nullptr);
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::optional<bool> whole = AdvisedForLargePages(start);
    const std::optional<bool> lastWhole = AdvisedForLargePages(start + 3 * bigarray::LARGE - 1);
    const std::optional<bool> part = AdvisedForLargePages(start + 3 * bigarray::LARGE);
    bigarray::Free(p, bytes);
    ASSERT_TRUE(whole && lastWhole && part);
    EXPECT_TRUE(*whole);
    EXPECT_TRUE(*lastWhole);
    EXPECT_FALSE(*part);
}

#if defined(__linux__)
// The room a vector was reserved for beyond what it holds goes back to the
// system: its pages are no longer resident, what it holds is kept, and it
// still grows into that room.
TEST(BigArray, RoomBeyondTheElementsIsGivenBack)
{
    if (!bigarray::MAPS_LARGE)
        GTEST_SKIP() << "this build takes every block from the heap";
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    std::vector<uint32_t, BigArrayAllocator<uint32_t>> v;
    v.reserve((3 * bigarray::LARGE + 100000) / sizeof(uint32_t));
    v.resize(v.capacity());   // every page touched, as a vector filled to the end
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = uint32_t(i * 2654435761u);
    const std::size_t held = (bigarray::LARGE + 5000) / sizeof(uint32_t);
    v.resize(held);
    const auto resident = [&](std::size_t fromByte, std::size_t toByte) {
        const auto base = reinterpret_cast<std::uintptr_t>(v.data());
        const std::uintptr_t from = (base + fromByte) & ~(page - 1);
        const std::uintptr_t to = (base + toByte + page - 1) & ~(page - 1);
        std::vector<unsigned char> in((to - from) / page);
        EXPECT_EQ(mincore(reinterpret_cast<void *>(from), to - from, in.data()), 0);
        std::size_t n = 0;
        for (unsigned char c : in)
            n += c & 1;
        return n;
    };
    const std::size_t end = v.capacity() * sizeof(uint32_t);
    const std::size_t firstFree = (held * sizeof(uint32_t) + page - 1) / page * page + page;
    ASSERT_GT(resident(firstFree, end), 0u);
    bigarray::ReleaseUnused(v);
    EXPECT_EQ(resident(firstFree, end), 0u);
    EXPECT_EQ(resident(0, held * sizeof(uint32_t)), (held * sizeof(uint32_t) + page - 1) / page);
    for (std::size_t i = 0; i < v.size(); ++i)
        ASSERT_EQ(v[i], uint32_t(i * 2654435761u)) << i;
    v.resize(v.capacity(), 7);
    EXPECT_EQ(v.back(), 7u);
}
#endif

} // namespace
