#pragma once

#include "JvDeviceSourceTreeView.h"

#include <QMap>
#include <QSet>
#include <QString>

class QDropEvent;
class QMimeData;

namespace UI {

// The tree of the Group section: the device groups the logged-in user may see, nested,
// each group's sub-groups before its member devices, each recorder's channels below it.
// In edit mode a level-0 user moves groups and devices within the tree, after which the
// shown hierarchy, order and member lists are stored, and adds devices dragged from
// another tree to a group.
class JvGroupTreeView : public JvDeviceSourceTreeView
{
    Q_OBJECT

public:
    JvGroupTreeView(QWidget* parent, SvContainer* container);

    int getGroupCount() const { return Count(); }
    void loadModelData() override;
    void addGroupItem(QStandardItem* parent, TySpDeviceGroupInfo& group);
    void addItem(QStandardItem* parent, TySpDeviceInfo device, eTreeDataType kind);
    // The groups and devices of a drag, as the configuration has them now; nothing for
    // a drag of another program.
    static void getMimeDataToInfo(const QList<QStandardItem*>& items, QList<TySpDeviceGroupInfo>& groups,
                                  QList<TySpDeviceInfo>& devices);

public slots:
    void slotReorderItems() override;

protected:
    bool FillMenu(QJvMenu* menu, QStandardItem* item) override;

    // A move within the tree; an addition from elsewhere.
    bool AcceptsOwnDrag(const QDropEvent* event, QStandardItem* target) const override;
    bool AcceptsForeignDrag(const QDropEvent* event, QStandardItem* target) const override;
    void DropForeign(QDropEvent* event, QStandardItem* target) override;
    bool OnItemLandsBelow() const override { return false; }

private:
    // What the last reorder must keep of a shown group that the user does not see.
    struct Hidden
    {
        QString parentGuid;
        qint64 parentIndex = 0;
        QList<TySpDeviceInfo> members;
    };

    void AddGroupRows(QStandardItem* parent, TySpDeviceGroupInfo& group, QSet<QString>& path);
    void AddMembers(QStandardItem* target, const TySpDeviceGroupInfo& group, const QList<TySpDeviceInfo>& devices);
    // Rebuilds the records of a subtree from the rows; a device already listed by its
    // group is listed once.
    void getRecursiveDeviceGroupInfo(QStandardItem* item, QList<TySpDeviceGroupInfo>& groups, int& sequence);
    // The shown groups and what of each the user cannot see, before a reorder rewrites them.
    QMap<QString, Hidden> HiddenParts() const;
    static void Restore(const TySpDeviceGroupInfo& group, const Hidden& hidden);
    // Puts a group's sub-groups before its devices, each in their present order, and
    // drops a second row of the same device.
    static void SortChildRows(QStandardItem* item);
    static int ChannelCount(const TySpDeviceInfo& device);
};

} // namespace UI
