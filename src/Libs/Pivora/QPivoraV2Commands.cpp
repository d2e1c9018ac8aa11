// The requests of the PTZ actions, smart focus and the auto-focus mode.
#include "QPivoraV2.h"

#include <iterator>

namespace {

const QString kAutoFocusScript = QStringLiteral("/video/auto_focus.php");
constexpr int kOk = 200;

enum class Kind { Channel, ChannelSpeeds, ChannelValue, Nothing, SmartFocus, AutoFocus0, AutoFocus1 };

struct ActionEntry {
    Kind kind;
    const char* format;
};

// One entry per action, in action order.
constexpr ActionEntry kActions[] = {
    {Kind::Channel, "ch=%d&move=stop"},
    {Kind::ChannelSpeeds, "ch=%d&pspd=%d&tspd=%d&move=up"},
    {Kind::ChannelSpeeds, "ch=%d&pspd=%d&tspd=%d&move=down"},
    {Kind::ChannelSpeeds, "ch=%d&pspd=%d&tspd=%d&move=left"},
    {Kind::ChannelSpeeds, "ch=%d&pspd=%d&tspd=%d&move=right"},
    {Kind::Channel, "ch=%d&focus=far"},
    {Kind::Channel, "ch=%d&focus=near"},
    {Kind::Channel, "ch=%d&zoom=tele"},
    {Kind::Channel, "ch=%d&zoom=wide"},
    {Kind::Channel, "ch=%d&iris=open"},
    {Kind::Channel, "ch=%d&iris=close"},
    {Kind::ChannelValue, "ch=%d&preset=%d"},
    {Kind::ChannelValue, "ch=%d&presetsave=%d"},
    {Kind::ChannelValue, "ch=%d&ascan=%d"},
    {Kind::ChannelValue, "ch=%d&tour=%d"},
    {Kind::ChannelValue, "ch=%d&pattern=%d"},
    {Kind::Channel, "ch=%d&menu=camera"},
    {Kind::Channel, "ch=%d&move=home"},
    {Kind::Channel, "ch=%d&menu=preset"},
    {Kind::Channel, "ch=%d&menu=ascan"},
    {Kind::Channel, "ch=%d&menu=tour"},
    {Kind::Channel, "ch=%d&menu=pattern"},
    {Kind::Channel, "ch=%d&menu=esc"},
    {Kind::ChannelValue, "ch=%d&ctrl=%d"},
    {Kind::ChannelSpeeds, "ch=%d&move=upleft&pspd=%d&tspd=%d"},
    {Kind::ChannelSpeeds, "ch=%d&move=downleft&pspd=%d&tspd=%d"},
    {Kind::ChannelSpeeds, "ch=%d&move=upright&pspd=%d&tspd=%d"},
    {Kind::ChannelSpeeds, "ch=%d&move=downright&pspd=%d&tspd=%d"},
    {Kind::Nothing, nullptr},
    {Kind::Channel, "ch=%d&menu=alarm"},
    {Kind::Channel, "ch=%d&focus=stop"},
    {Kind::Channel, "ch=%d&zoom=stop"},
    {Kind::Channel, "ch=%d&iris=stop"},
    {Kind::Channel, "ch=%d&move=enter"},
    {Kind::Channel, "ch=%d&menu=left"},
    {Kind::Channel, "ch=%d&menu=right"},
    {Kind::Channel, "ch=%d&menu=up"},
    {Kind::Channel, "ch=%d&menu=down"},
    {Kind::Channel, "ch=%d&menu=stop"},
    {Kind::Channel, "ch=%d&menu=enter"},
    {Kind::ChannelValue, "ch=%d&shortcut_on=%d"},
    {Kind::ChannelValue, "ch=%d&shortcut_off=%d"},
    {Kind::SmartFocus, "ch=%d&smartfocus=start"},
    {Kind::AutoFocus0, "app=set&af_mode=%d"},
    {Kind::AutoFocus1, "app=set&af_mode=%d"},
    {Kind::Channel, "ch=%d&wiper=1"},
    {Kind::Channel, "ch=%d&wiper=0"},
    {Kind::Channel, "ch=%d&washer=1"},
    {Kind::Channel, "ch=%d&washer=0"},
    {Kind::ChannelValue, "ch=%d&ptz_output_cmd=%d"},
};
static_assert(std::size(kActions) == PTZ_ACTION_OUTPUT_CMD + 1, "one entry per action");

// A query formatted like printf from the table's text.
template <typename... Numbers>
QByteArray Query(const char* format, Numbers... numbers)
{
    return QString::asprintf(format, numbers...).toLatin1();
}

} // namespace

