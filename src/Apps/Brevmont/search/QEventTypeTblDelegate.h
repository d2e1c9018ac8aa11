#pragma once

#include "QCommonTblDelegate.h"

class QEventTypeTblView;

// The delegate of the event-type check list: single types stand indented under the
// "All Event" row, and a release anywhere on a row toggles it.
class QEventTypeTblDelegate : public QCommonTblDelegate
{
    Q_OBJECT

public:
    QEventTypeTblDelegate(QEventTypeTblView* view, int mode, GUI_SKIN::CSkinEntry* skin);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    bool m_bCheckBox = false;

signals:
    void signalCheckClicked(int selectRow, bool bCheck);
    void signalTextClicked(const QModelIndex& index, QString& text);

private:
    int IndentOf(const QModelIndex& index) const;

    int m_nMode;
};
