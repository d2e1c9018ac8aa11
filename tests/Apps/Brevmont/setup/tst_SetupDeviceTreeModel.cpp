// The setup device tree's list model without a window: a table of inserts, removals,
// renames and duplicates, each giving the rows, their order, the model's signals and the
// answers of every look-up that the pages rely on.

#include "CKitTestEnvironment.h"
#include "DeviceType.h"
#include "QSetupDeviceTreeImageItem.h"
#include "QSetupDeviceTreeListModel.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"

#include <QtTest>

namespace {

// Plays short text steps against the device tree model and compares three text records of the
// outcome: the final rows, the signals in order, and the look-up answers. The fixture holds named
// device records that a step refers to, and it is built anew for each data row because steps
// change records in place. Run turns a step into model calls, DumpRows writes the tree as lines,
// and the test body logs signals between step headings. The records share GUIDs in places, so the
// tables show where the model goes by GUID and where by the record itself.
struct Fixture
{
    // The map is sorted by name, which fixes the order of the look-up lines: A, A', B, E1, E2, R,
    // R1, R2, S, S1.
    QMap<QString, TySpDeviceInfo> records;

    Fixture()
    {
        // The order of these calls decides the addresses in the expected rows, so a new record
        // belongs at the end.
        Add(QStringLiteral("A"), QStringLiteral("{a}"), JV_DEVICE_TYPE_ONVIF_CAMERA);
        Add(QStringLiteral("B"), QStringLiteral("{b}"), JV_DEVICE_TYPE_ONVIF_CAMERA);
        Add(QStringLiteral("R"), QStringLiteral("{r}"), JV_DEVICE_TYPE_NVR);
        Add(QStringLiteral("S"), QStringLiteral("{s}"), JV_DEVICE_TYPE_NVR);
        Channel(QStringLiteral("R1"), QStringLiteral("{r1}"), QStringLiteral("R"), 0);
        Channel(QStringLiteral("R2"), QStringLiteral("{r2}"), QStringLiteral("R"), 1);
        Channel(QStringLiteral("S1"), QStringLiteral("{s1}"), QStringLiteral("S"), 0);
        // Records without a GUID match one another.
        Add(QStringLiteral("E1"), QString(), JV_DEVICE_TYPE_ONVIF_CAMERA);
        Add(QStringLiteral("E2"), QString(), JV_DEVICE_TYPE_ONVIF_CAMERA);
        // A dialog's copy of A: the same GUID in another record.
        const TySpDeviceInfo copy = TySpDeviceInfo::create();
        // The copy starts with everything A has and then differs in name, address and firmware. An
        // update with it therefore shows in three text columns, although its GUID still leads to
        // A's row.
        DEVICE_INFO::CopyDeviceData(*records.value(QStringLiteral("A")), *copy);
        copy->SetDeviceName(QStringLiteral("A copy"));
        copy->SetAddress(QString());
        copy->SetFirmwareVersion(QStringLiteral("2.0"));
        records.insert(QStringLiteral("A'"), copy);
    }

    void Add(const QString& name, const QString& guid, JV_DEVICE_TYPE type)
    {
        const TySpDeviceInfo device = TySpDeviceInfo::create();
        device->SetGuid(guid);
        device->SetDeviceName(name);
        device->SetDeviceType(type);
        device->SetAddress(QStringLiteral("10.0.0.%1").arg(records.size() + 1));
        records.insert(name, device);
    }

    // The recorder has to be in the map already, because its GUID is read here without a check.
    // The parent GUID is kept even when a step later inserts the channel under no recorder or
    // under another device.
    void Channel(const QString& name, const QString& guid, const QString& recorder, int channel)
    {
        Add(name, guid, JV_DEVICE_TYPE_CHILD_CAMERA);
        const TySpDeviceInfo device = records.value(name);
        device->SetParentGuid(records.value(recorder)->GetGuid());
        device->SetDeviceChannel(channel);
        device->SetAddress(QString());
    }

