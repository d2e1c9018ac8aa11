/* A C program that drives libCorvix through its C functions only, as an outside caller does.
 * The library it links carries the test device in place of the device classes. */
#define _POSIX_C_SOURCE 200809L

#include "Corvix/Corvix.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

/* Returns 1 from the function it stands in, so it fits only functions where a nonzero int means
   failure. The do-while makes it one statement, usable after an if without braces. */
#define CHECK(condition)                                                                  \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            return 1;                                                                     \
        }                                                                                 \
    } while (0)

/* Reports beyond this number are not stored, though waiting threads are still woken for them. */
enum { kMaxReports = 64 };

/* What one callback brought: a copy of its record, the user pointer and whether it ran on the main
   thread. */
typedef struct Report {
    _CORVIX_CMD_DATA record;
    int onCaller;
    void* user;
    char modifiedAddress[128];
} Report;

/* Guards g_reports and g_count. A stored report is not changed afterwards, so the pointers handed
   out by the wait functions can be read without the lock. */
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t g_reported = PTHREAD_COND_INITIALIZER;
static Report g_reports[kMaxReports];
static int g_count;
/* Set at the start of main, before the library is created, so the callback can compare its own
   thread with it. */
static pthread_t g_caller;
/* Only its address is used: it is the user pointer the callback must hand back. */
static int g_user;

/* Copies the report into the next free slot under the lock and wakes whoever waits in
   WaitReportFor. */
static bool OnCommand(_CORVIX_CMD_DATA* data, void* user)
{
    pthread_mutex_lock(&g_lock);
    if (g_count < kMaxReports) {
        Report* report = &g_reports[g_count++];
        report->record = *data;
        report->onCaller = pthread_equal(pthread_self(), g_caller);
        report->user = user;
        /* The record of a change is valid during the callback. */
        if (data->nCmd == CORVIX_CMD_MODIFY_DEVICE && data->nArg1 != 0)
            memcpy(report->modifiedAddress, ((const CORVIX_DEV_INFO*)(uintptr_t)data->nArg1)->szAddress, 128);
    }
    pthread_cond_broadcast(&g_reported);
    pthread_mutex_unlock(&g_lock);
    return true;
}

/* Uses the monotonic clock, so setting the system time cannot distort a measured span. 12 s and
   500000000 ns give 12.5. */
