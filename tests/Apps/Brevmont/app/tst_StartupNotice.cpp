// A damaged configuration database found at the start: after the splash and before the
// login dialog, a box names the file that was kept and says the configuration starts fresh.
#include "Brevmont.h"
#include "CBoxWatcher.h"
#include "CBuiltInLogin.h"
#include "CProgramRig.h"
#include "QGlobalConfig.h"
#include "QProgramLogin.h"

#include <QApplication>
#include <QDir>
#include <QTest>

class tst_StartupNotice : public QObject
{
    Q_OBJECT

private slots:
    void damagedConfigurationIsToldBeforeTheLogin();
};

void tst_StartupNotice::damagedConfigurationIsToldBeforeTheLogin()
{
    CProgramRig rig;
    QVERIFY(rig.ApplyToThisProgram());
    const QDir work(rig.WorkFolder());
    QFile damaged(work.filePath(QStringLiteral("configDatabase.db3")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("these are notes, not a database\n").repeated(400));
    damaged.close();

    // Each box: its texts, and whether the login dialog was up with it.
    CBoxWatcher watcher([] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->inherits("UI::QProgramLogin"))
                return QStringLiteral(" +login");
        }
        return QString();
    });
    QVERIFY(CBuiltInLogin::StartProgram());

    const QStringList kept = work.entryList({QStringLiteral("configDatabase.db3.damaged-*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(watcher.boxes.size(), 1);
    QVERIFY2(watcher.boxes.first().contains(work.filePath(kept.first()))
                 && watcher.boxes.first().contains("new configuration")
                 && !watcher.boxes.first().endsWith("+login"),
             qPrintable(watcher.boxes.first()));
    Brevmont::GetInstance()->closeWindowEx();
    Brevmont::DeleteInstance();
}

QTEST_MAIN(tst_StartupNotice)
#include "tst_StartupNotice.moc"
