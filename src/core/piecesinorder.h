#pragma once
// Work cut into pieces, made on several threads and handed on in order on
// the caller's: a listing too long to hold whole, made as fast as the
// machine's cores allow.

#include <cstddef>
#include <functional>

#include <QByteArray>

// make(i, bytes) makes piece i into bytes (empty when called), on any of up
// to threads threads (0: one per core), several pieces at once; take(bytes)
// gets pieces 0, 1, ... count - 1 in that order, on the calling thread, and
// stops the rest by returning false. At most twice threads pieces are made
// ahead of the one taken next: what is held stays bounded however many
// there are. With one thread everything is done on the caller's. Returns
// whether take took every piece.
bool MakePiecesInOrder(size_t count, const std::function<void(size_t, QByteArray &)> &make,
                       const std::function<bool(QByteArray &)> &take, int threads = 0);

// How many threads threads stands for: itself when above 0, else one per
// core (at least one).
int ThreadsFor(int threads);
