#include "QDiscoveryDlg.h"

#include "CDeviceMaintenance.h"
#include "CLoginProbe.h"
#include "COffThreadCall.h"
#include "KitSkin.h"
#include "MacAddressText.h"
#include "QAddDeviceDlg.h"
#include "QAssignIpDlg.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorIpEdit.h"
#include "QColorMessageBox.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QDeviceTblView.h"
#include "QDiscoveryForwarder.h"
#include "QGlobalConfig.h"
#include "QLoaddingDlg.h"
#include "QLoginQuestionDlg.h"
#include "QTextColorButton.h"
#include "RegistrationResult.h"
#include "RegistrationSkin.h"
#include "SetupSkin.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>
#include <Scoutra/Scoutra.h>

#include <QEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr quint16 kBackgroundColour = 16;
constexpr quint16 kButtonFont = 19;
constexpr quint16 kTildeFont = 4;
constexpr quint16 kCountFont = 21;
constexpr quint16 kCountColour = 18;
constexpr quint32 kEditButton = 2;
constexpr quint32 kRangeCheckButton = 3;
constexpr quint32 kSearchKindButton = 4;
constexpr quint16 kWidthSize = 33;
constexpr quint16 kHeightSize = 34;
constexpr int kTableHeight = 485;
constexpr int kSeparatorFromBottom = 50;
constexpr unsigned long long kSearchTime = 3000;
constexpr unsigned long long kDescriptionWaitMs = 3000;
constexpr quint32 kLastAssignable = 254;

struct ButtonRecord {
    int id;
    qint32 textButton;
    qint32 buttonImage;
    char text[32];
    char name[32];
};

const ButtonRecord g_discovery_buttons[4] = {
    {0, 2, 100, "", ""},
    {1, 2, 101, "", ""},
    {2, 0, -1, QT_TRANSLATE_NOOP("QDiscoveryDlg", "Add Device"), ""},
    {3, 0, -1, QT_TRANSLATE_NOOP("QDiscoveryDlg", "Close"), ""},
};

enum MenuCommand {
    RegisterCommand = 0,
    AssignIpCommand = 2,
    ResetCommand = CDeviceMaintenance::Reset,
    RestartCommand = CDeviceMaintenance::Restart,
    DefaultCommand = CDeviceMaintenance::Default
};

// The four numbers of a dotted address; missing or non-numeric parts count 0.
std::array<quint64, 4> Octets(const QString& address)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    std::array<quint64, 4> octets{};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        octets[i] = parts[i].trimmed().toULongLong();
    return octets;
}

quint64 Number(const std::array<quint64, 4>& octets)
{
    return (octets[0] << 24) + (octets[1] << 16) + (octets[2] << 8) + octets[3];
}

QString Dotted(const std::array<quint64, 4>& octets)
{
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

// An IPv4 address as an address edit shows it, its padding dropped; none unless all four
// numbers are there and each is at most 255.
std::optional<quint32> Ipv4(QString text)
{
    text.remove(QLatin1Char(' '));
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 address = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint number = part.toUInt(&ok, 10);
        if (!ok || number > 255)
            return std::nullopt;
        address = (address << 8) | number;
    }
    return address;
}

// Ones from the left, then zeros only.
bool ContiguousMask(quint32 mask)
{
    const quint32 hostBits = ~mask;
    return (hostBits & (hostBits + 1)) == 0;
}

QString Dotted(quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xff)
        .arg((address >> 8) & 0xff)
        .arg(address & 0xff);
}


// The search dialog's records also carry the description's video-analytics kind.
CDeviceTyping::Options SearchTyping()
{
    CDeviceTyping::Options options;
    options.copyVideoAnalytics = true;
    return options;
}

} // namespace

