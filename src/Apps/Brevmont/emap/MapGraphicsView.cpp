#include "MapGraphicsView.h"

#include "MapCtrlManager.h"
#include "MapGeometry.h"
#include "MapGraphicsScene.h"
#include "MapItemDevice.h"
#include "MapItemFigure.h"
#include "MapPicture.h"
#include "QJvTreeDragReader.h"
#include "QPirelButton.h"
#include "eTreeDataType.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>
#include <QDropEvent>
#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

const QColor kBackground(8, 23, 35);
constexpr float kMaxZoom = 3.0f;
constexpr double kZoomStep = 0.1;
constexpr int kWheelStep = 120;
constexpr int kMapKind = 4;
// The room items get on a map without its picture: they keep their stored places.
constexpr int kUnboundedSide = 1 << 20;
const QColor kPlaceholderFill(12, 30, 45);

struct ZoomButtonPlace
{
    quint32 image;
    QSize size;
    QPoint position;
};
const ZoomButtonPlace kZoomIn{104, QSize(24, 23), QPoint(12, 48)};
const ZoomButtonPlace kZoomLine{105, QSize(24, 1), QPoint(12, 71)};
const ZoomButtonPlace kZoomOut{106, QSize(24, 23), QPoint(12, 72)};

bool IsRecorder(int mainType)
{
    return mainType == 1 || mainType == 3;
}

} // namespace

