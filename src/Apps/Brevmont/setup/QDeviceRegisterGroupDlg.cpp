#include "QDeviceRegisterGroupDlg.h"

#include "CDeviceMaintenance.h"
#include "CLoginProbe.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceType.h"
#include "KitSkin.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QDiscoveryDlg.h"
#include "QFwUpgradeDlg.h"
#include "QGlobalConfig.h"
#include "QGroupTreeView.h"
#include "QLoaddingDlg.h"
#include "QManualRegisterDlg.h"
#include "QSetupDeviceTreeView.h"
#include "QTextColorButton.h"
#include "QuickViewDlg.h"
#include "RegistrationResult.h"
#include "SetupSkin.h"
#include "SetupUxCallback.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>
#include <Scoutra/QDeviceInfo.h>
#include <Scoutra/Scoutra.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

namespace {

constexpr quint16 kFont = 19;
constexpr quint32 kEditDescription = 2;
constexpr quint32 kSearchImage = 21;
constexpr int kGroupTreeRow = 33;
constexpr int kGroupTreeWidth = 304;

struct MenuButtonRecord
{
    int type;
    quint32 description;
    quint32 image;
    const char* text;
    QSize size; // empty: the description's
};

const MenuButtonRecord g_menu_buttons[] = {
    {QDeviceRegisterGroupDlg::AddGroupButton, 2, 71, "", QSize()},
    {QDeviceRegisterGroupDlg::ModifyGroupButton, 2, 70, "", QSize()},
    {QDeviceRegisterGroupDlg::DeleteGroupButton, 2, 73, "", QSize()},
    {QDeviceRegisterGroupDlg::SearchButton, 1, 72, QT_TRANSLATE_NOOP("QDeviceRegisterGroupDlg", "Device Search"),
     QSize(118, 34)},
    {QDeviceRegisterGroupDlg::AddDeviceButton, 1, 71, QT_TRANSLATE_NOOP("QDeviceRegisterGroupDlg", "Add Device"),
     QSize(118, 34)},
    {QDeviceRegisterGroupDlg::ModifyDeviceButton, 1, 70,
     QT_TRANSLATE_NOOP("QDeviceRegisterGroupDlg", "Device Modify"), QSize(118, 34)},
    {QDeviceRegisterGroupDlg::DeleteButton, 1, 73, QT_TRANSLATE_NOOP("QDeviceRegisterGroupDlg", "Delete"),
     QSize(118, 34)},
};

QColor TextColour(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    const QColor* colour = skin->get_skin_text_color(id);
    return colour ? *colour : QColor();
}

// "Cam 01", "Cam 02", ... for the channel at position.
QString DefaultChannelName(int position)
{
    return QStringLiteral("Cam %1").arg(position + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

QDeviceRegisterGroupDlg::QDeviceRegisterGroupDlg(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
{
    initialize();
}

QDeviceRegisterGroupDlg::~QDeviceRegisterGroupDlg()
{
    StopPolling();
    // Its threads call back into this page: it goes first.
    delete m_pScoutra;
    if (m_pLoadingDlg) {
        m_pLoadingDlg->disconnect(this);
        delete m_pLoadingDlg;
    }
    delete m_pFwUpgradeDlg;
    delete m_pButtonMapper;
    delete m_pDeviceTree;
    delete m_pGroupTree;
    DeleteAllMenu();
}

int QDeviceRegisterGroupDlg::StatusOfCode(int code)
{
    if (code == REGISTRATION_OK)
        return 0;
    return code == REGISTRATION_LOGIN_REFUSED ? 2 : 1;
}

void QDeviceRegisterGroupDlg::initialize()
{
    RegisterDiscoveryMetaTypes();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_DeleteOnClose);
    if (!InitDlgItems())
        return;
    connect(m_pSearchEdit, &QLineEdit::textChanged, m_pDeviceTree, &QSetupDeviceTreeView::slotKeyboardSearch);
    AddDeviceAllGroup();
    StartPolling();
}

bool QDeviceRegisterGroupDlg::InitDlgItems()
{
    if (!m_pSkin)
        return false;
    m_pButtonMapper = new QSignalMapper(this);
    m_pScoutra = Scoutra::createNew(this, this);
    if (!m_pScoutra) {
        qWarning("[QDeviceRegisterGroupDlg::InitDlgItems] ERROR - no discovery object");
        return false;
    }
    connect(m_pButtonMapper, SIGNAL(mapped(int)), this, SIGNAL(clicked(int)));
    connect(this, &QDeviceRegisterGroupDlg::clicked, this, &QDeviceRegisterGroupDlg::slotClickedMenuButton);
    if (!CreateEditItems() || !CreateButtonItems())
        return false;
    CreateTableItems();
    BuildLayout();
    return true;
}

bool QDeviceRegisterGroupDlg::CreateEditItems()
{
    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(kEditDescription);
    if (!description || !description->bg_colors || !description->line_colors) {
        SetupSkin::ReportMissing("QDeviceRegisterGroupDlg::CreateEditItems", "text button", kEditDescription);
        return false;
    }
    m_pSearchEdit = new QColorLineEdit(this);
    SetupSkin::DressEdit(m_pSkin, m_pSearchEdit, *description);
    m_pSearchEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSearchEdit->setFixedSize(340, 34);
    m_pSearchEdit->setPlaceholderText(tr("Search"));
    if (GUI_SKIN::BUTTONIMG* images = m_pSkin->get_button_image(kSearchImage))
        m_pSearchEdit->setButtonImages(images->img_normal, images->img_hover, images->img_pressed,
                                       images->img_selected, images->img_disabled);
    connect(m_pSearchEdit, &QColorLineEdit::signalSearchStart, this, &QDeviceRegisterGroupDlg::slotSearchEditButton);
    return true;
}

bool QDeviceRegisterGroupDlg::CreateButtonItems()
{
    for (const MenuButtonRecord& record : g_menu_buttons) {
        const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(record.description);
        GUI_SKIN::BUTTONIMG* images = m_pSkin->get_button_image(record.image);
        if (!description || !images) {
            SetupSkin::ReportMissing("QDeviceRegisterGroupDlg::CreateButtonItems", description ? "button image" : "text button",
                                     description ? record.image : record.description);
            return false;
        }
        auto* button = new UI::QTextColorButton(this, 12, QString());
        if (record.type == ModifyGroupButton)
            m_pModifyGroupButton = button;
        else if (record.type == DeleteGroupButton)
            m_pDeleteGroupButton = button;
        KitSkin::DressTextButton(button, description);
        if (const GUI_SKIN::COLORSET* lines = description->line_colors) {
            using S = GUI_SKIN::ButtonState;
            button->setLineColors(lines->color[S::StateNormal], lines->color[S::StateHover],
                                  lines->color[S::StatePressed], lines->color[S::StateSelected],
                                  lines->color[S::StateDisabled]);
        }
        button->setImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                          images->img_disabled);
        if (const QFont* font = m_pSkin->get_font(kFont))
            button->setFont(*font);
        button->setFixedSize(record.size.isEmpty() ? description->size : record.size);
        if (*record.text)
            button->setText(tr(record.text));
        connect(button, SIGNAL(clicked()), m_pButtonMapper, SLOT(map()));
        m_pButtonMapper->setMapping(button, record.type);
        m_listButtons.push_back(new QButtonItem{button, record.type});
    }
    return true;
}

void QDeviceRegisterGroupDlg::CreateTableItems()
{
    SvContainer* container = m_pSetupContainer->mainContainer;
    m_pGroupTree = new QGroupTreeView(this, container, kGroupTreeRow, false, false);
    m_pGroupTree->setFixedWidth(kGroupTreeWidth);
    connect(m_pGroupTree, &QGroupTreeView::signalCurrentChanged, this,
            &QDeviceRegisterGroupDlg::slotCurrentGroupChanged);
    m_pDeviceTree = new QSetupDeviceTreeView(this, 0, container);
    connect(m_pDeviceTree, &QSetupDeviceTreeView::signalPopupMenu, this, &QDeviceRegisterGroupDlg::slotPopupMenu);
}

void QDeviceRegisterGroupDlg::BuildLayout()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);

