#include "CPageCounter.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QString>

#include <algorithm>

namespace {

QString Padded(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char(' '));
}

} // namespace

bool CPageCounter::SetCurrent(int page)
{
    if (page < 0 || page >= m_nCount)
        return false;
    m_nCurrent = page;
    return true;
}

void CPageCounter::SetCount(int count)
{
    m_nCount = qMax(0, count);
    m_nCurrent = qBound(0, m_nCurrent, qMax(0, m_nCount - 1));
}

void CPageCounter::SetItemsPerPage(int itemsPerPage)
{
    if (itemsPerPage > 0)
        SetCount((kItemCount + itemsPerPage - 1) / itemsPerPage);
}

void CPageCounter::Previous()
{
    m_nCurrent = (m_nCurrent > m_nCount || m_nCurrent < 1) ? m_nCount - 1 : m_nCurrent - 1;
    m_nCurrent = qMax(0, m_nCurrent);
}

void CPageCounter::Next()
{
    m_nCurrent = (m_nCurrent + 1 >= m_nCount || m_nCurrent < -1) ? 0 : m_nCurrent + 1;
}

void CPageCounter::BeginTyping(QLineEdit* field)
{
    field->setReadOnly(false);
    // After the line edit's own double-click handling, which selects only a word.
    QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void CPageCounter::FinishTyping(QLineEdit* field)
{
    field->deselect();
    field->setReadOnly(true);
    bool ok = false;
    const int typed = field->text().trimmed().toInt(&ok);
    if (ok && typed >= 1 && typed <= m_nCount)
        m_nCurrent = typed - 1;
}

void CPageCounter::Show(QLineEdit* current, QLineEdit* total) const
{
    current->setText(Padded(m_nCurrent + 1));
    total->setText(Padded(m_nCount));
}

int CPageCounter::TypeableTop() const
{
    return std::max(kItemCount, m_nCount);
}

int CPageCounter::ExtraFieldWidth(const QFont& font) const
{
    const int digits = QString::number(std::max(m_nCount, m_nCurrent + 1)).size();
    if (digits <= 2)
        return 0;
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QString(digits, QLatin1Char('0')))
           - metrics.horizontalAdvance(QStringLiteral("00"));
}
