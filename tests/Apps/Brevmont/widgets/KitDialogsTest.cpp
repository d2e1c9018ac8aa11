#include <QtTest>
class KitDialogsTest : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(KitDialogsTest)
#include "KitDialogsTest.moc"
