#include "JvDeviceTreeEasyInstall.h"

#include "ActiveLogKinds.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "ConnectChecked.h"
#include "DefaultDeviceLogin.h"
#include "JvDeviceTreeView.h"
#include "MacAddressText.h"
#include "QActiveLogDatabase.h"
#include "QAnimateImage.h"
#include "QColorMessageBox.h"
#include "QEasyInstallEx.h"
#include "QEasyInstallLogin.h"
#include "QGlobalConfig.h"
#include "QJvStandardItem.h"
#include "QJvToolBoxHeader.h"
#include "QJvTreeItemModel.h"
#include "QLoaddingDlg.h"
#include "QPirelButton.h"
#include "RegistrationResult.h"
#include "TreeIcons.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>

#include <functional>
#include <memory>

namespace UI {

namespace {

constexpr unsigned long long kSearchTimeMs = 30000;
constexpr quint32 kIdlePictures = 85;
constexpr quint32 kRunningPictures = 86;
constexpr quint16 kFirstFrame = 10;
constexpr quint16 kLastFrame = 17;
constexpr quint16 kFoundIcon = 12;
constexpr int kVerticalCentre = 128;

GUI_SKIN::CSkinEntry* Skin()
{
    return QGlobalConfig::GetInstance()->GetSkinLibrary();
}

// Found and complete records of one device: the same MAC text in any letter case, or,
// without a MAC text, the same ONVIF identity.
bool SameDevice(const DEVICE_INFO& a, const DEVICE_INFO& b)
{
    if (!a.GetMACAddress().isEmpty() || !b.GetMACAddress().isEmpty())
        return SameMacAddress(a.GetMACAddress(), b.GetMACAddress());
    return !a.GetUniqueKey().isEmpty() && a.GetUniqueKey() == b.GetUniqueKey();
}

bool IsSearchRow(const QStandardItem* item)
{
    return item->text() == QLatin1String(JvDeviceTreeEasyInstall::kSmartDiscovery)
           && !item->data(TREE_KIND_ROLE).isValid();
}

// The record a device or channel row holds, registered or not.
const DEVICE_INFO* RecordOf(const QStandardItem* item)
{
    const int kind = QJvStandardItem::KindOf(item);
    if (kind != TREE_DEVICE && kind != TREE_CHANNEL)
        return nullptr;
    return item->data(TREE_RECORD_ROLE).value<LPDEVICE_INFO>();
}

} // namespace

JvDeviceTreeEasyInstall::JvDeviceTreeEasyInstall(JvDeviceTreeView* tree) : QObject(tree), m_pTree(tree)
{
    qRegisterMetaType<TySpDeviceInfo>("TySpDeviceInfo");
}

bool JvDeviceTreeEasyInstall::MayStart()
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const TySpUserInfo user = hub->GetUser(hub->Get_LoginUser());
    return user && user->permission_level == 0;
}

void JvDeviceTreeEasyInstall::slotHeaderButtonClicked(const QString& text)
{
    if (text != QLatin1String(kSmartDiscovery))
        return;
    if (m_bSearching) {
        stopEasyInstall();
        return;
    }
    if (!MayStart()) {
        qWarning("[JvDeviceTreeEasyInstall::slotHeaderButtonClicked] refused: the operator is not of level 0");
        return;
    }
    startEasyInstall();
}

void JvDeviceTreeEasyInstall::startEasyInstall()
{
    std::unique_ptr<QEasyInstallLogin> dialog(new QEasyInstallLogin(nullptr, QEasyInstallLogin::eSearchLogin));
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    ConnectChecked(dialog.get(), SIGNAL(signalStartEasyInstall(const QString&, const QString&)), this,
                   SLOT(slotStartEasyInstall(const QString&, const QString&)));
    dialog->setId(CDefaultDeviceLogin::GetLoginID());
    dialog->setPassword(CDefaultDeviceLogin::GetPassword());
    dialog->exec();
}

