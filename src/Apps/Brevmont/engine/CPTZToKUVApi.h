#pragma once

#include <QString>

#include <functional>
#include <map>
#include <string>

namespace KUV {

// Turns a PTZ command of the program into the recording server's "PTZActionReq" request text.
class CPTZToKUVApi
{
public:
    // Source of the request's req_id; the default makes a new random GUID in braces.
    using RequestIdSource = std::function<QString()>;

    explicit CPTZToKUVApi(RequestIdSource requestIdSource = RequestIdSource());

    // Empties the command table and fills it with the program-to-server command codes.
    void InitPtzCommand();

    // Writes the request for a command into request; false, with request untouched, for an
    // empty stream id or a command that is not in the table. Negative speeds omit the Speed element.
    bool GetPtzActionReq(const QString& streamId, int command, int param, std::string& request, bool withUrl,
                         int panSpeed, int tiltSpeed, unsigned int channel) const;

private:
    std::map<int, int> m_mapPtzCommand;
    RequestIdSource m_requestIdSource;
};

} // namespace KUV
