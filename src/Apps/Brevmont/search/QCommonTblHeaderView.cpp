/*
 * Paints the header of a result table itself and keeps the state behind its check-all box, sort
 * indicator and labels. The untranslated strings are stored here and their translations written
 * into the model, so they can be applied whenever a model arrives or the language changes.
 * Painting also feeds input: PaintCheckBox records the indicator's rectangle, and mousePressEvent
 * tests clicks against it. Sort changes are only noted in sortIndicatorChanged and show up when
 * paintEvent finds the cursor over the sorted section.
 */
#include "QCommonTblHeaderView.h"

#include "ItemViewSupport.h"
#include "ResultFlatStyle.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

constexpr int kFixedHeight = 44;
constexpr double kSortIconFactor = 0.3;
const QLatin1String kDevInfo("DevInfo");

QString Translated(const QString& text)
{
    return QCoreApplication::translate("QCommonTblHeaderView", text.toUtf8().constData());
}

} // namespace

QCommonTblHeaderView::QCommonTblHeaderView(QAbstractItemView* view, GUI_SKIN::CSkinEntry* skin, bool checkBox,
                                           int mode)
    : QHeaderView(Qt::Horizontal, view)
    , m_pSkin(skin)
    , m_bCheckBox(checkBox)
    , m_nTableMode(mode)
{
    setHighlightSections(false);
    setFrameShape(QFrame::NoFrame);
    setMinimumSectionSize(height());
    setMouseTracking(true);
    setSectionResizeMode(QHeaderView::Interactive);
    setSectionsMovable(false);
    setStretchLastSection(true);
    setSectionsClickable(false);
    initialize();
}

// Each early return skips all that follows: without line info the font and colours are set, but
// the fixed height, sort icon, signal connection and flat style are not.
bool QCommonTblHeaderView::initialize()
{
    if (!m_pSkin)
        return false;
    SetFontEx(m_pSkin->get_font(19), m_pSkin->get_skin_text_color(25), m_pSkin->get_skin_text_color(25));
    const QColor background = *m_pSkin->get_skin_color(13);
    SetBackgroundColors(background, background, background);
    GUI_SKIN::LINEINFO* line = m_pSkin->get_skin_line_info(1);
    if (!line)
        return false;
    m_pen = QPen(line->color, line->width);
    setFixedHeight(kFixedHeight);
    if (GUI_SKIN::ICONIMG* sort = m_pSkin->get_icon_image(5); sort && sort->icon)
        m_iconSort = *sort->icon;
    // Unique, so that calling initialize() again does not run the slot twice for one change.
    connect(this, &QHeaderView::sortIndicatorChanged, this, &QCommonTblHeaderView::sortIndicatorChanged,
            Qt::UniqueConnection);
    QStyle* flat = ResultFlatStyle::Create(m_pSkin, m_bCheckBox, this);
    if (!flat)
        return false;
    setStyle(flat);
    m_bChecked = false;
    return true;
}

void QCommonTblHeaderView::SetFontEx(QFont* font, QColor* text, QColor* text2)
{
    UI::SetBoldHeaderFont(this, font);
    m_clrText[0] = text ? *text : QColor();
    m_clrText[1] = m_clrText[2] = text2 ? *text2 : QColor();
}

void QCommonTblHeaderView::SetHeaderStringList(QStringList list)
{
    if (list != m_listHeaderStrings)
        m_listHeaderStrings = list;
    // Runs even for an unchanged list, which restores labels that were altered in the model
    // meanwhile.
    ApplyHeaderStrings(false);
}

void QCommonTblHeaderView::SetBackgroundColors(QColor background0, QColor background1, QColor background2)
{
    m_clrBackground[0] = background0;
    m_clrBackground[1] = background1;
    m_clrBackground[2] = background2;
}

void QCommonTblHeaderView::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    viewport()->update();
}

void QCommonTblHeaderView::ApplyHeaderStrings(bool keepDevInfo)
{
    if (!model())
        return;
    // The shorter of the two sets the limit: with five sections and three strings, the last two
    // keep the model's labels.
    const int sections = qMin(count(), m_listHeaderStrings.size());
    for (int section = 0; section < sections; ++section) {
        const QString& text = m_listHeaderStrings[section];
        // When a model is attached, a section named by this key keeps the label the model brought
        // along.
        if (keepDevInfo && text == kDevInfo)
            continue;
        model()->setHeaderData(section, Qt::Horizontal, Translated(text), Qt::DisplayRole);
    }
}

