/*
 * Lays out or renders a DOT text in a separate run and hands the result back as bytes. LayoutDot
 * and RenderDot take the lock and pass their work to platform::RunApart with a time limit. Inside
 * that run a Session parses the text and lays it out, then LayoutHere copies the geometry or
 * RenderHere the picture. A layout travels through Packed and Unpacked, a picture behind a
 * one-letter mark. Error texts travel inside the same bytes, because the caller does not read
 * g_errors.
 */
#include "graphlayout.h"

#include <mutex>

#include <QDataStream>
#include <QIODevice>

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/types.h>

#include "platform.h"

namespace {

// Held for the whole of LayoutDot or RenderDot, so g_errors, which has no lock of its own, serves
// one call at a time.
std::mutex g_graphviz;
QByteArray g_errors;   // what Graphviz said during the current call

// Appends rather than assigns, since Graphviz may hand over one message in several pieces.
int KeepError(char *message)
{
    g_errors += message;
    return 0;
}

// Graphviz aborts on some graphs and takes minutes on others: each call runs
// apart from the program (platform::RunApart), and one at a time.
constexpr int GRAPHVIZ_TIMEOUT_MS = 60000;

// A context and a parsed graph for the length of one call.
class Session
{
public:
    explicit Session(const QByteArray &dot)
    {
        // The error hook has to be in place before the context is made and the text is read, or
        // the parser's complaints would be missed by Said.
        g_errors.clear();
        agseterr(AGERR);
        agseterrf(&KeepError);
        m_gvc = gvContext();
        if (m_gvc)
            m_graph = agmemread(dot.constData());
    }
    ~Session()
    {
        // A copy of the program that ends right after this frees nothing:
        // the system takes it all back, and Graphviz's own freeing is where
        // some graphs make it abort.
        if (platform::RUNS_APART)
            return;
        // The order matters: the layout is freed while its graph and context still exist, then the
        // graph, then the context.
        if (m_graph) {
            if (m_laidOut)
                gvFreeLayout(m_gvc, m_graph);
            agclose(m_graph);
        }
        if (m_gvc)
            gvFreeContext(m_gvc);
        agseterrf(nullptr);
    }
    // A copy would free the same graph and context a second time.
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool Layout(QString &error)
    {
        // Also covers a context that could not be made, since the graph is then never read.
        if (!m_graph) {
            error = Said(QStringLiteral("the graph does not parse"));
            return false;
        }
        if (gvLayout(m_gvc, m_graph, "dot") != 0) {
            error = Said(QStringLiteral("the layout failed"));
            return false;
        }
        m_laidOut = true;
        return true;
    }

    // Either pointer can be null until Layout has returned true.
    GVC_t *Context() const { return m_gvc; }
    Agraph_t *Graph() const { return m_graph; }

    static QString Said(const QString &fallback)
    {
        const QString said = QString::fromUtf8(g_errors).trimmed();
        return said.isEmpty() ? fallback : said;
    }

private:
    GVC_t *m_gvc = nullptr;
    Agraph_t *m_graph = nullptr;
    bool m_laidOut = false;
};

// Walks the clusters depth first, so an outer cluster comes before the ones inside it in out.
void Clusters(Agraph_t *g, double top, std::vector<GraphLayout::Cluster> &out)
{
    // Graphviz numbers clusters from 1, hence the bounds of the loop.
    for (int i = 1; i <= GD_n_cluster(g); ++i) {
        Agraph_t *c = GD_clust(g)[i];
        const boxf bb = GD_bb(c);
        GraphLayout::Cluster cluster;
        if (GD_label(c) && GD_label(c)->text)
            cluster.label = QString::fromUtf8(GD_label(c)->text);
        // Graphviz's y grows upwards, so the upper edge UR.y becomes the rectangle's top: with top
        // 100, a box from y 20 to 70 becomes 30 to 80.
        cluster.rect = QRectF(QPointF(bb.LL.x, top - bb.UR.y), QPointF(bb.UR.x, top - bb.LL.y));
        out.push_back(cluster);
        Clusters(c, top, out);
    }
}

GraphLayout LayoutHere(const QByteArray &dot)
{
    GraphLayout layout;
    Session s(dot);
    if (!s.Layout(layout.error))
        return layout;
    Agraph_t *g = s.Graph();
    const boxf bb = GD_bb(g);
    const double top = bb.UR.y;
    const auto at = [top](pointf p) { return QPointF(p.x, top - p.y); };
    layout.bounds = QRectF(QPointF(bb.LL.x, 0), QPointF(bb.UR.x, top - bb.LL.y));
    for (Agnode_t *n = agfstnode(g); n; n = agnxtnode(g, n)) {
        const QPointF c = at(ND_coord(n));
        // Graphviz gives node sizes in inches but positions in points, 72 to the inch: a width of
        // 0.75 becomes 54, and the rectangle starts 27 left of the centre.
        const double w = ND_width(n) * 72, h = ND_height(n) * 72;
        layout.nodes.push_back({QString::fromUtf8(agnameof(n)), QRectF(c.x() - w / 2, c.y() - h / 2, w, h)});
        // Walking only the outgoing edges of each node meets every edge once, at its tail.
        for (Agedge_t *e = agfstout(g, n); e; e = agnxtout(g, e)) {
            GraphLayout::Edge edge;
            edge.from = QString::fromUtf8(agnameof(agtail(e)));
            edge.to = QString::fromUtf8(agnameof(aghead(e)));
            if (ED_label(e)) {
                edge.label = QString::fromUtf8(ED_label(e)->text);
                edge.labelAt = at(ED_label(e)->pos);
            }
            // An edge without a route keeps an empty spline; otherwise the points come from its
            // first piece alone.
            if (const splines *spl = ED_spl(e); spl && spl->size > 0) {
                const bezier &b = spl->list[0];
                for (int i = 0; i < b.size; ++i)
                    edge.spline.push_back(at(b.list[i]));
                if (b.eflag) {
                    edge.hasArrow = true;
                    edge.arrowHead = at(b.ep);
                }
            }
            layout.edges.push_back(std::move(edge));
        }
    }
    Clusters(g, top, layout.clusters);
    layout.ok = true;
    return layout;
}

bool RenderHere(const QByteArray &dot, const char *format, QByteArray &out, QString &error)
{
    Session s(dot);
    if (!s.Layout(error))
        return false;
    char *data = nullptr;
    unsigned int length = 0;
    // A zero result without data counts as a failure too.
    if (gvRenderData(s.Context(), s.Graph(), format, &data, &length) != 0 || !data) {
        if (data)
            gvFreeRenderData(data);
        error = Session::Said(QStringLiteral("Graphviz cannot write %1").arg(QString::fromLatin1(format)));
        return false;
    }
    // Copied because the buffer belongs to Graphviz and is freed on the next line.
    out = QByteArray(data, qsizetype(length));
    gvFreeRenderData(data);
    return true;
}

// The order and widths of the fields are the whole format, with each list preceded by its count.
// Any change here needs the same change in Unpacked.
QByteArray Packed(const GraphLayout &l)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << l.ok << l.error << l.bounds << quint32(l.nodes.size());
    for (const GraphLayout::Node &n : l.nodes)
        s << n.name << n.rect;
    s << quint32(l.edges.size());
    for (const GraphLayout::Edge &e : l.edges) {
        s << e.from << e.to << e.label << e.arrowHead << e.hasArrow << e.labelAt << quint32(e.spline.size());
        for (const QPointF &p : e.spline)
            s << p;
    }
    s << quint32(l.clusters.size());
    for (const GraphLayout::Cluster &c : l.clusters)
        s << c.label << c.rect;
    return bytes;
}

