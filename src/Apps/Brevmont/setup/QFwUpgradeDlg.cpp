#include "QFwUpgradeDlg.h"

#include "CFirmwareCopy.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceType.h"
#include "KitSkin.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QLoaddingDlg.h"
#include "QTextColorButton.h"
#include "QUpgradeTblView.h"
#include "SetupSkin.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr quint16 kBackgroundColour = 16;
constexpr quint16 kBorderLine = 2;
constexpr quint16 kSeparatorLine = 3;
constexpr quint16 kTitleHeight = 51;
constexpr quint16 kTitleFont = 20;
constexpr quint16 kFont = 19;
constexpr quint32 kButtonDescription = 0;
constexpr quint16 kWidthSize = 44;
constexpr quint16 kHeightSize = 45;
constexpr unsigned int kTitleFlags = 36;
constexpr int kButtonBarHeight = 50;
constexpr int kProgressMs = 100;

QByteArray Named(const _UPGRADE_INFO_T& record)
{
    return QStringLiteral("%1 (%2)").arg(record.device_name, record.address).toUtf8();
}

} // namespace

QFwUpgradeDlg::QFwUpgradeDlg(QWidget* parent)
    : QDialog(parent)
    , m_pSetupContainer(SvSetupContainer::Get())
{
    m_pSkin = m_pSetupContainer->skinEntry;
    RegisterUpgradeMetaTypes();
    if (!m_pSkin)
        return;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (InitDlgItems())
        BuildLayout();
}

bool QFwUpgradeDlg::InitDlgItems()
{
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_colorBackground = *colour;
    if (!SetupSkin::LinePen(m_pSkin, kBorderLine, "QFwUpgradeDlg::InitDlgItems", &m_penBorder)
        || !SetupSkin::LinePen(m_pSkin, kSeparatorLine, "QFwUpgradeDlg::InitDlgItems", &m_penSeparator))
        return false;
    SvContainer* container = m_pSetupContainer->mainContainer;
    m_pTitlebar = new UI::Titlebar(this, container, kTitleFlags);
    m_pTitlebar->setTitleName(tr("F/W Upgrade"));
    m_pTitlebar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTitlebar->setFixedHeight(m_pSkin->get_coordinate_size(kTitleHeight));
    if (const QFont* font = m_pSkin->get_font(kTitleFont))
        m_pTitlebar->setTitleFont(*font);
    m_pTitlebar->setContentsMargins(10, 0, 5, 0);
    connect(m_pTitlebar, &UI::Titlebar::movePosition, this, &QFwUpgradeDlg::moveWindow);

    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(kButtonDescription);
    if (!description) {
        SetupSkin::ReportMissing("QFwUpgradeDlg::InitDlgItems", "text button", kButtonDescription);
        return false;
    }
    m_pCloseButton = new UI::QTextColorButton(this, 4, QString());
    KitSkin::DressTextButton(m_pCloseButton, description);
    if (const QFont* font = m_pSkin->get_font(kFont))
        m_pCloseButton->setFont(*font);
    m_pCloseButton->setFixedSize(description->size);
    m_pCloseButton->setText(tr("Close"));
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &QFwUpgradeDlg::slotCloseButton);
    m_pUpgradeTable = new QUpgradeTblView(this, container);
    return true;
}

void QFwUpgradeDlg::BuildLayout()
{
    auto* column = new QVBoxLayout(this);
    const int border = m_penBorder.width();
    column->setContentsMargins(border, border, border, border);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->addWidget(m_pTitlebar);
    auto* table = new QHBoxLayout();
    table->setContentsMargins(20, 8, 20, 8);
    table->addWidget(m_pUpgradeTable);
    column->addLayout(table);

    auto* bar = new QWidget(this);
    bar->setFixedHeight(kButtonBarHeight);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(20, 8, 20, 8);
    buttons->setSpacing(0);
    buttons->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_pCloseButton);
    column->addWidget(bar);
    setFixedSize(m_pSkin->get_coordinate_size(kWidthSize), m_pSkin->get_coordinate_size(kHeightSize));
}

void QFwUpgradeDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colorBackground);
    painter.setPen(m_penSeparator);
    painter.drawLine(0, height() - 51, width(), height() - 51);
    painter.setPen(m_penBorder);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Binding and starting -----------------------------------------------------------------------

