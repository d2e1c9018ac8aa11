#pragma once

#include "PaletteData.h"

#include <QDialog>
#include <QList>

class QPirelDroplistItem;
struct QPirelDroplistItemData;
class QScrollArea;
class QScrollBar;
class QVBoxLayout;

// The pop-up list of a combo box: its rows in a scroll area on the palette's normal
// background. It paints nothing but that background and ignores mouse input outside
// its rows. It owns its rows: those taken out are hidden and deleted.
class QPirelDroplist : public QDialog
{
    Q_OBJECT

public:
    explicit QPirelDroplist(PaletteData palette, QWidget* parent = nullptr);

    // Installs bar as the scroll area's vertical scroll bar (the scroll area takes it).
    void setVerticalScrollBar(QScrollBar* bar);
    // Appends a row.
    void insertitem(QPirelDroplistItem* row);
    // Inserts a row at index, 0 to the row count; false (and the row deleted) otherwise.
    bool insertitem(int index, QPirelDroplistItem* row);
    // Replaces the existing row at index; false (and the row deleted) otherwise.
    bool updateitem(int index, QPirelDroplistItem* row);
    void removeitemAll();
    QPirelDroplistItemData* itemData(unsigned long long value) const;
    QPirelDroplistItem* item(unsigned long long value) const;

    const QList<QPirelDroplistItem*>& items() const { return m_items; }
    const PaletteData& itemPalette() const { return m_palette; }
    // A row's fixed size in this list: the list width, 2 pixels high for a separator and
    // 22 for any other style.
    void FitRow(QPirelDroplistItem* row, int width) const;

signals:
    void signalWindowDeactivate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Discard(QPirelDroplistItem* row);

    PaletteData m_palette;
    QList<QPirelDroplistItem*> m_items;
    QScrollArea* m_pScrollArea;
    QVBoxLayout* m_pItemLayout;
    bool m_bPointerInside = false;
};
