#pragma once

#include "QCommonTblDelegate.h"

namespace UI {

class QPtzManageTblView;

// A check-list delegate for the PTZ lists: mode 0 paints the first column as a check
// list (a check box when the check-box flag is set, else the text), mode 1 the first two
// columns as inset texts; a release on a check box flips the row's check state.
class QPtzManageTblDelegate : public QCommonTblDelegate
{
    Q_OBJECT

public:
    QPtzManageTblDelegate(QPtzManageTblView* view, int mode, GUI_SKIN::CSkinEntry* skin);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    bool m_bCheckBox = false;

signals:
    void signalCheckClicked(int selectRow, bool bCheck);
    void signalTextClicked(const QModelIndex& index, QString& text);

protected:
    void paintExportNormal(QPainter* painter, const Cell& cell, const QModelIndex& index) const;
    void paintExportStatus(QPainter* painter, const Cell& cell, const QModelIndex& index) const;

private:
    int m_nMode;
};

} // namespace UI
