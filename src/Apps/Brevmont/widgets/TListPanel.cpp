#include "TListPanel.h"

#include "FrameStruct.h"
#include "TFrameItem.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QMenu>
#include <QPixmap>
#include <QPropertyAnimation>

namespace UI {

TListPanel::TListPanel(QWidget* parent, Qt::WindowFlags)
    : QGraphicsView(parent), m_pScene(new QGraphicsScene(this)), m_pMenu(new QMenu(this)),
      m_pFade(new QPropertyAnimation(this, "windowOpacity", this))
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowFlags(Qt::FramelessWindowHint);
    setBackgroundBrush(QBrush(QPixmap(QStringLiteral("TListPanel/brush.png"), "PNG")));
    setCacheMode(QGraphicsView::CacheBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setVisible(true);
    setScene(m_pScene);
    m_pFade->setDuration(2000);
}

void TListPanel::setList(QList<FrameStruct*>* frames)
{
    m_pFrames = frames ? frames : &m_ownFrames;
}

void TListPanel::createItems()
{
    for (FrameStruct* frame : qAsConst(*m_pFrames)) {
        auto* item = new TFrameItem(frame ? frame->pixmap : nullptr, m_nItemSize, m_pMenu);
        m_items << item;
        connect(item, &TFrameItem::onSelectItem, this, &TListPanel::slotSelectItem);
        m_pScene->addItem(item);
    }
}

void TListPanel::adjustItems()
{
    int x = 0;
    for (TFrameItem* item : qAsConst(m_items)) {
        item->setPos(x, kFrameTop);
        x += int(item->boundingRect().width() + kFrameGap);
    }
    m_pScene->setSceneRect(m_pScene->itemsBoundingRect());
    m_pScene->advance();
    setScene(m_pScene);
}

void TListPanel::deleteItem(int index)
{
    if (m_items.isEmpty())
        return;
    if (index >= 0 && index < m_items.size())
        delete m_items.takeAt(index);
    adjustItems();
    m_nCurrentIndex = 0;
}

void TListPanel::removeAll()
{
    qDeleteAll(m_items);
    m_items.clear();
    m_pFrames = &m_ownFrames;
}

void TListPanel::animate(double from, double to)
{
    m_pFade->setStartValue(from);
    m_pFade->setEndValue(to);
    m_pFade->start();
}

void TListPanel::slotSelectItem(TFrameItem& item)
{
    if (m_nCurrentIndex >= 0 && m_nCurrentIndex < m_items.size())
        m_items.at(m_nCurrentIndex)->deSelect();
    m_nCurrentIndex = m_items.indexOf(&item);
    emit changeItem(m_nCurrentIndex);
}

void TListPanel::slotSaveItem(TFrameItem& item)
{
    emit onSave(m_items.indexOf(&item));
}

void TListPanel::changeEvent(QEvent* event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !window()->isActiveWindow())
        emit onDeActiveWindow();
}

} // namespace UI
