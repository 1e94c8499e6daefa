#pragma once
// Work cut into pieces, made on several threads and handed on in order on
// the caller's: a listing too long to hold whole, made as fast as the
// machine's cores allow.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// How many threads threads stands for: itself when above 0, else one per
// core (at least one).
int ThreadsFor(int threads);

// make(i, piece) makes piece i into piece (a Piece emptied or new), on any of
// up to threads threads (0: one per core), several pieces at once;
// take(piece) gets pieces 0, 1, ... count - 1 in that order, on the calling
// thread, and stops the rest by returning false. At most twice threads
// pieces are made ahead of the one taken next: what is held stays bounded
// however many there are. A piece's room is used again for a later one
// (Piece::resize(0) empties it). With one thread everything is done on the
// caller's. Returns whether take took every piece.
template <class Piece, class Make, class Take>
bool MakePiecesInOrder(size_t count, Make &&make, Take &&take, int threads = 0)
{
    const size_t workers = std::min(size_t(ThreadsFor(threads)), count);
    if (workers <= 1) {
        Piece piece;
        for (size_t i = 0; i < count; ++i) {
            piece.resize(0);
            make(i, piece);
            if (!take(piece))
                return false;
        }
        return true;
    }
    // Piece i waits in slot i % window until it is taken; a worker starts it
    // only when piece i - window, the slot's last, was taken. Only who waits
    // sleeps: the pieces are claimed, marked made and marked taken with
    // atomic counters, which wake a sleeper only when there is one.
    const size_t window = 2 * workers;
    struct Slot {
        Piece piece;
        std::atomic<size_t> made{0};   // the number of the piece made in it, plus one
    };
    std::vector<Slot> waiting(window);
    std::atomic<size_t> next{0};    // the next piece to start
    std::atomic<size_t> taken{0};   // pieces taken so far (past count: stop)
    const size_t STOP = count + window;

    const auto work = [&] {
        for (;;) {
            const size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count)
                return;
            for (size_t t = taken.load(std::memory_order_acquire); t + window <= i; t = taken.load(std::memory_order_acquire))
                taken.wait(t, std::memory_order_acquire);
            if (taken.load(std::memory_order_acquire) >= STOP)
                return;
            // The slot's piece was handed back emptied when its last piece
            // was taken: its room is used again.
            Slot &slot = waiting[i % window];
            Piece piece = std::move(slot.piece);
            piece.resize(0);
            make(i, piece);
            slot.piece = std::move(piece);
            slot.made.store(i + 1, std::memory_order_release);
            slot.made.notify_one();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (size_t t = 0; t < workers; ++t)
        pool.emplace_back(work);

    bool all = true;
    for (size_t i = 0; i < count && all; ++i) {
        Slot &slot = waiting[i % window];
        for (size_t m = slot.made.load(std::memory_order_acquire); m != i + 1; m = slot.made.load(std::memory_order_acquire))
            slot.made.wait(m, std::memory_order_acquire);
        Piece piece = std::move(slot.piece);
        all = take(piece);
        slot.piece = std::move(piece);
        taken.store(all ? i + 1 : STOP, std::memory_order_release);
        taken.notify_all();
    }
    for (std::thread &t : pool)
        t.join();
    return all;
}