QDiscoveryDlg::QDiscoveryDlg(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_pSetupContainer(SvSetupContainer::Get())
    , m_typing(SearchTyping())
{
    m_pSkin = m_pSetupContainer->skinEntry;
    if (!m_pSkin)
        return;
    initialize();
    if (m_pRangeStart)
        m_pRangeStart->setEnabled(false);
    if (m_pRangeEnd)
        m_pRangeEnd->setEnabled(false);
}

QDiscoveryDlg::~QDiscoveryDlg()
{
    if (m_pDiscovery && m_pDiscovery->IsStartSearch())
        m_pDiscovery->StopSearch(m_ucSearchType);
}

void QDiscoveryDlg::initialize()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    InitDlgItems();
    BuildLayout();
    RegisterDiscoveryMetaTypes();
    setFixedSize(m_pSkin->get_coordinate_size(kWidthSize), m_pSkin->get_coordinate_size(kHeightSize));
}

bool QDiscoveryDlg::InitDlgItems()
{
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_backgroundColour = *colour;
    m_pButtonMapper = new QSignalMapper(this);
    connect(m_pButtonMapper, SIGNAL(mapped(int)), this, SIGNAL(clicked(int)));
    connect(this, &QDiscoveryDlg::clicked, this, &QDiscoveryDlg::slotClickedMenuButton);
    if (!RegistrationSkin::FramePens(m_pSkin, "QDiscoveryDlg::InitDlgItems", &m_borderPen, &m_separatorPen))
        return false;
    MakeTitleBar();
    if (!MakeButtons() || !MakeEdits())
        return false;
    MakeTable();
    return MakeSearchKindBox() && MakeRangeCheckBox();
}

bool QDiscoveryDlg::MakeTitleBar()
{
    m_pTitleBar = RegistrationSkin::MakeTitleBar(this, m_pSetupContainer, tr("Device Search"));
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &QDiscoveryDlg::moveWindow);
    return true;
}

bool QDiscoveryDlg::MakeButtons()
{
    for (const ButtonRecord& record : g_discovery_buttons) {
        const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(record.textButton);
        if (!style) {
            SetupSkin::ReportMissing("QDiscoveryDlg::MakeButtons", "text button", record.textButton);
            return false;
        }
        auto* button = new UI::QTextColorButton(this, record.buttonImage < 0 ? 4 : 12, QString());
        KitSkin::DressTextButton(button, style);
        if (record.buttonImage >= 0) {
            if (GUI_SKIN::BUTTONIMG* images = m_pSkin->get_button_image(record.buttonImage))
                button->setImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                                  images->img_disabled);
        }
        if (const QFont* font = m_pSkin->get_font(kButtonFont))
            button->setFont(*font);
        button->SetSize(style->size);
        if (*record.text)
            button->setText(tr(record.text));
        connect(button, SIGNAL(clicked()), m_pButtonMapper, SLOT(map()));
        m_pButtonMapper->setMapping(button, record.id);
        m_buttons[record.id] = button;
    }
    m_buttons[ReloadButton]->setEnabled(false);
    m_buttons[ReloadButton]->hide();
    return true;
}

bool QDiscoveryDlg::MakeEdits()
{
    const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(kEditButton);
    if (!RegistrationSkin::CanDressEdit(style)) {
        SetupSkin::ReportMissing("QDiscoveryDlg::MakeEdits", "coloured text button", kEditButton);
        return false;
    }
    using S = GUI_SKIN::ButtonState;
    auto makeEdit = [&]() {
        auto* edit = new QColorIpEdit(this);
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        KitSkin::DressEdit(edit, *style, m_pSkin, RegistrationSkin::kEditFont, QSize(130, 34));
        return edit;
    };
    m_pRangeStart = makeEdit();
    m_pRangeEnd = makeEdit();
    connect(m_pRangeStart, &QLineEdit::textChanged, this, &QDiscoveryDlg::slotIpFilterFromTextChanged);
    connect(m_pRangeEnd, &QLineEdit::textChanged, this, &QDiscoveryDlg::slotIpFilterToTextChanged);
    m_pTildeLabel = new QLabel(QStringLiteral("~"), this);
    m_pTildeLabel->setFixedWidth(20);
    m_pTildeLabel->setAlignment(Qt::AlignCenter);
    if (const QFont* font = m_pSkin->get_font(kTildeFont))
        m_pTildeLabel->setFont(*font);
    QPalette palette = m_pTildeLabel->palette();
    if (style->text_colors)
        palette.setColor(QPalette::WindowText, style->text_colors->color[GUI_SKIN::StateNormal]);
    m_pTildeLabel->setPalette(palette);
    return true;
}