void JvDeviceTreeEasyInstall::MakeEngine()
{
    if (m_pEngine)
        return;
    m_pEngine = new QEasyInstallEx(m_pTree);
    ConnectChecked(m_pEngine, SIGNAL(signalDiscoveryDevice(TySpDeviceInfo)), this,
                   SLOT(slotDiscoveryDevice(TySpDeviceInfo)), Qt::QueuedConnection);
    ConnectChecked(m_pEngine, SIGNAL(signalGetDeviceInfo(TySpDeviceInfo)), this,
                   SLOT(slotGetDeviceInfo(TySpDeviceInfo)), Qt::QueuedConnection);
    ConnectChecked(m_pEngine, SIGNAL(signalFinishDiscovery()), this, SLOT(slotFinishDiscovery()),
                   Qt::QueuedConnection);
    ConnectChecked(m_pEngine, SIGNAL(signalDiscoveryDeviceFailedReason(QString, QString, int)), this,
                   SLOT(slotDiscoveryDeviceFaildReason(const QString, const QString, const int)),
                   Qt::QueuedConnection);
}

void JvDeviceTreeEasyInstall::slotStartEasyInstall(const QString& id, const QString& password)
{
    if (!MayStart() || m_bSearching)
        return;
    toggleEasyInstallBtn(false);
    setEasyInstallGif();
    MakeEngine();
    m_bActive = true;
    m_pEngine->setAccount(id, password);
    m_pEngine->setSearchTime(kSearchTimeMs);
    const bool sent = m_pEngine->start(QGlobalConfig::GetInstance()->GetLogoInfo()->BrandingCode);
    WriteLog(USERLOG_SMART_DISCOVERY_START);
    // Nothing answers a search that went out nowhere: it ends at once and says why.
    if (!sent) {
        stopEasyInstall();
        Report(tr("No network interface could send the search."));
    }
}

void JvDeviceTreeEasyInstall::WriteLog(int kind) const
{
    Database::QActiveLogDatabase::GetInstance()->addUserLog(_UserLogType(kind),
                                                            QGlobalConfig::GetInstance()->Get_LoginUser(), QString(),
                                                            QString());
}

void JvDeviceTreeEasyInstall::toggleEasyInstallBtn(bool idle)
{
    m_bSearching = !idle;
    QJvToolBoxHeader* header = m_pTree->getToolBoxHeader();
    QPirelButton* button = header ? header->getPirelBtnWidget(QLatin1String(kSmartDiscovery)) : nullptr;
    GUI_SKIN::CSkinEntry* skin = Skin();
    const GUI_SKIN::BUTTONIMG* pictures =
        button && skin ? skin->get_button_image(idle ? kIdlePictures : kRunningPictures) : nullptr;
    if (!pictures)
        return;
    button->SetImage(pictures->img_normal, pictures->img_hover, pictures->img_pressed, pictures->img_selected,
                     pictures->img_disabled);
    button->update();
}

void JvDeviceTreeEasyInstall::setEasyInstallGif()
{
    QJvTreeItemModel* model = m_pTree->GetModel();
    if (!model)
        return;
    if (!m_pAnimation) {
        m_pAnimation = new QAnimateImage(m_pTree);
        QList<QPixmap*> frames;
        GUI_SKIN::CSkinEntry* skin = Skin();
        for (quint16 id = kFirstFrame; skin && id <= kLastFrame; ++id) {
            if (const GUI_SKIN::PIXIMG* frame = skin->get_pixmap_image(id))
                frames << frame->pixmap;
        }
        m_pAnimation->setPixmapList(frames);
        m_pAnimation->start();
    }
    auto* row = new QJvStandardItem(QLatin1String(kSmartDiscovery));
    row->setToolTip(QStringLiteral("Loading~"));
    row->setData(QVariant::fromValue<QObject*>(m_pAnimation), TREE_ANIMATION_ROLE);
    row->setDragEnabled(false);
    row->setDropEnabled(false);
    row->setEditable(false);
    row->setSelectable(false);
    model->invisibleRootItem()->appendRow(row);
    m_pTree->scrollToBottom();
}

void JvDeviceTreeEasyInstall::removeEasyInstallGif()
{
    QJvTreeItemModel* model = m_pTree->GetModel();
    if (QStandardItem* row = model ? FindRow(IsSearchRow) : nullptr) {
        QStandardItem* parent = row->parent() ? row->parent() : model->invisibleRootItem();
        parent->removeRow(row->row());
    }
    toggleEasyInstallBtn(true);
    delete m_pAnimation;
    m_pAnimation = nullptr;
}

QStandardItem* JvDeviceTreeEasyInstall::FindRow(const std::function<bool(QStandardItem*)>& match) const
{
    QJvTreeItemModel* model = m_pTree->GetModel();
    if (!model)
        return nullptr;
    std::function<QStandardItem*(QStandardItem*)> search = [&](QStandardItem* parent) -> QStandardItem* {
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem* item = parent->child(row);
            if (match(item))
                return item;
            if (QStandardItem* found = search(item))
                return found;
        }
        return nullptr;
    };
    return search(model->invisibleRootItem());
}

