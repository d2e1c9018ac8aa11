#pragma once

#include "FavoriteStruct.h"
#include "JvSideTreeView.h"

#include <memory>

class QAction;

namespace UI {

class QAddFavoriteDialog;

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
    void slotActRename();
    void slotActModify();
    void slotActDelete();
    void slotCreateFavorite(const QString& sGuid);
    void slotReorderItems() override;
    // "Add" opens the add dialog; its new favorite is listed last.
    void slotHeaderButtonClicked(const QString& text) override;

protected:
    bool FillMenu(QJvMenu* menu, QStandardItem* item) override;

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool AcceptsOwnDrag(const QDropEvent* event, QStandardItem* target) const override;

private:
    void initAction();
    // The add dialog, without parent and kept on top, with the title and on the favorite when given.
    static std::unique_ptr<QAddFavoriteDialog> NewDialog(const QString& title, const TySpFavoriteInfo& favorite,
                                                         bool renameOnly);

    QAction* m_pRunAction = nullptr;
    QAction* m_pDefaultAction = nullptr;
    QAction* m_pRenameAction = nullptr;
    QAction* m_pSaveAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
};

} // namespace UI
