/*
 * Joins the shared header to the table variant and its translation context.
 */
#include "QCmnHeaderView.h"

QCmnHeaderView::QCmnHeaderView(QAbstractItemView* view, SvContainer* container, bool checkBox)
    : QCmnHeaderBase(view, container, checkBox, Variant::Table, "QCmnHeaderView")
{
}
