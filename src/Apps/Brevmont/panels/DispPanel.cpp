#include "DispPanel.h"

#include "CVistrel.h"

namespace SELVANTAV2 {

std::atomic<DispPanel::ReleaseHandler> DispPanel::s_releaseHandler{nullptr};

DispPanel::DispPanel(QWidget* parent) : QWidget(parent), m_pVistrel(CVistrel::CreateVistrel()) {}

DispPanel::~DispPanel()
{
    Release();
    CVistrel::DestroyVistrel(m_pVistrel);
}

void DispPanel::SetReleaseHandler(ReleaseHandler handler)
{
    s_releaseHandler = handler;
}

void DispPanel::Release()
{
    if (const ReleaseHandler handler = s_releaseHandler)
        handler(this);
}

} // namespace SELVANTAV2
