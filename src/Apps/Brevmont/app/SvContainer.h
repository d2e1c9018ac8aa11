#pragma once

#include "SvContrainer_callback.h"

#include <QReadWriteLock>

class FileDownloader;
class JvFramelessHelper;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class JvEventTableItemModel;
class QJvTreeItemModel;
} // namespace UI

// The context the main window shares with every panel, dialog and widget: the skin,
// the main window's frameless helper, the item models that the side-panel trees of
// every main panel share, the shared live event list model and the snapshot
// downloader. The container owns none of them.
class SvContainer : public SvContrainer_callback
{
public:
    SvContainer() = default;
    ~SvContainer() override = default;
    SvContainer(const SvContainer&) = delete;
    SvContainer& operator=(const SvContainer&) = delete;

    // Null until the skin is loaded and again after it was unloaded.
    GUI_SKIN::CSkinEntry* GetSkinEntry() const { return m_pSkinEntry; }
    void SetSkinEntry(GUI_SKIN::CSkinEntry* pSkin) { m_pSkinEntry = pSkin; }

    // Null until the main window made it.
    JvFramelessHelper* GetFramelessHelper() const { return m_pFramelessHelper; }
    void SetFramelessHelper(JvFramelessHelper* pHelper) { m_pFramelessHelper = pHelper; }

    // The models of the side-panel trees, one per kind of tree: null until the first tree
    // of the kind made its model.
    enum TreeModelKind {
        DeviceTreeModel = 0,
        GroupTreeModel = 1,
        FavoriteTreeModel = 2,
        MapTreeModel = 3,
        TreeModelKinds = 4
    };
    UI::QJvTreeItemModel* GetTreeModel(TreeModelKind eKind) const { return m_treeModels[eKind]; }
    void SetTreeModel(TreeModelKind eKind, UI::QJvTreeItemModel* pModel) { m_treeModels[eKind] = pModel; }

    // The live event list model; read and written under GetEventModelLock().
    UI::JvEventTableItemModel* GetEventListModel() const { return m_pEventListModel; }
    void SetEventListModel(UI::JvEventTableItemModel* pModel) { m_pEventListModel = pModel; }
    QReadWriteLock* GetEventModelLock() { return &m_lock; }

    FileDownloader* GetFileDownloader() const { return m_pFileDownloader; }
    void SetFileDownloader(FileDownloader* pDownloader) { m_pFileDownloader = pDownloader; }

private:
    GUI_SKIN::CSkinEntry* m_pSkinEntry = nullptr;
    JvFramelessHelper* m_pFramelessHelper = nullptr;
    UI::QJvTreeItemModel* m_treeModels[TreeModelKinds] = {};
    UI::JvEventTableItemModel* m_pEventListModel = nullptr;
    QReadWriteLock m_lock;
    FileDownloader* m_pFileDownloader = nullptr;
};
