/*
 * Shows a story graph twice: as a picture laid out from dot text, and as a list of nodes with
 * their edges beneath. SetGraph stores the graph, fills the list at once and hands the dot text to
 * a pool thread; the result comes back to the main thread, where Draw builds the scene. A
 * generation number tells whether a returning layout still belongs to the current map. List rows,
 * boxes, nodeActivated and Highlight share one index into the graph's nodes. SetMessage empties
 * both halves, and ExportTo renders again from the same dot text.
 */
#include "storymappane.h"

#include <cmath>
#include <unordered_map>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QSplitter>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "atomicfile.h"
#include "filedialogs.h"
#include "messages.h"

// A node of the picture: a box with its text, red when its file is missing,
// marked when it holds the tree's current item; a click takes it.
class StoryNodeItem : public QGraphicsRectItem
{
public:
    StoryNodeItem(const QRectF &rect, const StoryNode &node, std::function<void()> clicked)
        : QGraphicsRectItem(rect), m_node(node), m_clicked(std::move(clicked))
    {
        setAcceptHoverEvents(true);
        setCursor(Qt::PointingHandCursor);
    }

    void SetMarked(bool marked)
    {
        m_marked = marked;
        update();
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const QPalette pal = QApplication::palette();
        const QColor edge = m_node.missing ? QColor(200, 30, 30) : pal.color(QPalette::WindowText);
        // The width tells the state: 3 for marked, 2 under the mouse, 1 otherwise, and marked wins
        // over hover.
        QPen pen(edge, m_marked ? 3 : (m_hover ? 2 : 1));
        if (m_node.kind == StoryNode::Kind::SubEvent)
            pen.setStyle(Qt::DashLine);
        // Set after the sub-event's dashes, so a node that is both shows dots.
        if (m_node.unreadable)
            pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(m_marked ? pal.color(QPalette::Highlight).lighter(170) : pal.color(QPalette::Base));
        // The outline is centred on the rectangle's edge, so a marked one 3 wide reaches 1.5
        // outwards. Drawn 1 inside, it passes the item's rectangle by 0.5, which is just what the
        // base class's bounding rectangle allows for its default pen of width 1. A wider pen needs
        // a larger inset, or repaints leave traces.
        const QRectF r = rect().adjusted(1, 1, -1, -1);
        if (m_node.kind == StoryNode::Kind::File)
            painter->drawEllipse(r);
        else
            painter->drawRoundedRect(r, 6, 6);
        painter->setPen(m_node.missing ? QColor(200, 30, 30) : pal.color(QPalette::Text));
        QFont f = painter->font();
        f.setPointSizeF(9);
        painter->setFont(f);
        const QString label = m_node.text.isEmpty() || m_node.kind == StoryNode::Kind::File
                                  ? m_node.id
                                  : m_node.id + QStringLiteral(": ") + m_node.text;
        painter->drawText(r.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, label);
    }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *) override
    {
        m_hover = true;
        update();
    }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *) override
    {
        m_hover = false;
        update();
    }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_clicked)
            m_clicked();
        // An accepted press stays with the node. Otherwise the view would take it as the start of
        // a hand drag and move the picture on a click.
        event->accept();
    }

private:
    StoryNode m_node;
    std::function<void()> m_clicked;
    bool m_marked = false;
    bool m_hover = false;
};

namespace {

constexpr int NODE_ROLE = Qt::UserRole + 1;   // a list row's node

// The picture zooms with Ctrl and the wheel, and keeps the keys a view has.
class MapView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (event->modifiers() & Qt::ControlModifier) {
            // The factor is a power of the wheel's angle, so steps multiply evenly and the way
            // back undoes them: one usual notch of 120 gives about 1.2, and -120 gives its
            // inverse.
            const double f = std::pow(1.0015, event->angleDelta().y());
            scale(f, f);
            event->accept();
            return;
        }
        QGraphicsView::wheelEvent(event);
    }
};

