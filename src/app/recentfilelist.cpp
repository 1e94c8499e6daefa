/*
 * Keeps a list of paths in memory and mirrors it to numbered settings keys. Attach loads the list;
 * Add and Remove edit it and go through Store, which writes the keys and announces the change.
 * Without settings the list lives in memory alone.
 */
#include "recentfilelist.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString GROUP = QStringLiteral("Recent File List");

bool SameFile(const QString &a, const QString &b)
{
    // Both sides are made absolute first, so a relative and a full path to one file match; links
    // are not resolved.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
}   // namespace

RecentFileList::RecentFileList(int size, QObject *parent) : QObject(parent), m_size(size) {}

void RecentFileList::Attach(QSettings *settings)
{
    m_settings = settings;
    m_files.clear();
    if (m_settings) {
        m_settings->beginGroup(GROUP);
        for (int i = 1; i <= m_size; ++i) {
            const QString f = m_settings->value(QStringLiteral("File%1").arg(i)).toString();
            if (!f.isEmpty())
                m_files.append(f);
        }
        m_settings->endGroup();
    }
    emit changed();
}

void RecentFileList::Add(const QString &path)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    m_files.removeIf([&](const QString &f) { return SameFile(f, abs); });
    m_files.prepend(abs);
    while (m_files.size() > m_size)
        m_files.removeLast();
    Store();
}

void RecentFileList::Remove(const QString &path)
{
    if (m_files.removeIf([&](const QString &f) { return SameFile(f, path); }) > 0)
        Store();
}

void RecentFileList::Store()
{
    if (m_settings) {
        m_settings->beginGroup(GROUP);
        // Covers the unused places too: with a size of 5 and 3 files, File4 and File5 are removed,
        // so a shortened list leaves no old entries.
        for (int i = 1; i <= m_size; ++i) {
            const QString key = QStringLiteral("File%1").arg(i);
            if (i <= m_files.size())
                m_settings->setValue(key, m_files[i - 1]);
            else
                m_settings->remove(key);
        }
        m_settings->endGroup();
        m_settings->sync();
    }
    emit changed();
}
