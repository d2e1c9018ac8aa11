#pragma once

#include "KitMouse.h"
#include "KitPalette.h"
#include "QJvViewBackground.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPaintEvent>

namespace UI {

// What the skinned tree and table views share: the state background, the palette colours
// of the rows, mouse events handed on as rounded copies (the received event is left
// ignored, so the parent sees it too), the selection dropped with the focus, and the index
// of a context-menu request.
template <class View>
class QJvSkinnedView : public View
{
public:
    using View::View;

    void setTextColor(const QColor& colour) { KitPalette::SetColour(this, QPalette::Text, colour); }
    void setHilightColor(const QColor& colour) { KitPalette::SetColour(this, QPalette::Highlight, colour); }
    void setHilightTextColor(const QColor& colour) { KitPalette::SetColour(this, QPalette::HighlightedText, colour); }
    void setDisableTextColor(const QColor& colour)
    {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Disabled, QPalette::Text, QBrush(colour));
        this->setPalette(palette);
    }

    void setBackImagePixmap(QPixmap* normal, QPixmap* hover, QPixmap* active)
    {
        m_background.SetImages(normal, hover, active);
    }
    void setBackImageDrawMargin(QMargins normal, QMargins hover, QMargins active)
    {
        m_background.SetMargins(normal, hover, active);
    }
    QPixmap* getCurrentBackgroundImg() const { return m_background.CurrentImage(); }
    QMargins getCurrentBackgroundImgMargin() const { return m_background.CurrentMargins(); }

    bool isEditMode() const { return m_bEditMode; }

protected:
    // Drag source and drop target, extended selection of whole rows, translucent without a
    // frame, and a viewport that fills nothing.
    void SetUpSkinnedView()
    {
        this->setAcceptDrops(true);
        this->setDragDropMode(QAbstractItemView::DragDrop);
        this->setDragEnabled(true);
        this->setDropIndicatorShown(true);
        this->setSelectionMode(QAbstractItemView::ExtendedSelection);
        this->setSelectionBehavior(QAbstractItemView::SelectRows);
        this->setWindowOpacity(m_dOpacity);
        this->setAttribute(Qt::WA_TranslucentBackground);
        this->setAttribute(Qt::WA_NoSystemBackground);
        this->setFrameShape(QFrame::NoFrame);
        KitPalette::SetBrush(this->viewport(), this->viewport()->backgroundRole(), QBrush());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_background.pressed = !m_background.pressed;
        QMouseEvent copy = KitMouse::RoundedCopy(*event);
        View::mousePressEvent(&copy);
        event->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QMouseEvent copy = KitMouse::RoundedCopy(*event);
        View::mouseReleaseEvent(&copy);
        event->ignore();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QMouseEvent copy = KitMouse::RoundedCopy(*event);
        View::mouseMoveEvent(&copy);
        event->ignore();
    }

    void focusInEvent(QFocusEvent* event) override
    {
        m_background.focus = true;
        View::focusInEvent(event);
    }
    // Losing the focus drops the selection, except to a pop-up: a context menu opened on a
    // selection must still act on it.
    void focusOutEvent(QFocusEvent* event) override
    {
        if (event->reason() != Qt::PopupFocusReason) {
            this->clearFocus();
            this->clearSelection();
        }
        m_background.focus = false;
        m_background.pressed = false;
        View::focusOutEvent(event);
    }
    void enterEvent(QEvent* event) override
    {
        if (!m_background.focus)
            m_background.hover = true;
        View::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        m_background.hover = false;
        View::leaveEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this->viewport());
            m_background.Paint(&painter, this->viewport()->rect(), m_dOpacity);
        }
        View::paintEvent(event);
    }

    // The index under a context-menu request; invalid over empty space. The request itself
    // goes on to the scroll area, which ignores it.
    QModelIndex ContextMenuIndex(QContextMenuEvent* event)
    {
        const QModelIndex index = this->indexAt(event->pos());
        QAbstractScrollArea::contextMenuEvent(event);
        return index;
    }

    QJvViewBackground m_background;
    double m_dOpacity = 1.0;
    bool m_bEditMode = false;
};

} // namespace UI