    // Compares the record itself and not its GUID, so A and A' come out as different names. That
    // is how the expected rows show which of the two a cell holds.
    QString NameOf(const TySpDeviceInfo& device) const
    {
        for (auto it = records.cbegin(); it != records.cend(); ++it) {
            if (it.value() == device)
                return it.key();
        }
        return QStringLiteral("?");
    }
};

// Only the stream number varies. The model shows it counted from one, so stream 0 reads "Stream1"
// and, with channel 1, "Ch #1 - Strm #1".
_DEVICE_STREAM_INFO Stream(int number)
{
    _DEVICE_STREAM_INFO stream;
    stream.ucStreamID = static_cast<unsigned char>(number);
    stream.ucChannelID = 1;
    stream.nCodecID = 3;
    stream.strResolution = QStringLiteral("640x480");
    stream.ucFrameRate = 15;
    return stream;
}

// Walks up to the root and puts each level in front. Column 0 is left out of the text: "2/1" is
// the second child of the third row, while "0/0:3" is the cell in column 3 of the first row's
// first child.
QString PathOf(const QModelIndex& index)
{
    if (!index.isValid())
        return QStringLiteral("root");
    QStringList levels;
    for (QModelIndex at = index; at.isValid(); at = at.parent())
        levels.prepend(at.column() == 0 ? QString::number(at.row()) : QStringLiteral("%1:%2").arg(at.row()).arg(at.column()));
    return levels.join(QLatin1Char('/'));
}

// The brackets show the record a cell carries, which can differ from its text: after "outside-set"
// a cell may read R in one column and carry S in another. Cells without a record give their text
// alone.
QString CellText(const Fixture& fixture, const QModelIndex& cell)
{
    QString text = cell.data().toString();
    const QVariant record = cell.data(SETUP_ROLE_RECORD);
    if (record.userType() == qMetaTypeId<TySpDeviceInfo>())
        text += QStringLiteral("[%1]").arg(fixture.NameOf(record.value<TySpDeviceInfo>()));
    else if (record.userType() == qMetaTypeId<_DEVICE_STREAM_INFO>())
        text += QStringLiteral("[stream %1]").arg(record.value<_DEVICE_STREAM_INFO>().ucStreamID);
    return text;
}

// One line per row, in tree order: path, cell texts with their records, then the first
// cell's check, status, child and check-box values and its image text.
void DumpRows(const Fixture& fixture, const QAbstractItemModel& model, const QModelIndex& parent, QStringList& lines)
{
    // A row's line comes before those of its children, so the list reads from top to bottom like
    // an expanded tree.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex first = model.index(row, 0, parent);
        QStringList cells;
        for (int column = 0; column < model.columnCount(parent); ++column)
            cells << CellText(fixture, model.index(row, column, parent));
        const QString image = first.data(SETUP_ROLE_IMAGE).value<QSetupDeviceTreeImageItem>().text();
        lines << QStringLiteral("%1 %2 check=%3 status=%4 child=%5 box=%6 image=%7")
                     .arg(PathOf(first), cells.join(QLatin1Char('|')), first.data(SETUP_ROLE_CHECK).toString(),
                          first.data(SETUP_ROLE_STATUS).toString(), first.data(SETUP_ROLE_CHILD).toString(),
                          first.data(SETUP_ROLE_CHECKABLE).toString(), image);
        // Children are looked for below each column, not just the first: rows under a device hang
        // from its first cell, but rows under a channel hang from its column 3, as in "0/0:3/0".
        for (int column = 0; column < model.columnCount(parent); ++column)
            DumpRows(fixture, model, model.index(row, column, parent), lines);
    }
}

QString CellPath(const QStandardItem* cell)
{
    return cell ? PathOf(cell->index()) : QStringLiteral("none");
}

// Steps are split at single spaces, so names can't contain one; only the new text of a rename may.
// A misspelt step or record name ends the program at once, so that it can't pass as a step without
// effect.
void Run(Fixture& fixture, QSetupDeviceTreeListModel& model, const QString& step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString op = words.at(0);
    // The name "null" gives an empty record on purpose, for a channel inserted without a recorder.
    auto record = [&](const QString& name) {
        const TySpDeviceInfo device = fixture.records.value(name);
        if (!device && name != QLatin1String("null"))
            qFatal("unknown record %s", qPrintable(name));
        return device;
    };
    // Steps: "+ NAME STATUS" a device row, "+ch RECORDER CHANNEL" a channel row, "+stream NAME N"
    // a stream row, "- NAME", "rename NAME TEXT", "update NAME", "status NAME N", "check NAME 0|1",
    // "clear", "rekey NAME GUID" (the record's GUID changed in place), "-many NAME,NAME" (the
    // rows of several devices at once), and rows changed through the item model itself:
    // "outside-set ROW NAME", "outside-remove ROW".
    if (op == QLatin1String("+")) {
        model.insertItem(record(words.at(1)), words.at(2).toInt());
    } else if (op == QLatin1String("+ch")) {
        model.insertItem(record(words.at(1)), record(words.at(2)));
    } else if (op == QLatin1String("+stream")) {
        model.insertItem(record(words.at(1)), Stream(words.at(2).toInt()));
    } else if (op == QLatin1String("-")) {
        model.removeItem(record(words.at(1)));
    } else if (op == QLatin1String("rename")) {
        // The remaining words are joined again, so "rename R1 Hall CH1" sets the name "Hall CH1".
        // The record is changed first, and UpdateItem then carries the new name into the row.
        record(words.at(1))->SetDeviceName(words.mid(2).join(QLatin1Char(' ')));
        model.UpdateItem(record(words.at(1)));
    } else if (op == QLatin1String("update")) {
        model.UpdateItem(record(words.at(1)));
    } else if (op == QLatin1String("status")) {
        model.UpdateItem(record(words.at(1)), static_cast<unsigned char>(words.at(2).toInt()));
    } else if (op == QLatin1String("check")) {
        model.UpdateCheckItem(record(words.at(1)), words.at(2) == QLatin1String("1"));
    } else if (op == QLatin1String("outside-set")) {
        const int row = words.at(1).toInt();
        const QVariant value = QVariant::fromValue(record(words.at(2)));
        // Both cells that carry a device's record are written, without a call to the model's own
        // insert or update methods; its look-ups have to follow the change all the same.
        model.setData(model.index(row, 0), value, SETUP_ROLE_RECORD);
        model.setData(model.index(row, model.recordColumn()), value, SETUP_ROLE_RECORD);
    } else if (op == QLatin1String("outside-remove")) {
        model.removeRow(words.at(1).toInt());
    } else if (op == QLatin1String("rekey")) {
        // The model is told nothing here, so a later look-up works only if it goes by the GUID the
        // record has now.
        record(words.at(1))->SetGuid(words.at(2));
    } else if (op == QLatin1String("-many")) {
        // Devices are handed over by GUID in a set, so the order of the names in the step has no
        // influence on the order of the removals.
        QSet<QString> guids;
        for (const QString& name : words.at(1).split(QLatin1Char(',')))
            guids << record(name)->GetGuid();
        model.removeItems(guids);
    } else if (op == QLatin1String("clear")) {
        model.clear();
    } else {
        qFatal("unknown step %s", qPrintable(step));
    }
}

} // namespace

