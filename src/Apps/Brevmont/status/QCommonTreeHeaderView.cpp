/*
 * Paints a horizontal header by hand from skin colours and remembers the last sort order of its
 * sections. initialize() loads the font, colours, separator pen, sort icon and style.
 * SetHeaderStringList() has to come before setModel(), which writes those titles into the model
 * and builds the column menu from them. sortIndicatorChanged() records the sorted column and its
 * order, and paintEvent() uses both when the mouse is over that column.
 */
#include "QCommonTreeHeaderView.h"

#include "ConnectChecked.h"
#include "KitMouse.h"
#include "ResultFlatStyle.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QPainter>

namespace {

constexpr quint16 kFont = 19;
constexpr quint16 kTextColour = 25;
constexpr quint16 kBackground = 13;
constexpr quint16 kLine = 1;
constexpr quint16 kSortIcon = 5;
constexpr int kMinimumHeight = 30;
constexpr int kMinimumSection = 10;
constexpr int kSortMarkGap = 9;
const QColor kFrame(17, 33, 48);
// A section with this title keeps the model's own header text and gets no entry in the column
// menu.
const QString kHiddenTitle = QStringLiteral("DevInfo");

} // namespace

QCommonTreeHeaderView::QCommonTreeHeaderView(QAbstractItemView* parent, SvContainer* container, bool checkable)
    : QHeaderView(Qt::Horizontal, parent)
    , m_pColumnMenu(new QMenu(this))
    , m_pContainer(container)
    , m_bCheckable(checkable)
{
    setHighlightSections(false);
    setFrameShape(QFrame::NoFrame);
    // Narrow enough for the weighted widths of the device list.
    setMinimumSectionSize(kMinimumSection);
    setAttribute(Qt::WA_MouseTracking);
    setSectionResizeMode(QHeaderView::Interactive);
    setSectionsMovable(false);
    setStretchLastSection(true);
    installEventFilter(this);
    setSectionsClickable(true);
    // The action's data holds the section number, set in setModel(). The handler flips the
    // section's real state instead of reading the action's check mark.
    connect(m_pColumnMenu, &QMenu::triggered, this, [this](QAction* action) {
        const int section = action->data().toInt();
        setSectionHidden(section, !isSectionHidden(section));
    });
    initialize();
}

// Stops at the first missing piece, be it container, skin, line or style, and returns false;
// whatever was set up before that point stays in force.
bool QCommonTreeHeaderView::initialize()
{
    if (!m_pContainer || !(m_pSkin = m_pContainer->GetSkinEntry()))
        return false;
    SetFontEx(m_pSkin->get_font(kFont), m_pSkin->get_skin_text_color(kTextColour),
              m_pSkin->get_skin_text_color(kTextColour));
    if (QColor* background = m_pSkin->get_skin_color(kBackground))
        SetBackgroundColors(*background, *background, *background);
    GUI_SKIN::LINEINFO* line = m_pSkin->get_skin_line_info(kLine);
    if (!line)
        return false;
    m_penLine = QPen(line->color, line->width);
    // This comes after SetFontEx() and so replaces the height worked out there from the font.
    setFixedHeight(kHeight);
    if (GUI_SKIN::ICONIMG* icon = m_pSkin->get_icon_image(kSortIcon); icon && icon->icon)
        m_sortIcon = *icon->icon;
    ConnectChecked(this, SIGNAL(sortIndicatorChanged(int, Qt::SortOrder)), this,
                   SLOT(sortIndicatorChanged(int, Qt::SortOrder)));
    QStyle* flat = ResultFlatStyle::Create(m_pSkin, m_bCheckable, this);
    if (!flat)
        return false;
    setStyle(flat);
    return true;
}

QSize QCommonTreeHeaderView::sizeHint() const
{
    return QSize(QHeaderView::sizeHint().width(), m_nHeight);
}

void QCommonTreeHeaderView::SetFontEx(QFont* font, QColor* color, QColor* color2)
{
    if (font) {
        QFont bold = *font;
        bold.setWeight(QFont::Bold);
        setFont(bold);
    }
    // The height is 1.25 times the font's height but at least 30: a font height of 20 gives 25 and
    // is raised to 30, while 28 gives 35.
    const int lineHeight = static_cast<int>(QFontMetrics(this->font()).height() * 1.25);
    const int height = lineHeight < kMinimumHeight ? kMinimumHeight : lineHeight;
    setMinimumHeight(height);
    setMaximumHeight(height);
    m_clrText1 = color ? *color : QColor();
    m_clrText2 = color2 ? *color2 : QColor();
    m_clrText3 = m_clrText2;
}

void QCommonTreeHeaderView::SetBackgroundColors(QColor first, QColor second, QColor third)
{
    m_clrBackground1 = first;
    m_clrBackground2 = second;
    m_clrBackground3 = third;
}

void QCommonTreeHeaderView::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    viewport()->update();
}

