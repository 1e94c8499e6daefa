#pragma once
// What the program asks of the operating system beyond Qt, in one place:
// memory blocks of their own aligned to large pages, and hints that get the
// disk writing early. Each has a portable fallback (the heap; no hint), and a
// build with QUILLMARK_PORTABLE (the CMake option of that name) uses the
// fallbacks everywhere, so that a port starts from code known to work.

#include <cstddef>
#include <cstdint>
#include <functional>

class QByteArray;
class QString;

// Under the address sanitizer every block comes from the heap, where reads
// past its end are caught.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLMARK_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMARK_HEAP_ONLY 1
#endif
#endif

namespace platform {

#if defined(__linux__) && !defined(QUILLMARK_PORTABLE)
inline constexpr bool LINUX_CALLS = true;
#else
inline constexpr bool LINUX_CALLS = false;
#endif
#if defined(QUILLMARK_HEAP_ONLY)
inline constexpr bool MAPS_BLOCKS = false;
#else
inline constexpr bool MAPS_BLOCKS = LINUX_CALLS;
#endif
// Whether the hints below do anything here.
inline constexpr bool DISK_HINTS = LINUX_CALLS;
// Whether RunApart runs its work in a process of its own.
inline constexpr bool RUNS_APART = LINUX_CALLS;

// size bytes (a multiple of alignment, a power of two) on their own, aligned
// to alignment, the first large of them (a multiple of alignment too) marked
// for large pages where the system has them, the small pages of the rest up
// to used (the bytes the caller will fill) taken at once; null when refused,
// and always where !MAPS_BLOCKS.
void *MapBlock(std::size_t size, std::size_t alignment, std::size_t large, std::size_t used);
// Gives back a block from MapBlock, with its size.
void UnmapBlock(void *p, std::size_t size) noexcept;
// Gives the system back the pages of a block from MapBlock that lie wholly
// in the size bytes from p; they read as zeros when next touched.
void ReleasePages(void *p, std::size_t size) noexcept;

// Asks the system to start writing bytes [offset, offset + length) of the
// open file fd to the disk. Only a hint: the caller's sync decides.
void StartWriteback(int fd, std::int64_t offset, std::int64_t length);
// Starts the disk flushing its write cache, on a thread of its own, as a
// save of path begins: what other programs left for the disk to write gets
// there while the save checks the tree and makes its file, so that the sync
// at the save's commit waits for the save's own bytes only. A head start and
// nothing more: the commit syncs the file all the same, and nothing waits for
// this flush. It goes through the file to be replaced, or its folder when that
// is not a plain file, creating nothing. False when neither can be opened or
// no thread is to be had, and where !DISK_HINTS.
bool StartEarlyDiskFlush(const QString &path);

// Runs work, a library call that may abort or run for ever on some inputs
// (Graphviz's layout has both), in a copy of this process: its answer comes
// back in out; a crash or an answer not given within timeoutMs (the copy is
// then killed) gives false and why. The copy has this thread only: work
// must not wait for locks other threads may hold. Where !RUNS_APART work
// runs here, on this thread, without a time limit.
bool RunApart(const std::function<QByteArray()> &work, int timeoutMs, QByteArray &out, QString &why);

// Runs the program at path in this process's place, with argv as its
// arguments (argv[0] first) and this process's streams: where LINUX_CALLS
// the process becomes it and this returns only when that failed (-1, why);
// elsewhere it runs as a child, waited for, and its exit code is returned.
int RunInstead(const QString &path, char **argv, QString &why);

} // namespace platform