// Words an edge as seen from one of its ends: the text names the node at the other end, with the
// arrow pointing right for an outgoing edge and left for an incoming one. An exit is told by its
// place in a folder map and by its record in a file map.
QString EdgeText(const StoryGraph &g, const StoryEdge &e, bool outgoing)
{
    const QString other = g.nodes[size_t(outgoing ? e.to : e.from)].id;
    const QString arrow = outgoing ? QStringLiteral("→ ") : QStringLiteral("← ");
    switch (e.kind) {
    case StoryEdge::Kind::Jump:
        return arrow + StoryMapPane::tr("%1 (도전 %2)").arg(other).arg(e.record);
    case StoryEdge::Kind::Exit:
        if (g.folder)
            return arrow + StoryMapPane::tr("%1 (%2에서)").arg(other, e.place);
        return arrow + StoryMapPane::tr("%1 (극본도전 %2)").arg(other).arg(e.record);
    case StoryEdge::Kind::Variable:
        return arrow + StoryMapPane::tr("%1 (Var%2)").arg(other).arg(e.variable);
    }
    return QString();
}

} // namespace

StoryMapPane::StoryMapPane(QWidget *parent) : QWidget(parent)
{
    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // An action group is exclusive by default, so checking one scope unchecks the other and
    // CurrentScope needs to look at only one of them.
    auto *scopes = new QActionGroup(this);
    m_fileScope = bar->addAction(QString());
    m_folderScope = bar->addAction(QString());
    for (QAction *a : {m_fileScope, m_folderScope}) {
        a->setCheckable(true);
        scopes->addAction(a);
    }
    m_fileScope->setChecked(true);
    bar->addSeparator();
    m_variables = bar->addAction(QString());
    m_variables->setCheckable(true);
    bar->addSeparator();
    m_sceneLabel = new QLabel(this);
    m_scene = new QComboBox(this);
    m_scene->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_sceneLabel->setBuddy(m_scene);
    bar->addWidget(m_sceneLabel);
    bar->addWidget(m_scene);
    bar->addSeparator();
    m_fit = bar->addAction(QString());
    m_zoomIn = bar->addAction(QString());
    m_zoomOut = bar->addAction(QString());
    m_zoomIn->setShortcut(QKeySequence::ZoomIn);
    m_zoomOut->setShortcut(QKeySequence::ZoomOut);
    for (QAction *a : {m_zoomIn, m_zoomOut})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    bar->addSeparator();
    m_export = bar->addAction(QString());

    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_canvas = new QGraphicsScene(this);
    m_view = new MapView(m_canvas, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setFocusPolicy(Qt::StrongFocus);

    m_list = new QTreeWidget(this);
    m_list->setColumnCount(1);
    m_list->setHeaderHidden(true);
    m_list->setUniformRowHeights(true);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(m_view);
    split->addWidget(m_list);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({700, 300});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(bar);
    layout->addWidget(m_note);
    layout->addWidget(split, 1);

    // triggered and activated fire when the user acts, not when code checks an action or sets the
    // index. SetGraph can therefore refill the scene picker without asking for yet another map.
    connect(m_fileScope, &QAction::triggered, this, &StoryMapPane::optionsChanged);
    connect(m_folderScope, &QAction::triggered, this, &StoryMapPane::optionsChanged);
    connect(m_variables, &QAction::triggered, this, &StoryMapPane::optionsChanged);
    connect(m_scene, &QComboBox::activated, this, &StoryMapPane::optionsChanged);
    connect(m_fit, &QAction::triggered, this, &StoryMapPane::Fit);
    connect(m_zoomIn, &QAction::triggered, this, [this] { Zoom(1.25); });
    connect(m_zoomOut, &QAction::triggered, this, [this] { Zoom(0.8); });
    connect(m_export, &QAction::triggered, this, &StoryMapPane::AskExport);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        bool ok = false;
        // A missing value converts to 0, which is a real node, so ok has to be looked at too. A
        // child row holds the node at the edge's other end, so activating it follows the edge.
        const int node = item->data(0, NODE_ROLE).toInt(&ok);
        if (ok && node >= 0)
            emit nodeActivated(node);
    });
    // The actions and the label were made without text; the wording is set here and again at each
    // language change, in one place.
    Retranslate();
    SetMessage(QString());
}

StoryMapPane::~StoryMapPane() = default;

