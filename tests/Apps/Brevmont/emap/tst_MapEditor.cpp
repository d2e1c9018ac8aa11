// The map editor of the setup window over a real SQLite configuration: maps, device
// groups and placements made through its dialogs and tools, the change report, the
// merge into the running configuration, and the edits that must survive it.
#include "CBoxLook.h"
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CFullDisk.h"
#include "CKitTestEnvironment.h"
#include "CSetupFileChooser.h"
#include "MapCtrlManager.h"
#include "MapCtrlWidget.h"
#include "MapEditorSteps.h"
#include "MapGraphicsScene.h"
#include "MapGraphicsView.h"
#include "MapItemDevice.h"
#include "MapMouse.h"
#include "MapWorkingCopy.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QGlobalConfig.h"
#include "QMapAddDeviceDlg.h"
#include "QMapAddDeviceGroupDlg.h"
#include "QMapAddMapGroupDlg.h"
#include "QMapColorDlg.h"
#include "QMapColorSquare.h"
#include "QMapDlg.h"
#include "QMapPropertiesWidget.h"
#include "QMapSidePanelWidget.h"
#include "QMapSideTab.h"
#include "QMapWidgetDlg.h"
#include "QPirelButton.h"
#include "QPirelCombobox.h"
#include "QPirelDropdown.h"
#include "QPirelDroplist.h"
#include "QPirelDroplistItem.h"
#include "QPirelDroplistItemData.h"
#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/MapPalette.h>
#include "QPirelLineEdit.h"
#include "QJvToolBoxHeader.h"
#include "DevicePropertyView.h"
#include "QSetupDeviceTreeView.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "DeviceViews.h"
#include "SetupMerge.h"
#include "SqlFile.h"
#include "StatusTabRows.h"
#include "SvSetupContainer.h"
#include "SvSetupDlg.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>

using namespace MapEditorSteps;

// Drives the map editor as a user would, with clicks, typed text and drags, and checks its working
// copy, its screen and the rows that end up in SQLite. One running configuration serves the whole
// run; NewSetupConfig makes a setup copy of it and NewPage builds a page on that copy. Edits
// collect in the page's working copy until SaveToDlgItems passes them on and SetupMerge writes
// them to the running configuration and its database. What is merged therefore stays for the cases
// that follow, which is why names carry a tag or the check is tied to a map's guid. Device and the
// setup configuration can be used only after NewSetupConfig or NewPage.
class tst_MapEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void buildsAMapWithDevicesAndMergesIt();
    void mapDialogRefuses_data();
    void mapDialogRefuses();
    void lostEdits_data();
    void lostEdits();
    void propertiesTurnTheSectorAndMoveTheCamera();
    void customColourRunsThePicker();
    void colourPickerKeepsTheOpacity_data();
    void colourPickerKeepsTheOpacity();
    void colourPickerKeepsTheHueOfAGreyAndPicksBlack();
    void toolStripStartsAndEndsDrawing();
    void placeDevicesWithoutAGroup();
    void deviceNotYetSavedIsNotPlaced();
    void deleteRemovesTheSelectedDevicesOnly();
    void modifyGroupOffersNeitherItselfNorItsSubGroups();
    void sideTabsAreSizedByTheirText_data();
    void sideTabsAreSizedByTheirText();

private:
    // A page over a fresh setup copy of the running configuration, outside a setup window.
    // A setup copy of the running configuration, logged in as the running one is.
    void NewSetupConfig();
    // Null when the window is not exposed in time, so callers check the result before using it.
    // Each call replaces the previous page and its configuration, and pointers taken from those
    // are dead afterwards.
    QMapWidgetDlg* NewPage();
    // Looks in the setup copy, not in the running configuration, and gives a null pointer when no
    // device has the name.
    TySpDeviceInfo Device(const QString& name) const;
    // Both arguments go into the SQL text as they are, so values must already be quoted by the
    // caller.
    int Rows(const QString& table, const QString& where);

    CDialogTestHub m_hub;
    QTemporaryDir m_pictures;
    // Borrowed by the page and the shared setup container. It is declared before m_page so that
    // the page is destroyed first.
    std::unique_ptr<QGlobalConfig> m_config;
    std::unique_ptr<QWidget> m_page;
};

