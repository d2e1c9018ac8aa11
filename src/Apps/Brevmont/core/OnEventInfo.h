/*
 * Keeps an enable flag beside an older value to compare it with, and three optional numbers for
 * which -1 means off.
 */
#pragma once

// Settings of a device for one kind of device event.
class _ON_EVENT_INFO
{
public:
    void SetEnable(bool bEnable) { m_bEnable = bEnable; }
    bool IsEnabled() const { return m_bEnable; }
    // Sets the value IsChanged compares with. SetEnable leaves it alone, so a changed flag reads
    // as changed until the two agree again.
    void SetOldEnalbe(bool bEnable) { m_bOldEnable = bEnable; }
    bool IsChanged() const { return m_bEnable != m_bOldEnable; }

    void SetRecordTime(int nTime) { m_nRecordTime = nTime; }
    int GetRecordTime() const { return m_nRecordTime; }
    // Only -1 is off; a time of 0 still counts as enabled.
    bool IsEnabledRecord() const { return m_nRecordTime != -1; }

    void SetPreset(int nPreset) { m_nPreset = nPreset; }
    int GetPreset() const { return m_nPreset; }
    bool IsEnabledPreset() const { return m_nPreset != -1; }

    void SetTrigger(int nTrigger) { m_nTrigger = nTrigger; }
    int GetTrigger() const { return m_nTrigger; }
    bool IsEnabledTrigger() const { return m_nTrigger != -1; }

private:
    bool m_bEnable = false;
    bool m_bOldEnable = false;
    int m_nRecordTime = -1;
    int m_nPreset = -1;
    int m_nTrigger = -1;
};
