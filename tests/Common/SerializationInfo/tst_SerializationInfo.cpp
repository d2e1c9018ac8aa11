/*
 * Checks a tree of nodes that store keys with text values, and the lists that are written into
 * such a tree and read back. Setters turn numbers into text and getters parse that text again, so
 * the tests fix both the exact text and what is lost on the way. Nodes are linked as first child
 * and next sibling; the list functions work along the siblings through a cursor that the caller
 * owns and that they move. Deleting the root frees the tree, which the last test does with very
 * long chains.
 */
#include "CSerializationInfo.h"

#include <QtTest>

#include <limits>

class tst_SerializationInfo : public QObject
{
    Q_OBJECT

private slots:
    void setterText_data();
    void setterText();
    void integerGetters_data();
    void integerGetters();
    void boolAndDoubleGetters();
    void escapingKeepsKeyAndRoundTripsValue_data();
    void escapingKeepsKeyAndRoundTripsValue();
    void duplicateKeysAppendAndFirstWins();
    void keyValuesAppendAfterExisting();
    void childAndNextLinks();
    void listsWriteMembersAndMoveCursor();
    void listsReadLastOccurrenceAndEndCursor();
    void longAndDeepTreesAreFreed();
};

using Setter = void (*)(CSerializationInfo&);
// Needed so that a function pointer can be a column of a test table. It has to come before the
// first use in addColumn().
Q_DECLARE_METATYPE(Setter)

void tst_SerializationInfo::setterText_data()
{
    QTest::addColumn<Setter>("set");
    QTest::addColumn<QString>("stored");

    // The lambda is converted explicitly because the table derives the type of a cell from its
    // argument, and a bare lambda has a type of its own that would not match the column.
    QTest::newRow("int negative") << Setter([](CSerializationInfo& n) { n.SetInt("k", -42); }) << "-42";
    // The highest unsigned value does not fit in a signed 64-bit number, so this row would show a
    // conversion through the wrong type.
    QTest::newRow("ulong max") << Setter([](CSerializationInfo& n) {
        n.Setulong("k", std::numeric_limits<quint64>::max());
    }) << "18446744073709551615";
    QTest::newRow("int64 min") << Setter([](CSerializationInfo& n) {
        n.SetInt64("k", std::numeric_limits<qint64>::min());
    }) << "-9223372036854775808";
    // Doubles are written with up to six significant digits and without trailing zeros, so 100 has
    // no decimal point.
    QTest::newRow("double 100") << Setter([](CSerializationInfo& n) { n.SetDouble("k", 100); }) << "100";
    QTest::newRow("double 0.5") << Setter([](CSerializationInfo& n) { n.SetDouble("k", 0.5); }) << "0.5";
    QTest::newRow("double pi") << Setter([](CSerializationInfo& n) { n.SetDouble("k", 3.14159265); })
                               << "3.14159";
    QTest::newRow("double 1e-4") << Setter([](CSerializationInfo& n) { n.SetDouble("k", 0.0001); })
                                 << "0.0001";
    // Below 0.0001 the text changes to an exponent of at least two digits.
    QTest::newRow("double 1e-5") << Setter([](CSerializationInfo& n) { n.SetDouble("k", 0.00001); })
                                 << "1e-05";
    QTest::newRow("double million") << Setter([](CSerializationInfo& n) { n.SetDouble("k", 1e6); })
                                    << "1e+06";
    // Rounding comes before the choice of notation: six digits turn 999999.5 into 1000000, which
    // needs a seventh place and so is written with an exponent.
    QTest::newRow("double 999999.5 rounds up") << Setter([](CSerializationInfo& n) {
        n.SetDouble("k", 999999.5);
    }) << "1e+06";
    QTest::newRow("double 1.25 million") << Setter([](CSerializationInfo& n) { n.SetDouble("k", 1.25e6); })
                                         << "1.25e+06";
    QTest::newRow("double two thirds") << Setter([](CSerializationInfo& n) { n.SetDouble("k", 2.0 / 3.0); })
                                       << "0.666667";
    QTest::newRow("double negative") << Setter([](CSerializationInfo& n) { n.SetDouble("k", -123456789.0); })
                                     << "-1.23457e+08";
    // As a double, 0.1f is about 0.1000000015. Six digits hide that difference.
    QTest::newRow("float widened") << Setter([](CSerializationInfo& n) { n.SetFloat("k", 0.1f); }) << "0.1";
    // Any number but 0 counts as true; the 2 shows that it is not compared with 1.
    QTest::newRow("bool 2") << Setter([](CSerializationInfo& n) { n.SetBool("k", 2); }) << "true";
    QTest::newRow("bool 0") << Setter([](CSerializationInfo& n) { n.SetBool("k", 0); }) << "false";
    QTest::newRow("byte") << Setter([](CSerializationInfo& n) { n.SetByte("k", 255); }) << "255";
    QTest::newRow("value") << Setter([](CSerializationInfo& n) { n.SetValue("k", "it's"); }) << "it's";
}

