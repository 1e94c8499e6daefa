// Memory for the few arrays that grow with the file (its bytes as read, its
// records, the tree's items).
//
// A scenario of many megabytes gives arrays of several megabytes that are
// filled once, front to back, right after they are made. Taken from the
// system a page at a time, each 4 KiB page costs the program a fault of its
// own; blocks of 2 MiB and more are therefore taken aligned to 2 MiB and
// their whole 2 MiB marked for large pages where the system offers them, so
// that one fault serves 512 pages (the last 2 MiB, filled in part, stay in
// small pages: only what is touched of them is taken). Smaller blocks come
// from the ordinary heap.

#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include <QtGlobal>

#include "platform.h"

class QFile;

namespace bigarray {

// At least bytes of memory, or null when the system has none. Blocks of
// LARGE or more bytes are mapped on their own where MAPS_LARGE.
void *Allocate(std::size_t bytes);
// Gives back a block from Allocate; bytes as asked for then.
void Free(void *p, std::size_t bytes) noexcept;

// A block from Allocate of bytes, of which only the first used are in use
// (a vector reserved for more than it came to hold): the pages after them
// go back to the system, to be taken again if the block is filled further.
// Only blocks mapped on their own give anything back.
void ReleaseUnused(void *p, std::size_t bytes, std::size_t used) noexcept;

// Bytes asked for in the blocks mapped now, as the heap counts what it hands
// out (its own counters do not see these blocks).
std::size_t MappedBytes() noexcept;

// The rest of an open file, read into a block of its own that the pointer
// gives back when the last one lets go. got receives the bytes read (fewer
// than the file's size when it shrank meanwhile). Null when there is no
// memory for it or reading failed.
std::shared_ptr<char> ReadRest(QFile &file, qint64 &got);

inline constexpr std::size_t LARGE = std::size_t(2) << 20;
inline constexpr bool MAPS_LARGE = platform::MAPS_BLOCKS;

} // namespace bigarray

// An allocator for std::vector that takes its memory through bigarray.
template <class T>
struct BigArrayAllocator {
    using value_type = T;

    BigArrayAllocator() = default;
    template <class U>
    BigArrayAllocator(const BigArrayAllocator<U> &) noexcept
    {
    }

    T *allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        void *p = bigarray::Allocate(n * sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, std::size_t n) noexcept { bigarray::Free(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const BigArrayAllocator<U> &) const noexcept
    {
        return true;
    }
};

namespace bigarray {

// The same for a vector's room beyond its elements.
template <class T>
void ReleaseUnused(std::vector<T, BigArrayAllocator<T>> &v) noexcept
{
    ReleaseUnused(v.data(), v.capacity() * sizeof(T), v.size() * sizeof(T));
}

} // namespace bigarray
