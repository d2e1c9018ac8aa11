#pragma once

#include "QCommonTblDelegate.h"

class QExportTblView;

// The delegate of the export table: the channel check list (mode 0) and the export task
// list with its progress cell and action text (mode 1).
class QExportTblDelegate : public QCommonTblDelegate
{
    Q_OBJECT

public:
    QExportTblDelegate(QExportTblView* view, int mode, GUI_SKIN::CSkinEntry* skin);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    bool m_bCheckBox = false;

signals:
    void signalCheckClicked(int selectRow, bool bCheck);
    void signalTextClicked(const QModelIndex& index, QString& text);

private:
    int m_nMode;
};
