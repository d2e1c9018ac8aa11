#include "CDataStore.h"
#include "CEntityDeviceModel.h"
#include "CEntityDeviceType.h"
#include "CEntityExportFile.h"
#include "CEntityList.h"
#include "CEntityManufacture.h"
#include "CEntityModelType.h"
#include "CEntityProtocol.h"
#include "CEntityRelatedFile.h"
#include "CXmlSerializer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");

// A store over a folder of its own, filled with the given catalogue files.
class CFixtureStore
{
public:
    explicit CFixtureStore(const QMap<QString, QString>& files = {})
    {
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            Write(it.key(), it.value());
        const QString path = m_dir.path();
        m_store = std::make_unique<CDataStore>(path.constData(), path.constData());
        m_store->Initialize();
    }
    CDataStore& Store() { return *m_store; }
    QString Path() const { return m_dir.path(); }
    void Write(const QString& name, const QString& text)
    {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CDataStore> m_store;
};

QString Protocols(const QString& body, const QString& root = QStringLiteral("Protocols"))
{
    return QStringLiteral("<%1>%2</%1>").arg(root, body);
}

QString Protocol(const QString& id, const QString& fileName)
{
    return QStringLiteral("<Protocol><ProtocolID>%1</ProtocolID><FileName>%2</FileName></Protocol>").arg(id, fileName);
}

// "id=FileName" of every protocol, in list order.
QString Describe(const QList<CEntityProtocol>& protocols)
{
    QStringList parts;
    for (const CEntityProtocol& protocol : protocols)
        parts << QStringLiteral("%1=%2").arg(protocol.GetProtocolID()).arg(protocol.GetFileName());
    return parts.join(QLatin1Char(';'));
}

std::unique_ptr<CEntityBase> MakeEntity(const QString& entry)
{
    if (entry == CEntityDeviceModelBase::EntryName())
        return std::make_unique<CEntityDeviceModel>();
    if (entry == CEntityDeviceType::EntryName())
        return std::make_unique<CEntityDeviceType>();
    if (entry == CEntityManufacture::EntryName())
        return std::make_unique<CEntityManufacture>();
    if (entry == CEntityModelType::EntryName())
        return std::make_unique<CEntityModelType>();
    if (entry == CEntityProtocol::EntryName())
        return std::make_unique<CEntityProtocol>();
    if (entry == CEntityExportFile::EntryName())
        return std::make_unique<CEntityExportFile>();
    return std::make_unique<CEntityRelatedFile>();
}

// An entity of the kind named by the XML's element, read from the XML.
std::unique_ptr<CEntityBase> ParseEntity(const QString& xml)
{
    const QString entry = xml.mid(1, xml.indexOf(QLatin1Char('>')) - 1);
    std::unique_ptr<CEntityBase> entity = MakeEntity(entry);
    if (!CXmlSerializer::FromXml(xml, dynamic_cast<ISerializable*>(entity.get())))
        return nullptr;
    return entity;
}

template <class T>
QString WrittenForm(const QString& path)
{
    CEntityList<T> list;
    if (!CXmlSerializer::FromXmlFile(path, &list, QIODevice::ReadOnly))
        return QString();
    return CXmlSerializer::ToXml(&list);
}

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void shippedModelsResolveTheirLibrary_data();
    void shippedModelsResolveTheirLibrary();
    void shippedFilesAreInTheWrittenForm_data();
    void shippedFilesAreInTheWrittenForm();
    void shippedProtocolsNameBareLibraries();
    void missingFilesLeaveEmptyLists();
    void fileThatIsNotXmlIsReportedAndKeepsTheListReadBefore();
    void directoriesAndPaths();
    void readingAList_data();
    void readingAList();
    void propertyTexts_data();
    void propertyTexts();
    void isMatch_data();
    void isMatch();
    void filterByField();
    void copyFromAndClear();
    void listWritesBackInAscendingOrder();
    void defaultModelRoundTrip();
    void cloneIntoList();
};

