/*
 * Checks that CXmlSerializer turns a CSerializationInfo tree into exact XML text and back, and
 * that the CXML reader loads, searches and refuses documents. A builder function fills the tree
 * when TreeObject is written; when TreeObject is read, it records the rebuilt tree as text, so
 * both directions are compared as strings. The writer's rows serve a second time as input for the
 * parser, with a separate column for what changes on the way. Later tests cover limits, files on
 * disk and the reader's lookups and conversions.
 */
#include "CRealWorldXml.h"
#include "CSerializationInfo.h"
#include "CXML.h"
#include "CXmlSerializer.h"
#include "ISerializable.h"

#include <QTemporaryDir>
#include <QtTest>

using Builder = void (*)(CSerializationInfo&);
// Lets a plain function pointer travel through QTest's data table, which needs a registered
// metatype for addColumn and QFETCH.
Q_DECLARE_METATYPE(Builder)

namespace {

// Writes through a builder; on reading, keeps the tree's own text form and its root name.
class TreeObject : public ISerializable
{
public:
    // The default null builder suits objects that are only read into; writing one leaves the tree
    // as it was handed over.
    explicit TreeObject(Builder builder = nullptr) : m_builder(builder) {}

    void GetObjectData(CSerializationInfo& info) override
    {
        if (m_builder)
            m_builder(info);
    }
    void SetObjectData(CSerializationInfo& info) override
    {
        // Counted so that a test can prove a refused document never reached the object, not merely
        // that the call returned false.
        ++m_reads;
        m_rootName = info.m_strName;
        // One object may be read several times, so the text of the previous tree is dropped first.
        m_tree.clear();
        CXmlSerializer::RecursiveMakeXml(&info, m_tree);
        if (const CSerializationInfo* keys = info.GetFirstChild())
            m_firstValue = keys->GetString(keys->Keys().value(0), "<none>");
    }

    Builder m_builder;
    int m_reads = 0;
    QString m_rootName;
    QString m_tree;
    QString m_firstValue;
};

// Stands for an object that rejects its data by exception; FromXml is expected to turn that into a
// false result.
class ThrowingObject : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo&) override {}
    void SetObjectData(CSerializationInfo&) override { throw std::runtime_error("bad"); }
};

// RecursiveMakeXml produces the tree without this declaration, so tests put it in front of m_tree
// before comparing with a whole document.
const QString kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

// Shows the usual shape of a tree: the root carries the name, and its first child holds the key
// and value entries.
void StreamInfo(CSerializationInfo& root)
{
    root.m_strName = "StreamInfo";
    CSerializationInfo* keys = root.GetOrAddChild();
    keys->SetInt("Channel", 1);
    keys->SetString("URL1", "/1/stream1");
}

// Puts depth "e" elements around one "v", so the nesting is depth + 1 levels. ElementPath(2) gives
// <e><e><v>1</v></e></e>, three levels.
QString ElementPath(int depth)
{
    QString xml;
    for (int i = 0; i < depth; ++i)
        xml += "<e>";
    xml += "<v>1</v>";
    for (int i = 0; i < depth; ++i)
        xml += "</e>";
    return xml;
}

} // namespace

// QTest runs the private slots in the order declared, and a slot with a matching _data slot runs
// once for each row.
class tst_XmlSerializer : public QObject
{
    Q_OBJECT

private slots:
    void writesExactText_data();
    void writesExactText();
    void parsesWrittenTextToSameTree_data();
    void parsesWrittenTextToSameTree();
    void parsingRules_data();
    void parsingRules();
    void refusesBadDocuments_data();
    void refusesBadDocuments();
    void boundsDepthAndHandlesWideDocuments();
    void filesRoundTripAndReportWriteFailure();
    void childNodeFilter_data();
    void childNodeFilter();
    void readerHelpers();
    void readerLoadForms();
    void readerTakesRealWorldFiles_data();
    void readerTakesRealWorldFiles();
};

