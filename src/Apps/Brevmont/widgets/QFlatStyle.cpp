/*
 * Draws combo boxes, check boxes, radio buttons, push buttons and item rows flat, leaving the rest
 * to a base style that each instance owns. Qt enters through the overridden virtual functions,
 * which pick out the elements handled here, check the option's type and hand over to a private
 * helper. The helpers go back through proxy() for smaller parts, so a combo box or toggle ends in
 * drawPrimitive, where the pictures are painted. Geometry is worked out left to right and mirrored
 * at the end with visualRect. The picture pointers are the only state the class adds; they are
 * borrowed, and a missing picture leaves its part undrawn.
 */
#include "QFlatStyle.h"

#include "QGlobalConfig.h"

#include <Basis/Common/CSkinEntry.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The number under which the constructor asks the skin for the arrow pictures.
constexpr quint32 kArrowPictures = 42;
const QColor kItemLine(28, 45, 63);
// A label with this text is not painted by DrawToggleLabel, yet it still counts as text, so the
// indicator stays at the left instead of moving to the middle.
const QString kHiddenLabel = QStringLiteral("empty");

// A base style of the flat style's own, made like the application's style.
QStyle* NewBaseStyle()
{
    // QProxyStyle takes ownership of the style it is given. Passing the application's own style
    // would tie that shared object to one proxy's lifetime, so a second one is created from its
    // name.
    return QStyleFactory::create(QApplication::style()->objectName());
}

// Covers both ways a picture can be missing: no pointer at all, or a pixmap that holds no image.
bool Usable(const QPixmap* picture)
{
    return picture && !picture->isNull();
}

// Whether an option's text puts the indicator at the left instead of the middle.
bool HasText(const QStyleOption* option)
{
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        return !button->text.isEmpty();
    if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
        return !item->text.isEmpty();
    // An option of another type counts as having no text, so its indicator is centred.
    return false;
}

// The order of the tests is the priority: disabled beats hover, and hover beats focus or
// selection. A disabled combo box under the mouse therefore gets Dark, not Light. The frame is
// painted without the highlight and the label with it.
QBrush ComboBrush(const QStyleOption* option, bool withHighlight)
{
    const QPalette& palette = option->palette;
    if (!(option->state & QStyle::State_Enabled))
        return palette.brush(QPalette::Dark);
    if (option->state & QStyle::State_MouseOver)
        return palette.brush(QPalette::Light);
    if (withHighlight && (option->state & (QStyle::State_HasFocus | QStyle::State_Selected)))
        return palette.brush(QPalette::Highlight);
    return palette.brush(QPalette::Base);
}

// Sizes of a picture in device-independent pixels.
QSize LogicalSize(const QPixmap& pixmap)
{
    // QPainter places pixmaps in logical units, so centring needs this size: a 32 x 32 pixmap with
    // a device pixel ratio of 2 takes up 16 x 16.
    return pixmap.size() / pixmap.devicePixelRatio();
}

} // namespace

// Only the arrows come from the skin. Check box pictures have to be supplied through
// setCheckBoxImage, and until then DrawCheckIndicator paints nothing.
QFlatStyle::QFlatStyle() : QProxyStyle(NewBaseStyle())
{
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    // Without a skin or this picture set the arrow slots stay null and DrawArrow returns early.
    const GUI_SKIN::BUTTONIMG* arrows = skin ? skin->get_button_image(kArrowPictures) : nullptr;
    if (arrows)
        setArrowImage(arrows->img_normal, arrows->img_hover, arrows->img_disabled);
}

QFlatStyle* QFlatStyle::InstallOn(QWidget* widget)
{
    auto* style = new QFlatStyle;
    // QWidget::setStyle does not take ownership, so the parent link is what frees the style.
    style->setParent(widget);
    widget->setStyle(style);
    return style;
}

