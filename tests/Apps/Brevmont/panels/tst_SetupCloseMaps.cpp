// The Devices and Map tabs of the real setup window in the started program, closed with Yes
// or No: a camera registered and saved is placed on a map before Close; a map's new picture
// replaces the one in use only when the close stores it; a deleted map leaves no row and no
// file behind, and the Map tab that showed it lets it go.
#include "Brevmont.h"
#include "CConnectionWarningGuard.h"
#include "CLoggedInProgram.h"
#include "CProgramConnection.h"
#include "CProgramRig.h"
#include "DevicesPageDriving.h"
#include "JvSetupMapTreeView.h"
#include "MainPanel.h"
#include "MapCtrlManager.h"
#include "MapEditorSteps.h"
#include "MapPanel.h"
#include "MapWorkingCopy.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QGlobalConfig.h"
#include "QMapAddDeviceDlg.h"
#include "QMapAddDeviceGroupDlg.h"
#include "QMapAddMapGroupDlg.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QSetupDeviceTreeView.h"
#include "QMapDlg.h"
#include "QMapSidePanelWidget.h"
#include "QMapWidgetDlg.h"
#include "QPirelButton.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "CSetupFileChooser.h"
#include "SetupBoxes.h"
#include "SqlFile.h"
#include "StatusTabRows.h"
#include "SvSetupDlg.h"
#include "TabWidget.h"

#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace MapEditorSteps;

namespace {

constexpr int kTimeoutMs = 20000;

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Clicks the row of the tree, at any level, that shows the text.
bool ClickRow(QTreeView* view, const QString& text, const QModelIndex& parent = QModelIndex())
{
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == text) {
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            return true;
        }
        view->expand(index);
        if (ClickRow(view, text, index))
            return true;
    }
    return false;
}