MapGraphicsView::MapGraphicsView(MapCtrlManager* pManager, GUI_SKIN::CSkinEntry* pSkin, QWidget* pParent)
    : QGraphicsView(pParent), m_pMapCtrlManager(pManager), m_pSkin(pSkin), m_pGlobalConfig(pManager->m_pGlobalConfig)
{
    setAcceptDrops(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

MapGraphicsView::~MapGraphicsView()
{
    delete m_pScene;
    delete m_pBtnZoomIn;
    delete m_pZoomLine;
    delete m_pBtnZoomOut;
}

void MapGraphicsView::NewScene()
{
    m_pScene = new MapGraphicsScene(m_pMapCtrlManager, m_pSkin, this);
    m_pScene->setBackgroundBrush(kBackground);
    setScene(m_pScene);
    setFrameStyle(0);
    setContentsMargins(0, 0, 0, 0);
}

void MapGraphicsView::ShowPlaceholder()
{
    delete m_pScene;
    m_nMapWidth = m_nMapHeight = 0;
    m_fZoom = 1.0f;
    m_bZoomEnable = false;
    setTransform(QTransform());
    NewScene();
    m_pMapItem = new QGraphicsPixmapItem(QPixmap::fromImage(MapPicture::Placeholder()));
    m_pScene->addItem(m_pMapItem);
    if (m_pBtnZoomIn)
        setZoomBtn(false);
}

void MapGraphicsView::initialize(int)
{
    ShowPlaceholder();
    MapCtrlManager* manager = m_pMapCtrlManager;
    connect(manager, &MapCtrlManager::ShowMap, this, &MapGraphicsView::ShowMap);
    connect(manager, &MapCtrlManager::ViewPortMoveToDevice, this, &MapGraphicsView::ViewPortMoveToDevice);
    connect(manager, &MapCtrlManager::signalChangeMapConfig, this, &MapGraphicsView::slotChangeConfig);
    connect(this, &MapGraphicsView::SignalViewPortChange, manager, &MapCtrlManager::slotSetCropRect);
    connect(manager, &MapCtrlManager::signalCropChange, this, &MapGraphicsView::slotCropRectChangeFromMainMap);
    connect(manager, &MapCtrlManager::SignalZoomRect, this, &MapGraphicsView::slotZoomRect);
    connect(manager, &MapCtrlManager::SignalSetMapMode, this, &MapGraphicsView::SlotSetMapMode);
}

float MapGraphicsView::FitScale() const
{
    if (m_nMapWidth <= 0 || m_nMapHeight <= 0)
        return 1.0f;
    const QRect area = geometry();
    return qMin(float(area.width()) / float(m_nMapWidth), float(area.height()) / float(m_nMapHeight));
}

QSizeF MapGraphicsView::VisibleSize() const
{
    const QPolygonF shown = mapToScene(viewport()->rect());
    return QSizeF(shown[2].x() - shown[0].x(), shown[2].y() - shown[0].y());
}

bool MapGraphicsView::ShowMap(TySpMap spMap)
{
    if (m_pMapCtrlManager->m_bEditMode)
        emit m_pMapCtrlManager->SignalSetAddActUnselected();
    if (!spMap)
        return false;
    delete m_pScene;
    m_pScene = nullptr;
    m_pMapItem = nullptr;
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    m_fZoom = 1.0f;
    setTransform(QTransform());
    NewScene();
    setZoomBtn(true);

    const QImage image = MapPicture::Read(spMap->file_name, "MapGraphicsView::ShowMap");
    m_nMapWidth = image.width();
    m_nMapHeight = image.height();
    m_pMapItem = new QGraphicsPixmapItem(QPixmap::fromImage(image.isNull() ? MapPicture::Placeholder() : image));
    m_pScene->addItem(m_pMapItem);
    m_pScene->setSceneRect(0, 0, m_nMapWidth, m_nMapHeight);

    const QSizeF visible = VisibleSize();
    const float fit = FitScale();
    if (fit > 1.0f) {
        setTransform(QTransform::fromScale(fit, fit));
        m_fZoom = float(int(fit * 10.0f)) / 10.0f;
    }
    m_pScene->m_sMapGuid = spMap->map_guid;
    LoadDevice(spMap->map_guid);
    if (image.isNull())
        SpreadPlaceholder();

    connect(this, &MapGraphicsView::SignalMultiSelect, m_pScene, &MapGraphicsScene::slotMultiSelect);
    connect(this, &MapGraphicsView::SignalMultiSelect, m_pMapCtrlManager, &MapCtrlManager::slotMultiSelect);
    connect(m_pScene, &MapGraphicsScene::SignalGetViewPort, this, &MapGraphicsView::slotGetViewPort);
    m_bZoomEnable = true;
    m_pMapCtrlManager->setCropRect(QPointF(0, 0), QSizeF(int(visible.width()), int(visible.height())), true, 0);
    emit m_pScene->SignalGetViewPort();
    return true;
}

void MapGraphicsView::SpreadPlaceholder()
{
    const QRectF items = m_pScene->itemsBoundingRect();
    const QSize size(qMax(m_pMapItem->pixmap().width(), int(std::ceil(items.right()))),
                     qMax(m_pMapItem->pixmap().height(), int(std::ceil(items.bottom()))));
    QPixmap placeholder(size);
    placeholder.fill(kPlaceholderFill);
    const QPixmap logo = m_pMapItem->pixmap();
    QPainter painter(&placeholder);
    painter.drawPixmap((size.width() - logo.width()) / 2, (size.height() - logo.height()) / 2, logo);
    painter.end();
    m_pMapItem->setPixmap(placeholder);
    m_pScene->setSceneRect(0, 0, size.width(), size.height());
}

void MapGraphicsView::LoadDevice(QString sMapGuid)
{
    int slot = 0;
    const QSize mapSize = m_nMapWidth > 0 && m_nMapHeight > 0 ? QSize(m_nMapWidth, m_nMapHeight)
                                                               : QSize(kUnboundedSide, kUnboundedSide);
    for (const QString& groupId : m_pMapCtrlManager->GetMapToMapDeviceGroup(sMapGuid)) {
        const TySpMapDeviceGroup group = m_pMapCtrlManager->GetMapDeviceGroup(groupId);
        if (!group)
            continue;
        for (const QString& placedId : m_pMapCtrlManager->GetMapDeviceGroupToDevice(group->group_guid)) {
            const TySpMapDevice record = m_pMapCtrlManager->GetMapDevice(placedId);
            if (!record || record->is_deleted)
                continue;
            const bool known = !m_pMapCtrlManager->GetDeviceByUniqueKey(record->dev_guid).isNull();
            if (!known && record->dev_main_type == 6) {
                m_pScene->SendFigure(new MapItemFigure(m_pMapCtrlManager, m_pSkin, record, mapSize));
                continue;
            }
            if (!known || IsRecorder(record->dev_main_type)) {
                qWarning().noquote() << QStringLiteral("[MapGraphicsView::LoadDevice] placement %1 not shown: %2")
                                            .arg(record->map_dev_guid,
                                                 known ? QStringLiteral("a recorder") : QStringLiteral("unknown device"));
                continue;
            }
            if (record->gm_point_x < 1 && record->gm_point_y < 1) {
                record->gm_point_x = MapGeometry::kCellOrigin + MapGeometry::kCellPitch * slot;
                record->gm_point_y = MapGeometry::kCellOrigin;
            }
            auto* item = new MapItemDevice(m_pMapCtrlManager, m_pSkin, record, mapSize);
            item->SetTooltipType(m_pMapCtrlManager->m_nTooltipType);
            item->setParentItem(m_pMapItem);
            m_pScene->SendDevice(item);
            slot = (slot + 1) % MapGeometry::kCellColumns;
        }
    }
}

bool MapGraphicsView::ViewPortMoveToDevice(TySpMapDevice spDevice)
{
    if (!spDevice)
        return false;
    centerOn(spDevice->gm_point_x, spDevice->gm_point_y);
    viewport()->update();
    ViewPortChange();
    return true;
}

void MapGraphicsView::slotChangeConfig(bool)
{
    if (const TySpMap current = m_pMapCtrlManager->GetCurrentMap())
        ShowMap(current);
}

void MapGraphicsView::ApplyScale(float scale)
{
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setTransform(QTransform::fromScale(scale, scale));
    ViewPortChange();
}

bool MapGraphicsView::StepIn()
{
    if (m_fZoom > kMaxZoom) {
        m_fZoom = kMaxZoom;
        return false;
    }
    m_fZoom = float(double(m_fZoom) + kZoomStep);
    ApplyScale(m_fZoom);
    return true;
}

void MapGraphicsView::zoomIn()
{
    if (m_bZoomEnable)
        StepIn();
}

void MapGraphicsView::zoomOut()
{
    if (!m_bZoomEnable)
        return;
    const float fit = FitScale();
    if (double(m_fZoom) > double(fit) + kZoomStep) {
        m_fZoom = float(double(m_fZoom) - kZoomStep);
        ApplyScale(m_fZoom);
    } else {
        ApplyScale(fit);
    }
}

void MapGraphicsView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!m_bZoomEnable)
        return;
    const int delta = event->angleDelta().y();
    if (delta >= kWheelStep) {
        if (!StepIn())
            ViewPortChange();
    } else if (delta <= -kWheelStep) {
        zoomOut();
    }
}