void QDiscoveryDlg::MakeTable()
{
    m_pTable = new QDeviceTblView(this, 1, m_pSetupContainer->mainContainer);
    m_pTable->setFixedHeight(kTableHeight);
    m_pTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_pTable, &QDeviceTblView::signalPopupMenu, this, &QDiscoveryDlg::slotPopupMenu);
    m_pCountLabel = new QLabel(this);
    QPalette palette = m_pCountLabel->palette();
    palette.setColor(QPalette::WindowText, KitSkin::TextColour(m_pSkin, kCountColour));
    m_pCountLabel->setPalette(palette);
    if (const QFont* font = m_pSkin->get_font(kCountFont))
        m_pCountLabel->setFont(*font);
    m_pCountLabel->setText(QStringLiteral("0 ") + tr("items found."));
}

bool QDiscoveryDlg::MakeSearchKindBox()
{
    const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(kSearchKindButton);
    if (!style) {
        SetupSkin::ReportMissing("QDiscoveryDlg::MakeSearchKindBox", "text button", kSearchKindButton);
        return false;
    }
    m_pSearchKind = new UI::QColorComboBox(this, m_pSetupContainer->mainContainer);
    m_pSearchKind->ApplyDescription(*style);
    if (const QFont* font = m_pSkin->get_font(kButtonFont))
        m_pSearchKind->setFont(*font);
    m_pSearchKind->SetSize(style->size);
    m_pSearchKind->addItem(tr("IP Device"), 0);
    m_pSearchKind->addItem(tr("Onvif Device"), 1);
    connect(m_pSearchKind, QOverload<int>::of(&QComboBox::activated), this, &QDiscoveryDlg::slotDiscoverySelectChange);
    return true;
}

bool QDiscoveryDlg::MakeRangeCheckBox()
{
    const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(kRangeCheckButton);
    if (!style) {
        SetupSkin::ReportMissing("QDiscoveryDlg::MakeRangeCheckBox", "text button", kRangeCheckButton);
        return false;
    }
    m_pRangeCheck = new UI::QColorCheckBox(this, m_pSetupContainer->mainContainer);
    using S = GUI_SKIN::ButtonState;
    if (style->bg_colors && style->text_colors) {
        const QColor* bg = style->bg_colors->color;
        const QColor* fg = style->text_colors->color;
        m_pRangeCheck->setBackgroundColors(bg[S::StateNormal], bg[S::StateHover], bg[S::StatePressed],
                                           bg[S::StateSelected], bg[S::StateDisabled]);
        m_pRangeCheck->setTextColors(fg[S::StateNormal], fg[S::StateHover], fg[S::StatePressed],
                                     fg[S::StateSelected], fg[S::StateDisabled]);
    }
    if (const QFont* font = m_pSkin->get_font(kTildeFont))
        m_pRangeCheck->setFont(*font);
    m_pRangeCheck->SetSize(style->size);
    connect(m_pRangeCheck, &QCheckBox::stateChanged, this, &QDiscoveryDlg::slotCheckChanged);
    return true;
}

