// The setup list models and filter proxies without a window: how rows are recognised
// again, what updates change, the dash cells, the stream rows and the tree filter.

#include "CKitTestEnvironment.h"
#include "ItemViewSupport.h"
#include "QCmnSetupListModel.h"
#include "QDeviceListModel.h"
#include "QGroupTreeItemProxyModel.h"
#include "QSetupDeviceTreeListProxyModel.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SetupTestRecords.h"

#include <Scoutra/QDeviceInfo.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace SetupTestRecords;

// Lets QVariant carry the type, which the Found column of the discovery test needs. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(SetupTestRecords::Found)

namespace {

// Counting starts at 1 because column 0 holds the check value and shows no text; that is why the
// expected rows of the search list begin with an empty string.
enum Column { kModel = 1, kName = 2, kAddress = 3, kMac = 4, kFirmware = 5, kStatus = 6 };

// Written in capitals so that toLower() gives a different spelling of the same address.
const QString kMacA = QStringLiteral("00:1A:2B:3C:4D:5E");

QStringList RowTexts(const QAbstractItemModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

// Copies the texts, so a list taken before an update can be compared with the model after it.
QList<QStringList> AllTexts(const QAbstractItemModel& model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << RowTexts(model, row);
    return rows;
}

// The search list has seven columns, while the tests of registered devices build theirs with six.
std::unique_ptr<QDeviceListModel> SearchModel()
{
    return std::make_unique<QDeviceListModel>(nullptr, 7, 1, CKitTestEnvironment::Container());
}

} // namespace

class tst_SetupTableModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void foundDevicesKeyedByMacThenAddress_data();
    void foundDevicesKeyedByMacThenAddress();
    void recordsKeyedByGuid();
    void deviceRowsFoundFirstInRowOrder();
    void discoveryUpdates_data();
    void discoveryUpdates();
    void registeredRowsMatchMacInAnyCase();
    void dashesAreDisplayOnly();
    void registeredDevicesKeepTheirState();
    void streamRowsBelowACamera();
    void treeProxiesTestTopLevelRowsOnly_data();
    void treeProxiesTestTopLevelRowsOnly();
};

void tst_SetupTableModels::initTestCase()
{
    // A failure here makes QtTest skip the test functions, so they need not check the skin
    // themselves.
    QVERIFY(CKitTestEnvironment::Skin());
}

void tst_SetupTableModels::foundDevicesKeyedByMacThenAddress_data()
{
    QTest::addColumn<QString>("otherMac");
    QTest::addColumn<QString>("otherAddress");
    QTest::addColumn<int>("rows");

    // The MACs differ in their last digit, which makes two devices although name and address
    // agree.
    QTest::newRow("same name, other MAC") << QStringLiteral("00:1A:2B:3C:4D:5F") << QStringLiteral("192.0.2.1") << 2;
    // The MAC decides before the address: the same one in small letters is the same device even at
    // another address.
    QTest::newRow("MAC in other case") << kMacA.toLower() << QStringLiteral("192.0.2.9") << 1;
    // With no MAC on either side the address decides, here for one device and in the next row for
    // two.
    QTest::newRow("no MAC, same address") << QString() << QStringLiteral("192.0.2.1") << 1;
    QTest::newRow("no MAC, other address") << QString() << QStringLiteral("192.0.2.2") << 2;
}

void tst_SetupTableModels::foundDevicesKeyedByMacThenAddress()
{
    QFETCH(QString, otherMac);
    QFETCH(QString, otherAddress);
    QFETCH(int, rows);

    // The first device gets a MAC only if the other has one. Otherwise both go without, and the
    // comparison falls to the address.
    const bool firstHasMac = !otherMac.isEmpty();
    std::unique_ptr<QDeviceInfo> first(Description(firstHasMac ? kMacA : QString(), QStringLiteral("Camera"), 0, 0));
    first->m_strAddress = QStringLiteral("192.0.2.1");
    std::unique_ptr<QDeviceInfo> other(Description(otherMac, QStringLiteral("Camera"), 0, 0));
    other->m_strAddress = otherAddress;

    // Declared after the two records because it keeps plain pointers to them, and so it is
    // destroyed before them.
    QCmnSetupListModel model(nullptr, 1, CKitTestEnvironment::Container());
    model.insertItem(0, first.get());
    // The model is asked first, as a caller has to do to keep a device from being listed twice.
    if (!model.isExistItem(other.get()))
        model.insertItem(model.rowCount(), other.get());
    QCOMPARE(model.rowCount(), rows);
    QModelIndex found;
    QVERIFY(model.findItem(other.get(), found));
    // When both count as one device, searching with the second record leads to the row that still
    // holds the first.
    QCOMPARE(found.data(SETUP_ROLE_RECORD).value<QDeviceInfo*>(), rows == 1 ? first.get() : other.get());
}

