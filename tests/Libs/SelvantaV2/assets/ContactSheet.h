#pragma once

#include "PictureSets.h"

#include <QImage>
#include <QVector>

// Lays every skin picture out on pages: each picture at 1:1 on skin colours 0 and 1,
// small ones also four times enlarged, the states of a set on one line with the name
// and size as caption.
class ContactSheet
{
public:
    explicit ContactSheet(const QSize& pageSize) : m_pageSize(pageSize) {}
    QVector<QImage> pages(const QVector<PictureSet>& sets) const;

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