void tst_XmlSerializer::writesExactText_data()
{
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<QString>("xml");
    // What the tree parsed back from the text writes; empty when the text has no single root.
    QTest::addColumn<QString>("reparsed");

    const QString streamInfo = kDecl + "<StreamInfo>\r\n\t<Channel>1</Channel>\r\n\t<URL1>/1/stream1</URL1>\r\n"
                                       "</StreamInfo>\r\n";
    const QString group = kDecl + "<StreamInfo>\r\n\t<Channel>1</Channel>\r\n\t<URL1>/1/stream1</URL1>\r\n"
                                  "\t<G>\r\n\t\t<A>x</A>\r\n\t</G>\r\n</StreamInfo>\r\n";
    // SPACES is a placeholder: the written text gets three blanks there, while the reparsed text
    // gets nothing, because a value of blanks reads back empty. Quotes are escaped but apostrophes
    // are not, and percent signs stay as they are.
    const QString mixed = kDecl + "<P>\r\n\t<E>a&lt;b &amp; &quot;c&quot; &gt; 'd'</E>\r\n"
                                  "\t<U>rtsp://host/a%31b?%1=%2</U>\r\n\t<Empty></Empty>\r\n\t<Sp>SPACES</Sp>\r\n"
                                  "\t<D>1</D>\r\n\t<D>2</D>\r\n</P>\r\n";
    const QString list = kDecl + "<Search>\r\n\t<Channel>0</Channel>\r\n\t<Channels>\r\n\t\t<Item>\r\n"
                                 "\t\t\t<Value>4</Value>\r\n\t\t</Item>\r\n\t\t<Item>\r\n\t\t\t<Value>5</Value>\r\n"
                                 "\t\t</Item>\r\n\t</Channels>\r\n</Search>\r\n";

    // The Builder cast is needed because the stream operator would otherwise store the lambda's
    // own type, which does not match the column. It works only for lambdas without captures. An
    // untouched tree writes the declaration alone, which has no root and so cannot be read back.
    QTest::newRow("nothing") << Builder([](CSerializationInfo&) {}) << kDecl << QString();
    QTest::newRow("stream info") << Builder(StreamInfo) << streamInfo << streamInfo;
    QTest::newRow("group after keys") << Builder([](CSerializationInfo& root) {
        StreamInfo(root);
        // A named group is a sibling after the key node, and its own entries go one level further
        // down, in its child.
        CSerializationInfo* node = root.GetFirstChild()->GetOrAddNext();
        node->m_strName = "G";
        node->GetOrAddChild()->SetString("A", "x");
    }) << group << group;
    // Entries on the root itself are written after its children and without a tab. Parsing puts K
    // and Own together in the key node, so the second writing indents both.
    QTest::newRow("entries beside children come last") << Builder([](CSerializationInfo& root) {
        root.m_strName = "R";
        root.SetString("Own", "1");
        root.GetOrAddChild()->SetString("K", "2");
    }) << kDecl + "<R>\r\n\t<K>2</K>\r\n<Own>1</Own>\r\n</R>\r\n"
       << kDecl + "<R>\r\n\t<K>2</K>\r\n\t<Own>1</Own>\r\n</R>\r\n";
    // A root without children writes just its entries, and its name does not appear. Two entries
    // thus become two top-level elements, which the parser refuses.
    QTest::newRow("bare root entries") << Builder([](CSerializationInfo& root) {
        root.m_strName = "Unused";
        root.SetString("A", "1");
        root.SetString("B", "2");
    }) << kDecl + "<A>1</A>\r\n<B>2</B>\r\n" << QString();
    QTest::newRow("escaping, percent, empty, spaces, duplicates") << Builder([](CSerializationInfo& root) {
        root.m_strName = "P";
        CSerializationInfo* keys = root.GetOrAddChild();
        keys->SetString("E", "a<b & \"c\" > 'd'");
        keys->SetString("U", "rtsp://host/a%31b?%1=%2");
        keys->SetString("Empty", "");
        keys->SetString("Sp", "   ");
        keys->SetInt("D", 1);
        // Setting the same key again adds a second entry rather than replacing the first; both D
        // elements appear, in order.
        keys->SetInt("D", 2);
    }) << QString(mixed).replace("SPACES", "   ") << QString(mixed).replace("SPACES", "");
    // The list becomes a group after the Channel key, with one Item for each number and the number
    // itself under Value.
    QTest::newRow("integer list") << Builder([](CSerializationInfo& root) {
        root.m_strName = "Search";
        CSerializationInfo* cursor = root.GetOrAddChild();
        cursor->SetInt("Channel", 0);
        const std::vector<int> values{4, 5};
        root.SetList<int>("Channels", "Item", &values, &cursor);
    }) << list << list;
}

