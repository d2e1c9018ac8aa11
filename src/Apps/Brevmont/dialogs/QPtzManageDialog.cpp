#include "QPtzManageDialog.h"

#include "ConnectChecked.h"
#include "PirelFactory.h"
#include "QColorComboBox.h"
#include "QCommonTblListModel.h"
#include "QPirelButton.h"
#include "QPtzManageTblView.h"
#include "commonIndexData.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace UI {

namespace {

constexpr int kRows = 10;
constexpr QSize kTableSize(318, 281);
constexpr QSize kPresetPageSize(358, 429);
constexpr QSize kTourPageSize(696, 429);
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr quint32 kCreateImage = 71;
constexpr quint32 kDeleteImage = 73;

QSpacerItem* Spacer(int width)
{
    return new QSpacerItem(width, 1, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

template <typename T> void DeleteAndForget(T*& pointer)
{
    delete pointer;
    pointer = nullptr;
}

} // namespace

QPtzManageDialog::QPtzManageDialog(QWidget* parent)
    : QBaseDialog(parent)
{
    Initialize();
}

QPtzManageDialog::~QPtzManageDialog()
{
    Release();
}

void QPtzManageDialog::Initialize()
{
    MakeAndWire();
}

void QPtzManageDialog::Release()
{
    DeleteAndForget(m_pTypeCombo);
    DeleteAndForget(m_pTourCreate);
    DeleteAndForget(m_pTourDelete);
    DeleteAndForget(m_pPresetCreate);
    DeleteAndForget(m_pPresetDelete);
    DeleteAndForget(m_pTourTable);
    DeleteAndForget(m_pTourStepTable);
    DeleteAndForget(m_pPresetTable);
    DeleteAndForget(m_pControlLayout);
    DeleteAndForget(m_pTableLayout);
    DeleteAndForget(m_pControlWidget);
    DeleteAndForget(m_pTableWidget);
}

void QPtzManageDialog::makeTitleWidget()
{
    MakeTitleParts(tr("Manage"));
}

QPirelButton* QPtzManageDialog::MakeToolButton(unsigned int image, const char* slot)
{
    QPirelButton* button =
        CreatePirelButton(ePirelType(0), QSize(38, 34), QString(), image, eImgType(2), this, QPirelButton::eBA_None);
    ConnectChecked(button, SIGNAL(clicked()), this, slot);
    return button;
}

QPtzManageTblView* QPtzManageDialog::MakeTable(TBL_TYPE mode, const QList<int>& alignments)
{
    auto* table = new QPtzManageTblView(this, m_pSkin, mode);
    table->setFixedSize(kTableSize);
    table->changeViewMode(mode, new QCommonTblListModel(table, alignments.size(), mode, m_pSkin));
    for (int row = 0; row < kRows; ++row) {
        commonIndexData entry;
        entry.nTblType = mode;
        entry.nNumber = row + 1;
        for (int column = 0; column < alignments.size(); ++column)
            entry.listNames.append(QString::number(row + 1));
        entry.listAlignments = alignments;
        table->InsertItem(row, entry);
    }
    return table;
}

QWidget* QPtzManageDialog::MakeRowWidget(int row)
{
    auto* widget = new QWidget(m_pContentWidget);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pContentLayout->addWidget(widget, row, 0);
    return widget;
}

QHBoxLayout* QPtzManageDialog::NewRowLayout(int top)
{
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(20, top, 20, 8);
    layout->setSpacing(0);
    return layout;
}

void QPtzManageDialog::makeContentWidget()
{
    if (m_pTypeCombo)
        return;
    // The two rows carry their own margins: the page widths are the rows' widths.
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pTypeCombo = MakeColourCombo();
    m_pTypeCombo->setFixedSize(95, 34);
    m_pTypeCombo->addItem(tr("Preset"));
    m_pTypeCombo->addItem(tr("Tour"));
    m_pTypeCombo->setCurrentIndex(0);
    m_pTourCreate = MakeToolButton(kCreateImage, SLOT(slotClickedBtnTourCreate()));
    m_pTourDelete = MakeToolButton(kDeleteImage, SLOT(slotClickedBtnTourDelete()));
    m_pTourCreate->hide();
    m_pTourDelete->hide();
    m_pPresetCreate = MakeToolButton(kCreateImage, SLOT(slotClickedBtnPresetCreate()));
    m_pPresetDelete = MakeToolButton(kDeleteImage, SLOT(slotClickedBtnPresetDelete()));
    m_pControlWidget = MakeRowWidget(1);
    BuildControlRow(false);
    m_pPresetTable = MakeTable(TBL_TYPE_PTZ_PRESET, {kCentred, kLeft});
    m_pTourTable = MakeTable(TBL_TYPE_PTZ_TOUR, {kCentred, kLeft});
    m_pTourStepTable = MakeTable(TBL_TYPE_PTZ_PRESET_DURATION, {kCentred, kLeft, kCentred});
    m_pTourTable->hide();
    m_pTourStepTable->hide();
    m_pTableWidget = MakeRowWidget(2);
    BuildTableRow(false);
    ConnectChecked(m_pTypeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slotTypeComboChange(int)));
}

void QPtzManageDialog::BuildControlRow(bool tourPage)
{
    delete m_pControlLayout;
    m_pControlLayout = NewRowLayout(8);
    m_pControlLayout->addWidget(m_pTypeCombo);
    m_pControlLayout->addItem(Spacer(139));
    if (tourPage) {
        m_pControlLayout->addWidget(m_pTourCreate);
        m_pControlLayout->addItem(Spacer(8));
        m_pControlLayout->addWidget(m_pTourDelete);
        m_pControlLayout->addItem(Spacer(254));
    }
    m_pControlLayout->addWidget(m_pPresetCreate);
    m_pControlLayout->addItem(Spacer(8));
    m_pControlLayout->addWidget(m_pPresetDelete);
    m_pControlWidget->setLayout(m_pControlLayout);
}

void QPtzManageDialog::BuildTableRow(bool tourPage)
{
    delete m_pTableLayout;
    m_pTableLayout = NewRowLayout(0);
    if (tourPage) {
        m_pTableLayout->addWidget(m_pTourTable);
        m_pTableLayout->addItem(Spacer(20));
        m_pTableLayout->addWidget(m_pTourStepTable);
    } else {
        m_pTableLayout->addWidget(m_pPresetTable);
    }
    m_pTableWidget->setLayout(m_pTableLayout);
}

void QPtzManageDialog::makeBottomWidget()
{
    MakeOkCancelButtons(tr("Save"), tr("Close"));
}

void QPtzManageDialog::slotTypeComboChange(int index)
{
    const bool tourPage = index == 1;
    const QSize size = tourPage ? kTourPageSize : kPresetPageSize;
    setGeometry(QRect(geometry().topLeft(), size));
    setFixedSize(size);
    // A widget taken into a row layout is hidden by the move to the row: the rows are
    // built first, then shown.
    BuildControlRow(tourPage);
    BuildTableRow(tourPage);
    m_pTourCreate->setVisible(tourPage);
    m_pTourDelete->setVisible(tourPage);
    m_pTourTable->setVisible(tourPage);
    m_pTourStepTable->setVisible(tourPage);
    m_pPresetTable->setVisible(!tourPage);
    const int side = tourPage ? 204 : 20;
    m_pBottomLayout->setContentsMargins(side, 8, side, 8);
    qDebug("CurIndex = %d", index);
}

void QPtzManageDialog::slotClickedBtnClose()
{
    close();
}

void QPtzManageDialog::slotClickedBtnOk()
{
    accept();
}

void QPtzManageDialog::slotClickedBtnCancel()
{
    close();
}

void QPtzManageDialog::slotClickedBtnPresetCreate()
{
    qDebug("Preset Create");
}

void QPtzManageDialog::slotClickedBtnPresetDelete()
{
    qDebug("Preset Delete");
}

void QPtzManageDialog::slotClickedBtnTourCreate()
{
    qDebug("Tour Create");
}

void QPtzManageDialog::slotClickedBtnTourDelete()
{
    qDebug("Tour Delete");
}

} // namespace UI