// Only the pointers are kept, so the pixmaps must outlive the style or be replaced before they go.
// Null is accepted for any of them, and the state concerned then shows no arrow.
void QFlatStyle::setArrowImage(QPixmap* normal, QPixmap* hover, QPixmap* disabled)
{
    m_arrows[ArrowNormal] = normal;
    m_arrows[ArrowHover] = hover;
    m_arrows[ArrowDisabled] = disabled;
}

// The unchecked picture matters most: it gives the indicator its size and position in all four
// states, and without it none of them is drawn. The pointers are borrowed, as with the arrows.
void QFlatStyle::setCheckBoxImage(QPixmap* unchecked, QPixmap* uncheckedHover, QPixmap* checked,
                                  QPixmap* checkedHover)
{
    m_checks[Unchecked] = unchecked;
    m_checks[UncheckedHover] = uncheckedHover;
    m_checks[Checked] = checked;
    m_checks[CheckedHover] = checkedHover;
}

int QFlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_CheckBoxLabelSpacing:
        return 8;
    // The unchecked picture decides the width for every state, so the label does not move when the
    // box is toggled. The 16 applies while no picture is set.
    case PM_IndicatorWidth:
        return m_checks[Unchecked] ? m_checks[Unchecked]->width() : 16;
    case PM_IndicatorHeight:
        return m_checks[Unchecked] ? m_checks[Unchecked]->height() : 16;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// Places the box at the left when there is a label and in the middle when there is none, centred
// vertically in both cases. With a 100 x 20 option, a 16 x 16 box and some text it lands at x 0, y
// 2; right to left, visualRect mirrors it to x 84.
QRect QFlatStyle::IndicatorRect(const QStyleOption* option, const QWidget* widget) const
{
    const QRect& rect = option->rect;
    // Asking through proxy() lets a style wrapped around this one change the size, and the
    // geometry follows.
    const int iw = proxy()->pixelMetric(PM_IndicatorWidth, option, widget);
    const int ih = proxy()->pixelMetric(PM_IndicatorHeight, option, widget);
    const int left = HasText(option) ? rect.x() : rect.x() + (rect.width() - iw) / 2;
    const QRect indicator(left, rect.y() + (rect.height() - ih) / 2, iw, ih);
    return visualRect(option->direction, rect, indicator);
}

// The label gets what remains beside the indicator. For a 100 wide option with a labelled 16 wide
// box at x 0, indicator.right() is 15, so the contents start at 23 and are 100 - 16 - 8 = 76 wide.
QRect QFlatStyle::ContentsRect(const QStyleOption* option, const QWidget* widget) const
{
    const QRect& rect = option->rect;
    // IndicatorRect has already mirrored its result for right-to-left layouts. Mirroring a second
    // time restores the left-to-right position that the sums below rely on.
    const QRect indicator = visualRect(option->direction, rect, IndicatorRect(option, widget));
    // The same distance that pixelMetric reports for PM_CheckBoxLabelSpacing. The two have to
    // change together, or the space reserved for a check box no longer matches where its label is
    // drawn.
    const int spacing = 8;
    const QRect contents(indicator.right() + spacing, rect.y(), rect.width() - indicator.width() - spacing,
                         rect.height());
    return visualRect(option->direction, rect, contents);
}

// Encloses the icon and text, not the whole label area. The option must be a QStyleOptionButton,
// because the cast result is used unchecked; subElementRect tests this before calling.
QRect QFlatStyle::FocusRect(const QStyleOption* option, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // With nothing to enclose, the focus frame goes one pixel inside the box itself.
    if (button->icon.isNull() && button->text.isEmpty())
        return IndicatorRect(option, widget).adjusted(1, 1, -1, -1);
    const QRect contents = visualRect(button->direction, button->rect, ContentsRect(option, widget));
    // AlignAbsolute stops AlignLeft from being swapped in right-to-left layouts. The mirroring is
    // done once, by the visualRect call at the end.
    const int alignment = Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    QRect textRect;
    QRect iconRect;
    if (!button->text.isEmpty())
        textRect = itemTextRect(button->fontMetrics, contents, alignment, button->state & State_Enabled, button->text);
    if (!button->icon.isNull())
        iconRect = itemPixmapRect(contents, alignment, button->icon.pixmap(button->iconSize, QIcon::Normal));
    if (!button->icon.isNull() && !textRect.isEmpty())
        textRect.translate(iconRect.right() + 4, 0);
    // Uniting with an empty rectangle gives the other one, so icon only and text only need no
    // special case. The margin is 3 pixels at the sides and 2 above and below, cut off at the
    // option's edges.
    QRect focus = (iconRect | textRect).adjusted(-3, -2, 3, 2);
    focus = focus.intersected(button->rect);
    return visualRect(button->direction, button->rect, focus);
}

