#include "bigarray.h"

#include <atomic>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <QFile>


namespace bigarray {

namespace {

std::atomic<std::size_t> g_mapped{0};

// Whether a block of bytes is mapped on its own (sizes near the top of the
// address space cannot be rounded up and go to the heap, which refuses them).
bool Mapped(std::size_t bytes)
{
    return bytes >= LARGE && bytes <= std::size_t(-1) / 2;
}

std::size_t Rounded(std::size_t bytes)
{
    return (bytes + LARGE - 1) & ~(LARGE - 1);
}

} // namespace

void *Allocate(std::size_t bytes)
{
    if (bytes == 0)
        bytes = 1;
    if (MAPS_LARGE && Mapped(bytes)) {
        // Large pages for the whole ones the bytes fill; the last, partly
        // used, in small pages, so that only what is touched of it counts.
        void *p = platform::MapBlock(Rounded(bytes), LARGE, bytes & ~(LARGE - 1), bytes);
        if (!p)
            return nullptr;
        g_mapped += bytes;
        return p;
    }
    return std::malloc(bytes);
}

void Free(void *p, std::size_t bytes) noexcept
{
    if (!p)
        return;
    if (bytes == 0)
        bytes = 1;
    if (MAPS_LARGE && Mapped(bytes)) {
        platform::UnmapBlock(p, Rounded(bytes));
        g_mapped -= bytes;
        return;
    }
    std::free(p);
}

void ReleaseUnused(void *p, std::size_t bytes, std::size_t used) noexcept
{
    if (p && MAPS_LARGE && Mapped(bytes) && used < bytes)
        platform::ReleasePages(static_cast<char *>(p) + used, Rounded(bytes) - used);   // the whole block is mapped
}

std::shared_ptr<char> ReadRest(QFile &file, qint64 &got)
{
    got = 0;
    const qint64 size = std::max<qint64>(0, file.size() - file.pos());
    const std::size_t bytes = std::size_t(size);
    std::shared_ptr<char> block(static_cast<char *>(Allocate(bytes)), [bytes](char *p) { Free(p, bytes); });
    if (!block)
        return nullptr;
    while (got < size) {
        const qint64 n = file.read(block.get() + got, size - got);
        if (n <= 0)
            break;
        got += n;
    }
    if (file.error() != QFileDevice::NoError)
        return nullptr;
    return block;
}

std::size_t MappedBytes() noexcept
{
    return g_mapped;
}

} // namespace bigarray