void tst_SetupTableModels::recordsKeyedByGuid()
{
    QCmnSetupListModel model(nullptr, 1, CKitTestEnvironment::Container());
    // Updating every row succeeds on an empty list too.
    QVERIFY(model.UpdateAllItem(true));
    TySpDeviceInfo camera(new DEVICE_INFO());
    camera->SetGuid(QStringLiteral("{dev-1}"));
    camera->SetDeviceName(QStringLiteral("Gate"));
    TySpFavoriteInfo favorite(new tagFavoriteStruct);
    favorite->favorite_guid = QStringLiteral("{fav-1}");
    favorite->favorite_name = QStringLiteral("Night");
    model.insertItem(0, camera);
    // Devices and favourites can stand in one list; each is looked up by the GUID of its own kind
    // of record.
    model.insertItem(1, favorite);

    // Without the check flag no row has a check value, so none is picked.
    QVERIFY(!model.index(0, 0).data(SETUP_ROLE_CHECK).isValid());
    QVERIFY(model.selectedRowsToUser(0).isEmpty());

    // The list shares this record, so the new name is set on the object itself and UpdateItem
    // brings the row's text up to date.
    camera->SetDeviceName(QStringLiteral("Front gate"));
    QVERIFY(model.UpdateItem(camera));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Front gate"));
    TySpDeviceInfo stranger(new DEVICE_INFO());
    stranger->SetGuid(QStringLiteral("{dev-2}"));
    QVERIFY(!model.UpdateItem(stranger));

    // A separate object with the same GUID. Updating and removing through it shows that rows are
    // recognised by GUID and not by pointer.
    TySpFavoriteInfo sameFavorite(new tagFavoriteStruct(*favorite));
    sameFavorite->favorite_name = QStringLiteral("Day");
    // The second argument ticks the row, which had no check value until now, so it turns up among
    // the selected rows.
    QVERIFY(model.UpdateItem(sameFavorite, true));
    QCOMPARE(model.selectedRowsToUser(0), QList<QModelIndex>{model.index(1, 0)});
    QVERIFY(model.removeItem(sameFavorite));
    QCOMPARE(AllTexts(model), QList<QStringList>{{QStringLiteral("Front gate")}});

    model.clear();
    // Clearing removes the rows but keeps the column.
    QCOMPARE(model.columnCount(), 1);
    QVERIFY(!model.removeItem(camera));
}