static double Now(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

/* The first report of the code from the device after index from; null when none comes in time. */
static const Report* WaitReportFor(const char* id, int code, int from, int seconds)
{
    struct timespec until;
    /* pthread_cond_timedwait measures a condition variable with default attributes against the
       realtime clock. The deadline is absolute, so being woken by other reports does not lengthen
       the wait. */
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += seconds;
    const Report* found = NULL;
    pthread_mutex_lock(&g_lock);
    for (;;) {
        /* The scan includes the index from itself. With three reports stored, ReportCount gives 3,
           and the next report lands exactly there. */
        for (int i = from; i < g_count && !found; ++i) {
            if (g_reports[i].record.nCmd == code && strcmp(g_reports[i].record.szDevId, id) == 0)
                found = &g_reports[i];
        }
        /* The stored reports are scanned before the first wait, so with 0 seconds this is a single
           look at what is already there. */
        if (found || pthread_cond_timedwait(&g_reported, &g_lock, &until) != 0)
            break;
    }
    pthread_mutex_unlock(&g_lock);
    return found;
}

static const Report* WaitReport(const char* id, int code, int from)
{
    return WaitReportFor(id, code, from, 5);
}

static int ReportCount(void)
{
    pthread_mutex_lock(&g_lock);
    const int count = g_count;
    pthread_mutex_unlock(&g_lock);
    return count;
}

/* Makes a record whose other fields are all zero. The id has to fit szDevId, as it is copied
   without a length. */
static CORVIX_DEV_INFO Device(const char* id, int kind, int transport, uint16_t port)
{
    CORVIX_DEV_INFO info;
    memset(&info, 0, sizeof(info));
    strcpy(info.szDevId, id);
    info.nKind = kind;
    strcpy(info.szAddress, "127.0.0.1");
    info.nPort = port;
    strcpy(info.szUser, "viewer");
    info.nTransport = transport;
    return info;
}

static _CORVIX_CMD_DATA Cmd(const char* id, int code, uint64_t a1, uint64_t a2)
{
    _CORVIX_CMD_DATA cmd;
    memset(&cmd, 0, sizeof(cmd));
    strcpy(cmd.szDevId, id);
    cmd.nCmd = code;
    cmd.nArg1 = a1;
    cmd.nArg2 = a2;
    return cmd;
}

/* Every call here must refuse a null handle by returning false. CORVIX_Close returns nothing, so
   for it the check is just that the call comes back. */
static int NullHandle(void)
{
    CORVIX_DEV_INFO info = Device("cam-1", CORVIX_KIND_IP_CAMERA, CORVIX_TRANSPORT_UDP, 0);
    _CORVIX_CMD_DATA cmd = Cmd("cam-1", CORVIX_CMD_CONNECT, 0, 0);
    CHECK(!CORVIX_Delete(NULL));
    CHECK(!CORVIX_Open(NULL, NULL, OnCommand, NULL, NULL, ""));
    CORVIX_Close(NULL);
    CHECK(!CORVIX_AddDevice(NULL, &info));
    CHECK(!CORVIX_RemoveDevice(NULL, &info));
    CHECK(!CORVIX_ModifyDevice(NULL, &info));
    CHECK(!CORVIX_DisconnectAll(NULL));
    CHECK(!CORVIX_RemoveAll(NULL));
    CHECK(!CORVIX_Command(NULL, &cmd));
    CHECK(!CORVIX_Query(NULL, NULL));
    return 0;
}

/* Commands and their reports, refusals, a change of record, and a close with live devices. */
static int Commands(void* h)
{
    CORVIX_DEV_INFO camera = Device("cam-1", CORVIX_KIND_IP_CAMERA, CORVIX_TRANSPORT_UDP, 0);
    CORVIX_DEV_INFO recorder = Device("nvr-1", CORVIX_KIND_RECORDER, CORVIX_TRANSPORT_TUNNEL, 0);
    CHECK(!CORVIX_AddDevice(h, &camera)); /* not open yet */
    CHECK(CORVIX_Open(h, NULL, OnCommand, NULL, &g_user, ""));
    CHECK(CORVIX_AddDevice(h, &camera));
    /* The same record a second time is refused. */
    CHECK(!CORVIX_AddDevice(h, &camera));
    CHECK(CORVIX_AddDevice(h, &recorder));
    CORVIX_DEV_INFO udpRecorder = Device("nvr-2", CORVIX_KIND_RECORDER, CORVIX_TRANSPORT_UDP, 0);
    /* A recorder is refused over UDP, while the one above was accepted over the tunnel. */
    CHECK(!CORVIX_AddDevice(h, &udpRecorder));

    _CORVIX_CMD_DATA connect = Cmd("cam-1", CORVIX_CMD_CONNECT, 0, 0);
    /* A true return with CORVIX_OK says only that the device took the command. Its outcome comes
       later, through the callback. */
    CHECK(CORVIX_Command(h, &connect) && connect.nResult == CORVIX_OK);
    _CORVIX_CMD_DATA open = Cmd("cam-1", CORVIX_CMD_OPEN_VIDEO, 5, 1);
    /* Taken before the command is sent, so a report that arrives before the wait begins is still
       found. */
    const int before = ReportCount();
    CHECK(CORVIX_Command(h, &open) && open.nResult == CORVIX_OK);
    const Report* report = WaitReport("cam-1", CORVIX_CMD_OPEN_VIDEO, before);
    CHECK(report != NULL);
    CHECK(report->record.nResult == CORVIX_OK && report->record.nArg1 == 5 && report->record.nArg2 == 1);
    /* The callback has to run on a thread of the library, not on the one that sent the command,
       and to carry the pointer given to CORVIX_Open. */
    CHECK(!report->onCaller && report->user == &g_user);

    _CORVIX_CMD_DATA unknown = Cmd("cam-9", CORVIX_CMD_OPEN_VIDEO, 5, 1);
    CHECK(!CORVIX_Command(h, &unknown) && unknown.nResult == CORVIX_NO_DEVICE);

    CORVIX_DEV_INFO changed = camera;
    strcpy(changed.szAddress, "10.0.0.9");
    CHECK(CORVIX_ModifyDevice(h, &changed));
    memset(&changed, 0xAB, sizeof(changed)); /* the caller's record is gone at once */
    report = WaitReport("cam-1", CORVIX_CMD_MODIFY_DEVICE, before);
    CHECK(report != NULL && strcmp(report->modifiedAddress, "10.0.0.9") == 0);
    /* The record nvr-2 was refused above, so there is no device to change. */
    CHECK(!CORVIX_ModifyDevice(h, &udpRecorder));

    CHECK(CORVIX_Query(h, NULL));
    /* Closes with both devices still added. Afterwards commands find no device and additions are
       refused, as before opening, but the handle stays valid and the next test opens it again. */
    CORVIX_Close(h);
    CHECK(!CORVIX_Command(h, &open) && open.nResult == CORVIX_NO_DEVICE);
    CHECK(!CORVIX_AddDevice(h, &camera));
    return 0;
}

/* A listening socket on a free port of 127.0.0.1 that accepts and never answers. */
static int SilentCamera(uint16_t* port)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in address;
    memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    /* The port in the address is 0, so bind picks a free one and getsockname reads back which. The
       kernel completes connections on a listening socket before accept is called. */
    if (listener < 0 || bind(listener, (struct sockaddr*)&address, sizeof(address)) != 0 || listen(listener, 4) != 0
        || getsockname(listener, (struct sockaddr*)&address, &length) != 0)
        return -1;
    *port = ntohs(address.sin_port);
    return listener;
}

