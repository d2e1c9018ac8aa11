/*
 * Interface through which a playback session reports connection changes, thumbnails, recorded
 * ranges and export size to its owner, and asks it for two settings. Every callback but the
 * destructor is pure virtual, so a concrete owner must implement them all.
 */
#pragma once

#include "REC_RANGE_INFO_EX.h"

#include <QDateTime>

class CYVOManage;

// What the owner of a playback session hears from it.
class YVOSearchMessageCallback
{
public:
    // Virtual, so an owner can be deleted through a pointer to this interface.
    virtual ~YVOSearchMessageCallback() = default;

    virtual void OnYVOThumbnailDataCallback(CYVOManage* session, unsigned long long seconds, unsigned char* data,
                                            int length, int codecId) = 0;
    virtual void OnConnect(CYVOManage* session) = 0;
    virtual void OnDisconnect(CYVOManage* session) = 0;
    virtual void OnRecStartEndInfoCallback(CYVOManage* session, const QDateTime& first, const QDateTime& last) = 0;
    virtual void OnDeviceRec1MinInfo(CYVOManage* session, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX* info) = 0;
    virtual void OnDeviceRec30MinInfo(CYVOManage* session, COMMONDEFINE::REC_RANGE_30MIN_INFO_EX* info) = 0;
    virtual void OnDeviceRec1DayInfo(CYVOManage* session, COMMONDEFINE::REC_RANGE_1DAY_INFO_EX* info) = 0;
    virtual void OnExportSize(CYVOManage* session, unsigned long long bytes) = 0;
    virtual bool IsInstPlayMode() = 0;
    virtual int GetInstPlayThreadCount() = 0;
};
