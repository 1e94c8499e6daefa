#pragma once
// The recently opened files of the File menu: newest first, at most a fixed
// number, kept in the settings under "Recent File List" ("File1"...).

#include <QObject>
#include <QStringList>

class QSettings;

class RecentFileList : public QObject
{
    Q_OBJECT

public:
    explicit RecentFileList(int size, QObject *parent = nullptr);

    // Reads the list from settings and writes every change back there.
    void Attach(QSettings *settings);
    int Size() const { return m_size; }
    QStringList Files() const { return m_files; }
    // Puts path first (absolute), dropping an older entry of the same file.
    void Add(const QString &path);
    void Remove(const QString &path);

signals:
    void changed();

private:
    void Store();

    int m_size;
    QStringList m_files;
    QSettings *m_settings = nullptr;
};