void MapGraphicsView::zoomWheel(int)
{
    qDebug() << "wheel";
}

void MapGraphicsView::slotZoomRect(int nZoom)
{
    if (nZoom > 0)
        zoomIn();
    else if (nZoom < 0)
        zoomOut();
}

void MapGraphicsView::SlotSetMapMode(int nMode)
{
    setDragMode(nMode <= 0 ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
    if (m_pScene)
        m_pScene->setMapMode(MapMode(nMode));
}

void MapGraphicsView::slotGetViewPort()
{
    ViewPortChange();
}

void MapGraphicsView::ViewPortChange()
{
    const QRectF shown = mapToScene(viewport()->geometry()).boundingRect();
    int x = int(shown.x());
    int y = int(shown.y());
    int w = int(shown.width());
    int h = int(shown.height());
    if (x < 0) {
        w += 2 * x;
        x = 0;
    }
    if (y < 0) {
        h += 2 * y;
        y = 0;
    }
    emit SignalViewPortChange(QPointF(x, y), QSizeF(w, h), false, 0);
}

void MapGraphicsView::slotCropRectChangeFromMainMap(QPointF pt, QSizeF size, bool bToKeymap, int nZoom)
{
    if (!bToKeymap)
        return;
    const QSizeF visible = VisibleSize();
    if (int(visible.width()) != int(size.width()) || int(visible.height()) != int(size.height())) {
        if (nZoom > 0)
            m_fZoom = float(double(m_fZoom) + kZoomStep);
        else if (nZoom < 0)
            m_fZoom = float(double(m_fZoom) - kZoomStep);
        ApplyScale(qMax(FitScale(), m_fZoom));
    }
    centerOn(pt + QPointF(size.width() / 2, size.height() / 2));
    viewport()->update();
}

void MapGraphicsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        setDragMode(QGraphicsView::RubberBandDrag);
        emit SignalMultiSelect(true);
    } else if (event->key() == Qt::Key_Escape) {
        m_pMapCtrlManager->setFullScreen(false);
    }
}

void MapGraphicsView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        emit SignalMultiSelect(false);
    }
}

void MapGraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void MapGraphicsView::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void MapGraphicsView::dropEvent(QDropEvent* event)
{
    const QList<QStandardItem*> items = UI::QJvTreeDragReader::DropItems(event);
    for (const PST_MAP map : UI::QJvTreeDragReader::Records<PST_MAP>(items, {kMapKind})) {
        if (const TySpMap fresh = m_pMapCtrlManager->GetMap(map->map_guid))
            m_pMapCtrlManager->ShowMapNDevice(fresh, TySpMapDevice(), kMapKind);
    }
    event->acceptProposedAction();
}

bool MapGraphicsView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_bLeftDrag = true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_bLeftDrag = false;
        break;
    case QEvent::MouseMove:
        if (m_bLeftDrag)
            ViewPortChange();
        break;
    case QEvent::Wheel:
        ViewPortChange();
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

void MapGraphicsView::setZoomBtn(bool bShow)
{
    auto place = [this, bShow](QPirelButton*& button, const ZoomButtonPlace& where, void (MapGraphicsView::*slot)()) {
        if (!button) {
            button = new QPirelButton(this, QPirelButton::eBA_NormalImage);
            if (slot)
                connect(button, &QPirelButton::clicked, this, slot);
        }
        if (GUI_SKIN::BUTTONIMG* set = m_pSkin ? m_pSkin->get_button_image(where.image) : nullptr)
            button->SetImage(set->img_normal, set->img_hover, set->img_pressed, set->img_selected, set->img_disabled);
        button->setFixedSize(where.size);
        button->move(where.position);
        button->setVisible(bShow);
    };
    place(m_pBtnZoomIn, kZoomIn, &MapGraphicsView::zoomIn);
    place(m_pZoomLine, kZoomLine, nullptr);
    place(m_pBtnZoomOut, kZoomOut, &MapGraphicsView::zoomOut);
}