void tst_SerializationInfo::setterText()
{
    QFETCH(Setter, set);
    QFETCH(QString, stored);

    CSerializationInfo node;
    set(node);
    // One call to a setter must add exactly one key and one value, at the same position in both
    // lists.
    QCOMPARE(node.Keys(), QStringList{"k"});
    QCOMPARE(node.EscapedValues(), QStringList{stored});
}

void tst_SerializationInfo::integerGetters_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<qint64>("asInt64");
    QTest::addColumn<quint64>("asUlong");
    QTest::addColumn<int>("asByte");

    // Defaults are 7 throughout: they only show for a missing key.
    QTest::newRow("missing") << false << "" << 7 << qint64(7) << quint64(7) << 7;
    // Digits followed by letters are not read as far as they go. A key that exists but cannot be
    // read gives 0 and not the default.
    QTest::newRow("trailing letters") << true << "12abc" << 0 << qint64(0) << quint64(0) << 0;
    QTest::newRow("empty") << true << "" << 0 << qint64(0) << quint64(0) << 0;
    // The byte keeps the low eight bits: 300 - 256 = 44.
    QTest::newRow("300") << true << "300" << 300 << qint64(300) << quint64(300) << 44;
    // The unsigned getter rejects the sign and gives 0, whereas the byte getter takes the low
    // eight bits of -1, which are 255.
    QTest::newRow("-1") << true << "-1" << -1 << qint64(-1) << quint64(0) << 255;
    // This is 2 to the power of 32, one bit too wide for an int. The int getter gives 0, and so
    // does the byte getter.
    QTest::newRow("beyond int") << true << "4294967296" << 0 << qint64(4294967296LL) << quint64(4294967296ULL)
                                << 0;
}

void tst_SerializationInfo::integerGetters()
{
    QFETCH(bool, present);
    QFETCH(QString, text);
    QFETCH(int, asInt);
    QFETCH(qint64, asInt64);
    QFETCH(quint64, asUlong);
    QFETCH(int, asByte);

    CSerializationInfo node;
    // Another key keeps the node from being empty, so the missing key has to be told apart from an
    // existing one.
    node.SetString("other", "5");
    // An empty value and a missing key need different results (0 and the default), so the table
    // has a column of its own for this.
    if (present)
        node.SetString("k", text);
    QCOMPARE(node.GetInt("k", 7), asInt);
    QCOMPARE(node.GetInt64("k", 7), asInt64);
    QCOMPARE(node.Getulong("k", 7), asUlong);
    QCOMPARE(int(node.GetByte("k", 7)), asByte);
}

void tst_SerializationInfo::boolAndDoubleGetters()
{
    CSerializationInfo node;
    node.SetString("upper", "TRUE");
    node.SetString("one", "1");
    node.SetString("yes", "true");
    node.SetDouble("third", 2.0 / 3.0);
    node.SetString("bad", "x1");
    node.SetString("exp", "1.5e3");

    // The text must be exactly true in lower case. TRUE and 1 are read as false even though the
    // default is true, because the key exists.
    QCOMPARE(node.GetBool("upper", true), false);
    QCOMPARE(node.GetBool("one", true), false);
    QCOMPARE(node.GetBool("yes", false), true);
    QCOMPARE(node.GetBool("missing", true), true);
    // Two thirds were stored as six digits, so the value read back is the rounded one. Callers
    // cannot expect a double to survive the round trip exactly.
    QCOMPARE(node.GetDouble("third", 0), 0.666667);
    QVERIFY(node.GetDouble("third", 0) != 2.0 / 3.0);
    QCOMPARE(node.GetFloat("third", 0), 0.666667f);
    // Unreadable text gives 0 here too; the default 9 is kept for a missing key.
    QCOMPARE(node.GetDouble("bad", 9), 0.0);
    QCOMPARE(node.GetDouble("exp", 9), 1500.0);
    QCOMPARE(node.GetDouble("missing", 9), 9.0);
}

