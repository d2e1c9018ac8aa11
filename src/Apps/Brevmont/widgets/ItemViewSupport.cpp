#include "ItemViewSupport.h"

#include <QHeaderView>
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

} // namespace UI
