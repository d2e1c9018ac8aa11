#pragma once

#include <QGraphicsPixmapItem>
#include <QString>

class QMenu;

// One bookmark of the played device: its second, its name and its database row.
class stBookMarkItem : public QGraphicsPixmapItem
{
public:
    stBookMarkItem() = default;
    ~stBookMarkItem() override;

    QMenu* m_pMenu = nullptr;
    bool m_bMenuOpen = false;
    quint64 m_nTime = 0;
    QString m_strName;
    int m_nBookmarkIndex = 0;
};
