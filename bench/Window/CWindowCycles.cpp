/*
 * Repeats opening, playing and closing a group of cameras in the live panel and records the memory
 * after each close. The group and the layout are set up once; after that Open, Close and
 * AfterClose pass control on through WaitFor and single-shot timers, so the event loop keeps
 * running and the views can draw. AfterClose either starts the next cycle or ends the process.
 */
#include "CWindowCycles.h"

#include "CVistrel.h"
#include "LivePanel.h"
#include "QGlobalConfig.h"
#include "QPirelButton.h"

#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Freed memory goes back to the system a moment after a burst of closes.
constexpr int kAfterCloseMs = 3000;

} // namespace

CWindowCycles::CWindowCycles(int cameras, int cycles, int playSeconds, quint16 rtspPort, quint16 onvifPort)
    : CWindowSteps(cameras, rtspPort, onvifPort), m_cycles(cycles), m_playSeconds(playSeconds)
{
}

void CWindowCycles::Begin()
{
    QStringList members;
    for (const TySpDeviceInfo& camera : m_listCameras)
        members << QString::number(camera->GetDeviceIndex());
    m_group = TySpDeviceGroupInfo(new _DEVICE_GROUP_INFO());
    m_group->device_group_name = QStringLiteral("cameras");
    m_group->device_list = members.join(QLatin1Char(','));
    // The group must have resolved to all cameras, or the wait for pictures in every view could
    // not be met. End does not return, so nothing below runs after a failure.
    if (!QGlobalConfig::GetInstance()->CreateDeviceGroup(m_group, true) || m_group->devices.size() != m_cameras) {
        std::printf("FAILED storing the group\n");
        End(2);
    }
    Live()->ChangeLayout(Grid());
    std::printf("%d cameras in a group dropped into a %dx%d layout, played %d s once every view shows pictures and "
                "closed with Disconnect All, %d times; memory taken %d s after each close\n",
                m_cameras, Grid(), Grid(), m_playSeconds, m_cycles, kAfterCloseMs / 1000);
    m_memory.PrintStart(QStringLiteral("every view drawing after the drop"));
    Open();
}

void CWindowCycles::Open()
{
    ++m_cycle;
    // Counts are taken before the drop, so only pictures of this cycle satisfy the wait. The time
    // to first pictures is seen at a poll, so it is coarse by up to about one poll interval.
    const QList<quint64> drawn = DrawnPictures();
    m_opening.start();
    // What a drop of the group's row from the group tree emits.
    emit Live()->signalNeedConnectDevices({m_group}, {}, 0);
    WaitFor(QStringLiteral("pictures in every view"), [this, drawn] { return AllDrewSince(drawn); },
            [this] {
                m_firstPicturesMs = m_opening.elapsed();
                QTimer::singleShot(m_playSeconds * 1000, [this] { Close(); });
            });
}

// Clicks the real button, so closing takes the same path as an operator's click. A view counts as
// closed once its device ID is empty.
void CWindowCycles::Close()
{
    SELVANTAV2::LivePanel* live = Live();
    QPirelButton* button = live->GetBarButton(SELVANTAV2::LivePanel::DisconnectAll);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    WaitFor(QStringLiteral("every view closed"),
            [this, live] {
                for (int view = 0; view < m_cameras; ++view) {
                    if (!live->GetDeviceID(view).isEmpty())
                        return false;
                }
                return true;
            },
            [this] { QTimer::singleShot(kAfterCloseMs, [this] { AfterClose(); }); });
}

// Open has already counted the current cycle: with m_cycles at 3, the calls see 1, 2 and 3, and
// the third one ends the run.
void CWindowCycles::AfterClose()
{
    m_memory.AfterClose(QStringLiteral("%1 ms").arg(m_firstPicturesMs));
    if (m_cycle < m_cycles) {
        Open();
        return;
    }
    m_memory.PrintEnd();
    End(0);
}
