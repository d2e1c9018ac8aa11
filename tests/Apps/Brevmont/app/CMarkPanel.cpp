/*
 * Stands in for a real panel and records instead of acting: every override appends one text line
 * to calls, so a test can read the requests back in the order they came, flags written as 0 or 1.
 */
#include "CMarkPanel.h"

CMarkPanel::CMarkPanel(EPrimaryClassification kind)
{
    setClassification(kind);
}

void CMarkPanel::EnableLayoutBtn(bool on)
{
    calls << QStringLiteral("LAYOUT %1").arg(int(on));
}

void CMarkPanel::EnableMicBtn(bool muted)
{
    calls << QStringLiteral("MIC %1").arg(int(muted));
}

void CMarkPanel::EnableAudioBtn(bool muted)
{
    calls << QStringLiteral("AUDIO %1").arg(int(muted));
}

void CMarkPanel::ViewEventChannel(_NOTIFY_DEVICE_EVENT* event)
{
    calls << QStringLiteral("VIEW %1 %2").arg(event->device_guid).arg(event->value);
}

void CMarkPanel::SetEnableERecord(QString& key, bool on)
{
    calls << QStringLiteral("MARK %1 %2").arg(key).arg(int(on));
}