    auto* buttonRow = new QWidget(this);
    buttonRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* buttons = new QHBoxLayout(buttonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buttons->setSpacing(0);
    for (const QButtonItem* item : m_listButtons) {
        buttons->addWidget(item->button);
        if (item->id != DeleteButton)
            buttons->addSpacing(8);
        if (item->id == SearchButton)
            buttons->addSpacing(8);
        if (item->id == DeleteGroupButton) {
            buttons->addSpacing(174);
            buttons->addWidget(m_pSearchEdit);
            buttons->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
        }
    }
    column->addWidget(buttonRow);
    column->addSpacing(8);

    auto* trees = new QHBoxLayout();
    trees->setContentsMargins(0, 0, 0, 2);
    trees->setSpacing(0);
    trees->addWidget(m_pGroupTree);
    trees->addSpacing(8);
    trees->addWidget(m_pDeviceTree);
    column->addLayout(trees);
}

QWidget* QDeviceRegisterGroupDlg::Button(MenuButton type) const
{
    for (const QButtonItem* item : m_listButtons) {
        if (item->id == type)
            return item->button;
    }
    return nullptr;
}

void QDeviceRegisterGroupDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
}

void QDeviceRegisterGroupDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void QDeviceRegisterGroupDlg::slotClickedMenuButton(int type)
{
    for (const QButtonItem* item : m_listButtons) {
        if (item->id != type || type > DeleteButton)
            continue;
        switch (type) {
        case AddGroupButton:
            AddGroup();
            break;
        case ModifyGroupButton:
            UpdateGroup();
            break;
        case DeleteGroupButton:
            DeleteGroup();
            break;
        case SearchButton:
            SearchDevice();
            break;
        case AddDeviceButton:
        case ModifyDeviceButton:
            ManualRegisterDevice(type);
            break;
        case DeleteButton:
            RemoveDevice();
            break;
        }
        return;
    }
}

