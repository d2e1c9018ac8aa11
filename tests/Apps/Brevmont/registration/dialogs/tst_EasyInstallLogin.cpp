// The "Smart Discovery" login in both types: the login before a search refuses an empty
// field and takes Return as OK; the retry dialog walks the failed devices with Prev and
// Next, shows why each failed and closes when the last one has logged in.
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "DefaultDeviceLogin.h"
#include "DialogButtons.h"
#include "DialogScreenshot.h"
#include "ModalDriver.h"
#include "QEasyInstallLogin.h"
#include "QPirelButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using UI::QEasyInstallLogin;

namespace {

const QString kRefusal = QStringLiteral("Please Insert your ID or Password.");

TySpDeviceInfo Device(int n, const QString& zeroConf = QString())
{
    TySpDeviceInfo device(new DEVICE_INFO);
    device->SetDeviceName(QStringLiteral("CAM-%1").arg(n));
    device->SetAddress(QStringLiteral("192.168.7.%1").arg(n));
    device->SetZeroConfAddress(zeroConf);
    return device;
}

QList<QPirelButton*> StepButtons(const QWidget* dialog)
{
    QList<QPirelButton*> steps;
    for (QPirelButton* button : dialog->findChildren<QPirelButton*>()) {
        if (button->size() == QSize(34, 34))
            steps << button;
    }
    std::sort(steps.begin(), steps.end(), [](QPirelButton* a, QPirelButton* b) { return a->x() < b->x(); });
    return steps;
}

QString ErrorText(const QWidget* dialog, const QStringList& candidates)
{
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (candidates.contains(label->text()))
            return label->text();
    }
    return QString();
}

QString DeviceText(const QWidget* dialog)
{
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().startsWith(QLatin1String("CAM-")))
            return label->text();
    }
    return QString();
}

const QStringList kFailureTexts{QStringLiteral("Invalid Device Address"), QStringLiteral("Invalid User ID or Password"),
                                QStringLiteral("Device Connect Failed"), kRefusal};

} // namespace

class tst_EasyInstallLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void emptyFieldIsRefused_data();
    void emptyFieldIsRefused();
    void returnInThePasswordFieldStartsTheSearch();
    void retryWalksTheFailedDevices_data();
    void retryWalksTheFailedDevices();
    void failureTextAndDeviceLine_data();
    void failureTextAndDeviceLine();

private:
    CDialogTestHub m_hub;
};

void tst_EasyInstallLogin::initTestCase()
{
    QVERIFY(m_hub.Start());
}

void tst_EasyInstallLogin::cleanupTestCase()
{
    m_hub.Stop();
}

void tst_EasyInstallLogin::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_EasyInstallLogin::emptyFieldIsRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("id");
    QTest::newRow("search, empty password") << 0 << QStringLiteral("admin");
    QTest::newRow("retry, empty password") << 1 << QStringLiteral("admin");
    QTest::newRow("search, both empty") << 0 << QString();
}

void tst_EasyInstallLogin::emptyFieldIsRefused()
{
    QFETCH(int, type);
    QFETCH(QString, id);
    QEasyInstallLogin dialog(nullptr, QEasyInstallLogin::eType(type));
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setDeviceList({Device(1)});
    dialog.setId(id);
    QSignalSpy started(&dialog, &QEasyInstallLogin::signalStartEasyInstall);
    QSignalSpy retried(&dialog, &QEasyInstallLogin::signalTryDeviceLogin);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(DialogButtons::Click(&dialog, QStringLiteral("OK")));
    QCOMPARE(ErrorText(&dialog, kFailureTexts), kRefusal);
    QVERIFY(dialog.isVisible());
    QCOMPARE(started.count() + retried.count(), 0);
    QCOMPARE(dialog.findChild<QLineEdit*>()->text(), id);
}

