#include "ArtRegistry.h"

#include "BrandArt.h"
#include "ControlArt.h"
#include "CursorArt.h"
#include "IllustrationArt.h"
#include "SpinnerArt.h"
#include "TimelineArt.h"
#include "VideoArt.h"

#include <QHash>

namespace {
struct Entry {
    ArtFunction function;
    QStringList params;
};

const QStringList kStates = {"nor", "over", "press", "sel", "dis"};
const QStringList kEvents = {"alarm", "emergency", "manual", "motion", "vedioloss"};

const QHash<QString, Entry>& table()
{
    static const QHash<QString, Entry> entries = {
        {"logo_menu", {BrandArt::menuLogo, kStates}},
        {"login_logo", {BrandArt::loginLogo, {"-"}}},
        {"splash", {BrandArt::splash, {"-"}}},
        {"video_logo", {BrandArt::videoLogo, {"-"}}},
        {"button_body", {ControlArt::buttonBody, kStates}},
        {"button_body_primary", {ControlArt::primaryButtonBody, kStates}},
        {"checkbox", {ControlArt::checkbox, {"off", "on", "off-dis", "on-dis"}}},
        {"radio", {ControlArt::radio, {"off", "on", "off-dis", "on-dis"}}},
        {"fill", {ControlArt::fill, {"track", "nor", "over", "press"}}},
        {"clear", {ControlArt::clear, {"-"}}},
        {"separator", {ControlArt::separator, {"nor"}}},
        {"selected_bg", {ControlArt::selectedBackground, {"sel"}}},
        {"panel_bg", {ControlArt::panelBackground, {"nor"}}},
        {"row_bg", {ControlArt::rowBackground, {"over", "sel"}}},
        {"section_bg", {ControlArt::sectionBackground, {"nor"}}},
        {"control_bar_bg", {ControlArt::controlBarBackground, {"-"}}},
        {"schedule_cell", {ControlArt::scheduleCell, {"on", "off"}}},
        {"play_handle", {TimelineArt::playHandle, {"-"}}},
        {"bookmark_pin", {TimelineArt::bookmarkPin, {"-", "over"}}},
        {"device_strip", {TimelineArt::deviceStrip, {"one", "more"}}},
        {"crop_handle", {TimelineArt::cropHandle, {"-"}}},
        {"event_strip", {TimelineArt::eventStripClosed, kEvents}},
        {"event_strip_open", {TimelineArt::eventStripOpen, kEvents}},
        {"event_dot", {TimelineArt::eventDot, kEvents}},
        {"loading", {SpinnerArt::loading, {"-"}}},
        {"progress", {SpinnerArt::progress, {"-"}}},
        {"cursor_hand", {CursorArt::hand, {"nor", "press"}}},
        {"cursor_finger", {CursorArt::finger, {"nor", "press"}}},
        {"ptz_pad", {VideoArt::ptzPad, {"-"}}},
        {"ptz_center", {VideoArt::ptzCentre, {"nor", "press"}}},
        {"ptz_arrow", {VideoArt::ptzArrow, {"-"}}},
        {"rotation_info_bg", {VideoArt::rotationInfo, {"-"}}},
        {"thumb_connecting", {VideoArt::thumbnailConnecting, {"-"}}},
        {"thumb_none", {VideoArt::thumbnailNone, {"-"}}},
        {"tab_move", {IllustrationArt::tabMove, {"-"}}},
        {"tab_in", {IllustrationArt::tabIn, {"-"}}},
        {"backup_export", {IllustrationArt::backupExport, {"-"}}},
        {"backup_import", {IllustrationArt::backupImport, {"-"}}},
    };
    return entries;
}
}

bool ArtRegistry::isKnown(const QString& painter)
{
    return table().contains(painter);
}

bool ArtRegistry::acceptsParameter(const QString& painter, const QString& param)
{
    return table().value(painter).params.contains(param);
}

ArtFunction ArtRegistry::function(const QString& painter)
{
    return table().value(painter).function;
}