void tst_XmlSerializer::writesExactText()
{
    QFETCH(Builder, builder);
    QFETCH(QString, xml);

    TreeObject object(builder);
    QCOMPARE(CXmlSerializer::ToXml(&object), xml);
    // The UTF-8 form must be the same text in bytes, with nothing added in front.
    QCOMPARE(CXmlSerializer::ToXmlUTF8(&object), xml.toUtf8());
}

void tst_XmlSerializer::parsesWrittenTextToSameTree_data()
{
    // The builder column is filled as well but not fetched by this test.
    writesExactText_data();
}

void tst_XmlSerializer::parsesWrittenTextToSameTree()
{
    QFETCH(QString, xml);
    QFETCH(QString, reparsed);

    TreeObject object;
    // An empty reparsed column doubles as the expected refusal: FromXml must then return false and
    // leave the object unread.
    QCOMPARE(CXmlSerializer::FromXml(xml, &object), !reparsed.isEmpty());
    if (!reparsed.isEmpty())
        QCOMPARE(kDecl + object.m_tree, reparsed);
    else
        QCOMPARE(object.m_reads, 0);
}

void tst_XmlSerializer::parsingRules_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("firstValue");

    // Entities are resolved in a single pass: &amp;lt; becomes the text &lt; and not a "<".
    // Writing escapes it again to &amp;lt;. The attribute on K does not reach the tree.
    QTest::newRow("entities resolved once") << "<R><K a=\"1\">x &amp;lt; &#65;&lt;</K></R>"
                                            << "<R>\r\n\t<K>x &amp;lt; A&lt;</K>\r\n</R>\r\n" << "x &lt; A<";
    QTest::newRow("spaces only") << "<R>\n  <K>   </K>\n</R>" << "<R>\r\n\t<K></K>\r\n</R>\r\n" << "";
    QTest::newRow("comments and instructions ignored")
        << "<R><!--c--><K>1</K><?pi x?><!--d--><G><A>2</A></G></R>"
        << "<R>\r\n\t<K>1</K>\r\n\t<G>\r\n\t\t<A>2</A>\r\n\t</G>\r\n</R>\r\n" << "1";
    // B follows the group, so it lands as an entry on the node named G instead of on a new
    // sibling. That is why it is written inside G, after A's child, and why the first value is 2.
    QTest::newRow("leaf after group joins the group's node")
        << "<R><G><A>1</A></G><B>2</B></R>" << "<R>\r\n\t<G>\r\n\t\t<A>1</A>\r\n\t<B>2</B>\r\n\t</G>\r\n</R>\r\n"
        << "2";
    // The lone leaf becomes an entry of the root itself; there is no child, so m_firstValue keeps
    // its initial empty string.
    QTest::newRow("single leaf root") << "<K>v</K>" << "<K>v</K>\r\n" << "";
    QTest::newRow("cdata") << "<R><K><![CDATA[a<b]]></K></R>" << "<R>\r\n\t<K>a&lt;b</K>\r\n</R>\r\n" << "a<b";
}

