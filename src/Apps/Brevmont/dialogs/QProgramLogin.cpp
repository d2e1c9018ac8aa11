#include "QProgramLogin.h"

#include "Brevmont.h"
#include "PirelFactory.h"
#include "PixmapWidget.h"
#include "QPirelButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace UI {

namespace {

constexpr int kFieldWidth = 198;
constexpr int kLogoHeight = 140;

} // namespace

QProgramLogin::QProgramLogin(QWidget* parent)
    : QBaseDialog(parent)
{
    makeTitleWidget();
    makeContentWidget();
    makeBottomWidget();
    WireStandardButtons();
    adjustSize();
}

void QProgramLogin::makeTitleWidget()
{
    if (!m_pTitleLabel)
        m_pTitleLabel = MakeTitleLabel(QString());
    if (!m_pCloseButton)
        m_pCloseButton = MakeCloseButton();
    m_pTitleWidget->setColors(Qt::transparent);
}

void QProgramLogin::makeContentWidget()
{
    m_pContentLayout->setContentsMargins(20, 0, 20, 16);
    if (!m_pLogoWidget) {
        m_pLogoWidget = new PixmapWidget(m_pContentWidget, QString());
        m_pLogoWidget->setContentsMargins(0, 0, 0, 0);
        if (GUI_SKIN::PIXIMG* logo = m_pSkin ? m_pSkin->get_pixmap_image(19) : nullptr)
            m_pLogoWidget->setPixmap(logo->pixmap, 0);
        m_pLogoWidget->setFixedHeight(kLogoHeight);
        m_pContentLayout->addWidget(m_pLogoWidget, 0, 0);
    }
    if (!m_pFieldsWidget) {
        m_pFieldsWidget = new QWidget(m_pContentWidget);
        m_pFieldsLayout = new QGridLayout(m_pFieldsWidget);
        m_pFieldsLayout->setContentsMargins(0, 42, 0, 0);
        m_pFieldsLayout->setSpacing(5);
        BuildLoginFields(m_pFieldsLayout, m_pFieldsWidget, kFieldWidth, tr("Login ID"), tr("Password"));
        m_pFieldsLayout->setAlignment(m_pErrorLabel, Qt::AlignLeft | Qt::AlignVCenter);
        m_pContentLayout->addWidget(m_pFieldsWidget, 1, 0);
    }
}

void QProgramLogin::makeBottomWidget()
{
    if (m_pOkButton)
        return;
    m_pOkButton = CreatePirelButton(ePirelType(1), QSize(276, 34), tr("LOG IN"), 66, eImgType(2), m_pBottomWidget,
                                    QPirelButton::eBA_None);
    if (m_pOkButton)
        m_pBottomLayout->addWidget(m_pOkButton);
}

void QProgramLogin::slotClickedBtnClose()
{
    Brevmont* window = Brevmont::GetExisting();
    if (!window || window->ShowQuestionExit() != 2)
        return;
    QMetaObject::invokeMethod(window, "closeWindowEx", Qt::QueuedConnection);
    close();
}

void QProgramLogin::slotClickedBtnOk()
{
    TryLogin(tr("Please Insert your ID or Password"));
}

void QProgramLogin::slotClickedBtnCancel()
{
    close();
}

} // namespace UI
