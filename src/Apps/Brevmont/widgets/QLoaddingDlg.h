#pragma once

#include "QLoaderCallback.h"

#include <QColor>
#include <QDialog>
#include <QMutex>
#include <QPen>
#include <QString>

class QLabel;
class QLoadingWorker;
class QPixmap;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PsButton;
}

// The small frameless wait box: an icon of eight frames that turns every 150 ms by a
// worker of its own, one line of message the caller may change while it works, and an
// optional close button by which the user asks the caller to stop waiting. Closing it
// deletes it.
class QLoaddingDlg : public QDialog, public QLoaderCallback
{
    Q_OBJECT

public:
    static constexpr int kFrameCount = 8;

    // The close button starts hidden.
    QLoaddingDlg(const QString& message, QWidget* parent, SvContainer* container);
    // The close button starts shown.
    QLoaddingDlg(const QString& message, QWidget* parent, GUI_SKIN::CSkinEntry* skin);
    ~QLoaddingDlg() override;

    // Shows the message and lets pending events run once, user input excepted.
    void setMessage(QString message);
    void SetHideCloseBtn(bool hide);
    void onDrawIcon() override;
    void RotateImage();

    int GetFrameIndex() const { return m_nFrameIndex; }
    QPixmap* GetFrame(int index) const { return m_frames[index]; }
    QLabel* IconLabel() const { return m_pIconLabel; }
    QLabel* MessageLabel() const { return m_pMessageLabel; }
    UI::PsButton* CloseButton() const { return m_pCloseButton; }

signals:
    void signalExitLoading();

public slots:
    void slotCloseButton();
    void slotClickedButton();
    void slotWaitTimeout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Build();
    bool MakeItems();
    void MakeCloseButton();
    void BuildLayout();
    void SetMessageWidth();

    UI::PsButton* m_pCloseButton = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QColor m_backgroundColor;
    QPen m_borderPen;
    QLabel* m_pMessageLabel = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QString m_strMessage;
    int m_nMessageWidth = 0;
    int m_nFrameIndex = 0;
    QPixmap* m_frames[kFrameCount] = {};
    QWidget* m_pMiddleStrip = nullptr;
    QMutex m_mutex;
    QLoadingWorker* m_pWorker = nullptr;
};