void QCommonTreeHeaderView::setModel(QAbstractItemModel* model)
{
    // The base class must take the model first, since count() below depends on it.
    QHeaderView::setModel(model);
    m_sortOrders.clear();
    // -1 stands for a section that has not been sorted yet.
    for (int section = 0; section < count(); ++section)
        m_sortOrders.insert(section, -1);
    WriteTitles();
    m_pColumnMenu->clear();
    // The shorter of the two counts sets the limit, so surplus titles or sections are passed over.
    for (int section = 0; section < count() && section < m_titles.size(); ++section) {
        const QString& title = m_titles.at(section);
        if (title == kHiddenTitle)
            continue;
        auto* action = new QAction(title, m_pColumnMenu);
        action->setData(section);
        // This column is listed but greyed out, so the menu cannot hide it.
        action->setEnabled(title != tr("Title"));
        action->setCheckable(true);
        // The tick shows visibility at the time the menu is built. Later the action flips its own
        // tick on each click, in step with the handler that flips the section.
        action->setChecked(!isSectionHidden(section));
        m_pColumnMenu->addAction(action);
    }
}

void QCommonTreeHeaderView::WriteTitles()
{
    QAbstractItemModel* shown = model();
    if (!shown)
        return;
    for (int section = 0; section < count() && section < m_titles.size(); ++section) {
        if (m_titles.at(section) != kHiddenTitle)
            shown->setHeaderData(section, Qt::Horizontal, m_titles.at(section), Qt::DisplayRole);
    }
}

void QCommonTreeHeaderView::changeEvent(QEvent* event)
{
    QHeaderView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        WriteTitles();
}

void QCommonTreeHeaderView::contextMenuEvent(QContextMenuEvent* event)
{
    m_pColumnMenu->popup(event->globalPos());
    event->accept();
}

void QCommonTreeHeaderView::mousePressEvent(QMouseEvent* event)
{
    if (m_bCheckable) {
        if (m_checkBoxRect.contains(KitMouse::RoundedCopy(*event).pos())) {
            m_bChecked = !m_bChecked;
            emit signalSelectAllCheckBox(m_bChecked);
        }
        viewport()->update();
    }
    QHeaderView::mousePressEvent(event);
}

void QCommonTreeHeaderView::sortIndicatorChanged(int localIndex, Qt::SortOrder order)
{
    // The first and last sections never become the sort column: with ten sections, 0 and 9 are
    // ignored and their order stays -1.
    if (localIndex == 0 || localIndex == count() - 1)
        return;
    m_sortOrders.insert(localIndex, static_cast<int>(order));
    m_nSortColumn = localIndex;
}

bool QCommonTreeHeaderView::PaintSortMark(QPainter* painter, const QRect& rect, int section) const
{
    const QString title = model() ? model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    const int textWidth = QFontMetrics(font()).horizontalAdvance(title);
    // This is the free space on one side of the centred title. In a 200 pixel section a 60 pixel
    // title leaves 70 and passes, while an 80 pixel title leaves 60 and is refused.
    const int centre = (rect.width() - textWidth) / 2;
    if (textWidth >= centre)
        return false;
    const int order = SortOrderOf(section);
    // An unsorted section needs no mark, which counts as success, not as lack of room.
    if (order < 0)
        return true;
    const int size = static_cast<int>(rect.height() * 0.3);
    // The two directions are two modes of one icon: Normal for ascending (0), Selected for
    // descending.
    const QPixmap mark =
        m_sortIcon.pixmap(QSize(size, size), order == 0 ? QIcon::Normal : QIcon::Selected, QIcon::Off);
    // The area begins where the title begins and ends one gap and one mark beyond it, so right
    // alignment puts the mark just after the text.
    const QRect area(QPoint(rect.left() + centre, rect.top()),
                     QPoint(rect.left() + centre + textWidth + size + kSortMarkGap, rect.bottom()));
    style()->drawItemPixmap(painter, area, Qt::AlignRight | Qt::AlignVCenter, mark);
    return true;
}

void QCommonTreeHeaderView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setOpacity(m_dOpacity);
    const int w = width();
    const int h = height();
    painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), QBrush(m_clrBackground1));
    painter.save();
    // From here on, drawing uses section positions, which ignore scrolling; the background above
    // is filled before the shift so that it covers the visible header.
    painter.translate(isRightToLeft() ? offset() : -offset(), 0);
    painter.setFont(font());
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    QRect hovered;
    int hoveredSection = -1;
    const int viewportHeight = viewport()->height();
    for (int section = 0; section < count(); ++section) {
        if (isSectionHidden(section))
            continue;
        const int x = sectionPosition(section);
        // QRect built from two points includes both corners, hence the -1: a section at 100 of
        // size 50 covers 100 to 149.
        const QRect rect(QPoint(x, 0), QPoint(x + sectionSize(section) - 1, viewportHeight - 1));
        painter.setPen(m_clrText1);
        const QString title = model() ? model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString()
                                      : QString();
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter,
                         QFontMetrics(font()).elidedText(title, Qt::ElideRight, rect.width()));
        if (section > 0) {
            painter.setPen(m_penLine);
            painter.drawLine(x, 0, x, viewportHeight);
        }
        // The mouse position is not scrolled, so the section is shifted like the painter before
        // the two are compared.
        if (rect.translated(isRightToLeft() ? offset() : -offset(), 0).contains(mouse)) {
            hovered = rect;
            hoveredSection = section;
        }
    }
    if (hoveredSection >= 0 && hoveredSection == m_nSortColumn && !PaintSortMark(&painter, hovered, hoveredSection)) {
        painter.restore();
        return;
    }
    // Undoing the scroll shift keeps the frame at the edges of the header.
    painter.restore();
    painter.setPen(QPen(kFrame, 1));
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
}
