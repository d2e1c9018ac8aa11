#include "QPirelPageNavi.h"

#include "KitSkin.h"
#include "PirelFactory.h"
#include "QGlobalConfig.h"
#include "QPirelLineEdit.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QIntValidator>

namespace {

constexpr quint32 kPrevPictures = 19;
constexpr quint32 kNextPictures = 20;
constexpr int kFieldBackground = 11;
constexpr quint16 kFieldFont = 37;
constexpr QSize kCentreSize(66, 28);
constexpr QSize kNavigatorSize(122, 28);

} // namespace

QPirelPageNavi::QPirelPageNavi(QWidget* parent)
    : UI::PixmapWidget(parent, QString()),
      m_pPrevButton(CreatePirelButton(ePirelType(8), QSize(28, 28), QString(), kPrevPictures, eImgType(2), this,
                                      QPirelButton::eBA_None)),
      m_pNextButton(CreatePirelButton(ePirelType(8), QSize(28, 28), QString(), kNextPictures, eImgType(2), this,
                                      QPirelButton::eBA_None)),
      m_pCentre(new UI::PixmapWidget(this, QString())),
      m_pCurrentField(NewField()),
      m_pTotalField(NewField()),
      m_pSlashField(NewField()),
      m_pOuterLayout(new QHBoxLayout),
      m_pInnerLayout(new QHBoxLayout)
{
    setObjectName(QStringLiteral("QPirelPageNavi"));
    m_pOuterLayout->setContentsMargins(0, 0, 0, 0);
    m_pOuterLayout->setSpacing(0);
    // The navigator moves its page before the panels' receivers of the same signals run.
    connect(m_pPrevButton, &QPushButton::clicked, this, &QPirelPageNavi::sigClickedPrevBtn);
    connect(this, &QPirelPageNavi::sigClickedPrevBtn, this, &QPirelPageNavi::slotClickedPrevBtn);
    connect(m_pNextButton, &QPushButton::clicked, this, &QPirelPageNavi::sigClickedNextBtn);
    connect(this, &QPirelPageNavi::sigClickedNextBtn, this, &QPirelPageNavi::slotClickedNextBtn);

    m_pInnerLayout->setContentsMargins(8, 0, 8, 0);
    m_pInnerLayout->setSpacing(0);
    m_pCurrentField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pPageValidator = new QIntValidator(0, CPageCounter::kItemCount, m_pCurrentField);
    m_pCurrentField->setValidator(m_pPageValidator);
    connect(m_pCurrentField, &QPirelLineEdit::sigDoubleClicked, this, &QPirelPageNavi::slotCurPageDoubleClicked);
    connect(m_pCurrentField, &QLineEdit::returnPressed, this, &QPirelPageNavi::slotCurPageReturnPressed);
    m_pSlashField->setText(QStringLiteral("/"));
    m_pSlashField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSlashField->SetTextAlign(Qt::AlignCenter);
    m_pSlashField->setFixedSize(8, 28);
    m_pTotalField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pTotalField->setFocusPolicy(Qt::NoFocus);
    m_pTotalField->setValidator(new QIntValidator(0, CPageCounter::kItemCount, m_pTotalField));
    m_pTotalField->SetTextAlign(Qt::AlignRight | Qt::AlignVCenter);

    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    m_pCentre->setColors(KitSkin::DefineColour(skin, kFieldBackground));
    m_pCentre->setFixedSize(kCentreSize);
    setFixedSize(kNavigatorSize);

    m_pInnerLayout->addWidget(m_pCurrentField, 129);
    m_pInnerLayout->addWidget(m_pSlashField, 0);
    m_pInnerLayout->addWidget(m_pTotalField, 130);
    m_pCentre->setLayout(m_pInnerLayout);
    m_pOuterLayout->addWidget(m_pPrevButton, 0);
    m_pOuterLayout->addWidget(m_pCentre, 0);
    m_pOuterLayout->addWidget(m_pNextButton, 0);
    setLayout(m_pOuterLayout);
    Refresh();
}

QPirelLineEdit* QPirelPageNavi::NewField()
{
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    auto* field = new QPirelLineEdit(m_pCentre, QPirelLineEdit::eLEA_Normal | QPirelLineEdit::eLEA_DrawBGColor);
    field->SetTextCursorWidth(1);
    if (skin)
        field->SetFont(skin->get_font(kFieldFont));
    field->SetTextColor(KitSkin::DefineColour(skin, 14));
    field->SetHilightColor(KitSkin::DefineColour(skin, 1));
    field->SetHilightTextColor(KitSkin::DefineColour(skin, 14));
    const QColor background = KitSkin::DefineColour(skin, kFieldBackground);
    field->SetBackgroundColors(background, background, background, background, background);
    field->setWindowFlags(field->windowFlags() | Qt::FramelessWindowHint);
    field->setContentsMargins(0, 0, 0, 0);
    field->setReadOnly(true);
    return field;
}

void QPirelPageNavi::Refresh()
{
    m_counter.Show(m_pCurrentField, m_pTotalField);
    m_pPageValidator->setTop(m_counter.TypeableTop());
    // Wider for pages of three digits and more: both fields show every digit.
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    const QFont* font = skin ? skin->get_font(kFieldFont) : nullptr;
    const int extra = 2 * m_counter.ExtraFieldWidth(font ? *font : m_pCurrentField->font());
    m_pCentre->setFixedWidth(kCentreSize.width() + extra);
    setFixedWidth(kNavigatorSize.width() + extra);
}

void QPirelPageNavi::SetCurrentPage(int page)
{
    if (m_counter.SetCurrent(page))
        Refresh();
}

void QPirelPageNavi::SetMaxPage(int count)
{
    m_counter.SetCount(count);
    Refresh();
}

void QPirelPageNavi::SetViewLayout(int itemsPerPage)
{
    if (itemsPerPage == 0)
        return;
    m_counter.SetItemsPerPage(itemsPerPage);
    Refresh();
}

void QPirelPageNavi::SetPrevPage()
{
    m_counter.Previous();
    Refresh();
}

void QPirelPageNavi::SetNextPage()
{
    m_counter.Next();
    Refresh();
}

void QPirelPageNavi::slotClickedPrevBtn()
{
    SetPrevPage();
}

void QPirelPageNavi::slotClickedNextBtn()
{
    SetNextPage();
}

void QPirelPageNavi::slotCurPageDoubleClicked()
{
    CPageCounter::BeginTyping(m_pCurrentField);
}

void QPirelPageNavi::slotCurPageReturnPressed()
{
    m_counter.FinishTyping(m_pCurrentField);
    Refresh();
    emit sigCurPageUpdate();
}