// "Add Device" on the shown map: a new device group of that name holding the device.
void PlaceIn(QMapWidgetDlg* page, const QString& group, const TySpDeviceInfo& device)
{
    WhenShown<QMapAddDeviceDlg>([group, device](QMapAddDeviceDlg* dialog) {
        WhenShown<QMapAddDeviceGroupDlg>([group](QMapAddDeviceGroupDlg* groupDialog) {
            QTest::keyClicks(groupDialog->nameEdit(), group);
            QTest::mouseClick(groupDialog->okButton(), Qt::LeftButton);
        });
        emit dialog->groupList()->activated(0);
        dialog->deviceTree()->UpdateDeviceListCheck(device, true);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(page->deviceButton(0), Qt::LeftButton);
}

TySpMap RunningMap(const QString& name)
{
    for (const TySpMap& map : QGlobalConfig::GetInstance()->OutputGuidToMap()) {
        if (map->reg_name == name)
            return map;
    }
    return {};
}

} // namespace

class tst_SetupCloseMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void savedCameraIsPlacedBeforeClose();
    void pictureKeptOnNoAndReplacedOnYes();
    void pictureInPlaceBeforeItsRowIsStored();
    void deletedMapLeavesNothingBehind();

private:
    SELVANTAV2::MainPanel* Panel() const { return m_program.Window()->GetMainPanel(0); }
    // The setup window on its Map tab; its map page, null when it did not show.
    QMapWidgetDlg* OpenMapTab();
    void SaveAndClose(const QString& answer);
    // "Edit" on the map: the dialog's Address becomes the picture, then OK.
    void ChangePicture(QMapWidgetDlg* page, const QString& map, const QString& picture);
    int Rows(const QString& sql) { return SqlFile(m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3")).Scalar(sql).toInt(); }
    QString MapsFolder() const { return m_rig.WorkFolder() + QStringLiteral("/maps"); }
    QString StagedFolder() const { return MapsFolder() + QStringLiteral("/staged"); }

    CProgramRig m_rig;
    CLoggedInProgram m_program;
    QTemporaryDir m_pictures;
    QPointer<SvSetupDlg> m_window;
};

void tst_SetupCloseMaps::initTestCase()
{
    QVERIFY(m_pictures.isValid());
    QVERIFY(m_program.Start(m_rig));
    QVERIFY(StatusTabRows::Store(StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Gate"), 0)));
    WritePicture(m_pictures.path(), QStringLiteral("first.png"), 800, 500);
    WritePicture(m_pictures.path(), QStringLiteral("second.png"), 640, 480);
}

void tst_SetupCloseMaps::cleanupTestCase()
{
    m_program.Stop();
}

void tst_SetupCloseMaps::cleanup()
{
    if (m_window)
        DevicesPageDriving::Close(Panel(), m_window, QStringLiteral("No"));
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

QMapWidgetDlg* tst_SetupCloseMaps::OpenMapTab()
{
    if (!DevicesPageDriving::Open(Panel(), m_window))
        return nullptr;
    QTabBar* tabs = m_window->TabWidget()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(SvSetupDlg::MapTab).center());
    auto* page = qobject_cast<QMapWidgetDlg*>(m_window->MapHost()->GetPage(0));
    return page && QTest::qWaitFor([page] { return page->isVisible(); }, kTimeoutMs) ? page : nullptr;
}

void tst_SetupCloseMaps::SaveAndClose(const QString& answer)
{
    if (answer == QLatin1String("Yes")) {
        CBoxAnswerer saved;
        QTest::mouseClick(m_window->SaveButton(), Qt::LeftButton);
    }
    QVERIFY(DevicesPageDriving::Close(Panel(), m_window, answer));
}

void tst_SetupCloseMaps::ChangePicture(QMapWidgetDlg* page, const QString& map, const QString& picture)
{
    QVERIFY(ClickRow(page->sidePanel()->mapTree(), map));
    CSetupFileChooser::Set([picture](auto...) { return picture; });
    WhenShown<QMapAddMapGroupDlg>([](QMapAddMapGroupDlg* dialog) {
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(page->sidePanel()->headerButton(1), Qt::LeftButton);
    CSetupFileChooser::Set(nullptr);
}

// A camera registered on the Devices tab and saved there has its key: the Map tab places it
// before Close, and the running configuration stores the placement under that key.
void tst_SetupCloseMaps::savedCameraIsPlacedBeforeClose()
{
    QDeviceRegisterGroupDlg* devices = DevicesPageDriving::Open(Panel(), m_window);
    QVERIFY(devices);
    const TySpDeviceInfo porch = StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Porch"), 0);
    porch->SetAddress(QStringLiteral("127.0.0.9"));
    devices->slotDeviceRegister(porch, 0);
    const TySpDeviceInfo registered = Panel()->GetSetupConfig()->GetDevice(porch->GetGuid());
    QVERIFY(registered);
    {
        CBoxAnswerer saved;
        QTest::mouseClick(m_window->SaveButton(), Qt::LeftButton);
    }
    QVERIFY(!registered->GetUniqueKey().isEmpty());

    QTabBar* tabs = m_window->TabWidget()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(SvSetupDlg::MapTab).center());
    auto* page = qobject_cast<QMapWidgetDlg*>(m_window->MapHost()->GetPage(0));
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    CBoxAnswerer answerer;
    const TySpMap map = AddMap(page, QStringLiteral("Porch plan"), m_pictures.filePath(QStringLiteral("first.png")));
    QVERIFY(map);
    page->manager()->ShowMapNDevice(map, {}, 4);
    PlaceIn(page, QStringLiteral("Entrance"), registered);
    QVERIFY2(!answerer.Seen().join(QLatin1Char('\n')).contains(QStringLiteral("Save the setup before placing")),
             qPrintable(answerer.Seen().join(QLatin1Char('\n'))));
    const TySpMapDevice placed = NamedPlacement(page->workingCopy(), map, registered->GetDeviceName(true));
    QVERIFY(placed);
    QCOMPARE(placed->dev_guid, registered->GetUniqueKey());
    SaveAndClose(QStringLiteral("Yes"));

    const TySpDeviceInfo stored = QGlobalConfig::GetInstance()->GetDeviceByUniqueKey(placed->dev_guid);
    QVERIFY(stored);
    QCOMPARE(stored->GetGuid(), registered->GetGuid());
    QCOMPARE(Rows(QStringLiteral("SELECT COUNT(*) FROM tbl_map_device WHERE dev_guid = '%1'").arg(placed->dev_guid)), 1);
    QCOMPARE(Rows(QStringLiteral("SELECT COUNT(*) FROM tbl_devices WHERE unique_key = '%1'").arg(placed->dev_guid)), 1);
}

// A new picture chosen for a stored map waits until the close stores the map: No keeps the
// picture in use byte for byte, Yes puts the new one in its place; nothing stays waiting.
void tst_SetupCloseMaps::pictureKeptOnNoAndReplacedOnYes()
{
    const QByteArray first = Bytes(m_pictures.filePath(QStringLiteral("first.png")));
    const QByteArray second = Bytes(m_pictures.filePath(QStringLiteral("second.png")));
    QMapWidgetDlg* page = OpenMapTab();
    QVERIFY(page);
    QVERIFY(AddMap(page, QStringLiteral("Hall plan"), m_pictures.filePath(QStringLiteral("first.png"))));
    SaveAndClose(QStringLiteral("Yes"));
    const QString placed = RunningMap(QStringLiteral("Hall plan"))->file_name;
    QVERIFY(placed.startsWith(m_rig.WorkFolder() + QStringLiteral("/maps/")));
    QCOMPARE(Bytes(placed), first);

    for (const QString& answer : {QStringLiteral("No"), QStringLiteral("Yes")}) {
        page = OpenMapTab();
        QVERIFY(page);
        ChangePicture(page, QStringLiteral("Hall plan"), m_pictures.filePath(QStringLiteral("second.png")));
        // Until the close, the running program shows the picture it had.
        QCOMPARE(Bytes(RunningMap(QStringLiteral("Hall plan"))->file_name), first);
        SaveAndClose(answer);
        const bool stored = answer == QLatin1String("Yes");
        QCOMPARE(Bytes(RunningMap(QStringLiteral("Hall plan"))->file_name), stored ? second : first);
        QCOMPARE(SqlFile(m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3"))
                     .Scalar(QStringLiteral("SELECT file_name FROM tbl_map WHERE reg_name = 'Hall plan'"))
                     .toString(),
                 RunningMap(QStringLiteral("Hall plan"))->file_name);
        QVERIFY(QDir(StagedFolder()).entryList(QDir::Files).isEmpty());
    }
}

// A PNG picture replaced by a JPEG one: the new file is in place, beside the old one, when
// the commit stores the row that names it, so that a kill at any moment leaves a row naming a
// file there; the old file goes after the commit. A Setup closed later keeps the picture.
void tst_SetupCloseMaps::pictureInPlaceBeforeItsRowIsStored()
{
    QMapWidgetDlg* page = OpenMapTab();
    QVERIFY(page);
    QVERIFY(AddMap(page, QStringLiteral("Yard plan"), m_pictures.filePath(QStringLiteral("first.png"))));
    SaveAndClose(QStringLiteral("Yes"));
    const QString before = QFileInfo(RunningMap(QStringLiteral("Yard plan"))->file_name).fileName();
    QVERIFY(before.endsWith(QLatin1String(".png")));

    QStringList atCommit;
    CProgramConnection watch(m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3"), QStringLiteral("tbl_map"),
                             [&] { atCommit = QDir(MapsFolder()).entryList(QDir::Files); });
    QVERIFY(watch.IsWatching());
    page = OpenMapTab();
    QVERIFY(page);
    ChangePicture(page, QStringLiteral("Yard plan"), WritePicture(m_pictures.path(), QStringLiteral("third.jpg"), 700, 400));
    SaveAndClose(QStringLiteral("Yes"));
    const QString after = RunningMap(QStringLiteral("Yard plan"))->file_name;
    QVERIFY(after.endsWith(QLatin1String(".jpeg")));
    QCOMPARE(SqlFile(m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3"))
                 .Scalar(QStringLiteral("SELECT file_name FROM tbl_map WHERE reg_name = 'Yard plan'"))
                 .toString(),
             after);
    QVERIFY2(atCommit.contains(before) && atCommit.contains(QFileInfo(after).fileName()),
             qPrintable(atCommit.join(QLatin1String(", "))));
    QTRY_VERIFY(!QFile::exists(MapsFolder() + QLatin1Char('/') + before));

    QVERIFY(OpenMapTab());
    QVERIFY(DevicesPageDriving::Close(Panel(), m_window, QStringLiteral("No")));
    QVERIFY(QFile::exists(after));
    QVERIFY(QDir(StagedFolder()).entryList(QDir::Files).isEmpty());
}

// A map with a placed camera, shown on a Map tab, deleted in setup: after Close with Yes no
// row of the map, its device groups, items or links is left, nor its picture, and the Map
// tab no longer shows it.
void tst_SetupCloseMaps::deletedMapLeavesNothingBehind()
{
    QMapWidgetDlg* page = OpenMapTab();
    QVERIFY(page);
    CBoxAnswerer answerer(QStringLiteral("Yes"));
    const TySpMap map = AddMap(page, QStringLiteral("Old wing"), m_pictures.filePath(QStringLiteral("second.png")));
    QVERIFY(map);
    page->manager()->ShowMapNDevice(map, {}, 4);
    TySpDeviceInfo gate;
    for (const TySpDeviceInfo& device : Panel()->GetSetupConfig()->GetAllDevice(true)) {
        if (device->GetDeviceName() == QLatin1String("Gate"))
            gate = device;
    }
    QVERIFY(gate);
    PlaceIn(page, QStringLiteral("Doors"), gate);
    SaveAndClose(QStringLiteral("Yes"));
    const TySpMap stored = RunningMap(QStringLiteral("Old wing"));
    QVERIFY(stored);
    const QString picture = stored->file_name;
    QVERIFY(QFile::exists(picture));
    const QString ofMap = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE map_guid = '%2'");
    const QString links = QStringLiteral("SELECT COUNT(*) FROM tbl_map_device_group_to_device WHERE "
                                         "map_device_group_guid IN "
                                         "( SELECT group_guid FROM tbl_map_device_group WHERE map_guid = '%1' )")
                              .arg(stored->map_guid);
    QCOMPARE(Rows(links), 1);

    TabWidget* tabs = Panel()->GetTabWidget();
    auto* mapTab = qobject_cast<SELVANTAV2::MapPanel*>(tabs->addDisplay(PRIMARY_MAP_NEXT));
    QVERIFY(mapTab);
    mapTab->manager()->ShowMapNDevice(stored, {}, 4);
    QCOMPARE(mapTab->manager()->GetCurrentMap(), stored);

    page = OpenMapTab();
    QVERIFY(page);
    QVERIFY(ClickRow(page->sidePanel()->mapTree(), QStringLiteral("Old wing")));
    QTest::mouseClick(page->sidePanel()->headerButton(2), Qt::LeftButton);
    SaveAndClose(QStringLiteral("Yes"));

    QVERIFY(!RunningMap(QStringLiteral("Old wing")));
    for (const char* table : {"tbl_map", "tbl_map_device_group", "tbl_map_device"})
        QCOMPARE(Rows(ofMap.arg(QLatin1String(table), stored->map_guid)), 0);
    QCOMPARE(Rows(QStringLiteral("SELECT COUNT(*) FROM tbl_map_group_to_map WHERE map_guid = '%1'").arg(stored->map_guid)), 0);
    // The stored links are gone, and so are any left without their device group.
    QCOMPARE(Rows(QStringLiteral("SELECT COUNT(*) FROM tbl_map_device_group_to_device WHERE map_dev_guid NOT IN "
                                 "( SELECT map_dev_guid FROM tbl_map_device )")),
             0);
    QVERIFY(!QFile::exists(picture));
    QTRY_VERIFY_WITH_TIMEOUT(!mapTab->manager()->GetCurrentMap(), kTimeoutMs);
    SaveGrab(mapTab, QStringLiteral("map_tab_after_map_deleted"));
    tabs->setCurrentWidget(mapTab);
    tabs->removeCurrentDisplay();
}

QTEST_MAIN(tst_SetupCloseMaps)
#include "tst_SetupCloseMaps.moc"
