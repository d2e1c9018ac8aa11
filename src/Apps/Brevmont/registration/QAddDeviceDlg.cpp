#include "QAddDeviceDlg.h"

#include "CFoundDevice.h"
#include "CLoginProbe.h"
#include "QColorLineEdit.h"
#include "QDiscoveryForwarder.h"
#include "QTextColorButton.h"
#include "RegistrationResult.h"
#include "KitSkin.h"
#include "RegistrationSkin.h"
#include "SetupSkin.h"
#include "Titlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <cstring>

namespace {

constexpr quint16 kFont = 19;
constexpr quint16 kCaptionColour = 26;
constexpr quint16 kWidthSize = 53;
constexpr quint16 kHeightSize = 54;
constexpr int kExtraWidth = 50;
constexpr int kCaptionWidth = 53;
constexpr int kLineWidth = 377;
constexpr unsigned long long kDescriptionWaitMs = 3000;
const QSize kEditSize(kLineWidth, 34);
const QColor kMessageColour(245, 73, 73);
const char* const kModelSNModel2 = "SNModel2";

struct ButtonRecord {
    qint32 textButton;
    qint32 image;  // -1 none
    char text[32];
    QSize size;
};

const ButtonRecord g_buttons[4] = {
    {0, 69, "", QSize(40, 34)},
    {0, 68, "", QSize(40, 34)},
    {0, -1, QT_TRANSLATE_NOOP("QAddDeviceDlg", "OK"), QSize(140, 34)},
    {0, -1, QT_TRANSLATE_NOOP("QAddDeviceDlg", "Cancel"), QSize(140, 34)},
};
// The skin must hold this image before the step buttons take theirs.
constexpr qint32 kStepButtonImage = 100;

QString Title(const _DEVICE_INFO_T& record)
{
    const QString name = QString::fromUtf8(record.szDeviceName);
    const QString address = QString::fromLatin1(record.szIPAddress);
    const QString zeroConf = QString::fromLatin1(record.szZeroConfAddress);
    if (!zeroConf.isEmpty() && zeroConf.compare(address, Qt::CaseInsensitive) != 0)
        return QStringLiteral("%1 - %2, %3").arg(name, address, zeroConf);
    return QStringLiteral("%1 - %2").arg(name, address);
}

} // namespace

QAddDeviceDlg::QAddDeviceDlg(QWidget* parent, Qt::WindowFlags flags)
    : QRegistrationFrameDlg(parent, flags), m_typing(CDeviceTyping::Options())
{
    std::memset(&m_current, 0, sizeof(m_current));
    const CFoundDevice::Login login = CFoundDevice::DefaultLogin();
    const QByteArray id = login.id.toUtf8();
    const QByteArray password = login.password.toUtf8();
    qstrncpy(m_current.szUserID, id.constData(), sizeof(m_current.szUserID));
    qstrncpy(m_current.szPassword, password.constData(), sizeof(m_current.szPassword));
    if (!m_pSkin)
        return;
    InitDlgItems();
    BuildLayout();
    setWindowTitle(tr("Add device"));
    setFixedSize(m_pSkin->get_coordinate_size(kWidthSize) + kExtraWidth, m_pSkin->get_coordinate_size(kHeightSize));
}

bool QAddDeviceDlg::InitDlgItems()
{
    m_pMapper = new QSignalMapper(this);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &QAddDeviceDlg::clicked);
    connect(this, &QAddDeviceDlg::clicked, this, &QAddDeviceDlg::slotClickedMenuButton);
    if (!LoadFrame("QAddDeviceDlg::InitDlgItems"))
        return false;
    if (!MakeEdits() || !MakeButtons())
        return false;
    MakeLabels();
    MakeTitleBar(tr("Add device"));
    return true;
}

bool QAddDeviceDlg::MakeEdits()
{
    return RegistrationSkin::MakeLoginEdits(this, m_pSkin, "QAddDeviceDlg::MakeEdits", kEditSize, &m_pLoginId,
                                            &m_pPassword);
}

