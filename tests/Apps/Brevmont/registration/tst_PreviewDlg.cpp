// The preview dialog on the real skin under Xvfb: the stream or channel list of a found
// device, filled once per show, beside the video-loss picture read from the image folder.

#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKitTestEnvironment.h"
#include "QColorComboBox.h"
#include "QPreviewDlg.h"
#include "SvSetupContainer.h"

#include <QDir>
#include <QPointer>
#include <QtTest>

namespace {

// Returns an empty list both when the dialog has no combo box and when the box holds no items, so
// a caller expecting no entries cannot tell the two apart.
QStringList Entries(QWidget* dialog)
{
    auto* list = dialog->findChild<UI::QColorComboBox*>();
    QStringList texts;
    for (int index = 0; list && index < list->count(); ++index)
        texts << list->itemText(index);
    return texts;
}

// Each stream's ID is its index from 0, while the expected labels count from 1: index 0 with codec
// 3 must come out as "Stream1 - H264 - 1920x1080". The codec ids 3, 1, 2 differ from that count,
// so a codec name derived from the stream number would not match.
TySpDeviceInfo Camera()
{
    TySpDeviceInfo camera(new DEVICE_INFO);
    camera->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_CAMERA);
    camera->SetDeviceName(QStringLiteral("Yard"));
    camera->SetAddress(QStringLiteral("10.0.0.5"));
    const QList<QPair<int, QString>> streams{{3, "1920x1080"}, {1, "1280x720"}, {2, "640x480"}};
    for (int index = 0; index < streams.size(); ++index) {
        _DEVICE_STREAM_INFO stream;
        stream.nCodecID = streams[index].first;
        stream.strResolution = streams[index].second;
        stream.ucStreamID = static_cast<unsigned char>(index);
        camera->AddStreamInfo(stream, false);
    }
    return camera;
}

} // namespace

class PreviewDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void entries_data();
    void entries();
    void showingTwiceListsOnce();
    void pictureFromImageFolder();

private:
    // Started in initTestCase and stopped in cleanupTestCase, so one hub serves all the tests.
    CDialogTestHub m_hub;
};

void PreviewDlgTest::initTestCase()
{
    QVERIFY(m_hub.Start());
    CConnectionWarningGuard::Install();
    // The shared container is filled before any test builds a dialog. If the skin is null the
    // check fails here, and Qt Test then runs none of the test functions.
    SvSetupContainer* context = SvSetupContainer::Get();
    context->mainContainer = CKitTestEnvironment::Container();
    context->skinEntry = CKitTestEnvironment::Skin();
    QVERIFY(context->skinEntry);
}

// Qt Test calls this after each test function and after each data row, so a connection warning is
// reported against the row that caused it.
void PreviewDlgTest::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void PreviewDlgTest::cleanupTestCase()
{
    m_hub.Stop();
}

void PreviewDlgTest::entries_data()
{
    QTest::addColumn<TySpDeviceInfo>("device");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("title");

    QTest::newRow("camera") << Camera()
                            << QStringList{"Stream1 - H264 - 1920x1080", "Stream2 - MJPEG - 1280x720",
                                           "Stream3 - MPEG4 - 640x480"}
                            << "Yard - 10.0.0.5";
    TySpDeviceInfo recorder(new DEVICE_INFO);
    recorder->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR);
    recorder->SetDeviceName(QStringLiteral("Store"));
    recorder->SetAddress(QStringLiteral("10.0.0.6"));
    recorder->SetDeviceMaxChannel(4);
    QTest::newRow("4-channel recorder") << recorder
                                        << QStringList{"Channel1 - H264", "Channel2 - H264", "Channel3 - H264",
                                                       "Channel4 - H264"}
                                        << "Store - 10.0.0.6";
    // Eight channels are set, yet no entries are expected for this type. With no address set, the
    // title ends right after the separator.
    TySpDeviceInfo vodo(new DEVICE_INFO);
    vodo->SetDeviceType(JV_DEVICE_TYPE_VODO);
    vodo->SetDeviceMaxChannel(8);
    vodo->SetDeviceName(QStringLiteral("Depot"));
    QTest::newRow("type-11 recorder") << vodo << QStringList{} << "Depot - ";
    // A null record must be accepted: the list stays empty and the title carries no device name.
    QTest::newRow("no record") << TySpDeviceInfo() << QStringList{} << "Preview Video";
}

void PreviewDlgTest::entries()
{
    QFETCH(TySpDeviceInfo, device);
    QPointer<QPreviewDlg> dialog = new QPreviewDlg(nullptr, Qt::WindowFlags());
    dialog->setDeviceInfo(device);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QTEST(Entries(dialog), "entries");
    QFETCH(QStringList, entries);
    // The rows without entries skip this, since an empty combo box has index -1 and a missing one
    // would be a null pointer.
    if (!entries.isEmpty())
        QCOMPARE(dialog->findChild<UI::QColorComboBox*>()->currentIndex(), 0);
    QTEST(dialog->windowTitle(), "title");
    dialog->close();
    // The dialog must delete itself once closed. QTRY_VERIFY keeps the event loop running until
    // the QPointer turns null, which allows for a deferred deletion.
    QTRY_VERIFY(dialog.isNull());
}

void PreviewDlgTest::showingTwiceListsOnce()
{
    QPointer<QPreviewDlg> dialog = new QPreviewDlg(nullptr, Qt::WindowFlags());
    dialog->setDeviceInfo(Camera());
    // A null record after a valid one must not discard the camera, as three entries are still
    // expected below.
    dialog->setDeviceInfo(TySpDeviceInfo());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    dialog->hide();
    dialog->show();
    // Appending again on the second show would give 6 entries instead of 3.
    QCOMPARE(Entries(dialog).size(), 3);
    dialog->close();
}

// The picture comes from the image folder beside the program; the current directory stays.
void PreviewDlgTest::pictureFromImageFolder()
{
    const QString before = QDir::currentPath();
    QPointer<QPreviewDlg> dialog = new QPreviewDlg(nullptr, Qt::WindowFlags());
    QCOMPARE(QDir::currentPath(), before);
    // The picture must already be loaded after construction, before a device is set or the dialog
    // is shown.
    QVERIFY(!dialog->Picture().isNull());
    QVERIFY(dialog->Picture().width() > 200);
    dialog->setDeviceInfo(Camera());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    dialog->activateWindow();
    // Runs the event loop for 100 ms so that pending activation and paint events are handled
    // before the grab.
    QTest::qWait(100);
    const QImage grab = dialog->grab().toImage();
    // Some pixel of the picture's red stroke is on screen.
    bool red = false;
    for (int y = 0; y < grab.height() && !red; ++y) {
        for (int x = 0; x < grab.width() && !red; ++x) {
            const QColor colour = grab.pixelColor(x, y);
            // Red must be strong and the other two weak: (200, 40, 40) counts, while white fails
            // on its green of 255. The first hit ends both loops.
            red = colour.red() > 150 && colour.green() < 110 && colour.blue() < 110;
        }
    }
    QVERIFY(red);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, QStringLiteral("preview_dialog_camera.png")));
    dialog->close();
}

QTEST_MAIN(PreviewDlgTest)
#include "tst_PreviewDlg.moc"