void QDiscoveryDlg::BuildLayout()
{
    QVBoxLayout* column = RegistrationSkin::MakeColumn(this, m_borderPen.width());
    if (m_pTitleBar)
        column->addWidget(m_pTitleBar);
    column->addSpacing(8);
    QHBoxLayout* search = RegistrationSkin::AddRow(column);
    if (m_pSearchKind)
        search->addWidget(m_pSearchKind);
    search->addSpacing(16);
    search->addStretch();
    if (m_pRangeCheck)
        search->addWidget(m_pRangeCheck);
    search->addSpacing(8);
    for (QWidget* widget : {static_cast<QWidget*>(m_pRangeStart), static_cast<QWidget*>(m_pTildeLabel),
                            static_cast<QWidget*>(m_pRangeEnd)}) {
        if (widget)
            search->addWidget(widget);
    }
    search->addSpacing(8);
    if (m_buttons[RangeSearchButton])
        search->addWidget(m_buttons[RangeSearchButton]);
    column->addSpacing(8);
    if (m_pTable)
        RegistrationSkin::AddRow(column)->addWidget(m_pTable);
    column->addSpacing(8);
    QHBoxLayout* bottom = RegistrationSkin::AddRow(column);
    if (m_pCountLabel)
        bottom->addWidget(m_pCountLabel);
    bottom->addStretch();
    if (m_buttons[AddDeviceButton])
        bottom->addWidget(m_buttons[AddDeviceButton]);
    bottom->addSpacing(8);
    if (m_buttons[CloseButton])
        bottom->addWidget(m_buttons[CloseButton]);
}

void QDiscoveryDlg::StartDiscovery()
{
    CFoundDevice::Login login;
    if (m_pDiscovery && AskSearchLogin(&login))
        StartSearch(login);
}

bool QDiscoveryDlg::AskSearchLogin(CFoundDevice::Login* login) const
{
    const bool onvif = m_pSearchKind && m_pSearchKind->currentData().toUInt() == 1;
    if (!onvif) {
        *login = CFoundDevice::DefaultLogin();
        return true;
    }
    QLoginQuestionDlg question(nullptr, {});
    if (question.exec() != QDialog::Accepted)
        return false;
    *login = {question.m_strLoginID, question.m_strPassword};
    return true;
}

void QDiscoveryDlg::StartSearch(const CFoundDevice::Login& login)
{
    if (!m_pDiscovery)
        return;
    const QGlobalConfig* config = m_pSetupContainer->setupConfig;
    const unsigned int clientCode = config ? config->GetLogoInfo()->BrandingCode : 0;
    if (m_pDiscovery->IsStartSearch())
        m_pDiscovery->StopSearch(m_ucSearchType);
    const unsigned char type = m_pSearchKind ? m_pSearchKind->currentData().toUInt() : 0;
    const bool sent = m_pDiscovery->StartSearch(type, kSearchTime, 0, true, login.id, login.password, clientCode);
    m_ucSearchType = type;
    // Without a probe the empty list would read as an empty network.
    if (!sent && m_pCountLabel)
        m_pCountLabel->setText(tr("No network interface could send the search."));
}

void QDiscoveryDlg::StopDiscovery()
{
    if (m_pDiscovery && m_pDiscovery->IsStartSearch())
        m_pDiscovery->StopSearch(m_ucSearchType);
}

void QDiscoveryDlg::ReloadDiscovery()
{
    CFoundDevice::Login login;
    if (!AskSearchLogin(&login))
        return;
    StopDiscovery();
    RemoveAllDiscovery();
    StartSearch(login);
}

void QDiscoveryDlg::RemoveAllDiscovery()
{
    if (m_pTable)
        m_pTable->removeAllDiscovery();
}

bool QDiscoveryDlg::IsStartDiscovery() const
{
    return m_pDiscovery && m_pDiscovery->IsStartSearch();
}

void QDiscoveryDlg::UpdateDiscovery(_DEVICE_INFO_T record)
{
    if (m_pTable)
        m_pTable->updateDiscovery(record);
}

quint64 QDiscoveryDlg::AddressNumber(const QString& address)
{
    return Number(Octets(address));
}

void QDiscoveryDlg::StartIpFilterSearch()
{
    if (!m_pRangeStart || !m_pRangeEnd)
        return;
    const QString from = m_pRangeStart->text();
    const QString to = m_pRangeEnd->text();
    if (from.isEmpty() || to.isEmpty()) {
        m_pRangeStart->setText(QString());
        m_pRangeEnd->setText(QString());
        return;
    }
    SetIpFilter(from, to);
    ReloadDiscovery();
}