void JvDeviceTreeEasyInstall::addEasyInstallItem(int row, TySpDeviceInfo device, eTreeDataType kind)
{
    QJvTreeItemModel* model = m_pTree->GetModel();
    if (!model || !device)
        return;
    auto* item = new QJvStandardItem(TreeIcons::Icon(kFoundIcon), device->GetDeviceName(true));
    item->setDragEnabled(true);
    item->setDropEnabled(false);
    item->setEditable(false);
    item->setEnabled(false);
    item->setData(kVerticalCentre, Qt::TextAlignmentRole);
    item->SetDevice(kind, device);
    model->invisibleRootItem()->insertRow(qBound(0, row, model->rowCount()), item);
    if (IsNVRDevice(device->GetDeviceType())) {
        qDebug() << "NVR Cam";
        for (const TySpDeviceInfo& channel : device->GetChildDevices())
            m_pTree->addItem(item, channel, TREE_CHANNEL);
    }
}

TySpDeviceInfo JvDeviceTreeEasyInstall::getEasyInstallDevInfo(const QString& key) const
{
    QReadLocker lock(&m_foundLock);
    for (const TySpDeviceInfo& found : m_listFound) {
        const bool byMac = !found->GetMACAddress().isEmpty() && SameMacAddress(found->GetMACAddress(), key);
        const bool byIdentity = found->GetMACAddress().isEmpty() && !key.isEmpty() && found->GetUniqueKey() == key;
        if (byMac || byIdentity)
            return found;
    }
    return {};
}

bool JvDeviceTreeEasyInstall::ShownAlready(const TySpDeviceInfo& found) const
{
    return FindRow([&](QStandardItem* item) {
               const DEVICE_INFO* shown = RecordOf(item);
               return shown && SameDevice(*shown, *found);
           })
           != nullptr;
}

void JvDeviceTreeEasyInstall::slotDiscoveryDevice(TySpDeviceInfo spDeviceInfo)
{
    QJvTreeItemModel* model = m_pTree->GetModel();
    if (!m_bSearching || !model || !spDeviceInfo)
        return;
    if (QGlobalConfig::GetInstance()->GetDeviceByMacAddress(spDeviceInfo->GetMACAddress()) || ShownAlready(spDeviceInfo))
        return;
    spDeviceInfo->SetDeviceName(spDeviceInfo->GetModelName());
    {
        QWriteLocker lock(&m_foundLock);
        m_listFound.append(spDeviceInfo);
    }
    model->IncreaseCount();
    addEasyInstallItem(model->rowCount() - 1, spDeviceInfo, TREE_DEVICE);
    m_pTree->scrollToBottom();
}

void JvDeviceTreeEasyInstall::slotDiscoveryDeviceFaildReason(const QString sMAC, const QString, const int nRet)
{
    if (const TySpDeviceInfo found = getEasyInstallDevInfo(sMAC))
        found->SetLoginResult(nRet);
}

QStandardItem* JvDeviceTreeEasyInstall::RowOfDevice(const TySpDeviceInfo& complete) const
{
    return FindRow([&](QStandardItem* item) {
        const DEVICE_INFO* shown = RecordOf(item);
        if (!shown || !SameDevice(*shown, *complete))
            return false;
        return complete->GetZeroConfAddress().isEmpty() || shown->GetZeroConfAddress() == complete->GetZeroConfAddress();
    });
}

void JvDeviceTreeEasyInstall::slotGetDeviceInfo(TySpDeviceInfo spDeviceInfo)
{
    if (!spDeviceInfo || QGlobalConfig::GetInstance()->GetDeviceByMacAddress(spDeviceInfo->GetMACAddress()))
        return;
    const QString key =
        spDeviceInfo->GetMACAddress().isEmpty() ? spDeviceInfo->GetUniqueKey() : spDeviceInfo->GetMACAddress();
    const TySpDeviceInfo found = getEasyInstallDevInfo(key);
    QStandardItem* row = found ? RowOfDevice(spDeviceInfo) : nullptr;
    if (!row)
        return;
    Register(row, found, spDeviceInfo);
}

