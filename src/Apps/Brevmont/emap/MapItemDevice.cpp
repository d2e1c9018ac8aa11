#include "MapItemDevice.h"

#include "DeviceImageItem.h"
#include "MapCtrlManager.h"
#include "MapDeviceMerge.h"
#include "MapGeometry.h"
#include "QGlobalConfig.h"
#include "SnapshotFile.h"

#include <QBrush>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPen>

#include <cmath>

namespace {

constexpr double kHalf = MapGeometry::kBodyHalf;
constexpr int kNameShown = 12;
constexpr char kTextForm[] = "<font color=#aabece>%1<br>%2<br>%3</font>";
constexpr char kPicture[] = "<img src='%1' width=108 height=86>";
constexpr char kConnecting[] = "qrc:/SelvantaV2/images/thumbnail_connecting_image.png";

QColor Opaque(quint32 rgb, int alpha)
{
    const QColor base = QColor::fromRgb(rgb);
    return QColor(base.red(), base.green(), base.blue(), alpha);
}

} // namespace

MapItemDevice::MapItemDevice(MapCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, TySpMapDevice record, QSize mapSize)
    : m_pManager(manager), m_pSkin(skin), m_spRecord(new stMapdevice(*record))
{
    setFiltersChildEvents(false);
    setAcceptHoverEvents(true);
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setFlag(ItemIsMovable, m_pManager->m_bEditMode);
    FindGroup();
    m_spRecord->line_x = m_spRecord->line_y = 0;
    m_spRecord->rect_x = m_spRecord->rect_y = 0;
    m_spRecord->circle_x = m_spRecord->circle_y = 0;
    m_spRecord->polygon.clear();

    m_pReach = new QGraphicsEllipseItem(this);
    m_pSector = new QGraphicsEllipseItem(this);
    m_pPlate = new QGraphicsRectItem(this);
    m_pLabel = new QGraphicsTextItem(this);
    m_pLabel->setPlainText(m_spRecord->dev_name);
    m_pIcon = new DeviceImageItem(this);
    m_pIcon->setCursor(Qt::SizeAllCursor);
    const QLineF lines[4] = {{-kHalf, -kHalf, -kHalf, kHalf},
                             {kHalf, -kHalf, kHalf, kHalf},
                             {-kHalf, -kHalf, kHalf, -kHalf},
                             {-kHalf, kHalf, kHalf, kHalf}};
    for (int i = 0; i < 4; ++i) {
        m_frame[i] = new QGraphicsLineItem(lines[i], this);
        m_frame[i]->setPen(QPen(Qt::black, 2));
    }
    setFlag(ItemIsSelectable, false);
    for (QGraphicsItem* child : childItems())
        child->setFlag(ItemIsSelectable, false);
    for (QGraphicsLineItem* line : m_frame)
        line->hide();
    setPos(MapGeometry::ClampToMap({m_spRecord->gm_point_x, m_spRecord->gm_point_y}, mapSize));
    ShowShapes();
    DrawDevice();
}

void MapItemDevice::FindGroup()
{
    for (const QString& sGroup : m_pManager->GetMapToMapDeviceGroup(m_spRecord->map_guid)) {
        if (!m_pManager->GetMapDeviceGroupToDevice(sGroup).contains(m_spRecord->map_dev_guid))
            continue;
        if (const TySpMapDeviceGroup spGroup = m_pManager->GetMapDeviceGroup(sGroup)) {
            m_sGroupGuid = sGroup;
            m_nGroupColor = spGroup->group_color;
        }
        return;
    }
}

void MapItemDevice::ShowShapes()
{
    const int kind = m_spRecord->dev_sub_type;
    m_pReach->setVisible(kind == 2 || kind == 3 || kind == 4);
    m_pSector->setVisible(kind != 4);
}

QColor MapItemDevice::GetColor(uint rgb, uint alpha) const
{
    return Opaque(m_bGroupColor ? m_nGroupColor : rgb, int(alpha));
}

void MapItemDevice::DrawDevice()
{
    const stMapdevice& record = *m_spRecord;
    setRect(-kHalf, -kHalf, 2 * kHalf, 2 * kHalf);
    setBrush(GetColor(record.dev_color, record.dev_op_color));
    setPen(Qt::NoPen);
    const QRectF reach = MapGeometry::ReachRect(record.dev_reach);
    m_pReach->setRect(reach);
    m_pReach->setBrush(GetColor(record.dev_outline_color, 102));
    m_pReach->setPen(Qt::NoPen);
    const MapGeometry::Sector sector = MapGeometry::CameraSector(record.dev_direction, record.dev_angle_view);
    m_pSector->setRect(reach);
    m_pSector->setBrush(GetColor(record.dev_outline_color, 153));
    m_pSector->setPen(Qt::NoPen);
    m_pSector->setStartAngle(sector.start * 16);
    m_pSector->setSpanAngle(sector.span * 16);
    m_pIcon->slotDirectionChange(record.dev_direction);
    m_pIcon->slotAngleChange(record.dev_angle_view);
    const QRectF icon = m_pIcon->boundingRect();
    m_pIcon->setPos(-icon.width() / 2, -icon.height() / 2);
    if (m_pLabel->toPlainText() != record.dev_name)
        m_pLabel->setPlainText(record.dev_name);
    m_pLabel->setDefaultTextColor(Opaque(record.dev_text_color, int(record.dev_text_op_color)));
    const QRectF label = m_pLabel->boundingRect();
    m_pLabel->setPos(-label.width() / 2, 25);
    m_pPlate->setBrush(Opaque(record.dev_text_bg_color, 153));
    m_pPlate->setPen(Qt::NoPen);
    m_pPlate->setPos(-label.width() / 2 - 10, 25);
    m_pPlate->setRect(0, 0, label.width() + 20, label.height());
    if (m_bStorePending) {
        m_spRecord->is_changed = true;
        Store();
        m_bStorePending = false;
    }
    setToolTip(TooltipText());
    update();
}

