#include "JvDeviceTreeView.h"

#include "Brevmont.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DevStatus.h"
#include "DeviceFailureReason.h"
#include "DeviceWebPage.h"
#include "JvDeviceTreeEasyInstall.h"
#include "JvDeviceTreeItemModel.h"
#include "MainPanel.h"
#include "QDeviceEventManager.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QJvStandardItem.h"
#include "QJvTreeItemModel.h"
#include "QRenameDialog.h"
#include "SnapshotFile.h"
#include "SvContainer.h"

#include <QFile>
#include <QHelpEvent>

#include <algorithm>

namespace UI {

namespace {

constexpr int kNameShown = 12;

bool BySequence(const TySpDeviceInfo& a, const TySpDeviceInfo& b)
{
    return quint32(a->GetSequence()) < quint32(b->GetSequence());
}

// Text placed into rich text, quotes included.
QString Html(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QList<TySpDeviceInfo> Sorted(QList<TySpDeviceInfo> devices)
{
    std::stable_sort(devices.begin(), devices.end(), BySequence);
    return devices;
}

} // namespace

JvDeviceTreeView::JvDeviceTreeView(QWidget* parent, SvContainer* container)
    : JvDeviceSourceTreeView(parent, container)
{
    init();
    initAction();
    initModelData(SvContainer::DeviceTreeModel, [] { return new JvDeviceTreeItemModel; }, QStringLiteral("Devices"));
    m_pEasyInstall = new JvDeviceTreeEasyInstall(this);
}

void JvDeviceTreeView::slotHeaderButtonClicked(const QString& text)
{
    m_pEasyInstall->slotHeaderButtonClicked(text);
}

void JvDeviceTreeView::stopEasyInstall()
{
    m_pEasyInstall->stopEasyInstall();
}

bool JvDeviceTreeView::IsDoingEasyInstall() const
{
    return m_pEasyInstall->IsDoingEasyInstall();
}

void JvDeviceTreeView::initAction()
{
    initDeviceActions();
    if (!m_pWebPageAction)
        m_pWebPageAction = NewAction(tr("Open device web page"), SLOT(slotActDeviceSetup()));
    if (!m_pRenameAction)
        m_pRenameAction = NewAction(tr("Rename"), SLOT(slotActDeviceRename()));
    if (!m_pQuickViewAction)
        m_pQuickViewAction = NewAction(tr("QuickView"), SLOT(slotActQuickView()));
}

void JvDeviceTreeView::loadModelData()
{
    if (!m_pModel)
        return;
    ClearRows();
    QList<QStandardItem*> rows;
    for (const TySpDeviceInfo& device : Sorted(QGlobalConfig::GetInstance()->GetAllDevice(false))) {
        if (!IsNVRCamera(device->GetDeviceType()))
            rows << NewRow(device, TREE_DEVICE);
    }
    // One insertion for the whole list: the proxy and the view take the rows at once.
    m_pModel->invisibleRootItem()->appendRows(rows);
    m_pModel->SetCount(rows.size());
}

void JvDeviceTreeView::addItem(QStandardItem* parent, TySpDeviceInfo device, eTreeDataType kind)
{
    parent->appendRow(NewRow(device, kind));
}

QStandardItem* JvDeviceTreeView::NewRow(const TySpDeviceInfo& device, eTreeDataType kind)
{
    QStandardItem* item = NewDeviceItem(nullptr, device, kind);
    // The record's own channel list keeps its order: engine threads read it.
    if (IsNVRDevice(device->GetDeviceType())) {
        for (const TySpDeviceInfo& channel : Sorted(device->GetChildDevices()))
            item->appendRow(NewRow(channel, TREE_CHANNEL));
    }
    return item;
}

bool JvDeviceTreeView::FillMenu(QJvMenu* menu, QStandardItem*)
{
    AddDeviceActions(menu);
    menu->addSeparator();
    menu->addAction(m_pWebPageAction);
    menu->addSeparator();
    menu->addAction(m_pRenameAction);
    return true;
}

void JvDeviceTreeView::slotActDeviceSetup()
{
    DeviceWebPage::Open(QJvStandardItem::DeviceOf(CurrentItem()), "JvDeviceTreeView::slotActDeviceSetup");
}

void JvDeviceTreeView::ShowMessage(int icon, const char* text)
{
    QColorMessageBox box(QColorMessageBox::Icon(icon), QString(), tr(text), QColorMessageBox::DoneOnly, this,
                         m_pContainer);
    box.exec();
}

bool JvDeviceTreeView::StoreName(const TySpDeviceInfo& device, const QString& name)
{
    const QString previous = device->GetDeviceName();
    device->SetDeviceName(name);
    TySpDeviceInfo stored = device;
    if (QGlobalConfig::GetInstance()->UpdateDevice(stored, true))
        return true;
    device->SetDeviceName(previous);
    qWarning("[JvDeviceTreeView::slotActDeviceRename] the new name of %s could not be stored",
             qUtf8Printable(previous));
    return false;
}

void JvDeviceTreeView::slotActDeviceRename()
{
    const TySpDeviceInfo device = QJvStandardItem::DeviceOf(CurrentItem());
    CYVOManager* registry = QGlobalConfig::GetInstance()->GetYVOManager();
    CYVOManage* session = device && registry ? registry->Get(device->GetManagerID()) : nullptr;
    if (!session) {
        ShowMessage(QColorMessageBox::Warning, QT_TR_NOOP("Rename failed."));
        return;
    }
    QString name;
    {
        QRenameDialog dialog(nullptr, QString());
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        dialog.setTitleText(tr("Rename Device"));
        if (dialog.exec() != 1)
            return;
        name = dialog.Name();
    }
    const JV_DEVICE_TYPE type = device->GetDeviceType();
    const bool refused = IsNVRCamera(type) && type != JV_DEVICE_TYPE_VODO_NVR_CAM
                         && !session->SetChildCameraTitle(device, name);
    if (refused || (!name.isEmpty() && !StoreName(device, name))) {
        ShowMessage(QColorMessageBox::Warning, QT_TR_NOOP("Rename failed."));
        return;
    }
    if (!name.isEmpty()) {
        emit device->signalUpdate();
        if (Brevmont* window = Brevmont::GetExisting()) {
            for (SELVANTAV2::MainPanel* panel : window->GetMainPanel())
                emit panel->signalDeviceRename(device);
        }
    }
    ShowMessage(QColorMessageBox::Information, QT_TR_NOOP("Rename Success."));
}

void JvDeviceTreeView::slotActQuickView()
{
    const TySpDeviceInfo device = QJvStandardItem::DeviceOf(CurrentItem());
    if (device && IsQuickViewSupportDevice(device->GetDeviceType()))
        emit signalQuickView(device, true, QDateTime::currentDateTime().addSecs(-3600));
}

QList<TySpDeviceInfo> JvDeviceTreeView::getMimeDataToDeviceInfo(const QDropEvent* event) const
{
    QList<TySpDeviceInfo> devices;
    for (QStandardItem* item : OwnDraggedItems(event)) {
        if (const TySpDeviceInfo device = QJvStandardItem::DeviceOf(item))
            devices << device;
    }
    return devices;
}

void JvDeviceTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(event->source() == this ? Qt::MoveAction : Qt::CopyAction);
    JvSideTreeView::dragEnterEvent(event);
}

bool JvDeviceTreeView::AcceptsOwnDrag(const QDropEvent* event, QStandardItem* target) const
{
    const QList<TySpDeviceInfo> dragged = getMimeDataToDeviceInfo(event);
    const bool anyChannel = std::any_of(dragged.begin(), dragged.end(), [](const TySpDeviceInfo& device) {
        return IsNVRCamera(device->GetDeviceType());
    });
    if (anyChannel)
        return false;
    const TySpDeviceInfo targetDevice = QJvStandardItem::DeviceOf(target);
    if (target && !targetDevice)
        return false;
    if (dragged.isEmpty())
        return true;
    const bool targetDragged = targetDevice && std::any_of(dragged.begin(), dragged.end(), [&](const TySpDeviceInfo& d) {
        return d->GetGuid() == targetDevice->GetGuid();
    });
    return !(QJvStandardItem::KindOf(target) == TREE_CHANNEL || targetDragged);
}

bool JvDeviceTreeView::AcceptsForeignDrag(const QDropEvent*, QStandardItem* target) const
{
    return !target || QJvStandardItem::KindOf(target) == TREE_DEVICE_GROUP;
}

void JvDeviceTreeView::slotReorderItems()
{
    if (!m_pModel)
        return;
    QList<TySpDeviceInfo> ordered;
    const auto number = [&ordered](const TySpDeviceInfo& device) {
        device->SetSequence(ordered.size() + 1);
        ordered << device;
    };
    QStandardItem* root = m_pModel->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        QStandardItem* item = root->child(row);
        const TySpDeviceInfo device = QJvStandardItem::DeviceOf(item);
        if (!device)
            continue;
        number(device);
        for (int child = 0; child < item->rowCount(); ++child) {
            if (const TySpDeviceInfo channel = QJvStandardItem::DeviceOf(item->child(child)))
                number(channel);
        }
    }
    if (!QGlobalConfig::GetInstance()->UpdateDevice(ordered, true))
        qWarning("[JvDeviceTreeView::slotReorderItems] the order of %d devices could not be stored", ordered.size());
}

