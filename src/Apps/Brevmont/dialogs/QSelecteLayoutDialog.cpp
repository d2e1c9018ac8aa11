#include "QSelecteLayoutDialog.h"

#include "ConnectChecked.h"
#include "KitSkin.h"
#include "PirelFactory.h"
#include "PixmapWidget.h"
#include "QJvScrollBar.h"
#include "QJvScrollBarStyle.h"
#include "QJvTableView.h"
#include "QJvTableViewItemModel.h"
#include "QJvTableViewItemProxyModel.h"
#include "QJvTableViewStyledItemDelegate.h"
#include "QPirelButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpacerItem>

namespace UI {

namespace {

// Item data of a layout row.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kViewsRole = QJvTableViewStyledItemDelegate::OverlayTextRole;
constexpr int kFontRole = QJvTableViewStyledItemDelegate::OverlayFontRole;
static_assert(kKeyRole == 257 && kViewsRole == 258 && kFontRole == 259, "layout row roles");

constexpr QSize kPickerSize(410, 283);
constexpr quint32 kAddImage = 71;
constexpr quint32 kModifyImage = 70;
constexpr quint32 kDeleteImage = 73;
constexpr quint32 kRowIconImage = 76;
constexpr quint16 kOverlayFont = 38;

// One grid button: its view-layout id, picture and overlay number.
struct GridButton
{
    int viewLayout;
    quint32 image;
    const char* overlay;
};

constexpr GridButton kGrids[] = {
    {2, 74, nullptr}, {3, 75, nullptr}, {4, 76, "16"}, {5, 76, "25"}, {6, 76, "36"}, {7, 76, "49"}, {8, 76, "64"},
};

const char* const kGridSlots[] = {
    SLOT(slotClickedLayout2x2()), SLOT(slotClickedLayout3x3()), SLOT(slotClickedLayout4x4()),
    SLOT(slotClickedLayout5x5()), SLOT(slotClickedLayout6x6()), SLOT(slotClickedLayout7x7()),
    SLOT(slotClickedLayout8x8()),
};

bool IsBuiltInGrid(int viewLayout)
{
    return viewLayout >= 1 && viewLayout <= CCustomLayout::BuiltInCount;
}

QColor SkinColour(QColor* colour)
{
    return colour ? *colour : QColor();
}

} // namespace

QSelecteLayoutDialog::QSelecteLayoutDialog(QWidget* parent)
    : QBaseDialog(parent)
{
    MakePopup();
    init();
    resize(kPickerSize);
}

void QSelecteLayoutDialog::init()
{
    BuildRowIcon();
    makeTitleWidget();
    makeContentWidget();
    makeBottomWidget();
    m_pLine->hide();
}

void QSelecteLayoutDialog::BuildRowIcon()
{
    const GUI_SKIN::BUTTONIMG* pictures = m_pSkin ? m_pSkin->get_button_image(kRowIconImage) : nullptr;
    if (!pictures)
        return;
    const auto add = [this](QPixmap* picture, QIcon::Mode mode) {
        if (picture)
            m_rowIcon.addPixmap(*picture, mode, QIcon::Off);
    };
    add(pictures->img_normal, QIcon::Normal);
    add(pictures->img_disabled, QIcon::Disabled);
    add(pictures->img_hover, QIcon::Active);
    add(pictures->img_hover, QIcon::Selected);
}

QPirelButton* QSelecteLayoutDialog::MakeTitleButton(const QString& text, unsigned int image)
{
    QPirelButton* button =
        CreatePirelButton(ePirelType(4), QSize(118, 34), text, image, eImgType(2), m_pTitleWidget, QPirelButton::eBA_None);
    button->setFocusProxy(this);
    m_pTitleLayout->addWidget(button);
    return button;
}

void QSelecteLayoutDialog::makeTitleWidget()
{
    m_pTitleWidget->setColors(Qt::transparent);
    m_pTitleWidget->setFixedHeight(51);
    m_pTitleLayout->setContentsMargins(20, 17, 20, 0);
    m_pTitleLayout->setSpacing(8);
    if (!m_pAddButton) {
        m_pAddButton = MakeTitleButton(tr("Add Layout"), kAddImage);
        ConnectChecked(m_pAddButton, SIGNAL(clicked()), this, SLOT(slotClickedAddLayout()));
    }
    if (!m_pModifyButton) {
        m_pModifyButton = MakeTitleButton(tr("Modify"), kModifyImage);
        m_pModifyButton->setEnabled(false);
        ConnectChecked(m_pModifyButton, SIGNAL(clicked()), this, SLOT(slotClickedModify()));
    }
    if (!m_pDeleteButton) {
        m_pDeleteButton = MakeTitleButton(tr("Delete"), kDeleteImage);
        m_pDeleteButton->setEnabled(false);
        ConnectChecked(m_pDeleteButton, SIGNAL(clicked()), this, SLOT(slotClickedDelete()));
    }
}

void QSelecteLayoutDialog::makeContentWidget()
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (m_pTable)
        return;
    m_pTable = new QJvTableView(m_pContentWidget);
    m_pModel = new QJvTableViewItemModel(this);
    m_pProxy = new QJvTableViewItemProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pTable->setModel(m_pProxy);
    m_pDelegate = new QJvTableViewStyledItemDelegate(m_pTable);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pTable->setMinimumSize(370, 181);
    m_pTable->setFocusProxy(this);
    DressTable();
    DressScrollBars();
    m_pContentLayout->setContentsMargins(20, 8, 20, 0);
    m_pContentLayout->setSpacing(0);
    m_pContentLayout->addWidget(m_pTable, 0, 0);
    ConnectChecked(m_pTable, SIGNAL(signalMousePressEvent()), this, SLOT(slotMousePressEvent()));
    ConnectChecked(m_pTable, SIGNAL(signalMouseDblClickEvent()), this, SLOT(slotMouseDblClickEvent()));
}

