/*
 * Joins a face widget and a separate list window into one combo box. NewRow() wraps each record of
 * the caller in a row, whose clicks come back to ItemClicked(). From there, and from selectItem(),
 * the style of the record decides between a single choice, which closes the list, and a check-text
 * choice, which rewrites the summary on the face. What is chosen is kept in the records' checked
 * flags, which are shared with the caller. A selection that names no row of this list falls back
 * to initItemState().
 */
#include "QPirelCombobox.h"

#include "QPirelDropdown.h"
#include "QPirelDroplist.h"
#include "QPirelDroplistItem.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kRowHeight = 22;
constexpr int kSeparatorHeight = 2;
// Rows shown before the list scrolls; the list then shows ten and a half rows.
constexpr int kShownRows = 10;
// 10.5 rows of 22 pixels make 231. The number is not computed, so a change to kRowHeight or
// kShownRows has to be carried over by hand.
constexpr int kScrollingHeight = 231;

// Check-text rows and separators fall outside. The callers test for check-text on their own, so a
// separator alters no selection.
bool IsSingleChoice(int style)
{
    return style == DLIS_Text || style == DLIS_Color || style == DLIS_Icon || style == DLIS_Stroke;
}

} // namespace

QPirelCombobox::QPirelCombobox(PaletteData facePalette, PaletteData listPalette, QWidget* parent)
    : UI::PixmapWidget(parent, QString()),
      m_pFace(new QPirelDropdown(facePalette)),
      m_pDropList(new QPirelDroplist(listPalette, nullptr))
{
    setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The face was made without a parent. As the layout is already installed on this widget,
    // addWidget() makes the face its child, and Qt deletes it along with the combo box.
    layout->addWidget(m_pFace);
    connect(m_pFace, &QPirelDropdown::clicked, this, &QPirelCombobox::openDropList);
    // Deactivation runs the same toggle as a click on the face: a list that is still visible takes
    // the closing branch.
    connect(m_pDropList, &QPirelDroplist::signalWindowDeactivate, this, &QPirelCombobox::openDropList);
}

QPirelCombobox::~QPirelCombobox()
{
    // The list was created without a parent, so no parent widget deletes it.
    delete m_pDropList;
}

void QPirelCombobox::setSize(int w, int h)
{
    setFixedSize(w, h);
}

void QPirelCombobox::setDropListDirection(DROPDOWNDIRECTION direction)
{
    m_direction = direction;
}

void QPirelCombobox::setDropdownPm(QPixmap* normal, QPixmap* pressed)
{
    m_pFace->setOpenClosePm(normal, pressed);
}

void QPirelCombobox::setVerticalScrollBar(QScrollBar* bar)
{
    m_pDropList->setVerticalScrollBar(bar);
}

const QList<QPirelDroplistItem*>& QPirelCombobox::Rows() const
{
    return m_pDropList->items();
}

// The palette is a local copy, so the change for one style does not spread to other rows. The
// click connection is made here as well, so a row built elsewhere would not reach ItemClicked().
// The record must not be null, which the three callers check.
QPirelDroplistItem* QPirelCombobox::NewRow(QPirelDroplistItemData* data) const
{
    PaletteData palette = m_pDropList->itemPalette();
    // A checked check-text row keeps the normal background.
    if (data->style == DLIS_CheckText)
        palette.backgroundColors[3] = palette.backgroundColors[0];
    auto* row = new QPirelDroplistItem(palette, data);
    connect(row, &QPirelDroplistItem::clicked, this, &QPirelCombobox::ItemClicked);
    return row;
}

void QPirelCombobox::insertitem(QPirelDroplistItemData* data)
{
    if (data)
        m_pDropList->insertitem(NewRow(data));
}

void QPirelCombobox::insertitem(int index, QPirelDroplistItemData* data)
{
    if (data)
        m_pDropList->insertitem(index, NewRow(data));
}

void QPirelCombobox::updateitem(int index, QPirelDroplistItemData* data)
{
    if (data)
        m_pDropList->updateitem(index, NewRow(data));
}

void QPirelCombobox::removeitemAll()
{
    // Detaching goes first, so that the face takes its copy while the rows are still there.
    m_pFace->DetachItemData();
    m_pDropList->removeitemAll();
}

QPirelDroplistItemData* QPirelCombobox::itemData(unsigned long long value) const
{
    return m_pDropList->itemData(value);
}

QPirelDroplistItem* QPirelCombobox::item(unsigned long long value) const
{
    return m_pDropList->item(value);
}

