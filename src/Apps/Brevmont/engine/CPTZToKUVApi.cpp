/*
 * Turns a program PTZ command, its parameter and optional speeds into the XML text of a request to
 * the recording server. The constructor fills a map from the static pair list, and each request
 * looks its command up there, so an id without an entry gives no request. The request id comes
 * from a function object that the caller may replace.
 */
#include "CPTZToKUVApi.h"

#include <QUuid>

#include <utility>

namespace KUV {

namespace {

// Program command id and the recording server's command code, in filling order.
const std::pair<int, int> kPtzCommands[] = {
    {-1, 0},  {0, 1},   {1, 26},  {2, 4},   {3, 27},  {4, 2},   {5, 25},  {6, 3},   {7, 24},
    {8, 8},   {9, 7},   {10, 5},  {11, 6},  {12, 10}, {13, 9},  {14, 11}, {15, 12}, {16, 13},
    {17, 14}, {18, 15}, {20, 30}, {21, 32}, {22, 31}, {23, 16}, {24, 22}, {25, 39}, {26, 18},
    {27, 19}, {28, 20}, {29, 21}, {30, 42}, {19, 49}, {31, 43}, {32, 44},
};

const QLatin1String kDeclaration("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
const QLatin1String kUrlElement("<URL>/mptz/control.php</URL>");

// A speed level of 0 is sent as 1, the slowest level.
int SpeedLevel(int speed)
{
    return speed == 0 ? 1 : speed;
}

QString NewGuid()
{
    return QUuid::createUuid().toString();
}

} // namespace

// An empty source falls back to NewGuid, because calling an empty std::function throws when a
// request is built.
CPTZToKUVApi::CPTZToKUVApi(RequestIdSource requestIdSource)
    : m_requestIdSource(requestIdSource ? std::move(requestIdSource) : RequestIdSource(NewGuid))
{
    InitPtzCommand();
}

void CPTZToKUVApi::InitPtzCommand()
{
    m_mapPtzCommand.clear();
    // The map sorts by command id, so the order of the pairs does not matter; for a repeated id
    // insert would keep the first pair.
    for (const auto& entry : kPtzCommands)
        m_mapPtzCommand.insert(entry);
}

bool CPTZToKUVApi::GetPtzActionReq(const QString& streamId, int command, int param, std::string& request,
                                   bool withUrl, int panSpeed, int tiltSpeed, unsigned int channel) const
{
    if (streamId.isEmpty())
        return false;
    const auto found = m_mapPtzCommand.find(command);
    if (found == m_mapPtzCommand.end())
        return false;

    // One pass, so that no inserted text is read as a placeholder.
    QString text = QStringLiteral("%1<PTZActionReq req_id=\"%2\">%3<StreamID>%4</StreamID>"
                                  "<Command>%5</Command><Param>%6</Param><Channel>%7</Channel>")
                       .arg(kDeclaration, m_requestIdSource(), withUrl ? QString(kUrlElement) : QString(),
                            streamId, QString::number(found->second), QString::number(param),
                            QString::number(channel));
    // Both speeds must be zero or more: pan 0 with tilt 5 gives pan="1" tilt="5", while pan -1
    // with tilt 5 adds no element.
    if (panSpeed >= 0 && tiltSpeed >= 0)
        text += QStringLiteral("<Speed pan=\"%1\" tilt=\"%2\" />").arg(SpeedLevel(panSpeed)).arg(SpeedLevel(tiltSpeed));
    text += QLatin1String("</PTZActionReq>");
    request = text.toStdString();
    return true;
}

} // namespace KUV
