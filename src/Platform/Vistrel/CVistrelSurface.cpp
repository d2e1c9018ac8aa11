#include "CVistrelSurface.h"

#include "CVistrel.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CVistrelSurface::CVistrelSurface(CVistrel& owner) : m_owner(owner)
{
}

bool CVistrelSurface::event(QEvent* event)
{
    if (HandleDrag(event))
        return true;
    return QRasterWindow::event(event);
}

bool CVistrelSurface::HandleDrag(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        if (m_owner.IsLocked())
            return true;
        const int view = m_owner.ViewAt(drop->pos());
        emit signalDropEvent(new QDropEvent(drop->posF(), drop->possibleActions(), drop->mimeData(),
                                            drop->mouseButtons(), drop->keyboardModifiers()),
                             this, view);
        return true;
    }
    default:
        return false;
    }
}

void CVistrelSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_owner.Paint(painter, size());
}

void CVistrelSurface::resizeEvent(QResizeEvent* event)
{
    QRasterWindow::resizeEvent(event);
    m_owner.SetSurfaceSize(size());
}

void CVistrelSurface::mousePressEvent(QMouseEvent* event)
{
    if (m_owner.IsLocked())
        return;
    m_pressedView = m_owner.ViewAt(event->pos());
    m_owner.ClickView(m_pressedView, event->modifiers() & Qt::ShiftModifier);
    if (event->button() == Qt::RightButton)
        EmitContextMenu(m_owner.ContextMenuOf(m_pressedView), event);
}

void CVistrelSurface::EmitContextMenu(ContextMenu menu, QMouseEvent* event)
{
    switch (menu) {
    case CustomLayoutMenu: emit signalCustomLayoutContextMenu(event); break;
    case InstantPlayMenu: emit signalInstPlayContextMenu(event); break;
    case PtzMenu: emit signalPtzContextMenu(event); break;
    case DigitalZoomMenu: emit signalDigitalZoomContextMenu(event); break;
    case RotationMenu: emit signalRotContextMenu(event); break;
    case NormalMenu: emit signalContextMenu(event); break;
    }
}

void CVistrelSurface::mouseReleaseEvent(QMouseEvent* event)
{
    const int from = m_pressedView;
    m_pressedView = -1;
    if (m_owner.IsLocked() || event->button() != Qt::LeftButton || m_owner.IsEnableCustomLayout())
        return;
    const int to = m_owner.ViewAt(event->pos());
    if (from >= 0 && to >= 0 && from != to)
        emit signalExchangeChannel(from, to);
}

void CVistrelSurface::keyPressEvent(QKeyEvent* event)
{
    if (!m_owner.IsLocked())
        emit signalKeyPress(event);
}
