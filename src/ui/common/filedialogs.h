#pragma once
// The file and folder dialogs of the editor. Like the message boxes, they go
// through one place so that tests can answer them instead of a user.

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

struct FileDialogSeen {
    enum Kind { Open, Save, Folder };
    Kind kind;
    QString title;
    QString filter;     // "톨미라전극본파일 (*.eex)"; empty for a folder
    QString initial;    // file name or folder the dialog starts with
    // A choice offered beside the file name (the encoding of an export):
    // its label, its entries, and where the entry shown first comes from and
    // the one chosen goes to. No choice when choices is empty.
    QString choiceLabel;
    QStringList choices;
    int *choice = nullptr;
};
// Returns the chosen paths; an empty list means the dialog was cancelled.
using FileDialogHook = std::function<QStringList(const FileDialogSeen &)>;
// Installs hook (an empty one restores the real dialogs); returns the previous one.
FileDialogHook SetFileDialogHook(FileDialogHook hook);

// Existing files, several at once; empty when cancelled.
QStringList AskOpenFileNames(QWidget *parent, const QString &filter);
// A file to write. A name without an extension gets defaultSuffix; an
// existing file is only returned after the user agreed to replace it.
// Empty when cancelled.
QString AskSaveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                        const QString &initial);
// The same with a choice beside the file name; choice holds the entry shown
// first and receives the one chosen.
QString AskSaveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                        const QString &initial, const QString &choiceLabel, const QStringList &choices,
                        int *choice);
// An existing folder, exactly as the dialog returns it; empty when cancelled.
QString AskFolder(QWidget *parent, const QString &title, const QString &initial);
