#pragma once

#include <QProxyStyle>

namespace UI {

// Proxy style of the skinned scroll bars: only the bar's thickness differs from the base.
class QJvScrollBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit QJvScrollBarStyle(QStyle* base = nullptr);
    explicit QJvScrollBarStyle(const QString& key);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void setPM_ScrollBarExtent(int extent) { m_nScrollBarExtent = extent; }

private:
    int m_nScrollBarExtent = 14;
};

} // namespace UI
