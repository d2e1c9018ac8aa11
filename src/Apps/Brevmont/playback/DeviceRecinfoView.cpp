/*
 * Shows the scene of recording rows in a graphics view whose scene height is the row count times
 * the row height. A device change takes the row count from the manager, resizes the scene and then
 * hands it the device; a resize fits the scene to the new width. Wheel turns pass through an event
 * filter that separates scrolling over the names from zoom requests over the bars.
 */
#include "DeviceRecinfoView.h"

#include <Basis/Common/CSkinEntry.h>
#include "CamRecInfoGraphicsItem.h"
#include "DeviceRecInfoScene.h"
#include "JOVPlayBackCtrlManager.h"
#include "KitSkin.h"
#include "QJvScrollBar.h"
#include "QJvScrollBarStyle.h"

#include <QResizeEvent>
#include <QWheelEvent>

namespace {

constexpr int kRow = CamRecInfoGraphicsItem::kRowHeight;
constexpr int kMinimumHeight = 88;
constexpr int kInitialWidth = 570;

QPixmap* BackgroundPixmap(GUI_SKIN::CSkinEntry* skin)
{
    const GUI_SKIN::PIXIMG* image = skin ? skin->get_pixmap_image(8) : nullptr;
    return image ? image->pixmap : nullptr;
}

} // namespace

DeviceRecinfoView::DeviceRecinfoView(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : QGraphicsView(parent)
    , m_pSkin(skin)
    , m_pManager(manager)
{
    setFrameStyle(0);
    setContentsMargins(0, 0, 0, 0);
    m_pScene = new DeviceRecInfoScene(manager, BackgroundPixmap(skin), unsigned(m_nRows));
    m_pScene->setParent(this);
    setScene(m_pScene);
    m_pScene->setSceneRect(0, 0, kInitialWidth, kMinimumHeight);
    m_pScrollBarStyle = new UI::QJvScrollBarStyle();
    // setStyle does not take ownership of a style, so the view owns it as parent.
    m_pScrollBarStyle->setParent(this);
    m_pScrollBar = new UI::QJvScrollBar(Qt::Vertical, this);
    if (skin) {
        m_pScrollBarStyle->setPM_ScrollBarExtent(skin->get_coordinate_size(30));
        KitSkin::DressListScrollBar(skin, m_pScrollBar);
    }
    m_pScrollBar->setStyle(m_pScrollBarStyle);
    setVerticalScrollBar(m_pScrollBar);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(manager, QOverload<TySpDeviceInfo>::of(&JOVPlayBackCtrlManager::changeDevice), this,
            &DeviceRecinfoView::changeDeviceInfo);
    installEventFilter(this);
    // Wheel turns reach the viewport first.
    viewport()->installEventFilter(this);
    setMinimumHeight(kMinimumHeight);
}

void DeviceRecinfoView::resizeEvent(QResizeEvent* event)
{
    m_pScene->setSceneRect(0, 0, event->size().width(), m_nRows * kRow);
    QGraphicsView::resizeEvent(event);
}

void DeviceRecinfoView::changeDeviceInfo(TySpDeviceInfo parentDeviceInfo)
{
    // The same device again, or null while none is set, leaves the rows as they are.
    if (parentDeviceInfo.data() == m_pScene->deviceInfo().data())
        return;
    m_nRows = m_pManager->channelCount();
    // Keeps a layout from stretching the view past its last row.
    setMaximumHeight(m_nRows * kRow);
    m_pScene->setSceneRect(0, 0, width(), m_nRows * kRow);
    m_pScene->setDeviceInfo(parentDeviceInfo);
}

bool DeviceRecinfoView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QGraphicsView::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    // False over the name column lets the turn go on and scroll the rows. Over the bars it is
    // swallowed, so the rows stay put while the signal carries the vertical delta.
    if (qRound(wheel->position().x()) < CamRecInfoGraphicsItem::kNameWidth + 1)
        return false;
    if (rect().contains(wheel->position().toPoint()))
        emit signalMouseWheel(wheel->angleDelta().y());
    return true;
}
