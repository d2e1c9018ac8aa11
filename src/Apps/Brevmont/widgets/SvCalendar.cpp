#include "SvCalendar.h"

#include "ColorWidget.h"
#include "PsButton.h"
#include "QGlobalConfig.h"
#include "SelectableTextBrowser.h"

#include <Basis/Common/CSkinEntry.h>

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTextBrowser>
#include <QTextTable>

namespace {

const QColor kBackground(17, 33, 48, 255);
const QColor kOutline(59, 83, 106, 255);
const QColor kTitleBase(12, 23, 34, 255);
const QColor kNeighbourDay(19, 52, 81, 255);
const QColor kSeparator(44, 68, 90, 255);
const QDate kNoSelection(1970, 1, 1);
constexpr quint16 kTitleFont = 26;
constexpr quint16 kDayFont = 20;
constexpr quint32 kPrevPictures = 89;
constexpr quint32 kNextPictures = 90;
constexpr int kSide = 16;

QVector<QTextLength> SevenColumns()
{
    return QVector<QTextLength>(SvCalendar::kColumns, QTextLength(QTextLength::PercentageLength, 100.0 / 7));
}

void FlattenRootFrame(QTextDocument* document)
{
    QTextFrameFormat root = document->rootFrame()->frameFormat();
    root.setBorder(0);
    root.setMargin(0);
    root.setBackground(kBackground);
    root.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    document->rootFrame()->setFrameFormat(root);
}

// The text layout scales fixed line heights by the screen's resolution over 96 dots per
// inch; the value that gives the height in pixels on the view's screen.
qreal LineHeightFor(const QTextBrowser* view, int pixels)
{
    const int dpi = view->viewport()->logicalDpiY();
    return dpi > 0 ? pixels * 96.0 / dpi : pixels;
}

// Writes text into a table cell, centred, on a line of a fixed height in pixels.
void FillCell(const QTextBrowser* view, QTextTable* table, int row, int column, int lineHeight, const QString& text,
              const QTextCharFormat& format)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter);
    block.setLineHeight(LineHeightFor(view, lineHeight), QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(block);
    cursor.insertText(text, format);
}

UI::PsButton* NewMonthButton(GUI_SKIN::CSkinEntry* skin, quint32 pictures, const QString& name, QWidget* parent)
{
    auto* button = new UI::PsButton(parent, 0, name);
    const GUI_SKIN::BUTTONIMG* set = skin ? skin->get_button_image(pictures) : nullptr;
    if (set)
        button->LoadImageEx(set->img_normal, set->img_hover, set->img_pressed, set->img_selected, set->img_disabled, 5);
    button->setAutoRepeat(true);
    return button;
}

} // namespace

