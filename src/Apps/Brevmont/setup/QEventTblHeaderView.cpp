/*
 * Sets up the shared header base in its table variant.
 */
#include "QEventTblHeaderView.h"

QEventTblHeaderView::QEventTblHeaderView(QAbstractItemView* view, SvContainer* container)
    : QCmnHeaderBase(view, container, true, Variant::Table, "QEventTblHeaderView")
{
}
