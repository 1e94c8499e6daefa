#pragma once
// The story map's dock: made on first use, it shows the map of the active
// document (or of its folder), draws it again a moment after each edit,
// marks the node of the tree's current item, and takes a click on a node to
// the tree (or opens the file of a folder's node). The pane draws; this
// wires it to the documents.

#include <QObject>
#include <QPointer>

class DocumentManager;
class QDockWidget;
class QItemSelectionModel;
class QMainWindow;
class QTimer;
class StoryMapPane;

class StoryMapDock : public QObject
{
    Q_OBJECT

public:
    // A file's map of more nodes than this is shown a scene at a time unless
    // one is chosen, so that a layout stays within a second or two (the
    // whole map of a 10 MB scenario has about 2,700 nodes and takes 1 s;
    // a scene of one of 100 MB, 60 ms).
    static constexpr size_t LARGE_MAP = 4000;

    StoryMapDock(QMainWindow *window, DocumentManager *documents);
    ~StoryMapDock() override;

    QDockWidget *Dock() const { return m_dock; }
    StoryMapPane *Pane() const { return m_pane; }
    bool IsShown() const;
    // Made on first use; shown or hidden.
    void Show(bool show);
    // The map again, from the documents as they are now.
    void Rebuild();
    void Retranslate();

signals:
    void shown(bool shown);

private:
    void Follow();
    void RebuildSoon();
    void MarkCurrent();
    void Activate(int node);

    QMainWindow *m_window;
    DocumentManager *m_documents;
    QDockWidget *m_dock = nullptr;
    StoryMapPane *m_pane = nullptr;
    QTimer *m_later = nullptr;
    QPointer<QItemSelectionModel> m_watched;   // the active view's selection
};