bool QFwUpgradeDlg::BindUpgradeItems(QList<_UPGRADE_INFO_T> items)
{
    if (items.isEmpty())
        return false;
    if (!m_pUpgradeTable) {
        qWarning("[QFwUpgradeDlg::BindUpgradeItems] ERROR - the dialog was built without its table");
        return false;
    }
    const _UPGRADE_INFO_T& first = items.first();
    CFirmwareCopy* copy = ReadFirmware(first.firmware_path);
    if (!copy)
        return false;
    const QString model = first.device_info ? first.device_info->GetModelName() : QString();
    if (!Confirm(model, items.size(), *copy)) {
        delete copy;
        return false;
    }
    for (const _UPGRADE_INFO_T& item : qAsConst(items))
        Bind(item, copy);
    copy->ReleaseWhenIdle();
    return true;
}

CFirmwareCopy* QFwUpgradeDlg::ReadFirmware(const QString& path)
{
    // A large file takes a while: the box shows how far the copy got, and its close button
    // cancels it.
    CFirmwareCopy::Progress progress;
    auto* wait = new QLoaddingDlg(tr("Reading firmware..."), nullptr, m_pSkin);
    wait->setModal(true);
    PlaceBox(*wait);
    wait->show();
    connect(wait, &QLoaddingDlg::signalExitLoading, wait, [&progress] { progress.cancel = true; });
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, wait, [wait, &progress] {
        if (const qint64 total = progress.total)
            wait->setMessage(tr("Reading firmware %1%").arg(progress.done * 100 / total));
    });
    ticker.start(kProgressMs);
    CFirmwareCopy::Problem problem = CFirmwareCopy::NoProblem;
    CFirmwareCopy* copy = CFirmwareCopy::Make(path, &problem, &progress);
    ticker.stop();
    wait->slotClickedButton();
    const QString name = QFileInfo(path).fileName();
    switch (problem) {
    case CFirmwareCopy::NoProblem:
    case CFirmwareCopy::Cancelled:
        break;
    case CFirmwareCopy::Empty: Message(QColorMessageBox::Warning, tr("The firmware file %1 is empty.").arg(name)); break;
    case CFirmwareCopy::NotAFile:
        Message(QColorMessageBox::Warning, tr("The firmware file %1 is not a regular file.").arg(name));
        break;
    case CFirmwareCopy::TooLarge:
        Message(QColorMessageBox::Warning,
                tr("The firmware file %1 is larger than %2 bytes.").arg(name).arg(CFirmwareCopy::kMaxBytes));
        break;
    case CFirmwareCopy::Unreadable:
        Message(QColorMessageBox::Warning, tr("The firmware file %1 cannot be read.").arg(name));
        break;
    }
    return copy;
}

bool QFwUpgradeDlg::Confirm(const QString& model, int devices, const CFirmwareCopy& copy)
{
    const QString text = tr("Upgrade the firmware of %1 device(s) of model %2?\nFile: %3\nSize: %4 bytes\nSHA-256: %5")
                             .arg(devices)
                             .arg(model, copy.FileName())
                             .arg(copy.Size())
                             .arg(copy.Sha256());
    QColorMessageBox question(QColorMessageBox::Question, QString(), text, QColorMessageBox::YesNo, this,
                              m_pSetupContainer->mainContainer);
    PlaceBox(question);
    return question.exec() == 1;
}

void QFwUpgradeDlg::Message(int icon, const QString& text)
{
    QColorMessageBox box(QColorMessageBox::Icon(icon), QString(), text, QColorMessageBox::DoneOnly, this,
                         m_pSetupContainer->mainContainer);
    PlaceBox(box);
    box.exec();
}

void QFwUpgradeDlg::PlaceBox(QDialog& box) const
{
    box.adjustSize();
    box.move(geometry().center() - box.rect().center());
}

void QFwUpgradeDlg::Bind(_UPGRADE_INFO_T item, CFirmwareCopy* copy)
{
    _UPGRADE_INFO_T* known = Find(item.device_guid);
    if (known && !known->IsOver()) {
        qInfo("[QFwUpgradeDlg::BindUpgradeItems] INFO - %s: its upload still runs, not started again",
              Named(*known).constData());
        return;
    }
    item.progress = 0;
    item.is_completed = false;
    if (known) {
        *known = item;
        m_pUpgradeTable->updateUpgradeItem(item);
    } else {
        m_listUpgradeInfo << item;
        m_pUpgradeTable->insertUpgradeItem(-1, item);
    }
    if (item.device_info) {
        const auto queuedOnce = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        connect(item.device_info.data(), &DEVICE_INFO::signalFWUpdateProgress, this,
                &QFwUpgradeDlg::slotFWUpdateProgress, queuedOnce);
        connect(item.device_info.data(), &DEVICE_INFO::signalFWUpdateStatus, this,
                &QFwUpgradeDlg::slotFWUpdateStatus, queuedOnce);
        copy->Track(item.device_info);
    }
    QString problem;
    if (!Start(item, copy->Path(), &problem)) {
        copy->Untrack(item.device_guid);
        Fail(*Find(item.device_guid), "QFwUpgradeDlg::BindUpgradeItems", problem);
    }
}