void StoryMapPane::Retranslate()
{
    m_fileScope->setText(tr("이 파일"));
    m_fileScope->setToolTip(tr("이 파일의 장면과 섹션"));
    m_folderScope->setText(tr("폴더"));
    m_folderScope->setToolTip(tr("이 파일의 폴더에 있는 극본 파일들"));
    m_variables->setText(tr("변량"));
    m_variables->setToolTip(tr("변량을 설정하는 곳에서 확인하는 곳으로 점선을 긋습니다"));
    m_sceneLabel->setText(tr("장면(&N):"));
    m_scene->setAccessibleName(tr("장면"));
    m_fit->setText(tr("맞추기"));
    m_fit->setToolTip(tr("그림 전체를 창에 맞춥니다"));
    m_zoomIn->setText(tr("확대"));
    m_zoomOut->setText(tr("축소"));
    m_export->setText(tr("그림으로 저장..."));
    m_view->setAccessibleName(tr("이야기 지도 그림"));
    m_list->setAccessibleName(tr("이야기 지도 목록"));
    m_note->setAccessibleName(tr("이야기 지도 알림"));
    // Item 0 stands for all scenes and item i for scene i. Only the texts are replaced, so the
    // choice survives a change of language.
    if (m_scene->count() > 0)
        m_scene->setItemText(0, tr("모든 장면"));
    for (int i = 1; i < m_scene->count(); ++i)
        m_scene->setItemText(i, tr("장면 %1").arg(i));
}

void StoryMapPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

StoryMapPane::Scope StoryMapPane::CurrentScope() const
{
    return m_folderScope->isChecked() ? Scope::Folder : Scope::File;
}

bool StoryMapPane::Variables() const
{
    return m_variables->isChecked();
}

int StoryMapPane::ChosenScene() const
{
    // The picker's index is the scene number itself, with 0 for all scenes. An empty picker has
    // index -1, which also reads as 0.
    return std::max(0, m_scene->currentIndex());
}

// A scene the picker does not list is ignored. optionsChanged is not emitted, so the caller has to
// ask for the new map itself.
void StoryMapPane::SetChosenScene(int scene)
{
    if (scene >= 0 && scene < m_scene->count())
        m_scene->setCurrentIndex(scene);
}

void StoryMapPane::SetGraph(const StoryGraph &graph, int scenes, const QString &note)
{
    // Another map (not the same one after an edit) is fitted to the pane.
    const auto key = [](const StoryGraph &g) {
        // The key is title, kind of map and first node, so edits further down the graph keep the
        // zoom and position the user has set.
        return g.title + (g.folder ? u'/' : u':') + (g.nodes.empty() ? QString() : g.nodes.front().id);
    };
    // This has to come before m_graph is replaced, since it compares the old map with the new one.
    // The flag is only ever raised here: a fit still owed from an earlier map is kept until Draw
    // carries it out.
    m_fitNext = m_fitNext || key(graph) != key(m_graph) || ChosenScene() != m_drawnScene;
    m_drawnScene = ChosenScene();
    m_graph = graph;
    m_dot = StoryMapDot(graph);
    // The picker keeps its choice while the scene is still there.
    const int chosen = ChosenScene();
    // The items are rebuilt only when the number of scenes differs. With scene 4 chosen, a new
    // count of 5 keeps it, while a count of 3 falls back to all scenes.
    if (m_scene->count() != scenes + 1) {
        m_scene->clear();
        m_scene->addItem(tr("모든 장면"));
        for (int i = 1; i <= scenes; ++i)
            m_scene->addItem(tr("장면 %1").arg(i));
        m_scene->setCurrentIndex(chosen <= scenes ? chosen : 0);
    }
    m_scene->setEnabled(scenes > 0);
    m_export->setEnabled(!graph.nodes.empty());
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    FillList();
    StartLayout();
}