void QCommonTblHeaderView::setModel(QAbstractItemModel* model)
{
    QHeaderView::setModel(model);
    // Must follow the base call, which makes count() reflect the new model. The value -1 means not
    // sorted yet and matches neither Qt::AscendingOrder (0) nor Qt::DescendingOrder (1).
    for (int section = 0; section < count(); ++section)
        m_mapSortOrder[section] = -1;
    ApplyHeaderStrings(true);
}

void QCommonTblHeaderView::changeEvent(QEvent* event)
{
    QHeaderView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ApplyHeaderStrings(false);
}

void QCommonTblHeaderView::sortIndicatorChanged(int localIndex, Qt::SortOrder order)
{
    // The first and last sections never become the sorted one; with five sections only 1 to 3 are
    // accepted here.
    if (localIndex == 0 || localIndex == count() - 1)
        return;
    m_mapSortOrder[localIndex] = order;
    m_nSortedSection = localIndex;
}

void QCommonTblHeaderView::mousePressEvent(QMouseEvent* event)
{
    if (m_bCheckBox) {
        // The rectangle dates from the last paint; before the first one it is empty and no press
        // can hit it.
        if (m_rcCheckBox.contains(event->localPos().toPoint())) {
            m_bChecked = !m_bChecked;
            emit signalSelectAllCheckBox(m_bChecked);
        }
        viewport()->update();
    }
    QHeaderView::mousePressEvent(event);
}

QRect QCommonTblHeaderView::SectionRect(int section) const
{
    const int left = sectionPosition(section);
    // QRect corners are inclusive, hence the - 1: a section at 100 with size 50 spans 100 to 149.
    return QRect(QPoint(left, 0), QPoint(left + sectionSize(section) - 1, viewport()->height() - 1));
}

void QCommonTblHeaderView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setOpacity(m_dOpacity);
    // Filled before the translation, so the background covers the visible header at any scroll
    // offset.
    painter.fillRect(QRect(0, 0, width(), height()), m_clrBackground[0]);
    painter.save();
    painter.translate(isRightToLeft() ? offset() : -offset(), 0);
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    int hovered = -1;
    for (int section = 0; section < count(); ++section) {
        const QRect rect = SectionRect(section);
        PaintSection(&painter, section, rect);
        // Skipping the rest keeps the check-box section from counting as hovered.
        if (section == 0 && m_bCheckBox) {
            PaintCheckBox(&painter, rect);
            continue;
        }
        if (rect.contains(cursor))
            hovered = section;
    }
    // Both values start at -1, so without the first test an unsorted header with no hovered
    // section would go on to paint section -1.
    if (hovered >= 0 && hovered == m_nSortedSection)
        PaintSortIndicator(&painter, hovered, SectionRect(hovered));
    painter.restore();
}

void QCommonTblHeaderView::PaintSection(QPainter* painter, int section, const QRect& rect)
{
    painter->setPen(m_clrText[0]);
    const QString text = model() ? model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    painter->drawText(rect, Qt::AlignCenter, fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
    if (section > 0) {
        painter->setPen(m_pen);
        painter->drawLine(rect.left(), 0, rect.left(), viewport()->height());
    }
}

void QCommonTblHeaderView::PaintCheckBox(QPainter* painter, const QRect& rect)
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect;
    option.state = QStyle::State_Off;
    if (m_bChecked)
        option.state |= QStyle::State_On;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
    m_rcCheckBox = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
}

void QCommonTblHeaderView::PaintSortIndicator(QPainter* painter, int section, const QRect& rect) const
{
    const QString text = model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    const int textWidth = fontMetrics().horizontalAdvance(text);
    const int margin = (rect.width() - textWidth) / 2;
    // Requires the text to take less than about a third of the section: 60 pixels in 200 leave a
    // margin of 70 and pass, while 60 in 150 leave 45 and show no icon.
    if (textWidth >= margin)
        return;
    const int size = int(rect.height() * kSortIconFactor);
    const QRect target(QPoint(rect.left() + margin + 4, rect.top()), QPoint(rect.left() + margin + 3 + size, rect.bottom()));
    const int order = m_mapSortOrder.value(section, 0);
    if (order != 0 && order != 1)
        return;
    // The icon's Normal mode holds the ascending picture and its Selected mode the descending one.
    const QPixmap pixmap = m_iconSort.pixmap(size, size, order == 0 ? QIcon::Normal : QIcon::Selected);
    style()->drawItemPixmap(painter, target, Qt::AlignRight | Qt::AlignVCenter, pixmap);
}
