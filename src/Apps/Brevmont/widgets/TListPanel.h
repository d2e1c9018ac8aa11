#pragma once

#include <QGraphicsView>
#include <QList>

class QGraphicsScene;
class QMenu;
class QPropertyAnimation;

namespace UI {

struct FrameStruct;
class TFrameItem;

// A horizontal strip of picture frames in a graphics view: one frame is current, a click
// selects another, the panel can fade and reports when its window stops being active.
class TListPanel : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr int kFrameTop = 10;
    static constexpr int kFrameGap = 6;

    explicit TListPanel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The list stays the caller's; the panel reads it in createItems().
    void setList(QList<FrameStruct*>* frames);
    void createItems();
    void adjustItems();
    // Deletes the frame at the index, lays the rest out again and makes the first current.
    void deleteItem(int index);
    // Deletes every frame and forgets the caller's list.
    void removeAll();
    void animate(double from, double to);

    int getCurrentIndex() const { return m_nCurrentIndex; }
    int count() const { return m_items.size(); }

signals:
    void changeItem(int index);
    void onSave(int index);
    void onDeActiveWindow();

public slots:
    void slotSelectItem(TFrameItem& item);
    void slotSaveItem(TFrameItem& item);

protected:
    void changeEvent(QEvent* event) override;

private:
    QGraphicsScene* m_pScene;
    QList<TFrameItem*> m_items;
    QList<FrameStruct*> m_ownFrames;
    QList<FrameStruct*>* m_pFrames = &m_ownFrames;
    QMenu* m_pMenu;
    int m_nCurrentIndex = 0;
    int m_nItemSize = 60;
    QPropertyAnimation* m_pFade;
};

} // namespace UI
