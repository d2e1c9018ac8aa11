#include "BookmarkStruct.h"
#include "DeviceGroupInfo.h"
#include "EventPolicyStruct.h"
#include "FavoriteStruct.h"
#include "RecordMetaTypes.h"
#include "UserGroupStruct.h"
#include "UserInfo.h"

#include <QtTest>

class tst_ConfigRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newEventPolicy();
    void newUserAndGroups();
    void userGroupCopySharesRecords();
    void favoriteOwnsItsPanels();
    void newBookmark();
    void recordsTravelInVariants();
};

void tst_ConfigRecords::initTestCase()
{
    RegisterRecordMetaTypes();
}

void tst_ConfigRecords::newEventPolicy()
{
    const tagEventPolicyStruct policy;
    QCOMPARE(policy.eventin_type, -1);
    QCOMPARE(policy.eventout_type, -1);
    QCOMPARE(policy.event_policy_index, 0);
    QVERIFY(policy.eventin_value_map.isEmpty() && policy.eventout_value_map.isEmpty());
    QVERIFY(policy.eventin_values.isEmpty() && policy.eventout_values.isEmpty());
    QVERIFY(policy.eventin_device_list.isEmpty() && policy.eventout_device_list.isEmpty());
    QVERIFY(policy.eventin_devices.isEmpty() && policy.eventout_devices.isEmpty());
    QVERIFY(policy.event_schedule.event_schedule.isEmpty());

    const QMap<int, QList<bool>>& mapSchedule = policy.event_schedule.schedule_map;
    QCOMPARE(mapSchedule.keys(), QList<int>({1, 2, 3, 4, 5, 6, 7}));
    for (const QList<bool>& listHours : mapSchedule) {
        QCOMPARE(listHours.size(), 24);
        QVERIFY(!listHours.contains(false));
    }
}

void tst_ConfigRecords::newUserAndGroups()
{
    const _JV_USER_INFO user;
    QCOMPARE(user.permission_level, 1);
    QCOMPARE(user.authority, 2047u);
    QCOMPARE(user.user_index, 0);
    QVERIFY(!user.full_access && !user.all_devices && !user.all_favorites && !user.all_device_groups);
    QVERIFY(user.allowed_devices.isEmpty());

    const tagUserGroupStruct userGroup;
    QCOMPARE(userGroup.permission_level, 0);
    QCOMPARE(userGroup.parent_user_group_index, 0);

    const _DEVICE_GROUP_INFO deviceGroup;
    QCOMPARE(deviceGroup.device_group_index, 0);
    QCOMPARE(deviceGroup.parent_device_group_index, 0);
    QVERIFY(!deviceGroup.flag);
    QVERIFY(deviceGroup.devices.isEmpty() && deviceGroup.child_groups.isEmpty());
}

void tst_ConfigRecords::userGroupCopySharesRecords()
{
    TySpDeviceInfo spShared(new DEVICE_INFO);
    tagUserGroupStruct source;
    source.user_group_name = QStringLiteral("Operators");
    source.authority = 4095;
    source.allowed_devices.insert(QStringLiteral("{a}"), spShared);
    source.child_groups.append(TySpUserGroupInfo(new tagUserGroupStruct));

    tagUserGroupStruct copy(source);
    copy.allowed_devices.insert(QStringLiteral("{b}"), TySpDeviceInfo(new DEVICE_INFO));
    QCOMPARE(source.allowed_devices.size(), 1);
    QCOMPARE(copy.allowed_devices.size(), 2);
    QCOMPARE(copy.allowed_devices.value(QStringLiteral("{a}")), spShared);
    QCOMPARE(copy.child_groups.first(), source.child_groups.first());
    QCOMPARE(copy.user_group_name, source.user_group_name);
    QCOMPARE(copy.authority, 4095u);
}

void tst_ConfigRecords::favoriteOwnsItsPanels()
{
    const tagFavoritePanel newPanel;
    QCOMPARE(newPanel.selected_tab, -1);
    QCOMPARE(newPanel.rect, QRect(0, 0, 0, 0));
    QCOMPARE(newPanel.rect.right(), -1);
    QVERIFY(newPanel.side_panel_shown);
    const tagFavoriteTab newTab;
    QCOMPARE(newTab.id, -1);
    QCOMPARE(newTab.view_layout, 4);
    QCOMPARE(newTab.page, 1);

    // Destroying the favorite frees every panel, tab and video (checked by the leak detector).
    TySpFavoriteInfo spFavorite(new tagFavoriteStruct);
    tagFavoriteVideo video;
    video.device_unique_id = QStringLiteral("{device}");
    tagFavoriteTab tab;
    tab.videos << video << video;
    tagFavoritePanel panel;
    panel.tabs << tab;
    spFavorite->panels << panel << panel;
    QCOMPARE(spFavorite->panels[1].tabs[0].videos[1].device_unique_id, QStringLiteral("{device}"));
    QVERIFY(!spFavorite->default_flag);
    QCOMPARE(spFavorite->favorite_index, 0);
    spFavorite.reset();
}

void tst_ConfigRecords::newBookmark()
{
    const tagBookmarkStruct bookmark;
    QVERIFY(!bookmark.spare.isNull());
    QVERIFY(bookmark.spare.isEmpty());
    QCOMPARE(bookmark.bookmark_index + bookmark.device_index + bookmark.parent_device_index, 0);
    QCOMPARE(bookmark.device_channel, 0);
}

void tst_ConfigRecords::recordsTravelInVariants()
{
    TySpDeviceGroupInfo spGroup(new _DEVICE_GROUP_INFO);
    QCOMPARE(QVariant::fromValue(spGroup).value<TySpDeviceGroupInfo>(), spGroup);

    TySpEventPolicy spPolicy(new tagEventPolicyStruct);
    const QVariant policyVariant(QMetaType::type("TySpEventPolicy"), &spPolicy);
    QCOMPARE(policyVariant.value<TySpEventPolicy>(), spPolicy);

    tagUserGroupStruct userGroup;
    userGroup.user_group_name = QStringLiteral("Guests");
    const QVariant groupVariant(QMetaType::type("USERGROUP_STRUCT"), &userGroup);
    QCOMPARE(groupVariant.value<tagUserGroupStruct>().user_group_name, QStringLiteral("Guests"));

    tagFavoriteStruct favorite;
    PFAVORITE_STRUCT pFavorite = &favorite;
    const QVariant pointerVariant(QMetaType::type("PFAVORITE_STRUCT"), &pFavorite);
    QCOMPARE(pointerVariant.value<PFAVORITE_STRUCT>(), &favorite);
}

QTEST_GUILESS_MAIN(tst_ConfigRecords)
#include "tst_ConfigRecords.moc"
