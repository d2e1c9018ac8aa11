#include "QPivoraOnvif.h"

#include "Onvif.h"

#include <cstring>

namespace {

constexpr int kOnvifMode = 3;
constexpr float kZoomSpeed = 0.2f;
constexpr float kFullSpeed = 1.0f;

} // namespace

float GetOnvifSpeed(int step)
{
    switch (step) {
    case 1: return 0.1f;
    case 2: return 0.2f;
    case 3: return 0.3f;
    case 4: return 0.4f;
    case 5: return 0.6f;
    case 6: return 0.7f;
    case 7: return 0.8f;
    default: return kFullSpeed;
    }
}

bool QPivoraOnvif::Command::operator==(const Command& other) const
{
    return kind == other.kind && x == other.x && y == other.y && z == other.z;
}

QPivoraOnvif::QPivoraOnvif(QObject* parent)
    : PTZInterface(parent), m_pOnvif(Onvif::createNew(this, nullptr, kOnvifMode))
{
    m_lastCommand.kind = Command::Stop;
}

QPivoraOnvif::~QPivoraOnvif()
{
    delete m_pOnvif;
}

bool QPivoraOnvif::Connect(_PTZ_CONNECT_PARAM record, bool reconnect)
{
    if (!reconnect)
        SetConnectInfo(record);
    if (!m_pOnvif)
        return false;
    _ONVIF_CONNECT_T connect;
    connect.strUrl = m_param.strOnvifUrl;
    connect.strUserID = m_param.strUserID;
    connect.strPassword = m_param.strPassword;
    connect.strProxyAddress = m_param.strProxyAddress;
    connect.usProxyPort = static_cast<uint16_t>(m_param.nProxyPort);
    connect.strProxyUser = m_param.strProxyUser;
    connect.strProxyPassword = m_param.strProxyPassword;
    m_bConnected = m_pOnvif->Open(connect);
    return m_bConnected;
}

void QPivoraOnvif::Disconnect()
{
    m_bStop = true;
    m_bConnected = false;
    if (m_pOnvif)
        m_pOnvif->Close();
}

bool QPivoraOnvif::IsConnected()
{
    return m_bConnected;
}

int QPivoraOnvif::DoKeepAlive()
{
    return 0;
}

int QPivoraOnvif::DoPtzControl(_EnumPtzAction& action, int /*value*/)
{
    const Command command = CommandOf(action);
    if (command.kind == Command::None) {
        m_lastCommand = command;
        return -1;
    }
    if (command == m_lastCommand)
        return 0;
    static const char* const kWords[] = {"", "move", "zoom", "stop"};
    const int result = DoPtzControl(kWords[command.kind], command.x, command.y, command.z);
    if (result == 0)
        m_lastCommand = command;
    return result;
}

int QPivoraOnvif::DoPtzControl(const char* command, float x, float y, float z)
{
    if (!m_pOnvif || !command)
        return -1;
    int code;
    if (std::strcmp(command, "move") == 0)
        code = m_pOnvif->PTZMove(m_param.strProfileToken, x, y, 0);
    else if (std::strcmp(command, "zoom") == 0)
        code = m_pOnvif->PTZMove(m_param.strProfileToken, 0, 0, z);
    else if (std::strcmp(command, "stop") == 0)
        code = m_pOnvif->PTZStop(m_param.strProfileToken);
    else
        return -1;
    if (code != ONVIF_OK) {
        qDebug("[QPivoraOnvif::DoPtzControl] ERROR - the camera did not take \"%s\" (%d)", command, code);
        return -2;
    }
    return 0;
}

QPivoraOnvif::Command QPivoraOnvif::CommandOf(_EnumPtzAction action) const
{
    const float pan = GetOnvifSpeed(m_param.nPanSpeed);
    const float tilt = GetOnvifSpeed(m_param.nTiltSpeed);
    switch (action) {
    case PTZ_ACTION_UP: return {Command::Move, 0, tilt, 0};
    case PTZ_ACTION_DOWN: return {Command::Move, 0, -tilt, 0};
    case PTZ_ACTION_LEFT: return {Command::Move, -pan, 0, 0};
    case PTZ_ACTION_RIGHT: return {Command::Move, pan, 0, 0};
    case PTZ_ACTION_ZOOM_TELE: return {Command::Zoom, 0, 0, kZoomSpeed};
    case PTZ_ACTION_ZOOM_WIDE: return {Command::Zoom, 0, 0, -kZoomSpeed};
    case PTZ_ACTION_UP_LEFT: return {Command::Move, -kFullSpeed, kFullSpeed, 0};
    case PTZ_ACTION_DOWN_LEFT: return {Command::Move, -kFullSpeed, -kFullSpeed, 0};
    case PTZ_ACTION_UP_RIGHT: return {Command::Move, kFullSpeed, kFullSpeed, 0};
    case PTZ_ACTION_DOWN_RIGHT: return {Command::Move, kFullSpeed, -kFullSpeed, 0};
    case PTZ_ACTION_FOCUS_FAR:
    case PTZ_ACTION_FOCUS_NEAR:
    case PTZ_ACTION_IRIS_OPEN:
    case PTZ_ACTION_IRIS_CLOSE:
    case PTZ_ACTION_PRESET_GO:
    case PTZ_ACTION_PRESET_SAVE:
    case PTZ_ACTION_AUTOSCAN:
    case PTZ_ACTION_TOUR:
    case PTZ_ACTION_PATTERN: return {Command::None, 0, 0, 0};
    default: return {Command::Stop, 0, 0, 0};
    }
}
