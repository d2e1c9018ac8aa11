#include "ItemViewSupport.h"

#include "KitPalette.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include "QJvScrollBar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace UI {

namespace {

constexpr quint32 kBarBackground = 34;
constexpr quint32 kBarSlider = 35;
constexpr quint16 kSliderInset = 26;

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
