#include "textexport.h"

#include <algorithm>

#include <QStringEncoder>

#include "codeline.h"
#include "scenario.h"
#include "scenariotree.h"
#include "scenariowriter.h"

QString ListingText(CScenario &scn, int count)
{
    QString text;
    uint32_t indent = 0;
    const int n = count < 0 ? scn.GetCount() : std::min(count, scn.GetCount());
    for (int j = 0; j < n; ++j) {
        // The indent follows the depth one step per line, except that scenes
        // and sections set it outright.
        const uint32_t d = uint32_t(scn.GetDepth(j));
        if (d > indent)
            ++indent;
        else if (d == 0 || d == 1)
            indent = d;
        else if (d < indent)
            --indent;
        text += QString(qsizetype(indent), u'\t');
        text += CodeLineText(j, scn);
        text += QLatin1String("\r\n");
    }
    return text;
}

ExportOutcome WriteListing(CScenario &scn, const QString &path, const QString &encoding, int count)
{
    ExportOutcome out;
    QStringEncoder encoder = encoding.isEmpty() ? QStringEncoder(QStringConverter::System)
                                                : QStringEncoder(encoding.toUtf8().constData());
    if (!encoder.isValid()) {
        out.message = QStringLiteral("unknown encoding '%1'").arg(encoding);
        return out;
    }
    const QString text = ListingText(scn, count);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        out.message = QStringLiteral("the listing has characters that %1 cannot represent")
                          .arg(encoding.isEmpty() ? QStringLiteral("the locale's encoding") : encoding);
        return out;
    }
    out.ok = WriteFileAtomically(path, bytes, out.message, &out.couldNotCreate);
    return out;
}

ExportOutcome ExportText(ScenarioTree &tree, CScenario &scn, const QString &path, const QString &encoding)
{
    if (!ReorderToTree(tree, scn)) {
        ExportOutcome out;
        out.message = QStringLiteral("the tree does not name distinct records");
        return out;
    }
    // Records kept for undo follow the shown ones; they are not part of the listing.
    const int shown = tree.Root() == NO_ITEM ? -1 : tree.ItemCount() - 1;
    ExportOutcome out = WriteListing(scn, path, encoding, shown);
    out.renumbered = true;
    return out;
}
