// The story map as DOT text, written here rather than by Graphviz so that it
// is the same for the same map: tests and diffs read it.

#include "storymap.h"

namespace {

QString DotQuoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        out += (c == u'\n' || c == u'\r') ? QChar(u' ') : c;
    }
    out += u'"';
    return out;
}

QString NodeLabel(const StoryNode &node)
{
    return node.text.isEmpty() || node.kind == StoryNode::Kind::File ? node.id : node.id + QStringLiteral(": ") + node.text;
}

// inFile: a node of one file's map, where files stand apart as ellipses.
QString NodeLine(const StoryNode &node, int indent, bool inFile)
{
    QString line = QString(indent, u' ') + DotQuoted(node.id);
    QStringList attrs;
    if (node.kind != StoryNode::Kind::File || node.text != node.id)
        attrs << QStringLiteral("label=") + DotQuoted(NodeLabel(node));
    // A missing file is marked red and nothing else, the form tools look for.
    if (node.kind == StoryNode::Kind::File && inFile && !node.missing)
        attrs << QStringLiteral("shape=ellipse");
    if (node.kind == StoryNode::Kind::SubEvent)
        attrs << QStringLiteral("style=\"rounded,dashed\"");
    if (node.missing)
        attrs << QStringLiteral("color=red");
    if (node.unreadable)
        attrs << QStringLiteral("style=dotted");
    if (!attrs.isEmpty())
        line += QStringLiteral(" [") + attrs.join(QStringLiteral(", ")) + u']';
    return line + QStringLiteral(";\n");
}

} // namespace

QString StoryMapDot(const StoryGraph &graph)
{
    QString dot = QStringLiteral("digraph ") + DotQuoted(graph.title) + QStringLiteral(" {\n");
    dot += QStringLiteral("    node [shape=box, style=rounded];\n");
    if (graph.folder) {
        // Files follow each other as a campaign's chain: left to right.
        dot += QStringLiteral("    graph [rankdir=LR];\n");
        for (const StoryNode &node : graph.nodes)
            dot += NodeLine(node, 4, false);
    } else {
        int scene = 0;
        for (const StoryNode &node : graph.nodes) {
            if (node.kind == StoryNode::Kind::File)
                continue;
            if (node.scene != scene) {
                if (scene != 0)
                    dot += QStringLiteral("    }\n");
                scene = node.scene;
                dot += QStringLiteral("    subgraph \"cluster_%1\" {\n        label=\"Scene %1\";\n").arg(scene);
            }
            dot += NodeLine(node, 8, true);
        }
        if (scene != 0)
            dot += QStringLiteral("    }\n");
        for (const StoryNode &node : graph.nodes)
            if (node.kind == StoryNode::Kind::File)
                dot += NodeLine(node, 4, true);
    }
    for (const StoryEdge &e : graph.edges) {
        dot += QStringLiteral("    ") + DotQuoted(graph.nodes[size_t(e.from)].id) + QStringLiteral(" -> ") +
               DotQuoted(graph.nodes[size_t(e.to)].id) + QStringLiteral(" [label=");
        switch (e.kind) {
        case StoryEdge::Kind::Jump:
            dot += QStringLiteral("\"J %1\"]").arg(e.record);
            break;
        case StoryEdge::Kind::Exit:
            dot += graph.folder ? DotQuoted(e.place) + u']' : QStringLiteral("\"X %1\"]").arg(e.record);
            break;
        case StoryEdge::Kind::Variable:
            dot += QStringLiteral("\"V %1\", style=dashed]").arg(e.variable);
            break;
        }
        dot += QStringLiteral(";\n");
    }
    dot += QStringLiteral("}\n");
    return dot;
}