// Rows of one GUID anywhere in the list: the first in row order is found, through inserts
// before it, removals and rows put in through the item model itself.
void tst_SetupTableModels::deviceRowsFoundFirstInRowOrder()
{
    // Every call makes a new record, so gate and gateCopy are two objects with one GUID.
    auto device = [](const QString& guid, const QString& name) {
        TySpDeviceInfo record(new DEVICE_INFO());
        record->SetGuid(guid);
        record->SetDeviceName(name);
        return record;
    };
    const TySpDeviceInfo gate = device(QStringLiteral("{g}"), QStringLiteral("Gate"));
    const TySpDeviceInfo gateCopy = device(QStringLiteral("{g}"), QStringLiteral("Gate copy"));
    const TySpDeviceInfo yard = device(QStringLiteral("{y}"), QStringLiteral("Yard"));
    QCmnSetupListModel model(nullptr, 1, CKitTestEnvironment::Container());
    // "row N" when found; else "none" and where the index was left.
    auto found = [&model](const TySpDeviceInfo& record) {
        QModelIndex index;
        const bool listed = model.findItem(record, index);
        return QStringLiteral("%1 %2").arg(listed ? "row" : "none").arg(index.row());
    };
    model.insertItem(0, gate);
    model.insertItem(1, yard);
    QCOMPARE(found(yard), QStringLiteral("row 1"));
    // The rows are now Gate copy, Gate, Yard. Looking for gate finds row 0, which is the copy,
    // since both have the same GUID.
    model.insertItem(0, gateCopy);
    QCOMPARE(found(gate), QStringLiteral("row 0"));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Gate copy"));
    // Takes out the copy by its index. A search with the copy's record then has to move on to the
    // remaining row of that GUID.
    QVERIFY(model.removeItem(model.index(0, 0)));
    QCOMPARE(found(gateCopy), QStringLiteral("row 0"));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Gate"));
    QVERIFY(model.removeItem(yard));
    // The index is left on row 0 although nothing was found, so callers must go by the return
    // value and not by whether the index is valid.
    QCOMPARE(found(yard), QStringLiteral("none 0"));
    // Exchanges the record behind row 0 without the model's own insert or remove. The lookup has
    // to follow: yard is found from now on and gate no longer is.
    model.setData(model.index(0, 0), QVariant::fromValue(yard), SETUP_ROLE_RECORD);
    QCOMPARE(found(yard), QStringLiteral("row 0"));
    QCOMPARE(found(gate), QStringLiteral("none 0"));
    // The row comes in without a record and gets one in the next line. It stands before yard's
    // row, which moves to 1 and must still be found there.
    model.insertRow(0, {new QStandardItem(QStringLiteral("Gate again"))});
    model.setData(model.index(0, 0), QVariant::fromValue(gate), SETUP_ROLE_RECORD);
    QCOMPARE(found(gate), QStringLiteral("row 0"));
    QCOMPARE(found(yard), QStringLiteral("row 1"));
    model.clear();
    // With no rows left the index stays invalid, unlike the search above that failed in a list
    // with rows.
    QCOMPARE(found(gate), QStringLiteral("none -1"));
}

void tst_SetupTableModels::discoveryUpdates_data()
{
    QTest::addColumn<Found>("update");
    QTest::addColumn<bool>("result");
    // A row of -1 means that the update must leave the whole list as it was.
    QTest::addColumn<int>("changedRow");
    QTest::addColumn<QStringList>("changedTexts");

    // The fields are, in order, MAC, address, name, ONVIF identity, firmware and whether the
    // device is registered.
    const Found onvif{QString(), QStringLiteral("192.0.2.21"), QStringLiteral("Onvif"),
                      QStringLiteral("urn:uuid:cafe"), QString(), false};
    QTest::newRow("MAC-less ONVIF device moved") << onvif << true << 1
                                                 << QStringList{QString(), QStringLiteral("PX-Onvif"), QStringLiteral("Onvif"),
                                                                QStringLiteral("192.0.2.21"), QStringLiteral("-"),
                                                                QStringLiteral("-"), QStringLiteral("Not Registered")};
    // Row 0 is found in spite of the small letters, and afterwards shows the MAC in the spelling
    // of the update.
    QTest::newRow("MAC in other case")
        << Found{kMacA.toLower(), QStringLiteral("192.0.2.10"), QStringLiteral("Renamed"), QString(),
                 QStringLiteral("2.1.0"), true}
        << true << 0
        << QStringList{QString(), QStringLiteral("PX-Renamed"), QStringLiteral("Renamed"), QStringLiteral("192.0.2.10"),
                       kMacA.toLower(), QStringLiteral("2.1.0"), QStringLiteral("Registered")};
    // Rows 0 and 2 are both named Cam. The MAC ending in 60 picks row 2, so neither the shared
    // name nor the changed address misleads the search.
    QTest::newRow("second of two devices with one name")
        << Found{QStringLiteral("00:1A:2B:3C:4D:60"), QStringLiteral("192.0.2.30"), QStringLiteral("Cam"), QString(),
                 QStringLiteral("1.0"), false}
        << true << 2
        << QStringList{QString(), QStringLiteral("PX-Cam"), QStringLiteral("Cam"), QStringLiteral("192.0.2.30"),
                       QStringLiteral("00:1A:2B:3C:4D:60"), QStringLiteral("1.0"), QStringLiteral("Not Registered")};
    // The name Cam is listed twice, but a name alone does not identify a device.
    QTest::newRow("unknown device") << Found{QStringLiteral("00:00:00:00:00:99"), QStringLiteral("192.0.2.99"),
                                             QStringLiteral("Cam"), QString(), QString(), false}
                                    << false << -1 << QStringList();
    // The address is that of row 1, but the identity is another one, so the address does not count
    // as a match here.
    QTest::newRow("unknown ONVIF identity") << Found{QString(), QStringLiteral("192.0.2.11"), QStringLiteral("Onvif"),
                                                     QStringLiteral("urn:uuid:beef"), QString(), false}
                                            << false << -1 << QStringList();
}

