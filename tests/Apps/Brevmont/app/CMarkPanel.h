#pragma once

#include "DispPanel.h"
#include "_NOTIFY_DEVICE_EVENT.h"

#include <QStringList>

// A display panel of a chosen kind that writes down what the main window asks of it:
// "VIEW <device GUID> <value>", "MARK <key> <0|1>", "MIC <0|1>", "AUDIO <0|1>", "LAYOUT <0|1>".
class CMarkPanel : public SELVANTAV2::DispPanel
{
    Q_OBJECT

public:
    explicit CMarkPanel(EPrimaryClassification kind);

    void EnableLayoutBtn(bool on) override;
    void EnableMicBtn(bool muted) override;
    void EnableAudioBtn(bool muted) override;
    void ViewEventChannel(_NOTIFY_DEVICE_EVENT* event) override;
    void SetEnableERecord(QString& key, bool on) override;

    QStringList calls;
};