void QDeviceRegisterGroupDlg::slotSearchEditButton()
{
    // The tree filters itself as the text changes.
}

void QDeviceRegisterGroupDlg::slotPopupMenu(int entry)
{
    switch (entry) {
    case ModifyEntry:
        ManualRegisterDevice(ModifyDeviceButton);
        break;
    case DeleteEntry:
        RemoveDevice();
        break;
    case CheckEntry:
        CheckDevice();
        break;
    case QuickViewEntry:
        LaunchQuickView();
        break;
    case WebPageEntry:
        RemoteSetting();
        break;
    case CDeviceMaintenance::Reset:
    case CDeviceMaintenance::Restart:
    case CDeviceMaintenance::Default:
        RunMaintenance(entry);
        break;
    case FirmwareEntry:
        FirmwareUpgrade();
        break;
    default:
        break;
    }
}

void QDeviceRegisterGroupDlg::onDeviceInfo(unsigned char, QDeviceInfo*) {}

void QDeviceRegisterGroupDlg::onDiscovery(_DEVICE_INFO_T* device)
{
    if (device)
        emit signalDiscovery(*device);
}

void QDeviceRegisterGroupDlg::EnableWindow(bool enable)
{
    if (SetupUxCallback* window = m_pSetupContainer->windowCallback)
        window->onEnableWindow(enable);
}

QList<QModelIndex> QDeviceRegisterGroupDlg::PickedRows() const
{
    return m_pDeviceTree->selectedRowsToUser(false, true);
}

// Device rows ------------------------------------------------------------------------------

QStringList QDeviceRegisterGroupDlg::GetRegisterIPList(QString)
{
    QStringList addresses;
    for (const TySpDeviceInfo& device : PageDevices())
        addresses << device->GetAddress();
    return addresses;
}

QStringList QDeviceRegisterGroupDlg::SetRegisterMacList(QString guid)
{
    QStringList macs;
    for (const TySpDeviceInfo& device : PageDevices()) {
        if (IsNVRCamera(device->GetDeviceType()) || (!guid.isEmpty() && device->GetGuid() == guid))
            continue;
        macs << device->GetMACAddress();
    }
    return macs;
}

QList<TySpDeviceInfo> QDeviceRegisterGroupDlg::PageDevices()
{
    QList<TySpDeviceInfo> devices;
    if (m_pDeviceTree)
        m_pDeviceTree->DeviceAllModelList(devices);
    return devices;
}