// Replaces only the check box geometry. Radio button elements are answered by the base style, as
// is an option of the wrong type where the button fields are needed.
QRect QFlatStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    switch (element) {
    case SE_CheckBoxIndicator:
        return IndicatorRect(option, widget);
    case SE_CheckBoxContents:
        return ContentsRect(option, widget);
    case SE_CheckBoxFocusRect:
        if (qstyleoption_cast<const QStyleOptionButton*>(option))
            return FocusRect(option, widget);
        break;
    case SE_CheckBoxClickRect:
        // Where this style draws the box and its label, not where the base style would.
        if (qstyleoption_cast<const QStyleOptionButton*>(option))
            return IndicatorRect(option, widget) | FocusRect(option, widget);
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

// The edit field covers the whole combo box, arrow included, so whatever fills it also covers the
// arrow. DrawComboLabel depends on knowing this.
QRect QFlatStyle::ComboRect(const QStyleOptionComplex* option, SubControl sub) const
{
    const QRect& rect = option->rect;
    switch (sub) {
    case SC_ComboBoxFrame:
    case SC_ComboBoxListBoxPopup:
    case SC_ComboBoxEditField:
        return rect;
    case SC_ComboBoxArrow:
        // Both corners are inclusive, which makes the strip 14 wide. In a combo box spanning x 0
        // to 99 it runs from 76 to 89 and leaves 10 pixels free on the right; right to left it
        // runs from 10 to 23.
        return visualRect(option->direction, rect,
                          QRect(QPoint(rect.right() - 23, rect.top()), QPoint(rect.right() - 10, rect.bottom())));
    default:
        return QRect();
    }
}

QRect QFlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                 const QWidget* widget) const
{
    if (control != CC_ComboBox)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    // A combo box query with an option of another type gets an empty rectangle and is not passed
    // to the base style.
    if (!qstyleoption_cast<const QStyleOptionComboBox*>(option))
        return QRect();
    return ComboRect(option, sub);
}

// Shared by the frame and label passes. The caller supplies the state separately because DrawArrow
// chooses its picture from it. The option must be a complex one, since the arrow's rectangle is
// looked up from it.
void QFlatStyle::DrawComboArrow(const QStyleOption* option, QStyle::State state, QPainter* painter,
                                const QWidget* widget) const
{
    QStyleOption arrow(0);
    arrow.rect = proxy()->subControlRect(CC_ComboBox, qstyleoption_cast<const QStyleOptionComplex*>(option),
                                         SC_ComboBoxArrow, widget);
    arrow.palette = option->palette;
    arrow.state = state;
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
}

