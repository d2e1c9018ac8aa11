/*
 * Collects logins for the discovery search and for devices that refused one. The search type sends
 * the entered login once and closes; the retry type keeps a list of devices and an index into it,
 * and shows the device at that index with its last login result. OK hands that device and the new
 * login to the receiver, which answers through removeDeviceInfo or setErrorCode. The dialog closes
 * itself when the list runs empty.
 */
#include "QEasyInstallLogin.h"

#include "ConnectChecked.h"
#include "PirelFactory.h"
#include "QPirelButton.h"
#include "QPirelLabel.h"
#include "RegistrationResult.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace UI {

namespace {

constexpr int kSearchFieldWidth = 208;
constexpr int kRetryFieldWidth = 300;

} // namespace

QEasyInstallLogin::QEasyInstallLogin(QWidget* parent, eType type) : QBaseDialog(parent), m_eType(type)
{
    // The retry signal reaches its receiver queued.
    qRegisterMetaType<TySpDeviceInfo>("TySpDeviceInfo");
    // The type has to be set before the widgets are made, because makeContentWidget and
    // makeBottomWidget branch on it. The step buttons stay null in the search type, hence the
    // tests below.
    MakeAndWire();
    if (m_pPrevButton)
        ConnectChecked(m_pPrevButton, SIGNAL(clicked()), this, SLOT(slotClickedBtnPrev()));
    if (m_pNextButton)
        ConnectChecked(m_pNextButton, SIGNAL(clicked()), this, SLOT(slotClickedBtnNext()));
    if (m_pErrorLabel)
        m_pErrorLabel->setMinimumWidth(m_eType == eRetryLogin ? kRetryFieldWidth : kSearchFieldWidth);
    adjustSize();
}

void QEasyInstallLogin::makeTitleWidget()
{
    MakeTitleParts(tr("Smart Discovery"));
}

void QEasyInstallLogin::makeContentWidget()
{
    // The ID edit marks the content as built, so a second call adds no second set of fields.
    if (m_pIdEdit)
        return;
    if (m_eType == eSearchLogin) {
        BuildLoginFields(m_pContentLayout, m_pContentWidget, kSearchFieldWidth, tr("Login ID"), tr("Password"));
        return;
    }
    m_pDeviceLabel = MakeFieldLabel(QString(), m_pContentWidget);
    m_pDeviceLabel->setMinimumWidth(kRetryFieldWidth);
    m_pContentLayout->addWidget(MakeFieldLabel(tr("Device"), m_pContentWidget), 0, 0);
    m_pContentLayout->addWidget(m_pDeviceLabel, 0, 1);
    m_pContentLayout->addItem(new QSpacerItem(1, 6, QSizePolicy::Fixed, QSizePolicy::Fixed), 1, 0);
    BuildLoginFields(m_pContentLayout, m_pContentWidget, kRetryFieldWidth, tr("Login ID"), tr("Password"), 2);
}

QPirelButton* QEasyInstallLogin::MakeStepButton(unsigned int imageId)
{
    QPirelButton* button = CreatePirelButton(ePirelType(6), QSize(34, 34), QString(), imageId, eImgType(2),
                                             m_pBottomWidget, QPirelButton::eBA_None);
    if (button)
        m_pBottomLayout->addWidget(button);
    return button;
}

void QEasyInstallLogin::makeBottomWidget()
{
    if (m_eType == eRetryLogin && !m_pPrevButton) {
        m_pPrevButton = MakeStepButton(69);
        m_pBottomLayout->addSpacing(4);
        m_pNextButton = MakeStepButton(68);
        m_pBottomLayout->addSpacing(16);
    }
    MakeOkCancelButtons(tr("OK"), tr("Cancel"));
}

void QEasyInstallLogin::setDeviceList(QList<TySpDeviceInfo> devices)
{
    // One device leaves nothing to step through, so Prev and Next are hidden. An empty list keeps
    // them visible but disabled.
    const bool single = devices.size() == 1;
    for (QPirelButton* button : {m_pPrevButton, m_pNextButton}) {
        if (button)
            button->setVisible(!single);
    }
    m_listDevices = devices;
    m_nCurrent = 0;
    if (m_pPrevButton)
        m_pPrevButton->setEnabled(false);
    if (!m_listDevices.isEmpty())
        ShowCurrentDevice();
    adjustPrevNextBtnStatus();
    update();
}