bool QDeviceRegisterGroupDlg::AddDevice(TySpDeviceInfo device, int code, bool currentOnly)
{
    if (!m_pDeviceTree || !m_pGroupTree || !device || IsNVRCamera(device->GetDeviceType()))
        return false;
    const int status = StatusOfCode(code);
    m_pDeviceTree->insertItem(device, status);
    if (!currentOnly)
        m_pDeviceTree->insertDeviceAllItem(device, status);
    return true;
}

bool QDeviceRegisterGroupDlg::AddDeviceStreams(TySpDeviceInfo device, bool currentOnly)
{
    if (!m_pDeviceTree || !device || IsNVRDevice(device->GetDeviceType()))
        return false;
    for (int i = 0; i < device->GetStreamInfoCount(); ++i) {
        _DEVICE_STREAM_INFO stream;
        if (!device->GetStreamInfo(i, stream))
            continue;
        m_pDeviceTree->insertItem(device, stream);
        if (!currentOnly)
            m_pDeviceTree->insertDeviceAllItem(device, stream);
    }
    return true;
}

bool QDeviceRegisterGroupDlg::AddChildDevice(TySpDeviceInfo parent, TySpDeviceInfo child, bool currentOnly)
{
    if (!m_pDeviceTree || !parent || !child || !IsNVRCamera(child->GetDeviceType()))
        return false;
    m_pDeviceTree->insertItem(parent, child);
    if (!currentOnly)
        m_pDeviceTree->insertDeviceAllItem(parent, child);
    return true;
}

bool QDeviceRegisterGroupDlg::IsExistDevice(TySpDeviceInfo device)
{
    return m_pDeviceTree && device && m_pDeviceTree->isExistItem(device);
}

bool QDeviceRegisterGroupDlg::UpdateDevice(TySpDeviceInfo device)
{
    if (!m_pDeviceTree || !device)
        return false;
    m_pDeviceTree->UpdateDeviceAllItem(device);
    return true;
}

bool QDeviceRegisterGroupDlg::UpdateDeviceStatus(TySpDeviceInfo device, int code)
{
    if (!m_pDeviceTree || !device)
        return false;
    m_pDeviceTree->UpdateDeviceAllItem(device, static_cast<unsigned char>(StatusOfCode(code)));
    return true;
}

void QDeviceRegisterGroupDlg::DeviceRegisterNotCameraName(TySpDeviceInfo device, int code)
{
    if (!device)
        return;
    if (IsExistDevice(device)) {
        UpdateDevice(device);
        UpdateDeviceStatus(device, code);
        return;
    }
    AddDevice(device, code, false);
    AddDeviceStreams(device, false);
    for (const TySpDeviceInfo& child : device->GetChildDevices())
        AddChildDevice(device, child, false);
}

// Registration -----------------------------------------------------------------------------

qint64 QDeviceRegisterGroupDlg::NextTempIndex()
{
    return --m_pSetupContainer->m_nTempDeviceIndex;
}

void QDeviceRegisterGroupDlg::slotDeviceRegister(TySpDeviceInfo device, int code)
{
    Register(device, code, true);
}

void QDeviceRegisterGroupDlg::slotDeviceMenualRegister(TySpDeviceInfo device, int code)
{
    Register(device, code, false);
}

