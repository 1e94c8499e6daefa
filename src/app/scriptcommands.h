#pragma once
// Scripts in the window: "스크립트 실행(&R)..." runs a .js file on the active
// document, the "스크립트" submenu the files of the user's scripts folder;
// the dock "스크립트 출력" shows what they print and how they end. While a
// script runs the window takes nothing but Esc and the pane's stop button,
// so the document changes only through the script; its edits are one undo
// step named after the file, and a script stopped or failing is undone.

#include <QObject>
#include <QPointer>

class DocumentManager;
class QDockWidget;
class QMainWindow;
class QMenu;
class ScriptOutputPane;
class ScriptRunner;

class ScriptCommands : public QObject
{
    Q_OBJECT

public:
    ScriptCommands(QMainWindow *window, DocumentManager *documents, QMenu *scriptsMenu);
    ~ScriptCommands() override;

    // The folder of the user's scripts: $XDG_DATA_HOME/Quillmark/scripts.
    static QString ScriptsFolder();

    // Asks for a .js file and runs it on the active document.
    void AskAndRun();
    // Runs the file on the active document; false when it did not run to its
    // end (after saying why in the pane).
    bool RunFile(const QString &path);
    bool IsRunning() const { return m_runner != nullptr; }
    void Stop();

    QDockWidget *Dock() const { return m_dock; }
    ScriptOutputPane *Pane() const { return m_pane; }
    void Retranslate();

signals:
    void statusMessage(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowPane();
    void FillScriptsMenu();

    QMainWindow *m_window;
    DocumentManager *m_documents;
    QPointer<QMenu> m_scriptsMenu;
    QDockWidget *m_dock = nullptr;
    ScriptOutputPane *m_pane = nullptr;
    ScriptRunner *m_runner = nullptr;   // while one runs
};