QString MapItemDevice::TooltipText() const
{
    if (m_nTooltipType == 0)
        return QString();
    const TySpDeviceInfo device = m_pManager->GetDeviceByUniqueKey(m_spRecord->dev_guid);
    QString name = device ? device->GetDeviceName(true) : m_spRecord->dev_name;
    if (name.size() > kNameShown)
        name = name.left(kNameShown) + QLatin1String("...");
    const QString address = device ? device->GetAddress() : QString();
    const QString mac = device ? device->GetMACAddress() : QString();
    const QString text = QString::fromLatin1(kTextForm)
                             .arg(name.toHtmlEscaped(), address.toHtmlEscaped(), mac.toHtmlEscaped());
    if (!device || device->GetDeviceType() != JV_DEVICE_TYPE_ARDOVA_CAMERA || m_nTooltipType == 1)
        return text;
    const QString file = SnapshotFile::PathOf(device);
    const QString picture = QString::fromLatin1(kPicture)
                                .arg(QFile::exists(file) ? file.toHtmlEscaped() : QString::fromLatin1(kConnecting));
    return m_nTooltipType == 2 ? picture : picture + QLatin1String("<br>") + text;
}

void MapItemDevice::SetTooltipType(int type)
{
    m_nTooltipType = type;
    setToolTip(TooltipText());
}

void MapItemDevice::SetGroupColor(bool on)
{
    m_bGroupColor = on;
    DrawDevice();
}

void MapItemDevice::SetMovaActive(bool on)
{
    m_bMoveActive = on;
    m_pManager->m_pGlobalConfig->UpdateMapDeviceData(m_spRecord, true);
    setFlag(ItemIsMovable, on);
}

void MapItemDevice::selectedItem(bool selected, bool band)
{
    m_bSelected = selected;
    m_bBand = band;
    setSelected(selected);
    for (QGraphicsLineItem* line : m_frame)
        line->setVisible(selected);
}

bool MapItemDevice::GetSelected(QRectF rect) const
{
    return sceneBoundingRect().intersects(rect);
}

void MapItemDevice::ChangeDeviceInfo(const TySpMapDevice& spRecord)
{
    if (!spRecord)
        return;
    const bool changed = MapDeviceMerge::TakeChanges(*m_spRecord, *spRecord);
    ShowShapes();
    if (!changed)
        return;
    m_bStorePending = true;
    DrawDevice();
}

void MapItemDevice::setAlarm()
{
    if (m_bSelected)
        return;
    setBrush(m_bBlinkOn ? QBrush(Qt::NoBrush) : QBrush(GetColor(m_spRecord->dev_color, m_spRecord->dev_op_color)));
    m_bBlinkOn = !m_bBlinkOn;
}

bool MapItemDevice::MayMove() const
{
    return m_pManager->m_bEditMode || m_bMoveActive;
}

bool MapItemDevice::Store()
{
    if (m_sGroupGuid.isEmpty()) {
        if (!m_bUngroupedNoted)
            qWarning("[MapItemDevice::Store] no device group of map %s lists %s; not stored",
                     qPrintable(m_spRecord->map_guid), qPrintable(m_spRecord->map_dev_guid));
        m_bUngroupedNoted = true;
        return false;
    }
    return m_pManager->UpdateMapDevice(m_sGroupGuid, m_sGroupGuid, m_spRecord, true);
}

bool MapItemDevice::CheckPosition()
{
    if (!MayMove())
        return false;
    const QRectF bounds = sceneBoundingRect();
    const QPointF centre(bounds.left() + kHalf, bounds.top() + kHalf);
    const bool changed = centre != QPointF(m_spRecord->gm_point_x, m_spRecord->gm_point_y);
    if (changed) {
        m_spRecord->gm_point_x = centre.x();
        m_spRecord->gm_point_y = centre.y();
        m_spRecord->is_changed = true;
    }
    Store();
    return changed;
}

void MapItemDevice::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        if (m_pManager->m_bMultiSelect) {
            selectedItem(!m_bSelected, false);
        } else {
            m_bAlarm = false;
            m_pManager->SelectItem(m_spRecord);
            DrawDevice();
            selectedItem(true, false);
        }
    } else if (event->buttons() == Qt::RightButton) {
        if (!m_bSelected)
            selectedItem(true, false);
        if (!m_pManager->m_bEditMode)
            m_pManager->ShowContextMenu(event->screenPos());
    }
    QGraphicsRectItem::mousePressEvent(event);
}

void MapItemDevice::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton && MayMove()) {
        qDebug("Step1- x=%f  y=%f------------------------------------------------------", event->pos().x(),
               event->pos().y());
        const QRectF bounds = sceneBoundingRect();
        m_spRecord->gm_point_x = MapGeometry::DraggedCoordinate(bounds.left() + kHalf);
        m_spRecord->gm_point_y = MapGeometry::DraggedCoordinate(bounds.top() + kHalf);
    }
    QGraphicsRectItem::mouseMoveEvent(event);
}

QVariant MapItemDevice::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && scene())
        return MapGeometry::ClampDragged(value.toPointF(), scene()->sceneRect());
    return QGraphicsRectItem::itemChange(change, value);
}