// A checked select-all row is part of the result. Summary() relies on this to find it and clear
// it.
QList<QPirelDroplistItemData*> QPirelCombobox::getCheckedData() const
{
    QList<QPirelDroplistItemData*> checked;
    for (QPirelDroplistItem* row : Rows()) {
        QPirelDroplistItemData* data = row->itemData();
        if (data->style == DLIS_CheckText && data->checked)
            checked << data;
    }
    return checked;
}

QList<QPirelDroplistItemData*> QPirelCombobox::getStyleItemList(DropListItemStyle style) const
{
    QList<QPirelDroplistItemData*> records;
    for (QPirelDroplistItem* row : Rows()) {
        if (row->itemData()->style == style)
            records << row->itemData();
    }
    return records;
}

QPirelDroplistItemData* QPirelCombobox::currentData() const
{
    // A detached face shows a copy that belongs to no row, so it counts as no selection and
    // currentIndex() gives -1.
    return m_pFace->IsDetached() ? nullptr : m_pFace->itemData();
}

int QPirelCombobox::currentIndex() const
{
    const QPirelDroplistItemData* current = currentData();
    if (!current)
        return -1;
    const QList<QPirelDroplistItem*>& rows = Rows();
    for (int i = 0; i < rows.size(); ++i) {
        // Records are compared by address, so two records with the same text stay distinct, and
        // one inserted twice gives its first index.
        if (rows[i]->itemData() == current)
            return i;
    }
    return -1;
}

void QPirelCombobox::ResetRow(QPirelDroplistItem* row, bool checked)
{
    row->itemData()->checked = checked;
    row->setFocusFlag(false);
    row->ShowPressed(false);
}

void QPirelCombobox::ShowCurrent(QPirelDroplistItemData* data)
{
    m_pFace->setItemData(data);
    m_pFace->ShowPressed(false);
}

// The reset loop includes the chosen row itself, so its focus and checked flags have to be set
// afterwards or they would be wiped.
void QPirelCombobox::ChooseSingle(QPirelDroplistItem* row, bool othersChecked)
{
    for (QPirelDroplistItem* other : Rows())
        ResetRow(other, othersChecked);
    row->setFocusFlag(true);
    row->itemData()->checked = true;
    ShowCurrent(row->itemData());
    m_pDropList->hide();
}

void QPirelCombobox::ToggleMultiple(QPirelDroplistItem* row)
{
    QPirelDroplistItemData* data = row->itemData();
    data->checked = !data->checked;
    row->setFocusFlag(data->checked);
    // A select-all row passes its new flag to all rows, itself included. ResetRow() also drops the
    // focus flag set just above.
    if (data->allItems) {
        for (QPirelDroplistItem* other : Rows())
            ResetRow(other, data->checked);
    }
    // The summary reads the checked flags, so it has to follow the changes to them.
    m_pFace->setSummaryText(Summary(data));
    m_pFace->setItemData(data);
    m_pFace->update();
}

// Builds the face text and keeps the select-all row in step. With rows All, A and B and A checked,
// checking B leaves nothing unchecked, so All is checked and its text is returned. Unchecking A
// then makes allChecked false, the loop clears All, and the result is "B". With nothing checked
// the result is the translated "None".
QString QPirelCombobox::Summary(QPirelDroplistItemData* clicked)
{
    QPirelDroplistItem* selectAll = nullptr;
    bool allChecked = true;
    for (QPirelDroplistItem* row : Rows()) {
        const QPirelDroplistItemData* data = row->itemData();
        if (data->allItems)
            selectAll = row;
        else if (!data->checked)
            allChecked = false;
    }
    if (allChecked) {
        if (!selectAll)
            return clicked->text;
        selectAll->itemData()->checked = true;
        selectAll->update();
        return selectAll->itemData()->text;
    }
    QStringList texts;
    for (QPirelDroplistItemData* data : getCheckedData()) {
        if (!data->allItems) {
            texts << data->text;
            continue;
        }
        data->checked = false;
        if (selectAll)
            selectAll->update();
    }
    return texts.isEmpty() ? tr("None") : texts.join(QStringLiteral(", "));
}

void QPirelCombobox::ItemClicked()
{
    // The clicked row is known only through sender(), so a direct call of this slot does nothing.
    auto* row = qobject_cast<QPirelDroplistItem*>(sender());
    if (!row || !Rows().contains(row))
        return;
    QPirelDroplistItemData* data = row->itemData();
    if (IsSingleChoice(data->style))
        ChooseSingle(row, data->allItems);
    else if (data->style == DLIS_CheckText)
        ToggleMultiple(row);
    update();
    emit itemChange();
}

// Does not emit itemChange(), so a selection that falls back to this is silent.
void QPirelCombobox::initItemState()
{
    for (QPirelDroplistItem* row : Rows())
        ResetRow(row, false);
    m_pFace->setItemData(nullptr);
    m_pFace->update();
    update();
}

