#pragma once
// A folder of small scenario files linked as a campaign is: stories S_nn and
// battles R_nn, each file's exits ("11:극본도전") leading to the next ones and
// back, variables set in one section and tested in another, and in the last
// file an exit to a battle the folder lacks. For the story map's tests and
// pictures.

#include <QString>
#include <QStringList>

namespace qmtest {

// The file names of a campaign of count files, in the order they follow:
// S_00.eex, R_01.eex, S_01.eex, R_02.eex, ...
QStringList CampaignFileNames(int count);
// The file a campaign's exits name that is not among them.
QString CampaignMissingFile(int count);
// Writes the campaign's files into folder; false when one cannot be written.
bool WriteCampaign(const QString &folder, int count);

} // namespace qmtest
