#pragma once

#include <QStandardItemModel>

namespace UI {

// Base model of the side-panel trees: draggable items, an item count kept by the owning
// tree, and the in-process drag data "QJvTreeItemModel/data" (a big-endian 32-bit count,
// then the native 8-byte address of each dragged item). Read it back only through
// QJvTreeDragReader, which takes a handle only while it is a live item of this model.
class QJvTreeItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit QJvTreeItemModel(QObject* parent = nullptr);

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetCount(int nCount);
    int GetCount() const { return m_nCount; }
    void IncreaseCount();
    void DecreaseCount();

signals:
    void signalCountChange(int nCount);

private:
    int m_nCount = 0;
};

} // namespace UI
