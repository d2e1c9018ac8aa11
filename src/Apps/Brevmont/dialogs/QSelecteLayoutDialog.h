#pragma once

#include "CustomLayout.h"
#include "LayoutItem.h"
#include "QBaseDialog.h"

#include <QIcon>

class QStandardItem;

namespace UI {

class QJvScrollBar;
class QJvScrollBarStyle;
class QJvTableView;
class QJvTableViewItemModel;
class QJvTableViewItemProxyModel;
class QJvTableViewStyledItemDelegate;

// The layout picker of a display panel: "Add Layout", "Modify" and "Delete" over a table
// of the custom layouts of a copied layout set, and the 2x2 to 8x8 grid buttons below.
// It stores nothing: each choice is a signal carrying a pointer to a copy of the layout
// on the emitting slot's stack, valid only during a direct call. It hides after a
// choice and when it loses the focus; its owner deletes it.
class QSelecteLayoutDialog : public QBaseDialog
{
    Q_OBJECT

public:
    explicit QSelecteLayoutDialog(QWidget* parent = nullptr);

    void init();
    // Takes a copy of the set; with refill the table is rebuilt from it.
    void SetCustomLayout(CCustomLayout& layouts, bool refill);
    // Rebuilds the table from the set: every layout outside the built-in grids, by id.
    void UpdateLayout();
    // Appends one row for the layout.
    void AddLayout(CLayoutItem& item);
    // Copies the item and makes its row, if any, the table's current row.
    void SetCurLayoutItem(CLayoutItem& item);

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

signals:
    void signalChangeLayout(CLayoutItem* item);
    void signalAddLayout();
    void signalModifyLayout(CLayoutItem* item);
    void signalDeleteLayout(CLayoutItem* item);

public slots:
    void slotClickedAddLayout();
    void slotClickedModify();
    void slotClickedDelete();
    void slotClickedLayout2x2();
    void slotClickedLayout3x3();
    void slotClickedLayout4x4();
    void slotClickedLayout5x5();
    void slotClickedLayout6x6();
    void slotClickedLayout7x7();
    void slotClickedLayout8x8();
    void slotClickedLayoutCustom();
    void slotMousePressEvent();
    void slotMouseDblClickEvent();

protected:
    // The picker cannot be dragged.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static constexpr int kGridButtons = 7;

    void BuildRowIcon();
    QPirelButton* MakeTitleButton(const QString& text, unsigned int image);
    void DressTable();
    void DressScrollBars();
    QPirelButton* MakeGridButton(int grid);
    // The model item of the table's current row; null without one.
    QStandardItem* CurrentItem() const;
    // The layout of the current row's key; false without a row or when the key is gone.
    bool CurrentLayout(CLayoutItem& item, bool* hasRow) const;
    void ChooseGrid(int viewLayout);

    QPirelButton* m_pAddButton = nullptr;
    QPirelButton* m_pModifyButton = nullptr;
    QPirelButton* m_pDeleteButton = nullptr;
    QJvTableView* m_pTable = nullptr;
    QIcon m_rowIcon;
    QJvTableViewItemModel* m_pModel = nullptr;
    QJvTableViewItemProxyModel* m_pProxy = nullptr;
    QJvTableViewStyledItemDelegate* m_pDelegate = nullptr;
    QJvScrollBarStyle* m_pScrollBarStyle = nullptr;
    QJvScrollBar* m_pVerticalBar = nullptr;
    QJvScrollBar* m_pHorizontalBar = nullptr;
    QPirelButton* m_pGridButtons[kGridButtons] = {};
    CCustomLayout m_layouts;
    CLayoutItem m_currentItem;
};

} // namespace UI
