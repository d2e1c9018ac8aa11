/*
 * Paints sets of skin pictures onto page-sized images, filling each page from left to right and
 * top to bottom. pages() measures a whole set with cellFor() first, picks the line or page it
 * starts on, writes its caption and passes the cells to drawCell(). Measuring and drawing each
 * work out the swatch sizes from the same padding and the same 12 px limit, so a change in one
 * needs the same change in the other, or cells overlap.
 */
#include "ContactSheet.h"

#include <QPainter>

namespace {
const QColor kSkin0(17, 33, 48);
const QColor kSkin1(5, 16, 25);
const QColor kPage(38, 44, 52);
const int kMargin = 12;
// Height of a set's caption line and also of the label under each cell.
const int kCaption = 14;
const int kPad = 4;
}

QImage ContactSheet::newPage(int number) const
{
    QImage page(m_pageSize, QImage::Format_RGB32);
    page.fill(kPage);
    QPainter p(&page);
    p.setPen(QColor(200, 210, 220));
    p.drawText(QRect(kMargin, 2, m_pageSize.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("skin pictures, page %1: each on skin colour 0 (left) and 1 (right); x4 below for 12 px or less")
                   .arg(number));
    return page;
}

// A 10x10 picture takes two 18 px swatches and below them two enlarged ones of 48 px: 96 wide, and
// 18 + 48 + 14 = 80 high with its label. The size comes from the manifest, not from the loaded
// image.
ContactSheet::Cell ContactSheet::cellFor(const ManifestRow* row) const
{
    Cell cell{row, QImage(QStringLiteral(":/SelvantaV2/images/") + row->name), QSize()};
    const QSize s = row->size;
    const bool small = qMax(s.width(), s.height()) <= 12;
    const int swatchW = s.width() + 2 * kPad, swatchH = s.height() + 2 * kPad;
    int width = 2 * swatchW, height = swatchH;
    if (small) {
        width = qMax(width, 2 * (4 * s.width() + 2 * kPad));
        height += 4 * s.height() + 2 * kPad;
    }
    cell.extent = QSize(qMax(width, 60), height + kCaption);
    return cell;
}

void ContactSheet::drawCell(QImage& page, const Cell& cell, const QPoint& at) const
{
    QPainter p(&page);
    const QSize s = cell.row->size;
    const int swatchW = s.width() + 2 * kPad, swatchH = s.height() + 2 * kPad;
    p.fillRect(QRect(at, QSize(swatchW, swatchH)), kSkin0);
    p.fillRect(QRect(at + QPoint(swatchW, 0), QSize(swatchW, swatchH)), kSkin1);
    p.drawImage(at + QPoint(kPad, kPad), cell.picture);
    p.drawImage(at + QPoint(swatchW + kPad, kPad), cell.picture);
    int y = at.y() + swatchH;
    if (qMax(s.width(), s.height()) <= 12) {
        const QImage big = cell.picture.scaled(s * 4);   // nearest neighbour: shows the pixels
        const int bigW = 4 * s.width() + 2 * kPad, bigH = 4 * s.height() + 2 * kPad;
        p.fillRect(QRect(at.x(), y, bigW, bigH), kSkin0);
        p.fillRect(QRect(at.x() + bigW, y, bigW, bigH), kSkin1);
        p.drawImage(QPoint(at.x() + kPad, y + kPad), big);
        p.drawImage(QPoint(at.x() + bigW + kPad, y + kPad), big);
        y += bigH;
    }
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QColor(190, 200, 210));
    QString label = PictureSets::stateOf(cell.row->name);
    if (label.isEmpty()) {
        // Without a state the label is what follows the base: load_03.png has the base load and
        // gives 03. For a single picture nothing follows, so the label stays empty.
        label = cell.row->name;
        label.chop(4);
        label = label.mid(PictureSets::baseOf(cell.row->name).size() + 1);
    }
    p.drawText(QRect(at.x(), y, cell.extent.width() + 40, kCaption), Qt::AlignLeft | Qt::AlignVCenter, label);
}

QVector<QImage> ContactSheet::pages(const QVector<PictureSet>& sets, QVector<Placement>* placed) const
{
    QVector<QImage> result{newPage(1)};
    QPoint at(kMargin, 22);
    int lineHeight = 0;
    auto newLine = [&] {
        at = QPoint(kMargin, at.y() + lineHeight + 6);
        lineHeight = 0;
    };
    for (const PictureSet& set : sets) {
        QVector<Cell> cells;
        int setWidth = 0, setHeight = 0;
        for (const ManifestRow* row : set.members) {
            cells << cellFor(row);
            setWidth += cells.last().extent.width() + 8;
            setHeight = qMax(setHeight, cells.last().extent.height());
        }
        const QSize first = set.members.first()->size;
        const QString caption = QStringLiteral("%1  %2x%3").arg(set.base).arg(first.width()).arg(first.height());
        // The caption is reckoned at 8 px a character; the 16 px keep the next set apart.
        const int needed = qMax(setWidth, 8 * caption.size()) + 16;
        if (at.x() + needed > m_pageSize.width() - kMargin)
            newLine();
        // Checked after the line break, since that has moved the set further down.
        if (at.y() + setHeight + kCaption + 4 > m_pageSize.height() - kMargin) {
            result << newPage(result.size() + 1);
            at = QPoint(kMargin, 22);
            lineHeight = 0;
        }
        {
            // This painter must end before drawCell() opens its own on the same page: an image
            // takes one active painter at a time.
            QPainter p(&result.last());
            p.setPen(QColor(120, 190, 255));
            QFont f = p.font();
            f.setPixelSize(11);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRect(at.x(), at.y(), needed, kCaption), Qt::AlignLeft | Qt::AlignVCenter, caption);
        }
        QPoint cellAt(at.x(), at.y() + kCaption);
        for (const Cell& cell : cells) {
            if (cellAt.x() + cell.extent.width() > m_pageSize.width() - kMargin) {
                cellAt = QPoint(at.x(), cellAt.y() + setHeight + 4);
                lineHeight += setHeight + 4;
            }
            // A page break inside a set leaves the caption's height free but doesn't repeat the
            // caption.
            if (cellAt.y() + cell.extent.height() > m_pageSize.height() - kMargin) {
                result << newPage(result.size() + 1);
                at = QPoint(kMargin, 22);
                cellAt = QPoint(kMargin, 22 + kCaption);
                lineHeight = 0;
            }
            drawCell(result.last(), cell, cellAt);
            if (placed)
                placed->append({cell.row->name, result.size() - 1, QRect(cellAt, cell.extent)});
            cellAt.rx() += cell.extent.width() + 8;
        }
        // With cells 50 high and one wrapped row this is 14 + 54 + 50 = 118, down to the end of
        // the last row.
        lineHeight = qMax(lineHeight, cellAt.y() - at.y() + setHeight);
        at.rx() += needed;
    }
    return result;
}
