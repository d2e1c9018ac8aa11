// The setup window of the started program over a configuration with a group of cameras and
// a recorder, as the windows make groups, and a group of recorder channels without their
// recorder, as a configuration made elsewhere may hold one: the Devices page lists the
// channels of that group as the main window does; Setup opened and closed without an edit
// asks nothing, and every close leaves the tables as the edit should have written them, no
// more; a new start reads the same groups.
#include "Brevmont.h"
#include "CConfigTables.h"
#include "CConnectionWarningGuard.h"
#include "CLoggedInProgram.h"
#include "CProgramRig.h"
#include "DevicesPageDriving.h"
#include "JvGroupTreeView.h"
#include "MainPanel.h"
#include "QAddGroupDlg.h"
#include "QCmnSetupTreeHeaderView.h"
#include "QColorLineEdit.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QGlobalConfig.h"
#include "QGroupTreeView.h"
#include "QJvSidePanel.h"
#include "QManualRegisterDlg.h"
#include "QSetupDeviceTreeView.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "StatusTabRows.h"
#include "SvSetupDlg.h"
#include "WhenShown.h"

#include <QPointer>
#include <QTcpServer>
#include <QtTest>

namespace {

constexpr int kTimeoutMs = 20000;

// The texts of the rows right below the row that shows the text.
QStringList TextsBelow(const QAbstractItemModel* model, const QString& text)
{
    const QModelIndex found = DevicesPageDriving::FindRow(model, text);
    QStringList texts;
    for (int child = 0; found.isValid() && child < model->rowCount(found); ++child)
        texts << model->index(child, 0, found).data().toString();
    return texts;
}

// A loopback port that nothing listens on: a login probe there is refused at once.
quint16 UnusedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// A device as registration leaves it: a model name, the setup port its web server port, and
// the events on that a start reads from its row.
TySpDeviceInfo Device(JV_DEVICE_TYPE type, const QString& name)
{
    TySpDeviceInfo device = StatusTabRows::NewDevice(type, name, 0);
    device->SetModelName(QStringLiteral("MODEL-") + name);
    device->SetAddress(QStringLiteral("127.0.0.1"));
    const quint16 port = UnusedPort();
    device->SetWebServerPort(port);
    device->SetSetupPort(port);
    device->SetHTTPPort(port);
    device->SetEnableEvent(true);
    return device;
}

} // namespace

class tst_SetupGroupsKept : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void closeWritesOnlyTheEdit_data();
    void closeWritesOnlyTheEdit();

private:
    SELVANTAV2::MainPanel* Panel() const { return m_program.Window()->GetMainPanel(0); }
    QString DatabasePath() const { return m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3"); }
    // The channels the main window's Group tree lists under the group of channels.
    QStringList MainWindowChannels() const;
    // The names of the rows the Devices page lists for the group.
    QStringList PageRows(const QString& group) const;
    bool Open();

    CProgramRig m_rig;
    CLoggedInProgram m_program;
    QPointer<SvSetupDlg> m_window;
    QDeviceRegisterGroupDlg* m_page = nullptr;
    // The group of channels without their recorder, by its name of the moment.
    QString m_channelGroup = QStringLiteral("Channels");
};

void tst_SetupGroupsKept::initTestCase()
{
    QVERIFY(m_program.Start(m_rig));
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    for (const char* name : {"Door", "Yard"})
        QVERIFY(StatusTabRows::Store(Device(JV_DEVICE_TYPE_ONVIF_CAMERA, QLatin1String(name))));
    TySpDeviceInfo recorder = Device(JV_DEVICE_TYPE_NVR, QStringLiteral("NVR"));
    QVERIFY(StatusTabRows::Store(recorder));
    QStringList channels;
    for (int channel = 0; channel < 4; ++channel) {
        TySpDeviceInfo camera = Device(JV_DEVICE_TYPE_CHILD_CAMERA, QStringLiteral("NVR CH%1").arg(channel + 1));
        camera->SetDeviceChannel(channel);
        camera->SetParentGuid(recorder->GetGuid());
        camera->SetParentDeviceIndex(recorder->GetDeviceIndex());
        QVERIFY(StatusTabRows::Store(camera));
        if (channel >= 2)
            channels << QString::number(camera->GetDeviceIndex());
    }
    hub->MappingChildDeviceData();
    QString door;
    for (const TySpDeviceInfo& device : hub->GetAllDevice(true)) {
        if (device->GetDeviceName() == QLatin1String("Door"))
            door = QString::number(device->GetDeviceIndex());
    }
    const QPair<QString, QString> groups[] = {
        {QStringLiteral("Cameras"), door + QLatin1Char(',') + QString::number(recorder->GetDeviceIndex())},
        {m_channelGroup, channels.join(QLatin1Char(','))}};
    for (const auto& named : groups) {
        TySpDeviceGroupInfo group(new _DEVICE_GROUP_INFO);
        group->device_group_name = named.first;
        group->device_list = named.second;
        QVERIFY(hub->CreateDeviceGroup(group, true));
    }
    // The records as a start reads them from their rows, as the setup copy reads them.
    hub->ReloadConfigData();
    Panel()->getSidePanelWidget()->getGroupTreePtr()->loadModelData();
    QCOMPARE(MainWindowChannels(), (QStringList{"NVR CH3", "NVR CH4"}));
}

void tst_SetupGroupsKept::cleanupTestCase()
{
    m_program.Stop();
}

