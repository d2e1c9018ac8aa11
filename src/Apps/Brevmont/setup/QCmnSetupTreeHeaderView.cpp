/*
 * Gives the tree header a settable height and a check-all box that code can set.
 */
#include "QCmnSetupTreeHeaderView.h"

QCmnSetupTreeHeaderView::QCmnSetupTreeHeaderView(QAbstractItemView* view, SvContainer* container, bool checkBox)
    : QCmnHeaderBase(view, container, checkBox, Variant::Tree, "QCmnSetupTreeHeaderView")
{
}

void QCmnSetupTreeHeaderView::CheckAll(bool checked)
{
    m_bChecked = checked;
    // Emitted even when the state is unchanged, unlike a flip.
    emit signalSelectAllCheckBox(checked);
    viewport()->update();
}

QSize QCmnSetupTreeHeaderView::sizeHint() const
{
    return QSize(QHeaderView::sizeHint().width(), m_nHeight);
}
