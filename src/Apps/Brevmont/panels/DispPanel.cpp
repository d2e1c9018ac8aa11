#include "DispPanel.h"

#include "CVistrel.h"

namespace SELVANTAV2 {

DispPanel::DispPanel(QWidget* parent) : QWidget(parent), m_pVistrel(CVistrel::CreateVistrel()) {}

DispPanel::~DispPanel()
{
    CVistrel::DestroyVistrel(m_pVistrel);
}

} // namespace SELVANTAV2