void QDiscoveryDlg::SetIpFilter(QString from, QString to)
{
    SetStartIpFilter(from);
    SetEndIpFilter(to);
}

void QDiscoveryDlg::SetStartIpFilter(QString from)
{
    const std::array<quint64, 4> start = Octets(from);
    std::array<quint64, 4> end = Octets(m_pRangeEnd ? m_pRangeEnd->text() : QString());
    m_nRangeStart = Number(start);
    m_nRangeEnd = Number(end);
    if (m_nRangeStart <= m_nRangeEnd)
        return;
    for (int i = 0; i < 3; ++i)
        end[i] = std::max(end[i], start[i]);
    if (end[3] < start[3])
        end[3] = 255;
    m_nRangeEnd = Number(end);
    if (m_pRangeEnd) {
        const QSignalBlocker blocker(m_pRangeEnd);
        m_pRangeEnd->setText(Dotted(end));
    }
}

void QDiscoveryDlg::SetEndIpFilter(QString to)
{
    m_nRangeStart = AddressNumber(m_pRangeStart ? m_pRangeStart->text() : QString());
    m_nRangeEnd = AddressNumber(to);
}

bool QDiscoveryDlg::IsIpFilterValidate(QString address) const
{
    if (!m_pRangeCheck || !m_pRangeCheck->isChecked() || m_pRangeCheck->isHidden())
        return true;
    if (m_nRangeStart == 0 || m_nRangeEnd == 0 || m_nRangeEnd < m_nRangeStart)
        return true;
    // An ONVIF service address carries its port.
    const QString host = address.section(QLatin1Char(':'), 0, 0);
    if (host.isEmpty() || host.split(QLatin1Char('.')).size() < 4)
        return false;
    const quint64 number = AddressNumber(host);
    return m_nRangeStart <= number && number <= m_nRangeEnd;
}

void QDiscoveryDlg::slotDiscovery(DEVICE_INFO_T record)
{
    if (record.bOnvif != m_ucSearchType || !record.bFound)
        return;
    if (record.ucStatus == 1)
        BindDiscoveryData(record, true);
    else if (record.ucStatus == 2)
        BindDiscoveryData(record, false);
}

void QDiscoveryDlg::SetRegisterDeviceList(QStringList macList)
{
    m_registeredMacs.clear();
    for (const QString& mac : qAsConst(macList)) {
        if (const QString key = MacAddressKey(mac); !key.isEmpty())
            m_registeredMacs.insert(key);
    }
}

bool QDiscoveryDlg::IsRegistered(const _DEVICE_INFO_T& record)
{
    const QString mac = QString::fromLatin1(record.szMacAddress);
    if (!mac.isEmpty()) {
        const QString key = MacAddressKey(mac);
        return !key.isEmpty() && m_registeredMacs.contains(key);
    }
    // Without a MAC the page's addresses tell, the zero-configuration one too.
    if (!m_pParentDlg)
        return false;
    if (!m_bAddressesKnown) {
        const QStringList addresses = m_pParentDlg->GetRegisterIPList(QString());
        m_registeredAddresses = QSet<QString>(addresses.cbegin(), addresses.cend());
        m_bAddressesKnown = true;
    }
    const auto listed = [this](const char* field) {
        const QString address = QString::fromLatin1(field);
        return !address.isEmpty() && m_registeredAddresses.contains(address);
    };
    return listed(record.szIPAddress) || listed(record.szZeroConfAddress);
}

void QDiscoveryDlg::BindDiscoveryData(_DEVICE_INFO_T record, bool isNew)
{
    if (!m_pTable)
        return;
    if (!IsIpFilterValidate(QString::fromLatin1(record.szIPAddress))
        && !IsIpFilterValidate(QString::fromLatin1(record.szZeroConfAddress)))
        return;
    if (!isNew) {
        m_pTable->updateDiscovery(record);
        return;
    }
    if (IsRegistered(record))
        record.bRegistered = 1;
    m_pTable->insertDiscovery(-1, record);
    ShowCount();
}

