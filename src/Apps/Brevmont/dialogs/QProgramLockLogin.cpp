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
    MakeAndWire();
}

void QProgramLockLogin::makeTitleWidget()
{
    MakeTitleParts(tr("Program Lock"));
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
    MakeOkCancelButtons(tr("OK"), tr("Cancel"));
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
