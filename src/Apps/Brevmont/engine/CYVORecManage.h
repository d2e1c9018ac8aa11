#pragma once

#include "CYVOManage.h"

class CYVORecordStream;

// A second connection to a camera or recorder that only carries emergency record
// streams; the channels of one recorder share it.
class CYVORecManage : public CYVOManage
{
public:
    CYVORecManage(int managerId, JV_DEVICE_TYPE type, const QString& deviceGuid, int modelId,
                  QGlobalConfig* config);

    // Finishes the file of the record stream registered under the key.
    void RecordStop(const QString& key);
    // The period operations of the record stream of the session's own device (-1 and
    // nothing when there is none, as for the channels of a recorder).
    qint64 GetRecordRemainTime();
    int GetRecordPeriod();
    void SetRecordPeriod(int minutes);
    void AppendRecordPeriod(int minutes);

    // Finishes the stream's file, then closes and removes the stream.
    void DisconnectStream(const QString& key) override;
    void OnYVOLiveMessageCore(unsigned long long source, _YVONOTIFYMSG* message) override;

private:
    // The record stream under the key; the caller holds the stream lock.
    QSharedPointer<CYVORecordStream> RecordStream(const QString& key);
};
