#include "QLoginQuestionDlg.h"

#include "QColorLineEdit.h"
#include "QTextColorButton.h"
#include "KitSkin.h"
#include "RegistrationSkin.h"
#include "SetupSkin.h"
#include "Titlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr quint16 kFont = 19;
constexpr quint16 kCaptionColour = 26;
constexpr quint16 kWidthSize = 53;
constexpr quint16 kHeightSize = 54;
constexpr int kHeightLess = 43;
const QSize kEditSize(327, 34);
const QSize kButtonSize(140, 34);
const QColor kMessageColour(245, 73, 73);

} // namespace

QLoginQuestionDlg::QLoginQuestionDlg(QWidget* parent, Qt::WindowFlags flags)
    : QRegistrationFrameDlg(parent, flags)
{
    if (!m_pSkin)
        return;
    InitDlgItems();
    BuildLayout();
    setFixedSize(m_pSkin->get_coordinate_size(kWidthSize), m_pSkin->get_coordinate_size(kHeightSize) - kHeightLess);
}

bool QLoginQuestionDlg::InitDlgItems()
{
    if (!LoadFrame("QLoginQuestionDlg::InitDlgItems"))
        return false;
    MakeTitleBar(QString());
    if (!MakeEdits() || !MakeButtons())
        return false;
    MakeLabels();
    m_pTitleBar->setTitleName(tr("Onvif Discovery"));
    setWindowTitle(tr("Onvif Discovery"));
    return true;
}

bool QLoginQuestionDlg::MakeEdits()
{
    return RegistrationSkin::MakeLoginEdits(this, m_pSkin, "QLoginQuestionDlg::MakeEdits", kEditSize, &m_pLoginId,
                                            &m_pPassword);
}

bool QLoginQuestionDlg::MakeButtons()
{
    const GUI_SKIN::TEXT_BUTTON* okStyle = m_pSkin->get_text_button_info(0);
    const GUI_SKIN::TEXT_BUTTON* cancelStyle = m_pSkin->get_text_button_info(1);
    if (!okStyle || !cancelStyle) {
        SetupSkin::ReportMissing("QLoginQuestionDlg::MakeButtons", "text button", okStyle ? 1 : 0);
        return false;
    }
    m_pOk = RegistrationSkin::MakeTextButton(this, m_pSkin, *okStyle, tr("OK"), kButtonSize);
    m_pCancel = RegistrationSkin::MakeTextButton(this, m_pSkin, *cancelStyle, tr("Cancel"), kButtonSize);
    connect(m_pOk, &QAbstractButton::clicked, this, &QLoginQuestionDlg::slotOkClicked);
    connect(m_pCancel, &QAbstractButton::clicked, this, &QLoginQuestionDlg::closeWindow);
    return true;
}

void QLoginQuestionDlg::MakeLabels()
{
    const QColor caption = KitSkin::TextColour(m_pSkin, kCaptionColour);
    m_pLoginLabel = RegistrationSkin::MakeLabel(this, m_pSkin, tr("Login ID"), kFont, caption, 53);
    m_pPasswordLabel = RegistrationSkin::MakeLabel(this, m_pSkin, tr("Password"), kFont, caption, 53);
    m_pMessage = RegistrationSkin::MakeLabel(this, m_pSkin, QString(), kFont, kMessageColour, kEditSize.width());
}

void QLoginQuestionDlg::BuildLayout()
{
    QVBoxLayout* column = RegistrationSkin::MakeColumn(this, BorderWidth());
    if (m_pTitleBar)
        column->addWidget(m_pTitleBar);
    column->addSpacing(10);
    if (!m_pMessage)
        return;
    for (const auto& field : {qMakePair(m_pLoginLabel, m_pLoginId), qMakePair(m_pPasswordLabel, m_pPassword)}) {
        QHBoxLayout* row = RegistrationSkin::AddRow(column);
        row->addWidget(field.first);
        row->addSpacing(16);
        row->addWidget(field.second);
        column->addSpacing(8);
    }
    QHBoxLayout* message = RegistrationSkin::AddRow(column);
    message->addSpacing(69);
    message->addWidget(m_pMessage);
    column->addSpacing(8);
    column->addStretch();
    column->addWidget(RegistrationSkin::MakeButtonStrip(this, {}, {m_pOk, m_pCancel}));
}

void QLoginQuestionDlg::slotOkClicked()
{
    m_strLoginID = m_pLoginId->text();
    m_strPassword = m_pPassword->text();
    if (m_strLoginID.isEmpty()) {
        m_pMessage->setText(tr("Please enter your Login ID"));
        return;
    }
    accept();
}

void QLoginQuestionDlg::closeWindow()
{
    reject();
}