void tst_SetupGroupsKept::cleanup()
{
    if (m_window)
        QVERIFY(DevicesPageDriving::Close(Panel(), m_window, QStringLiteral("No")));
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

QStringList tst_SetupGroupsKept::MainWindowChannels() const
{
    return TextsBelow(Panel()->getSidePanelWidget()->getGroupTreePtr()->model(), m_channelGroup);
}

QStringList tst_SetupGroupsKept::PageRows(const QString& group) const
{
    const QModelIndex row = DevicesPageDriving::FindRow(m_page->GroupTree()->model(), group);
    if (!row.isValid())
        return {QStringLiteral("no group %1").arg(group)};
    DevicesPageDriving::ClickRow(m_page->GroupTree(), row);
    const QAbstractItemModel* shown = m_page->DeviceTree()->model();
    QStringList names;
    for (int index = 0; index < shown->rowCount(); ++index)
        names << shown->index(index, 1).data().toString();
    return names;
}

bool tst_SetupGroupsKept::Open()
{
    m_page = DevicesPageDriving::Open(Panel(), m_window);
    return m_page != nullptr;
}

void tst_SetupGroupsKept::closeWritesOnlyTheEdit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("nothing edited") << "none" << QStringList();
    QTest::newRow("a camera renamed in Device Modify, saved") << "rename" << QStringList{"Save Complete"};
    QTest::newRow("the group of channels renamed in Modify Group")
        << "group" << QStringList{"Do you want to save the changed configuration."};
    QTest::newRow("a filtered list ticked whole and deleted")
        << "delete"
        << QStringList{"Are you sure to delete the selected devices.", "Do you want to save the changed configuration."};
}

void tst_SetupGroupsKept::closeWritesOnlyTheEdit()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, asked);
    CConfigTables expected;
    QVERIFY(expected.Read(DatabasePath()));
    QVERIFY(Open());
    QCOMPARE(PageRows(m_channelGroup), MainWindowChannels());

    CBoxAnswerer answerer(QStringLiteral("OK"));
    if (edit == QLatin1String("rename")) {
        PageRows(QStringLiteral("All Group"));
        const TySpDeviceInfo door = DevicesPageDriving::Device(m_page, QStringLiteral("Door"));
        QVERIFY(door);
        QPointer<QManualRegisterDlg> dialog = DevicesPageDriving::OpenModify(m_page, door);
        QVERIFY(dialog);
        DevicesPageDriving::TypeName(dialog, QStringLiteral("Door East"));
        DevicesPageDriving::ClickOk(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull() || !dialog->isVisible(), kTimeoutMs);
        expected.ExpectValue(QStringLiteral("tbl_devices"), QString::number(door->GetDeviceIndex()),
                             QStringLiteral("device_name"), QStringLiteral("Door East"));
        QTest::mouseClick(m_window->SaveButton(), Qt::LeftButton);
    } else if (edit == QLatin1String("group")) {
        const QSet<QString> rows = expected.ValuesWhere(QStringLiteral("tbl_device_groups"), QStringLiteral("device_group_name"),
                                                        {m_channelGroup}, QStringLiteral("device_group_index"));
        QCOMPARE(rows.size(), 1);
        PageRows(m_channelGroup);
        WhenShown<QAddGroupDlg>([](QAddGroupDlg* dialog) {
            dialog->NameEdit()->clear();
            QTest::keyClicks(dialog->NameEdit(), QStringLiteral("Ring"));
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::ModifyGroupButton), Qt::LeftButton);
        const QStringList shown = MainWindowChannels();
        m_channelGroup = QStringLiteral("Ring");
        QCOMPARE(PageRows(m_channelGroup), shown);
        expected.ExpectValue(QStringLiteral("tbl_device_groups"), *rows.begin(), QStringLiteral("device_group_name"),
                             m_channelGroup);
    } else if (edit == QLatin1String("delete")) {
        // The check-all box ticks the rows the filter hides as well.
        PageRows(QStringLiteral("All Group"));
        QTest::keyClicks(m_page->SearchEdit(), QStringLiteral("Door"));
        QCOMPARE(m_page->DeviceTree()->model()->rowCount(), 1);
        QCmnSetupTreeHeaderView* header = m_page->DeviceTree()->Header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
        QSet<qint64> deleted;
        QList<TySpDeviceInfo> all;
        QVERIFY(m_page->DeviceTree()->DeviceAllModelList(all));
        for (const TySpDeviceInfo& device : qAsConst(all)) {
            if (!IsNVRCamera(device->GetDeviceType()))
                deleted << device->GetDeviceIndex();
        }
        QTRY_COMPARE(m_page->DeviceTree()->selectedRowsToUser(false, false).size(), deleted.size());
        QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::DeleteButton), Qt::LeftButton);
        m_page->SearchEdit()->clear();
        QCOMPARE(m_page->DeviceTree()->model()->rowCount(), 0);
        QVERIFY(PageRows(m_channelGroup).isEmpty());
        expected.ExpectDevicesDeleted(deleted);
    }
    answerer.SetAnswer(QStringLiteral("Yes"));
    QTest::mouseClick(m_window->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupConfig(), kTimeoutMs);
    QCOMPARE(answerer.Seen(), asked);

    CConfigTables written;
    QVERIFY(written.Read(DatabasePath()));
    const CConfigTables::Comparison comparison = CConfigTables::Compare(expected, written);
    QVERIFY2(comparison.rowsDiffering == 0, qPrintable(comparison.differences.join(QLatin1Char('\n'))));
    // What the main window lists, a new setup window lists too.
    QVERIFY(Open());
    QCOMPARE(PageRows(m_channelGroup), MainWindowChannels());
    QCOMPARE(MainWindowChannels().isEmpty(), edit == QLatin1String("delete"));
}

QTEST_MAIN(tst_SetupGroupsKept)
#include "tst_SetupGroupsKept.moc"
