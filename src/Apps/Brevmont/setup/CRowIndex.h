#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QAbstractItemModel;
class QStandardItem;

// The rows of an item model by the key of their record, kept by the model's own inserts
// and removals, so that a look-up costs the same with thousands of rows as with one. Of
// several rows with one key the first in the model's own look-up order is found. A change
// that the model did not make itself (rows or records set through the item model, a reset
// or a new layout) marks the index stale, and the next look-up builds it anew by the walk.
// Records may change their key in place: the old key then finds nothing, and a key that
// misses after some key changed anywhere builds the index anew before it answers.
class CRowIndex
{
public:
    // The key of the record in an indexed cell; false when the cell holds none.
    using KeyOf = std::function<bool(QStandardItem* cell, QString& key)>;
    // Visits the indexed cells in look-up order.
    using Walk = std::function<void(const std::function<void(QStandardItem*)>& visit)>;
    // A count that grows whenever any record's key changes in place.
    using KeyChanges = std::function<quint64()>;

    CRowIndex(QAbstractItemModel* model, int recordRole, KeyOf keyOf, Walk walk, KeyChanges keyChanges);

    // The first cell of the key; null when no row holds it.
    QStandardItem* Find(const QString& key);
    // A cell the model just put into it.
    void Add(QStandardItem* cell);
    // A cell about to leave the model.
    void Forget(QStandardItem* cell);
    // Runs the model's own change of rows or records while the index keeps as it is.
    template <class Change> void Keeping(Change change)
    {
        const bool keeping = m_bKeeping;
        m_bKeeping = true;
        change();
        m_bKeeping = keeping;
    }

private:
    void Rebuild();

    KeyOf m_keyOf;
    Walk m_walk;
    KeyChanges m_keyChanges;
    // The count of key changes when the index was last built.
    quint64 m_nKeyChanges = 0;
    QHash<QString, QStandardItem*> m_cells;
    bool m_bStale = false;
    // Some key is held by more rows than the one indexed.
    bool m_bShared = false;
    bool m_bKeeping = false;
};
