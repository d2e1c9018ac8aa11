#pragma once

#include <QFont>
#include <QModelIndex>
#include <QStandardItemModel>

class SvContainer;

// One row per offered authority: its check box, name and description. Column 1 holds the
// authority's mask; a disabled row can be neither checked by the user nor counted. GUI
// thread only.
class QAuthListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QAuthListModel(QObject* parent, int columns, SvContainer* container);

    // Inserts the row of a known mask at row; an unknown mask inserts nothing.
    void insertItem(int row, quint64 mask, bool checked);
    void insertRow(int row, const QList<QStandardItem*>& items, bool enabled = true);
    // Column 1 of the first row with the mask.
    bool findItem(quint64 mask, QModelIndex& index) const;
    bool isExistItem(quint64 mask) const;
    // Enables or disables the mask's row and unchecks it either way.
    void enableItem(quint64 mask, bool enable);
    bool updateItem(quint64 mask, bool checked);
    void updateItem(int row, int column, bool checked);
    bool isCheckItem(int row) const;
    bool isEnabledItem(int row) const;
    // The mask of a row; 0 when the row holds none.
    quint64 MaskOf(int row) const;
    void clear();
    void removeItem(const QModelIndex& index);

private:
    void SetRowFlags(int row, bool enabled);

    QFont m_font;
};
