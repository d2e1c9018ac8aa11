#include <QtTest>
class KitFramelessTest : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(KitFramelessTest)
#include "KitFramelessTest.moc"
