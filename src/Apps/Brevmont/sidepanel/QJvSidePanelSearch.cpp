#include "QJvSidePanelSearch.h"

#include "ConnectChecked.h"
#include "KitSkin.h"
#include "PirelFactory.h"
#include "PirelInputFactory.h"
#include "QPirelButton.h"
#include "QPirelSearch.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFrame>
#include <QHBoxLayout>

namespace UI {

QJvSidePanelSearch::QJvSidePanelSearch(QWidget* parent, SvContainer* container)
    : PixmapWidget(parent, QString())
    , m_pSkin(container ? container->GetSkinEntry() : nullptr)
    , m_pLayout(new QHBoxLayout(this))
    , m_pSearch(CreatePirelSearch(ePirelType(0), tr("Search"), this))
    , m_pHolder(new QWidget(this))
    , m_pEditButton(CreatePirelButton(ePirelType(5), QSize(30, 42), QString(), 125, eImgType(2), this,
                                      QPirelButton::eBA_None))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    const QColor rest = KitSkin::DefineColour(m_pSkin, 10);
    setColors(rest, rest, KitSkin::DefineColour(m_pSkin, 9), rest, rest);
    setBorderColor(QColor());
    setBorderWidth(1);

    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pSearch);
    m_pHolder->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pHolderLayout = new QHBoxLayout(m_pHolder);
    m_pHolderLayout->setSpacing(0);
    m_pHolderLayout->setContentsMargins(0, 0, 0, 0);
    m_pHolderLayout->addWidget(CreateVLineFrame(KitSkin::DefineColour(m_pSkin, 11), 1));
    m_pHolderLayout->addWidget(m_pEditButton);
    m_pEditButton->SetTooltip(tr("Edit"), 3000);
    m_pLayout->addWidget(m_pHolder);

    ConnectChecked(m_pSearch, SIGNAL(sigTextChanged(const QString&)), this,
                   SIGNAL(signalSearchTextChanged(const QString&)));
    ConnectChecked(m_pSearch, SIGNAL(sigBtnClicked()), this, SIGNAL(signalBtnSearchClicked()));
    ConnectChecked(m_pEditButton, SIGNAL(signalSelectChange(bool)), this, SIGNAL(signalEditBtnSelChange(bool)));

    setDrawOpacity(m_dOpacity);
    const int height = m_pSkin ? m_pSkin->get_coordinate_size(11) : 0;
    setMinimumHeight(height);
    setMaximumHeight(height);
    setMaximumWidth(QWIDGETSIZE_MAX);
}

void QJvSidePanelSearch::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    setWindowOpacity(opacity);
    m_pSearch->setWindowOpacity(opacity);
}

} // namespace UI
