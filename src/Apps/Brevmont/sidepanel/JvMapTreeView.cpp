#include "JvMapTreeView.h"

#include "QJvTreeViewStyledItemDelegate.h"

namespace UI {

JvMapTreeView::JvMapTreeView(QWidget* parent, SvContainer*)
    : QJvTreeView(parent), m_pDelegate(new QJvTreeViewStyledItemDelegate(this))
{
    setItemDelegate(m_pDelegate);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void JvMapTreeView::slotHeaderButtonClicked(const QString&) {}

} // namespace UI