void QDiscoveryDlg::ShowCount()
{
    if (m_pCountLabel)
        m_pCountLabel->setText(QStringLiteral("%1 ").arg(m_pTable->getRowCount()) + tr("items found."));
}

void QDiscoveryDlg::slotSearchSelectChange(int mode)
{
    if (mode != 0)
        return;
    for (QWidget* widget : {static_cast<QWidget*>(m_pRangeCheck), static_cast<QWidget*>(m_pRangeStart),
                            static_cast<QWidget*>(m_pRangeEnd), static_cast<QWidget*>(m_pTildeLabel)}) {
        if (widget)
            widget->show();
    }
}

void QDiscoveryDlg::slotCheckChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    if (m_pRangeStart)
        m_pRangeStart->setEnabled(enabled);
    if (m_pRangeEnd)
        m_pRangeEnd->setEnabled(enabled);
}

void QDiscoveryDlg::slotIpFilterFromTextChanged(const QString& text)
{
    SetStartIpFilter(text);
}

void QDiscoveryDlg::slotIpFilterToTextChanged(const QString& text)
{
    SetEndIpFilter(text);
}

void QDiscoveryDlg::slotClickedMenuButton(int id)
{
    if (m_bBusy)
        return;
    switch (id) {
    case RangeSearchButton:
        StartIpFilterSearch();
        break;
    case ReloadButton:
        ReloadDiscovery();
        break;
    case AddDeviceButton:
        RegisterDevice();
        break;
    case CloseButton:
        close();
        break;
    default:
        break;
    }
}

void QDiscoveryDlg::slotPopupMenu(int command)
{
    if (m_bBusy)
        return;
    switch (command) {
    case RegisterCommand:
        RegisterDevice();
        break;
    case AssignIpCommand:
        AssignIpDevice();
        break;
    case ResetCommand:
        ResetDevice();
        break;
    case RestartCommand:
        ReStartDevice();
        break;
    case DefaultCommand:
        FactoryDefaultDevice();
        break;
    default:
        break;
    }
}

void QDiscoveryDlg::ResetDevice()
{
    RunMaintenance(ResetCommand);
}

void QDiscoveryDlg::ReStartDevice()
{
    RunMaintenance(RestartCommand);
}

void QDiscoveryDlg::FactoryDefaultDevice()
{
    RunMaintenance(DefaultCommand);
}

void QDiscoveryDlg::RunMaintenance(int command)
{
    const CDeviceMaintenance::Record* family = CDeviceMaintenance::Find(command);
    if (!m_pDiscovery || !m_pTable || !family)
        return;
    const QList<QModelIndex> rows = m_pTable->selectedRowsToUser();
    if (rows.isEmpty()
        || !CDeviceMaintenance::Confirm(*family, rows.size(), windowTitle(), nullptr, m_pSetupContainer->mainContainer))
        return;
    m_bBusy = true;
    m_bCancelled = false;
    for (const QModelIndex& row : rows) {
        QCoreApplication::processEvents();
        if (m_bCancelled)
            break;
        const _DEVICE_INFO_T record = m_pTable->getSelectIndexInfo(row);
        if (!m_pWaitDlg)
            execLoadDialog(CDeviceMaintenance::WaitText(*family, 0, rows.size()));
        const _CONNECTION_INFO_T connection = CFoundDevice::Connection(record, CFoundDevice::SearchLogin(record), false);
        RunRequest(record, [this, family, &connection, &record] {
            (m_pDiscovery->*family->request)(connection, record.bOnvif);
        });
    }
    CloseWaitDialog();
    m_bCancelled = false;
    m_bBusy = false;
}