void CatalogueTest::shippedModelsResolveTheirLibrary_data()
{
    QTest::addColumn<qint64>("modelId");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("useSearch");

    QTest::newRow("camera") << qint64(6) << true << "Zarrow4" << false;
    QTest::newRow("recorder") << qint64(7) << true << "Zarrow3" << true;
    QTest::newRow("recorder 2") << qint64(8) << true << "Zarrow3" << true;
    QTest::newRow("onvif camera") << qint64(9) << true << "Zarrow4" << false;
    QTest::newRow("recorder type A") << qint64(10) << true << "Zarrow3" << true;
    QTest::newRow("unknown model") << qint64(999) << false << "" << false;
}

// The shipped files beside the program route a device model to the library that serves it.
void CatalogueTest::shippedModelsResolveTheirLibrary()
{
    QFETCH(qint64, modelId);
    QFETCH(bool, found);
    QFETCH(QString, fileName);
    QFETCH(bool, useSearch);

    CDataStore store;
    store.Initialize();
    CEntityDeviceModel model;
    QCOMPARE(store.GetEntity(ENTITY_TYPE_DEVICE_MODEL, modelId, &model), found);
    QCOMPARE(model.GetDataStore() != nullptr, found);
    QCOMPARE(model.GetUseSearch(), useSearch);

    const CEntityProtocol protocol = model.GetProtocol();
    QCOMPARE(protocol.GetFileName(), fileName);
    QCOMPARE(protocol.GetProtocolID(), model.GetProtocolID());
    if (found) {
        QVERIFY(model.GetMaxVideo() > 0);
        CEntityDeviceType type;
        QVERIFY(store.GetEntity(ENTITY_TYPE_DEVICE_TYPE, model.GetDeviceTypeID(), &type));
        CEntityModelType modelType;
        QVERIFY(store.GetEntity(ENTITY_TYPE_MODEL_TYPE, model.GetModelTypeID(), &modelType));
        CEntityManufacture manufacture;
        QVERIFY(store.GetEntity(ENTITY_TYPE_MANUFACTURE, model.GetManufactureID(), &manufacture));
    }
}

void CatalogueTest::shippedFilesAreInTheWrittenForm_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");

    QTest::newRow("device models") << int(ENTITY_TYPE_DEVICE_MODEL) << "DeviceModels.xml";
    QTest::newRow("device types") << int(ENTITY_TYPE_DEVICE_TYPE) << "DeviceTypes.xml";
    QTest::newRow("manufacturers") << int(ENTITY_TYPE_MANUFACTURE) << "Manufactures.xml";
    QTest::newRow("model types") << int(ENTITY_TYPE_MODEL_TYPE) << "ModelTypes.xml";
    QTest::newRow("protocols") << int(ENTITY_TYPE_PROTOCOL) << "Protocols.xml";
    QTest::newRow("export files") << int(ENTITY_TYPE_EXPORT_FILE) << "ExportFiles.xml";
    QTest::newRow("related files") << int(ENTITY_TYPE_RELATED_FILE) << "RelatedFiles.xml";
}

// Each shipped file reads into its list and writes back byte for byte: every key of every entry,
// in ascending id order, CR LF lines and tab indents.
void CatalogueTest::shippedFilesAreInTheWrittenForm()
{
    QFETCH(int, type);
    QFETCH(QString, file);

    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + file;
    QFile shipped(path);
    QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(path));
    const QString text = QString::fromUtf8(shipped.readAll());

    QString written;
    switch (type) {
    case ENTITY_TYPE_DEVICE_MODEL: written = WrittenForm<CEntityDeviceModelBase>(path); break;
    case ENTITY_TYPE_DEVICE_TYPE: written = WrittenForm<CEntityDeviceType>(path); break;
    case ENTITY_TYPE_MANUFACTURE: written = WrittenForm<CEntityManufacture>(path); break;
    case ENTITY_TYPE_MODEL_TYPE: written = WrittenForm<CEntityModelType>(path); break;
    case ENTITY_TYPE_PROTOCOL: written = WrittenForm<CEntityProtocol>(path); break;
    case ENTITY_TYPE_EXPORT_FILE: written = WrittenForm<CEntityExportFile>(path); break;
    default: written = WrittenForm<CEntityRelatedFile>(path); break;
    }
    QCOMPARE(written, text);
    QVERIFY(text.count(QLatin1String("</")) > 2);
}

