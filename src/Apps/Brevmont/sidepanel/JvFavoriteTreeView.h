#pragma once

#include "FavoriteStruct.h"
#include "JvSideTreeView.h"

class QAction;

namespace UI {

// The list of the Favorite section: the favorites the logged-in user may use, in their
// stored order. A favorite is run by double-click or "Execution", marked as the start-up
// default, renamed, saved anew from the current windows, deleted, or added with the
// section's "Add" button; in edit mode a level-0 user reorders them by drag and drop.
class JvFavoriteTreeView : public JvSideTreeView
{
    Q_OBJECT

public:
    JvFavoriteTreeView(QWidget* parent, SvContainer* container);

    int getFavoriteCount() const { return Count(); }
    void loadModelData() override;
    void addItem(QStandardItem* parent, TySpFavoriteInfo& favorite, eTreeDataType kind);
    // Numbers the shown favorites 1, 2, 3 ... in row order and stores every favorite.
    void reorderFavoriteInfo();

signals:
    void signalApplyFavorite(QString sFavoGuid);

public slots:
    void slotActRun();
    void slotActSetRunAsDefault();
    void slotActDelete();
    void slotCreateFavorite(const QString& sGuid);
    void slotReorderItems() override;

protected:
    bool FillMenu(QJvMenu* menu, QStandardItem* item) override;

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool AcceptsOwnDrag(const QDropEvent* event, QStandardItem* target) const override;

private:
    void initAction();

    QAction* m_pRunAction = nullptr;
    QAction* m_pDefaultAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
};

} // namespace UI
