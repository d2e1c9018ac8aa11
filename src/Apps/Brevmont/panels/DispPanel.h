#pragma once

#include <QWidget>

class CVistrel;

namespace SELVANTAV2 {

// A tab panel that shows video: it owns the display surface of its views.
class DispPanel : public QWidget
{
    Q_OBJECT

public:
    explicit DispPanel(QWidget* parent = nullptr);
    ~DispPanel() override;

    // The panel's display surface, created with the panel.
    CVistrel* GetVistrel() const { return m_pVistrel; }

private:
    CVistrel* m_pVistrel;
};

} // namespace SELVANTAV2
