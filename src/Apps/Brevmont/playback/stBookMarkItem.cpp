#include "stBookMarkItem.h"

#include <QDebug>

stBookMarkItem::~stBookMarkItem()
{
    qDebug() << "stBookMarkItem";
}