void tst_EasyInstallLogin::returnInThePasswordFieldStartsTheSearch()
{
    QEasyInstallLogin dialog(nullptr, QEasyInstallLogin::eSearchLogin);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setId(CDefaultDeviceLogin::GetLoginID());
    dialog.setPassword(CDefaultDeviceLogin::GetPassword());
    QSignalSpy started(&dialog, &QEasyInstallLogin::signalStartEasyInstall);
    ModalDriver::WhenModal<QEasyInstallLogin>([](QEasyInstallLogin* shown) {
        QVERIFY(DialogScreenshot::Save(shown, QStringLiteral("easy_install_login_search.png")));
        QList<QLineEdit*> fields = shown->findChildren<QLineEdit*>();
        QLineEdit* password = fields.value(0)->echoMode() == QLineEdit::Password ? fields.value(0) : fields.value(1);
        password->setFocus();
        QTest::keyClick(password, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toString(), CDefaultDeviceLogin::GetLoginID());
    QCOMPARE(started.at(0).at(1).toString(), CDefaultDeviceLogin::GetPassword());
}

void tst_EasyInstallLogin::retryWalksTheFailedDevices_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("nextClicks");
    QTest::addColumn<int>("removed");       // the device that logs in
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("prevEnabled");
    QTest::addColumn<bool>("nextEnabled");
    QTest::newRow("one device logs in") << 1 << 0 << 1 << true << QString() << false << false;
    QTest::newRow("last of three logs in") << 3 << 2 << 3 << false << QStringLiteral("CAM-2 - 192.168.7.2") << true
                                           << false;
    QTest::newRow("first of two logs in") << 2 << 0 << 1 << false << QStringLiteral("CAM-2 - 192.168.7.2") << false
                                          << false;
}

void tst_EasyInstallLogin::retryWalksTheFailedDevices()
{
    QFETCH(int, devices);
    QFETCH(int, nextClicks);
    QFETCH(int, removed);
    QFETCH(bool, closed);
    QFETCH(QString, shown);
    QFETCH(bool, prevEnabled);
    QFETCH(bool, nextEnabled);
    QList<TySpDeviceInfo> list;
    for (int n = 1; n <= devices; ++n)
        list << Device(n);
    QEasyInstallLogin dialog(nullptr, QEasyInstallLogin::eRetryLogin);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setDeviceList(list);
    dialog.setId(QStringLiteral("admin"));
    dialog.setPassword(QStringLiteral("pw"));
    // The caller answers every retry as the device tree does on success.
    connect(&dialog, &QEasyInstallLogin::signalTryDeviceLogin, &dialog,
            [&dialog](TySpDeviceInfo device) {
                dialog.setErrorMessage(QString());
                dialog.removeDeviceInfo(device);
                dialog.setAllBtnStatus(true);
                dialog.adjustPrevNextBtnStatus();
            },
            Qt::QueuedConnection);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QPirelButton*> steps = StepButtons(&dialog);
    QCOMPARE(steps.size(), 2);
    QCOMPARE(steps[0]->isVisible(), devices > 1);
    for (int i = 0; i < nextClicks; ++i)
        QTest::mouseClick(steps[1], Qt::LeftButton);
    QCOMPARE(DeviceText(&dialog), QStringLiteral("CAM-%1 - 192.168.7.%1").arg(removed));
    QVERIFY(DialogButtons::Click(&dialog, QStringLiteral("OK")));
    QVERIFY(!DialogButtons::ByText(&dialog, QStringLiteral("OK"))->isEnabled());
    if (closed) {
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        return;
    }
    QTRY_VERIFY(DialogButtons::ByText(&dialog, QStringLiteral("OK"))->isEnabled());
    QCOMPARE(DeviceText(&dialog), shown);
    QCOMPARE(steps[0]->isEnabled(), prevEnabled);
    QCOMPARE(steps[1]->isEnabled(), nextEnabled);
    QCOMPARE(finished.count(), 0);
}

void tst_EasyInstallLogin::failureTextAndDeviceLine_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("zeroConf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("104") << 104 << QString() << QStringLiteral("Invalid Device Address")
                         << QStringLiteral("CAM-1 - 192.168.7.1");
    QTest::newRow("103, zero-conf same as address") << 103 << QStringLiteral("192.168.7.1")
                                                    << QStringLiteral("Invalid User ID or Password")
                                                    << QStringLiteral("CAM-1 - 192.168.7.1");
    QTest::newRow("102, zero-conf first") << 102 << QStringLiteral("169.254.3.4")
                                          << QStringLiteral("Device Connect Failed")
                                          << QStringLiteral("CAM-1 - 169.254.3.4, 192.168.7.1");
    QTest::newRow("0 shows nothing") << 0 << QString() << QString() << QStringLiteral("CAM-1 - 192.168.7.1");
    QTest::newRow("109 shows nothing") << 109 << QString() << QString() << QStringLiteral("CAM-1 - 192.168.7.1");
}

void tst_EasyInstallLogin::failureTextAndDeviceLine()
{
    QFETCH(int, code);
    QFETCH(QString, zeroConf);
    QFETCH(QString, text);
    QFETCH(QString, line);
    TySpDeviceInfo failed = Device(1, zeroConf);
    failed->SetLoginResult(code);
    QEasyInstallLogin dialog(nullptr, QEasyInstallLogin::eRetryLogin);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setDeviceList({failed, Device(2)});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(ErrorText(&dialog, kFailureTexts), text);
    QCOMPARE(DeviceText(&dialog), line);
    if (code == 103)
        QVERIFY(DialogScreenshot::Save(&dialog, QStringLiteral("easy_install_login_retry.png")));
    // The second device failed for no known reason: stepping on clears the text.
    QTest::mouseClick(StepButtons(&dialog)[1], Qt::LeftButton);
    QCOMPARE(ErrorText(&dialog, kFailureTexts), QString());
}

QTEST_MAIN(tst_EasyInstallLogin)
#include "tst_EasyInstallLogin.moc"
