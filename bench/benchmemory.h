#pragma once
// Peak memory of one run of an operation, as the kernel counts it: the
// high-water mark of this process's resident set (VmHWM in /proc/self/status),
// reset just before the run by writing 5 to /proc/self/clear_refs, less the
// resident set at that moment. So it is what the operation added at its
// peak, in pages it touched (memory reserved but never touched does not
// count), with the scenario bytes the benchmark already holds left out.
// Linux only (4.0 or later); elsewhere, or when the reset is refused, the
// counter is left out. Resolution: one page; the kernel updates the mark
// lazily, so a peak held for less than a few hundred microseconds may read low.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>

#include "bigarray.h"

namespace benchmem {

// The heap in use, with the blocks the large arrays map for themselves.
inline size_t HeapInUse()
{
    return mallinfo2().uordblks + bigarray::MappedBytes();
}

// A field of /proc/self/status in bytes, -1 when unreadable.
inline double StatusBytes(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() * 1024.0;
    }
    return -1;
}

inline bool ResetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Runs f once and sets the counters peak_MB (what f added to the resident
// set at its peak) and peak_per_file (the same divided by fileBytes).
template <class F>
void CountPeak(benchmark::State &state, double fileBytes, F &&f)
{
    malloc_trim(0);
    const double before = StatusBytes("VmRSS");
    const bool reset = ResetPeak() && before >= 0;
    f();
    const double peak = StatusBytes("VmHWM");
    if (!reset || peak < 0)
        return;
    const double added = peak > before ? peak - before : 0.0;
    state.counters["peak_MB"] = added / 1e6;
    state.counters["peak_per_file"] = added / fileBytes;
}

} // namespace benchmem