// A library name taken from the catalogue must be a bare name.
void CatalogueTest::shippedProtocolsNameBareLibraries()
{
    CDataStore store;
    store.Initialize();
    CEntityList<CEntityProtocol> protocols;
    QVERIFY(store.GetEntityList(ENTITY_TYPE_PROTOCOL, &protocols));
    QVERIFY(!protocols.isEmpty());
    const QRegularExpression bareName(QStringLiteral("^[A-Za-z0-9_]+$"));
    for (const CEntityProtocol& protocol : protocols)
        QVERIFY2(bareName.match(protocol.GetFileName()).hasMatch(), qPrintable(protocol.GetFileName()));
}

void CatalogueTest::missingFilesLeaveEmptyLists()
{
    CFixtureStore fixture;
    for (int type = ENTITY_TYPE_DEVICE_MODEL; type <= ENTITY_TYPE_RELATED_FILE; ++type) {
        CEntityProtocol target;
        QVERIFY(!fixture.Store().GetEntity(SELVANTA_ENTITY_TYPE(type), 0, &target));
    }
    CEntityDeviceModel model;
    QVERIFY(!fixture.Store().GetEntity(ENTITY_TYPE_DEVICE_MODEL, 6, &model));
    QVERIFY(model.GetProtocol().GetFileName().isEmpty());

    CEntityProtocol untouched(&fixture.Store());
    untouched.SetProtocolID(5);
    QVERIFY(!fixture.Store().GetEntity(SELVANTA_ENTITY_TYPE(7), 5, &untouched));
    QVERIFY(!fixture.Store().GetEntity(SELVANTA_ENTITY_TYPE(-1), 5, &untouched));
    QCOMPARE(untouched.GetProtocolID(), qint64(5));
    QCOMPARE(untouched.GetDataStore(), &fixture.Store());

    CEntityList<CEntityProtocol> list;
    QVERIFY(fixture.Store().GetEntityList(ENTITY_TYPE_PROTOCOL, &list));
    QVERIFY(list.isEmpty());
    QVERIFY(!fixture.Store().GetEntityList(SELVANTA_ENTITY_TYPE(7), &list));
}

void CatalogueTest::fileThatIsNotXmlIsReportedAndKeepsTheListReadBefore()
{
    const QString broken = QStringLiteral("<Protocols>\n<Protocol><ProtocolID>2</ProtocolID>\n</Protocols>\n");
    auto expectReport = [](const QString& path, const char* outcome) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[CDataStore::LoadEntityList\\] ERROR - %1 is not valid "
                                                               "XML, line 3, column 12: .+ - %2$")
                                                    .arg(QRegularExpression::escape(path), QLatin1String(outcome))));
    };
    auto protocols = [](CFixtureStore& fixture) {
        CEntityList<CEntityProtocol> list;
        fixture.Store().GetEntityList(ENTITY_TYPE_PROTOCOL, &list);
        return Describe(list.values());
    };

    CFixtureStore loaded({{QStringLiteral("Protocols.xml"), Protocols(Protocol("1", "Zarrow3"))}});
    loaded.Write(QStringLiteral("Protocols.xml"), broken);
    expectReport(loaded.Path() + QStringLiteral("/Protocols.xml"), "the catalogue read before is kept");
    loaded.Store().Initialize();
    QCOMPARE(protocols(loaded), QStringLiteral("1=Zarrow3"));

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Protocols.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(broken.toUtf8()) > 0);
    file.close();
    CDataStore store(dir.path().constData(), dir.path().constData());
    expectReport(file.fileName(), "the catalogue stays empty");
    store.Initialize();
    CEntityList<CEntityProtocol> list;
    QVERIFY(store.GetEntityList(ENTITY_TYPE_PROTOCOL, &list));
    QVERIFY(list.isEmpty());

    // An empty file is reported as well.
    loaded.Write(QStringLiteral("Protocols.xml"), QString());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\\[CDataStore::LoadEntityList\\] ERROR - %1 is not valid XML, "
                                                           "the file is empty - the catalogue read before is kept$")
                                                .arg(QRegularExpression::escape(loaded.Path() + "/Protocols.xml"))));
    loaded.Store().Initialize();
    QCOMPARE(protocols(loaded), QStringLiteral("1=Zarrow3"));
}

