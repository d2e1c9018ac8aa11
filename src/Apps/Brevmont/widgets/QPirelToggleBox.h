#pragma once

#include "PixmapWidget.h"

#include <QReadWriteLock>

class QHBoxLayout;
class QMargins;
class QPirelButton;
class QPirelLabel;

// What the kit's check box and radio box share: a selectable picture button that shows
// the on or the off picture set by the selection, and an optional caption to its right.
// The picture sets stay the caller's.
class QPirelToggleBox : public UI::PixmapWidget
{
    Q_OBJECT

public:
    void init();

    // The five-picture setters take normal, hover, pressed, selected, disabled; normal
    // must not be null, the button takes its size. Each shows the set that matches the
    // selection.
    void SetOnImage(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected, QPixmap* disabled);
    void SetOffImage(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected, QPixmap* disabled);
    QPirelButton* GetButton() const { return m_pButton; }
    // Null without a caption.
    QPirelLabel* GetLabel() const { return m_pLabel; }
    // The caption setters do nothing without a caption.
    void SetText(const QString& text);
    void SetTextColor(QColor normal, QColor over, QColor pressed, QColor selected, QColor disabled);
    void SetFont(QFont* normal, QFont* over, QFont* pressed, QFont* selected, QFont* disabled);
    void SetTextMargin(const QMargins& margins);
    bool IsSelected() const;
    // Selection changes that emit nothing.
    void SetSelect(bool on);
    void DeSelect();

signals:
    void sigSelectChange(bool bSelect);

public slots:
    void slotChangeBtnImage(bool bSelect);

protected:
    QPirelToggleBox(QWidget* parent, bool drawLabel, const QString& objectName);

private:
    // Pictures in the button's argument order: normal, hover, pressed, selected, disabled.
    using PictureSet = QPixmap* [5];

    void StoreAndShow(PictureSet& set, QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected,
                      QPixmap* disabled);
    void Show(const PictureSet& set);

    QReadWriteLock m_lock;
    bool m_bDrawLabel;
    QHBoxLayout* m_pLayout = nullptr;
    QPirelButton* m_pButton = nullptr;
    QPirelLabel* m_pLabel = nullptr;
    PictureSet m_onImages = {};
    PictureSet m_offImages = {};
};
