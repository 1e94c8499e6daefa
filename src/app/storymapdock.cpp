/*
 * Shows the story map of the active document, or of its folder, in a dock built by the first
 * Show(true). Edits, state changes and document switches start one timer, and its timeout runs
 * Rebuild, which gives the pane a new graph. A move of the tree's current item only calls
 * MarkCurrent, which looks the item up in the graph the pane already holds. Until the dock is
 * built its pane and timer are null too, so the methods test IsShown or m_dock before using them.
 */
#include "storymapdock.h"

#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QTimer>

#include "documentframe.h"
#include "documentmanager.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "storymap.h"
#include "storymappane.h"

namespace {

constexpr int REDRAW_AFTER_MS = 300;   // after the last edit

} // namespace

StoryMapDock::StoryMapDock(QMainWindow *window, DocumentManager *documents)
    : QObject(window), m_window(window), m_documents(documents)
{
}

StoryMapDock::~StoryMapDock() = default;

bool StoryMapDock::IsShown() const
{
    // Asks isHidden, not isVisible: a dock in a window that is minimised or not yet on screen
    // still counts as shown.
    return m_dock && !m_dock->isHidden();
}

void StoryMapDock::Show(bool show)
{
    if (!m_dock) {
        // Hiding a dock that was never made builds nothing and emits nothing.
        if (!show)
            return;
        m_dock = new QDockWidget(m_window);
        m_dock->setObjectName(QStringLiteral("StoryMapDock"));
        m_pane = new StoryMapPane(m_dock);
        m_dock->setWidget(m_pane);
        m_window->addDockWidget(Qt::BottomDockWidgetArea, m_dock);
        // A picture wants room: about half of the window's height.
        m_window->resizeDocks({m_dock}, {m_window->height() / 2}, Qt::Vertical);
        m_later = new QTimer(this);
        m_later->setSingleShot(true);
        m_later->setInterval(REDRAW_AFTER_MS);
        connect(m_later, &QTimer::timeout, this, &StoryMapDock::Rebuild);
        connect(m_pane, &StoryMapPane::optionsChanged, this, &StoryMapDock::Rebuild);
        connect(m_pane, &StoryMapPane::nodeActivated, this, &StoryMapDock::Activate);
        // Catches the ways of closing or opening the dock that bypass Show, such as its own close
        // button, so listeners of shown stay in step.
        connect(m_dock, &QDockWidget::visibilityChanged, this, [this] {
            emit shown(IsShown());
            if (IsShown())
                RebuildSoon();
        });
        connect(m_documents, &DocumentManager::activeChanged, this, [this] {
            Follow();
            RebuildSoon();
        });
        // An edit changes the file's map; the folder's is read from the disk,
        // which only a save (or another document) changes.
        connect(m_documents, &DocumentManager::problemsMayHaveChanged, this, [this] {
            if (m_pane->CurrentScope() == StoryMapPane::Scope::File)
                RebuildSoon();
        });
        connect(m_documents, &DocumentManager::documentStateChanged, this, &StoryMapDock::RebuildSoon);
        Retranslate();
    }
    // This can emit visibilityChanged, whose handler emits shown and starts the timer. Rebuild
    // below stops that timer, so the map is not laid out a second time. Listeners may hear shown
    // more than once for one call.
    m_dock->setVisible(show);
    if (show) {
        m_dock->raise();
        Follow();
        Rebuild();
    }
    emit shown(show);
}

void StoryMapDock::Retranslate()
{
    if (!m_dock)
        return;
    m_dock->setWindowTitle(tr("이야기 지도"));
    m_dock->setAccessibleName(tr("이야기 지도"));
    // The pane's messages and notes are translated while the map is built, so a new language needs
    // a new build.
    if (IsShown())
        Rebuild();
}

void StoryMapDock::RebuildSoon()
{
    // Starting a running timer sets it back to the full delay: edits at 0, 100 and 200 ms give one
    // redraw, at about 500 ms.
    if (IsShown())
        m_later->start();
}

void StoryMapDock::Follow()
{
    // Without this, moves in the view left behind would go on calling MarkCurrent. m_watched is a
    // QPointer, so it is null here if that view's model has already been destroyed.
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = nullptr;
    DocumentFrame *child = m_documents->ActiveChild();
    if (!child || !child->GetView()->selectionModel())
        return;
    m_watched = child->GetView()->selectionModel();
    connect(m_watched, &QItemSelectionModel::currentChanged, this, &StoryMapDock::MarkCurrent);
}

