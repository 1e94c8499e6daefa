#include "documenttabs.h"

#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>

#include "documentframe.h"
#include "systemclipboard.h"

DocumentTabs::DocumentTabs(QMdiArea *area, QObject *parent)
    : QObject(parent), m_area(area), m_tabs(area->findChild<QTabBar *>())
{
    if (QTabBar *tabs = m_tabs) {
        tabs->setExpanding(false);
        // Names stay whole; with many documents the bar scrolls.
        tabs->setElideMode(Qt::ElideNone);
        tabs->setUsesScrollButtons(true);
        tabs->setAcceptDrops(true);   // to bring a tab forward under a drag
        tabs->installEventFilter(this);
    }
    m_hover.setSingleShot(true);
    m_hover.setInterval(HOVER_MS);
    connect(&m_hover, &QTimer::timeout, this, [this] {
        if (DocumentFrame *c = ChildOfTab(m_hoveredTab))
            emit activateRequested(c);
    });
}

DocumentTabs::~DocumentTabs()
{
    if (m_tabs)
        m_tabs->removeEventFilter(this);
}

DocumentFrame *DocumentTabs::ChildOfTab(int index) const
{
    // Tabs are not movable, so their order is the order of the windows.
    if (!m_area)
        return nullptr;
    const QList<QMdiSubWindow *> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    if (index < 0 || index >= windows.size())
        return nullptr;
    return qobject_cast<DocumentFrame *>(windows[index]);
}

bool DocumentTabs::eventFilter(QObject *watched, QEvent *event)
{
    QTabBar *tabs = m_tabs;
    if (watched != tabs || !tabs)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            break;
        if (DocumentFrame *c = ChildOfTab(tabs->tabAt(me->position().toPoint())))
            c->close();   // asks to save first
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Lines dragged over a tab: that document comes forward after a
        // moment, as browsers and editors do, so the drop can go there. The
        // tab itself takes no drop.
        auto *de = static_cast<QDragMoveEvent *>(event);
        if (!de->mimeData()->hasFormat(QString::fromLatin1(SystemClipboard::CODES_MIME)))
            break;
        const int index = tabs->tabAt(de->position().toPoint());
        if (index != m_hoveredTab) {
            m_hoveredTab = index;
            if (index >= 0 && index != tabs->currentIndex())
                m_hover.start();
            else
                m_hover.stop();
        }
        if (event->type() == QEvent::DragEnter)
            de->acceptProposedAction();   // to be told of the moves
        else
            de->ignore(tabs->tabRect(index));
        return true;
    }
    case QEvent::DragLeave:
    case QEvent::Drop:
        m_hover.stop();
        m_hoveredTab = -1;
        if (event->type() == QEvent::Drop) {
            static_cast<QDropEvent *>(event)->ignore();
            return true;
        }
        break;
    case QEvent::ContextMenu: {
        // Our menu instead of the window menu the area would show.
        auto *ce = static_cast<QContextMenuEvent *>(event);
        int index = tabs->tabAt(ce->pos());
        if (ce->reason() == QContextMenuEvent::Keyboard)
            index = tabs->currentIndex();
        if (DocumentFrame *c = ChildOfTab(index))
            emit tabMenuRequested(c, ce->reason() == QContextMenuEvent::Keyboard
                                         ? tabs->mapToGlobal(tabs->tabRect(index).bottomLeft())
                                         : ce->globalPos());
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
