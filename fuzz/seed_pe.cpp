// Seeds for fuzz_pe: minimal images with a troop name table.

#include <QString>

#include "gamefiles.h"

using namespace qmtest;

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    PeImage image;
    // The names include an empty one, one with bytes above 0x7F and one of 30 characters.
    PutStringTable(image, {"Infantry", "Cavalry", QByteArray(), "\xB1\xE2\xBA\xB4", QByteArray(30, 'x')});
    bool ok = WriteFile(dir + QStringLiteral("table"), MakePeImage(image));
    // The same image object is used again, so fields not set here carry over from the first seed.
    image.imageBase = 0x10000;
    image.rawOffset = 0x1F0;
    PutStringTable(image, {"a", "b"});
    ok &= WriteFile(dir + QStringLiteral("small"), MakePeImage(image));
    return ok ? 0 : 1;
}