// First half of painting a combo box: background, arrow and focus frame, each only when its
// sub-control is requested. QComboBox then draws CE_ComboBoxLabel on top, which ends in
// DrawComboLabel.
void QFlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // No highlight here; a focused or selected combo box gets that colour from the label pass.
    if (combo->subControls & SC_ComboBoxFrame)
        painter->fillRect(combo->rect, ComboBrush(combo, false));
    if (combo->subControls & SC_ComboBoxArrow) {
        // The mask drops State_MouseOver, so the arrow drawn from here is the normal or the
        // disabled picture.
        State state = combo->state & (State_Enabled | State_HasFocus);
        if (combo->activeSubControls == SC_ComboBoxArrow && (combo->state & State_Sunken))
            state |= State_Sunken;
        DrawComboArrow(combo, state, painter, widget);
    }
    if ((combo->subControls & SC_ComboBoxEditField) && (combo->state & State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // Copies just the part common to all options, such as state, direction, rectangle and
        // palette. The fields that belong to a focus rectangle are filled in afterwards.
        focus.QStyleOption::operator=(*combo);
        focus.rect = proxy()->subElementRect(SE_ComboBoxFocusRect, combo, widget);
        focus.state |= State_FocusAtBorder;
        focus.backgroundColor = combo->palette.highlight().color();
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

// For the elements listed here, an option of the wrong type draws nothing rather than falling back
// to the base style. The helpers rely on this check and use their casts without testing them.
void QFlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    const bool button = qstyleoption_cast<const QStyleOptionButton*>(option);
    switch (element) {
    case CE_PushButton:
        if (button) {
            // The bevel is not handled here, so the base style paints it, and the label follows on
            // top. This branch adds no focus frame of its own.
            proxy()->drawControl(CE_PushButtonBevel, option, painter, widget);
            // The option is const and belongs to the caller, so the narrower rectangle goes into a
            // copy.
            QStyleOptionButton label = *qstyleoption_cast<const QStyleOptionButton*>(option);
            label.rect = subElementRect(SE_PushButtonContents, option, widget);
            proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
        }
        return;
    case CE_PushButtonLabel:
        if (button)
            DrawButtonLabel(option, painter, widget);
        return;
    case CE_CheckBox:
    case CE_RadioButton:
        if (button)
            DrawToggle(element == CE_RadioButton, option, painter, widget);
        return;
    case CE_CheckBoxLabel:
    case CE_RadioButtonLabel:
        if (button)
            DrawToggleLabel(option, painter, widget);
        return;
    case CE_ComboBoxLabel:
        if (qstyleoption_cast<const QStyleOptionComboBox*>(option))
            DrawComboLabel(option, painter, widget);
        return;
    case CE_ItemViewItem:
        if (qstyleoption_cast<const QStyleOptionViewItem*>(option))
            DrawViewItem(option, painter, widget);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
}

// Centres the text alone, or the icon and text as one group. In a 100 wide button starting at x 0,
// a 16 wide icon and 40 wide text form a group of 16 + 40 + 2 = 58, so the icon starts at 50 - 29
// = 21 and the text area at 37.
void QFlatStyle::DrawButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    QRect textRect = button->rect;
    int flags = Qt::AlignVCenter;
    flags |= proxy()->styleHint(SH_UnderlineShortcut, button, widget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    if (button->icon.isNull()) {
        flags |= Qt::AlignHCenter;
    } else {
        const bool enabled = button->state & State_Enabled;
        QIcon::Mode mode = QIcon::Normal;
        // Disabled is tested first, so a button that is both disabled and focused does not get the
        // active icon.
        if (!enabled)
            mode = QIcon::Disabled;
        else if (button->state & State_HasFocus)
            mode = QIcon::Active;
        const QIcon::State state = (button->state & State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = button->icon.pixmap(button->iconSize, mode, state);
        const QSize size = LogicalSize(pixmap);
        int groupWidth = size.width();
        if (!button->text.isEmpty())
            groupWidth += button->fontMetrics.boundingRect(button->rect, flags, button->text).width() + 2;
        QPoint at(textRect.x() + textRect.width() / 2 - groupWidth / 2,
                  textRect.y() + textRect.height() / 2 - size.height() / 2);
        // visualPos mirrors a single point, not a rectangle. Passing the icon's right edge makes
        // the mirrored point its left edge, which is where drawPixmap starts.
        if (button->direction == Qt::RightToLeft)
            at.rx() += size.width();
        painter->drawPixmap(visualPos(button->direction, button->rect, at), pixmap);
        if (button->direction == Qt::RightToLeft)
            textRect.translate(-at.x() - 2, 0);
        else
            textRect.translate(at.x() + size.width(), 0);
        if (!button->text.isEmpty())
            flags |= Qt::AlignLeft;
    }
    // Keeps the text clear of the space taken by the menu indicator.
    if (button->features & QStyleOptionButton::HasMenu)
        textRect.setRight(textRect.right() - proxy()->pixelMetric(PM_MenuButtonIndicator, button, widget));
    proxy()->drawItemText(painter, textRect, flags, button->palette, button->state & State_Enabled, button->text,
                          QPalette::ButtonText);
}

// Paints indicator, label and focus frame in that order, with the frame last so that it stays
// visible. For a check box the rectangles and indicator come from this class; for a radio button
// they come from the base style, and only the label is shared.
void QFlatStyle::DrawToggle(bool radio, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // One copy serves both parts, with just the rectangle changed in between. Its text stays set,
    // so HasText still answers for the whole button.
    QStyleOptionButton part = *qstyleoption_cast<const QStyleOptionButton*>(option);
    part.rect = subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, option, widget);
    proxy()->drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, painter, widget);
    part.rect = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, option, widget);
    proxy()->drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, painter, widget);
    if (option->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, option, widget);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

