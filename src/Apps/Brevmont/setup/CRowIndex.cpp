/*
 * Keeps a hash from record key to cell and repairs it lazily. Add() and Forget() follow the owning
 * model's own changes, while signals from the item model set a stale flag for the others. Find()
 * rebuilds a stale index by the walk and checks each answer against the record itself. The owner
 * wraps its own changes in Keeping(), which stops inserts and data changes from setting the flag.
 */
#include "CRowIndex.h"

#include <QAbstractItemModel>
#include <QStandardItem>

#include <utility>

CRowIndex::CRowIndex(QAbstractItemModel* model, int recordRole, KeyOf keyOf, Walk walk, KeyChanges keyChanges)
    : m_keyOf(std::move(keyOf))
    , m_walk(std::move(walk))
    , m_keyChanges(std::move(keyChanges))
    , m_nKeyChanges(m_keyChanges())
{
    auto stale = [this] { m_bStale = true; };
    // Or-ing keeps a flag that is already set: an insert made under Keeping() must not make a
    // stale index look current.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [this] { m_bStale |= !m_bKeeping; });
    QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                     [this, recordRole](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                         // An empty role list means in Qt that any role may have changed, so it
                         // counts as a change of the record.
                         if (!m_bKeeping && (roles.isEmpty() || roles.contains(recordRole)))
                             m_bStale = true;
                     });
    QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, model, stale);
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, model, stale);
    QObject::connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, model, stale);
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved, model, stale);
}

QStandardItem* CRowIndex::Find(const QString& key)
{
    // The second attempt follows a rebuild. If A was renamed to B, Find(A) meets a cell that now
    // holds B, rebuilds, misses with an unchanged count and returns null.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_bStale)
            Rebuild();
        QStandardItem* cell = m_cells.value(key);
        QString held;
        // A hit counts only while its record still holds the key; a miss counts only if no key has
        // changed since the last build.
        if (cell ? m_keyOf(cell, held) && held == key : m_keyChanges() == m_nKeyChanges)
            return cell;
        // A record changed its key in place: this one, or one that now holds the key.
        m_bStale = true;
    }
    return nullptr;
}

// Adding the indexed cell again changes nothing; a second cell with the same key leaves the choice
// to the next rebuild.
void CRowIndex::Add(QStandardItem* cell)
{
    QString key;
    if (!m_keyOf(cell, key))
        return;
    const auto found = m_cells.constFind(key);
    if (found == m_cells.constEnd())
        m_cells.insert(key, cell);
    else if (found.value() != cell)
        // Which of the two comes first is the walk's to tell.
        m_bStale = true;
}

// Call it while the cell still holds its record, since the key is read from there.
void CRowIndex::Forget(QStandardItem* cell)
{
    QString key;
    if (!m_keyOf(cell, key))
        return;
    const auto found = m_cells.find(key);
    const bool indexed = found != m_cells.end() && found.value() == cell;
    if (indexed)
        m_cells.erase(found);
    // Another row of the key, or a row the index did not know, or a key changed in place.
    if (m_bShared || !indexed)
        m_bStale = true;
}

void CRowIndex::Rebuild()
{
    m_cells.clear();
    m_bStale = false;
    m_bShared = false;
    // Read before the walk, so a key that changes during it leaves the counts unequal and a later
    // miss rebuilds.
    m_nKeyChanges = m_keyChanges();
    m_walk([this](QStandardItem* cell) {
        QString key;
        if (!m_keyOf(cell, key))
            return;
        // The first cell visited keeps the key; later ones only set the shared flag.
        if (m_cells.contains(key))
            m_bShared = true;
        else
            m_cells.insert(key, cell);
    });
}
