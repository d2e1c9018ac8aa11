/*
 * Replaces the process's write functions with versions that charge each write against a byte
 * allowance when the file lies below a prefix. Each version asks Allowance how much may pass, then
 * calls the next definition of the function with that many bytes, or fails with ENOSPC. The
 * prefix, the allowance and the armed flag are globals, so one CFullDisk can be in force at a
 * time: constructing one sets them, destroying it disarms the checks.
 */
#include "CFullDisk.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <mutex>
#include <string>

#include <dlfcn.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_armed{false};
std::atomic<int> g_refused{0};
std::mutex g_mutex;
std::string g_prefix;
qint64 g_allowed = 0;

// RTLD_NEXT finds the definition after this one in the search order, normally the C library's.
// Calling write by its plain name would come straight back here.
template <class Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Compares plain text, not folders: the prefix "/tmp/a.db" also matches "/tmp/a.db-journal".
// readlink does not end its result with a zero byte, hence the explicit length.
bool IsBelowPrefix(int descriptor)
{
    char link[64];
    std::snprintf(link, sizeof(link), "/proc/self/fd/%d", descriptor);
    char path[PATH_MAX];
    const ssize_t length = ::readlink(link, path, sizeof(path) - 1);
    return length > 0 && std::string(path, size_t(length)).compare(0, g_prefix.size(), g_prefix) == 0;
}

// How many of count bytes may go to the file; -1 (errno ENOSPC) when none.
ssize_t Allowance(int descriptor, size_t count)
{
    // Checked before the lock, so that writes cost neither the mutex nor a readlink while no disk
    // is full.
    if (!g_armed.load())
        return ssize_t(count);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!IsBelowPrefix(descriptor) || count == 0)
        return ssize_t(count);
    // Only a write that gets nothing counts as refused; one cut short does not. The count is not
    // reset by a new CFullDisk, so compare it with an earlier reading.
    if (g_allowed <= 0) {
        ++g_refused;
        errno = ENOSPC;
        return -1;
    }
    // With 100 bytes left, a write of 150 is cut to 100 and returns a short count; the caller's
    // next write, for the other 50, gets ENOSPC.
    const qint64 allowed = std::min<qint64>(g_allowed, qint64(count));
    g_allowed -= allowed;
    return ssize_t(allowed);
}

using WriteFunction = ssize_t (*)(int, const void*, size_t);

// The static looks the function up once, on first use, and is shared by write and writev.
WriteFunction RealWrite()
{
    static const auto next = Next<WriteFunction>("write");
    return next;
}

} // namespace

CFullDisk::CFullDisk(const QString& prefix, qint64 allowedBytes)
{
    // The kernel names an open file by its path without links.
    const QString canonical = QFileInfo(prefix).canonicalFilePath();
    std::lock_guard<std::mutex> lock(g_mutex);
    // canonicalFilePath is empty for a path that does not exist. The prefix is then used as given,
    // and matches only if it has no links in it.
    g_prefix = QFile::encodeName(canonical.isEmpty() ? prefix : canonical).toStdString();
    g_allowed = allowedBytes;
    g_armed = true;
}

CFullDisk::~CFullDisk()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_armed = false;
}

int CFullDisk::Refused()
{
    return g_refused.load();
}

// Visible from the executable, so that every library's calls come here.
#define FULL_DISK_EXPORT __attribute__((visibility("default")))

extern "C" {

FULL_DISK_EXPORT ssize_t write(int descriptor, const void* data, size_t count)
{
    const ssize_t allowed = Allowance(descriptor, count);
    return allowed < 0 ? -1 : RealWrite()(descriptor, data, size_t(allowed));
}

FULL_DISK_EXPORT ssize_t pwrite(int descriptor, const void* data, size_t count, off_t offset)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const ssize_t allowed = Allowance(descriptor, count);
    return allowed < 0 ? -1 : next(descriptor, data, size_t(allowed), offset);
}

FULL_DISK_EXPORT ssize_t pwrite64(int descriptor, const void* data, size_t count, off64_t offset)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    const ssize_t allowed = Allowance(descriptor, count);
    return allowed < 0 ? -1 : next(descriptor, data, size_t(allowed), offset);
}

FULL_DISK_EXPORT ssize_t writev(int descriptor, const struct iovec* vector, int parts)
{
    static const auto next = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    // The allowance covers the call as a whole, so the lengths are added up first: parts of 30 and
    // 50 bytes ask for 80.
    size_t total = 0;
    for (int part = 0; part < parts; ++part)
        total += vector[part].iov_len;
    const ssize_t allowed = Allowance(descriptor, total);
    if (allowed < 0)
        return -1;
    if (size_t(allowed) == total)
        return next(descriptor, vector, parts);
    // What fits goes from the first parts.
    return RealWrite()(descriptor, vector[0].iov_base, std::min(vector[0].iov_len, size_t(allowed)));
}

} // extern "C"
