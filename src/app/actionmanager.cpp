#include "actionmanager.h"

#include <algorithm>
#include <iterator>

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

#include "commandids.h"
#include "commandtable.h"

namespace {

// The desktop theme's icon (also its symbolic form), else the style's, else our own.
QIcon CommandIcon(const CommandInfo &info, QStyle *style)
{
    if (info.themeIcon) {
        const QString name = QString::fromLatin1(info.themeIcon);
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
        if (QIcon::hasThemeIcon(name + QStringLiteral("-symbolic")))
            return QIcon::fromTheme(name + QStringLiteral("-symbolic"));
    }
    if (info.fallbackIcon != QStyle::SP_CustomBase)
        return style->standardIcon(info.fallbackIcon);
    if (info.themeIcon) {
        const QString own = QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(info.themeIcon));
        if (QFile::exists(own))
            return QIcon(own);
    }
    return {};
}

// The commands of the scenario view. Their keys act only while the keyboard
// is in a document window: in the properties pane Delete or Ctrl+V belong to
// the pane.
constexpr unsigned VIEW_COMMANDS[] = {
    ID_EDIT_EDIT, ID_EDIT_INSERT, ID_EDIT_INSERT_SUBEVENT, ID_EDIT_DELETE, ID_EDIT_MOVE_UP,
    ID_EDIT_MOVE_DOWN, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_EXPAND_ALL,
    ID_SEARCH_FIND, ID_SEARCH_FIND_NEXT, ID_EDIT_GOTO, ID_EDIT_AIM_JUMP, ID_SEARCH_GOTO_RECORD, ID_SEARCH_VAR_LIST, ID_OPTION_CHAR_LIST,
    ID_EDIT_UNDO, ID_EDIT_REDO,
};

// Back and forward act on the active document from anywhere in the window,
// as F4 does: after picking a search result the keyboard is still in the
// pane. In the tree their keys do nothing while they are off.
constexpr unsigned NAVIGATION_COMMANDS[] = {ID_SEARCH_BACK, ID_SEARCH_FORWARD};

bool IsViewCommand(unsigned id)
{
    return std::find(std::begin(VIEW_COMMANDS), std::end(VIEW_COMMANDS), id) != std::end(VIEW_COMMANDS);
}

// "신규(&N)\tCtrl+N" -> "신규": the name of a command without mnemonic and key.
QString StripMenuText(const QString &text)
{
    QString s = text.left(text.indexOf(u'\t'));
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&"));
    s.remove(mnemonic);
    if (s.endsWith(QStringLiteral("...")))
        s.chop(3);
    else if (s.endsWith(QStringLiteral("..")))
        s.chop(2);
    return s;
}

} // namespace

std::span<const unsigned> ActionManager::ViewCommands()
{
    return VIEW_COMMANDS;
}

std::span<const unsigned> ActionManager::NavigationCommands()
{
    return NAVIGATION_COMMANDS;
}

ActionManager::ActionManager(QWidget *window, QWidget *documentArea) : QObject(window)
{
    for (const CommandInfo &info : CommandTable()) {
        auto *a = new QAction(window);
        a->setData(info.id);
        a->setShortcuts(CommandKeys(info));
        a->setCheckable(info.checkable);
        a->setIcon(CommandIcon(info, window->style()));
        a->setIconVisibleInMenu(false);
        if (IsViewCommand(info.id)) {
            // Keys of a document's commands work in the document windows only.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            documentArea->addAction(a);
            for (const QKeySequence &k : a->shortcuts())
                m_documentKeys.append(k);
        } else {
            window->addAction(a);   // keys work while any part of the window has the focus
            if (std::find(std::begin(NAVIGATION_COMMANDS), std::end(NAVIGATION_COMMANDS), info.id) !=
                std::end(NAVIGATION_COMMANDS))
                for (const QKeySequence &k : a->shortcuts())
                    m_documentKeys.append(k);
        }
        connect(a, &QAction::triggered, this, [this, id = info.id] { emit triggered(id); });
        m_actions.insert(info.id, a);
    }
    // The key shown in the menu comes from the text; these keys mean the same.
    Retranslate();
    Action(ID_VIEW_TOOLBAR)->setChecked(true);
    Action(ID_VIEW_STATUS_BAR)->setChecked(true);
    Action(ID_FILE_PRINT)->setEnabled(false);
}

void ActionManager::Retranslate()
{
    for (const CommandInfo &info : CommandTable()) {
        QAction *a = Action(info.id);
        a->setText(CommandText(info.text));
        a->setStatusTip(CommandText(info.prompt));
        const QString tip = CommandText(info.tip);
        const QString name = StripMenuText(a->text());
        a->setIconText(tip.isEmpty() ? name : tip);
        a->setToolTip(tip.isEmpty() ? name : tip);
    }
}