// Checking the stream's status in each loop stops a damaged count from running on past the end of
// the bytes. On false, l may be partly filled.
bool Unpacked(const QByteArray &bytes, GraphLayout &l)
{
    QDataStream s(bytes);
    quint32 n = 0;
    s >> l.ok >> l.error >> l.bounds >> n;
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        GraphLayout::Node node;
        s >> node.name >> node.rect;
        l.nodes.push_back(node);
    }
    s >> n;
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        GraphLayout::Edge e;
        quint32 points = 0;
        s >> e.from >> e.to >> e.label >> e.arrowHead >> e.hasArrow >> e.labelAt >> points;
        for (quint32 k = 0; k < points && s.status() == QDataStream::Ok; ++k) {
            QPointF p;
            s >> p;
            e.spline.push_back(p);
        }
        l.edges.push_back(std::move(e));
    }
    s >> n;
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        GraphLayout::Cluster c;
        s >> c.label >> c.rect;
        l.clusters.push_back(c);
    }
    return s.status() == QDataStream::Ok;
}

} // namespace

GraphLayout LayoutDot(const QByteArray &dot)
{
    const std::lock_guard<std::mutex> lock(g_graphviz);
    QByteArray answer;
    QString why;
    GraphLayout layout;
    if (!platform::RunApart([&dot] { return Packed(LayoutHere(dot)); }, GRAPHVIZ_TIMEOUT_MS, answer, why)) {
        layout.error = QStringLiteral("Graphviz could not lay the graph out: %1").arg(why);
        return layout;
    }
    // Unpacked into a separate object, so a half-read layout is dropped and the caller gets only
    // the error.
    GraphLayout got;
    if (!Unpacked(answer, got)) {
        layout.error = QStringLiteral("Graphviz's layout came back broken");
        return layout;
    }
    return got;
}

bool RenderDot(const QByteArray &dot, const char *format, QByteArray &out, QString &error)
{
    const std::lock_guard<std::mutex> lock(g_graphviz);
    const auto work = [&dot, format] {
        QByteArray picture;
        QString why;
        const bool ok = RenderHere(dot, format, picture, why);
        // The first byte tells the outcome: R is followed by the picture's bytes, E by the error
        // text in UTF-8.
        return (ok ? QByteArray("R") : QByteArray("E")) + (ok ? picture : why.toUtf8());
    };
    QByteArray answer;
    QString why;
    if (!platform::RunApart(work, GRAPHVIZ_TIMEOUT_MS, answer, why)) {
        error = QStringLiteral("Graphviz could not draw the graph: %1").arg(why);
        return false;
    }
    if (answer.startsWith('R')) {
        out = answer.mid(1);
        return true;
    }
    // An empty answer has no mark at all, so it gets a message of its own; out is left untouched
    // on each failure.
    error = answer.isEmpty() ? QStringLiteral("Graphviz gave no answer") : QString::fromUtf8(answer.mid(1));
    return false;
}