QString JvDeviceTreeView::ToolTipOf(const TySpDeviceInfo& device, bool enabled) const
{
    QSharedPointer<_DEVSTATUS> status;
    const QString reason = QDeviceEventManager::GetInstance()->GetDeviceStatus(device->GetGuid(), status)
                               ? DeviceFailureReason::Text(status->GetFailureReason())
                               : QString();
    if (!enabled && reason.isEmpty())
        return QString();
    QString name = device->GetDeviceName(true);
    if (name.size() > kNameShown)
        name = name.left(kNameShown) + QLatin1String("...");
    QString texts = QStringLiteral("<font color=#aabece>%1<br>%2<br>%3</font>")
                        .arg(Html(name), Html(device->GetAddress()), Html(device->GetMACAddress()));
    if (!reason.isEmpty())
        texts += QStringLiteral("<br><font color=#f0a040>%1</font>").arg(Html(reason));
    if (!enabled || device->GetDeviceType() != JV_DEVICE_TYPE_ARDOVA_CAMERA)
        return texts;
    const QString file = SnapshotFile::PathOf(device);
    const QString picture = QFile::exists(file) ? Html(file)
                                                : QStringLiteral("qrc:/SelvantaV2/images/thumbnail_connecting_image.png");
    return QStringLiteral("<img src='%1' width=108 height=86><br>").arg(picture) + texts;
}

bool JvDeviceTreeView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return JvSideTreeView::viewportEvent(event);
    QStandardItem* item = ItemAt(static_cast<QHelpEvent*>(event)->pos());
    if (QJvStandardItem::KindOf(item) == TREE_DEVICE) {
        const TySpDeviceInfo device = QJvStandardItem::DeviceOf(item);
        item->setToolTip(device ? ToolTipOf(device, item->isEnabled()) : QString());
    }
    return JvSideTreeView::viewportEvent(event);
}

} // namespace UI
