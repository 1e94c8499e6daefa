/*
 * Asks the user for files to open, a folder, or a path to save to. The public functions describe
 * the dialog in a FileDialogSeen and pass it to Run, which gives it to an installed hook or shows
 * a Qt dialog. An empty result stands for a cancelled dialog. Saving adds a loop that completes
 * the suffix and confirms overwriting.
 */
#include "filedialogs.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include "messages.h"

namespace {
// Returned by reference so that SetFileDialogHook can replace it in place; it starts empty, which
// Run takes as no hook.
FileDialogHook &Hook()
{
    static FileDialogHook hook;
    return hook;
}

QStringList Run(QWidget *parent, const FileDialogSeen &seen)
{
    // A hook replaces the dialog entirely, so it must itself write through seen.choice to change
    // the choice.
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
        // An absolute path such as /a/b.qmt is split into folder /a and name b.qmt; a relative one
        // only proposes a name.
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
    QComboBox *choiceBox = nullptr;
    if (!seen.choices.isEmpty() && seen.choice) {
        // Qt's own dialog lays out in a grid: the choice goes below the file type.
        if (auto *grid = qobject_cast<QGridLayout *>(dlg.layout())) {
            auto *label = new QLabel(seen.choiceLabel, &dlg);
            choiceBox = new QComboBox(&dlg);
            choiceBox->addItems(seen.choices);
            // With three choices, 7 becomes 2 and -1 becomes 0. The list is not empty here, so the
            // upper bound cannot fall below the lower one, as std::clamp requires.
            choiceBox->setCurrentIndex(std::clamp(*seen.choice, 0, int(seen.choices.size()) - 1));
            choiceBox->setAccessibleName(QString(seen.choiceLabel).remove(u'&').remove(u':').trimmed());
            label->setBuddy(choiceBox);
            // Taken once, because adding the label makes the grid grow and a second call would put
            // the box a row lower.
            const int row = grid->rowCount();
            grid->addWidget(label, row, 0);
            grid->addWidget(choiceBox, row, 1);
        }
    }
    if (dlg.exec() != QDialog::Accepted)
        return {};
    // Reached only on acceptance, so cancelling leaves the caller's choice as it was.
    if (choiceBox)
        *seen.choice = choiceBox->currentIndex();
    return dlg.selectedFiles();
}
}   // namespace

FileDialogHook SetFileDialogHook(FileDialogHook hook)
{
    // Hands back the former hook, so a caller can put it back later.
    return std::exchange(Hook(), std::move(hook));
}

QStringList AskOpenFileNames(QWidget *parent, const QString &filter)
{
    return Run(parent, {FileDialogSeen::Open, QCoreApplication::translate("FileDialogs", "열기"), filter, {}, {}, {}, nullptr});
}

QString AskSaveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                        const QString &initial)
{
    return AskSaveFileName(parent, filter, defaultSuffix, initial, QString(), QStringList(), nullptr);
}

QString AskSaveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                        const QString &initial, const QString &choiceLabel, const QStringList &choices,
                        int *choice)
{
    QString start = initial;
    for (;;) {
        const QStringList chosen = Run(parent, {FileDialogSeen::Save, QCoreApplication::translate("FileDialogs", "다른 이름으로 저장"), filter,
                                                start, choiceLabel, choices, choice});
        if (chosen.isEmpty() || chosen.first().isEmpty())
            return {};
        QString path = chosen.first();
        // With the suffix qmt, "a" becomes "a.qmt", while "a.txt" and "a." stay as typed. This
        // must precede the existence test, so that the question concerns the path really returned.
        if (!defaultSuffix.isEmpty() && QFileInfo(path).suffix().isEmpty() && !path.endsWith(u'.'))
            path += u'.' + defaultSuffix;
        if (!QFileInfo::exists(path))
            return path;
        const auto answer =
            ShowMessage(parent, QMessageBox::Warning,
                        QCoreApplication::translate("FileDialogs", "%1이(가) 이미 있습니다.\n바꾸시겠습니까?")
                            .arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return path;
        // When choice is given, it already holds the last pick, so the box reopens with it too.
        start = path;   // back to the dialog, as the system dialogs do
    }
}

QString AskFolder(QWidget *parent, const QString &title, const QString &initial)
{
    const QStringList chosen = Run(parent, {FileDialogSeen::Folder, title, {}, initial, {}, {}, nullptr});
    return chosen.isEmpty() ? QString() : chosen.first();
}
