#pragma once
// One pass over a record's parameter bytes, for those who look at many
// records (search, the problems' warnings): no cursor, no seeking.

#include <cstdint>

#include <QByteArrayView>

#include "codetable.h"
#include "scenario.h"

// The bytes of the text whose tag lies at offset in a record's parameter
// bytes (as ForEachParamValueAt gives it), up to its zero byte; empty when
// there is none.
inline QByteArrayView TextBytesAt(QByteArrayView params, qsizetype offset)
{
    const qsizetype start = offset + 2;
    const qsizetype end = start <= params.size() ? params.indexOf('\0', start) : -1;
    return end < start ? QByteArrayView() : params.sliced(start, end - start);
}

// Walks the parameter bytes of record (as the loader checked them) and calls
// f(p, kind, values, offsets, n) with each parameter's stored numbers and
// where each lies in the bytes (its tag's first byte): none for a text, two
// for a point, four for an area, else one. Stops, returning true, when f
// does; false at the end or where the bytes run short.
template <class F> bool ForEachParamValueAt(const Scenario &scn, int record, int64_t code, F &&f)
{
    const QByteArrayView b = scn.ParamsAt(record);
    const auto u16 = [&b](qsizetype at) { return int64_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)); };
    const auto s32 = [&b](qsizetype at) {
        return int64_t(int32_t(uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) |
                               (uint32_t(uint8_t(b[at + 2])) << 16) | (uint32_t(uint8_t(b[at + 3])) << 24)));
    };
    qsizetype pos = 0;
    const int count = CodeParamCount(code);
    const int32_t *kinds = CodeParamKinds(code);
    int64_t values[4];
    qsizetype offsets[4];
    for (int p = 0; p < count; ++p) {
        const int kind = kinds[p];
        int n = 1;
        if (kind == KIND_STRING) {
            if (b.size() - pos < 2)
                return false;
            const qsizetype end = b.indexOf('\0', pos + 2);
            if (end < 0)
                return false;
            offsets[0] = pos;
            pos = end + 1;
            n = 0;
        } else if (kind == KIND_INT32 || kind == KIND_VAR_INT32 || kind == KIND_POINT || kind == KIND_RECT) {
            n = kind == KIND_POINT ? 2 : kind == KIND_RECT ? 4 : 1;
            if (b.size() - pos < 6 * n)
                return false;
            for (int i = 0; i < n; ++i, pos += 6) {
                offsets[i] = pos;
                values[i] = s32(pos + 2);
            }
        } else {
            if (b.size() - pos < 4)
                return false;
            offsets[0] = pos;
            values[0] = u16(pos + 2);
            pos += 4;
        }
        if (f(p, kind, values, offsets, n))
            return true;
    }
    return false;
}

// The same without the offsets: f(p, kind, values, n).
template <class F> bool ForEachParamValue(const Scenario &scn, int record, int64_t code, F &&f)
{
    return ForEachParamValueAt(scn, record, code,
                               [&f](int p, int kind, const int64_t *values, const qsizetype *, int n) { return f(p, kind, values, n); });
}
