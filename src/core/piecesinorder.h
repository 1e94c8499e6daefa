#pragma once
// Work cut into pieces, made on several threads and handed on in order on
// the caller's: a listing too long to hold whole, made as fast as the
// machine's cores allow.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// How many threads threads stands for: itself when above 0, else the
// environment's QUILLMARK_THREADS when set, else one per core (at least one;
// at most MOST_THREADS, however many the environment asks for).
inline constexpr int MOST_THREADS = 256;
int ThreadsFor(int threads);
// Runs work on up to count threads of the application's pool (the threads
// are kept for the next call; work must return quickly once it finds
// nothing left to do).
void RunOnPool(int count, const std::function<void()> &work);

// make(i, piece) makes piece i into piece (a Piece emptied or new), on any of
// up to threads threads (0: one per core), several pieces at once;
// take(piece) gets pieces 0, 1, ... count - 1 in that order, on the calling
// thread, and stops the rest by returning false. At most twice threads
// pieces are made ahead of the one taken next: what is held stays bounded
// however many there are. A piece's room is used again for a later one
// (Piece::resize(0) empties it). The calling thread makes the piece it
// waits for when no other has begun it, so the work is done even when the
// pool has no thread to spare. Returns whether take took every piece.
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
    // sleeps, and only on its own slot: the pieces are claimed with an
    // atomic counter, and each slot says which piece it is free for and
    // which it holds made, which wakes the one waiting for it, if any. A
    // worker of the pool may start after the caller has returned: what it
    // looks at first is shared, and tells it there is nothing left.
    struct Slot {
        Piece piece;
        std::atomic<size_t> freeFor{0};   // the piece it may take next
        std::atomic<size_t> made{0};      // the number of the piece made in it, plus one
    };
    struct Shared {
        explicit Shared(size_t window) : waiting(window)
        {
            for (size_t s = 0; s < window; ++s)
                waiting[s].freeFor.store(s);
        }
        std::vector<Slot> waiting;
        std::atomic<size_t> next{0};      // the next piece to start
        std::atomic<bool> stop{false};    // in the default, total order, as busy
        std::atomic<int> busy{0};         // workers that may still use make
    };
    const size_t window = 2 * workers;
    const auto shared = std::make_shared<Shared>(window);
    const auto makeInto = [&](size_t i) {
        Slot &slot = shared->waiting[i % window];
        // The slot's piece was handed back emptied when its last piece was
        // taken: its room is used again.
        Piece piece = std::move(slot.piece);
        piece.resize(0);
        make(i, piece);
        slot.piece = std::move(piece);
        slot.made.store(i + 1, std::memory_order_release);
        slot.made.notify_one();
    };
    std::function<void(size_t)> made = makeInto;
    RunOnPool(int(workers), [shared, count, window, made] {
        shared->busy.fetch_add(1);
        for (;;) {
            if (shared->stop.load())
                break;
            const size_t i = shared->next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count)
                break;
            Slot &slot = shared->waiting[i % window];
            for (size_t f = slot.freeFor.load(std::memory_order_acquire); f != i && !shared->stop.load();
                 f = slot.freeFor.load(std::memory_order_acquire))
                slot.freeFor.wait(f, std::memory_order_acquire);
            if (shared->stop.load())
                break;
            made(i);
        }
        shared->busy.fetch_sub(1);
        shared->busy.notify_all();
    });

    bool all = true;
    for (size_t i = 0; i < count && all; ++i) {
        Slot &slot = shared->waiting[i % window];
        size_t unclaimed = i;
        if (shared->next.compare_exchange_strong(unclaimed, i + 1))
            makeInto(i);
        for (size_t m = slot.made.load(std::memory_order_acquire); m != i + 1; m = slot.made.load(std::memory_order_acquire))
            slot.made.wait(m, std::memory_order_acquire);
        Piece piece = std::move(slot.piece);
        all = take(piece);
        slot.piece = std::move(piece);
        slot.freeFor.store(i + window, std::memory_order_release);
        slot.freeFor.notify_one();
    }
    // No worker may make a piece once this returns: make and the pieces'
    // memory are the caller's.
    shared->stop.store(true);
    shared->next.store(count, std::memory_order_release);
    for (Slot &slot : shared->waiting) {
        slot.freeFor.store(size_t(-1), std::memory_order_release);
        slot.freeFor.notify_all();
    }
    for (int b = shared->busy.load(); b != 0; b = shared->busy.load())
        shared->busy.wait(b);
    return all;
}