SvCalendar::SvCalendar(GUI_SKIN::CSkinEntry* skin)
    : QDialog(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_currentDate(QDate::currentDate()),
      m_pSkin(skin)
{
    setFixedSize(298, 278);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // A press outside closes the calendar and goes no further.
    setAttribute(Qt::WA_NoMouseReplay);

    auto* main = new QVBoxLayout(this);
    main->setAlignment(Qt::AlignTop);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addSpacing(13);
    main->addLayout(BuildHeader());
    main->addSpacing(11);

    m_pWeekTable = new QTextBrowser(this);
    m_pWeekTable->setFixedHeight(27);
    m_pWeekTable->setContentsMargins(0, 0, 0, 0);
    m_pWeekTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    initWeekTable();
    main->addLayout(Padded(m_pWeekTable));
    main->addSpacing(3);

    auto* line = new ColorWidget(this, kSeparator);
    line->setFixedHeight(1);
    main->addLayout(Padded(line));

    m_pDayGrid = new SelectableTextBrowser(this);
    m_pDayGrid->setFixedHeight(180);
    m_pDayGrid->setContentsMargins(0, 0, 0, 0);
    m_pDayGrid->setFrameStyle(QFrame::NoFrame);
    insertCalanderText();
    main->addLayout(Padded(m_pDayGrid));

    setContentsMargins(0, 0, 0, 0);
    m_selectedDate = kNoSelection;
    connect(m_pDayGrid, &SelectableTextBrowser::clickedCell, this, &SvCalendar::clickDayCell);
    connect(m_pDayGrid, &SelectableTextBrowser::doubleClickedCell, this, &SvCalendar::selectDayCell);
    connect(QGlobalConfig::GetInstance(), &QGlobalConfig::signalPreferenceChange, this,
            &SvCalendar::slotPreferenceChange, Qt::QueuedConnection);
}

QLayout* SvCalendar::BuildHeader()
{
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addSpacing(8);
    UI::PsButton* previous = NewMonthButton(m_pSkin, kPrevPictures, QStringLiteral("PreMonth"), this);
    header->addWidget(previous);
    slotPreferenceChange();
    m_pTitle = new QLabel(QLocale().toString(m_currentDate, m_strTitleFormat), this);
    if (QFont* font = m_pSkin ? m_pSkin->get_font(kTitleFont) : nullptr)
        m_pTitle->setFont(*font);
    QPalette palette = m_pTitle->palette();
    palette.setColor(QPalette::Base, kTitleBase);
    palette.setColor(QPalette::WindowText, Qt::white);
    m_pTitle->setPalette(palette);
    m_pTitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pTitle->setFixedHeight(28);
    header->addWidget(m_pTitle);
    UI::PsButton* next = NewMonthButton(m_pSkin, kNextPictures, QStringLiteral("NextMonth"), this);
    header->addWidget(next);
    header->addSpacing(10);
    connect(previous, &QPushButton::clicked, this, &SvCalendar::preMonth);
    connect(next, &QPushButton::clicked, this, &SvCalendar::nextMonth);
    return header;
}

QLayout* SvCalendar::Padded(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(kSide);
    row->addWidget(widget);
    row->addSpacing(kSide);
    return row;
}

QTextCharFormat SvCalendar::DayFormat(const QColor& colour) const
{
    QTextCharFormat format;
    if (QFont* font = m_pSkin ? m_pSkin->get_font(kDayFont) : nullptr)
        format.setFont(*font);
    format.setForeground(colour);
    return format;
}

void SvCalendar::initWeekTable()
{
    m_pWeekTable->clear();
    m_pWeekTable->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pWeekTable->setFrameStyle(QFrame::NoFrame);
    m_pWeekTable->setContentsMargins(0, 0, 0, 0);
    QTextCursor cursor(m_pWeekTable->document());
    cursor.beginEditBlock();
    QTextTableFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setBackground(kBackground);
    format.setCellPadding(0);
    format.setCellSpacing(2);
    format.setBorder(0);
    format.setColumnWidthConstraints(SevenColumns());
    QTextTable* table = cursor.insertTable(1, kColumns, format);
    FlattenRootFrame(m_pWeekTable->document());
    const QTextCharFormat text = DayFormat(Qt::white);
    for (int day = 1; day <= kColumns; ++day)
        FillCell(m_pWeekTable, table, 0, day - 1, 27, QLocale().dayName(day, QLocale::ShortFormat).toUpper(), text);
    cursor.endEditBlock();
}

void SvCalendar::insertCalanderText()
{
    FillDayGrid([this](const QDate& day) { return day.month() == m_currentDate.month() ? QColor(Qt::white) : kNeighbourDay; });
}

void SvCalendar::FillDayGrid(const std::function<QColor(const QDate&)>& colourOf)
{
    m_pDayGrid->clear();
    QTextCursor cursor(m_pDayGrid->document());
    cursor.beginEditBlock();
    const QDate first(m_currentDate.year(), m_currentDate.month(), 1);
    QTextTableFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setBackground(kBackground);
    format.setHeight(QTextLength(QTextLength::FixedLength, -1));
    format.setCellPadding(0);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(0);
    format.setColumnWidthConstraints(SevenColumns());
    QTextTable* table = cursor.insertTable(1, kColumns, format);
    FlattenRootFrame(m_pDayGrid->document());
    // The Monday on or before the 1st.
    QDate day = first.addDays(-(first.dayOfWeek() - 1));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            m_cellDates[row][column] = day;
            FillCell(m_pDayGrid, table, row, column, 30, QStringLiteral("%1").arg(day.day()), DayFormat(colourOf(day)));
            day = day.addDays(1);
        }
        if (row < kRows - 1)
            table->appendRows(1);
    }
    cursor.endEditBlock();
}

QDate SvCalendar::cellDate(int row, int column) const
{
    return InGrid(row, column) ? m_cellDates[row][column] : QDate();
}

QString SvCalendar::titleText() const
{
    return m_pTitle->text();
}

bool SvCalendar::InGrid(int row, int col) const
{
    return row >= 0 && row < kRows && col >= 0 && col < kColumns;
}

void SvCalendar::setDate(QDate date)
{
    qDebug() << " SvCalendar::setDate(QDate date)" << date;
    if (!date.isValid())
        return;
    m_currentDate = date;
    m_pTitle->setText(QLocale().toString(date, m_strTitleFormat));
    insertCalanderText();
}

void SvCalendar::nextMonth()
{
    setDate(m_currentDate.addMonths(1));
}

void SvCalendar::preMonth()
{
    setDate(m_currentDate.addMonths(-1));
}

void SvCalendar::clickDayCell(int row, int col)
{
    if (!InGrid(row, col))
        return;
    const QDate cell = m_cellDates[row][col];
    qDebug() << "m_arryCalendarCellData[row][col]" << cell;
    m_selectedDate = cell;
    insertCalanderText();
    if (cell.month() == m_currentDate.month())
        emit selectDate(cell);
    else if (m_currentDate < cell)
        nextMonth();
    else
        preMonth();
}

void SvCalendar::selectDayCell(int row, int col)
{
    if (InGrid(row, col) && m_cellDates[row][col].month() == m_currentDate.month())
        emit selectDate(m_cellDates[row][col]);
}

void SvCalendar::slotPreferenceChange()
{
    switch (QGlobalConfig::GetInstance()->m_stPreference.date_format) {
    case DATE_FORMAT_YMD:
        m_strTitleFormat = QStringLiteral("yyyy MMMM");
        break;
    case DATE_FORMAT_DMY:
    case DATE_FORMAT_MDY:
        m_strTitleFormat = QStringLiteral("MMMM yyyy");
        break;
    default:
        return;
    }
    if (m_pDayGrid)
        insertCalanderText();
}

void SvCalendar::focusOutEvent(QFocusEvent* event)
{
    QDialog::focusOutEvent(event);
    m_selectedDate = kNoSelection;
    hide();
}

void SvCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(kOutline);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
