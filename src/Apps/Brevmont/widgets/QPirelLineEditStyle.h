#pragma once

#include <QCommonStyle>

// The private style of a skinned line edit: the text cursor as wide as asked.
class QPirelLineEditStyle : public QCommonStyle
{
public:
    int pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void SetTextCursorWidth(int width) { m_nTextCursorWidth = width; }

private:
    int m_nTextCursorWidth = 1;
};
