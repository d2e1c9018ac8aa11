#include "QDeviceListHeaderView.h"

QDeviceListHeaderView::QDeviceListHeaderView(QAbstractItemView* view, SvContainer* container)
    : QCmnHeaderBase(view, container, true, Variant::DeviceList, "QDeviceListHeaderView")
{
}
