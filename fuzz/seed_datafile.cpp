// Seeds for fuzz_datafile: small data files with plain and packed blocks.

#include <QString>

#include "gamefiles.h"

using namespace qmtest;

// Takes the output folder from the first argument. Ends with 2 when it is absent, 1 when a write
// reports failure and 0 otherwise.
int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QByteArray chars = CharRecords({"Liu", "\xB0\xA1\xB3\xAA", "ABCDEFGHIJKL"});
    const QByteArray items = ItemRecords({"Sword", "0123456789abcdefXYZ"});
    bool ok = WriteFile(dir + QStringLiteral("plain"), MakeDataFile({chars, false}, {items, false}));
    ok &= WriteFile(dir + QStringLiteral("packed"), MakeDataFile({chars, true}, {items, true}));
    // The doubled character records give the packer a long repeat, beside an item block left
    // plain.
    ok &= WriteFile(dir + QStringLiteral("mixed"), MakeDataFile({chars + chars, true}, {items, false}));
    return ok ? 0 : 1;
}
