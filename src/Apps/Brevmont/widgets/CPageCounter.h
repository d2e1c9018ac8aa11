#pragma once

class QFont;
class QLineEdit;
class QString;

// The page state of the page navigators: a 0-based current page within a page count
// that follows from a fixed number of items and the items per page, stepping with
// wrap-around, and the typed page of the current-page field.
class CPageCounter
{
public:
    static constexpr int kItemCount = 64;

    int Current() const { return m_nCurrent; }
    int Count() const { return m_nCount; }
    // A page from 0 to the count less one; false, changing nothing, otherwise.
    bool SetCurrent(int page);
    // The current page is brought into the new count.
    void SetCount(int count);
    // Items per page above 0 give the count, rounded up; other values change nothing.
    void SetItemsPerPage(int itemsPerPage);
    // One page back or forward; the first page goes back to the last and the last on
    // to the first.
    void Previous();
    void Next();

    // The current-page field becomes editable with its whole text selected.
    static void BeginTyping(QLineEdit* field);
    // The field is read-only again; a typed number from 1 to the count becomes the
    // page, anything else (empty, 0, above the count) leaves it.
    void FinishTyping(QLineEdit* field);
    // The page, one-based, and the count, each right-aligned in two places.
    void Show(QLineEdit* current, QLineEdit* total) const;
    // The highest page the current-page field takes: every page up to the count, and the 64
    // pages of the fixed items at least.
    int TypeableTop() const;
    // How much wider than for two digits each field must be to show every digit of the
    // page and the count in the font.
    int ExtraFieldWidth(const QFont& font) const;

private:
    int m_nCurrent = 0;
    int m_nCount = kItemCount;
};