void QPirelCombobox::selectItem(QPirelDroplistItem* row)
{
    if (!row || !Rows().contains(row)) {
        initItemState();
        return;
    }
    QPirelDroplistItemData* data = row->itemData();
    if (IsSingleChoice(data->style)) {
        ChooseSingle(row, false);
    } else if (data->style == DLIS_CheckText) {
        // Sets the flag where a click would toggle it, so selecting a checked row again leaves it
        // checked. Other checked rows are kept.
        data->checked = true;
        row->setFocusFlag(true);
        row->update();
        m_pFace->setSummaryText(Summary(data));
        m_pFace->setItemData(data);
        m_pFace->update();
    }
    update();
    emit itemChange();
}

void QPirelCombobox::selectItem(QPirelDroplistItemData* data)
{
    for (QPirelDroplistItem* row : Rows()) {
        if (row->itemData() == data) {
            selectItem(row);
            return;
        }
    }
    initItemState();
}

void QPirelCombobox::selectItem(unsigned long long value)
{
    selectItem(item(value));
}

void QPirelCombobox::selectIndex(int index)
{
    // Selecting the current index again emits nothing, and neither does -1 while no row is
    // current.
    if (currentIndex() == index)
        return;
    const QList<QPirelDroplistItem*>& rows = Rows();
    selectItem(index >= 0 && index < rows.size() ? rows[index] : nullptr);
}

// Acts as a toggle: a visible list is closed, a hidden one is measured, placed and shown.
void QPirelCombobox::openDropList()
{
    if (m_pDropList->isVisible()) {
        m_pFace->ShowPressed(false);
        m_pDropList->hide();
        update();
        return;
    }
    const int listWidth = width() - 2;
    int height = 0;
    int rows = 0;
    for (QPirelDroplistItem* row : Rows()) {
        // Runs before the cut-off below, so rows beyond the visible part are fitted to the width
        // as well.
        m_pDropList->FitRow(row, listWidth);
        if (rows > kShownRows)
            continue;
        if (row->itemData()->style == DLIS_Separator) {
            height += kSeparatorHeight;
        } else {
            height += kRowHeight;
            ++rows;
        }
    }
    // Three rows and a separator give 3 * 22 + 2 = 68. An eleventh row switches to the fixed
    // height, and the sum is then unused.
    const int listHeight = rows > kShownRows ? kScrollingHeight : height;
    m_pDropList->setFixedSize(listWidth, listHeight);
    PlaceDropList(listHeight);

    // Looks up the window under the list's top left corner, so the list must already be placed but
    // not yet shown, or it could find itself.
    QWidget* under = QApplication::topLevelAt(m_pDropList->pos());
    // A modal window blocks input to other windows, so a list opened over one has to be modal too.
    // Qt applies a change of modality only when the window is next shown, hence before show().
    m_pDropList->setWindowModality(under && under->windowModality() != Qt::NonModal ? Qt::ApplicationModal
                                                                                      : Qt::NonModal);
    m_pDropList->show();
    qDebug("[QPirelCombobox::openDropList] list at %d, %d", m_pDropList->x(), m_pDropList->y());
    m_pFace->ShowPressed(true);
}

// Both positions start one pixel in from the left edge, which centres a list that is two pixels
// narrower than the combo box.
void QPirelCombobox::PlaceDropList(int listHeight)
{
    const QPoint below = mapToGlobal(QPoint(1, m_pFace->height()));
    const QPoint above = mapToGlobal(QPoint(1, -listHeight));
    QScreen* screen = this->screen();
    // Forces the native window into being. Before that windowHandle() can be null and the screen
    // could not be set.
    m_pDropList->winId();
    if (QWindow* window = m_pDropList->windowHandle(); window && screen)
        window->setScreen(screen);
    switch (m_direction) {
    case DDD_Up:
        m_pDropList->move(above);
        break;
    case DDD_Down:
        m_pDropList->move(below);
        break;
    case DDD_Auto: {
        const QRect area = screen ? screen->geometry() : QRect();
        // On a screen from 0 to 1080 with the face ending at 1000, a list of 231 would reach 1231
        // and goes above. One of 80 ends exactly at 1080 and stays below.
        const bool passesBottom = screen && below.y() + listHeight > area.y() + area.height();
        m_pDropList->move(passesBottom ? above : below);
        break;
    }
    default:
        break;
    }
}

// Unlike openDropList() this never opens: with the list already hidden it just resets the face.
void QPirelCombobox::closeDropList()
{
    m_pFace->ShowPressed(false);
    m_pDropList->hide();
}