void StoryMapDock::Rebuild()
{
    if (!IsShown())
        return;
    // This build covers whatever a pending timer was started for.
    m_later->stop();
    DocumentFrame *child = m_documents->ActiveChild();
    if (!child) {
        m_pane->SetMessage(tr("열린 문서가 없습니다"));
        return;
    }
    ScenarioDocument *doc = child->GetDocument();
    const QString path = doc->GetPathName();
    const QString name = path.isEmpty() ? doc->GetTitle() : QFileInfo(path).fileName();
    // A folder's map needs a path, so a document never saved gets a message instead. Files that
    // could not be read do not stop the map; their errors are added to the note, one a line.
    if (m_pane->CurrentScope() == StoryMapPane::Scope::Folder) {
        if (path.isEmpty()) {
            m_pane->SetMessage(tr("이 문서는 아직 저장되지 않아 폴더가 없습니다"));
            return;
        }
        QStringList errors;
        StoryGraph graph = FolderStoryMap(m_documents->Game(), QFileInfo(path).absolutePath(), &errors);
        QString note = tr("폴더의 파일을 디스크에 저장된 대로 보입니다.");
        if (doc->IsModified())
            note += u' ' + tr("%1의 저장하지 않은 변경은 보이지 않습니다.").arg(name);
        for (const QString &e : errors)
            note += u'\n' + e;
        m_pane->SetGraph(graph, 0, note);
        MarkCurrent();
        return;
    }
    StoryMapOptions options;
    options.variables = m_pane->Variables();
    options.wording = Wording::Shown;
    if (!path.isEmpty())
        options.folder = QFileInfo(path).absolutePath();
    // Built from the document in memory, so unsaved edits show. An unsaved document leaves
    // options.folder empty.
    StoryGraph graph = FileStoryMap(m_documents->Game(), doc->Tree(), doc->GetScenario(), options);
    graph.title = name;
    int scene = m_pane->ChosenScene();
    QString note;
    // The choice may come from another document or from before an edit: scene 7 of a file that now
    // has 3 falls back to 0, the whole map.
    if (scene > graph.scenes)
        scene = 0;
    // A map of 4,000 nodes is still shown whole; one of 4,001 is cut to a scene. If the current
    // item has no node, or its node's scene is 0, scene 1 is taken.
    if (scene == 0 && graph.nodes.size() > LARGE_MAP && graph.scenes > 0) {
        // Too large to lay out whole in a moment: the scene of the current item.
        const int at = graph.NodeOfItem(doc->Tree(), child->GetView()->SelectedItem());
        scene = at >= 0 && graph.nodes[size_t(at)].scene > 0 ? graph.nodes[size_t(at)].scene : 1;
        note = tr("이 지도는 커서 한 장면씩 보입니다: 장면 %1 (장면 목록에서 고를 수 있습니다)").arg(scene);
    }
    // Read before the cut replaces graph, so the pane is told how many scenes the whole file has.
    const int scenes = graph.scenes;
    if (scene > 0)
        graph = SceneOfStoryMap(graph, scene);
    // Collected after the cut, so a single scene names only its own missing files. With nine
    // missing, six are named and the rest become " 외 3개".
    QStringList missing;
    for (const StoryNode &n : graph.nodes)
        if (n.missing)
            missing << n.id;
    // A few by name; the list and the problems have them all.
    constexpr qsizetype NAMED = 6;
    if (!missing.isEmpty()) {
        QString named = missing.mid(0, NAMED).join(QStringLiteral(", "));
        if (missing.size() > NAMED)
            named += tr(" 외 %1개").arg(missing.size() - NAMED);
        note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + tr("폴더에 없는 파일: %1").arg(named);
    }
    m_pane->SetGraph(graph, scenes, note);
    MarkCurrent();
}

void StoryMapDock::MarkCurrent()
{
    if (!IsShown())
        return;
    DocumentFrame *child = m_documents->ActiveChild();
    if (!child) {
        m_pane->Highlight(-1);
        return;
    }
    // Node numbers are indexes into the graph the pane holds, so the lookup must use that one and
    // not a newly built graph.
    const StoryGraph &graph = m_pane->Graph();
    if (graph.folder) {
        const QString name = QFileInfo(child->GetDocument()->GetPathName()).fileName();
        // Stays -1, as with no document, when no node bears the file's name.
        int at = -1;
        for (size_t n = 0; n < graph.nodes.size(); ++n)
            if (graph.nodes[n].id.compare(name, Qt::CaseInsensitive) == 0)
                at = int(n);
        m_pane->Highlight(at);
        return;
    }
    m_pane->Highlight(graph.NodeOfItem(child->GetDocument()->Tree(), child->GetView()->SelectedItem()));
}

void StoryMapDock::Activate(int node)
{
    const StoryGraph &graph = m_pane->Graph();
    DocumentFrame *child = m_documents->ActiveChild();
    // The number comes from the pane; one outside its graph, or a click with no document open, is
    // ignored.
    if (node < 0 || size_t(node) >= graph.nodes.size() || !child)
        return;
    const StoryNode &n = graph.nodes[size_t(node)];
    if (n.kind == StoryNode::Kind::File) {
        if (n.missing)
            return;
        const QString path = child->GetDocument()->GetPathName();
        const QString folder = QFileInfo(path).absolutePath();
        // The node's id is looked up in the active document's folder, and the name found there is
        // the one opened. Nothing happens if the file is no longer found.
        const QString file = FindScenarioFile(folder, n.id);
        if (!file.isEmpty())
            m_documents->OpenDocumentFile(QDir(folder).filePath(file));
        return;
    }
    // The node's first item is preferred; n.item serves when there is none.
    const TreeItem target = n.first != NO_ITEM ? n.first : n.item;
    child->GetView()->JumpTo(target);
}
