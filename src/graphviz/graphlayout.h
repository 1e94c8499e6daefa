#pragma once
// Graphviz's dot layout, called in process: where the nodes, edges and
// clusters of a DOT text go, and the text rendered as SVG or PNG. Graphviz
// keeps global state, so one call runs at a time (any thread; a lock of its
// own sees to that).

#include <vector>

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>

struct GraphLayout {
    struct Node {
        QString name;
        QRectF rect;   // in points, y downwards from the top of the picture
    };
    struct Edge {
        QString from, to;
        QString label;
        std::vector<QPointF> spline;   // cubic Bézier pieces: start, then three points each
        QPointF arrowHead;             // where the arrow ends (the spline stops short of it)
        bool hasArrow = false;
        QPointF labelAt;               // centre of the label
    };
    struct Cluster {
        QString label;
        QRectF rect;
    };
    bool ok = false;
    QString error;
    QRectF bounds;
    std::vector<Node> nodes;   // in the order of the DOT text
    std::vector<Edge> edges;
    std::vector<Cluster> clusters;
};

GraphLayout LayoutDot(const QByteArray &dot);

// format: "svg" or "png". False with error set when the text does not parse
// or Graphviz cannot render it.
bool RenderDot(const QByteArray &dot, const char *format, QByteArray &out, QString &error);
