/*
 * Paints and runs a horizontal table header with an optional check-all box, elided titles and a
 * sort arrow, in variants that differ in box, arrow and menu behaviour. Titles are kept as source
 * strings; setModel writes their translations into the model and a language change writes them
 * again. Painting works in content coordinates, shifted by the scroll offset, and stores the check
 * box's rectangle in viewport coordinates for mousePressEvent. Sorting is recorded by the
 * sortIndicatorChanged slot, and painting reads that record to choose the arrow. The header only
 * announces a check-all change by signal; the receiver updates the rows.
 */
#include "QCmnHeaderBase.h"

#include "ItemViewSupport.h"
#include "ResultFlatStyle.h"
#include "SetupSkin.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

constexpr int kFixedHeight = 44;
constexpr double kArrowFactor = 0.3;
constexpr int kArrowGap = 9;
constexpr int kArrowBlockGap = 16;
constexpr int kTreeBoxInset = 12;
constexpr quint16 kTitleFont = 19;
constexpr quint16 kTitleColour = 25;
constexpr quint16 kBackgroundColour = 13;
constexpr quint16 kSeparatorLine = 1;
constexpr quint16 kSortIcon = 5;
const QLatin1String kDevInfo("DevInfo");

} // namespace

QCmnHeaderBase::QCmnHeaderBase(QAbstractItemView* view, SvContainer* container, bool checkBox, Variant variant,
                               const char* context)
    : QHeaderView(Qt::Horizontal, view)
    , m_pMenu(new QMenu(this))
    , m_pContainer(container)
    , m_bCheckBox(checkBox)
    , m_variant(variant)
    , m_pContext(context)
{
    setHighlightSections(false);
    setFrameShape(QFrame::NoFrame);
    setMinimumSectionSize(height());
    setMouseTracking(true);
    setSectionResizeMode(QHeaderView::Interactive);
    setSectionsMovable(false);
    setStretchLastSection(true);
    // A table header takes no section clicks, so a click on it does not change the sorting.
    setSectionsClickable(variant != Variant::Table);
    connect(m_pMenu, &QMenu::triggered, this, &QCmnHeaderBase::FlipColumn);
    initialize();
}

// Takes font, colours, pen, icon and style from the skin. It stops with false at the first
// required part that is missing and leaves what was set before in place; the constructor does not
// look at the result.
bool QCmnHeaderBase::initialize()
{
    if (!m_pContainer)
        return false;
    m_pSkin = SetupSkin::Of(m_pContainer);
    if (!m_pSkin)
        return false;
    SetFontEx(m_pSkin->get_font(kTitleFont), m_pSkin->get_skin_text_color(kTitleColour),
              m_pSkin->get_skin_text_color(kTitleColour));
    const QColor* background = m_pSkin->get_skin_color(kBackgroundColour);
    const QColor fill = background ? *background : QColor();
    SetBackgroundColors(fill, fill, fill);
    const QByteArray where = QByteArray(m_pContext) + "::initialize";
    if (!SetupSkin::LinePen(m_pSkin, kSeparatorLine, where.constData(), &m_penSeparator))
        return false;
    setFixedHeight(kFixedHeight);
    if (GUI_SKIN::ICONIMG* sort = m_pSkin->get_icon_image(kSortIcon); sort && sort->icon)
        m_iconSort = *sort->icon;
    // Unique, so running initialize again does not record each sort twice.
    connect(this, &QHeaderView::sortIndicatorChanged, this, &QCmnHeaderBase::sortIndicatorChanged,
            Qt::UniqueConnection);
    QStyle* style = m_bCheckBox ? SetupSkin::CheckBoxStyle(m_pSkin, where.constData(), this)
                                : ResultFlatStyle::Create(m_pSkin, false, this);
    if (!style)
        return false;
    setStyle(style);
    m_bChecked = false;
    return true;
}

void QCmnHeaderBase::SetHeaderStringList(QStringList list)
{
    m_listHeaderStrings = list;
}

void QCmnHeaderBase::SetFontEx(QFont* font, QColor* titleColour, QColor* other)
{
    UI::SetBoldHeaderFont(this, font);
    // A null pointer gives an invalid colour. paintEvent draws titles with entry 0 only.
    m_clrText[0] = titleColour ? *titleColour : QColor();
    m_clrText[1] = m_clrText[2] = other ? *other : QColor();
}

void QCmnHeaderBase::SetBackgroundColors(QColor fill, QColor second, QColor third)
{
    m_clrBackground[0] = fill;
    m_clrBackground[1] = second;
    m_clrBackground[2] = third;
}