void QDeviceRegisterGroupDlg::Register(TySpDeviceInfo device, int code, bool nameByModel)
{
    if (!m_pDeviceTree || !device)
        return;
    if (!m_pGlobalConfig) {
        qWarning("[QDeviceRegisterGroupDlg::Register] ERROR - the page has no configuration");
        return;
    }
    device->SetTempDevice(true);
    device->SetDeviceIndex(NextTempIndex());
    if (nameByModel)
        device->SetDeviceName(device->GetModelName());
    if (!m_pGlobalConfig->CreateDevice(device, false, false)) {
        qWarning("[QDeviceRegisterGroupDlg::Register] ERROR - the setup configuration refused the device");
        return;
    }
    m_listRegistered << device;

    std::vector<QString> titles;
    CYVOManager* registry = m_pGlobalConfig->GetYVOManager();
    if (IsNVRDevice(device->GetDeviceType()) && registry) {
        if (CYVOManage* session = registry->Get(device->GetManagerID()))
            session->GetChildCameraTitle(device, titles);
    }
    const QList<TySpDeviceInfo> children = device->GetChildDevices();
    for (int i = 0; i < children.size(); ++i) {
        TySpDeviceInfo child = children.at(i);
        child->SetTempDevice(true);
        child->SetDeviceIndex(NextTempIndex());
        child->SetParentDeviceIndex(device->GetDeviceIndex());
        child->SetParentGuid(device->GetGuid());
        child->SetDeviceName(i < int(titles.size()) ? titles[size_t(i)] : DefaultChannelName(i));
        if (!m_pGlobalConfig->CreateDevice(child, false, false))
            qWarning("[QDeviceRegisterGroupDlg::Register] ERROR - the setup configuration refused channel %d", i + 1);
    }

    if (IsExistDevice(device)) {
        UpdateDevice(device);
        UpdateDeviceStatus(device, code);
        return;
    }
    AddDevice(device, code, false);
    AddDeviceStreams(device, false);
    for (const TySpDeviceInfo& child : children)
        AddChildDevice(device, child, false);
}

void QDeviceRegisterGroupDlg::slotDeviceModify(TySpDeviceInfo device, int code)
{
    if (!m_pDeviceTree || !device)
        return;
    UpdateDevice(device);
    UpdateDeviceStatus(device, code);
}

void QDeviceRegisterGroupDlg::SearchDevice()
{
    auto* dialog = new QDiscoveryDlg(this, Qt::WindowFlags());
    dialog->setParentDlg(this);
    const QStringList macs = SetRegisterMacList(QString());
    if (!macs.isEmpty())
        dialog->SetRegisterDeviceList(macs);
    dialog->setDiscovery(m_pScoutra);
    connect(dialog, &QDiscoveryDlg::signalDeviceRegister, this, &QDeviceRegisterGroupDlg::slotDeviceRegister);
    connect(this, &QDeviceRegisterGroupDlg::signalDiscovery, dialog, &QDiscoveryDlg::slotDiscovery,
            Qt::QueuedConnection);
    EnableWindow(false);
    dialog->exec();
    EnableWindow(true);
}

void QDeviceRegisterGroupDlg::ManualRegisterDevice(int type)
{
    if (!m_pDeviceTree || PickedRows().size() > 1)
        return;
    const bool adding = type == AddDeviceButton;
    TySpDeviceInfo record;
    if (!adding) {
        record = m_pDeviceTree->getSelectIndexInfoEx();
        if (!record)
            return;
    }
    auto* dialog = new QManualRegisterDlg(this, Qt::WindowFlags(), adding ? QManualRegisterDlg::Add
                                                                           : QManualRegisterDlg::Modify);
    dialog->setParentDlg(this);
    const QStringList macs = SetRegisterMacList(record ? record->GetGuid() : QString());
    if (!macs.isEmpty())
        dialog->SetRegisterDeviceList(macs);
    dialog->SetDiscovery(m_pScoutra);
    dialog->LoadToDlgItems(record);
    connect(dialog, &QManualRegisterDlg::signalDeviceRegister, this,
            &QDeviceRegisterGroupDlg::slotDeviceMenualRegister);
    connect(dialog, &QManualRegisterDlg::signalDeviceModify, this, &QDeviceRegisterGroupDlg::slotDeviceModify);
    EnableWindow(false);
    dialog->setModal(true);
    dialog->show();
    const QPoint centre = mapToGlobal(rect().center());
    dialog->move(centre.x() - dialog->width() / 2, centre.y() - dialog->height() / 2);
    EnableWindow(true);
}

// Removal, check, quick view ---------------------------------------------------------------