void QDiscoveryDlg::RegisterDevice()
{
    if (!m_pDiscovery || !m_pTable)
        return;
    const QList<QModelIndex> rows = m_pTable->selectedRowsToUser();
    m_bBusy = true;
    m_bRegistering = true;
    m_bCancelled = false;
    QList<_DEVICE_INFO_T> failed;
    QMap<QString, QString> guids;
    for (const QModelIndex& row : rows) {
        QCoreApplication::processEvents();
        if (!m_bRegistering)
            break;
        const _DEVICE_INFO_T record = m_pTable->getSelectIndexInfo(row);
        if (record.bRegistered)
            continue;
        if (!m_pWaitDlg)
            execLoadDialog(tr("Please wait."));
        RegisterOne(record, &failed, &guids);
    }
    CloseWaitDialog();
    const bool completed = m_bRegistering;
    m_bRegistering = false;
    m_bCancelled = false;
    if (completed)
        AddDeviceQuery(failed, guids);
    m_bBusy = false;
}

void QDiscoveryDlg::RegisterOne(_DEVICE_INFO_T record, QList<_DEVICE_INFO_T>* failed, QMap<QString, QString>* guids)
{
    // A close of the wait box while the device is asked ends the request and drops the device;
    // a close that came as the box opened ends the run after this device.
    const bool asked = m_bRegistering;
    const CFoundDevice::Fetched fetched =
        CFoundDevice::Fetch(m_pDiscovery, CFoundDevice::Connection(record, CFoundDevice::SearchLogin(record), true),
                            record.bOnvif, kDescriptionWaitMs, m_pWaitDlg.data());
    if (asked && !m_bRegistering)
        return;
    const TySpDeviceInfo device =
        fetched.result == REGISTRATION_OK ? CFoundDevice::Convert(m_typing, fetched, record) : TySpDeviceInfo();
    if (!device) {
        failed->append(record);
        return;
    }
    CLoginProbe::Options options;
    options.timeoutMs = CLoginProbe::kListTimeoutMs;
    const int code = CLoginProbe(options, m_pDiscovery).checkLoginAside(device, m_pWaitDlg.data());
    if (asked && !m_bRegistering)
        return;
    if (code != REGISTRATION_OK) {
        guids->insert(QDiscoveryForwarder::DeviceKey(record), device->GetGuid());
        failed->append(record);
        return;
    }
    record.bRegistered = 1;
    MarkRegistered(device->GetMACAddress(), record);
    QCoreApplication::processEvents();
    emit signalDeviceRegister(device, REGISTRATION_OK);
}

void QDiscoveryDlg::MarkRegistered(const QString& mac, const _DEVICE_INFO_T& record)
{
    if (const QString key = MacAddressKey(mac); !key.isEmpty())
        m_registeredMacs.insert(key);
    // The page lists the device now.
    m_bAddressesKnown = false;
    if (m_pTable)
        m_pTable->updateDiscovery(record);
}

void QDiscoveryDlg::AddDeviceQuery(QList<_DEVICE_INFO_T> records, QMap<QString, QString> registeredGuids)
{
    if (records.isEmpty())
        return;
    QAddDeviceDlg dialog(nullptr, {});
    dialog.setMultiDevice(records.size() > 1);
    dialog.setDiscovery(m_pDiscovery);
    dialog.setRegisterdGuidMap(registeredGuids);
    dialog.setDeviceList(records);
    connect(&dialog, &QAddDeviceDlg::signalDeviceRegister, this, &QDiscoveryDlg::slotDeviceRegister);
    dialog.exec();
}

void QDiscoveryDlg::slotDeviceRegister(TySpDeviceInfo device, DEVICE_INFO_T record, int result)
{
    if (!device || result != REGISTRATION_OK)
        return;
    MarkRegistered(device->GetMACAddress(), record);
    emit signalDeviceRegister(device, result);
}

