#include "MapDeviceGroupListDlg.h"

#include "MapCtrlManager.h"
#include "MapSkinLook.h"
#include "QCmnSetupTblView.h"
#include "QColorMessageBox.h"
#include "QTextColorButton.h"
#include "SvContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kTableHeight = 347;
constexpr int kButtonBarHeight = 50;
constexpr int kSeparatorY = 84;

} // namespace

MapDeviceGroupListDlg::MapDeviceGroupListDlg(MapCtrlManager* manager, SvContainer* container, QWidget* parent)
    : QDialog(parent), m_pManager(manager), m_pContainer(container),
      m_pSkin(container ? container->GetSkinEntry() : nullptr)
{
    if (!m_pSkin)
        return;
    m_bBuilt = Build();
    if (!m_bBuilt)
        ShowFailure();
}

bool MapDeviceGroupListDlg::Build()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (const QColor* colour = m_pSkin->get_skin_color(16))
        m_background = *colour;
    const GUI_SKIN::LINEINFO* border = m_pSkin->get_skin_line_info(2);
    const GUI_SKIN::LINEINFO* separator = m_pSkin->get_skin_line_info(3);
    const GUI_SKIN::TEXT_BUTTON* look = m_pSkin->get_text_button_info(0);
    if (!m_pManager->GetCurrentMap() || !border || !separator || !look) {
        if (m_pManager->GetCurrentMap())
            qWarning() << "[MapDeviceGroupListDlg::Build] skin entry missing";
        return false;
    }
    m_borderPen = QPen(border->color, border->width);
    m_separatorPen = QPen(separator->color, separator->width);

    m_pTitlebar = new UI::Titlebar(this, m_pContainer, 36);
    m_pTitlebar->setTitleName(tr("Group List"));
    m_pTitlebar->setFixedHeight(m_pSkin->get_coordinate_size(51));
    if (const QFont* font = m_pSkin->get_font(20))
        m_pTitlebar->setTitleFont(*font);
    m_pTitlebar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTitlebar->setContentsMargins(10, 0, 5, 0);
    connect(m_pTitlebar, &UI::Titlebar::movePosition, this, &MapDeviceGroupListDlg::moveWindow);

    m_pTable = new QCmnSetupTblView(this, m_pContainer, true);
    m_pTable->setFixedHeight(kTableHeight);
    m_pTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FillRows();

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(border->width, border->width, border->width, border->width);
    layout->addWidget(m_pTitlebar);
    layout->addSpacing(8);
    auto* tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(20, 0, 20, 0);
    tableRow->addWidget(m_pTable);
    layout->addLayout(tableRow);
    layout->addSpacing(21);
    layout->addWidget(NewButtonBar(look));
    setFixedSize(m_pSkin->get_coordinate_size(62), m_pSkin->get_coordinate_size(63));
    return true;
}

QWidget* MapDeviceGroupListDlg::NewButtonBar(const GUI_SKIN::TEXT_BUTTON* look)
{
    auto* bar = new QWidget(this);
    bar->setFixedHeight(kButtonBarHeight);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 8, 20, 8);
    row->setSpacing(0);
    row->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (auto [button, text] : {std::pair{&m_pSaveButton, tr("Save")}, std::pair{&m_pCancelButton, tr("Cancel")}}) {
        *button = new UI::QTextColorButton(this, 4, QString());
        MapSkinLook::ApplyTextButtonColours(*button, look);
        if (const QFont* font = m_pSkin->get_font(19))
            (*button)->setFont(*font);
        (*button)->SetSize(look->size);
        (*button)->setText(text);
    }
    row->addWidget(m_pSaveButton);
    row->addSpacing(8);
    row->addWidget(m_pCancelButton);
    connect(m_pSaveButton, &QAbstractButton::clicked, this, &MapDeviceGroupListDlg::slotOkButton);
    connect(m_pCancelButton, &QAbstractButton::clicked, this, &MapDeviceGroupListDlg::slotCancelButton);
    return bar;
}

void MapDeviceGroupListDlg::FillRows()
{
    m_lstGroupRow.clear();
    const QString mapGuid = m_pManager->GetCurrentMap()->map_guid;
    for (const QString& groupId : m_pManager->GetMapToMapDeviceGroup(mapGuid)) {
        const TySpMapDeviceGroup group = m_pManager->GetMapDeviceGroup(groupId);
        if (!group)
            continue;
        TySpDeviceInfo row(new DEVICE_INFO);
        row->SetDeviceName(group->group_name);
        row->SetOrlixUserID(groupId);
        row->SetRecordStatus(true);
        m_pTable->insertItem(m_lstGroupRow.size(), row);
        m_pTable->updateItem(row, true);
        m_lstGroupRow << row;
    }
}

void MapDeviceGroupListDlg::ShowFailure()
{
    QColorMessageBox box(QColorMessageBox::Warning, QString(), tr("Please select map first."),
                         QColorMessageBox::DoneOnly, this, m_pContainer);
    box.exec();
    close();
}

void MapDeviceGroupListDlg::slotOkButton()
{
    m_bAccepted = true;
    close();
}

void MapDeviceGroupListDlg::slotCancelButton()
{
    m_bAccepted = false;
    close();
}

void MapDeviceGroupListDlg::moveWindow(QPoint pt)
{
    move(pos() + pt);
}

void MapDeviceGroupListDlg::closeWindow()
{
    close();
}

void MapDeviceGroupListDlg::slotCheckClicked(int selectRow, bool bCheck)
{
    const TySpDeviceInfo shown = m_pTable ? m_pTable->getSelectIndexInfoEx(selectRow) : TySpDeviceInfo();
    if (!shown)
        return;
    for (const TySpDeviceInfo& row : m_lstGroupRow) {
        if (row->GetOrlixUserID() == shown->GetOrlixUserID())
            row->SetRecordStatus(bCheck);
    }
}

void MapDeviceGroupListDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r(0, 0, width() - 1, height() - 1);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_separatorPen);
    painter.drawLine(0, kSeparatorY, width(), kSeparatorY);
    painter.drawLine(0, height() - kButtonBarHeight, width(), height() - kButtonBarHeight);
    painter.setPen(m_borderPen);
    painter.drawRect(r);
}