void QSelecteLayoutDialog::DressTable()
{
    m_pTable->horizontalHeader()->hide();
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setCascadingSectionResizes(true);
    m_pTable->setIndentation(8);
    if (!m_pSkin)
        return;
    m_pTable->setTextColor(SkinColour(m_pSkin->get_skin_text_color(10)));
    m_pTable->setHilightTextColor(SkinColour(m_pSkin->get_skin_text_color(11)));
    m_pTable->setHilightColor(SkinColour(m_pSkin->get_skin_color(6)));
    if (const GUI_SKIN::_STATICIMG* background = m_pSkin->get_static_image(3))
        m_pTable->setBackImagePixmap(background->image_3, background->image_3, background->image_3);
}

void QSelecteLayoutDialog::DressScrollBars()
{
    m_pScrollBarStyle = new QJvScrollBarStyle();
    m_pScrollBarStyle->setParent(this);
    m_pVerticalBar = new QJvScrollBar(Qt::Vertical, m_pTable);
    m_pHorizontalBar = new QJvScrollBar(Qt::Horizontal, m_pTable);
    if (m_pSkin) {
        m_pScrollBarStyle->setPM_ScrollBarExtent(m_pSkin->get_coordinate_size(30));
        KitSkin::DressListScrollBar(m_pSkin, m_pVerticalBar);
        KitSkin::DressListScrollBar(m_pSkin, m_pHorizontalBar);
        if (const GUI_SKIN::BUTTONIMG* left = m_pSkin->get_button_image(32))
            m_pHorizontalBar->setPixmapAddLine(left->img_normal, left->img_hover, left->img_pressed);
        if (const GUI_SKIN::BUTTONIMG* right = m_pSkin->get_button_image(33))
            m_pHorizontalBar->setPixmapSubLine(right->img_normal, right->img_hover, right->img_pressed);
    }
    for (QJvScrollBar* bar : {m_pVerticalBar, m_pHorizontalBar}) {
        bar->setStyle(m_pScrollBarStyle);
        bar->setFocusProxy(this);
    }
    m_pTable->setVerticalScrollBar(m_pVerticalBar);
    m_pTable->setHorizontalScrollBar(m_pHorizontalBar);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QPirelButton* QSelecteLayoutDialog::MakeGridButton(int grid)
{
    const GridButton& look = kGrids[grid];
    QPirelButton* button = CreatePirelButton(
        ePirelType(8), QSize(36, 43), QString(), look.image, eImgType(2), this,
        look.overlay ? QPirelButton::eBA_DrawOverlayText : QPirelButton::eBA_None);
    if (look.overlay) {
        button->SetOverlayText(QString::fromLatin1(look.overlay));
        button->SetOverlayTextRect(QRect(QPoint(19, 21), QPoint(button->width() - 1, button->height() - 1)),
                                   Qt::AlignLeft | Qt::AlignTop);
        button->SetOverlayFont(m_pSkin ? m_pSkin->get_font(kOverlayFont) : nullptr);
        button->SetOverlayTextColor(KitSkin::DefineColour(m_pSkin, 7), KitSkin::DefineColour(m_pSkin, 2),
                                    KitSkin::DefineColour(m_pSkin, 8), QColor(), QColor());
    }
    button->setFocusProxy(this);
    ConnectChecked(button, SIGNAL(clicked()), this, kGridSlots[grid]);
    return button;
}

void QSelecteLayoutDialog::makeBottomWidget()
{
    if (m_pGridButtons[0])
        return;
    m_pBottomLayout->removeItem(m_pBottomSpacer);
    delete m_pBottomSpacer;
    m_pBottomSpacer = nullptr;
    m_pBottomWidget->setFixedHeight(43);
    m_pBottomLayout->setContentsMargins(20, 0, 20, 0);
    m_pBottomLayout->setSpacing(0);
    m_pBottomLayout->addSpacing(6);
    for (int grid = 0; grid < kGridButtons; ++grid) {
        m_pGridButtons[grid] = MakeGridButton(grid);
        m_pBottomLayout->addWidget(m_pGridButtons[grid]);
    }
    m_pBottomLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void QSelecteLayoutDialog::SetCustomLayout(CCustomLayout& layouts, bool refill)
{
    m_layouts = layouts;
    if (refill)
        UpdateLayout();
}

void QSelecteLayoutDialog::UpdateLayout()
{
    m_pModel->clear();
    for (auto it = m_layouts.mapLayouts.begin(); it != m_layouts.mapLayouts.end(); ++it) {
        if (!IsBuiltInGrid(it.key()))
            AddLayout(it.value());
    }
}

void QSelecteLayoutDialog::AddLayout(CLayoutItem& item)
{
    auto* row = new QStandardItem();
    row->setFlags(row->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled));
    row->setData(QStringLiteral(" %1").arg(item.strName), Qt::DisplayRole);
    row->setData(item.strName, Qt::ToolTipRole);
    row->setData(m_rowIcon, Qt::DecorationRole);
    row->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    row->setData(item.strKey, kKeyRole);
    row->setData(QVariant::fromValue<quint64>(item.nNumberOfView), kViewsRole);
    if (QFont* font = m_pSkin ? m_pSkin->get_font(kOverlayFont) : nullptr)
        row->setData(*font, kFontRole);
    m_pModel->appendRow(row);
}

void QSelecteLayoutDialog::SetCurLayoutItem(CLayoutItem& item)
{
    m_currentItem = item;
    const QList<QStandardItem*> rows = m_pModel->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive, 0);
    for (QStandardItem* row : rows) {
        if (row->data(kKeyRole).toString() == item.strKey) {
            m_pTable->setCurrentIndex(m_pProxy->mapFromSource(row->index()));
            return;
        }
    }
}

