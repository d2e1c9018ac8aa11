#include "QEventERecordDialog.h"

#include "PixmapWidget.h"
#include "QPirelLabel.h"

#include <QHBoxLayout>

namespace UI {

namespace {

constexpr int kTitleHeight = 40;

} // namespace

QEventERecordDialog::QEventERecordDialog(QWidget* parent)
    : QEventTargetDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "Emergency Record"),
                         QT_TRANSLATE_NOOP("QEventSettingDialog", "Ok"))
{
    // A lower title bar with a plain white title, 20 pixels before the close button.
    m_pTitleWidget->setFixedHeight(kTitleHeight);
    m_pTitleLayout->setContentsMargins(20, 1, 15, 0);
    if (auto* title = qobject_cast<QPirelLabel*>(m_pTitleLabel)) {
        title->SetTextColor(Qt::white);
        title->SetFont(&m_titleFont);
        title->setContentsMargins(0, 0, 0, 0);
        m_pTitleLayout->insertSpacing(m_pTitleLayout->indexOf(title) + 1, 20);
    }
    resize(330, 586);
}

} // namespace UI