class tst_SetupDeviceTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editsGiveRowsSignalsAndLookups_data();
    void editsGiveRowsSignalsAndLookups();
};

void tst_SetupDeviceTreeModel::initTestCase()
{
    // The model is built with the kit's container, so a missing skin should stop the run here and
    // not show up as wrong rows.
    QVERIFY(CKitTestEnvironment::Skin());
    RegisterSetupMetaTypes();
}

void tst_SetupDeviceTreeModel::editsGiveRowsSignalsAndLookups_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QStringList>("lookups");

    // Passes the five values on in the order of the columns above; the streaming operator needs
    // exactly that order.
    auto row = [](const char* name, int mode, const QStringList& steps, const QStringList& rows,
                  const QStringList& emitted, const QStringList& lookups) {
        QTest::newRow(name) << mode << steps << rows << emitted << lookups;
    };
    // The base case. Devices start with check=0 and their children with 2, and the picked list
    // names streams and channels but no device. A channel is found at its column 3 and counts 0,
    // while a row at the top counts 1.
    row("devices, streams and channels in order", 0,
        QStringList{"+ A 0", "+stream A 0", "+stream A 1", "+ B 1", "+ R 2", "+ch R R1", "+ch R R2"},
        QStringList{"0    -[A]|A|10.0.0.1|-[A]|- check=0 status=0 child= box=true image=   -",
         "0/0 |Stream1|H264|640x480 @ 15 fps[stream 0]| check=2 status=0 child=true box= image=Ch #1 - Strm #1",
         "0/1 |Stream2|H264|640x480 @ 15 fps[stream 1]| check=2 status=0 child=true box= image=Ch #1 - Strm #2",
         "1    -[B]|B|10.0.0.2|-[B]|- check=0 status=1 child= box=true image=   -",
         "2    -[R]|R|10.0.0.3|-[R]|- check=0 status=2 child= box=true image=   -",
         "2/0 R1[R1]|R1|H264 / MPEG4 / MJPEG|[R1]| check=2 status=0 child=true box= image=- CH #1",
         "2/1 R2[R2]|R2|H264 / MPEG4 / MJPEG|[R2]| check=2 status=0 child=true box= image=- CH #2"},
        QStringList{"> + A 0",
         "inserted root 0-0",
         "> +stream A 0",
         "inserted 0 0-0",
         "> +stream A 1",
         "inserted 0 1-1",
         "> + B 1",
         "inserted root 1-1",
         "> + R 2",
         "inserted root 2-2",
         "> +ch R R1",
         "inserted 2 0-0",
         "> +ch R R2",
         "inserted 2 1-1"},
        QStringList{"A find=0 ex=0:3 exists=1 count=1 stream0=1",
         "A' find=0 ex=0:3 exists=1 count=1 stream0=1",
         "B find=1 ex=1:3 exists=1 count=1 stream0=0",
         "R find=2 ex=2:3 exists=1 count=1 stream0=0",
         "R1 find=2/0:3 ex=2/0:3 exists=1 count=0 stream0=0",
         "R2 find=2/1:3 ex=2/1:3 exists=1 count=0 stream0=0",
         "picked 0/0 0/1 2/0 2/1"});
    // The second insert has status 2, yet the row keeps status 0: inserting a known GUID is no
    // update. A' is refused in the same way because it shares A's GUID, so only two insert signals
    // appear.
    row("a device inserted again or as a copy adds nothing", 0,
        QStringList{"+ A 0", "+ A 2", "+ A' 1", "+ B 0", "+ A 0"},
        QStringList{"0    -[A]|A|10.0.0.1|-[A]|- check=0 status=0 child= box=true image=   -",
         "1    -[B]|B|10.0.0.2|-[B]|- check=0 status=0 child= box=true image=   -"},
        QStringList{"> + A 0",
         "inserted root 0-0",
         "> + A 2",
         "> + A' 1",
         "> + B 0",
         "inserted root 1-1",
         "> + A 0"},
        QStringList{"A find=0 ex=0:3 exists=1 count=1 stream0=0",
         "A' find=0 ex=0:3 exists=1 count=1 stream0=0",
         "B find=1 ex=1:3 exists=1 count=1 stream0=0",
         "picked "});
    // R1 comes before its recorder and stays at the top with child=false even after R is listed;
    // inserting it again neither moves nor doubles it. Such top rows count 1 and can be picked
    // like channels below a recorder.
    row("a channel without its recorder's row stands at the top", 0,
        QStringList{"+ch R R1", "+ R 0", "+ch R R1", "+ch R R2", "+ch null S1"},
        QStringList{"0 R1[R1]|R1|H264 / MPEG4 / MJPEG|[R1]| check=2 status=0 child=false box= image=- CH #1",
         "1    -[R]|R|10.0.0.3|-[R]|- check=0 status=0 child= box=true image=   -",
         "1/0 R2[R2]|R2|H264 / MPEG4 / MJPEG|[R2]| check=2 status=0 child=true box= image=- CH #2",
         "2 S1[S1]|S1|H264 / MPEG4 / MJPEG|[S1]| check=2 status=0 child=false box= image=- CH #1"},
        QStringList{"> +ch R R1",
         "inserted root 0-0",
         "> + R 0",
         "inserted root 1-1",
         "> +ch R R1",
         "> +ch R R2",
         "inserted 1 0-0",
         "> +ch null S1",
         "inserted root 2-2"},
        QStringList{"R find=1 ex=1:3 exists=1 count=1 stream0=0",
         "R1 find=0 ex=0:3 exists=1 count=1 stream0=0",
         "R2 find=1/0:3 ex=1/0:3 exists=1 count=0 stream0=0",
         "S1 find=2 ex=2:3 exists=1 count=1 stream0=0",
         "picked 0 1/0 2"});
    // The check for a listed GUID covers channels too, so R1 is turned away both as a device and
    // below another recorder.
    row("a listed channel is not added again as a device", 0,
        QStringList{"+ R 0", "+ch R R1", "+ R1 0", "+ch S R1"},
        QStringList{"0    -[R]|R|10.0.0.3|-[R]|- check=0 status=0 child= box=true image=   -",
         "0/0 R1[R1]|R1|H264 / MPEG4 / MJPEG|[R1]| check=2 status=0 child=true box= image=- CH #1"},
        QStringList{"> + R 0",
         "inserted root 0-0",
         "> +ch R R1",
         "inserted 0 0-0",
         "> + R1 0",
         "> +ch S R1"},
        QStringList{"R find=0 ex=0:3 exists=1 count=1 stream0=0",
         "R1 find=0/0:3 ex=0/0:3 exists=1 count=0 stream0=0",
         "picked 0/0"});
    // A removal gives one signal for the row and none for its children. Row numbers shift as rows
    // go: with A gone, R moves from 1 to 0. The second removal of B does nothing, and R2 then
    // lands at the top because R is no longer listed.
    row("removals take the row with its children", 0,
        QStringList{"+ A 0", "+stream A 0", "+ R 0", "+ch R R1", "+ch R R2", "+ B 0", "- R1", "- A", "- R", "- B", "- B", "+ A 1", "+ch R R2"},
        QStringList{"0    -[A]|A|10.0.0.1|-[A]|- check=0 status=1 child= box=true image=   -",
         "1 R2[R2]|R2|H264 / MPEG4 / MJPEG|[R2]| check=2 status=0 child=false box= image=- CH #2"},
        QStringList{"> + A 0",
         "inserted root 0-0",
         "> +stream A 0",
         "inserted 0 0-0",
         "> + R 0",
         "inserted root 1-1",
         "> +ch R R1",
         "inserted 1 0-0",
         "> +ch R R2",
         "inserted 1 1-1",
         "> + B 0",
         "inserted root 2-2",
         "> - R1",
         "removed 1 0-0",
         "> - A",
         "removed root 0-0",
         "> - R",
         "removed root 0-0",
         "> - B",
         "removed root 0-0",
         "> - B",
         "> + A 1",
         "inserted root 0-0",
         "> +ch R R2",
         "inserted root 1-1"},
        QStringList{"A find=0 ex=0:3 exists=1 count=1 stream0=0",
         "A' find=0 ex=0:3 exists=1 count=1 stream0=0",
         "R2 find=1 ex=1:3 exists=1 count=1 stream0=0",
         "picked 1"});
    // The update with A' replaces the record in column 3 only; the first cell still carries A.
    // Role 7 is Qt's text alignment, sent where a dash and a value change places: the address
    // becomes "-" and the firmware turns from "-" into 2.0. Status and check of channel R1 go to
    // its column 3, so the first cell in the dump still shows 0 and 2. Steps for the unlisted B
    // send nothing.
    row("renames, copies, status and checks", 0,
        QStringList{"+ A 0", "+ R 0", "+ch R R1", "rename A Hall", "rename R1 Hall CH1", "update A'", "status A 2", "status R1 1", "check R1 0", "check B 1", "rename B Nobody"},
        QStringList{"0    -[A]|A copy|-|-[A']|2.0 check=0 status=2 child= box=true image=   -",
         "1    -[R]|R|10.0.0.3|-[R]|- check=0 status=0 child= box=true image=   -",
         "1/0 R1[R1]|Hall CH1|H264 / MPEG4 / MJPEG|[R1]| check=2 status=0 child=true box= image=- CH #1"},
        QStringList{"> + A 0",
         "inserted root 0-0",
         "> + R 0",
         "inserted root 1-1",
         "> +ch R R1",
         "inserted 1 0-0",
         "> rename A Hall",
         "changed 0:1..0:1 0,2",
         "> rename R1 Hall CH1",
         "changed 1/0:1..1/0:1 0,2",
         "> update A'",
         "changed 0:3..0:3 266",
         "changed 0:1..0:1 0,2",
         "changed 0:2..0:2 0,2",
         "changed 0:2..0:2 7",
         "changed 0:4..0:4 0,2",
         "changed 0:4..0:4 7",
         "> status A 2",
         "changed 0..0 296",
         "> status R1 1",
         "changed 1/0:3..1/0:3 296",
         "> check R1 0",
         "changed 1/0:3..1/0:3 257",
         "> check B 1",
         "> rename B Nobody"},
        QStringList{"A find=0 ex=0:3 exists=1 count=1 stream0=0",
         "A' find=0 ex=0:3 exists=1 count=1 stream0=0",
         "R find=1 ex=1:3 exists=1 count=1 stream0=0",
         "R1 find=1/0:3 ex=1/0:3 exists=1 count=0 stream0=0",
         "picked 1/0"});
    // Two empty GUIDs count as equal, so E2 finds the row of E1, replaces its record on update and
    // removes it. No alignment change is sent here, since both addresses are real values.
    row("records without a GUID match one another", 0,
        QStringList{"+ E1 0", "+ E2 0", "update E2", "- E2", "+ E2 1"},
        QStringList{"0    -[E2]|E2|10.0.0.9|-[E2]|- check=0 status=1 child= box=true image=   -"},
        QStringList{"> + E1 0",
         "inserted root 0-0",
         "> + E2 0",
         "> update E2",
         "changed 0:3..0:3 266",
         "changed 0:1..0:1 0,2",
         "changed 0:2..0:2 0,2",
         "> - E2",
         "removed root 0-0",
         "> + E2 1",
         "inserted root 0-0"},
        QStringList{"E1 find=0 ex=0:3 exists=1 count=1 stream0=0",
         "E2 find=0 ex=0:3 exists=1 count=1 stream0=0",
         "picked "});
    // Rows can hang below a channel, but look-ups don't reach that deep: S1 under R1 is not found,
    // so "+ S1 0" adds it again at the top. From then on it is known, and the insert below S does
    // nothing. The picked list also stops at R1.
    row("a stream or channel below a channel row", 0,
        QStringList{"+ R 0", "+ch R R1", "+stream R1 0", "+ch R1 S1", "+ S1 0", "+ S 0", "+ch S S1"},
        QStringList{"0    -[R]|R|10.0.0.3|-[R]|- check=0 status=0 child= box=true image=   -",
         "0/0 R1[R1]|R1|H264 / MPEG4 / MJPEG|[R1]| check=2 status=0 child=true box= image=- CH #1",
         "0/0:3/0 |Stream1|H264|640x480 @ 15 fps[stream 0]| check=2 status=0 child=true box= image=Ch #1 - Strm #1",
         "0/0:3/1 S1[S1]|S1|H264 / MPEG4 / MJPEG|[S1]| check=2 status=0 child=true box= image=- CH #1",
         "1    -[S1]|S1|-|-[S1]|- check=0 status=0 child= box=true image=   -",
         "2    -[S]|S|10.0.0.4|-[S]|- check=0 status=0 child= box=true image=   -"},
        QStringList{"> + R 0",
         "inserted root 0-0",
         "> +ch R R1",
         "inserted 0 0-0",
         "> +stream R1 0",
         "inserted 0/0:3 0-0",
         "> +ch R1 S1",
         "inserted 0/0:3 1-1",
         "> + S1 0",
         "inserted root 1-1",
         "> + S 0",
         "inserted root 2-2",
         "> +ch S S1"},
        QStringList{"R find=0 ex=0:3 exists=1 count=1 stream0=0",
         "R1 find=0/0:3 ex=0/0:3 exists=1 count=0 stream0=1",
         "S find=2 ex=2:3 exists=1 count=1 stream0=0",
         "S1 find=1 ex=1:3 exists=1 count=1 stream0=0",
         "picked 0/0"});
    // A stream for an unlisted device is dropped without a row at the top, unlike a channel.
    // Streams are not checked for duplicates either, so the same one inserted twice gives two
    // rows.
    row("streams only below a listed device", 0,
        QStringList{"+stream A 0", "+ A 0", "+stream A 0", "+stream A 0"},
        QStringList{"0    -[A]|A|10.0.0.1|-[A]|- check=0 status=0 child= box=true image=   -",
         "0/0 |Stream1|H264|640x480 @ 15 fps[stream 0]| check=2 status=0 child=true box= image=Ch #1 - Strm #1",
         "0/1 |Stream1|H264|640x480 @ 15 fps[stream 0]| check=2 status=0 child=true box= image=Ch #1 - Strm #1"},
        QStringList{"> +stream A 0",
         "> + A 0",
         "inserted root 0-0",
         "> +stream A 0",
         "inserted 0 0-0",
         "> +stream A 0",
         "inserted 0 1-1"},
        QStringList{"A find=0 ex=0:3 exists=1 count=1 stream0=1",
         "A' find=0 ex=0:3 exists=1 count=1 stream0=1",
         "picked 0/0 0/1"});
    // Clearing is reported as one removal of all top rows, here 0-1, not as a model reset, and an
    // empty model reports nothing. R1 can be inserted again afterwards, so no look-up remembers
    // the cleared rows.
    row("cleared and filled again", 0,
        QStringList{"+ A 0", "+ R 0", "+ch R R1", "clear", "+ R1 0", "+ A 0", "clear", "clear"},
        QStringList{},
        QStringList{"> + A 0",
         "inserted root 0-0",
         "> + R 0",
         "inserted root 1-1",
         "> +ch R R1",
         "inserted 1 0-0",
         "> clear",
         "removed root 0-1",
         "> + R1 0",
         "inserted root 0-0",
         "> + A 0",
         "inserted root 1-1",
         "> clear",
         "removed root 0-1",
         "> clear"},
        QStringList{"picked "});
    // Row 1 now carries S while its text still says R. Inserting S therefore adds nothing, R2 goes
    // below that row beside R1, and R has no look-up line because nothing finds it any more. A,
    // removed from outside, can be inserted again and lands at the end.
    row("rows changed through the item model", 0,
        QStringList{"+ A 0", "+ R 0", "+ch R R1", "+ B 0", "outside-set 1 S", "+ S 0", "outside-remove 0", "+ A 1",
                    "+ch S R2"},
        QStringList{"0    -[S]|R|10.0.0.3|-[S]|- check=0 status=0 child= box=true image=   -",
         "0/0 R1[R1]|R1|H264 / MPEG4 / MJPEG|[R1]| check=2 status=0 child=true box= image=- CH #1",
         "0/1 R2[R2]|R2|H264 / MPEG4 / MJPEG|[R2]| check=2 status=0 child=true box= image=- CH #2",
         "1    -[B]|B|10.0.0.2|-[B]|- check=0 status=0 child= box=true image=   -",
         "2    -[A]|A|10.0.0.1|-[A]|- check=0 status=1 child= box=true image=   -"},
        QStringList{"> + A 0",
         "inserted root 0-0",
         "> + R 0",
         "inserted root 1-1",
         "> +ch R R1",
         "inserted 1 0-0",
         "> + B 0",
         "inserted root 2-2",
         "> outside-set 1 S",
         "changed 1..1 266",
         "changed 1:3..1:3 266",
         "> + S 0",
         "> outside-remove 0",
         "removed root 0-0",
         "> + A 1",
         "inserted root 2-2",
         "> +ch S R2",
         "inserted 0 1-1"},
        QStringList{"A find=2 ex=2:3 exists=1 count=1 stream0=0",
         "A' find=2 ex=2:3 exists=1 count=1 stream0=0",
         "B find=1 ex=1:3 exists=1 count=1 stream0=0",
         "R1 find=0/0:3 ex=0/0:3 exists=1 count=0 stream0=0",
         "R2 find=0/1:3 ex=0/1:3 exists=1 count=0 stream0=0",
         "S find=0 ex=0:3 exists=1 count=1 stream0=0",
         "picked 0/0 0/1"});
    // A now has {z}, so A' with the old {a} is no longer a duplicate and gets a row of its own. R1
    // is removed by its new GUID, and B is found again after its GUID has gone to {y} and back.
    row("a record whose GUID changes in place is found by its new GUID only", 0,
        QStringList{"+ A 0", "+ R 0", "+ch R R1", "+ B 0", "rekey B {y}", "rekey A {z}", "rekey R1 {r9}", "+ A' 1", "- R1", "rekey B {b}"},
        QStringList{"0    -[A]|A|10.0.0.1|-[A]|- check=0 status=0 child= box=true image=   -",
         "1    -[R]|R|10.0.0.3|-[R]|- check=0 status=0 child= box=true image=   -",
         "2    -[B]|B|10.0.0.2|-[B]|- check=0 status=0 child= box=true image=   -",
         "3    -[A']|A copy|-|-[A']|2.0 check=0 status=1 child= box=true image=   -"},
        QStringList{"> + A 0",
         "inserted root 0-0",
         "> + R 0",
         "inserted root 1-1",
         "> +ch R R1",
         "inserted 1 0-0",
         "> + B 0",
         "inserted root 2-2",
         "> rekey B {y}",
         "> rekey A {z}",
         "> rekey R1 {r9}",
         "> + A' 1",
         "inserted root 3-3",
         "> - R1",
         "removed 1 0-0",
         "> rekey B {b}"},
        QStringList{"A find=0 ex=0:3 exists=1 count=1 stream0=0",
         "A' find=3 ex=3:3 exists=1 count=1 stream0=0",
         "B find=2 ex=2:3 exists=1 count=1 stream0=0",
         "R find=1 ex=1:3 exists=1 count=1 stream0=0",
         "picked "});
    // Before the step the top rows are A, B, R, S, S1, E1. R2 goes first, then rows 3-4 and last
    // 0-1, so the numbers of rows still to be removed stay right. S1 is not named in the step but
    // leaves with S, whose GUID its record carries as parent.
    row("several devices removed at once, each run of rows together", 0,
        QStringList{"+ A 0", "+ B 0", "+ R 0", "+ch R R1", "+ch R R2", "+ S 0", "+ch null S1", "+ E1 0",
                    "-many A,B,S,R2"},
        QStringList{"0    -[R]|R|10.0.0.3|-[R]|- check=0 status=0 child= box=true image=   -",
         "0/0 R1[R1]|R1|H264 / MPEG4 / MJPEG|[R1]| check=2 status=0 child=true box= image=- CH #1",
         "1    -[E1]|E1|10.0.0.8|-[E1]|- check=0 status=0 child= box=true image=   -"},
        QStringList{"> + A 0",
         "inserted root 0-0",
         "> + B 0",
         "inserted root 1-1",
         "> + R 0",
         "inserted root 2-2",
         "> +ch R R1",
         "inserted 2 0-0",
         "> +ch R R2",
         "inserted 2 1-1",
         "> + S 0",
         "inserted root 3-3",
         "> +ch null S1",
         "inserted root 4-4",
         "> + E1 0",
         "inserted root 5-5",
         "> -many A,B,S,R2",
         "removed 2 1-1",
         "removed root 3-4",
         "removed root 0-1"},
        QStringList{"E1 find=1 ex=1:3 exists=1 count=1 stream0=0",
         "E2 find=1 ex=1:3 exists=1 count=1 stream0=0",
         "R find=0 ex=0:3 exists=1 count=1 stream0=0",
         "R1 find=0/0:3 ex=0/0:3 exists=1 count=0 stream0=0",
         "picked 0/0"});
    // This mode has a single column, so the name and the record share one cell and look-ups end
    // without ":3". The rename sends no signal here, in contrast to the five-column list.
    row("pick list with check boxes", 2,
        QStringList{"+ R 0", "+ch R R1", "+ch R R2", "+ A 0", "+stream A 0", "check R2 1", "rename R Yard", "- R1", "- R"},
        QStringList{"0 A[A] check= status= child= box=true image=",
         "0/0 |Stream1|H264|640x480 @ 15 fps[stream 0]| check=2 status=0 child=true box= image=Ch #1 - Strm #1"},
        QStringList{"> + R 0",
         "inserted root 0-0",
         "> +ch R R1",
         "inserted 0 0-0",
         "> +ch R R2",
         "inserted 0 1-1",
         "> + A 0",
         "inserted root 1-1",
         "> +stream A 0",
         "inserted 1 0-0",
         "> check R2 1",
         "changed 0/1..0/1 257",
         "> rename R Yard",
         "> - R1",
         "removed 0 0-0",
         "> - R",
         "removed root 0-0"},
        QStringList{"A find=0 ex=0 exists=1 count=1 stream0=1",
         "A' find=0 ex=0 exists=1 count=1 stream0=1",
         "picked 0/0"});
    // No row offers a check box and the check values stay empty, though a check step on A still
    // sends its signal. Nothing is picked at the end, since the remaining channel was never
    // checked.
    row("single pick without check boxes", 3,
        QStringList{"+ A 0", "+ R 0", "+ch R R1", "+ A 0", "check A 1", "- A"},
        QStringList{"0 R[R] check= status= child= box= image=",
         "0/0 R1[R1] check= status= child=true box= image="},
        QStringList{"> + A 0",
         "inserted root 0-0",
         "> + R 0",
         "inserted root 1-1",
         "> +ch R R1",
         "inserted 1 0-0",
         "> + A 0",
         "> check A 1",
         "changed 0..0 257",
         "> - A",
         "removed root 0-0"},
        QStringList{"R find=0 ex=0 exists=1 count=1 stream0=0",
         "R1 find=0/0 ex=0/0 exists=1 count=0 stream0=0",
         "picked "});
}