int QPivoraV2::DoPtzControl(_EnumPtzAction& action, int value)
{
    if (action < PTZ_ACTION_STOP || action > PTZ_ACTION_OUTPUT_CMD)
        return 0;
    const ActionEntry& entry = kActions[action];
    const int channel = m_param.nChannel;
    QByteArray query;
    switch (entry.kind) {
    case Kind::Nothing: return 0;
    case Kind::SmartFocus: return DoSmartFocusAction(Query(entry.format, channel));
    case Kind::AutoFocus0: return DoAFModeAction(Query(entry.format, 0));
    case Kind::AutoFocus1: return DoAFModeAction(Query(entry.format, 1));
    case Kind::Channel: query = Query(entry.format, channel); break;
    case Kind::ChannelValue: query = Query(entry.format, channel, value); break;
    case Kind::ChannelSpeeds: query = Query(entry.format, channel, m_param.nPanSpeed, m_param.nTiltSpeed); break;
    }
    return DoPtzControl(query.constData(), HTTP_GET);
}

int QPivoraV2::DoSmartFocus(const char* query, _HTTP_METHOD method)
{
    if (!MayCommand("DoSmartFocus"))
        return -1;
    RemakeConnection();
    SetLiveControlUrl();
    SetBase64String(m_param.strUserID, m_param.strPassword);
    return Exchange(m_param.strBaseUrl, QByteArray(query), method, Form::Script);
}

int QPivoraV2::DoAFMode(const char* query)
{
    if (!MayCommand("DoAFMode"))
        return -1;
    RemakeConnection();
    SetBase64String(m_param.strUserID, m_param.strPassword);
    if (Exchange(kAutoFocusScript, QByteArray(query), HTTP_GET, Form::Script) == -2)
        return -2;
    return m_nHttpStatus == kOk ? 1 : -1;
}

int QPivoraV2::GetAFMode()
{
    if (!MayCommand("GetAFMode"))
        return -1;
    RemakeConnection();
    SetBase64String(m_param.strUserID, m_param.strPassword);
    if (Exchange(kAutoFocusScript, QByteArray("app=get"), HTTP_GET, Form::Script) == -2)
        return -2;
    if (m_nHttpStatus != kOk)
        return -1;
    qDebug("[QPivoraV2::GetAFMode] INFO - reply: %s", qPrintable(m_strLastReply));
    return m_strLastReply.contains(QStringLiteral("&af_mode=0"), Qt::CaseInsensitive) ? 1 : 0;
}

int QPivoraV2::DoSmartFocusAction(const QByteArray& query)
{
    if (!m_param.bSmartFocus)
        return 0;
    const int result = DoPtzControl(query.constData(), HTTP_GET);
    if (result == -1 || m_nHttpStatus == kOk)
        return result;
    return DoSmartFocus("smart_focus=1", HTTP_GET);
}

int QPivoraV2::DoAFModeAction(const QByteArray& query)
{
    if (!MayCommand("DoAFMode"))
        return -1;
    switch (DoAFMode(query.constData())) {
    case 1: return 0;
    case -2: return -2;
    default: return -3;
    }
}
