#include "QJvMenuBase.h"

#include "KitPalette.h"
#include "QJvStyleProxyMenuBase.h"

#include <QPainter>

QJvMenuBase::QJvMenuBase(QWidget* parent) : QMenu(parent) {}

QJvMenuBase::QJvMenuBase(const QString& title, QWidget* parent) : QMenu(title, parent) {}

QJvMenuBase::~QJvMenuBase()
{
    // The widget still reads its style while it is destroyed: hand it back first.
    if (m_pStyle)
        setStyle(nullptr);
}

void QJvMenuBase::InitMenu(const StyleMaker& makeStyle)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (!m_pStyle) {
        m_pStyle = makeStyle();
        m_pStyle->SetOpacity(m_dOpacity);
        setStyle(m_pStyle.get());
    }
    setContentsMargins(0, 0, 0, 0);
    setBackGroundColor(QColor(17, 33, 48, 255));
    setTextColor(QColor(255, 255, 255, 255));
}

void QJvMenuBase::setTextColor(const QColor& colour)
{
    setPaletteColor(QPalette::WindowText, colour);
    setPaletteColor(QPalette::ButtonText, colour);
}

void QJvMenuBase::setPaletteColor(QPalette::ColorRole role, const QColor& colour)
{
    if (colour.isValid())
        KitPalette::SetColour(this, role, colour);
}

void QJvMenuBase::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    if (m_pStyle)
        m_pStyle->SetOpacity(opacity);
}

QAction* QJvMenuBase::AddSubMenu(QJvMenuBase* sub)
{
    sub->SetOpacity(0.9);
    return addMenu(sub);
}

void QJvMenuBase::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_dOpacity);
        painter.fillRect(rect(), m_clrBackground.isValid() ? m_clrBackground : QColor(Qt::transparent));
        if (m_clrBorder.isValid()) {
            painter.setPen(QPen(m_clrBorder, 1));
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    QMenu::paintEvent(event);
}
