#include "piecesinorder.h"

#include <thread>

#include <QThreadPool>
#include <QtGlobal>

int ThreadsFor(int threads)
{
    if (threads > 0)
        return threads;
    // QUILLMARK_THREADS=N keeps the program to N threads (a shared machine,
    // a measurement of one core); more than MOST_THREADS are never made.
    bool set = false;
    const int chosen = qEnvironmentVariableIntValue("QUILLMARK_THREADS", &set);
    if (set && chosen > 0)
        return std::min(chosen, MOST_THREADS);
    return std::min(int(std::max(1u, std::thread::hardware_concurrency())), MOST_THREADS);
}

void RunOnPool(int count, const std::function<void()> &work)
{
    // A pool of its own: the application's global one runs other work (the
    // recovery journal's writes), which must not wait behind a listing.
    static QThreadPool *const pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(ThreadsFor(0));
        p->setExpiryTimeout(10000);
        return p;
    }();
    for (int i = 0; i < count; ++i)
        pool->start(work);
}
