// Pieces made on several threads and taken in order: every piece once and in
// order whatever thread made it, made side by side, never far ahead of the
// one taken, stopped when the taker says so, and done even when every
// thread of the pool is busy.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <QByteArray>

#include "piecesinorder.h"

namespace {

// What piece i holds: its number, as many times as it says modulo 7.
QByteArray PieceBytes(size_t i)
{
    QByteArray b;
    for (size_t k = 0; k <= i % 7; ++k)
        b += QByteArray::number(qulonglong(i)) + ';';
    return b;
}

TEST(PiecesInOrder, EveryPieceOnceAndInOrder)
{
    for (int threads : {1, 2, 8}) {
        SCOPED_TRACE(threads);
        QByteArray expected, got;
        for (size_t i = 0; i < 500; ++i)
            expected += PieceBytes(i);
        EXPECT_TRUE(MakePiecesInOrder<QByteArray>(
            500, [](size_t i, QByteArray &piece) { piece += PieceBytes(i); },
            [&got](QByteArray &piece) {
                got.append(piece.constData(), piece.size());
                return true;
            },
            threads));
        EXPECT_EQ(got, expected);
    }
    EXPECT_TRUE(MakePiecesInOrder<QByteArray>(
        0, [](size_t, QByteArray &) { ADD_FAILURE() << "no piece to make"; },
        [](QByteArray &) {
            ADD_FAILURE() << "no piece to take";
            return true;
        },
        4));
}

// Two pieces that each wait for the other to have begun: only made side by
// side can both end (else each gives up after a while, and says so).
TEST(PiecesInOrder, PiecesAreMadeSideBySide)
{
    std::mutex m;
    std::condition_variable cv;
    int begun = 0;
    bool together = true;
    MakePiecesInOrder<QByteArray>(
        2,
        [&](size_t, QByteArray &) {
            std::unique_lock lock(m);
            ++begun;
            cv.notify_all();
            together = cv.wait_for(lock, std::chrono::seconds(10), [&] { return begun == 2; }) && together;
        },
        [](QByteArray &) { return true; }, 2);
    EXPECT_TRUE(together);
}

// However many pieces, no more than twice the threads are made ahead of the
// one being taken; a false from take stops the rest, and nothing is made
// once it has returned.
TEST(PiecesInOrder, FewPiecesAheadAndAStopIsAStop)
{
    constexpr int THREADS = 3;
    std::atomic<size_t> begun{0}, highest{0};
    size_t taken = 0, mostAhead = 0;
    const bool all = MakePiecesInOrder<QByteArray>(
        1000,
        [&](size_t i, QByteArray &piece) {
            ++begun;
            for (size_t h = highest.load(); i > h && !highest.compare_exchange_weak(h, i);) {
            }
            piece = QByteArray::number(qulonglong(i));
        },
        [&](QByteArray &piece) {
            EXPECT_EQ(piece, QByteArray::number(qulonglong(taken)));
            mostAhead = std::max(mostAhead, highest.load() - taken);
            // Give the makers time to run ahead if they could.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return ++taken < 100;
        },
        THREADS);
    EXPECT_FALSE(all);
    EXPECT_EQ(taken, 100u);
    EXPECT_LT(mostAhead, size_t(2 * THREADS));
    const size_t made = begun.load();
    EXPECT_LE(made, 100u + 2 * THREADS);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(begun.load(), made);
}

// Each piece of an outer run makes pieces of its own while every thread of
// the pool is taken by the outer run: the inner runs are made by their
// callers, and everything ends.
TEST(PiecesInOrder, DoneWhenThePoolHasNoThreadToSpare)
{
    const int threads = ThreadsFor(0);
    std::atomic<int> inner{0};
    QByteArray got;
    EXPECT_TRUE(MakePiecesInOrder<QByteArray>(
        size_t(2 * threads),
        [&](size_t i, QByteArray &piece) {
            MakePiecesInOrder<QByteArray>(
                50, [&](size_t, QByteArray &p) { p += 'x'; ++inner; },
                [&piece](QByteArray &p) {
                    piece += p;
                    return true;
                },
                threads);
            piece += QByteArray::number(qulonglong(i));
        },
        [&got](QByteArray &piece) {
            got.append(piece.constData(), piece.size());
            return true;
        },
        threads));
    EXPECT_EQ(inner.load(), 2 * threads * 50);
    QByteArray expected;
    for (int i = 0; i < 2 * threads; ++i)
        expected += QByteArray(50, 'x') + QByteArray::number(i);
    EXPECT_EQ(got, expected);
}

TEST(PiecesInOrder, TheEnvironmentCanKeepItToFewerThreads)
{
    qputenv("QUILLMARK_THREADS", "3");
    EXPECT_EQ(ThreadsFor(0), 3);
    EXPECT_EQ(ThreadsFor(5), 5);
    qputenv("QUILLMARK_THREADS", "100000");
    EXPECT_EQ(ThreadsFor(0), MOST_THREADS);
    qputenv("QUILLMARK_THREADS", "none");
    EXPECT_GE(ThreadsFor(0), 1);
    qunsetenv("QUILLMARK_THREADS");
    EXPECT_EQ(ThreadsFor(0), std::min(int(std::max(1u, std::thread::hardware_concurrency())), MOST_THREADS));
}

} // namespace
