// Seeds for fuzz_ini: a fresh configuration file and a hand-edited one.

#include <QString>

#include "editorconfig.h"
#include "gamefiles.h"

using namespace qmtest;

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // This seed comes from the program's own writer with a default-built EditorConfig.
    bool ok = WriteFile(dir + QStringLiteral("fresh"), WriteConfigBytes({}, EditorConfig()));
    // Mixes what hand editing leaves: a key repeated under another section, lower case, spaces
    // around the equals sign, a trailing remark, a negative number and a quoted path.
    ok &= WriteFile(dir + QStringLiteral("edited"),
                    "; mine\n[Other]\nSceMax=60\n\n[config]\n scemax = 99 ;x\nItemWeaponID=40\nItemDefenseID=38\n"
                    "TroopNameAddr=-1\nTolmiraPath=\"C:\\Games\\Tol\"\nCharSet=1\n");
    return ok ? 0 : 1;
}
