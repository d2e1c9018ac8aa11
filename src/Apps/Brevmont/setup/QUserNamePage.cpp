/*
 * Gives the name pages their shared save sequence: SaveToDlgItems asks HasRecord, then
 * isVerification, which keeps Refusal's text as the message, and calls WriteRecord only when both
 * agree. A derived WriteRecord can therefore count on checked input.
 */
#include "QUserNamePage.h"

#include "SetupNameFields.h"

#include <QLabel>
#include <QVBoxLayout>

QUserNamePage::QUserNamePage(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
{
    MakeFramelessPage();
}

void QUserNamePage::AddLabels(const QStringList& texts, quint16 colour, quint16 font, int width)
{
    for (const QString& text : texts)
        m_labels << SetupNameFields::MakeLabel(this, m_pSkin, text, colour, font, width);
}

void QUserNamePage::LayOutRows(const QList<QWidget*>& fields)
{
    QVBoxLayout* column = SetupNameFields::MakeColumn(this);
    // Labels and fields pair by position; the shorter list sets the row count.
    for (int row = 0; row < m_labels.size() && row < fields.size(); ++row)
        SetupNameFields::AddRow(column, m_labels[row], fields[row]);
}

bool QUserNamePage::isVerification()
{
    if (!m_pSelector)
        return false;
    m_strMessage = Refusal();
    return m_strMessage.isEmpty();
}

int QUserNamePage::SaveToDlgItems()
{
    if (!HasRecord())
        return -1;
    if (!isVerification())
        return -2;
    WriteRecord();
    return 0;
}

void QUserNamePage::paintEvent(QPaintEvent*)
{
    PaintPage();
}
