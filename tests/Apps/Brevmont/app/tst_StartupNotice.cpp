// A damaged configuration database found at the start: after the splash and before the
// login dialog, a box names the file that was kept and says the configuration starts fresh.
#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CProgramRig.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QProgramLogin.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

class tst_StartupNotice : public QObject
{
    Q_OBJECT

private slots:
    void damagedConfigurationIsToldBeforeTheLogin();
};

void tst_StartupNotice::damagedConfigurationIsToldBeforeTheLogin()
{
    CProgramRig rig;
    rig.ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    const QDir work(rig.WorkFolder());
    QVERIFY(work.mkpath(QStringLiteral(".")));
    QFile damaged(work.filePath(QStringLiteral("configDatabase.db3")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("these are notes, not a database\n").repeated(400));
    damaged.close();

    // Each box: its texts, and whether the login dialog or the splash was up with it.
    QStringList boxes;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&boxes] {
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        bool otherWindow = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            otherWindow |= widget->isVisible() && widget->inherits("UI::QProgramLogin");
        boxes << texts.join(QLatin1Char(' ')).trimmed() + (otherWindow ? " +login" : "");
        box->accept();
    });
    watcher.start(20);
    QVERIFY(CBuiltInLogin::StartProgram());

    const QStringList kept = work.entryList({QStringLiteral("configDatabase.db3.damaged-*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(work.filePath(kept.first())) && boxes.first().contains("new configuration")
                 && !boxes.first().endsWith("+login"),
             qPrintable(boxes.first()));
    Brevmont::GetInstance()->closeWindowEx();
    Brevmont::DeleteInstance();
}

QTEST_MAIN(tst_StartupNotice)
#include "tst_StartupNotice.moc"
