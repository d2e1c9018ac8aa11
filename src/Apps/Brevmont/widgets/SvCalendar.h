#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QTextCharFormat>

#include <functional>

class QLabel;
class QTextBrowser;
class QTextDocument;
class SelectableTextBrowser;
namespace GUI_SKIN {
class CSkinEntry;
}

// The pop-up month calendar: a title row with the month and buttons to the previous
// and next month, the weekday names from Monday and six weeks of days as rich-text
// tables. A click on a day of the shown month reports it with selectDate; a click on
// a day of a neighbouring month turns the page.
class SvCalendar : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 7;

    explicit SvCalendar(GUI_SKIN::CSkinEntry* skin);

    QDate currentDate() const { return m_currentDate; }
    QDate selectedDate() const { return m_selectedDate; }
    // The date shown in a cell; null before the grid is first filled or outside it.
    QDate cellDate(int row, int column) const;
    QString titleText() const;
    SelectableTextBrowser* dayGrid() const { return m_pDayGrid; }

    virtual void insertCalanderText();

public slots:
    void setDate(QDate date);
    virtual void nextMonth();
    virtual void preMonth();
    void clickDayCell(int row, int col);
    void selectDayCell(int row, int col);
    void slotPreferenceChange();

signals:
    void selectDate(const QDate& date);

protected:
    // Rebuilds the six weeks from the Monday on or before the 1st, each day in its colour.
    void FillDayGrid(const std::function<QColor(const QDate&)>& colourOf);
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLayout* BuildHeader();
    QLayout* Padded(QWidget* widget);
    void initWeekTable();
    QTextCharFormat DayFormat(const QColor& colour) const;
    bool InGrid(int row, int col) const;

    QLabel* m_pTitle = nullptr;
    QDate m_currentDate;
    QDate m_selectedDate;
    QTextBrowser* m_pWeekTable = nullptr;
    SelectableTextBrowser* m_pDayGrid = nullptr;
    QDate m_cellDates[kRows][kColumns];
    GUI_SKIN::CSkinEntry* m_pSkin;
    QString m_strTitleFormat;
};
