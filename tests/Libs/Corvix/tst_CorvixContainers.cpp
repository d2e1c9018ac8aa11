/*
 * Checks the list, its queue and locking variants, and the hash table through their public calls.
 * Items are integers stored in the pointers themselves, so nothing is allocated, and the free
 * callback can simply write down which item it was given and when. The expected vectors therefore
 * state both the order in a container and the order in which it releases its items. The comparison
 * functions decide whether a search matches, goes on or gives up.
 */
#include "CHashTable.h"
#include "CLockList.h"
#include "CLockQueue.h"
#include "CQueue.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

using namespace Corvix;

namespace {

// Items are small integers carried in the pointers.
void* Item(intptr_t value)
{
    return reinterpret_cast<void*>(value);
}

intptr_t Value(void* item)
{
    return reinterpret_cast<intptr_t>(item);
}

// existing minus new: a list kept in descending order; as a search, negative once the key is
// larger than the item.
int Descending(void* item, void* key, void*)
{
    // With key 7, item 9 gives 2 and the search goes on, item 7 gives 0 and matches, and item 5
    // gives -2 and ends it. The values must be small enough for their difference to fit an int.
    return int(Value(item) - Value(key));
}

// Matches the equal item, goes on past every other.
int Equal(void* item, void* key, void*)
{
    // No result is negative, so a search with this function does not depend on the list being
    // sorted.
    return item == key ? 0 : 1;
}

void Record(void* item, void* context)
{
    // Serves as the free callback; context is the vector that was handed to Open.
    static_cast<std::vector<intptr_t>*>(context)->push_back(Value(item));
}

bool Collect(void* item, void* a1, void*, void*)
{
    static_cast<std::vector<intptr_t>*>(a1)->push_back(Value(item));
    // True keeps the traversal going; false would end it.
    return true;
}

// Stops at the second item.
bool StopAtSecond(void* item, void* a1, void*, void*)
{
    auto* seen = static_cast<std::vector<intptr_t>*>(a1);
    seen->push_back(Value(item));
    // The first item leaves one entry and gives true, the second leaves two and gives false.
    return seen->size() < 2;
}

bool CopyOut(void* item, void* a1, void*)
{
    *static_cast<intptr_t*>(a1) = Value(item);
    return true;
}

std::vector<intptr_t> Items(CListEx& list)
{
    std::vector<intptr_t> seen;
    // The traversal runs from head to tail, so the vector shows the list's own order.
    list.Traverse(Collect, &seen, nullptr, nullptr);
    return seen;
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot named before that ending. Each
// test builds the containers it uses, so none depends on what another left behind.
class CorvixContainersTest : public QObject
{
    Q_OBJECT

private slots:
    void pushAndPopOrder_data();
    void pushAndPopOrder();
    void limits_data();
    void limits();
    void closedListRefuses();
    void orderedAddAndSearch();
    void traverseStops();
    void clearAndCloseFreeInOrder();
    void copyByPosition();
    void lockQueueIsFirstInFirstOut();
    void lockListServesManyThreads();
    void nodeWalk();
    void primes_data();
    void primes();
    void hash();
    void tableOpen_data();
    void tableOpen();
    void tableBuckets();
};

void CorvixContainersTest::pushAndPopOrder_data()
{
    QTest::addColumn<bool>("front");
    QTest::addColumn<int>("first");
    // Pop(false) takes from the tail. Pushing 1 and 2 at the front gives the order 2, 1 and so 1
    // comes out first; pushing at the back gives 1, 2 and so 2 comes out first.
    QTest::newRow("front: queue") << true << 1;
    QTest::newRow("back: stack") << false << 2;
}

void CorvixContainersTest::pushAndPopOrder()
{
    QFETCH(bool, front);
    CQueue list;
    QVERIFY(list.Open(0, nullptr, false, nullptr));
    // Opened but empty, the queue answers both Pop and Peek with null.
    QVERIFY(!list.Pop(false));
    QVERIFY(!list.Peek(false));
    QVERIFY(list.Push(Item(1), front));
    QVERIFY(list.Push(Item(2), front));
    // Peek leaves the item in place, so the Pop after it must return the same one, and just one of
    // the two items remains.
    QTEST(int(Value(list.Peek(false))), "first");
    QTEST(int(Value(list.Pop(false))), "first");
    QCOMPARE(list.Count(), 1);
    list.Pop(false);
    QVERIFY(!list.Pop(true));
    QCOMPARE(list.Count(), 0);
}

void CorvixContainersTest::limits_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("taken");
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("0: none") << 0 << 10;
    QTest::newRow("-1: none") << -1 << 10;
}

void CorvixContainersTest::limits()
{
    QFETCH(int, limit);
    CListEx pushed, added;
    pushed.Open(limit, nullptr, nullptr);
    added.Open(limit, nullptr, nullptr);
    int taken = 0;
    for (int i = 1; i <= 10; ++i) {
        taken += pushed.Push(Item(i), true) ? 1 : 0;
        // The pushed list sets the expectation for the ordered one. With limit 3, i = 3 raises
        // taken to 3 and Add must succeed; at i = 4 the push is refused, taken stays 3 and Add
        // must fail as well.
        QCOMPARE(added.Add(Descending, Item(i), nullptr), i <= taken);
    }
    QTEST(taken, "taken");
    QCOMPARE(pushed.Count(), taken);
}

void CorvixContainersTest::closedListRefuses()
{
    std::vector<intptr_t> freed;
    CListEx list;
    // Before Open, all three ways of adding are refused. The head and tail calls must already work
    // at this point, since their results are passed on.
    QVERIFY(!list.Push(Item(1), true));
    QVERIFY(!list.Add(nullptr, Item(1), nullptr));
    QVERIFY(!list.Add(list.MoveToHead(), list.MoveToTail(), Item(1)));
    // Open fails with true as its third argument and leaves the list closed, as the refused push
    // behind it shows.
    QVERIFY(!list.Open(0, Record, true, &freed));
    QVERIFY(!list.Push(Item(1), true));
    QVERIFY(list.Open(0, Record, false, &freed));
    QVERIFY(list.Push(Item(1), true));
    QVERIFY(list.Push(Item(2), true));
    list.Close();
    // Front pushes left the order 2, 1, and Close frees from the head. Afterwards the list is
    // empty and refuses items again.
    QCOMPARE(freed, (std::vector<intptr_t>{2, 1}));
    QCOMPARE(list.Count(), 0);
    QVERIFY(!list.Push(Item(3), true));
}

void CorvixContainersTest::orderedAddAndSearch()
{
    CListEx list;
    list.Open(0, nullptr, nullptr);
    for (intptr_t value : {5, 9, 1, 7})
        QVERIFY(list.Add(Descending, Item(value), nullptr));
    // The values went in as 5, 9, 1, 7; each was placed before the first smaller item.
    QCOMPARE(Items(list), (std::vector<intptr_t>{9, 7, 5, 1}));
    // An item that compares equal is refused, and the count stays at 4.
    QVERIFY(!list.Add(Descending, Item(7), nullptr));
    QCOMPARE(list.Count(), 4);
    QCOMPARE(Value(list.Find(Descending, Item(5), nullptr)), intptr_t(5));
    // The search passes 9 and 7 and ends at 5, the first item smaller than 6.
    QVERIFY(!list.Find(Descending, Item(6), nullptr));
    QCOMPARE(Value(list.Remove(Descending, Item(9), nullptr)), intptr_t(9));
    QVERIFY(!list.Remove(Descending, Item(9), nullptr));
    QVERIFY(list.Add(nullptr, Item(100), nullptr)); // no compare: appended
    QCOMPARE(Items(list), (std::vector<intptr_t>{7, 5, 1, 100}));
    // The search ends at the first item smaller than the key, though 100 follows.
    QVERIFY(!list.Find(Descending, Item(100), nullptr));
    std::vector<intptr_t> seen;
    // Execute passes the item it finds to the callback, here just 5, and returns false when the
    // search finds nothing.
    QVERIFY(list.Execute(Descending, Item(5), nullptr, Collect, &seen, nullptr, nullptr));
    QCOMPARE(seen, std::vector<intptr_t>{5});
    QVERIFY(!list.Execute(Descending, Item(6), nullptr, Collect, &seen, nullptr, nullptr));
}

void CorvixContainersTest::traverseStops()
{
    CListEx list;
    list.Open(0, nullptr, nullptr);
    std::vector<intptr_t> seen;
    // On an empty list no callback can stop the walk, so the result is true. With three items the
    // callback stops it at the second, and the result is false.
    QVERIFY(list.Traverse(StopAtSecond, &seen, nullptr, nullptr));
    for (intptr_t value : {1, 2, 3})
        list.Push(Item(value), false);
    QVERIFY(!list.Traverse(StopAtSecond, &seen, nullptr, nullptr));
    QCOMPARE(seen, (std::vector<intptr_t>{1, 2}));
}

void CorvixContainersTest::clearAndCloseFreeInOrder()
{
    std::vector<intptr_t> freed;
    {
        CListEx list;
        list.Open(0, Record, &freed);
        for (intptr_t value : {1, 2, 3})
            list.Push(Item(value), false);
        QCOMPARE(Value(list.Pop(false)), intptr_t(3)); // taken out, not freed
        QVERIFY(list.Clear());
        // Items are freed from the head on, and 3 is missing because Pop had already handed it to
        // the caller.
        QCOMPARE(freed, (std::vector<intptr_t>{1, 2}));
        QVERIFY(list.Push(Item(4), false)); // clearing does not close
        // Emptied here so that the check after the block sees just what the destructor frees.
        freed.clear();
    }
    QCOMPARE(freed, std::vector<intptr_t>{4}); // destruction frees what is left
    CListEx silent;
    silent.Open(0, nullptr, nullptr);
    silent.Push(Item(1), true);
    // Without a free callback, Clear still empties the list.
    QVERIFY(silent.Clear());
    QCOMPARE(silent.Count(), 0);
}

void CorvixContainersTest::copyByPosition()
{
    CListEx list;
    list.Open(0, nullptr, nullptr);
    for (intptr_t value : {10, 20, 30})
        list.Push(Item(value), false);
    intptr_t out = 0;
    QVERIFY(list.Copy(0, CopyOut, &out, nullptr));
    QCOMPARE(out, intptr_t(10));
    // A negative position is taken as 0, so -5 copies the first item.
    QVERIFY(list.Copy(-5, CopyOut, &out, nullptr));
    QCOMPARE(out, intptr_t(10));
    QVERIFY(list.Copy(2, CopyOut, &out, nullptr));
    QCOMPARE(out, intptr_t(30));
    out = 0;
    // With three items the last position is 2; position 3 fails and leaves out untouched.
    QVERIFY(!list.Copy(3, CopyOut, &out, nullptr));
    QCOMPARE(out, intptr_t(0));
}

void CorvixContainersTest::lockQueueIsFirstInFirstOut()
{
    std::vector<intptr_t> freed;
    {
        CLockQueue queue;
        queue.Open(0, Record, false, &freed);
        QVERIFY(!queue.Pop(true));
        QVERIFY(queue.Push(Item(1)));
        QVERIFY(queue.Push(Item(2)));
        QCOMPARE(Value(queue.Peek(false)), intptr_t(1));
        QCOMPARE(Value(queue.Pop(false)), intptr_t(1));
        QVERIFY(queue.Push(Item(3)));
    }
    // New items go in at the head: after 1 and 2 the order is 2, 1, popping 1 leaves 2, and
    // pushing 3 makes it 3, 2. Destruction frees from the head.
    QCOMPARE(freed, (std::vector<intptr_t>{3, 2}));
}

void CorvixContainersTest::lockListServesManyThreads()
{
    CLockList list;
    list.Open(0, nullptr, nullptr);
    std::vector<std::thread> threads;
    for (intptr_t t = 0; t < 8; ++t) {
        // t is captured by value because the loop changes it, while list is shared and must
        // outlive the joins below.
        threads.emplace_back([&list, t] {
            for (intptr_t i = 1; i <= 200; ++i) {
                // The ranges do not overlap: thread 3 adds 3001 to 3200. No item is refused as a
                // duplicate, so 8 times 200 makes the 1600 expected below.
                list.Add(Descending, Item(t * 1000 + i), nullptr);
                list.Find(Descending, Item(t * 1000 + i), nullptr);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(list.Count(), 1600);
    const std::vector<intptr_t> items = Items(list);
    // Read backwards, a descending list is ascending, which is what is_sorted tests.
    QVERIFY(std::is_sorted(items.rbegin(), items.rend()));
}

void CorvixContainersTest::nodeWalk()
{
    CListEx list;
    list.Open(0, nullptr, nullptr);
    // In an empty list MoveToHead gives a node that carries no item, so Peek returns null, just as
    // it does for a null node.
    QVERIFY(!list.Peek(list.MoveToHead()));
    QVERIFY(!list.Peek(static_cast<CDSItem*>(nullptr)));
    // This Add puts the item between two neighbouring nodes. Given the head and the node before
    // it, the item becomes the new head, so adding 2 and then 1 is walked as 1, 2.
    QVERIFY(list.Add(list.MoveToHead(), list.MoveToHead()->prev, Item(2)));
    QVERIFY(list.Add(list.MoveToHead(), list.MoveToHead()->prev, Item(1)));
    std::vector<intptr_t> walked;
    // The walk ends when it reaches the sentinel, for which Peek returns null.
    for (CDSItem* node = list.MoveToHead(); list.Peek(node); node = list.MoveToNext(node))
        walked.push_back(Value(list.Peek(node)));
    QCOMPARE(walked, (std::vector<intptr_t>{1, 2}));
    // Search returns the node, and Remove unlinks it and gives back its item.
    QCOMPARE(Value(list.Remove(list.Search(Equal, Item(2), nullptr))), intptr_t(2));
    QVERIFY(!list.Remove(static_cast<CDSItem*>(nullptr)));
    QVERIFY(!list.Remove(list.MoveToTail()->next)); // a sentinel is no item
    QCOMPARE(list.Count(), 1);
}

void CorvixContainersTest::primes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("prime");
    QTest::addColumn<int>("next");
    // The last column holds the smallest prime not below n: 25 gives 29, since 26, 27 and 28 have
    // divisors. The final row differs: the largest int is itself prime, yet -1 is expected.
    QTest::newRow("-3") << -3 << false << 2;
    QTest::newRow("1") << 1 << false << 2;
    QTest::newRow("2") << 2 << true << 2;
    QTest::newRow("4") << 4 << false << 5;
    QTest::newRow("9") << 9 << false << 11;
    QTest::newRow("11") << 11 << true << 11;
    QTest::newRow("25") << 25 << false << 29;
    QTest::newRow("10000") << 10000 << false << 10007;
    QTest::newRow("2147483647") << 2147483647 << true << -1;
}

void CorvixContainersTest::primes()
{
    QFETCH(int, n);
    QTEST(CHashTable::IsPrime(n), "prime");
    QTEST(CHashTable::GetPrime(n), "next");
}

void CorvixContainersTest::hash()
{
    const auto* abc = reinterpret_cast<const unsigned char*>("abc");
    // Each step multiplies by 16 and adds the byte: 97, then 1552 + 98 = 1650, then 26400 + 99 =
    // 26499. With a table size the remainder is returned: 26499 - 2 * 10007 = 6485.
    QCOMPARE(CHashTable::Hash(abc, 3), 26499ul);
    QCOMPARE(CHashTable::Hash(abc, 3, 10007), 6485ul);
    QCOMPARE(CHashTable::Hash(abc, 0), 0ul);
    // Long input keeps the value below 2^28 (32-bit arithmetic, high nibble folded back).
    const QByteArray bytes(64, char(0xFF));
    QVERIFY(CHashTable::Hash(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()) < (1ul << 28));
}

void CorvixContainersTest::tableOpen_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("opens");
    // A size of 1 is accepted although it is not prime; otherwise the rows expect primes to open
    // and composites, zero and negative sizes to fail.
    QTest::newRow("1") << 1 << true;
    QTest::newRow("7") << 7 << true;
    QTest::newRow("4") << 4 << false;
    QTest::newRow("9") << 9 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("-7") << -7 << false;
}

void CorvixContainersTest::tableOpen()
{
    QFETCH(int, size);
    CHashTable table;
    QTEST(table.Open(size, nullptr, nullptr), "opens");
}

void CorvixContainersTest::tableBuckets()
{
    std::vector<intptr_t> freed;
    CHashTable table;
    QVERIFY(!table.Add(0, Descending, Item(1), nullptr)); // closed
    QVERIFY(!table.Clear());
    QVERIFY(table.Open(7, Record, &freed));
    // Seven buckets have the indexes 0 to 6, so both 7 and -1 are refused.
    QVERIFY(!table.Add(7, Descending, Item(1), nullptr));
    QVERIFY(!table.Lock(7));
    QVERIFY(!table.Unlock(-1));
    for (intptr_t value : {3, 5, 4})
        QVERIFY(table.Add(2, Descending, Item(value), nullptr));
    QVERIFY(table.Add(6, Descending, Item(8), nullptr));
    QVERIFY(!table.Add(2, Descending, Item(4), nullptr));
    QCOMPARE(table.Count(2), 3);
    QCOMPARE(Value(table.Find(2, Descending, Item(4), nullptr)), intptr_t(4));
    // A search stays within its bucket: 4 is in bucket 2 and is not found in bucket 6.
    QVERIFY(!table.Find(6, Descending, Item(4), nullptr));
    QCOMPARE(Value(table.Remove(2, Descending, Item(5), nullptr)), intptr_t(5));
    // Remove hands the item back to the caller without calling the free callback.
    QVERIFY(freed.empty());
    // A visit that always stops still sees the first item of every bucket.
    std::vector<intptr_t> seen;
    QVERIFY(table.Traverse([](void* item, void* a1, void*, void*) {
        static_cast<std::vector<intptr_t>*>(a1)->push_back(Value(item));
        return false;
    }, &seen, nullptr, nullptr));
    // With 5 removed, bucket 2 holds 4, 3 and bucket 6 holds 8. The callback's false ends the walk
    // of one bucket but not of the table, and the result is still true.
    QCOMPARE(seen, (std::vector<intptr_t>{4, 8}));
    QVERIFY(table.Lock(2));
    QVERIFY(table.Unlock(2));
    table.Close();
    // Close goes through the buckets in index order and frees each from its head.
    QCOMPARE(freed, (std::vector<intptr_t>{4, 3, 8}));
    QCOMPARE(table.Count(2), 0);
}

QTEST_GUILESS_MAIN(CorvixContainersTest)
#include "tst_CorvixContainers.moc"
