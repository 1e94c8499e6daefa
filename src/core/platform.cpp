#include "platform.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#if defined(__linux__) && !defined(QUILLMARK_PORTABLE)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#endif

namespace platform {

#if defined(__linux__) && !defined(QUILLMARK_PORTABLE)

void *MapBlock(std::size_t size, std::size_t alignment)
{
    if (!MAPS_BLOCKS)
        return nullptr;
    // One alignment more than needed, and what lies outside the aligned
    // block given back.
    void *m = mmap(nullptr, size + alignment, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(m);
    const std::uintptr_t aligned = (start + alignment - 1) & ~std::uintptr_t(alignment - 1);
    if (aligned > start)
        munmap(m, aligned - start);
    const std::uintptr_t end = start + size + alignment;
    if (end > aligned + size)
        munmap(reinterpret_cast<void *>(aligned + size), end - (aligned + size));
#if defined(MADV_HUGEPAGE)
    // Only advice: where large pages are off, the block is still good.
    madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void *>(aligned);
}

void UnmapBlock(void *p, std::size_t size) noexcept
{
    if (p)
        munmap(p, size);
}

void StartWriteback(int fd, std::int64_t offset, std::int64_t length)
{
    if (fd >= 0 && length > 0)
        sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
}

bool StartEarlyDiskFlush(const QString &path)
{
    // Syncing the file to be replaced flushes the disk's cache and writes
    // nothing else, since it has no changes of its own; a file not there yet
    // (or not a plain file) is flushed through its folder, whose changes go
    // along. Nothing is created either way.
    const QFileInfo info(path);
    int fd = -1;
    if (info.isFile() && !info.isSymLink()) {
        fd = open(QFile::encodeName(info.absoluteFilePath()).constData(),
                  O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        fd = open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The thread owns the descriptor; nobody waits for it.
    try {
        std::thread([fd] {
            fdatasync(fd);   // a hint: whatever it gives, the commit's sync decides
            close(fd);
        }).detach();
        return true;
    } catch (const std::system_error &) {
        close(fd);
        return false;
    }
}

#else   // the portable fallbacks

void *MapBlock(std::size_t, std::size_t)
{
    return nullptr;
}

void UnmapBlock(void *, std::size_t) noexcept
{
}

void StartWriteback(int, std::int64_t, std::int64_t)
{
}

bool StartEarlyDiskFlush(const QString &)
{
    return false;
}

#endif

} // namespace platform