void tst_SetupTableModels::discoveryUpdates()
{
    QFETCH(Found, update);
    QFETCH(bool, result);
    QFETCH(int, changedRow);
    QFETCH(QStringList, changedTexts);

    std::unique_ptr<QDeviceListModel> model = SearchModel();
    model->insertDiscoveryInfo(0, Record({kMacA, QStringLiteral("192.0.2.10"), QStringLiteral("Cam"), QString(),
                                          QStringLiteral("2.0.0"), false}));
    model->insertDiscoveryInfo(1, Record({QString(), QStringLiteral("192.0.2.11"), QStringLiteral("Onvif"),
                                          QStringLiteral("urn:uuid:cafe"), QString(), false}));
    model->insertDiscoveryInfo(2, Record({QStringLiteral("00:1A:2B:3C:4D:60"), QStringLiteral("192.0.2.12"),
                                          QStringLiteral("Cam"), QString(), QStringLiteral("1.0"), false}));
    // Ticks the row before the update to see what becomes of the tick. When no row is to change,
    // row 0 is ticked instead.
    model->updateDevice(changedRow < 0 ? 0 : changedRow, 0, true);
    // Taken after the tick and before the update; the one row that may change is replaced in it
    // below.
    QList<QStringList> expected = AllTexts(*model);

    _DEVICE_INFO_T record = Record(update);
    // The same value is set for every data row, while the expected status text still follows the
    // registered flag.
    record.ucStatus = 2;
    QCOMPARE(model->UpdateDiscoveryItem(record), result);
    if (changedRow >= 0) {
        expected[changedRow] = changedTexts;
        // An update clears the tick of its row, and the row stays enabled only if the device is
        // not registered.
        QCOMPARE(model->index(changedRow, 0).data(SETUP_ROLE_CHECK).toInt(), 0);
        QCOMPARE(bool(model->flags(model->index(changedRow, kName)) & Qt::ItemIsEnabled), !update.registered);
    } else {
        // An update that found no row leaves the tick in place; 2 is the value of Qt::Checked.
        QCOMPARE(model->index(0, 0).data(SETUP_ROLE_CHECK).toInt(), 2);
    }
    // Comparing all rows shows that the neighbours kept their texts as well.
    QCOMPARE(AllTexts(*model), expected);
}

void tst_SetupTableModels::registeredRowsMatchMacInAnyCase()
{
    QDeviceListModel model(nullptr, 6, 2, CKitTestEnvironment::Container());
    std::unique_ptr<QDeviceInfo> stored(Description(kMacA, QStringLiteral("Lobby"), 0, 0));
    std::unique_ptr<QDeviceInfo> reported(Description(kMacA.toLower(), QStringLiteral("Lobby 2"), 0, 0));
    std::unique_ptr<QDeviceInfo> stranger(Description(QStringLiteral("00:1A:2B:3C:4D:99"), QStringLiteral("X"), 0, 0));
    model.insertRegisterInfo(0, stored.get());
    QModelIndex index;
    QVERIFY(model.findRegisterItem(reported.get(), index));
    // The index comes back on the MAC column and not on column 0, so a caller that wants another
    // cell has to move to it.
    QCOMPARE(index, model.index(0, kMac));
    QVERIFY(model.UpdateRegisterItem(reported.get()));
    QCOMPARE(model.index(0, kName).data().toString(), QStringLiteral("Lobby 2"));
    QVERIFY(!model.UpdateRegisterItem(stranger.get()));
    // An update for an unknown device fails and does not add a row for it.
    QCOMPARE(model.rowCount(), 1);
}