void tst_XmlSerializer::parsingRules()
{
    QFETCH(QString, xml);
    QFETCH(QString, tree);
    QFETCH(QString, firstValue);

    TreeObject object;
    QVERIFY(CXmlSerializer::FromXml(xml, &object));
    QCOMPARE(object.m_tree, tree);
    QCOMPARE(object.m_firstValue, firstValue);
}

void tst_XmlSerializer::refusesBadDocuments_data()
{
    QTest::addColumn<QString>("xml");

    QTest::newRow("empty") << "";
    QTest::newRow("two roots") << "<A>1</A>\r\n<B>2</B>\r\n";
    QTest::newRow("unclosed") << "<R><K>1</K>";
    QTest::newRow("mismatched") << "<R><K>1</X></R>";
    // kMaxDepth wrappers plus the inner "v" make one level too many.
    QTest::newRow("too deep") << ElementPath(CXML::kMaxDepth);
    // Entity a is 20 characters and each later one repeats its predecessor ten times, so h is 200
    // million characters and the root would hold two billion.
    QTest::newRow("entity expansion bomb")
        << "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
           "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
           "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
           "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]>"
           "<r>&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;</r>";
}

void tst_XmlSerializer::refusesBadDocuments()
{
    QFETCH(QString, xml);

    TreeObject object;
    QVERIFY(!CXmlSerializer::FromXml(xml, &object));
    QCOMPARE(object.m_reads, 0);
    // The reader must refuse the same texts. It is a fresh one because a failed load keeps an
    // earlier root, which would hide the null root expected here.
    CXML reader;
    QVERIFY(!reader.LoadXMLFromString(xml));
    QVERIFY(reader.GetRoot().isNull());
}

void tst_XmlSerializer::boundsDepthAndHandlesWideDocuments()
{
    TreeObject object;
    // kMaxDepth - 1 wrappers and the inner "v" are exactly kMaxDepth levels, the deepest document
    // accepted. The 200000-level one must come back as false instead of exhausting the stack.
    QVERIFY(CXmlSerializer::FromXml(ElementPath(CXML::kMaxDepth - 1), &object));
    QVERIFY(!CXmlSerializer::FromXml(ElementPath(200000), &object));

    // Here the load is in siblings, not depth: 50000 groups, each followed by a leaf that joins
    // it. Counting the leaves shows that none is lost.
    QString wide = "<R>";
    for (int i = 0; i < 50000; ++i)
        wide += "<G><A>1</A></G><B>2</B>";
    wide += "</R>";
    QVERIFY(CXmlSerializer::FromXml(wide, &object));
    QCOMPARE(object.m_tree.count("<B>2</B>"), 50000);

    ThrowingObject throwing;
    QVERIFY(!CXmlSerializer::FromXml("<R><K>1</K></R>", &throwing));
}

void tst_XmlSerializer::filesRoundTripAndReportWriteFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TreeObject object([](CSerializationInfo& root) {
        root.m_strName = "R";
        // The umlaut takes two bytes in UTF-8 and the euro sign three, so a wrong encoding on
        // either side changes the text.
        root.GetOrAddChild()->SetString("Name", "Käse €");
    });
    const QString path = dir.filePath("out.xml");
    bool written = false;
    const QString xml = CXmlSerializer::ToXmlFile(path, &object, &written);
    QVERIFY(written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), xml.toUtf8()); // no byte-order mark, CR LF kept
    file.close();

    TreeObject read;
    QVERIFY(CXmlSerializer::FromXmlFile(path, &read));
    QCOMPARE(read.m_firstValue, QString("Käse €"));
    QVERIFY(CXmlSerializer::FromXmlFile(path, &read, QIODevice::ReadOnly));

    // Must be announced before the call that logs it; QTest also fails the test if the warning
    // does not come. The target's directory does not exist, so the write fails, yet the XML text
    // is still returned and only the flag reports the failure.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[CXmlSerializer::ToXmlFile\\] ERROR"));
    QCOMPARE(CXmlSerializer::ToXmlFile(dir.filePath("missing/out.xml"), &object, &written), xml);
    QVERIFY(!written);

    QFile empty(dir.filePath("empty.xml"));
    // Opening for writing is enough to create the file with no bytes in it.
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(!CXmlSerializer::FromXmlFile(empty.fileName(), &read));
    QVERIFY(!CXmlSerializer::FromXmlFile(dir.filePath("absent.xml"), &read));
}

