#pragma once

#include "SvCalendar.h"

class JOVPlayBackCtrlManager;

// The month calendar of the playback function bar: days on which the played device
// recorded are marked from the manager's day map; picking a day shows that day.
class JOVSearchCalendar : public SvCalendar
{
    Q_OBJECT

public:
    static const QColor kRecordedDay;
    static const QColor kOtherMonthDay;
    static constexpr quint64 kMonthRequestSpan = 2678400;

    JOVSearchCalendar(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin);
    ~JOVSearchCalendar() override;

    void insertCalanderText() override;

signals:
    void selectTimeRange(quint64 start, quint64 end, bool calendar);

public slots:
    void setTimeRange(const QDate& date);
    void nextMonth() override;
    void preMonth() override;

private:
    void RequestMonth(const QDate& anyDay);

    JOVPlayBackCtrlManager* m_pManager;
    QMetaObject::Connection m_selectConnection;
    QMetaObject::Connection m_recInfoConnection;
};
