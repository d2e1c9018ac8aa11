/*
 * Pins down the state of newly built map records and how they behave when copied or carried in a
 * QVariant. Each slot builds its own records on the stack or in a shared pointer, so the tests
 * share no state and can run in any order. Only the variant test needs a set-up step, the
 * registration of the meta types.
 */
#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapGroup.h"
#include "RecordMetaTypes.h"

#include <QtTest>

class tst_MapRecords : public QObject
{
    Q_OBJECT

private slots:
    void newMap();
    void newMapDevice();
    void mapDeviceCopiesPolygon();
    void newGroups();
    void recordsTravelInVariants();
};

void tst_MapRecords::newMap()
{
    const stMap map;
    // QSizeF is valid only when width and height are both at least 0, so -1 by -1 marks a map with
    // no crop set.
    QCOMPARE(map.crop, QSizeF(-1, -1));
    QVERIFY(!map.crop.isValid());
    QVERIFY(map.map_guid.isEmpty() && map.reg_name.isEmpty() && map.file_name.isEmpty());
    QVERIFY(map.res1.isEmpty() && map.res5.isEmpty());
    QCOMPARE(map.crop_origin, QPointF(0, 0));
    QVERIFY(!map.is_new && !map.is_changed && !map.is_deleted);
}

void tst_MapRecords::newMapDevice()
{
    const stMapdevice item;
    for (double value : {item.line_x, item.line_y, item.rect_x, item.rect_y, item.circle_x, item.circle_y})
        QCOMPARE(value, 0.0);
    QVERIFY(item.polygon.isEmpty());
    QVERIFY(item.dev_guid.isEmpty() && item.model_name.isEmpty());
    QVERIFY(!item.is_new && !item.is_changed && !item.is_deleted);
}

void tst_MapRecords::mapDeviceCopiesPolygon()
{
    stMapdevice source;
    source.dev_sub_type = stMapdevice::SubTypePolygon;
    source.polygon = {QPointF(1, 2), QPointF(3, 4), QPointF(5, 6)};
    // QList shares its data until one side writes. The two writes below must detach the copy,
    // leaving the source at three points while the copy has four.
    stMapdevice copy = source;
    copy.polygon[1] = QPointF(30, 40);
    copy.polygon.append(QPointF(7, 8));
    QCOMPARE(source.polygon, QList<QPointF>({QPointF(1, 2), QPointF(3, 4), QPointF(5, 6)}));
    QCOMPARE(copy.polygon.size(), 4);
    QCOMPARE(copy.dev_sub_type, 17);
}

void tst_MapRecords::newGroups()
{
    const stMapGroup mapGroup;
    QVERIFY(mapGroup.parent_map_group_guid.isEmpty());
    QVERIFY(!mapGroup.is_new && !mapGroup.is_changed && !mapGroup.is_deleted);
    const stMapDeviceGroup itemGroup;
    QVERIFY(itemGroup.group_guid.isEmpty() && itemGroup.res3.isEmpty());
    QVERIFY(!itemGroup.is_new && !itemGroup.is_changed && !itemGroup.is_deleted);
}

void tst_MapRecords::recordsTravelInVariants()
{
    // QMetaType::type finds types by name at run time, so both names must be registered before the
    // lookups below.
    RegisterRecordMetaTypes();
    TySpMap spMap(new stMap);
    spMap->reg_name = QStringLiteral("Floor 1");
    const QVariant mapVariant(QMetaType::type("TySpMap"), &spMap);
    QCOMPARE(mapVariant.value<TySpMap>()->reg_name, QStringLiteral("Floor 1"));

    stMapdevice item;
    PST_MAP_DEVICE pItem = &item;
    // The constructor takes the address of the value to copy. The value here is itself a pointer,
    // hence the address of pItem and not pItem.
    const QVariant pointerVariant(QMetaType::type("PST_MAP_DEVICE"), &pItem);
    QCOMPARE(pointerVariant.value<PST_MAP_DEVICE>(), &item);
}

QTEST_GUILESS_MAIN(tst_MapRecords)
#include "tst_MapRecords.moc"