// The devices are stored once in the running configuration, and every later setup copy inherits
// them. The recorder supplies the channel that is looked up as "Vault CH1".
void tst_MapEditor::initTestCase()
{
    QVERIFY(m_hub.Start());
    QVERIFY(m_pictures.isValid());
    using StatusTabRows::NewDevice;
    QVERIFY(StatusTabRows::Store(NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Gate"), 0)));
    QVERIFY(StatusTabRows::Store(NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Yard"), 0)));
    QVERIFY(StatusTabRows::StoreRecorder(QStringLiteral("Vault"), 2, 0));
    // The picture that the map cases choose. mapDialogRefuses_data also cuts and stretches copies
    // of it to make its broken files.
    WritePicture(m_pictures.path(), QStringLiteral("plan.png"), 1000, 700);
}

// Taken down from the user to the used: the page, the configuration it reads, then the hub
// underneath both.
void tst_MapEditor::cleanupTestCase()
{
    m_page.reset();
    m_config.reset();
    CSetupFileChooser::Set(nullptr);
    m_hub.Stop();
}

void tst_MapEditor::cleanup()
{
    // The page goes before the check, so that connection warnings raised while it is being
    // destroyed are counted against the case that made it.
    m_page.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// initCopy has to come before the login, because the password is taken from the user record inside
// the copy. The logged-in user must exist there, since the result of GetUser is used without a
// test.
void tst_MapEditor::NewSetupConfig()
{
    m_config.reset(new QGlobalConfig());
    m_config->initCopy();
    const QString login = QGlobalConfig::GetInstance()->Get_LoginUser();
    m_config->Set_LoginUser(login, m_config->GetUser(login)->password, false);
}

QMapWidgetDlg* tst_MapEditor::NewPage()
{
    // The old page still points at the configuration that the next line replaces, so it has to go
    // first.
    m_page.reset();
    NewSetupConfig();
    SvSetupContainer* context = SvSetupContainer::Get();
    // The page's constructor is not handed a configuration or a skin. The shared container must
    // hold them before the page is built.
    context->mainContainer = CKitTestEnvironment::Container();
    context->skinEntry = CKitTestEnvironment::Skin();
    context->setupConfig = m_config.get();
    auto* page = new QMapWidgetDlg(nullptr, {});
    // m_page owns the page; if closing deleted it as well, it would be destroyed twice.
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    page->resize(1200, 800);
    page->show();
    // Owned before the wait, so a page that never becomes visible is still freed.
    m_page.reset(page);
    return QTest::qWaitForWindowExposed(page) ? page : nullptr;
}

TySpDeviceInfo tst_MapEditor::Device(const QString& name) const
{
    // The first match wins, so device names have to be unique among the devices a case looks up.
    for (const TySpDeviceInfo& device : m_config->GetAllDevice(true)) {
        if (device->GetDeviceName() == name)
            return device;
    }
    return {};
}

int tst_MapEditor::Rows(const QString& table, const QString& where)
{
    SqlFile file(m_hub.DatabasePath());
    // Both places are filled in one pass, so a percent sign inside the condition, as in the LIKE
    // of lostEdits, is not mistaken for a place marker.
    return file.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
}

// The whole path of the done-when: a map from a generated picture under "root", a group
// "Lobby" with two cameras and a recorder channel on the free-cell grid, a rectangle
// drawn by a drag, Save's bit 8 once, and the rows the merge writes.
void tst_MapEditor::buildsAMapWithDevicesAndMergesIt()
{
    SqlFile before(m_hub.DatabasePath());
    // Counted before anything is done and compared again after the map is added: until the merge
    // runs, the table must not change.
    const int mapsBefore = before.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_map")).toInt();
    // This case builds a whole setup window instead of calling NewPage, so it needs only the
    // configuration.
    NewSetupConfig();
    SvSetupDlg window(nullptr, {}, CKitTestEnvironment::Container(), m_config.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTabBar* bar = window.TabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(SvSetupDlg::MapTab).center());
    auto* page = qobject_cast<QMapWidgetDlg*>(window.MapHost()->GetPage(0));
    QVERIFY(page);
    // Has to exist before the first message box can open, since such a box would otherwise wait
    // for an answer that nobody gives.
    CBoxAnswerer answerer;

    const TySpMap map = AddMap(page, QStringLiteral("Plant"), m_pictures.filePath("plan.png"));
    QVERIFY(map);
    QVERIFY(map->is_new);
    QVERIFY(page->workingCopy()->MapGroupToMap.values(QStringLiteral("root")).contains(map->map_guid));
    QVERIFY(QFile::exists(map->file_name));
    QVERIFY(map->file_name.startsWith(m_config->GetWorkDir()));
    // The copy in the work folder is its owner's alone, whatever the chosen file's mode.
    QCOMPARE(QFile::permissions(map->file_name) & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(QFileInfo(map->file_name).path()) & 0x0077, QFileDevice::Permissions());
    // Adding a map also creates a device group whose key is the map's guid followed by "1". The
    // rectangle drawn further down must land in it.
    QCOMPARE(page->workingCopy()->GuidToMapDeviceGroup.value(map->map_guid + "1")->group_name,
             QStringLiteral("figure"));
    QCOMPARE(before.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_map")).toInt(), mapsBefore);

    // Makes the new map the current one, which placing and drawing need. The short wait lets the
    // view catch up.
    page->manager()->ShowMapNDevice(map, {}, 4);
    QTest::qWait(50);
    const int placedBefore = page->workingCopy()->MapDeviceGroupToDevice.size();
    PlaceDevices(page, QStringLiteral("Lobby"),
                       {Device(QStringLiteral("Gate")), Device(QStringLiteral("Yard")),
                        Device(QStringLiteral("Vault CH1"))});
    // The one box expected while placing is the refusal that comes up before a group is chosen. A
    // second box of any kind would fail here.
    QCOMPARE(answerer.Seen(), QStringList{QStringLiteral("Please select Device Group first.")});
    // The free cells start at 36, 36 and lie 65 apart: 36, 36 + 65 = 101, 101 + 65 = 166. All
    // three fit in the first row, so y stays 36, and the sequence follows the order of placing.
    const QList<std::tuple<QString, QPointF, int>> expected = {
        {QStringLiteral("Gate"), QPointF(36, 36), 0},
        {QStringLiteral("Yard"), QPointF(101, 36), 1},
        {QStringLiteral("Vault CH1"), QPointF(166, 36), 2}};
    for (const auto& [name, at, sequence] : expected) {
        const TySpMapDevice placed = NamedPlacement(page->workingCopy(), map, name);
        QVERIFY2(placed, qPrintable(name));
        QCOMPARE(QPointF(placed->gm_point_x, placed->gm_point_y), at);
        QCOMPARE(placed->sequence, sequence);
    }
    // Counts the links between groups and devices, so a device listed twice or under two groups
    // would show.
    QCOMPARE(page->workingCopy()->MapDeviceGroupToDevice.size(), placedBefore + 3);

    QTest::mouseClick(page->toolButton(2), Qt::LeftButton);
    QWidget* viewport = page->mapWidget()->mapView()->viewport();
    // The drag is in viewport pixels and starts away from the three placed devices, so that it
    // draws instead of picking one up.
    MapMouse::Drag(viewport, QPoint(420, 300), QPoint(520, 380));
    QVERIFY(NamedPlacement(page->workingCopy(), map, QStringLiteral("Rectangle 0")));
    // The figure must be in the map's own figure group, alone, and not in "Lobby", which was used
    // last.
    QVERIFY(page->workingCopy()->MapDeviceGroupToDevice.values(map->map_guid + "1").size() == 1);
    QTest::qWait(100);
    SaveGrab(&window, QStringLiteral("map_editor_page"));

    QTest::mouseClick(window.SaveButton(), Qt::LeftButton);
    QTest::qWait(50);
    // Save in the window must leave the map bit set in the configuration's change mask.
    QVERIFY(m_config->m_nChangeConfig & QGlobalConfig::ChangeMaps);
    // A second save with nothing new reports 0: the changes were handed over by the click and are
    // not reported twice.
    QCOMPARE(page->SaveToDlgItems(m_config.get(), true), 0);

    // Writes from the setup copy into the running configuration, limited to the map part by the
    // last argument.
    QVERIFY(SELVANTAV2::SetupMerge(m_config.get(), QGlobalConfig::GetInstance(), SELVANTAV2::DeviceViews({}),
                                   QGlobalConfig::ChangeMaps)
                .Run());
    QCOMPARE(Rows("tbl_map", QStringLiteral("reg_name = 'Plant'")), 1);
    QCOMPARE(Rows("tbl_map_group_to_map", QStringLiteral("map_group_guid = 'root' AND map_guid = '%1'")
                                              .arg(map->map_guid)),
             1);
    // Both the user's group and the automatically made figure group must be stored, hence 2.
    QCOMPARE(Rows("tbl_map_device_group", QStringLiteral("group_name IN ('Lobby', 'figure') AND map_guid = '%1'")
                                              .arg(map->map_guid)),
             2);
    // The colour carries an opaque alpha, so it exceeds a signed 32-bit number: 0xFF08B800 is
    // 4278761472. Widening to 64 bits keeps it positive in the SQL text.
    QCOMPARE(Rows("tbl_map_device_group", QStringLiteral("group_name = 'Lobby' AND group_color = %1")
                                              .arg(qint64(QColor(8, 184, 0).rgb()))),
             1);
    // Three devices and the rectangle, which is stored as a placement too, make 4.
    QCOMPARE(Rows("tbl_map_device", QStringLiteral("map_guid = '%1'").arg(map->map_guid)), 4);
    // The cast makes the comparison numeric whatever type the column stores the coordinate as.
    QCOMPARE(Rows("tbl_map_device", QStringLiteral("dev_name = 'Yard' AND CAST(gm_point_x AS REAL) = 101 AND map_guid = '%1'")
                                        .arg(map->map_guid)), 1);
}

// Builds one input file per kind of refusal and lists the exact message each must give. The files
// are real ones, so the checks run against the file system and not against a stub.
void tst_MapEditor::mapDialogRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    // Writes to the map pictures of the work folder fail as on a full disk.
    QTest::addColumn<bool>("diskFull");

    const QString folder = m_pictures.path();
    const QString corrupt = folder + "/corrupt.png";
    QFile png(m_pictures.filePath("plan.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    QFile broken(corrupt);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The first 200 bytes keep the PNG signature, so the file is recognised as a PNG and fails
    // only when the picture is decoded.
    broken.write(png.read(200));
    broken.close();
    // A BMP header declaring 60000 x 60000 pixels and nothing after it.
    QByteArray bmp("BM");
    // Append mode makes the stream write behind the "BM" already in the array; without it the
    // signature would be overwritten.
    QDataStream stream(&bmp, QIODevice::Append);
    // BMP fields are little-endian, while QDataStream writes big-endian unless told otherwise.
    stream.setByteOrder(QDataStream::LittleEndian);
    // With the two signature bytes the fields add up to the 54 bytes of a complete header. 60000 x
    // 60000 is 3.6 billion pixels, beyond both limits in the message, so the refusal has to come
    // from the declared size, before memory is taken for the pixels.
    stream << quint32(54) << quint32(0) << quint32(54) << quint32(40) << qint32(60000) << qint32(60000)
           << quint16(1) << quint16(24) << quint32(0) << quint32(0) << quint32(0) << quint32(0) << quint32(0)
           << quint32(0);
    QFile huge(folder + "/huge.bmp");
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write(bmp);
    huge.close();
    // A .png name with plain text inside: the kind has to be judged by the content, not by the
    // suffix.
    QFile text(folder + "/notes.png");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all\n");
    text.close();
    QFile::remove(folder + "/pipe.png");
    // Nobody writes to this pipe, so opening it for reading in the usual way would hang. The
    // dialog has to notice what it is before it reads.
    QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe.png").constData(), 0600), 0);
    QFile::remove(folder + "/vast.png");
    QVERIFY(QFile::copy(m_pictures.filePath("plan.png"), folder + "/vast.png"));
    // The file still begins as a valid PNG, so its length is the only thing left to refuse: 300
    // MiB against the 256 MB limit.
    QVERIFY(QFile(folder + "/vast.png").resize(300LL * 1024 * 1024));  // sparse: no disk taken

    QTest::newRow("empty name") << "" << 1 << m_pictures.filePath("plan.png") << "Please enter the name." << false;
    QTest::newRow("empty name of a group") << "" << 0 << "" << "Please enter the name." << false;
    QTest::newRow("empty address") << "Plan" << 1 << "" << "Please enter the Address." << false;
    QTest::newRow("missing file") << "Plan" << 1 << folder + "/gone.png" << "Please enter valid Address." << false;
    QTest::newRow("corrupt png") << "Plan" << 1 << corrupt << "The map picture is damaged or cut short." << false;
    QTest::newRow("huge bmp") << "Plan" << 1 << folder + "/huge.bmp"
                              << "The map picture is too large: at most 16384 x 16384 pixels and 32 million pixels "
                                 "in all." << false;
    QTest::newRow("text as png") << "Plan" << 1 << folder + "/notes.png"
                                 << "The map picture is not a PNG, JPEG or BMP picture." << false;
    QTest::newRow("a named pipe") << "Plan" << 1 << folder + "/pipe.png" << "The map picture is not a regular file." << false;
    QTest::newRow("a file of 300 MiB") << "Plan" << 1 << folder + "/vast.png"
                                       << "The map picture file is larger than 256 MB." << false;
    // The picture is the good one, so the copying is the only step that can fail.
    QTest::newRow("the disk full") << "Plan" << 1 << m_pictures.filePath("plan.png")
                                   << "The picture could not be copied: the disk is full." << true;
}

// Refused inputs keep the dialog open and create nothing.
void tst_MapEditor::mapDialogRefuses()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(QString, message);
    QFETCH(bool, diskFull);

    // Has to come before the path below, because NewPage replaces m_config and with it the
    // configuration whose work folder is used.
    QMapWidgetDlg* page = NewPage();
    const QString maps = m_config->GetWorkDir() + QStringLiteral("/maps");
    // Put in place only for the row that asks for it, and removed again when the case ends, on a
    // failed check too.
    std::unique_ptr<CFullDisk> full(diskFull ? new CFullDisk(maps) : nullptr);
    QVERIFY(page);
    const int mapCount = page->workingCopy()->GuidToMap.size();
    const int groups = page->workingCopy()->GuidToMapGroup.size();
    CBoxAnswerer answerer;
    bool stillOpen = false;
    // Set up before the click, because the click on the header button returns only when the dialog
    // has closed. All work on the dialog has to happen inside this callback.
    WhenShown<QMapAddMapGroupDlg>([&](QMapAddMapGroupDlg* dialog) {
        QTest::keyClicks(dialog->nameEdit(), name);
        dialog->typeList()->setCurrentIndex(type);
        QTest::keyClicks(dialog->addressEdit(), address);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        // Noted before closeWindow, which would hide the dialog in either case. It is the proof
        // that OK itself left the dialog open.
        stillOpen = dialog->isVisible();
        dialog->closeWindow();
    });
    QTest::mouseClick(page->sidePanel()->headerButton(0), Qt::LeftButton);
    QVERIFY(stillOpen);
    // Exactly one box with exactly this text, so an input that fails several checks must still
    // give a single message.
    QCOMPARE(answerer.Seen(), QStringList{message});
    QCOMPARE(page->workingCopy()->GuidToMap.size(), mapCount);
    QCOMPARE(page->workingCopy()->GuidToMapGroup.size(), groups);
    // Nothing of the picture is left waiting.
    QVERIFY(QDir(maps + QStringLiteral("/staged")).entryList(QDir::Files).isEmpty());
}

// The names of the edits select the branches in lostEdits; "placement" and "camera" share most of
// their path there.
void tst_MapEditor::lostEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("map added then renamed") << "rename";
    QTest::newRow("group added then edited") << "group";
    QTest::newRow("placement added then deleted") << "placement";
    QTest::newRow("group deleted with its sub-group") << "subgroup";
    QTest::newRow("camera removed while map edits were pending") << "camera";
}

// Each edit goes through the page's hub and the merge; the rows tell what arrived.
void tst_MapEditor::lostEdits()
{
    QFETCH(QString, edit);
    QMapWidgetDlg* page = NewPage();
    QVERIFY(page);
    MapCtrlManager* manager = page->manager();
    CBoxAnswerer answerer;
    // The database keeps the rows of earlier rows of this test, so a time stamp in the names tells
    // this run's entries apart.
    const QString tag = QString::number(QDateTime::currentMSecsSinceEpoch());
    const TySpMap map = AddMap(page, "Map" + tag, m_pictures.filePath("plan.png"));
    QVERIFY(map);

    if (edit == "rename") {
        // The map exists only in the working copy at this point. Marking it changed must not make
        // the merge treat it as a row already stored: it still has to be inserted, under the new
        // name.
        TySpMap stored = manager->GetMap(map->map_guid);
        stored->reg_name = "Renamed" + tag;
        stored->MarkChanged();
        manager->UpdateMap("root", "root", stored, false);
    } else if (edit == "group" || edit == "subgroup") {
        TySpMapGroup group(new stMapGroup);
        group->map_group_guid = QGlobalConfig::CreateGUID();
        group->map_group_name = "Outer" + tag;
        group->parent_map_group_guid = "root";
        group->is_new = true;
        manager->CreateMapGroup(group, false);
        // Copies the outer group with its is_new mark, then gives the copy its own guid, name and
        // parent. Skipping the new guid would make both groups the same entry.
        TySpMapGroup inner(new stMapGroup(*group));
        inner->map_group_guid = QGlobalConfig::CreateGUID();
        inner->map_group_name = "Inner" + tag;
        inner->parent_map_group_guid = group->map_group_guid;
        manager->CreateMapGroup(inner, false);
        // Fetched again through the manager and edited after the sub-group was added, so the check
        // also covers that updating a parent leaves its child alone.
        TySpMapGroup stored = manager->GetMapGroup(group->map_group_guid);
        stored->map_group_name = "Edited" + tag;
        stored->MarkChanged();
        manager->UpdateMapGroup(stored, false);
        if (edit == "subgroup") {
            // Stored first; a later setup session deletes the outer group with the inner one.
            page->SaveToDlgItems(nullptr, true);
            QVERIFY(SELVANTAV2::SetupMerge(m_config.get(), QGlobalConfig::GetInstance(), SELVANTAV2::DeviceViews({}),
                                   QGlobalConfig::ChangeMaps)
                .Run());
            // Confirms that both groups really are in the table; without this, the count of 0 at
            // the end would prove nothing.
            QCOMPARE(Rows("tbl_map_group", QString("map_group_name IN ('Edited%1', 'Inner%1')").arg(tag)), 2);
            page = NewPage();
            QVERIFY(page);
            // The first manager went away with the page it belonged to. Records are also fetched
            // anew by guid, since those at hand belong to the earlier session.
            manager = page->manager();
            // The inner group is deleted before the outer one that contains it.
            for (const QString& guid : {inner->map_group_guid, group->map_group_guid}) {
                TySpMapGroup doomed = manager->GetMapGroup(guid);
                QVERIFY(doomed);
                doomed->MarkDeleted();
                manager->DeleteMapGroup(doomed, false);
            }
        }
    } else if (edit == "placement" || edit == "camera") {
        manager->ShowMapNDevice(map, {}, 4);
        PlaceDevices(page, "Lobby" + tag, {Device("Gate"), Device("Yard")});
        if (edit == "placement") {
            // Placed moments ago and not yet stored, so the deletion must cancel the insertion and
            // leave no row for Gate.
            TySpMapDevice gate = NamedPlacement(page->workingCopy(), map, "Gate");
            gate->MarkDeleted();
            // The group guid is left empty: the placement has to be found and removed without
            // being told which group lists it.
            manager->DeleteMapDevice(QString(), gate, false);
        } else {
            TySpDeviceInfo gate = Device("Gate");
            QVERIFY(gate);
            // Removes the camera from the setup copy while its placement is still pending. The
            // signal is sent by hand so that the page hears of it, and only Gate's placement may
            // vanish.
            QVERIFY(m_config->DeleteDevice(gate, false));
            emit m_config->signalDeviceUpdate();
        }
    }
    page->SaveToDlgItems(nullptr, true);
    QVERIFY(SELVANTAV2::SetupMerge(m_config.get(), QGlobalConfig::GetInstance(), SELVANTAV2::DeviceViews({}),
                                   QGlobalConfig::ChangeMaps)
                .Run());

    if (edit == "rename") {
        QCOMPARE(Rows("tbl_map", QString("map_guid = '%1' AND reg_name = 'Renamed%2'").arg(map->map_guid, tag)), 1);
    } else if (edit == "group") {
        QCOMPARE(Rows("tbl_map_group", QString("map_group_name = 'Edited%1'").arg(tag)), 1);
        QCOMPARE(Rows("tbl_map_group", QString("map_group_name = 'Inner%1'").arg(tag)), 1);
    } else if (edit == "subgroup") {
        // Filling in the tag leaves the first percent sign as the SQL wildcard, so one pattern
        // matches both the edited outer group and the inner one.
        QCOMPARE(Rows("tbl_map_group", QString("map_group_name LIKE '%%1'").arg(tag)), 0);
    } else {
        // Shared by the two placement edits: Gate must be gone, while Yard and the group made in
        // the same session must have survived.
        QCOMPARE(Rows("tbl_map_device", QString("map_guid = '%1' AND dev_name = 'Gate'").arg(map->map_guid)), 0);
        QCOMPARE(Rows("tbl_map_device", QString("map_guid = '%1' AND dev_name = 'Yard'").arg(map->map_guid)), 1);
        QCOMPARE(Rows("tbl_map_device_group", QString("group_name = 'Lobby%1'").arg(tag)), 1);
    }
    // In every variant the map added at the start must be stored exactly once.
    QCOMPARE(Rows("tbl_map", QString("map_guid = '%1'").arg(map->map_guid)), 1);
    // The merge took the camera out of the running configuration too; the later cases place it.
    if (edit == "camera")
        QVERIFY(StatusTabRows::Store(StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Gate"), 0)));
}

// Direction and the preview drive each other, out-of-range numbers cannot be typed, and
// Save with another device group moves the camera there.
void tst_MapEditor::propertiesTurnTheSectorAndMoveTheCamera()
{
    QMapWidgetDlg* page = NewPage();
    QVERIFY(page);
    CBoxAnswerer answerer;
    MapCtrlManager* manager = page->manager();
    const TySpMap map = AddMap(page, QStringLiteral("Hall"), m_pictures.filePath("plan.png"));
    manager->ShowMapNDevice(map, {}, 4);
    PlaceDevices(page, QStringLiteral("East"), {Device(QStringLiteral("Yard"))});
    // Created through the manager and left empty, so that there is a second group to move the
    // camera to.
    TySpMapDeviceGroup west(new stMapDeviceGroup);
    west->group_guid = QGlobalConfig::CreateGUID();
    west->map_guid = map->map_guid;
    west->group_name = QStringLiteral("West");
    west->is_new = true;
    manager->CreateMapDeviceGroup(map->map_guid, west, false);

    QMapPropertiesWidget* panel = page->sidePanel()->properties();
    // Opens the properties before the camera is selected.
    QTest::mouseClick(page->sidePanel()->propertyHeader(), Qt::LeftButton);
    QTest::qWait(50);
    const TySpMapDevice yard = NamedPlacement(page->workingCopy(), map, QStringLiteral("Yard"));
    // Selecting the camera fills the panel; 300 is the direction it shows for a camera that nobody
    // has turned.
    manager->ShowMapNDevice(map, yard, 1);
    QCOMPARE(panel->directionEdit()->text(), QStringLiteral("300"));
    QVERIFY(panel->infoLine(0).startsWith(QStringLiteral("Model : ")));

    QSignalSpy turns(panel->preview(), &DevicePropertyView::deviceDirectionChange);
    panel->directionEdit()->clear();
    QTest::keyClicks(panel->directionEdit(), QStringLiteral("45"));
    // Each typed digit may emit its own change, first for 4 and then for 45, so only the last one
    // is compared.
    QCOMPARE(turns.last().first().toDouble(), 45.0);
    QCOMPARE(panel->directionEdit()->text(), QStringLiteral("45"));
    // Typing goes digit by digit, and the digit that would pass the limit is dropped: 360 stops at
    // 36 and 1001 at 100. The field keeps the part already accepted.
    for (auto [edit, typed, kept] : {std::tuple{panel->directionEdit(), "360", "36"},
                                     std::tuple{panel->angleEdit(), "360", "36"},
                                     std::tuple{panel->radiusEdit(), "1001", "100"}}) {
        edit->clear();
        QTest::keyClicks(edit, QLatin1String(typed));
        QCOMPARE(edit->text(), QLatin1String(kept));
    }

    // Direction 0 and opening 45: the end handle stands at 22.5 degrees on the radius 80.
    panel->directionEdit()->clear();
    QTest::keyClicks(panel->directionEdit(), QStringLiteral("0"));
    panel->angleEdit()->clear();
    QTest::keyClicks(panel->angleEdit(), QStringLiteral("45"));
    // Scrolled into sight: the handles are where the preview last painted them.
    panel->findChild<QScrollArea*>()->ensureWidgetVisible(panel->preview());
    QWidget* viewport = panel->preview()->viewport();
    viewport->repaint();
    const QPointF centre(90, 90);
    // Turns an angle into a viewport point. The sine is subtracted because y grows downwards; 22.5
    // degrees gives about 90 + 73.9 and 90 - 30.6, which rounds to (164, 59).
    const auto onCircle = [&](double degrees) {
        const double radians = qDegreesToRadians(degrees);
        return (centre + QPointF(80 * std::cos(radians), -80 * std::sin(radians))).toPoint();
    };
    // The press has to hit the handle, hence the exact point. The sector is symmetric about
    // direction 0, so an end dragged to 30 degrees opens it to 2 x 30 = 60.
    MapMouse::Press(viewport, onCircle(22.5));
    MapMouse::MoveHeld(viewport, onCircle(30.0));
    MapMouse::Release(viewport, onCircle(30.0));
    QCOMPARE(panel->angleEdit()->text(), QStringLiteral("60"));
    SaveGrab(page->sidePanel(), QStringLiteral("map_editor_properties"));

    // Searched by text, so the case does not depend on the order in which the list shows the
    // groups.
    const QList<QPirelDroplistItemData*> groups = panel->groupList()->getStyleItemList(DLIS_Text);
    for (int i = 0; i < groups.size(); ++i) {
        if (groups[i]->text == QLatin1String("West"))
            panel->groupList()->selectIndex(i);
    }
    QTest::mouseClick(panel->saveButton(), Qt::LeftButton);
    MapWorkingCopy* copy = page->workingCopy();
    // The move has to show in the group links and not merely in the panel.
    QVERIFY(copy->MapDeviceGroupToDevice.values(west->group_guid).contains(yard->map_dev_guid));
    // Read again from the working copy by guid, since saving may have put a different record
    // there.
    const TySpMapDevice stored = copy->GuidToMapDevice.value(yard->map_dev_guid);
    QCOMPARE(stored->dev_direction, 0);
    QCOMPARE(stored->dev_angle_view, 60);
    // Moving a camera that was never stored must leave it marked as new, or the merge would have
    // no reason to insert it.
    QVERIFY(stored->is_new);
    QCOMPARE(panel->groupList()->currentData()->text, QStringLiteral("West"));
}

// A stored colour no entry has shows as "Custom"; choosing "Custom" runs the picker on it,
// and Save keeps the picked colour with its opacity.
void tst_MapEditor::customColourRunsThePicker()
{
    QMapWidgetDlg* page = NewPage();
    QVERIFY(page);
    CBoxAnswerer answerer;
    const TySpMap map = AddMap(page, QStringLiteral("Yard map"), m_pictures.filePath("plan.png"));
    page->manager()->ShowMapNDevice(map, {}, 4);
    PlaceDevices(page, QStringLiteral("Front"), {Device(QStringLiteral("Gate"))});
    TySpMapDevice gate = NamedPlacement(page->workingCopy(), map, QStringLiteral("Gate"));
    // Written straight into the working copy's record, before the camera is shown, so the panel
    // meets the colour as one that was already stored.
    gate->dev_color = qRgb(0x12, 0x34, 0x56);
    QMapPropertiesWidget* panel = page->sidePanel()->properties();
    QTest::mouseClick(page->sidePanel()->propertyHeader(), Qt::LeftButton);
    QTest::qWait(50);
    page->manager()->ShowMapNDevice(map, gate, 1);
    QPirelCombobox* colours = panel->deviceColourList();
    QCOMPARE(colours->currentData()->value, quint64(MapPalette::Custom));
    QCOMPARE(colours->currentData()->color.rgb(), qRgb(0x12, 0x34, 0x56));

    QColor offered;
    // Armed before the list is opened, because choosing the entry runs the picker, and the clicks
    // below come back only after it has closed.
    WhenShown<QMapColorDlg>([&offered](QMapColorDlg* picker) {
        offered = picker->color();
        picker->field(6)->selectAll();
        QTest::keyClicks(picker->field(6), "50");
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(colours->face(), Qt::LeftButton);
    QTRY_VERIFY(colours->dropList()->isVisible());
    QTest::mouseClick(colours->item(MapPalette::Custom), Qt::LeftButton);
    // The picker must start from the stored colour, fully opaque, and not from a default of its
    // own.
    QCOMPARE(offered.rgb(), qRgb(0x12, 0x34, 0x56));
    QCOMPARE(offered.alpha(), 255);
    QTest::mouseClick(panel->saveButton(), Qt::LeftButton);
    const TySpMapDevice stored = page->workingCopy()->GuidToMapDevice.value(gate->map_dev_guid);
    // Colour and opacity are kept in separate fields: the colour keeps its opaque alpha byte,
    // while the typed 50 percent arrives as 127 in dev_op_color.
    QCOMPARE(stored->dev_color, quint32(qRgb(0x12, 0x34, 0x56)));
    QCOMPARE(stored->dev_op_color, quint32(127));
}

// Percent is coarser than alpha, so converting there and back can lose a step. The untouched rows
// pin down that merely pressing OK does not alter the value.
void tst_MapEditor::colourPickerKeepsTheOpacity_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("returned");
    QTest::newRow("153 untouched") << 153 << "" << "60" << 153;
    // 128 of 255 is 50.2 percent and shows as 50, but typing 50 gives 127. Returning 128 here
    // shows that the untouched field was not converted back.
    QTest::newRow("128 untouched") << 128 << "" << "50" << 128;
    QTest::newRow("opaque untouched") << 255 << "" << "100" << 255;
    QTest::newRow("50 typed") << 255 << "50" << "50" << 127;
    // One percent of 255 is 2.55 and has to come back as 3, not cut down to 2.
    QTest::newRow("1 typed") << 255 << "1" << "1" << 3;
    // The dash is a marker for the test function: clear the field and type nothing. An empty
    // string already means that the field is left alone.
    QTest::newRow("emptied") << 200 << "-" << "" << 0;
}

// Opacity shows the alpha in percent; OK returns the alpha given unless Opacity was edited.
void tst_MapEditor::colourPickerKeepsTheOpacity()
{
    QFETCH(int, alpha);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, returned);
    // Called for what it sets up, the configuration and skin in the shared container. The picker
    // itself has no parent and is not part of the page.
    QVERIFY(NewPage());
    QMapColorDlg picker(nullptr);
    QVERIFY(picker.built());
    picker.SetColor(QColor(30, 140, 220, alpha));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QLineEdit* opacity = picker.field(6);
    if (!typed.isEmpty()) {
        // Select and Backspace count as an edit even when nothing is typed afterwards, which is
        // what the "emptied" row relies on.
        opacity->selectAll();
        QTest::keyClick(opacity, Qt::Key_Backspace);
        if (typed != "-")
            QTest::keyClicks(opacity, typed);
    }
    QCOMPARE(opacity->text(), shown);
    QTest::mouseClick(picker.okButton(), Qt::LeftButton);
    QVERIFY(picker.okClicked);
    QCOMPARE(picker.color().alpha(), returned);
    // The mask drops the alpha byte, so this checks that changing the opacity left red, green and
    // blue alone.
    QCOMPARE(picker.color().rgb() & 0xffffff, QColor(30, 140, 220).rgb() & 0xffffff);
}

// A grey has no hue of its own, so the picker must hold on to the one it had. The start colour has
// hue 120, and that must still show once the colour is a grey.
void tst_MapEditor::colourPickerKeepsTheHueOfAGreyAndPicksBlack()
{
    QVERIFY(NewPage());
    QMapColorDlg picker(nullptr);
    picker.SetColor(QColor::fromHsv(120, 200, 200));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // R, G and B set quietly to 128, 128, 12; the last digit typed makes the grey 128.
    for (auto [field, text] : {std::pair{3, "128"}, std::pair{4, "128"}, std::pair{5, "12"}}) {
        // With the signals blocked, the picker does not see the three intermediate colours.
        // Otherwise it would recompute after each field, and the hue could change before the grey
        // is reached.
        const QSignalBlocker quiet(picker.field(field));
        picker.field(field)->setText(QLatin1String(text));
    }
    picker.field(5)->end(false);
    // A real key press, so the field reports an edit: 12 becomes 128 and all three channels are
    // equal.
    QTest::keyClick(picker.field(5), Qt::Key_8);
    QCOMPARE(picker.field(0)->text(), QStringLiteral("120"));
    QCOMPARE(picker.field(1)->text(), QStringLiteral("0"));
    QCOMPARE(picker.color().rgb(), QColor(128, 128, 128).rgb());

    // QTest takes the point (0, 0) for the centre: the events go straight to the square.
    MapMouse::Click(picker.square(), QPoint(0, 0));
    // The top left corner of the square is black, so the value field has to drop to 0 with it.
    QCOMPARE(picker.color().rgb(), QColor(Qt::black).rgb());
    QCOMPARE(picker.field(2)->text(), QStringLiteral("0"));
    picker.repaint();
    SaveGrab(&picker, QStringLiteral("map_editor_colour_picker"));
    // Opacity takes 0 to 100.
    picker.field(6)->selectAll();
    QTest::keyClicks(picker.field(6), "101");
    // The third digit would pass 100 and is refused, which leaves 10.
    QCOMPARE(picker.field(6)->text(), QStringLiteral("10"));
    QTest::mouseClick(picker.cancelButton(), Qt::LeftButton);
    QVERIFY(!picker.okClicked);
}

// Line, Ellipse and Rectangle start drawing; the selected tool clicked again returns to
// selecting; the tools the scene cannot finish are disabled.
void tst_MapEditor::toolStripStartsAndEndsDrawing()
{
    QMapWidgetDlg* page = NewPage();
    QVERIFY(page);
    // Records each change of mode, so the list below shows the order and also that no extra change
    // slipped in between.
    QSignalSpy modes(page->manager(), &MapCtrlManager::SignalSetMapMode);
    QTest::mouseClick(page->toolButton(0), Qt::LeftButton);
    QTest::mouseClick(page->toolButton(1), Qt::LeftButton);
    QVERIFY(!page->toolButton(0)->IsSelected());
    QVERIFY(page->toolButton(1)->IsSelected());
    QTest::mouseClick(page->toolButton(1), Qt::LeftButton);
    QVERIFY(!page->toolButton(1)->IsSelected());
    // Three clicks, three modes: 1 for the first tool, 2 for the second, and 0 when the second is
    // clicked again. Going from one tool to the next does not pass through 0.
    QCOMPARE(modes.size(), 3);
    QCOMPARE(modes.at(0).at(0).toInt(), 1);
    QCOMPARE(modes.at(1).at(0).toInt(), 2);
    QCOMPARE(modes.at(2).at(0).toInt(), 0);
    // Polygon, Text and Region are off and look it: a disabled picture of their own.
    GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
    for (int tool = 3; tool < 6; ++tool) {
        QPirelButton* button = page->toolButton(tool);
        QVERIFY(!button->isEnabled());
        // The skin numbers the pictures of these tools 117 to 119. The set must have a disabled
        // picture that is not empty and differs from the normal one.
        const GUI_SKIN::BUTTONIMG* set = skin->get_button_image(quint32(114 + tool));
        QVERIFY(set && set->img_disabled && !set->img_disabled->isNull());
        QVERIFY(set->img_disabled->toImage() != set->img_normal->toImage());
        const QImage off = button->grab().toImage();
        // Enabled for a moment to compare what is really painted in the two states, then disabled
        // again. A picture in the skin proves nothing if the button does not use it.
        button->setEnabled(true);
        QVERIFY2(button->grab().toImage() != off, qPrintable(QString::number(tool)));
        button->setEnabled(false);
    }
    QWidget* strip = page->toolButton(0)->parentWidget();
    // Four times its size, for a person to look at.
    const QImage grab = strip->grab().toImage();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab.scaled(grab.size() * 4), QStringLiteral("map_editor_tool_strip.png")));
}

// Without a map the device actions say so; Delete without a selection asks for one.
void tst_MapEditor::placeDevicesWithoutAGroup()
{
    QMapWidgetDlg* page = NewPage();
    QVERIFY(page);
    CBoxAnswerer answerer;
    const int placed = page->workingCopy()->GuidToMapDevice.size();
    // No map is chosen yet, so both clicks must be refused with the same message and open no
    // dialog.
    QTest::mouseClick(page->deviceButton(0), Qt::LeftButton);
    QTest::mouseClick(page->deviceButton(2), Qt::LeftButton);
    const TySpMap map = AddMap(page, QStringLiteral("Empty"), m_pictures.filePath("plan.png"));
    page->manager()->ShowMapNDevice(map, {}, 4);
    // Now a map is shown but nothing on it is selected, so the same button gives a different
    // refusal.
    QTest::mouseClick(page->deviceButton(2), Qt::LeftButton);
    bool built = false;
    WhenShown<QMapAddDeviceDlg>([&](QMapAddDeviceDlg* dialog) {
        // The new map already has its figure group, yet the list is empty: that group must not be
        // offered for devices.
        built = dialog->groupList()->count() == 0;
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        // OK was refused and left the dialog open, so it has to be closed here for the click below
        // to return.
        dialog->closeWindow();
    });
    QTest::mouseClick(page->deviceButton(1), Qt::LeftButton);
    QVERIFY(built);
    // The order of the texts matches the order of the four refused actions. The extra parentheses
    // keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(answerer.Seen(), (QStringList{"Please select map first.", "Please select map first.",
                                           "Please select Device first.", "Please select Device Group first."}));
    // Refusals, not successes.
    QCOMPARE(answerer.Looks(), (QList<int>{CBoxLook::kWarning, CBoxLook::kWarning, CBoxLook::kWarning, CBoxLook::kWarning}));
    QCOMPARE(page->workingCopy()->GuidToMapDevice.size(), placed);
}

// A camera registered in this setup copy and not saved yet has no key: OK names it, places
// nothing and keeps the dialog, so no placement points nowhere after the save.
void tst_MapEditor::deviceNotYetSavedIsNotPlaced()
{
    QMapWidgetDlg* page = NewPage();
    QVERIFY(page);
    CBoxAnswerer answerer;
    const TySpMap map = AddMap(page, QStringLiteral("Annex"), m_pictures.filePath("plan.png"));
    QVERIFY(map);
    page->manager()->ShowMapNDevice(map, {}, 4);
    // Imitates a camera registered in this session. Device returns the shared record, so the page
    // sees the emptied key as well.
    Device(QStringLiteral("Yard"))->SetUniqueKey(QString());
    const int placed = page->workingCopy()->GuidToMapDevice.size();
    bool stayed = false;
    WhenShown<QMapAddDeviceDlg>([&](QMapAddDeviceDlg* dialog) {
        // Nested inside the outer callback, and armed before the next step, because choosing the
        // first entry of the group list opens this second dialog on top.
        WhenShown<QMapAddDeviceGroupDlg>([](QMapAddDeviceGroupDlg* groupDialog) {
            QTest::keyClicks(groupDialog->nameEdit(), QStringLiteral("Hall"));
            QTest::mouseClick(groupDialog->okButton(), Qt::LeftButton);
        });
        emit dialog->groupList()->activated(0);
        // Ticks the camera in the tree directly, so the missing key is the only thing that can
        // stop the placing.
        dialog->deviceTree()->UpdateDeviceListCheck(Device(QStringLiteral("Yard")), true);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        stayed = dialog->isVisible();
        dialog->closeWindow();
    });
    QTest::mouseClick(page->deviceButton(0), Qt::LeftButton);
    QVERIFY(stayed);
    QVERIFY2(answerer.Seen().contains("Save the setup before placing devices registered since the last save:\nYard"),
             qPrintable(answerer.Seen().join(" | ")));
    // Counted in the working copy: the refused camera must not have left a half-made placement
    // behind.
    QCOMPARE(page->workingCopy()->GuidToMapDevice.size(), placed);
}

// Delete removes exactly the devices selected on the map, each from the group listing it.
void tst_MapEditor::deleteRemovesTheSelectedDevicesOnly()
{
    QMapWidgetDlg* page = NewPage();
    QVERIFY(page);
    // Answers with "Yes", since this case needs the deletion to be confirmed.
    CBoxAnswerer answerer(QStringLiteral("Yes"));
    const TySpMap map = AddMap(page, QStringLiteral("Depot"), m_pictures.filePath("plan.png"));
    page->manager()->ShowMapNDevice(map, {}, 4);
    PlaceDevices(page, QStringLiteral("Dock"), {Device(QStringLiteral("Gate")), Device(QStringLiteral("Yard"))});
    QTest::qWait(50);
    MapGraphicsView* view = page->mapWidget()->mapView();
    MapItemDevice* gate = nullptr;
    // The scene also holds other items, so the cast picks out the devices and the record's name
    // finds the right one.
    for (QGraphicsItem* item : view->mapScene()->items()) {
        auto* camera = dynamic_cast<MapItemDevice*>(item);
        if (camera && camera->record()->dev_name == QLatin1String("Gate"))
            gate = camera;
    }
    QVERIFY(gate);
    // The item's centre is in scene coordinates and has to be converted, because the mouse event
    // takes a position in the viewport.
    MapMouse::Click(view->viewport(), view->mapFromScene(gate->sceneBoundingRect().center()));
    QVERIFY(gate->isItemSelected());
    QTest::mouseClick(page->deviceButton(2), Qt::LeftButton);
    QVERIFY(answerer.Seen().contains(QStringLiteral("Are you sure that you want to delete the selected Device(s)?")));
    // Deleting marks the placement and leaves it in the working copy, so it can still be found by
    // name. Yard, in the same group, must stay unmarked.
    QVERIFY(NamedPlacement(page->workingCopy(), map, QStringLiteral("Gate"))->is_deleted);
    QVERIFY(!NamedPlacement(page->workingCopy(), map, QStringLiteral("Yard"))->is_deleted);
    QTest::qWait(50);
    QStringList shown;
    // The view and scene are fetched again, since deleting may have rebuilt them, and only Yard
    // may still be drawn.
    for (QGraphicsItem* item : page->mapWidget()->mapView()->mapScene()->items()) {
        if (auto* camera = dynamic_cast<MapItemDevice*>(item))
            shown << camera->record()->dev_name;
    }
    QCOMPARE(shown, QStringList{QStringLiteral("Yard")});
}

// Modify Group lists neither the group nor its descendants as a parent.
void tst_MapEditor::modifyGroupOffersNeitherItselfNorItsSubGroups()
{
    QMapWidgetDlg* page = NewPage();
    QVERIFY(page);
    MapCtrlManager* manager = page->manager();
    // Filled in the order of creation, so guids.first() is Outer. The loop depends on Outer coming
    // before Inner, which names it as its parent.
    QStringList guids;
    for (const QString& name : {QStringLiteral("Outer"), QStringLiteral("Inner"), QStringLiteral("Beside")}) {
        TySpMapGroup group(new stMapGroup);
        group->map_group_guid = QGlobalConfig::CreateGUID();
        group->map_group_name = name;
        group->parent_map_group_guid = name == QLatin1String("Inner") ? guids.first() : QStringLiteral("root");
        group->is_new = true;
        manager->CreateMapGroup(group, false);
        guids << group->map_group_guid;
    }
    TySpMapGroup outer = manager->GetMapGroup(guids.first());
    // Built directly and not shown: the list of parents can be read without running the dialog.
    QMapAddMapGroupDlg dialog(manager, page, 2);
    dialog.SetCurrentGroup(outer);
    QStringList offered;
    for (int i = 0; i < dialog.groupList()->count(); ++i)
        offered << dialog.groupList()->itemText(i);
    // Beside is there to show that the list is filled at all; without it, an empty list would pass
    // the two checks that follow.
    QVERIFY(offered.contains(QStringLiteral("Beside")));
    QVERIFY(!offered.contains(QStringLiteral("Outer")));
    QVERIFY(!offered.contains(QStringLiteral("Inner")));
    QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Outer"));
    // Outer sits directly under "root", so the preselected parent is the first entry.
    QCOMPARE(dialog.groupList()->currentIndex(), 0);
}

// The expected widths of the first two tabs for each language, in pixels. The tabs are sized by
// their translated text, so the numbers depend on the fonts and translations in use.
void tst_MapEditor::sideTabsAreSizedByTheirText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("live");
    QTest::addColumn<int>("keyMap");
    QTest::newRow("English") << 0 << 72 << 92;
    QTest::newRow("Korean") << 1 << 112 << 152;
    QTest::newRow("Italian") << 2 << 72 << 92;
    QTest::newRow("Japanese") << 3 << 112 << 152;
}

void tst_MapEditor::sideTabsAreSizedByTheirText()
{
    QFETCH(int, language);
    QFETCH(int, live);
    QFETCH(int, keyMap);
    _PREFERENCE_DATA& preference = QGlobalConfig::GetInstance()->m_stPreference;
    // The preference belongs to the running configuration that all cases share, so its value is
    // kept for restoring.
    const auto kept = preference.current_language;
    // Set before the page is built, because the setup copy and the tab texts are made in NewPage.
    preference.current_language = static_cast<SYSTEM_CURRENT_LANGUAGE>(language);
    QMapWidgetDlg* page = NewPage();
    // Restored before the first check. A failed QVERIFY returns at once and would leave the later
    // cases in the wrong language.
    preference.current_language = kept;
    QVERIFY(page);
    QTabBar* bar = page->sidePanel()->sideTab()->tabBar();
    QCOMPARE(bar->tabRect(0).width(), live);
    QCOMPARE(bar->tabRect(1).width(), keyMap);
    if (language == 0)
        SaveGrab(page, QStringLiteral("map_editor_side_tabs"));
}

QTEST_MAIN(tst_MapEditor)
#include "tst_MapEditor.moc"
