#include "QJvScrollBarStyle.h"

namespace UI {

QJvScrollBarStyle::QJvScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

QJvScrollBarStyle::QJvScrollBarStyle(const QString& key) : QProxyStyle(key) {}

int QJvScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_ScrollBarExtent)
        return m_nScrollBarExtent;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace UI
