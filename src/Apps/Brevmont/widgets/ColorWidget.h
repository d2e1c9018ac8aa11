#pragma once

#include <QColor>
#include <QWidget>

// A plain widget filled with one colour: a coloured panel, or a line at a fixed height of 1.
class ColorWidget : public QWidget
{
    Q_OBJECT

public:
    ColorWidget(QWidget* parent, QColor colour);
};
