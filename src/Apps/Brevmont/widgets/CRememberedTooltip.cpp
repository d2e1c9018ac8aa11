#include "CRememberedTooltip.h"

#include <QWidget>

void CRememberedTooltip::Activate(QWidget* widget, const QString& text, int msec)
{
    if (m_strText.isEmpty())
        m_strText = text;
    ShowRemembered(widget, msec);
}

void CRememberedTooltip::Deactivate(QWidget* widget)
{
    widget->setToolTip(QString());
    widget->setToolTipDuration(0);
}

void CRememberedTooltip::ShowRemembered(QWidget* widget, int msec)
{
    widget->setToolTip(m_strText);
    widget->setToolTipDuration(msec);
}
