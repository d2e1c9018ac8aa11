#include "ArModelDefineUtilV2.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char kTypes[] =
    "<Class><ModelTypeList>"
    "<!-- a comment counts as a model type without id -->"
    "<Type id=\"T1\"><Name>SModel3</Name><FriendlyName>Camera</FriendlyName><PTZ ver=\"2\"/>"
    "<Stream><C ch=\"0\"><S st=\"0\" type=\"video\" codec=\"H264\" name=\"High\">/s1</S><S st=\"1\"/><S st=\"2\"/></C>"
    "<C ch=\"1\"><S st=\"0\"/><S st=\"1\"/><S st=\"2\"/></C></Stream></Type>"
    "<Type id=\"T1\"><Name>Dropped</Name></Type>"
    "<Type id=\"T2\"><Name>SNModel</Name></Type>"
    "</ModelTypeList><CameraTypeList><Camera id=\"Box\"/></CameraTypeList></Class>";

const char kCameras[] =
    "<Cameras>"
    "<Camera id=\"11\"><ModelType>T1</ModelType><CameraType>Box</CameraType><FrendlyName>Eleven</FrendlyName>"
    "<FriendlyName>wrong spelling</FriendlyName>"
    "<Model name=\"M-11\"><N id=\"1\" name=\"M-11\"/><N id=\"1\" name=\"dropped\"/><N id=\"2\" name=\"M-11B\"/></Model>"
    "<PTZ ver=\"3\" enable=\"1\"/></Camera>"
    "<Camera id=\"12\"><ModelType>T1</ModelType><Model name=\"M-12\"/><Stream><C ch=\"4\"><S st=\"0\"/></C></Stream>"
    "</Camera>"
    "<Camera id=\"13\"><ModelType>T1</ModelType><Model name=\"M-13\"/><Stream/></Camera>"
    "<Camera id=\"14\"><ModelType>T2</ModelType><Model name=\"M-11\"/></Camera>"
    "<Camera id=\"11\"><ModelType>T2</ModelType><CameraType>Dome</CameraType><Model name=\"M-15\"/></Camera>"
    "<Camera id=\"x\"><ModelType>T9</ModelType></Camera>"
    "<Camera id=\"-1\"><ModelType>T2</ModelType><Model name=\"M-16\"/></Camera>"
    "<Camera id=\"17\"><ModelType>T2</ModelType><Model name=\"m-17\"/></Camera>"
    "<Other><Model name=\"M-18\"/></Other>"
    "</Cameras>";

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

} // namespace

class ModelListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookups_data();
    void lookups();
    void modelDetails();
    void camerasBeforeTheirTypes();
    void loadingOnce();
    void shippedList_data();
    void shippedList();

private:
    QTemporaryDir m_dir;
    ArModelDefineUtilV2 m_list;
};

void ModelListTest::initTestCase()
{
    const QByteArray text = QByteArray("<List><Customer><Name>Acme</Name></Customer><Device><Onvif enable=\"1\"/></Device>") +
                            kTypes + kCameras + "</List>";
    QVERIFY(m_list.Initialize(Write(m_dir, QStringLiteral("ModelList.xml"), text)));
}

void ModelListTest::lookups_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("known");
    QTest::addColumn<quint64>("id");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("category");
    QTest::addColumn<quint64>("channels");

    QTest::newRow("type channels") << "M-11" << true << quint64(11) << "SModel3" << "Box" << quint64(2);
    QTest::newRow("own stream") << "M-12" << true << quint64(12) << "SModel3" << "" << quint64(1);
    QTest::newRow("empty own stream") << "M-13" << true << quint64(13) << "SModel3" << "" << quint64(0);
    QTest::newRow("same id, other name") << "M-15" << true << quint64(11) << "SNModel" << "Dome" << quint64(0);
    QTest::newRow("no Model element") << "" << true << quint64(0) << "" << "" << quint64(0);
    QTest::newRow("negative id") << "M-16" << true << quint64(-1) << "SNModel" << "" << quint64(0);
    QTest::newRow("case differs") << "M-17" << false << quint64(0xFFFFFFFF) << "" << "" << quint64(0);
    QTest::newRow("not a Camera element") << "M-18" << false << quint64(0xFFFFFFFF) << "" << "" << quint64(0);
    QTest::newRow("unknown") << "X" << false << quint64(4294967295u) << "" << "" << quint64(0);
}

void ModelListTest::lookups()
{
    QFETCH(QString, model);
    QFETCH(bool, known);
    QFETCH(quint64, id);
    QFETCH(QString, series);
    QFETCH(QString, category);
    QFETCH(quint64, channels);

    QCOMPARE(m_list.IsArModelType(model), known);
    QCOMPARE(m_list.GetModelInfo(model) != nullptr, known);
    QCOMPARE(m_list.GetArModelType(model), id);
    QCOMPARE(m_list.GetArModelTypeString(model), known ? model : QString());
    QCOMPARE(m_list.GetArModelSeries(model), series);
    QCOMPARE(m_list.GetArModelCategory(model), category);
    QCOMPARE(m_list.GetMaxChannel(model), channels);
}