void JvDeviceTreeEasyInstall::Register(QStandardItem* row, const TySpDeviceInfo& found, const TySpDeviceInfo& complete)
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    TreeIcons::Set(row, IsNVRDevice(complete->GetDeviceType()) ? TreeIcons::kRecorder : TreeIcons::kDevice);
    const QString identity = found->GetUniqueKey();
    DEVICE_INFO::CopyEssentialData(*complete, *found);
    // The copy carries the streams' text only; the live side opens the parsed streams.
    DEVICE_INFO::StreamDataFromXml(*found, found->GetStreamUrlXml());
    if (found->GetUniqueKey().isEmpty())
        found->SetUniqueKey(identity);
    found->SetDeviceName(found->GetModelName());
    if (found->GetGuid().isEmpty())
        found->SetGuid(QGlobalConfig::CreateGUID());
    TySpDeviceInfo stored = found;
    if (!hub->CreateDevice(stored, true, true)) {
        qWarning("[JvDeviceTreeEasyInstall::Register] %s could not be stored", qUtf8Printable(found->GetAddress()));
        found->SetDeviceType(JV_DEVICE_TYPE_UNKNOWN);
        return;
    }
    CYVOManager* registry = hub->GetYVOManager();
    CYVOManage* session = registry ? registry->Get(found->GetManagerID()) : nullptr;
    std::vector<QString> titles;
    if (IsNVRDevice(found->GetDeviceType()) && session)
        session->GetChildCameraTitle(found, titles);
    const QList<TySpDeviceInfo> channels = found->GetChildDevices();
    for (int i = 0; i < channels.size(); ++i) {
        TySpDeviceInfo channel = channels.at(i);
        channel->SetParentDeviceIndex(found->GetDeviceIndex());
        channel->SetParentGuid(found->GetGuid());
        const bool titled = size_t(i) < titles.size() && !titles[size_t(i)].isEmpty();
        channel->SetDeviceName(titled ? titles[size_t(i)] : QStringLiteral("Cam %1").arg(i + 1, 2, 10, QLatin1Char('0')));
        hub->CreateDevice(channel, true, true);
        m_pTree->addItem(row, channel, TREE_CHANNEL);
    }
    static_cast<QJvStandardItem*>(row)->SetDevice(TREE_DEVICE, found);
    ConnectChecked(found.data(), SIGNAL(signalUpdate()), static_cast<QJvStandardItem*>(row), SLOT(slotUpdate()),
                   Qt::QueuedConnection);
    if (session)
        session->Connect(found->GetAddress(), int(found->GetStreamPort()), int(found->GetWebServerPort()),
                         found->GetLoginID(), found->GetLoginPassword(), LIVE_PROTOCOL_DEFAULT, true);
}

void JvDeviceTreeEasyInstall::slotFinishDiscovery()
{
    if (!m_bActive)
        return;
    QList<TySpDeviceInfo> failed;
    bool nothingFound = false;
    {
        QReadLocker lock(&m_foundLock);
        nothingFound = m_listFound.isEmpty();
        for (const TySpDeviceInfo& found : m_listFound) {
            if (found->GetDeviceType() == JV_DEVICE_TYPE_UNKNOWN)
                failed << found;
        }
    }
    if (failed.isEmpty()) {
        slotEasyInstallExFinished(0);
        if (nothingFound)
            Report(tr("Smart Discovery found no device."));
        return;
    }
    auto* dialog = new QEasyInstallLogin(nullptr, QEasyInstallLogin::eRetryLogin);
    dialog->setAttribute(Qt::WA_DeleteOnClose, true);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    ConnectChecked(dialog, SIGNAL(finished(int)), this, SLOT(slotEasyInstallExFinished(int)), Qt::QueuedConnection);
    ConnectChecked(dialog, SIGNAL(signalTryDeviceLogin(TySpDeviceInfo, const QString&, const QString&)), this,
                   SLOT(slotTryDeviceLogin(TySpDeviceInfo, const QString&, const QString&)), Qt::QueuedConnection);
    dialog->setDeviceList(failed);
    dialog->setId(CDefaultDeviceLogin::GetLoginID());
    dialog->setPassword(CDefaultDeviceLogin::GetPassword());
    dialog->setWindowModality(Qt::ApplicationModal);
    m_pRetryDialog = dialog;
    dialog->show();
}