/* The device waits inside a receive for a camera that never answers: closing cuts it short. */
static int CloseWithSilentCamera(void* h)
{
    uint16_t port = 0;
    const int listener = SilentCamera(&port);
    CHECK(listener >= 0);
    /* Opens the handle that Commands closed, so this also shows that a closed handle can be used
       again. */
    CHECK(CORVIX_Open(h, NULL, OnCommand, NULL, &g_user, ""));
    CORVIX_DEV_INFO camera = Device("cam-silent", CORVIX_KIND_IP_CAMERA, CORVIX_TRANSPORT_TUNNEL, port);
    CHECK(CORVIX_AddDevice(h, &camera));
    _CORVIX_CMD_DATA connect = Cmd("cam-silent", CORVIX_CMD_CONNECT, 0, 0);
    _CORVIX_CMD_DATA open = Cmd("cam-silent", CORVIX_CMD_OPEN_VIDEO, 1, 0);
    CHECK(CORVIX_Command(h, &connect) && CORVIX_Command(h, &open));
    struct pollfd waiting = {listener, POLLIN, 0};
    /* Waits at most five seconds for the device to connect. Without it, accept would block for
       good if the device never came. */
    CHECK(poll(&waiting, 1, 5000) == 1);
    /* The connection stays open and nothing is sent on it, which holds the device in its receive.
       Closing it early would end the receive without any help from CORVIX_Close. */
    const int accepted = accept(listener, NULL, NULL);
    CHECK(accepted >= 0);

    const double start = Now();
    CORVIX_Close(h);
    const double took = Now() - start;
    fprintf(stderr, "closing with a silent camera took %.3f s\n", took);
    /* The test device would wait 10 seconds for the first byte, so less than 2 shows that the
       close interrupted it. */
    CHECK(took < 2.0);
    /* The receive was cut short and the device ended before Close returned. */
    const Report* report = WaitReportFor("cam-silent", CORVIX_CMD_OPEN_VIDEO, 0, 0);
    /* Searching from index 0 is enough, since no earlier test uses this id. The wait of 0 seconds
       demands that the report is already stored. */
    CHECK(report != NULL && report->record.nResult == CORVIX_FAILED);
    /* No disconnect command was sent here, so this report comes from the close itself. */
    CHECK(WaitReportFor("cam-silent", CORVIX_CMD_DISCONNECT, 0, 0) != NULL);
    close(accepted);
    close(listener);
    return 0;
}

/* The null-handle checks come first because they need no library object. The other two tests share
   one handle, and the exit code is 0 only when all checks passed. */
int main(void)
{
    g_caller = pthread_self();
    if (NullHandle() != 0)
        return 1;
    void* h = CORVIX_Create();
    CHECK(h != NULL);
    if (Commands(h) != 0 || CloseWithSilentCamera(h) != 0)
        return 1;
    CHECK(CORVIX_Delete(h));
    puts("PASS");
    return 0;
}
