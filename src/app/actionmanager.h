#pragma once
// One action per command number, shared by the menus, the tool bar, the
// context menus and the keys, with the texts, prompts, tool tips, icons and
// keys of the command table. The keys of a document's commands act only
// while the keyboard is in a document; the others anywhere in the window.

#include <span>

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QWidget;

class ActionManager : public QObject
{
    Q_OBJECT

public:
    // The actions of the document's commands go to documentArea, the others
    // to window.
    ActionManager(QWidget *window, QWidget *documentArea);

    QAction *Action(unsigned id) const { return m_actions.value(id); }
    // The keys of the commands that act on the active document: while one is
    // off its key does nothing in the tree.
    const QList<QKeySequence> &DocumentKeys() const { return m_documentKeys; }
    // The commands the active view carries out, and the ones that walk its
    // places back and forward from anywhere in the window.
    static std::span<const unsigned> ViewCommands();
    static std::span<const unsigned> NavigationCommands();

    // The texts in the language in use.
    void Retranslate();

signals:
    void triggered(unsigned id);

private:
    QHash<unsigned, QAction *> m_actions;
    QList<QKeySequence> m_documentKeys;
};
