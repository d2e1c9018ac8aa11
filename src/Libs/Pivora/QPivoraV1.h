#pragma once

#include "PTZInterface.h"
#include "_ST_PTZ_INFO.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class CBuffer;
class QHttpProxyClient;
class QTcpSocket;
namespace Pivora {
class CPtzDefinition;
class CPtzVariables;
} // namespace Pivora

// PTZ of cameras on a serial line (RS-485) that hangs off a network device. The command bytes come
// from the protocol's definition, compiled in as a resource; they travel to the device in relay
// packets over TCP, directly or through an HTTP CONNECT proxy, and the device puts them on its
// serial port. Relay packets: 2A D5 00 00, code (32-bit little-endian), payload length (32-bit
// little-endian), payload. Commands are evaluated and recorded always, but sent only while the
// owner enables sending and does not hold it.
class PIVORA_EXPORT QPivoraV1 : public PTZInterface
{
    Q_OBJECT
public:
    // A serial protocol code and the resource of its definition.
    struct DeviceInfo {
        int32_t nProtocol;
        QString strPath;
    };
    static const DeviceInfo m_stDeviceInfo[8];

    // Reads the header of the protocol's definition; the command lines come with set_camera.
    QPivoraV1(QObject* parent, EnumPtzProtocolID protocol);
    // Tells the device the link ends (code 102) when connected, then disconnects.
    ~QPivoraV1() override;

    // Loads the definition of info's protocol and takes address and speeds from info: 0, or -1 when
    // the protocol has no definition here or it is malformed (nothing changes then).
    int set_camera(_ST_PTZ_INFO* info);

    // False for a direct serial line (nothing could reach it) and when no link came up.
    bool Connect(_PTZ_CONNECT_PARAM record, bool reconnect) override;
    // From another thread only a running connect wait is ended.
    void Disconnect() override;
    bool IsConnected() override;
    // The bytes written for the command (12 + its bytes), 0 when sending is held back, -1 when the
    // action has no command here or it could not be sent, -2 for a diagonal the protocol lacks.
    int DoPtzControl(_EnumPtzAction& action, int value) override;
    // Nothing: the relay keep-alive packets go only on request.
    int DoKeepAlive() override;

    void SetID(int id);
    void SetAddress(int address);
    // Clamped into the definition's range; Pelco D and P take steps times 11, and 64 as turbo.
    void SetPanSpeed(int speed);
    void SetTiltSpeed(int speed);
    void SetPresetNumber(int number);
    void SetAutoScanNumber(int number);
    void SetTourNumber(int number);
    void SetPatternNumber(int number);
    void SetPanPosition(unsigned char high, unsigned char low);
    void SetTiltPosition(unsigned char high, unsigned char low);
    void SetZoomPosition(unsigned char high, unsigned char low);
    // The alternate control byte (TavrelII codes 0 and 1) or turbo speeds (Pelco) on or off.
    void SetCtrlKey(int on);
    void SetSendEnable(bool enable);
    void SetSendHold(bool hold);

    // do_action, recording the line as the current action when it did not fail.
    int DoAction(int line);
    // Evaluates command line 20 to 110 and sends its bytes (code 105); see DoPtzControl for results.
    int do_action(int line);
    // Sends the stop that ends the current action four times, 10 ms apart; the last result.
    int StopCurrentAction();
    // frame[0] bytes from frame[1] as code 105 under the sending flags (0 when held back).
    int do_aux(unsigned char* frame);
    // The same, whatever the flags.
    int SendSerial(unsigned char* frame);
    // Bytes straight onto the link, without a relay header: bytes written, 0 for none, -1 on error.
    int SendData(char* bytes, int length);
    // Evaluates a stored line into the command buffer: 0, or -1 when the line is refused.
    int line2data(int line);
    // One item of a line (out holds 48 bytes); 0, or -1 when malformed.
    int item2value(int line, unsigned char* out, int* index, char** cursor);
    // accumulator op operand; a division or remainder by 0 gives 0.
    int do_operation(int accumulator, int operand, char op);
    unsigned char hex2i(char c);
    void Sendi2C(unsigned char* frame);

    // Code 103 with the five numbers as text, each after a blank: bytes written or -1.
    int OpenSerial(int port, int baudRate, int dataBits, int parity, int stopBits);
    bool set_com_port(int port, int baudRate, int dataBits, int parity, int stopBits);
    int CloseSerial();
    int close_com_port();
    int DisconnectAck();
    int SendKeepAliveStart();
    int SendKeepAliveStop();
    int SendKeepAlive();

    // One reply packet: 0 once whole, -1 after 1000 ms of silence, 5000 ms in all, or a refused length.
    int RecvData();
    // 1 while the packet is incomplete, 0 when whole, -1 for a payload above 64 KiB.
    int ProcessRecv(char* data, unsigned long length);

    const char* GetMaker() const;
    const char* GetModel() const;
    const char* GetVersion() const;
    EnumPtzProtocolID GetProtocol() const { return m_nProtocol; }
    // The line of the last command action taken (stops aside), and of the last command recorded.
    int GetLastLine() const { return m_nLastLine; }
    int GetCurAction() const { return m_nCurAction; }
    // The command buffer: the bytes of the last evaluated line.
    int GetDataLength() const { return m_nDataLen; }
    const unsigned char* GetData() const { return m_byData; }

private:
    bool LoadDefinition(int protocol, Pivora::CPtzDefinition& definition, const char* caller) const;
    void FillVariables(int line, Pivora::CPtzVariables& variables) const;
    int Evaluate(int line, const char* caller);
    bool InRange(int line, const char* caller);
    const int* RangeOf(int line) const;
    int* NumberOf(int line);
    int StoredSpeed(int speed, const int* range) const;
    bool SetTavrelControl(bool on);
    bool HasDiagonals() const;
    int DoNumbered(int line, int value);
    int DoControl(int value);
    int SendFrame(const unsigned char* frame, bool underFlags, const char* caller);
    bool IsSendingHeld() const;
    int WritePacket(quint32 code, const QByteArray& payload);

    EnumPtzProtocolID m_nProtocol;
    std::unique_ptr<Pivora::CPtzDefinition> m_pDefinition;
    QTcpSocket* m_pSocket = nullptr;
    std::unique_ptr<QHttpProxyClient> m_pProxy;
    std::unique_ptr<CBuffer> m_pRecvBuffer;
    int m_nCurAction = 0;
    bool m_bSendEnable = false;
    bool m_bSendHold = false;
    int m_nLastLine = 0;
    int m_nID;
    int m_nAddress = 0;
    int m_nPanSpeed = 0;
    int m_nSavedPanSpeed = 0;
    int m_nTiltSpeed = 0;
    int m_nSavedTiltSpeed = 0;
    int m_nPresetNum = 0;
    int m_nAutoScanNum = 0;
    int m_nTourNum = 0;
    int m_nPatternNum = 0;
    int m_nCtrlMove = 0;
    int m_nCtrlWide = 0;
    int m_nCtrlTele = 0;
    unsigned char m_byPanPos[2] = {};
    unsigned char m_byTiltPos[2] = {};
    unsigned char m_byZoomPos[2] = {};
    unsigned char m_nDataLen = 0;
    unsigned char m_byData[48] = {};
};
