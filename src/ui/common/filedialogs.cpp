#include "filedialogs.h"

#include <utility>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "messages.h"

namespace {
FileDialogHook &Hook()
{
    static FileDialogHook hook;
    return hook;
}

QStringList Run(QWidget *parent, const FileDialogSeen &seen)
{
    if (Hook())
        return Hook()(seen);
    QFileDialog dlg(parent, seen.title);
    // Qt's own dialog everywhere: the same look and keys on every desktop.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);   // asked by us, below
    switch (seen.kind) {
    case FileDialogSeen::Open:
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileDialogSeen::Save:
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        break;
    case FileDialogSeen::Folder:
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!seen.filter.isEmpty())
        dlg.setNameFilter(seen.filter);
    if (!seen.initial.isEmpty()) {
        const QFileInfo fi(seen.initial);
        if (seen.kind == FileDialogSeen::Folder) {
            dlg.setDirectory(seen.initial);
        } else if (fi.isAbsolute()) {
            dlg.setDirectory(fi.absolutePath());
            dlg.selectFile(fi.fileName());
        } else {
            dlg.selectFile(seen.initial);
        }
    }
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles();
}
}   // namespace

FileDialogHook SetFileDialogHook(FileDialogHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

QStringList AskOpenFileNames(QWidget *parent, const QString &filter)
{
    return Run(parent, {FileDialogSeen::Open, QStringLiteral("열기"), filter, {}});
}

QString AskSaveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                        const QString &initial)
{
    QString start = initial;
    for (;;) {
        const QStringList chosen =
            Run(parent, {FileDialogSeen::Save, QStringLiteral("다른 이름으로 저장"), filter, start});
        if (chosen.isEmpty() || chosen.first().isEmpty())
            return {};
        QString path = chosen.first();
        if (!defaultSuffix.isEmpty() && QFileInfo(path).suffix().isEmpty() && !path.endsWith(u'.'))
            path += u'.' + defaultSuffix;
        if (!QFileInfo::exists(path))
            return path;
        const auto answer =
            ShowMessage(parent, QMessageBox::Warning,
                        QStringLiteral("%1이(가) 이미 있습니다.\n바꾸시겠습니까?")
                            .arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return path;
        start = path;   // back to the dialog, as the system dialogs do
    }
}

QString AskFolder(QWidget *parent, const QString &title, const QString &initial)
{
    const QStringList chosen = Run(parent, {FileDialogSeen::Folder, title, {}, initial});
    return chosen.isEmpty() ? QString() : chosen.first();
}
