#include "ItemViewSupport.h"

#include "KitPalette.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include "QJvScrollBar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace UI {

namespace {

constexpr quint32 kBarBackground = 34;
constexpr quint32 kBarSlider = 35;
constexpr quint16 kSliderInset = 26;
constexpr int kMinimumHeaderHeight = 30;
constexpr double kHeaderLineFactor = 1.25;

// The three state pictures of a skin button image, or nothing when the skin lacks it.
struct StatePictures
{
    QPixmap* normal = nullptr;
    QPixmap* hover = nullptr;
    QPixmap* pressed = nullptr;
};

StatePictures PicturesOf(GUI_SKIN::CSkinEntry* skin, quint32 id)
{
    GUI_SKIN::BUTTONIMG* images = skin->get_button_image(id);
    if (!images)
        return {};
    return {images->img_normal, images->img_hover, images->img_pressed};
}

} // namespace

void SkinScrollBar(QJvScrollBar* bar, GUI_SKIN::CSkinEntry* skin, quint32 addLine, quint32 subLine)
{
    if (!bar || !skin)
        return;
    const StatePictures add = PicturesOf(skin, addLine);
    const StatePictures sub = PicturesOf(skin, subLine);
    const StatePictures background = PicturesOf(skin, kBarBackground);
    const StatePictures slider = PicturesOf(skin, kBarSlider);
    bar->setPixmapAddLine(add.normal, add.hover, add.pressed);
    bar->setPixmapSubLine(sub.normal, sub.hover, sub.pressed);
    bar->setPixmapBG(background.normal, background.normal, background.normal);
    bar->setPixmapSlider(slider.normal, slider.hover, slider.pressed);
    const int inset = skin->get_coordinate_size(kSliderInset);
    bar->setSliderAdjustMargin(QMargins(inset, 0, -inset, 0));
}

bool AnyChildRowAccepted(const QAbstractItemModel* model, const QModelIndex& parent,
                         const std::function<bool(int row, const QModelIndex& parent)>& accepts)
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        if (accepts(row, parent))
            return true;
    }
    return false;
}

void SetLiteralFilter(QSortFilterProxyModel* proxy, const QString& text)
{
    proxy->setFilterRegularExpression(
        QRegularExpression(QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
}

void ResizeSectionsInProportion(QHeaderView* header, int count, int widgetWidth)
{
    if (count < 1)
        return;
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += header->sectionSize(i);
    if (sum == 0)
        return;
    const double ratio = double(widgetWidth) / sum;
    for (int i = 0; i < count; ++i)
        header->resizeSection(i, int(header->sectionSize(i) * ratio));
}

void DistributeColumnWidths(QTableView* table, const QList<int>& weights, int available)
{
    if (!table->model())
        return;
    const int columns = qMin(table->model()->columnCount(), weights.size());
    int sum = 0;
    for (int column = 0; column < columns; ++column) {
        if (table->isColumnHidden(column))
            continue;
        if (weights[column] == 0) {
            table->resizeColumnToContents(column);
            available -= table->columnWidth(column) - 1;
        }
        sum += weights[column];
    }
    if (sum == 0)
        return;
    for (int column = 0; column < columns; ++column) {
        if (!table->isColumnHidden(column) && weights[column] != 0)
            table->setColumnWidth(column, weights[column] * available / sum);
    }
}

void SetBoldHeaderFont(QHeaderView* header, const QFont* font)
{
    QFont bold = font ? *font : header->font();
    bold.setWeight(QFont::Bold);
    header->setFont(bold);
    const int height = qMax(kMinimumHeaderHeight, int(QFontMetrics(bold).height() * kHeaderLineFactor));
    header->setMinimumHeight(height);
    header->setMaximumHeight(height);
}

void PaintRowRules(QPainter* painter, const QWidget* viewport, int rowHeight, int rules, const QPen& pen)
{
    painter->setPen(pen);
    for (int i = 1; i <= rules; ++i) {
        const int y = i * rowHeight - 1;
        painter->drawLine(0, y, viewport->width() - 1, y);
    }
}

void PaintLeadingEdge(QPainter* painter, const QWidget* viewport, bool rightToLeft, bool emptyTable,
                      const QColor& colour)
{
    painter->setPen(colour);
    const int width = viewport->width();
    const int height = viewport->height();
    if (!rightToLeft)
        painter->drawLine(0, 0, 0, height - 1);
    else if (emptyTable)
        painter->drawLine(width - 2, 0, width - 2, height - 2);
    else
        painter->drawLine(width - 1, 0, width - 1, height - 1);
}

void DarkenLineEditor(QWidget* editor)
{
    if (qobject_cast<QLineEdit*>(editor))
        KitPalette::SetBrush(editor, editor->backgroundRole(), QBrush(Qt::darkGray));
}

void EndOneShotEdit(const QAbstractItemView* view, const QModelIndex& index)
{
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    QModelIndex source = index;
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        source = proxy->mapToSource(source);
        model = proxy->sourceModel();
    }
    const auto* items = qobject_cast<const QStandardItemModel*>(model);
    if (QStandardItem* item = items ? items->itemFromIndex(source) : nullptr)
        item->setEditable(false);
}

} // namespace UI