void QCmnHeaderBase::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    viewport()->update();
}

QString QCmnHeaderBase::Translated(const QString& text) const
{
    // The source text is the lookup key, so the header list must hold untranslated strings.
    return QCoreApplication::translate(m_pContext, text.toUtf8().constData());
}

void QCmnHeaderBase::setModel(QAbstractItemModel* model)
{
    QHeaderView::setModel(model);
    if (m_variant == Variant::Tree)
        m_pMenu->clear();
    // The base call comes first because count() depends on the new model.
    for (int section = 0; section < count(); ++section) {
        // -1 means not sorted, so a new model starts without an arrow.
        m_mapSortOrder[section] = -1;
        // Such a section gets neither a title from here nor a menu entry; its sort order has
        // already been reset.
        if (section >= m_listHeaderStrings.size() || m_listHeaderStrings[section] == kDevInfo)
            continue;
        const QString& text = m_listHeaderStrings[section];
        model->setHeaderData(section, Qt::Horizontal, Translated(text), Qt::DisplayRole);
        QAction* action = m_pMenu->addAction(text);
        action->setCheckable(true);
        // The section number travels with the action; FlipColumn and contextMenuEvent read it
        // back.
        action->setData(section);
        action->setEnabled(text != Translated(QStringLiteral("Title")));
        action->setChecked(!isSectionHidden(section));
    }
}

void QCmnHeaderBase::changeEvent(QEvent* event)
{
    QHeaderView::changeEvent(event);
    if (!model() || event->type() != QEvent::LanguageChange)
        return;
    // The list may be shorter or longer than the model's columns, so only the overlap is
    // translated.
    const int sections = qMin(count(), m_listHeaderStrings.size());
    for (int section = 0; section < sections; ++section)
        model()->setHeaderData(section, Qt::Horizontal, Translated(m_listHeaderStrings[section]), Qt::DisplayRole);
}

void QCmnHeaderBase::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_variant == Variant::Tree) {
        // Accepted so that a right click on a tree header ends here and does not go on to the
        // parent.
        event->accept();
        return;
    }
    // Texts and ticks are refreshed on each opening, as language and hidden columns may have
    // changed since setModel.
    for (QAction* action : m_pMenu->actions()) {
        const int section = action->data().toInt();
        action->setText(Translated(m_listHeaderStrings.value(section)));
        action->setChecked(!isSectionHidden(section));
    }
    m_pMenu->exec(event->globalPos());
}

void QCmnHeaderBase::FlipColumn(QAction* action)
{
    const int section = action->data().toInt();
    // Flips the section's real state, not the action's tick.
    setSectionHidden(section, !isSectionHidden(section));
}

void QCmnHeaderBase::sortIndicatorChanged(int localIndex, Qt::SortOrder order)
{
    const bool first = localIndex == 0;
    const bool last = localIndex == count() - 1;
    // Ignored sections keep the earlier record. In a table of three columns only section 1 is
    // recorded; a device list skips section 0, and a tree records them all.
    if ((m_variant == Variant::Table && (first || last)) || (m_variant == Variant::DeviceList && first))
        return;
    m_mapSortOrder[localIndex] = order;
    m_nLastSorted = localIndex;
}

void QCmnHeaderBase::ToggleCheck()
{
    m_bChecked = !m_bChecked;
    emit signalSelectAllCheckBox(m_bChecked);
}

void QCmnHeaderBase::mousePressEvent(QMouseEvent* event)
{
    if (!m_bCheckBox) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    // The rectangle comes from the last paint; before the first one it is null and no press hits
    // the box.
    const bool onBox = m_rcCheck.contains(event->localPos().toPoint());
    // A tree header keeps the press on its box to itself, so toggling does not also sort the
    // column; the other variants pass it on to the base class.
    if (onBox && m_variant == Variant::Tree) {
        qDebug() << "check data :" << m_bChecked;
        ToggleCheck();
        viewport()->update();
        return;
    }
    if (onBox)
        ToggleCheck();
    viewport()->update();
    QHeaderView::mousePressEvent(event);
}

QRect QCmnHeaderBase::SectionRect(int section) const
{
    return QRect(sectionPosition(section), 0, sectionSize(section), viewport()->height());
}

QString QCmnHeaderBase::Title(int section) const
{
    return model() ? model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
}

