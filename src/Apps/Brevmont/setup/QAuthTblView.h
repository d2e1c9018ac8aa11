#pragma once

#include "QSetupTblViewBase.h"

class QAuthItemDelegate;
class QAuthListModel;
class QCmnHeaderView;

// The authorities under a check-all box, "FUNCTION" and "DESCRIBED": a box, a name and a
// description per row, rows 34 px high, the box column narrow. GUI thread only.
class QAuthTblView : public QSetupTblViewBase
{
    Q_OBJECT

public:
    QAuthTblView(QWidget* parent, SvContainer* container);

    // Row -1 appends.
    void insertItem(int row, quint64 mask, bool checked);
    void enableItem(quint64 mask, bool enable);
    void updateItem(quint64 mask, bool checked);
    bool isCheckitem(int row) const;
    // Whether a row is enabled and checked.
    bool isGrantedItem(int row) const;
    quint64 getSelectPermission(int row) const;
    quint64 getSelectPermission(QModelIndex index) const;
    int getRowCount() const;
    void removeItem(QModelIndex index);

    QAuthListModel* Model() const { return m_pModel; }
    QCmnHeaderView* Header() const { return m_pHeader; }

public slots:
    // Checks or unchecks every enabled row.
    void slotSelectAllCheckBox(bool bCheck);

protected:
    int ListRowCount() const override { return getRowCount(); }

private:
    QAuthListModel* m_pModel = nullptr;
    QCmnHeaderView* m_pHeader = nullptr;
    QAuthItemDelegate* m_pDelegate = nullptr;
};
