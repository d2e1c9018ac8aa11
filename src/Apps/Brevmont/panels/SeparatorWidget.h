#pragma once

#include <QColor>
#include <QWidget>

// A two-colour line: the first colour over the whole widget, the second over its lower half.
class SeparatorWidget : public QWidget
{
    Q_OBJECT

public:
    SeparatorWidget(const QColor& first, const QColor& second, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_first;
    QColor m_second;
};
