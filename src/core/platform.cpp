#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#if defined(__linux__) && !defined(QUILLMARK_PORTABLE)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#endif

namespace platform {

#if defined(__linux__) && !defined(QUILLMARK_PORTABLE)

void *MapBlock(std::size_t size, std::size_t alignment, std::size_t large, std::size_t used)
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
    if (large > 0)
        madvise(reinterpret_cast<void *>(aligned), std::min(large, size), MADV_HUGEPAGE);
#endif
#if defined(MADV_POPULATE_WRITE)
    // The small pages that will be used, taken in one call rather than a
    // fault each; also only advice (older systems refuse it).
    const std::size_t page = 4096;
    const std::size_t until = std::min(size, (std::max(used, large) + page - 1) & ~(page - 1));
    if (until > large)
        madvise(reinterpret_cast<void *>(aligned + large), until - large, MADV_POPULATE_WRITE);
#endif
    return reinterpret_cast<void *>(aligned);
}

void UnmapBlock(void *p, std::size_t size) noexcept
{
    if (p)
        munmap(p, size);
}

void ReleasePages(void *p, std::size_t size) noexcept
{
    const std::uintptr_t page = 4096;
    const auto start = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + size) & ~(page - 1);
    if (p && end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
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

namespace {

int64_t NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool WriteAllTo(int fd, const char *p, size_t n)
{
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

} // namespace

bool RunApart(const std::function<QByteArray()> &work, int timeoutMs, QByteArray &out, QString &why)
{
    out.clear();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        why = QStringLiteral("no pipe to be had");
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        why = QStringLiteral("no process to be had");
        return false;
    }
    if (pid == 0) {
        // The copy: do the work, hand the answer back, leave without running
        // the parent's exit handlers or flushing its buffers.
        close(fds[0]);
        const QByteArray answer = work();
        _exit(WriteAllTo(fds[1], answer.constData(), size_t(answer.size())) ? 0 : 1);
    }
    close(fds[1]);
    const int64_t deadline = NowMs() + timeoutMs;
    bool timedOut = false;
    char buffer[65536];
    for (;;) {
        const int64_t left = deadline - NowMs();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;   // the end of the answer
        out.append(buffer, qsizetype(n));
    }
    close(fds[0]);
    if (timedOut)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) {
        why = QStringLiteral("no answer within %1 s").arg(timeoutMs / 1000.0);
        return false;
    }
    if (WIFSIGNALED(status)) {
        why = QStringLiteral("it stopped on signal %1").arg(WTERMSIG(status));
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = QStringLiteral("it could not hand its answer back");
        return false;
    }
    return true;
}

int RunInstead(const QString &path, char **argv, QString &why)
{
    const QByteArray file = QFile::encodeName(path);
    fflush(stdout);
    fflush(stderr);
    execv(file.constData(), argv);
    why = QString::fromLocal8Bit(std::strerror(errno));
    return -1;
}

#else   // the portable fallbacks

void *MapBlock(std::size_t, std::size_t, std::size_t, std::size_t)
{
    return nullptr;
}

void UnmapBlock(void *, std::size_t) noexcept
{
}

void ReleasePages(void *, std::size_t) noexcept
{
}

void StartWriteback(int, std::int64_t, std::int64_t)
{
}

bool StartEarlyDiskFlush(const QString &)
{
    return false;
}

bool RunApart(const std::function<QByteArray()> &work, int, QByteArray &out, QString &)
{
    out = work();
    return true;
}

int RunInstead(const QString &path, char **argv, QString &why)
{
    QStringList args;
    for (char **a = argv + 1; *a; ++a)
        args << QString::fromLocal8Bit(*a);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setInputChannelMode(QProcess::ForwardedInputChannel);
    child.start(path, args);
    if (!child.waitForStarted(-1) || !child.waitForFinished(-1)) {
        why = child.errorString();
        return -1;
    }
    if (child.exitStatus() != QProcess::NormalExit) {
        why = child.errorString();
        return -1;
    }
    return child.exitCode();
}

#endif

} // namespace platform