// Expects option->rect to be the contents rectangle already, as DrawToggle passes it.
void QFlatStyle::DrawToggleLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    int alignment = int(visualAlignment(button->direction, Qt::AlignLeft | Qt::AlignVCenter));
    if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget))
        alignment |= Qt::TextHideMnemonic;
    const bool enabled = button->state & State_Enabled;
    QRect textRect = button->rect;
    if (!button->icon.isNull()) {
        const QPixmap pixmap = button->icon.pixmap(button->iconSize, enabled ? QIcon::Normal : QIcon::Disabled);
        proxy()->drawItemPixmap(painter, button->rect, alignment, pixmap);
        // The text gives up the requested icon width plus a gap of 4 on the icon's side: a 16 wide
        // icon moves the near edge by 20.
        if (button->direction == Qt::RightToLeft)
            textRect.setRight(textRect.right() - button->iconSize.width() - 4);
        else
            textRect.setLeft(textRect.left() + button->iconSize.width() + 4);
    }
    // The exact comparison with kHiddenLabel lets a button carry text without showing it.
    if (!button->text.isEmpty() && button->text != kHiddenLabel)
        proxy()->drawItemText(painter, textRect, alignment | Qt::TextShowMnemonic, button->palette, enabled,
                              button->text, QPalette::WindowText);
}

// Second half of painting a combo box, run over what drawComplexControl left. An editable combo
// box gets only its icon and arrow here, because its line edit shows the text.
void QFlatStyle::DrawComboLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    const bool enabled = combo->state & State_Enabled;
    QRect edit = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
    const QBrush brush = ComboBrush(combo, true);
    painter->save();
    // The clip applies to the icon alone and is lifted by restore() before the text background is
    // filled.
    painter->setClipRect(edit);
    if (!combo->currentIcon.isNull()) {
        const QPixmap pixmap = combo->currentIcon.pixmap(combo->iconSize, enabled ? QIcon::Normal : QIcon::Disabled);
        // The icon is centred in a strip 4 pixels wider than itself, and the edit rectangle then
        // moves by that same width so that the text starts beyond it.
        const QRect iconRect = alignedRect(combo->direction, Qt::AlignLeft | Qt::AlignVCenter,
                                           QSize(combo->iconSize.width() + 4, edit.height()), edit);
        if (combo->editable)
            painter->fillRect(iconRect, combo->palette.brush(QPalette::Base));
        proxy()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
        const int shift = combo->iconSize.width() + 4;
        edit.translate(combo->direction == Qt::RightToLeft ? -shift : shift, 0);
    }
    painter->restore();
    if (!combo->currentText.isEmpty() && !combo->editable) {
        // Filled before the padding is taken off, so the colour reaches the edges. The text then
        // sits 11 pixels in on each side: 10 here and 1 in the next call.
        painter->fillRect(edit, brush);
        edit.adjust(10, 0, -10, 0);
        proxy()->drawItemText(painter, edit.adjusted(1, 0, -1, 0),
                              int(visualAlignment(combo->direction, Qt::AlignLeft | Qt::AlignVCenter)),
                              combo->palette, enabled, combo->currentText);
    }
    // For a disabled combo box the state stays empty, which makes DrawArrow take the disabled
    // picture.
    State state = State_None;
    if (enabled)
        state = State_Enabled | (combo->state & State_HasFocus);
    // The edit field spans the whole combo box, so the fill above may have covered the arrow from
    // the first pass. Drawing it again last keeps it visible.
    DrawComboArrow(combo, state, painter, widget);
}

