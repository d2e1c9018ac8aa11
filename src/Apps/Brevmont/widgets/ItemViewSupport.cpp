#include "ItemViewSupport.h"

#include "KitPalette.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace UI {

bool AnyChildRowAccepted(const QAbstractItemModel* model, const QModelIndex& parent,
                         const std::function<bool(int row, const QModelIndex& parent)>& accepts)
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        if (accepts(row, parent))
            return true;
    }
    return false;
}

void SetLiteralFilter(QSortFilterProxyModel* proxy, const QString& text)
{
    proxy->setFilterRegularExpression(
        QRegularExpression(QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
}

void ResizeSectionsInProportion(QHeaderView* header, int count, int widgetWidth)
{
    if (count < 1)
        return;
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += header->sectionSize(i);
    if (sum == 0)
        return;
    const double ratio = double(widgetWidth) / sum;
    for (int i = 0; i < count; ++i)
        header->resizeSection(i, int(header->sectionSize(i) * ratio));
}

void DarkenLineEditor(QWidget* editor)
{
    if (qobject_cast<QLineEdit*>(editor))
        KitPalette::SetBrush(editor, editor->backgroundRole(), QBrush(Qt::darkGray));
}

void EndOneShotEdit(const QAbstractItemView* view, const QModelIndex& index)
{
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    QModelIndex source = index;
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        source = proxy->mapToSource(source);
        model = proxy->sourceModel();
    }
    const auto* items = qobject_cast<const QStandardItemModel*>(model);
    if (QStandardItem* item = items ? items->itemFromIndex(source) : nullptr)
        item->setEditable(false);
}

} // namespace UI
