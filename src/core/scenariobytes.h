#pragma once
// The numbers of a scenario file's bytes: little-endian 16- and 32-bit
// values, as the loader reads them, the writer writes them and the records'
// parameters hold them, and the marks the format gives some of them. The
// callers check that the bytes are there.

#include <cstdint>

// A jump's offset that names no code yet; the tag of a variable list.
inline constexpr uint32_t NO_OFFSET = 0xFFFFFFFFu;
inline constexpr uint16_t VAR_LIST_TAG = 53;

inline uint16_t GetU16(const char *p)
{
    return uint16_t(uint8_t(p[0]) | (uint8_t(p[1]) << 8));
}

inline uint32_t GetU32(const char *p)
{
    return uint32_t(uint8_t(p[0])) | (uint32_t(uint8_t(p[1])) << 8) |
           (uint32_t(uint8_t(p[2])) << 16) | (uint32_t(uint8_t(p[3])) << 24);
}

inline void PutU16(char *p, uint16_t v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

inline void PutU32(char *p, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        p[k] = char((v >> (8 * k)) & 0xFF);
}