bool QAddDeviceDlg::MakeButtons()
{
    for (int id = 0; id < 4; ++id) {
        const ButtonRecord& record = g_buttons[id];
        const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(record.textButton);
        if (!style) {
            SetupSkin::ReportMissing("QAddDeviceDlg::MakeButtons", "text button", record.textButton);
            return false;
        }
        GUI_SKIN::BUTTONIMG* images = nullptr;
        if (record.image >= 0) {
            images = m_pSkin->get_button_image(record.image);
            if (!m_pSkin->get_button_image(kStepButtonImage) || !images) {
                SetupSkin::ReportMissing("QAddDeviceDlg::MakeButtons", "button image", record.image);
                return false;
            }
        }
        const QString text = *record.text ? tr(record.text) : QString();
        auto* button = RegistrationSkin::MakeTextButton(this, m_pSkin, *style, text, record.size);
        if (images)
            button->setImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                              images->img_disabled);
        connect(button, &QAbstractButton::clicked, m_pMapper, QOverload<>::of(&QSignalMapper::map));
        m_pMapper->setMapping(button, id);
        m_buttons[id] = button;
    }
    return true;
}

void QAddDeviceDlg::MakeLabels()
{
    const QColor caption = KitSkin::TextColour(m_pSkin, kCaptionColour);
    m_pDeviceLabel = RegistrationSkin::MakeLabel(this, m_pSkin, tr("Device"), kFont, caption, kCaptionWidth);
    m_pValueLine = RegistrationSkin::MakeLabel(this, m_pSkin, QString(), kFont, caption, kLineWidth);
    m_pLoginLabel = RegistrationSkin::MakeLabel(this, m_pSkin, tr("Login ID"), kFont, caption, kCaptionWidth);
    m_pPasswordLabel = RegistrationSkin::MakeLabel(this, m_pSkin, tr("Password"), kFont, caption, kCaptionWidth);
    m_pMessage = RegistrationSkin::MakeLabel(this, m_pSkin, QString(), kFont, kMessageColour, kLineWidth);
}

void QAddDeviceDlg::BuildLayout()
{
    QVBoxLayout* column = RegistrationSkin::MakeColumn(this, BorderWidth());
    if (m_pTitleBar)
        column->addWidget(m_pTitleBar);
    if (!m_pMessage)
        return;
    const QPair<QLabel*, QWidget*> rows[3] = {
        {m_pDeviceLabel, m_pValueLine}, {m_pLoginLabel, m_pLoginId}, {m_pPasswordLabel, m_pPassword}};
    for (const auto& pair : rows) {
        column->addSpacing(8);
        QHBoxLayout* row = RegistrationSkin::AddRow(column);
        row->addWidget(pair.first);
        row->addSpacing(16);
        row->addWidget(pair.second);
        row->addStretch();
    }
    column->addSpacing(8);
    QHBoxLayout* message = RegistrationSkin::AddRow(column);
    message->addSpacing(69);
    message->addWidget(m_pMessage);
    column->addSpacing(8);
    column->addStretch();
    column->addWidget(RegistrationSkin::MakeButtonStrip(this, {m_buttons[PreviousButton], m_buttons[NextButton]},
                                                        {m_buttons[OkButton], m_buttons[CancelButton]}));
}

void QAddDeviceDlg::setDeviceList(QList<_DEVICE_INFO_T> list)
{
    m_records = list;
    if (m_buttons[PreviousButton]) {
        m_buttons[PreviousButton]->setVisible(m_records.size() > 1);
        m_buttons[NextButton]->setVisible(m_records.size() > 1);
    }
    m_nCurrent = 0;
    ShowCurrent();
}

void QAddDeviceDlg::ShowCurrent()
{
    if (m_nCurrent < 0 || m_nCurrent >= m_records.size())
        return;
    m_current = m_records.at(m_nCurrent);
    if (m_pValueLine)
        m_pValueLine->setText(Title(m_current));
}

