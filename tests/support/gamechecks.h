#pragma once
// Properties checked on arbitrary bytes by the fuzz harnesses and by the
// replay of their regression inputs: each runs one reader of the game's files
// or of the configuration and returns a description of what went wrong
// (empty when all is well). Crashes and reads outside buffers are left to the
// sanitizers.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QByteArray>

namespace qmtest {

// LoadDataBytes: counts within their caps, names within their slot lengths.
std::string CheckDataFileInput(const QByteArray &bytes);
// UnpackBlock and ReadCode: first two bytes give the unpacked size, the rest
// is the packed block; the output buffer is sized exactly.
std::string CheckUnpackInput(const QByteArray &bytes);
// ExecutableFile over the bytes: sections, addresses, strings and string tables.
std::string CheckPeInput(const QByteArray &bytes);
// ReadConfigBytes: every value in its range; writing the values into the same
// file and reading it again gives the same values.
std::string CheckIniInput(const QByteArray &bytes);

// The body of a harness: runs check on the input (not copied, so a read past
// its end lands outside libFuzzer's buffer) and aborts with its problem.
inline int RunFuzzCheck(std::string (*check)(const QByteArray &), const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::string problem = check(bytes);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

} // namespace qmtest
