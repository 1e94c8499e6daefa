// Seeds for fuzz_unpack: two bytes of unpacked size, then a packed block.

#include <QString>

#include "gamefiles.h"

using namespace qmtest;

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QByteArray symbols(256, 0);
    // Runs backwards through the byte values: entry 0 is 255, entry 65 is 190 and entry 255 is 0.
    for (int i = 0; i < 256; ++i)   // the harness's table
        symbols[i] = char(255 - i);
    bool ok = true;
    int n = 0;
    for (const QByteArray &plain : {QByteArray("aaaaaaaaaaaaaaaaaaaa"), QByteArray("abcabcabcabd xyz xyz"),
                                    CharRecords({"Liu", "Guan", "Zhang"})}) {
        // The explicit length keeps both zero bytes; without it the literal would end at the first
        // one and be empty.
        const QByteArray size("\x00\x00", 2);
        QByteArray input = size + PackBlock(plain, symbols);
        // High byte first: the 20 letters of the first block give 0x00, 0x14.
        input[0] = char(plain.size() >> 8);
        input[1] = char(plain.size());
        ok &= WriteFile(dir + QStringLiteral("block%1").arg(n++), input);
    }
    return ok ? 0 : 1;
}
