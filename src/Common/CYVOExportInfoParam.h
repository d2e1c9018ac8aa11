#pragma once

#include "ISerializable.h"

#include <QDateTime>
#include <QString>

// An export job, handed to the plug-in as an "ExportInfo" document. Derived classes add keys
// through the extra-data operations, which get the key node at the end of writing and reading.
class CYVOExportInfoParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;
    virtual void CopyFrom(const CYVOExportInfoParam& other);
    virtual QString GetElementName() const;
    virtual void GetExtraObjectData(CSerializationInfo& keys);
    virtual void SetExtraObjectData(CSerializationInfo& keys);

    // Stores the start time and writes it to the debug log.
    void SetStartTime(const QDateTime& time);

    int nMethod = 0;
    QDateTime dtStartTime;
    QDateTime dtEndTime;
    int nOverlappedID = 0;
    QString strPassword;
    QString strFilePath;
    bool bIncludeViewer = true;
    int nOverlapID = -1;
    bool bStream1 = false;
};