void StoryMapPane::SetMessage(const QString &text)
{
    m_graph = StoryGraph();
    m_fitNext = true;
    m_dot.clear();
    // Makes a layout still running out of date. Together with the emptied m_dot it tells the
    // returning result neither to draw nor to start again.
    ++m_generation;
    m_canvas->clear();
    // Clearing the scene deletes its items, so the pointers to them have to go at the same time.
    m_nodeItems.clear();
    m_list->clear();
    m_highlighted = -1;
    m_export->setEnabled(false);
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

void StoryMapPane::FillList()
{
    m_list->clear();
    const StoryGraph &g = m_graph;
    // The edges are sorted once by each end, to spare a search through all of them for every node.
    // The pointers lead into m_graph, which must not change while the list is filled. The ends
    // index the vectors unchecked, so each must name an existing node.
    std::vector<std::vector<const StoryEdge *>> out(g.nodes.size()), in(g.nodes.size());
    for (const StoryEdge &e : g.edges) {
        out[size_t(e.from)].push_back(&e);
        in[size_t(e.to)].push_back(&e);
    }
    for (size_t n = 0; n < g.nodes.size(); ++n) {
        const StoryNode &node = g.nodes[n];
        QString text = node.text.isEmpty() || node.kind == StoryNode::Kind::File ? node.id
                                                                                   : node.id + QStringLiteral(": ") + node.text;
        if (node.missing)
            text += tr(" (폴더에 없음)");
        if (node.unreadable)
            text += tr(" (읽을 수 없음)");
        auto *row = new QTreeWidgetItem(m_list, {text});
        row->setData(0, NODE_ROLE, int(n));
        row->setToolTip(0, NodeTip(node));
        if (node.missing)
            row->setForeground(0, QColor(200, 30, 30));
        // Each edge is listed twice: one from node 0 to node 2 becomes a child of row 0 that leads
        // to 2, and a child of row 2 that leads to 0.
        for (const StoryEdge *e : out[n]) {
            auto *child = new QTreeWidgetItem(row, {EdgeText(g, *e, true)});
            child->setData(0, NODE_ROLE, e->to);
        }
        for (const StoryEdge *e : in[n]) {
            auto *child = new QTreeWidgetItem(row, {EdgeText(g, *e, false)});
            child->setData(0, NODE_ROLE, e->from);
        }
    }
    // The new rows have lost the bold font, so the mark is put on again.
    if (m_highlighted >= 0 && size_t(m_highlighted) < g.nodes.size())
        Highlight(m_highlighted);
}

QString StoryMapPane::NodeTip(const StoryNode &node) const
{
    QStringList parts;
    if (!node.conditions.isEmpty())
        parts << tr("조건:") << node.conditions;
    if (!node.lines.isEmpty()) {
        // The empty entry becomes a blank line between conditions and lines when the parts are
        // joined; without conditions it is left out.
        if (!parts.isEmpty())
            parts << QString();
        parts << node.lines;
    }
    if (node.missing)
        parts << tr("이 파일은 폴더에 없습니다");
    return parts.join(u'\n');
}

void StoryMapPane::StartLayout()
{
    // Counted up even when the call returns early below: that is what makes the running layout's
    // result out of date.
    const int generation = ++m_generation;
    // One layout at a time: maps asked for meanwhile are not queued, the
    // newest is laid out when the running one comes back.
    if (m_running) {
        // A flag rather than a count: it stays 1 from the request until the newest map is drawn or
        // a message replaces it, however many maps came in between.
        m_pending = 1;
        return;
    }
    m_running = true;
    m_pending = 1;
    // The pane may be deleted while the layout runs. The worker only carries this pointer and its
    // own copy of the dot text; the pane is touched in the queued call alone, which runs on the
    // application object's thread.
    QPointer<StoryMapPane> self(this);
    const QByteArray dot = m_dot.toUtf8();
    QThreadPool::globalInstance()->start([self, generation, dot] {
        GraphLayout layout = LayoutDot(dot);
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, layout = std::move(layout)] {
                if (!self)
                    return;
                // Must be cleared before StartLayout is called below, which would otherwise return
                // at once and leave the newest map undrawn.
                self->m_running = false;
                // If layout 3 runs while two more maps arrive, the counter stands at 5 when it
                // returns. Its result is dropped, and StartLayout lays out the latest text as
                // number 6. layoutDone is emitted only for a layout that was drawn.
                if (generation == self->m_generation) {
                    self->m_pending = 0;
                    self->Draw(layout);
                    emit self->layoutDone();
                } else if (!self->m_dot.isEmpty()) {
                    self->StartLayout();   // the map changed while this one was laid out
                } else {
                    self->m_pending = 0;   // a message took the map's place
                }
            },
            Qt::QueuedConnection);
    });
}

