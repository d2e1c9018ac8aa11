/*
 * Fills a flat list with one row for each favorite and turns menu commands, double-clicks and
 * drops into changes of the favorite records. A row carries a shared pointer to its record, so a
 * change made through a row or a dialog is seen by the other holders of that record, and the row
 * text is then refreshed from it. Running a favorite only emits its guid; storing goes through
 * QGlobalConfig. The model keeps its count apart from its rows, so code that adds or removes a row
 * must adjust both.
 */
#include "JvFavoriteTreeView.h"

#include "ConnectChecked.h"
#include "JvFavoriteTreeItemModel.h"
#include "QAddFavoriteDialog.h"
#include "QColorMessageBox.h"
#include "QFavoriteManager.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QJvStandardItem.h"
#include "QJvTreeItemModel.h"
#include "SvContainer.h"

#include <QAction>
#include <QDropEvent>
#include <QMouseEvent>

#include <algorithm>

namespace UI {

JvFavoriteTreeView::JvFavoriteTreeView(QWidget* parent, SvContainer* container) : JvSideTreeView(parent, container)
{
    init();
    setSelectionMode(QAbstractItemView::SingleSelection);
    initAction();
    // The model is passed as a factory because the favorite trees of one container share a single
    // model.
    initModelData(SvContainer::FavoriteTreeModel, [] { return new JvFavoriteTreeItemModel; }, tr("Favorite"));
}

void JvFavoriteTreeView::initAction()
{
    // The run action stands for all five: they are created together, so a second call keeps the
    // existing set.
    if (m_pRunAction)
        return;
    m_pRunAction = NewAction(tr("Execution"), SLOT(slotActRun()));
    m_pDefaultAction = NewAction(tr("Default Execution Setting"), SLOT(slotActSetRunAsDefault()));
    m_pDefaultAction->setCheckable(true);
    m_pRenameAction = NewAction(tr("Rename"), SLOT(slotActRename()));
    m_pSaveAction = NewAction(tr("Save"), SLOT(slotActModify()));
    m_pDeleteAction = NewAction(tr("Delete"), SLOT(slotActDelete()));
}

void JvFavoriteTreeView::loadModelData()
{
    if (!m_pModel)
        return;
    ClearRows();
    QList<TySpFavoriteInfo> favorites = QGlobalConfig::GetInstance()->GetAllFavorite(false);
    // Favorites with equal sequence numbers keep the order in which they were delivered: sequences
    // 2, 1, 1 give the two 1s in their old order, then the 2.
    std::stable_sort(favorites.begin(), favorites.end(),
                     [](const TySpFavoriteInfo& a, const TySpFavoriteInfo& b) { return a->sequence < b->sequence; });
    for (TySpFavoriteInfo& favorite : favorites) {
        addItem(m_pModel->invisibleRootItem(), favorite, TREE_FAVORITE);
        m_pModel->IncreaseCount();
    }
}

void JvFavoriteTreeView::addItem(QStandardItem* parent, TySpFavoriteInfo& favorite, eTreeDataType)
{
    auto* item = new QJvStandardItem(favorite->favorite_name);
    item->setToolTip(favorite->favorite_name);
    item->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
    item->setDragEnabled(true);
    // A row takes no drop onto itself, which keeps the list flat; a favorite can only land between
    // rows or in the empty area.
    item->setDropEnabled(false);
    item->setEditable(false);
    item->SetFavorite(favorite);
    parent->appendRow(item);
}

// The actions are shared by all rows, so the text and check mark that depend on the row are set
// anew before each showing. False means that the row holds no favorite and the menu stays
// unfilled.
bool JvFavoriteTreeView::FillMenu(QJvMenu* menu, QStandardItem* item)
{
    const TySpFavoriteInfo favorite = QJvStandardItem::FavoriteOf(item);
    if (!favorite)
        return false;
    // Both places are filled in one pass, so a favorite whose own name contains "%2" is still
    // shown as it is. A favorite Lobby gives 'Lobby' Execution.
    m_pRunAction->setText(QStringLiteral("'%1' %2").arg(item->text(), tr("Execution")));
    m_pDefaultAction->setChecked(favorite->default_flag);
    menu->addAction(m_pRunAction);
    menu->addSeparator();
    menu->addAction(m_pDefaultAction);
    menu->addAction(m_pRenameAction);
    menu->addAction(m_pSaveAction);
    menu->addAction(m_pDeleteAction);
    return true;
}

void JvFavoriteTreeView::slotActRun()
{
    if (const TySpFavoriteInfo favorite = QJvStandardItem::FavoriteOf(CurrentItem()))
        emit signalApplyFavorite(favorite->favorite_guid);
}

void JvFavoriteTreeView::slotActSetRunAsDefault()
{
    const TySpFavoriteInfo chosen = QJvStandardItem::FavoriteOf(CurrentItem());
    if (!chosen)
        return;
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QFavoriteManager* writer = hub->GetFavoriteMgr();
    // Read before the loop below, which clears the flag on the chosen record too; read afterwards
    // it would be false, and a second click could not switch the default off.
    const bool wasDefault = chosen->default_flag;
    // The record's XML is rebuilt together with the flag so that the two agree; without a favorite
    // manager only the flag changes.
    const auto mark = [writer](const TySpFavoriteInfo& favorite, bool on) {
        favorite->default_flag = on;
        if (writer)
            favorite->favorite_xml = writer->ConvertFavoriteStruct(*favorite);
    };
    // Clearing the whole list first leaves at most one default. Choosing B while A is the default
    // moves the mark to B; choosing A again leaves no default.
    for (const TySpFavoriteInfo& favorite : hub->GetAllFavorite(false))
        mark(favorite, false);
    mark(chosen, !wasDefault);
    if (!hub->UpdateFavoriteDB())
        qWarning("[JvFavoriteTreeView::slotActSetRunAsDefault] the favorites could not be stored");
}

std::unique_ptr<QAddFavoriteDialog> JvFavoriteTreeView::NewDialog(const QString& title,
                                                                  const TySpFavoriteInfo& favorite, bool renameOnly)
{
    auto dialog = std::make_unique<QAddFavoriteDialog>();
    // Owned here, not deleted by its own close.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    if (!title.isEmpty())
        dialog->setTitleText(title);
    if (favorite)
        dialog->setModifyFavorite(favorite, renameOnly);
    return dialog;
}

void JvFavoriteTreeView::slotActRename()
{
    QStandardItem* item = CurrentItem();
    const TySpFavoriteInfo favorite = QJvStandardItem::FavoriteOf(item);
    if (!favorite)
        return;
    NewDialog(tr("Rename Favorite"), favorite, true)->exec();
    // The dialog was given the shared record, so the name is read back from it whatever way the
    // dialog ended; an unchanged name leaves the row as it was.
    item->setText(favorite->favorite_name);
}

void JvFavoriteTreeView::slotActModify()
{
    QStandardItem* item = CurrentItem();
    const TySpFavoriteInfo favorite = QJvStandardItem::FavoriteOf(item);
    if (!favorite)
        return;
    // A save that failed was reported by the dialog.
    const bool saved = NewDialog(tr("Modify Favorite"), favorite, false)->processModify();
    // Refreshed before the result is tested, so the row shows the record's current name after a
    // failed save as well.
    item->setText(favorite->favorite_name);
    if (!saved)
        return;
    QColorMessageBox box(QColorMessageBox::Information, QString(),
                         QStringLiteral("%1 - '%2'").arg(tr("Your favorite saving is completed."), item->text()),
                         QColorMessageBox::DoneOnly, this, m_pContainer);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

void JvFavoriteTreeView::slotHeaderButtonClicked(const QString& text)
{
    if (text != QLatin1String("Add"))
        return;
    // Kept in a variable, unlike the rename dialog, because the signal must be connected before
    // exec() starts; slotCreateFavorite adds the row.
    const std::unique_ptr<QAddFavoriteDialog> dialog = NewDialog(QString(), {}, false);
    ConnectChecked(dialog.get(), SIGNAL(signalCreateFavorite(const QString&)), this,
                   SLOT(slotCreateFavorite(const QString&)));
    dialog->setFocus();
    dialog->exec();
}

void JvFavoriteTreeView::slotActDelete()
{
    QStandardItem* item = CurrentItem();
    const TySpFavoriteInfo favorite = QJvStandardItem::FavoriteOf(item);
    if (!favorite)
        return;
    // The stored favorite goes first and the row follows only on success, so a failed deletion
    // leaves the favorite listed.
    if (!QGlobalConfig::GetInstance()->DeleteFavorite(favorite->favorite_guid, true)) {
        qWarning("[JvFavoriteTreeView::slotActDelete] favorite %s could not be deleted",
                 qUtf8Printable(favorite->favorite_name));
        return;
    }
    // The model deletes the item with its row, so item must not be used after this. The list is
    // flat, so the item's row is also the model's top-level row.
    m_pModel->removeRow(item->row());
    m_pModel->DecreaseCount();
}

void JvFavoriteTreeView::slotCreateFavorite(const QString& sGuid)
{
    TySpFavoriteInfo favorite = QGlobalConfig::GetInstance()->GetFavorite(sGuid);
    if (!favorite || !m_pModel)
        return;
    addItem(m_pModel->invisibleRootItem(), favorite, TREE_FAVORITE);
    m_pModel->IncreaseCount();
}

void JvFavoriteTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler is not called, so a double-click neither expands nor edits. The favorite is
    // tested before the item is dereferenced, which covers a click beside the rows.
    QStandardItem* item = ItemAt(Rounded(event->localPos()));
    const TySpFavoriteInfo favorite = QJvStandardItem::FavoriteOf(item);
    if (favorite && item->isEnabled())
        emit signalApplyFavorite(favorite->favorite_guid);
}

// Accepts one favorite at a time, either over the empty area or at the row of a different
// favorite; the comparison is by guid.
bool JvFavoriteTreeView::AcceptsOwnDrag(const QDropEvent* event, QStandardItem* target) const
{
    QList<TySpFavoriteInfo> dragged;
    for (QStandardItem* item : OwnDraggedItems(event)) {
        if (const TySpFavoriteInfo favorite = QJvStandardItem::FavoriteOf(item))
            dragged << favorite;
    }
    if (dragged.size() >= 2)
        return false;
    if (!target)
        return true;
    const TySpFavoriteInfo targetFavorite = QJvStandardItem::FavoriteOf(target);
    return targetFavorite && std::none_of(dragged.begin(), dragged.end(), [&](const TySpFavoriteInfo& f) {
               return f->favorite_guid == targetFavorite->favorite_guid;
           });
}

void JvFavoriteTreeView::slotReorderItems()
{
    reorderFavoriteInfo();
}

void JvFavoriteTreeView::reorderFavoriteInfo()
{
    if (!m_pModel)
        return;
    int sequence = 0;
    QStandardItem* root = m_pModel->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        // A row without a favorite uses up no number, so the sequence has no gaps. loadModelData
        // sorts by these numbers at the next load.
        if (const TySpFavoriteInfo favorite = QJvStandardItem::FavoriteOf(root->child(row)))
            favorite->sequence = ++sequence;
    }
    if (!QGlobalConfig::GetInstance()->UpdateFavoriteDB())
        qWarning("[JvFavoriteTreeView::reorderFavoriteInfo] the favorite order could not be stored");
}

} // namespace UI
