#include "piecesinorder.h"

int ThreadsFor(int threads)
{
    if (threads > 0)
        return threads;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}
