#include "QProgramLockLogin.h"

#include "QPirelButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace UI {

namespace {

constexpr int kFieldWidth = 208;

} // namespace

QProgramLockLogin::QProgramLockLogin(QWidget* parent)
    : QBaseDialog(parent)
{
    makeTitleWidget();
    makeContentWidget();
    makeBottomWidget();
    WireStandardButtons();
}

void QProgramLockLogin::makeTitleWidget()
{
    if (!m_pTitleLabel)
        m_pTitleLabel = MakeTitleLabel(tr("Program Lock"));
    if (!m_pCloseButton)
        m_pCloseButton = MakeCloseButton();
}

void QProgramLockLogin::makeContentWidget()
{
    if (m_pIdEdit)
        return;
    BuildLoginFields(m_pContentLayout, m_pContentWidget, kFieldWidth, tr("Login ID"), tr("Password"));
    m_pContentLayout->setAlignment(m_pErrorLabel, Qt::AlignVCenter);
    m_pErrorLabel->setMinimumWidth(kFieldWidth);
}

void QProgramLockLogin::makeBottomWidget()
{
    if (!m_pOkButton) {
        m_pOkButton = MakeBottomButton(tr("OK"));
        m_pBottomLayout->addWidget(m_pOkButton);
        m_pBottomLayout->addSpacing(8);
    }
    if (!m_pCancelButton) {
        m_pCancelButton = MakeBottomButton(tr("Cancel"));
        m_pBottomLayout->addWidget(m_pCancelButton);
    }
}

void QProgramLockLogin::slotClickedBtnClose()
{
    close();
}

void QProgramLockLogin::slotClickedBtnOk()
{
    TryLogin(tr("Please Insert your ID or Password"));
}

void QProgramLockLogin::slotClickedBtnCancel()
{
    close();
}

} // namespace UI