void QDiscoveryDlg::AssignIpDevice()
{
    if (!m_pDiscovery || !m_pTable)
        return;
    const QList<QModelIndex> rows = m_pTable->selectedRowsToUser();
    if (rows.isEmpty())
        return;
    _DEVICE_INFO_T first = m_pTable->getSelectIndexInfo(rows.first());
    QAssignIpDlg dialog(nullptr, {}, &first, 0);
    dialog.setMultiSelect(rows.size() > 1);
    dialog.exec();
    if (!dialog.bUseDhcp && (dialog.strIPAddress.isEmpty() || dialog.strGateway.isEmpty()))
        return;
    if (dialog.bUseDhcp) {
        Warn(tr("DHCP cannot be requested from the device search; nothing was sent."));
        return;
    }
    const std::optional<quint32> address = Ipv4(dialog.strIPAddress);
    const std::optional<quint32> mask = Ipv4(dialog.strSubnetMask);
    const std::optional<quint32> gateway = Ipv4(dialog.strGateway);
    if (!address || !gateway) {
        Warn(tr("Please enter a complete IP address and gateway."));
        return;
    }
    if (!mask || !ContiguousMask(*mask)) {
        Warn(tr("The subnet mask is not valid."));
        return;
    }
    if ((*address & 0xff) + quint32(rows.size() - 1) > kLastAssignable) {
        Warn(tr("The last number of the IP address would pass %1 for the last device.").arg(kLastAssignable));
        return;
    }
    m_bBusy = true;
    for (int index = 0; index < rows.size(); ++index) {
        const _DEVICE_INFO_T record = m_pTable->getSelectIndexInfo(rows.at(index));
        const _CONNECTION_INFO_T connection = CFoundDevice::Connection(record, CFoundDevice::SearchLogin(record), false);
        const QString next = Dotted(*address + quint32(index));
        RunRequest(record, [&] {
            m_pDiscovery->RequestAssignIp(connection, next, Dotted(*mask), Dotted(*gateway), record.bOnvif);
        });
    }
    m_bBusy = false;
}

void QDiscoveryDlg::RunRequest(const _DEVICE_INFO_T& record, const std::function<void()>& request)
{
    // The own search sends from the sockets of this thread at once; an ONVIF device takes up
    // to its time-out, off the GUI thread, and the wait dialog's close button ends it. Without
    // a wait dialog the window takes no input meanwhile.
    if (!record.bOnvif) {
        request();
        return;
    }
    const bool enabled = isEnabled();
    setEnabled(enabled && m_pWaitDlg);
    COffThreadCall::Run(request, m_pWaitDlg.data(), &QLoaddingDlg::signalExitLoading);
    setEnabled(enabled);
}

void QDiscoveryDlg::Warn(const QString& text)
{
    QColorMessageBox box(QColorMessageBox::Warning, windowTitle(), text, QColorMessageBox::DoneOnly, nullptr,
                         m_pSetupContainer->mainContainer);
    box.exec();
}

QLoaddingDlg* QDiscoveryDlg::execLoadDialog(QString text)
{
    m_pWaitDlg = new QLoaddingDlg(text, nullptr, m_pSetupContainer->mainContainer);
    m_pWaitDlg->setModal(true);
    m_pWaitDlg->show();
    m_pWaitDlg->SetHideCloseBtn(false);
    connect(m_pWaitDlg, &QLoaddingDlg::signalExitLoading, this, &QDiscoveryDlg::slotExitLoadDialog);
    QCoreApplication::processEvents();
    return m_pWaitDlg;
}

void QDiscoveryDlg::CloseWaitDialog()
{
    if (!m_pWaitDlg)
        return;
    QLoaddingDlg* wait = m_pWaitDlg.data();
    m_pWaitDlg.clear();
    wait->disconnect(this);
    wait->slotClickedButton();
    delete wait;
}

void QDiscoveryDlg::slotExitLoadDialog()
{
    m_bRegistering = false;
    m_bCancelled = true;
}

void QDiscoveryDlg::moveWindow(QPoint offset)
{
    move(pos() + offset);
}

void QDiscoveryDlg::closeWindow()
{
    if (!m_bBusy)
        close();
}

void QDiscoveryDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_pRangeStart && m_pRangeEnd)
        StartIpFilterSearch();
}

void QDiscoveryDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    RegistrationSkin::PaintFrame(painter, rect(), m_backgroundColour, m_separatorPen, m_borderPen,
                                 kSeparatorFromBottom);
}

void QDiscoveryDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_pTitleBar)
        m_pTitleBar->setActiveMode(isActiveWindow());
}