void tst_SerializationInfo::escapingKeepsKeyAndRoundTripsValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");

    QTest::newRow("all four") << "a&b\"c<d>e" << "a&amp;b&quot;c&lt;d&gt;e";
    QTest::newRow("apostrophe stays") << "it's" << "it's";
    // The ampersand has to be replaced first when storing and last when reading. Otherwise the
    // stored &amp;lt; would be turned into &lt; and then into <, and the value would not come back
    // as it was.
    QTest::newRow("already an entity") << "&lt;&amp;" << "&amp;lt;&amp;amp;";
    QTest::newRow("lone ampersand at end") << "x&" << "x&amp;";
}

void tst_SerializationInfo::escapingKeepsKeyAndRoundTripsValue()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);

    CSerializationInfo node;
    // Special characters in the key are stored unchanged. The escaping applies to the value alone,
    // so lookups use the key as it was given.
    node.SetString("k<&>", value);
    QCOMPARE(node.Keys(), QStringList{"k<&>"});
    QCOMPARE(node.EscapedValues(), QStringList{stored});
    QCOMPARE(node.GetString("k<&>", "default"), value);
    CSerializationInfo::KeyValueList pairs;
    node.GetKeyValues(&pairs);
    // Both ways of reading, by key and as a list of pairs, must undo the escaping.
    QCOMPARE(pairs.at(0).second, value);
}

void tst_SerializationInfo::duplicateKeysAppendAndFirstWins()
{
    CSerializationInfo node;
    QCOMPARE(node.GetKeyIndex("k"), -1);
    node.SetInt("a", 0);
    node.SetInt("k", 1);
    // Setting a key again does not overwrite it. A second entry is added, and the getters below
    // keep returning the first.
    node.SetInt("k", 2);
    QCOMPARE(node.Keys(), (QStringList{"a", "k", "k"}));
    QCOMPARE(node.EscapedValues(), (QStringList{"0", "1", "2"}));
    // The index counts entries from 0; a takes 0, so the first k is at 1. Upper and lower case are
    // different keys.
    QCOMPARE(node.GetKeyIndex("k"), 1);
    QCOMPARE(node.GetKeyIndex("K"), -1);
    QCOMPARE(node.GetInt("k", 0), 1);
    QCOMPARE(node.GetString("k", ""), QString("1"));
}

void tst_SerializationInfo::keyValuesAppendAfterExisting()
{
    CSerializationInfo node;
    node.SetString("x", "1");
    node.SetString("y", "2");
    CSerializationInfo::KeyValueList pairs{{"p", "q"}, {"r", "s"}};
    // The pairs are added behind what the caller's list already holds. A caller that reuses a list
    // has to clear it first.
    node.GetKeyValues(&pairs);
    const CSerializationInfo::KeyValueList expected{{"p", "q"}, {"r", "s"}, {"x", "1"}, {"y", "2"}};
    QVERIFY(pairs == expected);
}

void tst_SerializationInfo::childAndNextLinks()
{
    CSerializationInfo root;
    QCOMPARE(root.GetDepth(), 0);
    QVERIFY(root.m_strName.isEmpty());
    CSerializationInfo* child = root.GetOrAddChild();
    // A second call returns the node made by the first, so calling it again neither adds a node
    // nor loses the existing branch.
    QCOMPARE(root.GetOrAddChild(), child);
    QCOMPARE(child->GetDepth(), 1);
    QCOMPARE(child->GetParent(), &root);
    CSerializationInfo* next = child->GetOrAddNext();
    QCOMPARE(child->GetOrAddNext(), next);
    // A sibling has the same depth as the node before it; just a step to a child adds one.
    QCOMPARE(next->GetDepth(), 1);
    QCOMPARE(next->GetPrevious(), child);
    // The parent link is set on the first child alone. From a later sibling the way up leads back
    // through GetPrevious() to that first child.
    QCOMPARE(next->GetParent(), nullptr);
    QCOMPARE(next->GetOrAddChild()->GetDepth(), 2);
}

