/*
 * Shows the played device's name beside a button that opens and closes a recorder's channel rows.
 * The manager sits at both ends: its changeDevice signal refreshes the caption, and a click goes
 * back to it through camInfoVisbale. Neither slot takes the device from a signal; both ask the
 * manager for the current one, so the manager must hold the new device before it emits
 * changeDevice.
 */
#include "JOVPlayBackDeviceRootInfoWidget.h"

#include "JOVPlayBackCtrlManager.h"
#include "KitSkin.h"
#include "PsButton.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

const QColor kBackground(8, 23, 35);
const QColor kCaption(170, 190, 206);
constexpr quint32 kOpenImage = 49;

} // namespace

JOVPlayBackDeviceRootInfoWidget::JOVPlayBackDeviceRootInfoWidget(JOVPlayBackCtrlManager* manager,
                                                                 GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : ColorWidget(parent, kBackground), m_pManager(manager), m_pSkin(skin)
{
    // The gaps take 7 + 7 + 16 = 30 of the 186 pixels, so button and label share 156; deviceChange
    // cuts the name to the label's part.
    setFixedSize(186, 20);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_pButton = new UI::PsButton(this, UI::PsButton::ePSA_Select, QStringLiteral("btnCamInfoOpen"));
    m_pButton->setObjectName(QStringLiteral("btnCamInfoOpen"));
    KitSkin::DressPsButton(m_pButton, skin, kOpenImage);
    m_pLabel = new QLabel(tr("REC Information"), this);
    QPalette palette = m_pLabel->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, kCaption);
    m_pLabel->setPalette(palette);
    QFont font(QStringLiteral("NanumGothic"), 10);
    font.setWeight(60);
    m_pLabel->setFont(font);
    m_pLabel->setAutoFillBackground(true);
    row->addSpacing(7);
    row->addWidget(m_pButton);
    row->addSpacing(7);
    row->addWidget(m_pLabel);
    row->addSpacing(16);

    connect(m_pManager, QOverload<TySpDeviceInfo>::of(&JOVPlayBackCtrlManager::changeDevice), this,
            &JOVPlayBackDeviceRootInfoWidget::deviceChange);
    connect(m_pButton, &QPushButton::clicked, this, &JOVPlayBackDeviceRootInfoWidget::infoBtnStateChange);
    connect(this, &JOVPlayBackDeviceRootInfoWidget::camInfoVisbale, m_pManager,
            &JOVPlayBackCtrlManager::setChildDeviceRecInfoShow);
}

void JOVPlayBackDeviceRootInfoWidget::infoBtnStateChange()
{
    const TySpDeviceInfo device = m_pManager->getDeviceInfo();
    // The click has already switched the selection by now. With no device, or with a camera, it is
    // switched back and nothing is emitted, so the button does not stay open over nothing.
    if (!device || IsCameraDevice(device->GetDeviceType())) {
        m_pButton->SetSelected(!m_pButton->IsSelected());
        return;
    }
    emit camInfoVisbale(m_pButton->IsSelected());
}

void JOVPlayBackDeviceRootInfoWidget::deviceChange()
{
    if (const TySpDeviceInfo device = m_pManager->getDeviceInfo()) {
        const QString name = device->GetDeviceName(true);
        m_pLabel->setToolTip(name);
        m_pLabel->setText(m_pLabel->fontMetrics().elidedText(name, Qt::ElideRight, m_pLabel->width()));
    } else {
        m_pLabel->setText(tr("REC Information"));
    }
    // Rows left open for the device before are closed, so the new one starts with them shut. A
    // button that is not selected emits nothing.
    if (m_pButton->IsSelected()) {
        emit camInfoVisbale(false);
        m_pButton->SetSelected(false);
    }
}
