#include "DevStatus.h"

#include "CurrentTimeb64.h"
#include "Utility.h"

#include <QMutexLocker>

void _DEVSTATUS::SetDevice(QSharedPointer<DEVICE_INFO>& spNewDevice)
{
    QMutexLocker lock(&mutexStatus);
    spDevice = spNewDevice;
    strDeviceID = spDevice ? spDevice->GetGuid() : QString();
}

QSharedPointer<DEVICE_INFO> _DEVSTATUS::GetDevice() const
{
    QMutexLocker lock(&mutexStatus);
    return spDevice;
}

QString _DEVSTATUS::GetDeviceID() const
{
    QMutexLocker lock(&mutexStatus);
    return strDeviceID;
}

void _DEVSTATUS::MakeResolution()
{
    const int nW = nWidth;
    const int nH = nHeight;
    QMutexLocker lock(&mutexStatus);
    strResolution = (nW != 0 && nH != 0) ? QStringLiteral("%1x%2").arg(nW).arg(nH) : QStringLiteral("-");
}

void _DEVSTATUS::SetResolutionStr(const QString& strText)
{
    QMutexLocker lock(&mutexStatus);
    strResolution = strText;
}

QString _DEVSTATUS::GetResolutionStr() const
{
    QMutexLocker lock(&mutexStatus);
    return strResolution;
}

void _DEVSTATUS::SetVideoCodec(const QString& strCodec)
{
    QMutexLocker lock(&mutexStatus);
    if (strVideoCodec != strCodec)
        strVideoCodec = strCodec;
}

QString _DEVSTATUS::GetVideoCodec() const
{
    QMutexLocker lock(&mutexStatus);
    return strVideoCodec;
}

void _DEVSTATUS::SetAudioCodec(const QString& strCodec)
{
    QMutexLocker lock(&mutexStatus);
    if (strAudioCodec != strCodec)
        strAudioCodec = strCodec;
}

QString _DEVSTATUS::GetAudioCodec() const
{
    QMutexLocker lock(&mutexStatus);
    return strAudioCodec;
}

void _DEVSTATUS::UpdateEventTime()
{
    const __timeb64 now = CurrentTimeb64();
    QMutexLocker lock(&mutexStatus);
    tmEvent = now;
}

__timeb64 _DEVSTATUS::GetEventTime() const
{
    QMutexLocker lock(&mutexStatus);
    return tmEvent;
}

void _DEVSTATUS::AddText(__timeb64* pTime, QString strText)
{
    if (!pTime)
        return;
    QMutexLocker lock(&mutexText);
    while (listText.size() >= MaxTexts)
        listText.removeFirst();
    listText.append(qMakePair(*pTime, strText));
    tmText = CurrentTimeb64();
}

void _DEVSTATUS::UpdateTextTime()
{
    const __timeb64 now = CurrentTimeb64();
    QMutexLocker lock(&mutexText);
    tmText = now;
}

void _DEVSTATUS::ClearText()
{
    QMutexLocker lock(&mutexText);
    listText.clear();
}

_DEVSTATUS::TextList _DEVSTATUS::GetTextList() const
{
    QMutexLocker lock(&mutexText);
    return listText;
}

bool _DEVSTATUS::IsOvertimeTextEvent(__timeb64& now, int nMs) const
{
    QMutexLocker lock(&mutexText);
    return ::TimeLag(&tmText, &now, nMs);
}

bool _DEVSTATUS::TimeLag(__timeb64* pFrom, __timeb64* pTo, int nMs) const
{
    return ::TimeLag(pFrom, pTo, nMs);
}