void tst_SetupTableModels::dashesAreDisplayOnly()
{
    std::unique_ptr<QDeviceListModel> model = SearchModel();
    model->insertDiscoveryInfo(0, Record({QString(), QStringLiteral("192.0.2.5"), QStringLiteral("Dome"),
                                          QStringLiteral("urn:uuid:dome"), QString(), false}));
    // Both columns have no value in this record, so each shows a centred dash.
    for (int column : {kMac, kFirmware}) {
        QCOMPARE(model->index(0, column).data().toString(), QStringLiteral("-"));
        QCOMPARE(model->index(0, column).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    }
    // The record behind the row still has empty fields. Code that reads it must not expect the
    // dash, and the dash must not find its way into it.
    const _DEVICE_INFO_T stored = model->index(0, kMac).data(QDeviceListModel::RemoteMedia).value<_DEVICE_INFO_T>();
    QCOMPARE(stored.szMacAddress[0], '\0');
    QCOMPARE(stored.szFirmware[0], '\0');

    std::unique_ptr<QDeviceInfo> device(Description(kMacA, QStringLiteral("Lobby"), 0, 0));
    model->insertRegisterInfo(1, device.get());
    // The same holds for registered devices: the cell shows a dash while the firmware text of the
    // device itself stays empty.
    QCOMPARE(model->index(1, kFirmware).data().toString(), QStringLiteral("-"));
    QVERIFY(device->m_strFirmware.isEmpty());
}

void tst_SetupTableModels::registeredDevicesKeepTheirState()
{
    std::unique_ptr<QDeviceListModel> model = SearchModel();
    model->insertDiscoveryInfo(0, Record({kMacA, QStringLiteral("192.0.2.10"), QStringLiteral("Cam"), QString(),
                                          QStringLiteral("2.0"), true}));
    // In Qt's item flags 5 is selectable (1) plus drag enabled (4). Enabled (32) is missing, so
    // the row of a registered device is greyed out.
    QCOMPARE(int(model->flags(model->index(0, 0))), 5);
    // Trying to tick a registered device has no effect, as the next line shows.
    model->updateDevice(0, 0, true);
    QCOMPARE(model->index(0, 0).data(SETUP_ROLE_CHECK).toInt(), 0);
    QCOMPARE(model->index(0, kStatus).data().toString(), QStringLiteral("Registered"));

    // The same device, now reported as not registered. Once the status is updated, the tick that
    // was refused above is accepted.
    _DEVICE_INFO_T released = Record({kMacA, QStringLiteral("192.0.2.10"), QStringLiteral("Cam"), QString(),
                                      QStringLiteral("2.0"), false});
    QVERIFY(model->UpdateDiscoveryStatus(released));
    model->updateDevice(0, 0, true);
    QCOMPARE(model->selectedRowsToUser(0), QList<QModelIndex>{model->index(0, 0)});
    // A further status update clears the tick, even though it reports the same state as before.
    QVERIFY(model->UpdateDiscoveryStatus(released));
    QVERIFY(model->selectedRowsToUser(0).isEmpty());
}

void tst_SetupTableModels::streamRowsBelowACamera()
{
    QDeviceListModel model(nullptr, 6, 2, CKitTestEnvironment::Container());
    // Camera and recorder both come with two streams and differ in the third argument, which
    // decides below whether stream rows are added.
    std::unique_ptr<QDeviceInfo> camera(Description(kMacA, QStringLiteral("Lobby"), 0, 2));
    std::unique_ptr<QDeviceInfo> recorder(Description(QStringLiteral("00:1A:2B:3C:4D:70"), QStringLiteral("NVR"), 1, 2));
    model.insertRegisterInfo(0, camera.get());
    model.insertRegisterInfo(1, recorder.get());

    // For the recorder the call adds no rows and does not mark the row as expanded.
    model.insertStreamInfo(model.index(1, 0), recorder.get());
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.index(1, kModel).data(SETUP_ROLE_EXPANDED).toBool());

    // Two stream rows go in right below the camera: it stays at row 0, its streams are 1 and 2,
    // and the recorder moves from 1 to 3.
    model.insertStreamInfo(model.index(0, 0), camera.get());
    QCOMPARE(model.rowCount(), 4);
    QVERIFY(model.index(0, kModel).data(SETUP_ROLE_EXPANDED).toBool());
    // A stream row uses the columns in its own way: codec and picture size stand where a device
    // has its address and MAC.
    QCOMPARE(RowTexts(model, 1), (QStringList{QString(), QStringLiteral("Ch #1 - Strm #1"), QStringLiteral("Stream1"),
                                              QStringLiteral("H264"), QStringLiteral("1920 * 1080 @ 30 fps"),
                                              QStringLiteral("4096 Kbps")}));
    QCOMPARE(model.index(2, kModel).data().toString(), QStringLiteral("Ch #1 - Strm #2"));
    // Row 2 is the second of the two streams, the last one below the camera.
    QVERIFY(model.index(2, 0).data(SETUP_ROLE_MARKED).toBool());
    QCOMPARE(model.index(3, kName).data().toString(), QStringLiteral("NVR"));

    // Removing a camera takes its stream rows along: of four rows three go and the recorder is
    // left.
    model.removeRegisterInfo(model.index(0, 0));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, kName).data().toString(), QStringLiteral("NVR"));
    // The recorder has no stream rows, so the call must not take away any other row.
    model.removeStreamInfo(model.index(0, 0), recorder.get());
    QCOMPARE(model.rowCount(), 1);
}