// Paints one row from back to front: lines, check mark, icon, text, focus frame. The panel step
// fills no background, so selection shows through the icon mode, the text colour and the focus
// frame's background colour.
void QFlatStyle::DrawViewItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    // Paired with the restore at the end, so neither the clip nor the pens set on the way reach
    // the next row.
    painter->save();
    painter->setClipRect(item->rect);
    const QRect checkRect = proxy()->subElementRect(SE_ItemViewItemCheckIndicator, item, widget);
    const QRect iconRect = proxy()->subElementRect(SE_ItemViewItemDecoration, item, widget);
    const QRect textRect = proxy()->subElementRect(SE_ItemViewItemText, item, widget);
    proxy()->drawPrimitive(PE_PanelItemViewItem, item, painter, widget);

    if (item->features & QStyleOptionViewItem::HasCheckIndicator) {
        // The indicator reads its state from flags, not from checkState, so a copy is given the
        // matching flag. Its focus flag is cleared because focus is drawn once, for the row.
        QStyleOptionViewItem check(*item);
        check.rect = checkRect;
        check.state &= ~State_HasFocus;
        if (item->checkState == Qt::Unchecked)
            check.state |= State_Off;
        else if (item->checkState == Qt::PartiallyChecked)
            check.state |= State_NoChange;
        else
            check.state |= State_On;
        proxy()->drawPrimitive(PE_IndicatorItemViewItemCheck, &check, painter, widget);
    }

    const bool enabled = item->state & State_Enabled;
    QIcon::Mode mode = QIcon::Normal;
    if (!enabled)
        mode = QIcon::Disabled;
    else if (item->state & State_Selected)
        mode = QIcon::Selected;
    item->icon.paint(painter, iconRect, item->decorationAlignment, mode,
                     (item->state & State_Open) ? QIcon::On : QIcon::Off);

    if (!item->text.isEmpty()) {
        // Disabled outranks inactive, so a disabled row looks the same whether or not its window
        // is active.
        QPalette::ColorGroup group = QPalette::Normal;
        if (!enabled)
            group = QPalette::Disabled;
        else if (!(item->state & State_Active))
            group = QPalette::Inactive;
        const QColor pen = item->palette.color(group, (item->state & State_Selected) ? QPalette::HighlightedText
                                                                                      : QPalette::Text);
        if (item->state & State_Editing) {
            painter->setPen(item->palette.color(group, QPalette::Text));
            // A one-pixel outline reaches one column and one row beyond the rectangle's size,
            // hence the -1 on both.
            painter->drawRect(textRect.adjusted(0, 0, -1, -1));
        }
        // Set after the outline, which uses another colour. NoRole makes drawItemText keep this
        // pen, so the colour chosen above is the one used, and a disabled row can pass true for
        // enabled.
        painter->setPen(pen);
        // The text starts 10 pixels in and is not shortened; the clip cuts off what does not fit.
        proxy()->drawItemText(painter, textRect.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              item->palette, true, item->text, QPalette::NoRole);
    }

    if (item->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*item);
        focus.rect = proxy()->subElementRect(SE_ItemViewItemFocusRect, item, widget);
        // Some of Qt's styles paint a focus frame only when State_KeyboardFocusChange is set, so
        // it is added for rows focused with the mouse too.
        focus.state |= State_KeyboardFocusChange | State_Item;
        const QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor =
            item->palette.color(group, (item->state & State_Selected) ? QPalette::Highlight : QPalette::Window);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