void CatalogueTest::directoriesAndPaths()
{
    CDataStore programStore;
    QCOMPARE(programStore.GetDirectory(APP_DIRECTORY_MODULE), QCoreApplication::applicationDirPath());
    QCOMPARE(programStore.GetDirectory(APP_DIRECTORY_APPLICATION), QCoreApplication::applicationDirPath());
    QVERIFY(programStore.GetDirectory(APP_DIRECTORY_TYPE(5)).isEmpty());

    const QString slashed = QStringLiteral("/opt/%2 cams/");
    const QString other = QStringLiteral("/elsewhere");
    CDataStore store(other.constData(), slashed.constData());
    QCOMPARE(store.GetDirectory(APP_DIRECTORY_APPLICATION), other);
    QCOMPARE(store.SafeGetFilePath(QStringLiteral("Protocols.xml")), QStringLiteral("/opt/%2 cams//Protocols.xml"));
}

void CatalogueTest::readingAList_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");

    const QString one = Protocol("1", "Zarrow3");
    QTest::newRow("entries") << Protocols(one + Protocol("2", "Zarrow4")) << "1=Zarrow3;2=Zarrow4";
    QTest::newRow("misnamed root") << Protocols(one, "Protocol") << "";
    QTest::newRow("later of one id stays") << Protocols(one + Protocol("1", "Later")) << "1=Later";
    QTest::newRow("descending ids") << Protocols(Protocol("9", "C") + Protocol("4", "B") + one) << "1=Zarrow3;4=B;9=C";
    QTest::newRow("leaf before the entries") << Protocols("<Note>x</Note>" + one) << "1=Zarrow3";
    QTest::newRow("leaf after an entry") << Protocols(one + "<Note/>" + Protocol("2", "B")) << "1=Zarrow3;2=B";
    QTest::newRow("other element first") << Protocols("<Other><ProtocolID>7</ProtocolID></Other>" + one)
                                         << "1=Zarrow3";
    QTest::newRow("other element after an entry")
        << Protocols(Protocol("3", "A") + "<Other><ProtocolID>7</ProtocolID></Other>") << "3=A";
    QTest::newRow("no key") << Protocols("<Protocol><FileName>A</FileName></Protocol>") << "0=A";
    QTest::newRow("id not a number") << Protocols(Protocol("abc", "A")) << "0=A";
    QTest::newRow("no file name") << Protocols("<Protocol><ProtocolID>3</ProtocolID></Protocol>") << "3=";
    QTest::newRow("escaped text") << Protocols(Protocol("3", "a&amp;b&lt;c&quot;")) << "3=a&b<c\"";
    QTest::newRow("not well-formed") << Protocols(one).chopped(2) << "";
    QTest::newRow("empty file") << "" << "";
}

void CatalogueTest::readingAList()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);

    CFixtureStore fixture({{QStringLiteral("Protocols.xml"), file}});
    CEntityList<CEntityProtocol> list;
    QVERIFY(fixture.Store().GetEntityList(ENTITY_TYPE_PROTOCOL, &list));
    QCOMPARE(Describe(list.values()), expected);
    for (const CEntityProtocol& protocol : qAsConst(list))
        QCOMPARE(protocol.GetDataStore(), &fixture.Store());
}