void StoryMapPane::Draw(const GraphLayout &layout)
{
    m_canvas->clear();
    // One slot for each graph node, null until a box is placed for it. A node the layout does not
    // name keeps null, so users of this vector check for it.
    m_nodeItems.assign(m_graph.nodes.size(), nullptr);
    // The list stays usable when the layout fails. m_fitNext is not consumed here, so the next
    // picture that succeeds is still fitted.
    if (!layout.ok) {
        m_note->setText(tr("그림을 그릴 수 없습니다: %1").arg(layout.error));
        m_note->setVisible(true);
        return;
    }
    const QPalette pal = QApplication::palette();
    for (const GraphLayout::Cluster &c : layout.clusters) {
        auto *box = m_canvas->addRect(c.rect, QPen(pal.color(QPalette::Mid)), QBrush(pal.color(QPalette::AlternateBase)));
        // Behind everything else: cluster boxes at -2, their labels at -1, and nodes and edges at
        // the default 0.
        box->setZValue(-2);
        auto *label = m_canvas->addSimpleText(c.label);
        label->setPos(c.rect.topLeft() + QPointF(6, 2));
        label->setBrush(pal.color(QPalette::PlaceholderText));
        label->setZValue(-1);
    }
    std::unordered_map<QString, int> byId;
    // The layout knows nodes by name only, and this leads back to their indexes. emplace keeps the
    // first entry, so of two nodes with the same id the later one gets no box.
    for (size_t n = 0; n < m_graph.nodes.size(); ++n)
        byId.emplace(m_graph.nodes[n].id, int(n));
    for (const GraphLayout::Node &placed : layout.nodes) {
        const auto found = byId.find(placed.name);
        if (found == byId.end())
            continue;
        const int n = found->second;
        auto *item = new StoryNodeItem(placed.rect, m_graph.nodes[size_t(n)], [this, n] { emit nodeActivated(n); });
        item->setToolTip(NodeTip(m_graph.nodes[size_t(n)]));
        m_canvas->addItem(item);
        m_nodeItems[size_t(n)] = item;
    }
    for (const GraphLayout::Edge &e : layout.edges) {
        if (e.spline.empty())
            continue;
        // Whether an edge is a variable's is read from its label, so the dashes depend on the
        // label beginning with "V " and the space.
        const bool variable = e.label.startsWith(QLatin1String("V "));
        const auto to = byId.find(e.to);
        const bool missing = to != byId.end() && m_graph.nodes[size_t(to->second)].missing;
        QPen pen(missing ? QColor(200, 30, 30) : pal.color(QPalette::WindowText), 1);
        if (variable)
            pen.setStyle(Qt::DashLine);
        QPainterPath path(e.spline.front());
        // The spline is a start point followed by groups of three: two control points and an end.
        // With 7 points the loop draws curves from 1 to 3 and 4 to 6 and then stops; an incomplete
        // last group is not drawn.
        for (size_t i = 1; i + 2 < e.spline.size(); i += 3)
            path.cubicTo(e.spline[i], e.spline[i + 1], e.spline[i + 2]);
        m_canvas->addPath(path, pen);
        if (e.hasArrow) {
            const QPointF tip = e.arrowHead, from = e.spline.back();
            // The line runs from the tip back to the end of the spline. Two copies shortened to 9
            // and turned 22 degrees to either side give the other corners of the arrowhead,
            // whatever the distance between tip and spline.
            const QLineF back(tip, from);
            QLineF side1 = back, side2 = back;
            side1.setLength(9);
            side2.setLength(9);
            side1.setAngle(back.angle() + 22);
            side2.setAngle(back.angle() - 22);
            m_canvas->addPolygon(QPolygonF({tip, side1.p2(), side2.p2()}), QPen(pen.color()), QBrush(pen.color()));
        }
        if (!e.label.isEmpty()) {
            auto *label = m_canvas->addSimpleText(e.label);
            QFont f = label->font();
            f.setPointSizeF(8);
            label->setFont(f);
            label->setBrush(pen.color());
            // labelAt is the label's middle while setPos takes its origin. A text box of 40 by 12
            // meant for (100, 50) goes to (80, 44). The font has to be set before this, because it
            // changes the box.
            label->setPos(e.labelAt - label->boundingRect().center());
        }
    }
    m_canvas->setSceneRect(layout.bounds.adjusted(-10, -10, 10, 10));
    // The flag is used up here, so later drawings of the same map leave the view alone. Fit
    // measures the items and therefore comes after they are all placed.
    if (std::exchange(m_fitNext, false))
        Fit();
    if (m_highlighted >= 0)
        Highlight(m_highlighted);
}

