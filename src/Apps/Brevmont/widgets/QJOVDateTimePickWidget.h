#pragma once

#include <QColor>
#include <QDateTime>
#include <QWidget>

#include <memory>

class ColorWidget;
class QAbstractSpinBox;
class QDateEdit;
class QTimeEdit;
class SvCalendar;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PsButton;
}

// The compact date and time entry: a date panel with a calendar button and a date
// field, and a time panel with a time field and two step buttons. Values are UTC
// date-times shown as they are; with a range on, every value is kept inside it. The
// formats follow the workstation's date and time preferences.
class QJOVDateTimePickWidget : public QWidget
{
    Q_OBJECT

public:
    QJOVDateTimePickWidget(GUI_SKIN::CSkinEntry* skin, bool rangeOn, QWidget* parent, QColor background);
    ~QJOVDateTimePickWidget() override;

    void setDateTime(const QDateTime& value);
    // Switches the range on; a start not before the end becomes the end less one second.
    void setDateRange(QDateTime start, QDateTime end);
    QDateTime dateTime() const { return m_current; }
    QDateTime rangeStart() const { return m_rangeStart; }
    QDateTime rangeEnd() const { return m_rangeEnd; }
    QDateEdit* dateField() const { return m_pDateEdit; }
    QTimeEdit* timeField() const { return m_pTimeEdit; }
    UI::PsButton* calendarButton() const { return m_pCalendarButton; }
    SvCalendar* calendar() const { return m_pCalendar.get(); }

public slots:
    void setDate(const QDate& date);
    void showCalendar();
    void OnChangeDateTime();
    void slotPreferenceChange();

signals:
    void changeDateTime(const QDateTime& value);

private:
    QDateTime Clamped(const QDateTime& value) const;
    void ShowValue(const QDateTime& value);
    UI::PsButton* NewButton(quint32 pictures, const QString& name);
    void DressField(QAbstractSpinBox* field, const QSize& size);
    void BuildLayouts();

    ColorWidget* m_pDatePanel;
    ColorWidget* m_pTimePanel;
    UI::PsButton* m_pCalendarButton;
    QDateEdit* m_pDateEdit;
    UI::PsButton* m_pStepUp = nullptr;
    UI::PsButton* m_pStepDown = nullptr;
    QTimeEdit* m_pTimeEdit;
    std::unique_ptr<SvCalendar> m_pCalendar;
    QDateTime m_current;
    QDateTime m_rangeStart;
    QDateTime m_rangeEnd;
    bool m_bRangeOn;
    GUI_SKIN::CSkinEntry* m_pSkin;
};