void CatalogueTest::propertyTexts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("bool true") << "DeviceModel" << "UseSearch" << "true" << "true";
    QTest::newRow("bool 1") << "DeviceModel" << "UseSearch" << "1" << "false";
    QTest::newRow("bool True") << "DeviceModel" << "UseSearch" << "True" << "false";
    QTest::newRow("bool TRUE") << "DeviceType" << "IPDevice" << "TRUE" << "false";
    QTest::newRow("int32 letters") << "DeviceModel" << "MaxVideo" << "abc" << "0";
    QTest::newRow("int32 empty") << "DeviceModel" << "MaxVideo" << "" << "0";
    QTest::newRow("int32 negative") << "DeviceModel" << "MainPort" << "-5" << "-5";
    QTest::newRow("int32 out of range") << "RelatedFile" << "UsageType" << "3000000000" << "0";
    QTest::newRow("int64 large") << "Protocol" << "ProtocolID" << "9223372036854775807" << "9223372036854775807";
    QTest::newRow("int64 letters") << "ExportFile" << "RelatedFileID" << "12abc" << "0";
    QTest::newRow("text") << "Manufacture" << "Name" << "Acme &amp; Co" << "Acme & Co";
}

// A value read from a file, as the entity writes it back.
void CatalogueTest::propertyTexts()
{
    QFETCH(QString, entry);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const QString xml = QStringLiteral("<%1><%2>%3</%2></%1>").arg(entry, key, text);
    std::unique_ptr<CEntityBase> entity = ParseEntity(xml);
    QVERIFY(entity);
    CSerializationInfo node;
    dynamic_cast<ISerializable&>(*entity).GetObjectData(node);
    QCOMPARE(node.m_strName, entry);
    QCOMPARE(node.GetFirstChild()->GetString(key, QStringLiteral("missing")), expected);
}

void CatalogueTest::isMatch_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("expected");

    const QString model = QStringLiteral(
        "<DeviceModel><DeviceModelID>4</DeviceModelID><Name>Cam</Name><ProtocolID>3</ProtocolID>"
        "<MainPort>80</MainPort><UseSearch>true</UseSearch><ConnectionParam>a=1</ConnectionParam></DeviceModel>");
    const qlonglong high = qlonglong(1) << 32;
    QTest::newRow("key") << model << 100 << QVariant(qlonglong(4)) << true;
    QTest::newRow("int64 whole value") << model << 103 << QVariant(high + 3) << false;
    QTest::newRow("int64 equal") << model << 103 << QVariant(qlonglong(3)) << true;
    QTest::newRow("int32 low bits") << model << 110 << QVariant(high + 80) << true;
    QTest::newRow("int32 other") << model << 110 << QVariant(qlonglong(81)) << false;
    QTest::newRow("bool non-zero") << model << 127 << QVariant(qlonglong(5)) << true;
    QTest::newRow("bool zero") << model << 127 << QVariant(qlonglong(0)) << false;
    QTest::newRow("bool default") << model << 128 << QVariant(qlonglong(0)) << true;
    QTest::newRow("text") << model << 101 << QVariant(QStringLiteral("Cam")) << true;
    QTest::newRow("text case") << model << 101 << QVariant(QStringLiteral("cam")) << false;
    QTest::newRow("last field") << model << 130 << QVariant(QStringLiteral("a=1")) << true;
    QTest::newRow("text field, number") << model << 101 << QVariant(qlonglong(0)) << false;
    QTest::newRow("number field, text") << model << 103 << QVariant(QStringLiteral("3")) << false;
    QTest::newRow("field 99") << model << 99 << QVariant(qlonglong(0)) << false;
    QTest::newRow("field 131") << model << 131 << QVariant(qlonglong(0)) << false;
    QTest::newRow("related file low bits")
        << "<RelatedFile><UsageType>1</UsageType></RelatedFile>" << 101 << QVariant(qlonglong(4294967297)) << true;
    QTest::newRow("model type field 103") << "<ModelType><Name>x</Name></ModelType>" << 103 << QVariant(qlonglong(0))
                                          << false;
    QTest::newRow("manufacturer field 102")
        << "<Manufacture><Name>x</Name></Manufacture>" << 102 << QVariant(qlonglong(0)) << false;
    QTest::newRow("device type flag")
        << "<DeviceType><IPDevice>true</IPDevice></DeviceType>" << 102 << QVariant(qlonglong(-1)) << true;
    QTest::newRow("empty text") << "<Protocol><ProtocolID>1</ProtocolID></Protocol>" << 101 << QVariant(QString())
                                << true;
}