QStandardItem* QSelecteLayoutDialog::CurrentItem() const
{
    return m_pModel->itemFromIndex(m_pProxy->mapToSource(m_pTable->currentIndex()));
}

bool QSelecteLayoutDialog::CurrentLayout(CLayoutItem& item, bool* hasRow) const
{
    const QStandardItem* row = CurrentItem();
    *hasRow = row != nullptr;
    return row && m_layouts.GetLayout(row->data(kKeyRole).toString(), item);
}

void QSelecteLayoutDialog::ChooseGrid(int viewLayout)
{
    CLayoutItem item;
    if (m_layouts.GetLayout(viewLayout, item))
        emit signalChangeLayout(&item);
    hide();
}

void QSelecteLayoutDialog::slotClickedAddLayout()
{
    emit signalAddLayout();
    hide();
}

void QSelecteLayoutDialog::slotClickedModify()
{
    bool hasRow = false;
    CLayoutItem item;
    if (CurrentLayout(item, &hasRow))
        emit signalModifyLayout(&item);
    if (hasRow)
        hide();
}

void QSelecteLayoutDialog::slotClickedDelete()
{
    bool hasRow = false;
    CLayoutItem item;
    if (CurrentLayout(item, &hasRow))
        emit signalDeleteLayout(&item);
}

void QSelecteLayoutDialog::slotClickedLayout2x2()
{
    ChooseGrid(2);
}

void QSelecteLayoutDialog::slotClickedLayout3x3()
{
    ChooseGrid(3);
}

void QSelecteLayoutDialog::slotClickedLayout4x4()
{
    ChooseGrid(4);
}

void QSelecteLayoutDialog::slotClickedLayout5x5()
{
    ChooseGrid(5);
}

void QSelecteLayoutDialog::slotClickedLayout6x6()
{
    ChooseGrid(6);
}

void QSelecteLayoutDialog::slotClickedLayout7x7()
{
    ChooseGrid(7);
}

void QSelecteLayoutDialog::slotClickedLayout8x8()
{
    ChooseGrid(8);
}

void QSelecteLayoutDialog::slotClickedLayoutCustom()
{
    hide();
}

void QSelecteLayoutDialog::slotMousePressEvent()
{
    if (!CurrentItem())
        return;
    m_pModifyButton->setEnabled(true);
    m_pDeleteButton->setEnabled(true);
}

void QSelecteLayoutDialog::slotMouseDblClickEvent()
{
    if (!m_pTable->currentIndex().isValid())
        return;
    bool hasRow = false;
    CLayoutItem item;
    if (CurrentLayout(item, &hasRow))
        emit signalChangeLayout(&item);
    if (hasRow)
        hide();
}

void QSelecteLayoutDialog::mousePressEvent(QMouseEvent*) {}

void QSelecteLayoutDialog::mouseMoveEvent(QMouseEvent*) {}

void QSelecteLayoutDialog::focusOutEvent(QFocusEvent* event)
{
    QBaseDialog::focusOutEvent(event);
    hide();
}

} // namespace UI