void QEasyInstallLogin::removeDeviceInfo(TySpDeviceInfo device)
{
    if (m_listDevices.isEmpty()) {
        done(1);
        return;
    }
    // Shared pointers compare by the object they point to, so this finds the very record that was
    // handed out in signalTryDeviceLogin, not one with equal contents.
    const int at = m_listDevices.indexOf(device);
    if (at >= 0)
        m_listDevices.removeAt(at);
    // Removing the shown device brings up the one that moves into its place. If it was the last,
    // the index steps back: with three devices and index 2, the size drops to 2 and the index
    // becomes 1. An emptied list gives -1, which the next test catches before the index is used.
    if (m_nCurrent >= m_listDevices.size())
        m_nCurrent = m_listDevices.size() - 1;
    if (m_listDevices.isEmpty()) {
        done(1);
        return;
    }
    ShowCurrentDevice();
    adjustPrevNextBtnStatus();
}

void QEasyInstallLogin::setErrorCode(int code)
{
    switch (code) {
    case REGISTRATION_OTHER_DEVICE: setErrorMessage(tr("Invalid Device Address")); break;
    case REGISTRATION_LOGIN_REFUSED: setErrorMessage(tr("Invalid User ID or Password")); break;
    case REGISTRATION_NO_ANSWER: setErrorMessage(tr("Device Connect Failed")); break;
    default: setErrorMessage(QString()); break;
    }
}

void QEasyInstallLogin::setDeviceName(const QString& name, const QString& address, const QString& zeroConfAddress)
{
    if (!m_pDeviceLabel)
        return;
    // The second address is shown just when it differs from the first. Filling the places with one
    // arg call keeps a "%2" inside a device name from being taken for a place marker.
    if (zeroConfAddress.isEmpty() || zeroConfAddress == address)
        m_pDeviceLabel->setText(QStringLiteral("%1 - %2").arg(name, address));
    else
        m_pDeviceLabel->setText(QStringLiteral("%1 - %2, %3").arg(name, zeroConfAddress, address));
}

void QEasyInstallLogin::setAllBtnStatus(bool enable)
{
    // Enabling ignores the position in the list, so adjustPrevNextBtnStatus has to follow a call
    // with true to switch off the button at either end.
    for (QPirelButton* button : {m_pPrevButton, m_pNextButton}) {
        if (button)
            button->setEnabled(enable);
    }
    setAllBtnEnable(enable);
}

void QEasyInstallLogin::adjustPrevNextBtnStatus()
{
    if (m_pPrevButton)
        m_pPrevButton->setEnabled(m_nCurrent > 0);
    if (m_pNextButton)
        m_pNextButton->setEnabled(m_nCurrent + 1 < m_listDevices.size());
}

void QEasyInstallLogin::ShowCurrentDevice()
{
    // Needs a valid m_nCurrent, since at() does not accept an index outside the list; callers
    // check for an empty list or a bound first.
    const TySpDeviceInfo& device = m_listDevices.at(m_nCurrent);
    setDeviceName(device->GetDeviceName(true), device->GetAddress(), device->GetZeroConfAddress());
    setErrorCode(device->GetLoginResult());
}

void QEasyInstallLogin::slotClickedBtnClose()
{
    reject();
}

void QEasyInstallLogin::slotClickedBtnCancel()
{
    reject();
}

void QEasyInstallLogin::slotClickedBtnOk()
{
    const QString id = m_pIdEdit->text();
    const QString password = m_pPasswordEdit->text();
    // Both fields are required; with either one empty the dialog stays open and nothing is sent.
    if (id.isEmpty() || password.isEmpty()) {
        setErrorMessage(tr("Please Insert your ID or Password."));
        return;
    }
    if (m_eType == eSearchLogin) {
        emit signalStartEasyInstall(id, password);
        done(1);
        return;
    }
    if (m_listDevices.isEmpty()) {
        done(1);
        return;
    }
    // The buttons are locked before the signal goes out, so the same device cannot be tried twice
    // while an attempt runs. Nothing here unlocks OK again: the receiver has to call
    // setAllBtnStatus(true) when the attempt ends.
    setAllBtnStatus(false);
    emit signalTryDeviceLogin(m_listDevices.at(m_nCurrent), id, password);
}

void QEasyInstallLogin::slotClickedBtnPrev()
{
    if (m_nCurrent > 0) {
        --m_nCurrent;
        ShowCurrentDevice();
    }
    adjustPrevNextBtnStatus();
}

void QEasyInstallLogin::slotClickedBtnNext()
{
    if (m_nCurrent + 1 < m_listDevices.size()) {
        ++m_nCurrent;
        ShowCurrentDevice();
    }
    adjustPrevNextBtnStatus();
}

} // namespace UI
