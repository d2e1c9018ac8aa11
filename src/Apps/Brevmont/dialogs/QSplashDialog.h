#pragma once

#include "QSkinDialog.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QHBoxLayout;
class QVBoxLayout;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

class QAnimateImage;
class QJvLabel;

// The window shown while the program starts: an animated picture of 630 x 414 with the
// version, the current start-up step and a copyright line on it. A drag anywhere moves it.
class QSplashDialog : public QSkinDialog
{
    Q_OBJECT

public:
    explicit QSplashDialog(QWidget* parent = nullptr);
    ~QSplashDialog() override;

    void SetVersionText(const QString& text);
    void SetProgressText(const QString& text);
    void SetCopyRightText(const QString& text);
    void SetLabelTextColor(QColor colour);
    QString GetProgressText() const;
    // The frames the animation cycles through.
    const QList<QPixmap*>& GetFrames() const { return m_listFrames; }

signals:
    void signalKeyPressEsc();
    void signalChangeProgressText(const QString& sText);

public slots:
    void slotAnimatePixmapChanged(const QPixmap& pixmap);
    void slotChangeProgressText(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void init();
    void loadPixmaps();
    QHBoxLayout* MakeRow(QJvLabel*& label, const QString& text, bool leftAligned);

    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pVersionRow = nullptr;
    QHBoxLayout* m_pProgressRow = nullptr;
    QHBoxLayout* m_pCopyRightRow = nullptr;
    QJvLabel* m_pVersionLabel = nullptr;
    QJvLabel* m_pProgressLabel = nullptr;
    QJvLabel* m_pCopyRightLabel = nullptr;
    bool m_bDragging = false;
    QPoint m_ptPress;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QAnimateImage* m_pAnimator = nullptr;
    QPixmap m_currentFrame;
    QList<QPixmap*> m_listFrames;
    // Frames loaded from branding files belong to the dialog; skin frames to the skin.
    bool m_bOwnFrames = false;
};

} // namespace UI
