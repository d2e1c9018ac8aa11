#pragma once

#include <QList>
#include <QMultiMap>
#include <QPair>
#include <QString>

namespace SELVANTAV2 {

class DispPanel;
class MainPanel;

// The occupied views of every live and playback panel of the given main panels, by the
// GUID of the device each one shows; one device may fill many views.
class DeviceViews
{
public:
    using View = QPair<DispPanel*, int>;

    explicit DeviceViews(const QList<MainPanel*>& panels);

    QList<View> Of(const QString& guid) const { return m_views.values(guid); }
    const QMultiMap<QString, View>& All() const { return m_views; }
    static bool IsLiveKind(int kind);
    static bool IsPlaybackKind(int kind);

private:
    QMultiMap<QString, View> m_views;
};

} // namespace SELVANTAV2
