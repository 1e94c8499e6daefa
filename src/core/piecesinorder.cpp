#include "piecesinorder.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

int ThreadsFor(int threads)
{
    if (threads > 0)
        return threads;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

bool MakePiecesInOrder(size_t count, const std::function<void(size_t, QByteArray &)> &make,
                       const std::function<bool(QByteArray &)> &take, int threads)
{
    const size_t workers = std::min(size_t(ThreadsFor(threads)), count);
    if (workers <= 1) {
        for (size_t i = 0; i < count; ++i) {
            QByteArray bytes;
            make(i, bytes);
            if (!take(bytes))
                return false;
        }
        return true;
    }
    // Piece i waits in slot i % window until it is taken; a worker starts it
    // only when piece i - window, the slot's last, was taken.
    const size_t window = 2 * workers;
    struct Slot {
        QByteArray bytes;
        bool ready = false;
    };
    std::vector<Slot> waiting(window);
    std::mutex mutex;
    std::condition_variable made, freed;
    size_t next = 0;    // the next piece to start
    size_t taken = 0;   // pieces taken so far
    bool stop = false;

    const auto work = [&] {
        for (;;) {
            size_t i = 0;
            {
                std::unique_lock lock(mutex);
                freed.wait(lock, [&] { return stop || next >= count || next < taken + window; });
                if (stop || next >= count)
                    return;
                i = next++;
            }
            // The slot's bytes were handed back emptied when its last piece
            // was taken: their room is used again, not asked of the system.
            QByteArray bytes;
            {
                const std::lock_guard lock(mutex);
                bytes = std::move(waiting[i % window].bytes);
            }
            bytes.resize(0);
            make(i, bytes);
            {
                const std::lock_guard lock(mutex);
                waiting[i % window].bytes = std::move(bytes);
                waiting[i % window].ready = true;
            }
            made.notify_one();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (size_t t = 0; t < workers; ++t)
        pool.emplace_back(work);

    bool all = true;
    for (size_t i = 0; i < count && all; ++i) {
        Slot &slot = waiting[i % window];
        QByteArray bytes;
        {
            std::unique_lock lock(mutex);
            made.wait(lock, [&] { return slot.ready; });
            bytes = std::move(slot.bytes);
        }
        all = take(bytes);
        {
            const std::lock_guard lock(mutex);
            slot.bytes = std::move(bytes);
            slot.ready = false;
            taken = i + 1;
        }
        freed.notify_all();
    }
    {
        const std::lock_guard lock(mutex);
        stop = true;
    }
    freed.notify_all();
    for (std::thread &t : pool)
        t.join();
    return all;
}
