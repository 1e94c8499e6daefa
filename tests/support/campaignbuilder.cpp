/*
 * Builds a chain of small scenario files for tests, in which story files (S_) and battle files
 * (R_) alternate and lead to one another. WriteCampaign fixes the list of names first, because
 * each file's exits are looked up by position in that list. CampaignFile then makes each file's
 * bytes, and the last file's onward exit names a file that is never written.
 */
#include "campaignbuilder.h"

#include <QDir>

#include "gametext.h"
#include "scenariobuilder.h"
#include "testfiles.h"

namespace qmtest {

namespace {

// A text parameter in the Korean edition's code page.
QByteArray Text(const QString &text)
{
    QByteArray bytes;
    if (!EncodeCodePage(949, text, bytes))
        bytes = text.toLatin1();
    return PStr(bytes);
}

// The kind 55 value of a file name: S_nn is 2nn, R_nn is 2(nn-1)+1.
uint16_t ExitValue(const QString &name)
{
    // Reads exactly two digits, so file numbers must stay below 100. For names from
    // CampaignFileNames the result equals the list index: S_01 gives 2, R_02 gives 3.
    const int n = name.mid(2, 2).toInt();
    return uint16_t(name.startsWith(u'S') ? 2 * n : 2 * (n - 1) + 1);
}

QByteArray Exit(const QString &name)
{
    return Code(17, P16(55, ExitValue(name)));
}

QByteArray Talk(const QString &text)
{
    return Code(20, Text(text));
}

QByteArray SetVar(int variable)
{
    return Code(11, P32(variable) + P16(39, 1));
}

QByteArray CampaignFile(const QStringList &names, int k, const QString &missing)
{
    const bool battle = names[k].startsWith(u'R');
    // A battle sits at an odd index, so k - 1 exists.
    const QString next = k + 1 < names.size() ? names[k + 1] : missing;
    // A battle lost goes back to the story before it; a story may skip ahead.
    const QString other = battle ? names[k - 1] : (k + 2 < names.size() ? names[k + 2] : names[0]);
    // The two ranges stay apart for up to 50 files; the opening sets only won.
    const int won = 10 + k, lost = 60 + k;
    const QByteArray opening =
        Code(3) + Code(0) +
        Nested(Talk(battle ? QStringLiteral("유비: 적이 몰려온다, 진을 쳐라!") : QStringLiteral("유비: 드디어 탁현에 도착했군.")) +
               SetVar(won) + Code(0));
    const QByteArray onward =
        Code(5, VarLists({uint16_t(won)}, {})) + Code(0) +
        Nested(Talk(battle ? QStringLiteral("관우: 이겼습니다, 형님.") : QStringLiteral("관우: 길을 떠납시다.")) + Exit(next) + Code(0));
    const QByteArray aside =
        Code(5, VarLists({uint16_t(lost)}, {})) + Code(0) +
        Nested(Talk(battle ? QStringLiteral("장비: 물러나자!") : QStringLiteral("제갈량: 지름길이 있습니다.")) + Exit(other) + Code(0));
    const QByteArray epilogue = SingleSection(Talk(QStringLiteral("마을 사람: 고맙습니다.")) + Code(0), QByteArray("epilogue"));
    return File({Scene({MultiSection(opening), MultiSection(onward), MultiSection(aside)}), Scene({epilogue})});
}

} // namespace

QStringList CampaignFileNames(int count)
{
    QStringList names;
    for (int k = 0; k < count; ++k)
        names << (k % 2 == 0 ? QStringLiteral("S_%1.eex").arg(k / 2, 2, 10, QLatin1Char('0'))
                             : QStringLiteral("R_%1.eex").arg(k / 2 + 1, 2, 10, QLatin1Char('0')));
    return names;
}

// Lies past the last battle: 4 files end at R_02, and this gives R_09.
QString CampaignMissingFile(int count)
{
    return QStringLiteral("R_%1.eex").arg(count / 2 + 7, 2, 10, QLatin1Char('0'));
}

bool WriteCampaign(const QString &folder, int count)
{
    const QStringList names = CampaignFileNames(count);
    const QString missing = CampaignMissingFile(count);
    // Stops at the first failed write; files already written stay in the folder.
    for (int k = 0; k < count; ++k)
        if (!WriteAll(QDir(folder).filePath(names[k]), CampaignFile(names, k, missing)))
            return false;
    return true;
}

} // namespace qmtest
