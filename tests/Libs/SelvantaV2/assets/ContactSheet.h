#pragma once

#include "PictureSets.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

// Lays every skin picture out on pages: each picture at 1:1 on skin colours 0 and 1,
// small ones also four times enlarged, the states of a set on one line with the name
// and size as caption.
class ContactSheet
{
public:
    // Where a picture's cell went.
    struct Placement {
        QString name;
        int page = 0;
        QRect rect;
    };

    explicit ContactSheet(const QSize& pageSize) : m_pageSize(pageSize) {}
    // Each page holds what fits; a set too long for the rest of a page goes on on the next.
    QVector<QImage> pages(const QVector<PictureSet>& sets, QVector<Placement>* placed = nullptr) const;

private:
    struct Cell {
        const ManifestRow* row;
        QImage picture;
        QSize extent;
    };
    Cell cellFor(const ManifestRow* row) const;
    void drawCell(QImage& page, const Cell& cell, const QPoint& at) const;
    QImage newPage(int number) const;

    QSize m_pageSize;
};