QRect QCmnHeaderBase::TitleRect(int section, const QRect& sectionRect) const
{
    if (m_variant != Variant::Tree || !IsBoxSection(section) || m_rcCheck.isNull())
        return sectionRect;
    // Back from viewport to content coordinates. With the box's right edge at 25 and an offset of
    // 30 the edge is at 55, and the title starts at 55 + 1 + 12 = 68.
    const int boxRight = m_rcCheck.right() + offset();
    return QRect(QPoint(boxRight + 1 + kTreeBoxInset, sectionRect.top()), sectionRect.bottomRight());
}

void QCmnHeaderBase::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setOpacity(m_dOpacity);
    // Filled before the shift, so the background covers the visible area whatever the scroll
    // position.
    painter.fillRect(rect(), m_clrBackground[0]);
    painter.save();
    painter.translate(isRightToLeft() ? offset() : -offset(), 0);
    painter.setFont(font());
    // The pointer is moved into content coordinates too, to compare with the section rectangles.
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos()) + QPoint(offset(), 0);
    int hovered = -1;
    for (int section = 0; section < count(); ++section) {
        if (isSectionHidden(section))
            continue;
        const QRect rect = SectionRect(section);
        // The box must be painted before TitleRect is asked, which relies on the rectangle stored
        // here.
        if (IsBoxSection(section))
            PaintCheckBox(&painter, rect, section);
        const QRect titleRect = TitleRect(section, rect);
        painter.setPen(m_clrText[0]);
        painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter,
                         fontMetrics().elidedText(Title(section), Qt::ElideRight, titleRect.width()));
        // The line marks the left edge, so section 0 has none.
        if (section > 0) {
            painter.setPen(m_penSeparator);
            painter.drawLine(rect.topLeft(), QPoint(rect.left(), rect.bottom() + 1));
        }
        if (!IsBoxSection(section) && rect.contains(cursor))
            hovered = section;
    }
    // The arrow shows only while the pointer is over the section sorted last.
    if (hovered >= 0 && hovered == m_nLastSorted)
        PaintSortArrow(&painter, hovered, SectionRect(hovered));
    // The tree's first section is the exception: its arrow shows without hovering, centred in the
    // space right of the box.
    if (m_variant == Variant::Tree && m_bCheckBox && m_nLastSorted == 0)
        PaintSortArrow(&painter, 0, TitleRect(0, SectionRect(0)));
    painter.restore();
}

void QCmnHeaderBase::PaintCheckBox(QPainter* painter, const QRect& rect, int section)
{
    QStyleOptionButton option;
    option.rect = rect;
    option.state = QStyle::State_Off;
    if (m_bChecked)
        option.state |= QStyle::State_On;
    if (m_variant == Variant::Tree) {
        option.rect.setLeft(rect.left() + kTreeBoxInset);
        option.text = fontMetrics().elidedText(Title(section), Qt::ElideRight, rect.width());
    }
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
    // Stored without the scroll offset, as mouse positions arrive in viewport coordinates.
    m_rcCheck = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this).translated(-offset(), 0);
}

void QCmnHeaderBase::PaintSortArrow(QPainter* painter, int section, const QRect& rect) const
{
    const int order = m_mapSortOrder.value(section, -1);
    // 0 is ascending and 1 descending; -1 draws nothing.
    if (order != 0 && order != 1)
        return;
    const int textWidth = fontMetrics().horizontalAdvance(Title(section));
    // At a height of 44 this is 13.2, cut to 13.
    const int size = int(kArrowFactor * rect.height());
    QRect target;
    if (m_variant == Variant::Table) {
        const int margin = (rect.width() - textWidth) / 2;
        // The arrow needs a margin wider than the text. For a section 200 wide, a text of 60
        // leaves a margin of 70 and the arrow ends at 70 + 60 + 13 + 9 = 152; a text of 70 leaves
        // 65 and gets none.
        if (textWidth >= margin)
            return;
        target = QRect(QPoint(rect.left() + margin, rect.top()),
                       QPoint(rect.left() + margin + textWidth + size + kArrowGap, rect.bottom()));
    } else {
        const int block = textWidth + kArrowBlockGap + size;
        if (rect.width() < block)
            return;
        // Centres text, gap and arrow as one block. With a text of 60 in a width of 200 the block
        // is 60 + 16 + 13 = 89, starts at 55, and the right-aligned arrow begins at 131, just past
        // the centred title.
        target = QRect(rect.left() + (rect.width() - block) / 2, rect.top(), block, rect.height());
    }
    // Descending order uses the icon's Selected picture, ascending the Normal one.
    const QPixmap arrow = m_iconSort.pixmap(QSize(size, size), order == 1 ? QIcon::Selected : QIcon::Normal, QIcon::Off);
    style()->drawItemPixmap(painter, target, Qt::AlignRight | Qt::AlignVCenter, arrow);
}