void QDeviceRegisterGroupDlg::RemoveDevice()
{
    if (!m_pDeviceTree || !m_pGroupTree)
        return;
    const QList<QModelIndex> rows = PickedRows();
    QList<TySpDeviceInfo> removed;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        const TySpDeviceInfo device = m_pDeviceTree->getSelectIndexInfoEx(*row);
        if (device && !IsNVRCamera(device->GetDeviceType()))
            removed << device;
    }
    if (removed.isEmpty())
        return;
    QColorMessageBox question(QColorMessageBox::Question, QString(), tr("Are you sure to delete the selected devices."),
                              QColorMessageBox::OkCancel, this, m_pSetupContainer->mainContainer);
    if (question.exec() != 1 || question.clickedButtonId != 0)
        return;
    const TySpDeviceGroupInfo group = m_pGroupTree->getSelectIndexInfo();
    if (!group)
        return;
    if (group->flag) {
        m_pDeviceTree->removeDeviceAllItem(removed);
        if (m_pGlobalConfig)
            m_pGlobalConfig->removeDevicetoMap(removed, false);
    } else {
        m_pDeviceTree->removeItem(removed);
    }
}

int QDeviceRegisterGroupDlg::CheckLogin(const TySpDeviceInfo& device) const
{
    return CLoginProbe(CLoginProbe::Options(), m_pScoutra).checkLoginAside(device, m_pLoadingDlg);
}

void QDeviceRegisterGroupDlg::CheckDevice()
{
    if (!m_pDeviceTree)
        return;
    const QList<QModelIndex> rows = PickedRows();
    OpenLoadingBox(tr("Check device(s) %1 / %2").arg(0).arg(rows.size()));
    int checked = 0;
    for (int i = 0; i < rows.size(); ++i) {
        QCoreApplication::processEvents();
        if (m_bExitLoading)
            break;
        const TySpDeviceInfo device = m_pDeviceTree->getSelectIndexInfoEx(rows.at(rows.size() - 1 - i));
        if (!device)
            continue;
        const int code = CheckLogin(device);
        // A probe the operator stopped proves nothing.
        if (m_bExitLoading)
            break;
        UpdateDeviceStatus(device, code);
        ++checked;
        if (m_pLoadingDlg)
            m_pLoadingDlg->setMessage(tr("Check device(s) %1 / %2").arg(checked).arg(rows.size()));
    }
    CloseLoadingBox();
}

void QDeviceRegisterGroupDlg::OpenLoadingBox(const QString& text)
{
    if (m_pLoadingDlg)
        return;
    m_pLoadingDlg = new QLoaddingDlg(text, nullptr, m_pSetupContainer->mainContainer);
    m_pLoadingDlg->setModal(true);
    m_pLoadingDlg->show();
    m_pLoadingDlg->SetHideCloseBtn(false);
    connect(m_pLoadingDlg, &QLoaddingDlg::signalExitLoading, this, &QDeviceRegisterGroupDlg::slotExitLoadDialog);
}

void QDeviceRegisterGroupDlg::CloseLoadingBox()
{
    m_bExitLoading = false;
    if (QLoaddingDlg* box = m_pLoadingDlg) {
        m_pLoadingDlg = nullptr;
        box->disconnect(this);
        box->slotClickedButton();
        delete box;
    }
}

void QDeviceRegisterGroupDlg::CheckDevice(TySpDeviceInfo device)
{
    if (device)
        UpdateDeviceStatus(device, CheckLogin(device));
}

void QDeviceRegisterGroupDlg::slotCheckDevice(TySpDeviceInfo device)
{
    CheckDevice(device);
}

void QDeviceRegisterGroupDlg::slotExitLoadDialog()
{
    m_bExitLoading = true;
}

void QDeviceRegisterGroupDlg::LaunchQuickView()
{
    if (!m_pDeviceTree)
        return;
    const TySpDeviceInfo device = m_pDeviceTree->getSelectIndexInfoEx();
    if (!device || !IsQuickViewSupportDevice(device->GetDeviceType()))
        return;
    QGlobalConfig* config = m_pGlobalConfig ? m_pGlobalConfig : m_pSetupContainer->setupConfig;
    auto* view = new QuickViewDlg(device, m_pSetupContainer->mainContainer, true, QDateTime::currentDateTime(),
                                  config ? config->GetYVOManager() : nullptr, this);
    view->setWindowFlags(view->windowFlags() | Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint
                         | Qt::CustomizeWindowHint);
    view->show();
    connect(this, &QObject::destroyed, view, &QuickViewDlg::closeWindow);
}
