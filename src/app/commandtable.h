#pragma once
// Texts, keys, prompts and icons of every command of the menus, the tool bar
// and the key table, by command number. The frame makes one action per row.

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStyle>

struct CommandInfo {
    unsigned id;
    // The texts as written in the source (UTF-8), translated where shown.
    const char *text;          // menu text, "\t" before the key shown
    const char *prompt;        // status bar prompt; empty for none
    const char *tip;           // tool tip and tool bar button name; empty for none
    const char *keys;          // key sequences separated by ';'
    const char *themeIcon;     // desktop theme icon name, or nullptr
    QStyle::StandardPixmap fallbackIcon;   // used when the theme has none
    bool checkable;
};

const QList<CommandInfo> &CommandTable();
const CommandInfo *FindCommand(unsigned id);
QList<QKeySequence> CommandKeys(const CommandInfo &info);
// One of a command's texts in the language in use (empty stays empty).
QString CommandText(const char *source);

// Status bar pane 0 when no prompt is shown.
inline QString IdlePrompt() { return QCoreApplication::translate("Command", "就绪"); }
