#pragma once

#include <QWidget>

#include <atomic>

class CVistrel;

namespace SELVANTAV2 {

// A tab panel that shows video: it owns the display surface of its views.
class DispPanel : public QWidget
{
    Q_OBJECT

public:
    // Drops a panel from everything that draws into it from other threads.
    using ReleaseHandler = void (*)(DispPanel* panel);

    explicit DispPanel(QWidget* parent = nullptr);
    ~DispPanel() override;

    // The panel's display surface, created with the panel.
    CVistrel* GetVistrel() const { return m_pVistrel; }

    // Called when any panel goes away, before its display surface does.
    static void SetReleaseHandler(ReleaseHandler handler);

protected:
    // Runs the release handler; a subclass whose members workers reach calls
    // it first thing in its own destructor.
    void Release();

private:
    static std::atomic<ReleaseHandler> s_releaseHandler;
    CVistrel* m_pVistrel;
};

} // namespace SELVANTAV2
