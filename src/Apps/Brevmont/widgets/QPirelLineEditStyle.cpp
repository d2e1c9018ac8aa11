#include "QPirelLineEditStyle.h"

int QPirelLineEditStyle::pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option,
                                     const QWidget* widget) const
{
    if (metric == QStyle::PM_TextCursorWidth)
        return m_nTextCursorWidth;
    return QCommonStyle::pixelMetric(metric, option, widget);
}
