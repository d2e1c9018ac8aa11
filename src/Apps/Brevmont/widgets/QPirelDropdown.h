#pragma once

#include "QPirelCommonWidget.h"

#include <memory>

// The always visible face of a combo box: the current record and an arrow picture.
// A check-text record shows the combo box's summary text instead of its own.
class QPirelDropdown : public QPirelCommonWidget
{
    Q_OBJECT

public:
    explicit QPirelDropdown(PaletteData palette);
    ~QPirelDropdown() override;

    // Arrow pictures of state 0 and state 2 (not owned); no repaint.
    void setOpenClosePm(QPixmap* normal, QPixmap* pressed);
    QColor ColorboxColor(QColor unused) const;
    QColor lineColor() const;
    int lineDashes() const;
    int usableTextWidth() const override;

    QString summaryText() const;
    void setSummaryText(const QString& text);
    // Keeps showing the current record from a copy of its own, so that the caller may
    // free the record; null stays null.
    void DetachItemData();
    // Whether the face shows such a copy instead of a caller's record.
    bool IsDetached() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* Arrow(int state) const;

    QPixmap* m_arrows[5] = {};
    QString m_strSummary;
    std::unique_ptr<QPirelDroplistItemData> m_pDetached;
};
