#pragma once
// The pane "이야기 지도": a scenario's story map (or its folder's) as a
// picture one can click, laid out by Graphviz off the window's thread and
// drawn here from the places it gives, and the same map as a list for those
// who cannot see the picture. The pane only shows a graph it is handed and
// says what was asked of it; what a click or a choice does is its owner's.

#include <QWidget>

#include "graphlayout.h"
#include "storymap.h"

class QAction;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class StoryMapPane : public QWidget
{
    Q_OBJECT

public:
    enum class Scope { File, Folder };

    explicit StoryMapPane(QWidget *parent = nullptr);
    ~StoryMapPane() override;

    // What the tool bar asks for.
    Scope CurrentScope() const;
    bool Variables() const;
    // The scene chosen in the picker, from 1; 0 for all of them.
    int ChosenScene() const;
    void SetChosenScene(int scene);

    // Shows graph: the list at once, the picture once Graphviz has placed
    // it. scenes: how many the picker offers (0: no picker, a folder). note:
    // a line above the picture (why one scene is shown, what is missing).
    void SetGraph(const StoryGraph &graph, int scenes, const QString &note);
    // Nothing to show, and why.
    void SetMessage(const QString &text);
    // Marks the node of the tree's current item (-1: none) in both views.
    void Highlight(int node);
    int Highlighted() const { return m_highlighted; }

    const StoryGraph &Graph() const { return m_graph; }
    QString Dot() const { return m_dot; }
    QGraphicsView *Picture() const { return m_view; }
    QTreeWidget *List() const { return m_list; }
    QLabel *Note() const { return m_note; }
    // Whether a layout is on its way (the picture still shows the last one).
    bool LayoutPending() const { return m_pending > 0; }
    // Where a node is drawn, in the picture's scene; empty when it is not.
    QRectF NodeRect(int node) const;

    // Writes the picture as SVG or PNG (by the file's suffix) through
    // Graphviz; false with why when it cannot.
    bool ExportTo(const QString &path, QString &why) const;

    void Retranslate();

signals:
    // A node was clicked in the picture, or its row taken in the list.
    void nodeActivated(int node);
    // The scope, the variables or the scene was changed in the tool bar.
    void optionsChanged();
    // A layout arrived and was drawn (or failed, with the note saying so).
    void layoutDone();

protected:
    void changeEvent(QEvent *event) override;

private:
    void StartLayout();
    void Draw(const GraphLayout &layout);
    void FillList();
    void Fit();
    void Zoom(double factor);
    void AskExport();
    QString NodeTip(const StoryNode &node) const;

    StoryGraph m_graph;
    QString m_dot;
    int m_generation = 0;   // of the graph the pending layout is for
    int m_pending = 0;        // a map waits for its layout
    bool m_running = false;   // a layout is on its way
    int m_highlighted = -1;
    bool m_fitNext = true;    // fit the next picture drawn to the pane
    int m_drawnScene = 0;
    std::vector<class StoryNodeItem *> m_nodeItems;   // per node; null when not drawn

    QAction *m_fileScope = nullptr;
    QAction *m_folderScope = nullptr;
    QAction *m_variables = nullptr;
    QAction *m_fit = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_export = nullptr;
    QLabel *m_sceneLabel = nullptr;
    QComboBox *m_scene = nullptr;
    QLabel *m_note = nullptr;
    QGraphicsScene *m_canvas = nullptr;
    QGraphicsView *m_view = nullptr;
    QTreeWidget *m_list = nullptr;
};
