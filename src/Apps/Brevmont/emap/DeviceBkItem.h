/*
 * Declares a plain filled item that starts out in opaque blue and takes a new colour at run time.
 */
#pragma once

#include "DefaultGraphicsItem.h"

#include <QColor>

// The coloured square behind the device icon.
class DeviceBkItem : public DefaultGraphicsItem
{
public:
    DeviceBkItem();

    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QColor m_color{0, 72, 184, 255};
};
