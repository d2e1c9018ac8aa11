#include "CVistrelSurface.h"

#include "CDropEventCopy.h"
#include "CSurfaceInput.h"
#include "CVistrel.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

CVistrelSurface::CVistrelSurface(CVistrel& owner)
    : m_owner(owner), m_input(std::make_unique<Vistrel::CSurfaceInput>(owner, *this))
{
}

CVistrelSurface::~CVistrelSurface() = default;

bool CVistrelSurface::event(QEvent* event)
{
    if (HandleDrag(event))
        return true;
    if (event->type() == QEvent::Leave)
        m_input->Leave();
    return QRasterWindow::event(event);
}

bool CVistrelSurface::HandleDrag(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (m_owner.IsLocked()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            emit signalDropEvent(new Vistrel::CDropEventCopy(*drop), drop->source(), m_owner.ViewAt(drop->pos()));
        return true;
    }
    default:
        return false;
    }
}

void CVistrelSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_owner.Paint(painter, size(), event->region());
}

void CVistrelSurface::resizeEvent(QResizeEvent* event)
{
    QRasterWindow::resizeEvent(event);
    m_owner.SetSurfaceSize(size());
}

void CVistrelSurface::mousePressEvent(QMouseEvent* event)
{
    m_input->Press(event);
}

void CVistrelSurface::mouseMoveEvent(QMouseEvent* event)
{
    m_input->Move(event);
}

void CVistrelSurface::mouseReleaseEvent(QMouseEvent* event)
{
    m_input->Release(event);
}

void CVistrelSurface::wheelEvent(QWheelEvent* event)
{
    m_input->Wheel(event);
}

void CVistrelSurface::keyPressEvent(QKeyEvent* event)
{
    if (!m_owner.IsLocked())
        emit signalKeyPress(event);
}
