#include "TitledPanel.h"

#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QLabel>
#include <QVBoxLayout>

namespace SELVANTAV2 {

TitledPanel::TitledPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container,
                         MainFrame_callback* callback, int tabIndex)
    : DispPanel(config, parent, container, callback, tabIndex)
{
    Initialize();
}

bool TitledPanel::Initialize()
{
    GUI_SKIN::CSkinEntry* skin = GetContainer() ? GetContainer()->GetSkinEntry() : nullptr;
    if (!skin)
        return false;
    SetSkin(skin);
    setColors();
    m_pLabel = new QLabel(getTitle(), this);
    m_pLabel->setAlignment(Qt::AlignCenter);
    if (const QColor* text = skin->get_skin_text_color(0)) {
        QPalette palette = m_pLabel->palette();
        palette.setColor(QPalette::WindowText, *text);
        m_pLabel->setPalette(palette);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabel);
    return true;
}

void TitledPanel::setTitle(const QString& title)
{
    DispPanel::setTitle(title);
    if (m_pLabel)
        m_pLabel->setText(title);
}

} // namespace SELVANTAV2
