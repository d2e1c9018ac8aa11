#include "QPirelSearch.h"

#include "QGlobalConfig.h"
#include "QPirelButton.h"
#include "QPirelLineEdit.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>

namespace {

constexpr quint32 kSearchPictures = 21;

} // namespace

QPirelSearch::QPirelSearch(QPirelLineEdit* edit, QPirelButton* button, QWidget* parent)
    : UI::PixmapWidget(parent, QString()), m_pLineEdit(edit), m_pButton(button)
{
    setObjectName(QStringLiteral("QPirelSearch"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    init();
}

void QPirelSearch::init()
{
    m_pLineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (!m_pLayout) {
        m_pLayout = new QHBoxLayout;
        m_pLayout->setContentsMargins(16, 0, 16, 0);
        m_pLayout->setSpacing(16);
    }
    m_pLayout->addWidget(m_pLineEdit);
    m_pLayout->addWidget(m_pButton);
    setLayout(m_pLayout);
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &QPirelSearch::sigTextChanged);
    connect(m_pButton, &QPushButton::clicked, this, &QPirelSearch::sigBtnClicked);
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &QPirelSearch::slotTextChanged);
    slotTextChanged(m_pButton->text());
}

void QPirelSearch::slotTextChanged(const QString& text)
{
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    const GUI_SKIN::BUTTONIMG* pictures = skin ? skin->get_button_image(kSearchPictures) : nullptr;
    if (!pictures)
        return;
    QPixmap* normal = text.isEmpty() && !hasFocus() ? pictures->img_pressed : pictures->img_normal;
    m_pButton->SetImage(normal, pictures->img_hover, pictures->img_selected, pictures->img_selected,
                        pictures->img_disabled);
    m_pButton->update();
}