void tst_SerializationInfo::listsWriteMembersAndMoveCursor()
{
    CSerializationInfo root;
    CSerializationInfo* keys = root.GetOrAddChild();
    CSerializationInfo* cursor = keys;
    const std::vector<int> empty;
    // An empty list writes no node at all and leaves the cursor where it was, so the reader sees
    // it as absent.
    root.SetList<int>("Empty", "Item", &empty, &cursor);
    QCOMPARE(cursor, keys);
    QCOMPARE(keys->GetNext(), nullptr);

    const std::vector<int> channels{3, -1};
    const std::list<int> types{7};
    // Each list becomes a new sibling behind the cursor, which then moves on to it. That is why
    // the second list lands behind the first without the caller doing anything.
    root.SetList<int>("Channels", "Item", &channels, &cursor);
    root.SetList<int>("EventTypes", "Type", &types, &cursor);

    CSerializationInfo* list = keys->GetNext();
    QCOMPARE(list->m_strName, QString("Channels"));
    QCOMPARE(list->GetDepth(), 1);
    // Every element is a node named by the caller, with a child that holds the number under the
    // key Value. The elements themselves are chained as siblings.
    CSerializationInfo* member = list->GetFirstChild();
    QCOMPARE(member->m_strName, QString("Item"));
    QCOMPARE(member->GetFirstChild()->Keys(), QStringList{"Value"});
    QCOMPARE(member->GetFirstChild()->EscapedValues(), QStringList{"3"});
    QCOMPARE(member->GetNext()->GetFirstChild()->EscapedValues(), QStringList{"-1"});
    QCOMPARE(member->GetNext()->GetNext(), nullptr);
    QCOMPARE(list->GetNext(), cursor);
    QCOMPARE(cursor->m_strName, QString("EventTypes"));
    QCOMPARE(cursor->GetFirstChild()->m_strName, QString("Type"));
}

void tst_SerializationInfo::listsReadLastOccurrenceAndEndCursor()
{
    CSerializationInfo root;
    CSerializationInfo* keys = root.GetOrAddChild();
    CSerializationInfo* cursor = keys;
    const std::vector<int> first{1, 2};
    const std::vector<int> second{9};
    root.SetList<int>("L", "Item", &first, &cursor);
    root.SetList<int>("L", "Item", &second, &cursor);
    // The cursor stands on the second list, so this adds a third one of the same name by hand.
    cursor->GetOrAddNext()->m_strName = "L";
    cursor->GetNext()->GetOrAddChild()->m_strName = "Item"; // a member without entries reads as 0

    // The old content 42 must vanish along with 1, 2 and 9: each list of that name replaces what
    // was read before, and the last one leaves a single 0.
    std::list<int> read{42};
    cursor = keys;
    root.GetList<int>("L", "Item", &read, &cursor);
    // Reading runs along the siblings to the end, so the cursor is null afterwards and has to be
    // set back before the next list is read.
    QCOMPARE(cursor, nullptr);
    QCOMPARE(read, (std::list<int>{0}));

    std::vector<int> untouched{5};
    cursor = keys;
    root.GetList<int>("Absent", "Item", &untouched, &cursor);
    // If no list has the name, the caller's container is left as it was and not emptied.
    QCOMPARE(untouched, (std::vector<int>{5}));
}

void tst_SerializationInfo::longAndDeepTreesAreFreed()
{
    // With this many nodes, a destructor that called itself for each sibling or child could use up
    // the stack. Freeing has to work in a loop in both directions.
    constexpr int kNodes = 200000;
    auto* wide = new CSerializationInfo;
    CSerializationInfo* node = wide->GetOrAddChild();
    for (int i = 0; i < kNodes; ++i)
        node = node->GetOrAddNext();
    // Deleting the root has to free the whole chain. There is nothing to compare afterwards; the
    // check is that the program gets past this line.
    delete wide;

    auto* deep = new CSerializationInfo;
    node = deep;
    for (int i = 0; i < kNodes; ++i)
        node = node->GetOrAddChild();
    // The depth grows by one per level, so the node reached last must have the number of steps
    // taken.
    QCOMPARE(node->GetDepth(), kNodes);
    delete deep;
}

// No application object is created, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(tst_SerializationInfo)
#include "tst_SerializationInfo.moc"
