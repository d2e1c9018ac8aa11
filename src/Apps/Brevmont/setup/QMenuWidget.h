#pragma once

#include "QMenuItem.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QSize>
#include <QWidget>

#include <deque>

class QHBoxLayout;
class QSignalMapper;

// The menu of a setup page host: one row of owner-drawn text buttons, one per page, of
// which one is selected. Item ids are given from 1 in order of creation; each item
// carries a 64-bit value of its owner (the host keeps the page there).
class QMenuWidget : public QWidget
{
    Q_OBJECT

public:
    class Callback
    {
    public:
        virtual void OnMenuWigetSelChanged(QMenuWidget* menu, int index) = 0;

    protected:
        virtual ~Callback() = default;
    };

    QMenuWidget(QWidget* parent, Callback* callback);
    ~QMenuWidget() override;

    // Appends a button; answers its index.
    int AddMenu(QString caption);
    void SetItemData(int index, quint64 data);
    // 0 for an index out of range.
    quint64 GetItemData(int index) const;
    // The index of the first item with the value; -1 when none.
    int FindItemData(quint64 data) const;
    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetCurSel() const { return m_nCurSel; }
    // Records the selection only: no repaint, no callback.
    void SetCurSel(int index);
    QMenuItem* GetItem(int index) const;
    void HiddenMenu(int id);
    // Takes the item out of the list; its button stays in the row.
    void DeleteMenu(int index);
    void DeleteAllMenu();
    void ResetContent();

    // Style of the buttons added afterwards. Colours come in the skin's order: normal,
    // pressed, hover, disabled, selected.
    void SetMenuFont(QFont* font, QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected);
    void SetLineInfo(int width, QColor colour);
    void SetBackgroundMenuColors(QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected);
    void SetBackgroundColor(QColor colour);
    void SetButtonSize(QSize size) { m_buttonSize = size; }
    QSize GetButtonSize() const { return m_buttonSize; }

signals:
    void clicked(int id);

public slots:
    void slotClickedMenuButton(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsIndex(int index) const { return index >= 0 && index < GetCount(); }

    Callback* m_pCallback;
    std::deque<QMenuItem*> m_items;
    int m_nCurSel = -1;
    quint8 m_nNextId = 1;
    QHBoxLayout* m_pLayout;
    QSignalMapper* m_pMapper;
    QPen m_pen;
    QColor m_backgroundColors[5];
    QColor m_textColors[5];
    QColor m_backgroundColor;
    QFont m_font;
    QSize m_buttonSize;
};
