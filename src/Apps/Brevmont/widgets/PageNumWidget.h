#pragma once

#include "CPageCounter.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QIntValidator;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

class SearchLineEdit;

// The bare page display: current page, a slash and the page count, without buttons;
// its owner's buttons step it. A double click on the current page makes it editable,
// Return applies the typed page and tells the parent's slotUpdateCurrentPage().
class PageNumWidget : public QWidget
{
    Q_OBJECT

public:
    PageNumWidget(QWidget* parent, SvContainer* container, QString name);

    virtual void setPixmap(QPixmap* pixmap);
    // The background colour; no repaint.
    virtual void setColors(QColor colour);
    void setCurrentPage(int page);
    int currentPage() const { return m_counter.Current(); }
    void setMaxPage(int count);
    void SetViewLayout(int itemsPerPage);
    void setPrevPage();
    void setNextPage();
    void SetOpacity(double opacity);
    // The picture's size; 0 x 0 without one.
    QSize GetSize() const;
    SearchLineEdit* currentField() const { return m_pCurrentField; }
    SearchLineEdit* totalField() const { return m_pTotalField; }

signals:
    void signalUpdateCurrentPage();

public slots:
    void slotCurrentPageDoubleClicked();
    void slotCruuentReturnPressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SearchLineEdit* NewField();
    void ConnectParent();
    void Refresh();

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QPixmap* m_pImage = nullptr;
    QColor m_background;
    QString m_strName;
    double m_dOpacity = 1.0;
    SearchLineEdit* m_pCurrentField;
    SearchLineEdit* m_pTotalField;
    SearchLineEdit* m_pSlashField;
    QIntValidator* m_pPageValidator = nullptr;
    QHBoxLayout* m_pLayout;
    CPageCounter m_counter;
    // The size of two-digit pages.
    QSize m_baseSize;
};

} // namespace UI
