#pragma once
// The tab bar of the document area: how a tab looks (names whole, the bar
// scrolling), and what it does beyond choosing a document: a double click
// closes its document, the context menu is the document's, and a drag of
// lines resting on a tab brings that document forward.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

class DocumentFrame;
class QMdiArea;

class DocumentTabs : public QObject
{
    Q_OBJECT

public:
    // area: whose tab bar this is (the bar exists once the area is tabbed).
    explicit DocumentTabs(QMdiArea *area, QObject *parent = nullptr);
    ~DocumentTabs() override;

    QTabBar *Bar() const { return m_tabs; }
    // The document of a tab; null for none.
    DocumentFrame *ChildOfTab(int index) const;

    // A drag resting on another tab for this long brings its document forward.
    static constexpr int HOVER_MS = 400;

signals:
    void tabMenuRequested(DocumentFrame *child, const QPoint &globalPos);
    void activateRequested(DocumentFrame *child);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QMdiArea> m_area;
    QPointer<QTabBar> m_tabs;
    QTimer m_hover;
    int m_hoveredTab = -1;
};
