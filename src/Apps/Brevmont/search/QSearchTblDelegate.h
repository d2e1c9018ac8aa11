#pragma once

#include "QCommonTblDelegate.h"

#include <QIcon>
#include <QPersistentModelIndex>

class QSearchTblView;

// The delegate of the search result table: texts inset per mode and, beside the time of
// bookmark, event and text-input rows, a play button that seeks to the row's time.
class QSearchTblDelegate : public QCommonTblDelegate
{
    Q_OBJECT

public:
    QSearchTblDelegate(QSearchTblView* view, int mode, GUI_SKIN::CSkinEntry* skin);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Ends a press on a play button whose release went elsewhere: no seek.
    void CancelPlayPress(QAbstractItemModel* model);

    bool m_bCheckBox = false;

signals:
    void signalCheckClicked(int selectRow, bool bCheck);
    void signalTextClicked(const QModelIndex& index, QString& text);

private:
    void paintSearch(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QRect PlayButtonRect(const Cell& cell) const;
    void PaintPlayButton(QPainter* painter, const Cell& cell, const QModelIndex& index) const;
    void PressPlayButton(QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index,
                         const QPoint& position);
    void ReleasePlayButton(QAbstractItemModel* model, const QModelIndex& index, const QPoint& position);

    QSearchTblView* m_pSearchView;
    int m_nMode;
    QPersistentModelIndex m_pressedIndex;
    QIcon m_iconPlay;
    QRect m_rcPlayButton;
};