void CatalogueTest::isMatch()
{
    QFETCH(QString, xml);
    QFETCH(int, field);
    QFETCH(QVariant, value);
    QFETCH(bool, expected);

    std::unique_ptr<CEntityBase> entity = ParseEntity(xml);
    QVERIFY(entity);
    if (value.type() == QVariant::String)
        QCOMPARE(entity->IsMatch(field, value.toString()), expected);
    else
        QCOMPARE(entity->IsMatch(field, long(value.toLongLong())), expected);
}

void CatalogueTest::filterByField()
{
    const QString file = Protocols(Protocol("3", "Zarrow3") + Protocol("1", "Zarrow3") + Protocol("2", "Zarrow4") +
                                   "<Protocol><ProtocolID>5</ProtocolID><Name>Named</Name></Protocol>");
    CFixtureStore fixture({{QStringLiteral("Protocols.xml"), file}});
    CDataStore& store = fixture.Store();

    QList<CEntityProtocol> found{CEntityProtocol()};
    store.FilterEntityList(ENTITY_TYPE_PROTOCOL, 102, QStringLiteral("Zarrow3"), &found);
    QCOMPARE(Describe(found), QStringLiteral("1=Zarrow3;3=Zarrow3"));
    store.FilterEntityList(ENTITY_TYPE_PROTOCOL, 101, QString(), &found);
    QCOMPARE(Describe(found), QStringLiteral("1=Zarrow3;2=Zarrow4;3=Zarrow3"));
    store.FilterEntityList(ENTITY_TYPE_PROTOCOL, 100, 2L, &found);
    QCOMPARE(Describe(found), QStringLiteral("2=Zarrow4"));
    store.FilterEntityList(ENTITY_TYPE_PROTOCOL, 104, 0L, &found);
    QVERIFY(found.isEmpty());

    found << CEntityProtocol();
    store.FilterEntityList(SELVANTA_ENTITY_TYPE(9), 100, 0L, &found);
    QCOMPARE(found.size(), 1);
}

void CatalogueTest::copyFromAndClear()
{
    CFixtureStore fixture;
    IDataStore* store = &fixture.Store();

    CEntityProtocol source(store);
    source.SetProtocolID(4);
    source.SetFileName(QStringLiteral("Zarrow4"));
    CEntityProtocol protocol;
    protocol.CopyFrom(&source);
    QCOMPARE(protocol.GetProtocolID(), qint64(4));
    QCOMPARE(protocol.GetFileName(), QStringLiteral("Zarrow4"));
    QCOMPARE(protocol.GetDataStore(), store);

    CEntityModelType other;
    other.SetModelTypeID(9);
    protocol.CopyFrom(&other);
    QCOMPARE(protocol.GetProtocolID(), qint64(4));
    QCOMPARE(protocol.GetDataStore(), nullptr);
    protocol.CopyFrom(nullptr);
    QCOMPARE(protocol.GetProtocolID(), qint64(4));

    // A device model copies into the derived form the device engine uses.
    CEntityDeviceModelBase base(store);
    base.SetDeviceModelID(7);
    base.SetConnectionParam(QStringLiteral("x"));
    CEntityDeviceModel model;
    model.CopyFrom(&base);
    QCOMPARE(model.GetKey(), qint64(7));
    QCOMPARE(model.GetConnectionParam(), QStringLiteral("x"));

    CEntityManufacture manufacture(store);
    manufacture.SetKey(3);
    manufacture.SetName(QStringLiteral("Generic"));
    CEntityDeviceType type;
    manufacture.CopyFrom(&type);
    QCOMPARE(manufacture.GetName(), QStringLiteral("Generic"));
    QCOMPARE(manufacture.GetDataStore(), nullptr);

    model.Clear();
    QCOMPARE(model.GetKey(), qint64(0));
    QVERIFY(model.GetConnectionParam().isEmpty());
    QCOMPARE(model.GetDataStore(), nullptr);
    base.ResetData();
    QCOMPARE(base.GetKey(), qint64(0));
    QCOMPARE(base.GetDataStore(), store);
}