bool QFwUpgradeDlg::Start(const _UPGRADE_INFO_T& item, const QString& file, QString* problem)
{
    const TySpDeviceInfo& device = item.device_info;
    if (!device) {
        *problem = QStringLiteral("no device record");
        return false;
    }
    const JV_DEVICE_TYPE type = device->GetDeviceType();
    if (!IsNVRDevice(type) && !IsCameraDevice(type)) {
        *problem = QStringLiteral("device type %1 has no firmware upgrade").arg(int(type));
        return false;
    }
    QGlobalConfig* config = m_pSetupContainer->setupConfig;
    CYVOManager* registry = config ? config->GetYVOManager() : nullptr;
    CYVOManage* session = registry ? registry->Get(device->GetManagerID()) : nullptr;
    if (!session) {
        *problem = QStringLiteral("no setup session");
        return false;
    }
    const int port = IsNVRDevice(type) ? int(device->GetStreamPort()) : int(device->GetSetupPort());
    if (!session->ConnectSetupSession(item.address, port, int(device->GetWebServerPort()), device->GetLoginID(),
                                      device->GetLoginPassword(), QString(), true, 0)) {
        *problem = QStringLiteral("the setup connection to port %1 failed").arg(port);
        return false;
    }
    if (!session->UpgradeFirmware(this, 0, file)) {
        *problem = QStringLiteral("the plug-in refused the upgrade");
        return false;
    }
    return true;
}

_UPGRADE_INFO_T* QFwUpgradeDlg::Find(const QString& guid)
{
    for (_UPGRADE_INFO_T& record : m_listUpgradeInfo) {
        if (record.device_guid == guid)
            return &record;
    }
    return nullptr;
}

void QFwUpgradeDlg::Fail(_UPGRADE_INFO_T& record, const char* where, const QString& reason)
{
    qWarning("[%s] ERROR - %s: the upgrade failed: %s", where, Named(record).constData(), qUtf8Printable(reason));
    record.progress = 100;
    record.is_completed = false;
    m_pUpgradeTable->updateUpgradeItem(record);
}

bool QFwUpgradeDlg::IsRunning() const
{
    for (const _UPGRADE_INFO_T& record : m_listUpgradeInfo) {
        if (!record.IsOver())
            return true;
    }
    return false;
}

// Progress and result ------------------------------------------------------------------------

void QFwUpgradeDlg::slotFWUpdateProgress(QString guid, quint32 percent)
{
    _UPGRADE_INFO_T* record = Find(guid);
    if (!record || record->IsOver())
        return;
    record->progress = qint32(percent);
    if (record->progress >= 100)
        record->is_completed = true;
    m_pUpgradeTable->updateUpgradeItem(*record);
}

void QFwUpgradeDlg::slotFWUpdateStatus(QString guid, YVO_FWUPGRADE_REASON_TYPE reason)
{
    _UPGRADE_INFO_T* record = Find(guid);
    if (!record)
        return;
    if (IsUpgradeFailure(reason))
        Fail(*record, "QFwUpgradeDlg::slotFWUpdateStatus", QStringLiteral("reason %1").arg(int(reason)));
    else
        m_pUpgradeTable->updateUpgradeItem(*record);
}

// Closing ------------------------------------------------------------------------------------

void QFwUpgradeDlg::slotCloseButton()
{
    m_bCanceled = false;
    close();
}

void QFwUpgradeDlg::moveWindow(QPoint offset)
{
    move(pos() + offset);
}

void QFwUpgradeDlg::closeWindow()
{
    // Nothing stops an upload once started: while one runs the dialog is kept.
    if (IsRunning()) {
        slotCloseButton();
        return;
    }
    Message(QColorMessageBox::Information, tr("User canceled the connection"));
    m_bCanceled = true;
    close();
}
