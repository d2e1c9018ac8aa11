#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QString>

class QPainter;
class QPixmap;
class QStyleOptionViewItem;

namespace GUI_SKIN {
class CSkinEntry;
}

// The progress cell of an export task row: a bar while the task runs, the completed or
// failed picture with its text once it is over.
class QProgressItem
{
public:
    explicit QProgressItem(GUI_SKIN::CSkinEntry* skin);
    virtual ~QProgressItem() = default;

    bool LoadImageEx(QPixmap* completed, QPixmap* failed);
    bool SetColors(QColor completedText, QColor failedText, QColor groove, QColor fill);
    int GetSize() const { return 0; }
    void setPercent(int percent, bool flag);
    void setStatus(int percent, int status);
    // Why a failed task failed; shown after "Failed".
    void setReason(const QString& reason) { m_strReason = reason; }
    // The text of a finished task: "Completed", "Failed" or "Failed: " and the reason.
    QString resultText() const;
    int percent() const { return m_nPercent; }
    int status() const { return m_nStatus; }

    void paintProgress(QPainter* painter, const QStyleOptionViewItem& option) const;

private:
    void PaintBar(QPainter* painter, const QRect& rect) const;
    void PaintResult(QPainter* painter, const QRect& rect) const;

    QPixmap* m_pCompleted = nullptr;
    QPixmap* m_pFailed = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QColor m_clrCompletedText;
    QColor m_clrFailedText;
    QColor m_clrGroove;
    QColor m_clrFill;
    QFont m_font;
    int m_nPercent = 0;
    bool m_bPercentFlag = false;
    int m_nStatus = 0;
    QString m_strReason;
};

Q_DECLARE_METATYPE(QProgressItem*)
