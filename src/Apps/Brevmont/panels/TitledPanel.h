#pragma once

#include "DispPanel.h"

class QLabel;

namespace SELVANTAV2 {

// A display panel that shows only its title: the kinds whose own panels are not built.
class TitledPanel : public DispPanel
{
    Q_OBJECT

public:
    TitledPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
                int tabIndex);

    bool Initialize() override;
    void setTitle(const QString& title) override;

private:
    QLabel* m_pLabel = nullptr;
};

} // namespace SELVANTAV2