// The first of two cameras with one name stays; the spellings of the file are the reader's.
void ModelListTest::modelDetails()
{
    const ArModelDefineUtilV2::_MODEL_INFO* model = m_list.GetModelInfo(QStringLiteral("M-11"));
    QVERIFY(model);
    QCOMPARE(model->friendlyName, QStringLiteral("Eleven"));
    QCOMPARE(model->typeFriendlyName, QStringLiteral("Camera"));
    QCOMPARE(model->modelTypeId, QStringLiteral("T1"));
    QVERIFY(model->ptzEnable);
    QCOMPARE(model->ptzVersion, 3);
    QCOMPARE(model->typePtzVersion, 2);
    QCOMPARE(model->names, (std::map<QString, QString>{{"1", "M-11"}, {"2", "M-11B"}}));

    const ArModelDefineUtilV2::_STREAM_INFO& stream = model->channels.front().streams.front();
    QCOMPARE(model->channels.front().streams.size(), size_t(3));
    QCOMPARE(model->channels.back().ch, 1);
    QCOMPARE(stream.st, 0);
    QCOMPARE(stream.type, QStringLiteral("video"));
    QCOMPARE(stream.codec, QStringLiteral("H264"));
    QCOMPARE(stream.name, QStringLiteral("High"));
    QCOMPARE(stream.text, QStringLiteral("/s1"));
}

void ModelListTest::camerasBeforeTheirTypes()
{
    QTemporaryDir dir;
    ArModelDefineUtilV2 list;
    QVERIFY(list.Initialize(Write(dir, QStringLiteral("l.xml"), QByteArray("<L>") + kCameras + kTypes + "</L>")));
    const ArModelDefineUtilV2::_MODEL_INFO* model = list.GetModelInfo(QStringLiteral("M-11"));
    QVERIFY(model);
    QVERIFY(model->typeName.isEmpty());
    QCOMPARE(model->typePtzVersion, 0);
    QCOMPARE(list.GetMaxChannel(QStringLiteral("M-11")), quint64(0));
    QCOMPARE(list.GetMaxChannel(QStringLiteral("M-12")), quint64(1));
}

// A failed load leaves the list empty and is tried again; a loaded list keeps its first file.
void ModelListTest::loadingOnce()
{
    QTemporaryDir dir;
    ArModelDefineUtilV2 list;
    QVERIFY(!list.Initialize(dir.filePath(QStringLiteral("missing.xml"))));
    // A file that is not XML is named with the place of the fault.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ArModelDefineUtilV2::Initialize\\] ERROR - .*/bad\\.xml "
                                                                         "is not valid XML, line 2, column 4: .+")));
    QVERIFY(!list.Initialize(Write(dir, QStringLiteral("bad.xml"), "<L><Cameras>\n</L>")));
    // So is an empty file.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ArModelDefineUtilV2::Initialize\\] ERROR - .*/empty\\.xml "
                                                                         "is not valid XML, the file is empty$")));
    QVERIFY(!list.Initialize(Write(dir, QStringLiteral("empty.xml"), QByteArray())));
    QVERIFY(!list.IsArModelType(QString()));

    const QString first = Write(dir, QStringLiteral("a.xml"), "<L><Cameras><Camera><Model name=\"A\"/></Camera></Cameras></L>");
    const QString second = Write(dir, QStringLiteral("b.xml"), "<L><Cameras><Camera><Model name=\"B\"/></Camera></Cameras></L>");
    QVERIFY(list.Initialize(first));
    QVERIFY(list.Initialize(second));
    QVERIFY(list.IsArModelType(QStringLiteral("A")));
    QVERIFY(!list.IsArModelType(QStringLiteral("B")));

    list.Destroy();
    QVERIFY(!list.IsArModelType(QStringLiteral("A")));
    QVERIFY(list.Initialize(second));
    QVERIFY(list.IsArModelType(QStringLiteral("B")));
}

void ModelListTest::shippedList_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("series");
    QTest::addColumn<quint64>("channels");

    QTest::newRow("camera") << "GC-2100" << "SModel3" << quint64(1);
    QTest::newRow("ptz camera") << "GP-5300" << "SModel3" << quint64(1);
    QTest::newRow("onvif camera") << "GO-1000" << "ONVIF" << quint64(1);
    QTest::newRow("recorder") << "GN-0800" << "SNModel" << quint64(8);
    QTest::newRow("recorder 2") << "GN-1600" << "SNModel2" << quint64(0);
}

// The model list beside the program gives the model type names that device records store.
void ModelListTest::shippedList()
{
    QFETCH(QString, model);
    QFETCH(QString, series);
    QFETCH(quint64, channels);

    ArModelDefineUtilV2 list;
    QVERIFY(list.Initialize(QCoreApplication::applicationDirPath() + QStringLiteral("/ModelList.xml")));
    QCOMPARE(list.GetArModelSeries(model), series);
    QCOMPARE(list.GetMaxChannel(model), channels);
    QVERIFY(!list.GetModelInfo(model)->friendlyName.isEmpty());
}

QTEST_GUILESS_MAIN(ModelListTest)
#include "ModelListTest.moc"
