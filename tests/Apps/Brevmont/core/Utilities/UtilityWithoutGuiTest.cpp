#include "Utility.h"

#include <QtTest>

class UtilityWithoutGuiTest : public QObject
{
    Q_OBJECT

private slots:
    void givesNoSkinWithoutGui();
};

// Pictures and fonts need a GUI application: the skin refuses to load, and the
// caller gets null and a log line instead of a crash.
void UtilityWithoutGuiTest::givesNoSkinWithoutGui()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[SelvantaV2::loadGui\\] ERROR")));
    QTest::ignoreMessage(QtWarningMsg, "[GetSkinLibrary] ERROR - the skin did not load");
    QCOMPARE(GetSkinLibrary(), nullptr);

    // A later call tries the same skin again, with the same answer.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[SelvantaV2::loadGui\\] ERROR")));
    QTest::ignoreMessage(QtWarningMsg, "[GetSkinLibrary] ERROR - the skin did not load");
    QCOMPARE(GetSkinLibrary(), nullptr);
}

QTEST_GUILESS_MAIN(UtilityWithoutGuiTest)
#include "UtilityWithoutGuiTest.moc"
