/*
 * Keeps the rows of a pop-up list in two places at once, the layout that shows them and m_items
 * that the look-ups walk, and both must hold the same rows in the same order. Rows come in through
 * the insert and update methods, which size them first, and leave through Discard. The list
 * filters its own events to notice a press outside or a lost activation; it then only emits a
 * signal and leaves hiding to the receiver.
 */
#include "QPirelDroplist.h"

#include "PixmapWidget.h"
#include "QPirelDroplistItem.h"
#include "QPirelDroplistItemData.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

QPirelDroplist::QPirelDroplist(PaletteData palette, QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_palette(palette),
      m_pScrollArea(new QScrollArea(this)),
      m_pItemLayout(nullptr)
{
    // paintEvent is empty, so this window brush together with the automatic fill is what paints
    // the background.
    QPalette windowPalette = this->palette();
    windowPalette.setBrush(QPalette::All, QPalette::Window, QBrush(m_palette.backgroundColors[0], Qt::SolidPattern));
    setPalette(windowPalette);
    setAutoFillBackground(true);
    // A press outside closes the list and goes no further: a press on the combo box's
    // face must not open the list again.
    setAttribute(Qt::WA_NoMouseReplay);

    auto* content = new UI::PixmapWidget(this, QString());
    m_pScrollArea->setWidget(content);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);

    m_pItemLayout = new QVBoxLayout(content);
    m_pItemLayout->setContentsMargins(0, 0, 0, 0);
    m_pItemLayout->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pScrollArea);

    // As its own filter the list sees a press before its empty mouse handlers swallow it.
    installEventFilter(this);
}

void QPirelDroplist::setVerticalScrollBar(QScrollBar* bar)
{
    m_pScrollArea->setVerticalScrollBar(bar);
}

// The width is fixed at the time of the call, so rows already in the list need another call when
// the list's width changes.
void QPirelDroplist::FitRow(QPirelDroplistItem* row, int width) const
{
    const QPirelDroplistItemData* data = row->itemData();
    row->setFixedSize(width, data->style == DLIS_Separator ? 2 : 22);
}

void QPirelDroplist::insertitem(QPirelDroplistItem* row)
{
    FitRow(row, width());
    m_pItemLayout->addWidget(row);
    m_items.append(row);
    update();
}

bool QPirelDroplist::insertitem(int index, QPirelDroplistItem* row)
{
    // An index equal to the row count is accepted and appends: with 3 rows, 0 to 3 are valid here
    // but only 0 to 2 in updateitem.
    if (index < 0 || index > m_items.size()) {
        qWarning("[QPirelDroplist::insertitem] ERROR - index %d outside 0 to %d", index, int(m_items.size()));
        delete row;
        return false;
    }
    FitRow(row, width());
    m_pItemLayout->insertWidget(index, row);
    m_items.insert(index, row);
    update();
    return true;
}

bool QPirelDroplist::updateitem(int index, QPirelDroplistItem* row)
{
    if (index < 0 || index >= m_items.size()) {
        qWarning("[QPirelDroplist::updateitem] ERROR - no row %d of %d", index, int(m_items.size()));
        delete row;
        return false;
    }
    FitRow(row, width());
    // The old row leaves the layout first, so the new one lands at the same index there as in
    // m_items. The new row must be another widget, since the old one is now due for deletion.
    Discard(m_items[index]);
    m_pItemLayout->insertWidget(index, row);
    m_items[index] = row;
    update();
    return true;
}

void QPirelDroplist::removeitemAll()
{
    // Discard leaves m_items alone, so the loop can walk it and clear it afterwards.
    for (QPirelDroplistItem* row : qAsConst(m_items))
        Discard(row);
    m_items.clear();
}

void QPirelDroplist::Discard(QPirelDroplistItem* row)
{
    m_pItemLayout->removeWidget(row);
    row->hide();
    // A row may be taken out from within its own click handling.
    row->deleteLater();
}

QPirelDroplistItemData* QPirelDroplist::itemData(unsigned long long value) const
{
    QPirelDroplistItem* row = item(value);
    return row ? row->itemData() : nullptr;
}

// Searches from the top, so the first row wins when two records share a value; null when none
// matches. Every row must have a record.
QPirelDroplistItem* QPirelDroplist::item(unsigned long long value) const
{
    for (QPirelDroplistItem* row : m_items) {
        if (row->itemData()->value == value)
            return row;
    }
    return nullptr;
}

bool QPirelDroplist::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::Enter:
            m_bPointerInside = true;
            break;
        case QEvent::Leave:
            m_bPointerInside = false;
            break;
        // A quick second press comes as a double click.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* press = static_cast<QMouseEvent*>(event);
            // Qt sends presses outside a pop-up to the pop-up itself, with a position relative to
            // it, so x = -5 is outside. Either sign, the pointer having left or the position lying
            // outside, is enough.
            if ((!m_bPointerInside || !rect().contains(press->pos())) && isVisible())
                emit signalWindowDeactivate();
            break;
        }
        case QEvent::WindowDeactivate:
            if (isVisible())
                emit signalWindowDeactivate();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QPirelDroplist::paintEvent(QPaintEvent*)
{
}

// QWidget's own handler would close a pop-up on a press outside; leaving it out makes the signal
// from eventFilter the only answer to such a press.
void QPirelDroplist::mousePressEvent(QMouseEvent*)
{
}

void QPirelDroplist::mouseReleaseEvent(QMouseEvent*)
{
}

void QPirelDroplist::mouseMoveEvent(QMouseEvent*)
{
}