void QAddDeviceDlg::Step(int offset)
{
    const int next = m_nCurrent + offset;
    if (next < 0 || next >= m_records.size())
        return;
    m_nCurrent = next;
    ShowCurrent();
    m_pMessage->clear();
}

void QAddDeviceDlg::slotClickedMenuButton(int id)
{
    if (m_bRunning || !m_pMessage)
        return;
    switch (id) {
    case PreviousButton:
        Step(-1);
        break;
    case NextButton:
        Step(1);
        break;
    case OkButton:
        EnableButtons(false);
        setRunning(true);
        RegisterCurrent();
        setRunning(false);
        EnableButtons(true);
        break;
    case CancelButton:
        close();
        break;
    default:
        break;
    }
}

void QAddDeviceDlg::EnableButtons(bool enable)
{
    for (UI::QTextColorButton* button : m_buttons)
        button->setEnabled(enable);
}

void QAddDeviceDlg::RegisterCurrent()
{
    if (m_records.isEmpty() || m_current.bRegistered)
        return;
    const CFoundDevice::Login login{m_pLoginId->text(), m_pPassword->text()};
    if (login.id.isEmpty() || (login.password.isEmpty() && !m_current.bOnvif)) {
        m_pMessage->setText(tr("Please enter your Login ID and Password."));
        return;
    }
    const CFoundDevice::Fetched fetched = CFoundDevice::Fetch(
        m_pDiscovery, CFoundDevice::Connection(m_current, login, true), m_current.bOnvif, kDescriptionWaitMs);
    switch (fetched.result) {
    case REGISTRATION_OK:
        break;
    case REGISTRATION_NO_ANSWER: m_pMessage->setText(tr("Connect Failed.")); return;
    case REGISTRATION_LOGIN_REFUSED: m_pMessage->setText(tr("Invalid User ID or Password.")); return;
    case REGISTRATION_NOT_SUPPORTED: m_pMessage->setText(tr("The model does not support.")); return;
    default: m_pMessage->setText(tr("Internal Error.")); return;
    }
    if (!fetched.description)
        return;
    const TySpDeviceInfo device = CFoundDevice::Convert(m_typing, fetched, m_current);
    if (!device) {
        m_pMessage->setText(tr("The model does not support."));
        return;
    }
    const QString guid = m_registeredGuids.value(QDiscoveryForwarder::DeviceKey(m_current));
    if (!guid.isEmpty())
        device->SetGuid(guid);
    switch (ProbeLogin(device, fetched.address)) {
    case REGISTRATION_OK:
        break;
    case REGISTRATION_NO_ANSWER: m_pMessage->setText(tr("Connect Failed.")); return;
    case REGISTRATION_LOGIN_REFUSED: m_pMessage->setText(tr("Invalid User ID or Password")); return;
    default: m_pMessage->setText(tr("Internal Error.")); return;
    }
    m_current.bRegistered = 1;
    emit signalDeviceRegister(device, m_current, REGISTRATION_OK);
    RemoveCurrent();
}

int QAddDeviceDlg::ProbeLogin(const TySpDeviceInfo& device, const QString& answeringAddress)
{
    CLoginProbe::Options options;
    options.timeoutMs = CLoginProbe::kDialogTimeoutMs;
    const CLoginProbe probe(options, m_pDiscovery);
    int result = probe.checkLoginAside(device);
    if (result == REGISTRATION_NO_ANSWER && device->GetModelType() == QLatin1String(kModelSNModel2)
        && device->GetAddress() != answeringAddress) {
        device->SetMACAddress(QString::fromLatin1(m_current.szMacAddress));
        device->SetAddress(answeringAddress);
        result = probe.checkLoginAside(device);
    }
    return result;
}

void QAddDeviceDlg::RemoveCurrent()
{
    m_records.removeAt(m_nCurrent);
    if (m_records.isEmpty()) {
        close();
        return;
    }
    m_nCurrent = qMin(m_nCurrent, m_records.size() - 1);
    ShowCurrent();
}

void QAddDeviceDlg::closeWindow()
{
    close();
}