// Without a word an empty tree would not tell how the search went.
void JvDeviceTreeEasyInstall::Report(const QString& text)
{
    auto* box = new QColorMessageBox(QColorMessageBox::Warning, QString(), text, QColorMessageBox::DoneOnly, m_pTree,
                                     m_pTree->GetContainer());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void JvDeviceTreeEasyInstall::slotTryDeviceLogin(TySpDeviceInfo device, const QString& id, const QString& password)
{
    QPointer<QEasyInstallLogin> dialog = qobject_cast<QEasyInstallLogin*>(sender());
    if (!device || !m_pEngine)
        return;
    QLoaddingDlg wait(tr("Please wait."), dialog, Skin());
    wait.setWindowModality(Qt::ApplicationModal);
    wait.show();
    wait.raise();

    _CONNECTION_INFO_T connection;
    connection.strAddress = device->GetAddress();
    connection.nPort = quint16(device->GetSetupPort());
    connection.strLoginID = id;
    connection.strPassword = password;
    connection.strMACAddress = device->GetMACAddress();
    connection.bSSL = device->GetEnableSSL();
    connection.strZeroConfAddress = device->GetZeroConfAddress();
    const unsigned char kind = device->GetUniqueKey().isEmpty() ? 0 : 1;
    QDeviceInfo* description = nullptr;
    _RT_DEVICEINFO result;
    bool zeroConfUsed = !connection.strZeroConfAddress.isEmpty();
    bool ok = false;
    if (zeroConfUsed) {
        _CONNECTION_INFO_T first = connection;
        first.strAddress = connection.strZeroConfAddress;
        ok = m_pEngine->TryDeviceLogin(&first, kind, description, result, device->GetModelType());
    }
    if (!ok) {
        zeroConfUsed = false;
        ok = m_pEngine->TryDeviceLogin(&connection, kind, description, result, device->GetModelType());
    }
    device->SetLoginResult(result.nResult);
    if (ok) {
        QSharedPointer<QDeviceInfo> shared(description);
        if (zeroConfUsed) {
            shared->m_strAddress = connection.strZeroConfAddress;
            shared->m_strZeroConfAddress = connection.strZeroConfAddress;
            device->SetAddress(connection.strZeroConfAddress);
            device->SetZeroConfAddress(connection.strZeroConfAddress);
        }
        if (!device->GetUniqueKey().isEmpty())
            shared->setProperty(QEasyInstall::kIdentityProperty, device->GetUniqueKey());
        m_pEngine->insertDeviceInfoItem(shared);
    } else if (result.nResult == REGISTRATION_LOGIN_REFUSED) {
        device->SetDeviceStatus(TREE_CAMERA_LOGIN_REFUSED);
    } else if (result.nResult == REGISTRATION_NO_ANSWER) {
        device->SetDeviceStatus(TREE_CAMERA_CONNECT_FAILED);
    }
    wait.close();
    if (!dialog)
        return;
    dialog->setAllBtnStatus(true);
    if (ok) {
        dialog->setErrorMessage(QString());
        dialog->removeDeviceInfo(device);
    } else {
        dialog->setErrorCode(result.nResult);
    }
    if (dialog)
        dialog->adjustPrevNextBtnStatus();
}

void JvDeviceTreeEasyInstall::RemoveUnregisteredRows(QStandardItem* parent)
{
    for (int row = parent->rowCount() - 1; row >= 0; --row) {
        QStandardItem* item = parent->child(row);
        const DEVICE_INFO* device = RecordOf(item);
        if (QJvStandardItem::KindOf(item) == TREE_DEVICE && device
            && device->GetDeviceType() == JV_DEVICE_TYPE_UNKNOWN) {
            parent->removeRow(row);
            continue;
        }
        RemoveUnregisteredRows(item);
    }
}

void JvDeviceTreeEasyInstall::slotEasyInstallExFinished(int)
{
    if (!m_bActive)
        return;
    m_bActive = false;
    removeEasyInstallGif();
    if (QJvTreeItemModel* model = m_pTree->GetModel()) {
        RemoveUnregisteredRows(model->invisibleRootItem());
        model->SetCount(model->rowCount());
    }
    {
        QWriteLocker lock(&m_foundLock);
        m_listFound.clear();
    }
    WriteLog(USERLOG_SMART_DISCOVERY_STOP);
    if (m_pEngine)
        m_pEngine->stop();
}

void JvDeviceTreeEasyInstall::stopEasyInstall()
{
    if (!m_bActive)
        return;
    toggleEasyInstallBtn(true);
    if (m_pEngine)
        m_pEngine->stop();
    slotEasyInstallExFinished(0);
}

} // namespace UI
