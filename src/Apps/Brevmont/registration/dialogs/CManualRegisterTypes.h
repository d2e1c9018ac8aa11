#pragma once

#include <QList>
#include <QString>

// What the manual registration form shows for each entry of its device-type list.
namespace CManualRegisterTypes {

enum Item { IpCamera = 0, OnvifCamera = 1, Recorder = 2, Kuv = 3, RecorderTypeA = 4, NvrCamera = 5 };
enum Protocol { ProtocolTcp = 2, ProtocolHttp = 3 };

struct Look {
    bool streams;       // protocol and stream lists
    bool recorderRows;  // channel list section
    int recorderHeight;
    bool onvifRow;
    bool searchRow;
    bool kelpoRows;
    bool addressRows;   // address and port rows, SSL box
    bool loginRows;
    bool loadButton;
    bool testButton;
    int protocol;       // 0: unchanged
    bool protocolLocked;
    const char* setupPort;  // null: unchanged
    const char* videoPort;
    const char* searchPort;
    QList<int> channels;    // empty: unchanged
};

// Null for an item outside the list.
const Look* Of(int item);
// The list entry of a record's device type.
int ItemOfDeviceType(int deviceType);

} // namespace CManualRegisterTypes
