#include "bigarray.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#if QUILLMARK_MAP_LARGE
#include <sys/mman.h>
#endif

namespace bigarray {

namespace {

std::atomic<std::size_t> g_mapped{0};

#if QUILLMARK_MAP_LARGE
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
#endif

} // namespace

void *Allocate(std::size_t bytes)
{
    if (bytes == 0)
        bytes = 1;
#if QUILLMARK_MAP_LARGE
    if (Mapped(bytes)) {
        // Map one large page more than needed and give back what lies
        // outside the aligned block.
        const std::size_t size = Rounded(bytes);
        void *m = mmap(nullptr, size + LARGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED)
            return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(m);
        const std::uintptr_t aligned = (start + LARGE - 1) & ~std::uintptr_t(LARGE - 1);
        if (aligned > start)
            munmap(m, aligned - start);
        const std::uintptr_t end = start + size + LARGE;
        if (end > aligned + size)
            munmap(reinterpret_cast<void *>(aligned + size), end - (aligned + size));
#if defined(MADV_HUGEPAGE)
        // Only advice: where large pages are off, the block is still good.
        madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE);
#endif
        g_mapped += bytes;
        return reinterpret_cast<void *>(aligned);
    }
#endif
    return std::malloc(bytes);
}

void Free(void *p, std::size_t bytes) noexcept
{
    if (!p)
        return;
    if (bytes == 0)
        bytes = 1;
#if QUILLMARK_MAP_LARGE
    if (Mapped(bytes)) {
        munmap(p, Rounded(bytes));
        g_mapped -= bytes;
        return;
    }
#endif
    std::free(p);
}

std::size_t MappedBytes() noexcept
{
    return g_mapped;
}

} // namespace bigarray
