#pragma once

#include <QStandardItemModel>

namespace UI {

// Model of the skinned tables: every cell can be dragged and dropped on, the root only
// dropped on, and rows are only moved.
class QJvTableViewItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit QJvTableViewItemModel(QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
};

} // namespace UI
