#include "QDiscoveryDlg.h"

#include "DefaultDeviceLogin.h"
#include "KitSkin.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorIpEdit.h"
#include "QColorMessageBox.h"
#include "QDeviceTblView.h"
#include "QGlobalConfig.h"
#include "QLoaddingDlg.h"
#include "QTextColorButton.h"
#include "SetupEditLook.h"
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

namespace {

constexpr quint16 kBackgroundColour = 16;
constexpr quint16 kBorderLine = 2;
constexpr quint16 kSeparatorLine = 3;
constexpr quint16 kTitleHeight = 51;
constexpr quint16 kTitleFont = 20;
constexpr quint16 kButtonFont = 19;
constexpr quint16 kTildeFont = 4;
constexpr quint16 kCountFont = 21;
constexpr quint16 kCountColour = 18;
constexpr quint32 kEditButton = 2;
constexpr quint32 kRangeCheckButton = 3;
constexpr quint32 kSearchKindButton = 4;
constexpr quint16 kWidthSize = 33;
constexpr quint16 kHeightSize = 34;
constexpr unsigned int kTitleFlags = 36;
constexpr int kTableHeight = 485;
constexpr int kSeparatorFromBottom = 50;
constexpr unsigned long long kSearchTime = 3000;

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

enum MenuCommand { RegisterCommand = 0, AssignIpCommand = 2, ResetCommand = 11, RestartCommand = 12, DefaultCommand = 13 };

using MaintenanceRequest = bool (Scoutra::*)(_CONNECTION_INFO_T, unsigned short);

struct MaintenanceRecord {
    int command;
    const char* menuText;
    const char* waitText;
    MaintenanceRequest request;
};

const MaintenanceRecord g_maintenance[3] = {
    {ResetCommand, QT_TRANSLATE_NOOP("QDiscoveryDlg", "Reset"), QT_TRANSLATE_NOOP("QDiscoveryDlg", "Reset device(s) %1 / %2"),
     &Scoutra::RequestReset},
    {RestartCommand, QT_TRANSLATE_NOOP("QDiscoveryDlg", "Restart"),
     QT_TRANSLATE_NOOP("QDiscoveryDlg", "Restart device(s) %1 / %2"), &Scoutra::RequestReboot},
    {DefaultCommand, QT_TRANSLATE_NOOP("QDiscoveryDlg", "Default"),
     QT_TRANSLATE_NOOP("QDiscoveryDlg", "Default device(s) %1 / %2"), &Scoutra::RequestFactoryDefault},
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

QHBoxLayout* AddRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(20, 0, 20, 0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(0);
    column->addLayout(row);
    return row;
}

} // namespace

QDiscoveryDlg::QDiscoveryDlg(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_pSetupContainer(SvSetupContainer::Get())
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
    if (!SetupSkin::LinePen(m_pSkin, kBorderLine, "QDiscoveryDlg::InitDlgItems", &m_borderPen)
        || !SetupSkin::LinePen(m_pSkin, kSeparatorLine, "QDiscoveryDlg::InitDlgItems", &m_separatorPen))
        return false;
    MakeTitleBar();
    if (!MakeButtons() || !MakeEdits())
        return false;
    MakeTable();
    return MakeSearchKindBox() && MakeRangeCheckBox();
}

bool QDiscoveryDlg::MakeTitleBar()
{
    m_pTitleBar = new UI::Titlebar(this, m_pSetupContainer->mainContainer, kTitleFlags);
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &QDiscoveryDlg::moveWindow);
    m_pTitleBar->setTitleName(tr("Device Search"));
    m_pTitleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTitleBar->setFixedHeight(m_pSkin->get_coordinate_size(kTitleHeight));
    if (const QFont* font = m_pSkin->get_font(kTitleFont))
        m_pTitleBar->setTitleFont(*font);
    m_pTitleBar->setContentsMargins(10, 0, 5, 0);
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
    if (!style || !style->bg_colors || !style->line_colors) {
        SetupSkin::ReportMissing("QDiscoveryDlg::MakeEdits", "coloured text button", kEditButton);
        return false;
    }
    auto makeEdit = [&]() {
        auto* edit = new QColorIpEdit(this);
        SetupEditLook::Apply(edit, *style, m_pSkin, kButtonFont, QSize(130, 34));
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
    palette.setColor(QPalette::WindowText, SetupEditLook::TextColour(m_pSkin, kCountColour));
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
    auto* column = new QVBoxLayout(this);
    const int border = m_borderPen.width();
    column->setContentsMargins(border, border, border, border);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    if (m_pTitleBar)
        column->addWidget(m_pTitleBar);
    column->addSpacing(8);
    QHBoxLayout* search = AddRow(column);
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
        AddRow(column)->addWidget(m_pTable);
    column->addSpacing(8);
    QHBoxLayout* bottom = AddRow(column);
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
    if (!m_pDiscovery)
        return;
    const QGlobalConfig* config = m_pSetupContainer->setupConfig;
    const unsigned int clientCode = config ? config->GetLogoInfo()->BrandingCode : 0;
    if (m_pDiscovery->IsStartSearch())
        m_pDiscovery->StopSearch(m_ucSearchType);
    const unsigned char type = m_pSearchKind ? m_pSearchKind->currentData().toUInt() : 0;
    m_pDiscovery->StartSearch(type, kSearchTime, 0, true, CDefaultDeviceLogin::GetLoginID(),
                              CDefaultDeviceLogin::GetPassword(), clientCode);
    m_ucSearchType = type;
}

void QDiscoveryDlg::StopDiscovery()
{
    if (m_pDiscovery && m_pDiscovery->IsStartSearch())
        m_pDiscovery->StopSearch(m_ucSearchType);
}

void QDiscoveryDlg::ReloadDiscovery()
{
    StopDiscovery();
    RemoveAllDiscovery();
    StartDiscovery();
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
    if (address.isEmpty() || address.split(QLatin1Char('.')).size() < 4)
        return false;
    const quint64 number = AddressNumber(address);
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

bool QDiscoveryDlg::IsRegistered(const _DEVICE_INFO_T& record) const
{
    const QString mac = QString::fromLatin1(record.szMacAddress);
    if (!mac.isEmpty())
        return m_registeredMacs.contains(mac, Qt::CaseInsensitive);
    return false;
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

_CONNECTION_INFO_T QDiscoveryDlg::Connection(const _DEVICE_INFO_T& record, const QString& loginId,
                                             const QString& password)
{
    _CONNECTION_INFO_T connection;
    connection.strAddress = QString::fromLatin1(record.szIPAddress);
    connection.nPort = record.bSSL ? record.usHttpsPort : record.usHttpPort;
    connection.strLoginID = loginId;
    connection.strPassword = password;
    connection.strMACAddress = QString::fromLatin1(record.szMacAddress);
    connection.bSSL = record.bSSL;
    return connection;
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

bool QDiscoveryDlg::ConfirmMaintenance(const QString& command, int count)
{
    QColorMessageBox question(QColorMessageBox::Question, windowTitle(),
                              tr("%1 %2 device(s)?").arg(command).arg(count), QColorMessageBox::YesNo, nullptr,
                              m_pSetupContainer->mainContainer);
    return question.exec() == 1;
}

void QDiscoveryDlg::RunMaintenance(int command)
{
    const MaintenanceRecord* family =
        std::find_if(std::begin(g_maintenance), std::end(g_maintenance),
                     [command](const MaintenanceRecord& record) { return record.command == command; });
    if (!m_pDiscovery || !m_pTable || family == std::end(g_maintenance))
        return;
    const QList<QModelIndex> rows = m_pTable->selectedRowsToUser();
    if (rows.isEmpty() || !ConfirmMaintenance(tr(family->menuText), rows.size()))
        return;
    m_bBusy = true;
    m_bCancelled = false;
    for (const QModelIndex& row : rows) {
        QCoreApplication::processEvents();
        if (m_bCancelled)
            break;
        const _DEVICE_INFO_T record = m_pTable->getSelectIndexInfo(row);
        if (!m_pWaitDlg)
            execLoadDialog(tr(family->waitText).arg(0).arg(rows.size()));
        (m_pDiscovery->*family->request)(
            Connection(record, CDefaultDeviceLogin::GetLoginID(), CDefaultDeviceLogin::GetPassword()), record.bOnvif);
    }
    CloseWaitDialog();
    m_bCancelled = false;
    m_bBusy = false;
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
    painter.fillRect(rect(), m_backgroundColour);
    painter.setPen(m_separatorPen);
    const int y = height() - kSeparatorFromBottom;
    painter.drawLine(0, y, width(), y);
    painter.setPen(m_borderPen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void QDiscoveryDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_pTitleBar)
        m_pTitleBar->setActiveMode(isActiveWindow());
}
