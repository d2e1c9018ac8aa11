/*
 * Compares the code symbols that libZarrow3.so exports with a fixed list of names. The test runs
 * nm on the library beside the test program, takes the third field of each symbol line and
 * collects the names. The lists below are joined into one, and both sides are sorted before the
 * comparison, so order does not matter but a missing, extra or repeated name fails. An export
 * added to or removed from the plug-in therefore needs the same change in one of these lists.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

namespace {

// The names without an area prefix. Each list after this one holds the names of a single prefix.
const QStringList kEntry{"YVOClose", "YVOCreate", "YVOGetProtocolID"};

const QStringList kLive{
    "YVOLIVE_CloseStream",       "YVOLIVE_CloseStreamAll",        "YVOLIVE_Connect",
    "YVOLIVE_Disconnect",        "YVOLIVE_DoPTZAction",           "YVOLIVE_DoPTZActions",
    "YVOLIVE_EnableAudioTwoWay", "YVOLIVE_GetCameraConfig",       "YVOLIVE_GetChannelStatus",
    "YVOLIVE_GetEventLog",       "YVOLIVE_GetEventLogCount",      "YVOLIVE_GetOrlixAddress",
    "YVOLIVE_GetSystemLog",      "YVOLIVE_GetSystemLogCount",     "YVOLIVE_IsConnected",
    "YVOLIVE_IsStreamOpened",    "YVOLIVE_IsSupportOrlix",        "YVOLIVE_OpenStream",
    "YVOLIVE_RegisterHandler",   "YVOLIVE_RemoveAllChannel",      "YVOLIVE_RemoveChannel",
    "YVOLIVE_SetChannel",        "YVOLIVE_SetEventChannel",       "YVOLIVE_SetMicData",
    "YVOLIVE_SetPTZAction",      "YVOLIVE_SetStreamType",         "YVOLIVE_SetSupportOrlix",
    "YVOLIVE_SetViewLayout",     "YVOLIVE_ToggleManualRecording", "YVOLIVE_ToggleRelay",
    "YVOLIVE_UnregisterAllHandlers", "YVOLIVE_UnregisterHandler"};

const QStringList kSearch{
    "YVOSEARCH_CalcExportDataSize", "YVOSEARCH_CloseStream",      "YVOSEARCH_CloseStreamAll",
    "YVOSEARCH_Connect",            "YVOSEARCH_Disconnect",       "YVOSEARCH_DoPlayback",
    "YVOSEARCH_GetEventCount",      "YVOSEARCH_GetEvents",        "YVOSEARCH_GetOverlappedInfo",
    "YVOSEARCH_GetPosEventCount",   "YVOSEARCH_GetPosEvents",     "YVOSEARCH_GetRecordStatus",
    "YVOSEARCH_GetThumbnail",       "YVOSEARCH_GetVAEventCount",  "YVOSEARCH_GetVAEvents",
    "YVOSEARCH_IsConnected",        "YVOSEARCH_IsStreamOpened",   "YVOSEARCH_OpenStream",
    "YVOSEARCH_QueryEventCount",    "YVOSEARCH_QueryEvents",      "YVOSEARCH_RegisterHandler",
    "YVOSEARCH_SelectOverlappedSection", "YVOSEARCH_SetStreamType", "YVOSEARCH_SetViewLayout",
    "YVOSEARCH_UnregisterAllHandlers", "YVOSEARCH_UnregisterHandler"};

const QStringList kExport{
    "YVOEXPORT_CalcDataSize", "YVOEXPORT_CloseStream",  "YVOEXPORT_CloseStreamAll", "YVOEXPORT_Connect",
    "YVOEXPORT_Disconnect",   "YVOEXPORT_IsConnected",  "YVOEXPORT_IsStarted",      "YVOEXPORT_IsStreamOpened",
    "YVOEXPORT_OpenStream",   "YVOEXPORT_RegisterHandler", "YVOEXPORT_Start",       "YVOEXPORT_Stop",
    "YVOEXPORT_UnregisterAllHandlers", "YVOEXPORT_UnregisterHandler"};

const QStringList kSetup{
    "YVOSETUP_Connect",         "YVOSETUP_Connect2",        "YVOSETUP_Disconnect",    "YVOSETUP_IsConnected",
    "YVOSETUP_OpenSetup",       "YVOSETUP_RegisterHandler", "YVOSETUP_ShowSetup",     "YVOSETUP_UnregisterAllHandlers",
    "YVOSETUP_UnregisterHandler", "YVOSETUP_UpgradeFirmware", "YVOSETUP_UpgradeFirmware2"};

const QStringList kDecoder{
    "YVODECODER_AddCallbackFunction",       "YVODECODER_Decode",
    "YVODECODER_EnableFilter",              "YVODECODER_EnableHW",
    "YVODECODER_GetCSPType",                "YVODECODER_GetDecoderInterface",
    "YVODECODER_GetFIsheyePositionFromPoint", "YVODECODER_GetImage",
    "YVODECODER_GetPositionFromOutputVideoPoint", "YVODECODER_IsEnabledHW",
    "YVODECODER_Process",                   "YVODECODER_RemoveCallbackFunction",
    "YVODECODER_RemoveCallbackFunctionAll", "YVODECODER_SetCSPType",
    "YVODECODER_SetFisheyeControl",         "YVODECODER_SetVideoFilterOption",
    "YVODECODER_UpdateCallbackFunction"};

const QStringList kEncoder{"YVOENCODER_CloseAudio",       "YVOENCODER_EncodeAudio",    "YVOENCODER_GetAudioBitRate",
                           "YVOENCODER_GetAudioSampleRate", "YVOENCODER_GetAudioType", "YVOENCODER_IsOpenedAudio",
                           "YVOENCODER_OpenAudio"};

} // namespace

// libZarrow3's dynamic symbol table holds the plug-in's export tables and nothing else.
class tst_Zarrow3Exports : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheExportTables();
};

void tst_Zarrow3Exports::onlyTheExportTables()
{
    QProcess nm;
    // -D reads the dynamic table instead of the ordinary one, and --defined-only leaves out the
    // symbols that the library merely imports.
    nm.start("nm", {"-D", "--defined-only", QCoreApplication::applicationDirPath() + "/libZarrow3.so"});
    // Also false when nm cannot be started, so a machine without the tool fails here.
    QVERIFY(nm.waitForFinished(30000));
    // nm exits with an error when it cannot read the library, which would otherwise show up as an
    // empty name list.
    QCOMPARE(nm.exitCode(), 0);
    QStringList names;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        // A line such as "0000000000001a20 T YVOClose" gives three fields: address, kind and name.
        // The empty piece after the last newline gives one field and is skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3) {
            // T marks a global symbol in the code section, so an exported variable or a weak
            // symbol ends the test here, before the names are compared.
            QCOMPARE(fields.at(1), QByteArray("T"));
            names << QString::fromLatin1(fields.at(2));
        }
    }
    QStringList expected = kEntry + kLive + kSearch + kExport + kSetup + kDecoder + kEncoder;
    expected.sort();
    names.sort();
    QCOMPARE(names, expected);
}

QTEST_GUILESS_MAIN(tst_Zarrow3Exports)
#include "tst_Zarrow3Exports.moc"