void tst_SetupDeviceTreeModel::editsGiveRowsSignalsAndLookups()
{
    QFETCH(int, mode);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, emitted);
    QFETCH(QStringList, lookups);

    Fixture fixture;
    // Mode 0 is the five-column list; the other modes used in the table, 2 and 3, get one column.
    QSetupDeviceTreeListModel model(nullptr, mode == 0 ? 5 : 1, static_cast<unsigned char>(mode), QStringLiteral("g"),
                                    CKitTestEnvironment::Container());
    QStringList log;
    // Connected before the first step, so the log holds every insert, removal and change from the
    // empty model on. Paths are written while the signal is handled, because row numbers may
    // differ after the next step.
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex& parent, int first, int last) {
        log << QStringLiteral("inserted %1 %2-%3").arg(PathOf(parent)).arg(first).arg(last);
    });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex& parent, int first, int last) {
        log << QStringLiteral("removed %1 %2-%3").arg(PathOf(parent)).arg(first).arg(last);
    });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                QStringList names;
                // Roles are logged as numbers in the order sent, so "0,2" is a text change with
                // Qt's display and edit roles.
                for (int role : roles)
                    names << QString::number(role);
                log << QStringLiteral("changed %1..%2 %3").arg(PathOf(from), PathOf(to), names.join(QLatin1Char(',')));
            });
    // No expected list contains this line or the one for a reset, so a model that falls back on
    // either fails the row; both would cost attached views more than a plain insert or removal.
    connect(&model, &QAbstractItemModel::layoutChanged, this, [&] { log << QStringLiteral("layout changed"); });
    connect(&model, &QAbstractItemModel::modelReset, this, [&] { log << QStringLiteral("reset"); });

    for (const QString& step : steps) {
        // The heading ties the signals to their step. A heading followed directly by the next one
        // states that the step sent nothing.
        log << QStringLiteral("> ") + step;
        Run(fixture, model, step);
    }
    QStringList dump;
    DumpRows(fixture, model, QModelIndex(), dump);
    QStringList answers;
    // Records that no look-up finds are left out.
    for (auto it = fixture.records.cbegin(); it != fixture.records.cend(); ++it) {
        const QStandardItem* found = model.findItem(it.value());
        const QStandardItem* foundEx = model.findItemEx(it.value());
        const bool exists = model.isExistItem(it.value());
        const int count = model.getExistItemCount(it.value());
        // Asks for stream 0 only; a device that had just stream 1 would answer 0 here.
        const bool stream = model.isExistItem(it.value(), Stream(0));
        if (found || foundEx || exists || count || stream)
            answers << QStringLiteral("%1 find=%2 ex=%3 exists=%4 count=%5 stream0=%6")
                           .arg(it.key(), CellPath(found), CellPath(foundEx))
                           .arg(exists)
                           .arg(count)
                           .arg(stream);
    }
    QStringList picked;
    for (const QModelIndex& index : model.selectedRowsToUser(true))
        picked << PathOf(index);
    answers << QStringLiteral("picked ") + picked.join(QLatin1Char(' '));

    // Rows are compared first because a wrong tree usually explains the other differences. The log
    // is compared after the look-ups have run, so a look-up that changed the model would show up
    // there.
    QCOMPARE(dump, rows);
    QCOMPARE(log, emitted);
    QCOMPARE(answers, lookups);
}

QTEST_MAIN(tst_SetupDeviceTreeModel)
#include "tst_SetupDeviceTreeModel.moc"
