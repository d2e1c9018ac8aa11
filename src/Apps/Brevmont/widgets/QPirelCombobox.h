#pragma once

#include "PaletteData.h"
#include "PixmapWidget.h"
#include "QPirelDroplistItemData.h"

#include <QList>

class QPirelDropdown;
class QPirelDroplist;
class QPirelDroplistItem;
class QScrollBar;

// The kit's skinned combo box: a face showing the current record and its own pop-up
// list of rows, one per record of the caller. Check-text rows form a multiple choice
// with an optional select-all row and a summary on the face; rows of the other styles
// a single choice that closes the list. Every click on a row is told by itemChange().
class QPirelCombobox : public UI::PixmapWidget
{
    Q_OBJECT

public:
    enum DROPDOWNDIRECTION : int { DDD_Auto = 0, DDD_Down = 1, DDD_Up = 2 };

    QPirelCombobox(PaletteData facePalette, PaletteData listPalette, QWidget* parent);
    ~QPirelCombobox() override;

    void setSize(int w, int h);
    void setDropListDirection(DROPDOWNDIRECTION direction);
    // The face's arrow pictures (not owned).
    void setDropdownPm(QPixmap* normal, QPixmap* pressed);
    void setVerticalScrollBar(QScrollBar* bar);

    void insertitem(QPirelDroplistItemData* data);
    // A row at index, 0 to the row count; another index adds nothing.
    void insertitem(int index, QPirelDroplistItemData* data);
    // Replaces the existing row at index; another index changes nothing.
    void updateitem(int index, QPirelDroplistItemData* data);
    // Empties the list. The face keeps showing what it showed, from a copy: the current
    // record is null until something is selected.
    void removeitemAll();

    QPirelDroplistItemData* itemData(unsigned long long value) const;
    QPirelDroplistItem* item(unsigned long long value) const;
    QList<QPirelDroplistItemData*> getCheckedData() const;
    QList<QPirelDroplistItemData*> getStyleItemList(DropListItemStyle style) const;
    QPirelDroplistItemData* currentData() const;
    int currentIndex() const;

    void initItemState();
    void selectItem(QPirelDroplistItem* row);
    void selectItem(QPirelDroplistItemData* data);
    void selectItem(unsigned long long value);
    void selectIndex(int index);

    QPirelDropdown* face() const { return m_pFace; }
    QPirelDroplist* dropList() const { return m_pDropList; }

signals:
    void itemChange();

protected slots:
    void openDropList();
    void closeDropList();
    void ItemClicked();

private:
    QPirelDroplistItem* NewRow(QPirelDroplistItemData* data) const;
    const QList<QPirelDroplistItem*>& Rows() const;
    // Checked flag as given, focus and pressed flags cleared, state 0, repainted.
    static void ResetRow(QPirelDroplistItem* row, bool checked);
    void ShowCurrent(QPirelDroplistItemData* data);
    // A single choice made: only row is current and checked; the list closes.
    void ChooseSingle(QPirelDroplistItem* row, bool othersChecked);
    void ToggleMultiple(QPirelDroplistItem* row);
    QString Summary(QPirelDroplistItemData* clicked);
    void PlaceDropList(int listHeight);

    QPirelDropdown* m_pFace;
    QPirelDroplist* m_pDropList;
    DROPDOWNDIRECTION m_direction = DDD_Auto;
};