// Marks a node in both halves and takes the mark off the others; -1 matches none and so only
// clears. It may be called before the picture is drawn: the list is marked at once, and Draw calls
// it again for the new boxes.
void StoryMapPane::Highlight(int node)
{
    m_highlighted = node;
    for (size_t n = 0; n < m_nodeItems.size(); ++n)
        if (m_nodeItems[n])
            m_nodeItems[n]->SetMarked(int(n) == node);
    if (node >= 0 && size_t(node) < m_nodeItems.size() && m_nodeItems[size_t(node)])
        m_view->ensureVisible(m_nodeItems[size_t(node)], 40, 40);
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_list->topLevelItem(i);
        if (row->data(0, NODE_ROLE).toInt() == node) {
            QFont f = row->font(0);
            f.setBold(true);
            row->setFont(0, f);
            // Making a row current does not activate it, so nodeActivated is not emitted in answer
            // to a highlight.
            m_list->setCurrentItem(row);
            m_list->scrollToItem(row);
        } else if (row->font(0).bold()) {
            QFont f = row->font(0);
            f.setBold(false);
            row->setFont(0, f);
        }
    }
}

// The box in scene coordinates, or an empty rectangle for an index out of range or a node that has
// no box.
QRectF StoryMapPane::NodeRect(int node) const
{
    if (node < 0 || size_t(node) >= m_nodeItems.size() || !m_nodeItems[size_t(node)])
        return QRectF();
    return m_nodeItems[size_t(node)]->sceneBoundingRect();
}

void StoryMapPane::Fit()
{
    if (!m_canvas->items().isEmpty())
        m_view->fitInView(m_canvas->itemsBoundingRect(), Qt::KeepAspectRatio);
    // A picture shown smaller than its text can be read is not made smaller still.
    if (m_view->transform().m11() < 0.35)
        m_view->setTransform(QTransform::fromScale(0.35, 0.35));
}

void StoryMapPane::Zoom(double factor)
{
    m_view->scale(factor, factor);
}

// Renders from the dot text and not from the canvas, so zoom and highlight do not show in the
// result and the layout need not have finished. The suffix chooses the format: "a.PNG" gives PNG,
// and anything else, no suffix included, gives SVG. On false, why is meant for the user.
bool StoryMapPane::ExportTo(const QString &path, QString &why) const
{
    if (m_dot.isEmpty()) {
        why = tr("그릴 지도가 없습니다");
        return false;
    }
    const bool png = QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    QByteArray picture;
    if (!RenderDot(m_dot.toUtf8(), png ? "png" : "svg", picture, why))
        return false;
    return WriteFileAtomically(path, picture, why);
}

void StoryMapPane::AskExport()
{
    // Only the last suffix is dropped: a title "a.b.c" proposes "a.b.svg".
    const QString initial = QFileInfo(m_graph.title).completeBaseName() + QStringLiteral(".svg");
    const QString path = AskSaveFileName(this, tr("SVG 그림 (*.svg);;PNG 그림 (*.png)"), QStringLiteral("svg"), initial);
    if (path.isEmpty())
        return;
    QString why;
    if (!ExportTo(path, why))
        ShowMessage(this, QMessageBox::Warning, tr("%1에 그림을 저장할 수 없습니다:\n%2").arg(path, why));
}
