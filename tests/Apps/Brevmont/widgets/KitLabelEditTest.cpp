#include <QtTest>
class KitLabelEditTest : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(KitLabelEditTest)
#include "KitLabelEditTest.moc"