void CatalogueTest::listWritesBackInAscendingOrder()
{
    CEntityList<CEntityModelType> list;
    QCOMPARE(CXmlSerializer::ToXml(&list), kDeclaration);

    QVERIFY(CXmlSerializer::FromXml(
        QStringLiteral("<ModelTypes><ModelType><ModelTypeID>8</ModelTypeID><Name>ONVIF</Name></ModelType>"
                       "<ModelType><Name>a&lt;b</Name><ModelTypeID>2</ModelTypeID></ModelType></ModelTypes>"),
        &list));
    QCOMPARE(CXmlSerializer::ToXml(&list),
             kDeclaration + QStringLiteral("<ModelTypes>\r\n"
                                           "\t<ModelType>\r\n\t\t<ModelTypeID>2</ModelTypeID>\r\n"
                                           "\t\t<Name>a&lt;b</Name>\r\n\t</ModelType>\r\n"
                                           "\t<ModelType>\r\n\t\t<ModelTypeID>8</ModelTypeID>\r\n"
                                           "\t\t<Name>ONVIF</Name>\r\n\t</ModelType>\r\n"
                                           "</ModelTypes>\r\n"));
}

void CatalogueTest::defaultModelRoundTrip()
{
    CEntityDeviceModelBase model;
    CSerializationInfo node;
    model.GetObjectData(node);
    const CSerializationInfo* fields = node.GetFirstChild();
    QVERIFY(fields);
    QCOMPARE(fields->Keys().size(), 31);
    QCOMPARE(fields->Keys().first(), QStringLiteral("DeviceModelID"));
    QCOMPARE(fields->Keys().last(), QStringLiteral("ConnectionParam"));
    QCOMPARE(fields->GetString(QStringLiteral("UseWebPort"), QString()), QStringLiteral("false"));
    QCOMPARE(fields->GetString(QStringLiteral("HttpsPort"), QString()), QStringLiteral("0"));

    CEntityDeviceModelBase read;
    read.SetName(QStringLiteral("stale"));
    read.SetUsePTZ(true);
    read.SetObjectData(node);
    QVERIFY(read.GetName().isEmpty());
    QVERIFY(!read.GetUsePTZ());

    // A node of another name changes nothing.
    node.m_strName = QStringLiteral("Protocol");
    read.SetName(QStringLiteral("kept"));
    read.SetObjectData(node);
    QCOMPARE(read.GetName(), QStringLiteral("kept"));
}

void CatalogueTest::cloneIntoList()
{
    CDataStore store;
    store.Initialize();
    CEntityList<CEntityDeviceModelBase> models;
    QVERIFY(store.GetEntityList(ENTITY_TYPE_DEVICE_MODEL, &models));
    QCOMPARE(models.keys(), (QList<qint64>{6, 7, 8, 9, 10}));
    QCOMPARE(models.value(9).GetName(), QStringLiteral("Generic ONVIF Camera"));

    CEntityList<CEntityProtocol> wrongKind;
    wrongKind.insert(1, CEntityProtocol());
    QVERIFY(!store.GetEntityList(ENTITY_TYPE_DEVICE_MODEL, &wrongKind));
    QCOMPARE(wrongKind.size(), 1);
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