void tst_SetupTableModels::treeProxiesTestTopLevelRowsOnly_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("empty") << QString() << QStringList{"Hall", "Hall/cam 1", "Yard", "Yard/cam (2)"};
    // The children of a matching row are shown with it, although "cam (2)" does not contain the
    // text.
    QTest::newRow("top-level text, any case") << QStringLiteral("yARD") << QStringList{"Yard", "Yard/cam (2)"};
    // Both children contain "cam", but a child's text does not bring up its parent, so nothing is
    // shown.
    QTest::newRow("child text alone") << QStringLiteral("cam") << QStringList();
    // The bracket occurs in a child alone, so nothing matches. Read as a regular expression it
    // would be an invalid pattern.
    QTest::newRow("bracket is a character") << QStringLiteral("(") << QStringList();
    // Hall matches through its second column, "v1.0", while Yard has "v2" there. As a regular
    // expression the full stop would match both.
    QTest::newRow("full stop is a character") << QStringLiteral(".") << QStringList{"Hall", "Hall/cam 1"};
}

void tst_SetupTableModels::treeProxiesTestTopLevelRowsOnly()
{
    QFETCH(QString, search);
    QFETCH(QStringList, shown);

    QStandardItemModel source;
    auto* hall = new QStandardItem(QStringLiteral("Hall"));
    hall->appendRow(new QStandardItem(QStringLiteral("cam 1")));
    auto* yard = new QStandardItem(QStringLiteral("Yard"));
    yard->appendRow(new QStandardItem(QStringLiteral("cam (2)")));
    // The second column belongs to the top-level rows alone and shows that the filter looks beyond
    // column 0.
    source.appendRow({hall, new QStandardItem(QStringLiteral("v1.0"))});
    source.appendRow({yard, new QStandardItem(QStringLiteral("v2"))});

    QSetupDeviceTreeListProxyModel devices(nullptr);
    QGroupTreeItemProxyModel groups(nullptr);
    // Both proxies inherit the filter from one base class and must give the same result on the
    // same source.
    for (QSetupTreeFilterProxy* proxy : std::initializer_list<QSetupTreeFilterProxy*>{&devices, &groups}) {
        proxy->setSourceModel(&source);
        // Attached before the filter is set, so that it catches the signals which setting the
        // filter sends.
        QSignalSpy expand(proxy, &QSetupTreeFilterProxy::signalExpandIndex);
        UI::SetLiteralFilter(proxy, search);
        QStringList rows;
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const QModelIndex top = proxy->index(row, 0);
            rows << top.data().toString();
            for (int child = 0; child < proxy->rowCount(top); ++child)
                rows << top.data().toString() + "/" + proxy->index(child, 0, top).data().toString();
        }
        QCOMPARE(rows, shown);
        // If any row is shown, at least one signal to expand must have come; for an empty result
        // none is required.
        QVERIFY(expand.size() >= (shown.isEmpty() ? 0 : 1));
        // The signal's second argument has to be true every time: filtering here asks to open rows
        // and never to close them.
        for (const QList<QVariant>& call : expand)
            QVERIFY(call.at(1).toBool());
    }
}

QTEST_MAIN(tst_SetupTableModels)
#include "tst_SetupTableModels.moc"