// The end point for the pictures. The four arrow directions share one set, since DrawArrow is not
// told the direction, and radio indicators go to the base style.
void QFlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorArrowUp:
        DrawArrow(option, painter);
        return;
    case PE_IndicatorCheckBox:
        DrawCheckIndicator(option, painter);
        return;
    case PE_PanelItemViewItem:
        DrawItemLines(option, painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
}

// The normal picture is needed in every state because it fixes the position. A state whose own
// picture is missing shows nothing; the normal one does not stand in for it.
void QFlatStyle::DrawArrow(const QStyleOption* option, QPainter* painter) const
{
    const QRect& rect = option->rect;
    const QPixmap* normal = m_arrows[ArrowNormal];
    if (rect.width() < 2 || rect.height() < 2 || !Usable(normal))
        return;
    const QPixmap* picture = normal;
    if (!(option->state & State_Enabled))
        picture = m_arrows[ArrowDisabled];
    else if (option->state & State_MouseOver)
        picture = m_arrows[ArrowHover];
    if (!Usable(picture))
        return;
    // Measuring the normal picture keeps the arrow in place when the state changes. A 10 x 6
    // picture in a 14 x 34 strip goes 2 pixels in and 14 down.
    const QSize size = LogicalSize(*normal);
    const int x = rect.x() + (rect.width() - qMin(size.width(), rect.height())) / 2;
    const int y = rect.y() + (rect.height() - qMin(size.height(), rect.height())) / 2;
    painter->save();
    painter->drawPixmap(x, y, *picture);
    painter->restore();
}

// Accepts only button options of at least 2 x 2. There is no disabled picture, so a disabled box
// looks like an enabled one.
void QFlatStyle::DrawCheckIndicator(const QStyleOption* option, QPainter* painter) const
{
    const QRect& rect = option->rect;
    const QPixmap* first = m_checks[Unchecked];
    const bool button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (rect.width() < 2 || rect.height() < 2 || !Usable(first) || !button)
        return;
    const bool hover = option->state & State_MouseOver;
    const bool partial = option->state & State_NoChange;
    const bool checked = (option->state & State_On) || partial;
    // Partially checked counts as checked when the slot is chosen: State_NoChange with the mouse
    // over the box gives CheckedHover.
    const CheckSlot slot = checked ? (hover ? CheckedHover : Checked) : (hover ? UncheckedHover : Unchecked);
    const QPixmap* picture = m_checks[slot];
    if (!Usable(picture))
        return;
    const QSize size = LogicalSize(*first);
    const int y = rect.y() + (rect.height() - qMin(size.height(), rect.height())) / 2;
    // Follows the same rule as IndicatorRect: left with text, centred without.
    const int x = HasText(option) ? rect.x() : rect.x() + (rect.width() - qMin(size.width(), rect.height())) / 2;
    // Keeps the smoothing and the reduced opacity from affecting what is painted next. The opacity
    // is multiplied rather than replaced, so a painter already at 0.8 goes to 0.4.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A partially checked box shows the checked picture faded.
    if (partial)
        painter->setOpacity(painter->opacity() * 0.5);
    painter->drawPixmap(x, y, *picture);
    painter->restore();
}

// Replaces the usual item panel with separators and fills nothing, so whatever the view painted
// behind the row remains visible.
void QFlatStyle::DrawItemLines(const QStyleOption* option, QPainter* painter)
{
    const QRect& rect = option->rect;
    if (rect.width() < 2 || rect.height() < 2)
        return;
    painter->save();
    // Whole-pixel rows, whatever the caller's hints.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(kItemLine, 1));
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    // Each row draws its own bottom line, which also serves as the upper edge of the row below.
    // Only a row starting at y 0 has no such neighbour and draws a top line too.
    if (rect.top() == 0)
        painter->drawLine(rect.left(), 0, rect.right(), 0);
    painter->restore();
}