void tst_XmlSerializer::childNodeFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("text");

    QTest::newRow("no filter takes first") << "c" << "" << "plain";
    QTest::newRow("skips child without value") << "c" << "id=3" << "three";
    // A filter without "=" asks for the attribute with an empty value, so the first three c
    // elements are passed over: one has no id, the others have x and 3.
    QTest::newRow("name only matches empty value") << "c" << "id" << "empty";
    QTest::newRow("value is case-sensitive") << "c" << "id=X" << "";
    QTest::newRow("only direct children") << "deep" << "" << "";
    QTest::newRow("empty child") << "hollow" << "" << "";
}

void tst_XmlSerializer::childNodeFilter()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, text);

    CXML reader;
    // The filter rows depend on the order of these children. "deep" sits inside k to show that
    // grandchildren are not searched.
    QVERIFY(reader.LoadXMLFromString(QString("<r><c>plain</c><c id=\"x\">lower</c><c id=\"3\">three</c>"
                                             "<c id=\"\">empty</c><k><deep>d</deep></k><hollow/></r>")));
    const QDomNode root = reader.GetRoot();
    QCOMPARE(CXML::GetChildNodeText(&root, name, filter), text);
    // Empty text alone is ambiguous: "hollow" is found but has no text, while the other rows with
    // empty text must find no node.
    QCOMPARE(CXML::GetChildNode(&root, name, filter).isNull(), name != "hollow" && text.isEmpty());
    QVERIFY(CXML::GetChildNode(nullptr, name, filter).isNull());
    QCOMPARE(CXML::GetChildNodeText(nullptr, name, filter), QString());
}

void tst_XmlSerializer::readerHelpers()
{
    CXML reader;
    // Wrapped in QString because the const char* overload takes each byte as one character and
    // would split the umlauts.
    QVERIFY(reader.LoadXMLFromString(QString("<r a=\"Grüße\"><x>1</x><y><x>2</x></y></r>")));
    // The search covers the whole document, so it finds the x inside y too; the text is then read
    // from the text node below the element.
    const QDomNodeList xs = reader.FindNodeList("x");
    QCOMPARE(xs.count(), 2);
    QCOMPARE(CXML::GetText(xs.item(1).firstChild()), QString("2"));
    QCOMPARE(CXML::GetNodeName(reader.FindNode("y")), QString("y"));
    const QDomNode missing = reader.FindNode("z");
    QVERIFY(missing.isNull());
    QCOMPARE(CXML::GetText(missing), QString());
    QCOMPARE(CXML::GetNodeName(missing), QString());

    const QDomNode root = reader.GetRoot();
    QCOMPARE(CXML::GetAttributeValue(&root, "a", "d"), QString("Grüße"));
    QCOMPARE(CXML::GetAttributeValue(&root, "b", "d"), QString("d"));
    QCOMPARE(CXML::GetAttributeValue(nullptr, "a", "d"), QString("d"));
    // The std::string form is UTF-8. The literal is split before "e" because that letter would
    // otherwise be read as part of the hex escape.
    QCOMPARE(CXML::GetAttributeValueSTD(&root, "a"), std::string("Gr\xc3\xbc\xc3\x9f" "e"));
    QCOMPARE(CXML::GetAttributeValueSTD(nullptr, "a"), std::string());
    // The reader's own output uses one space per level and bare line feeds, unlike the
    // serializer's tabs and CR LF.
    QCOMPARE(reader.GetXML(), QString("<r a=\"Grüße\">\n <x>1</x>\n <y>\n  <x>2</x>\n </y>\n</r>\n"));

    QCOMPARE(CXML::ConvertSymbol("a&b\"c<d>e'"), QString("a&amp;b&quot;c&lt;d&gt;e'"));
    // Only the whole words "true" and "on" count, in whatever case; "1" and "yes" are false.
    for (const char* yes : {"true", "On", "ON", "TRUE"})
        QVERIFY2(CXML::GetBool(yes), yes);
    for (const char* no : {"yes", "1", "", "onn"})
        QVERIFY2(!CXML::GetBool(no), no);
    QCOMPARE(CXML::GetInt("-12"), -12);
    QCOMPARE(CXML::GetInt("12x"), 0);

    reader.Clear();
    QVERIFY(reader.GetRoot().isNull());
    QVERIFY(reader.FindNode("x").isNull());
}

void tst_XmlSerializer::readerLoadForms()
{
    CXML reader;
    QVERIFY(reader.LoadXMLFromString("<r>\xc3\xa4</r>"));
    QCOMPARE(reader.GetRoot().text(), QString::fromLatin1("\xc3\xa4")); // each byte one character
    // The second character lies beyond 16 bits, so the wide text must be turned into a surrogate
    // pair in the QString.
    QVERIFY(reader.LoadXMLFromString(L"<w>\u00e4\U0001F600</w>"));
    QCOMPARE(reader.GetRoot().text(), QString::fromUtf8("\xc3\xa4\xf0\x9f\x98\x80"));
    // The cast picks the char overload; a bare nullptr would fit more than one.
    QVERIFY(!reader.LoadXMLFromString(static_cast<const char*>(nullptr)));
    QCOMPARE(reader.GetRoot().tagName(), QString("w")); // a failed load keeps the root

    QTemporaryDir dir;
    QFile file(dir.filePath("latin.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The single byte e4 is a valid umlaut in ISO-8859-1 but not in UTF-8, so the attribute comes
    // out right only if the declared encoding is followed.
    file.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- c --><doc v=\"\xe4\"/>");
    file.close();
    QVERIFY(reader.LoadXML(file.fileName()));
    QCOMPARE(reader.GetRoot().attribute("v"), QString::fromUtf8("\xc3\xa4"));
    QVERIFY(!reader.LoadXML(dir.filePath("absent.xml")));
    QCOMPARE(reader.GetRoot().tagName(), QString("doc"));
}

void tst_XmlSerializer::readerTakesRealWorldFiles_data()
{
    CRealWorldXml::AddRows();
}

// A catalogue file as other programs write them: the reader takes what the DOM takes and
// refuses what it refuses and what nests too deep.
void tst_XmlSerializer::readerTakesRealWorldFiles()
{
    QFETCH(CRealWorldXml::Case, form);
    QTemporaryDir dir;
    QFile file(dir.filePath("Protocols.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // form.make turns this plain document into the row's variant of it before it is written.
    file.write(form.make("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Protocols><Protocol><ProtocolID>1</ProtocolID>"
                         "<FileName>Zarrow4</FileName></Protocol></Protocols>\r\n"));
    file.close();
    CXML reader;
    QCOMPARE(reader.LoadXML(file.fileName()), form.accepted);
    // The error text must agree with the result: empty after a successful load and filled after a
    // refusal.
    QCOMPARE(reader.GetError().isEmpty(), form.accepted);
    if (form.accepted)
        QCOMPARE(CXML::GetText(reader.FindNode("FileName").firstChild()), QStringLiteral("Zarrow4"));
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(tst_XmlSerializer)
#include "tst_XmlSerializer.moc"
